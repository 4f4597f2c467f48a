// The picture loader without a window.
#include "engine/headless/HeadlessPictures.h"

namespace engine {

std::shared_ptr<Texture> HeadlessPictureLoader::Decode(std::string_view bytes, TextureFormat format) {
  requests_.push_back(Request{bytes.size(), format});
  return nullptr;
}

}  // namespace engine
