// The picture loader of the SDL back end: PNG and JPEG decoded by SDL2_image into SDL surfaces.
#pragma once

#include "engine/Pictures.h"

namespace engine {

class SdlPictureLoader : public PictureLoader {
 public:
  // A texture whose `native` is an SDL_Surface in the asked pixel format.
  std::shared_ptr<Texture> Decode(std::string_view bytes, TextureFormat format) override;
};

}  // namespace engine
