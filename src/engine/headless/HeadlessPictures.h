// The picture loader without a window: it decodes nothing, and remembers what it was asked for.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Pictures.h"

namespace engine {

class HeadlessPictureLoader : public PictureLoader {
 public:
  struct Request {
    std::size_t byteCount = 0;
    TextureFormat format = TextureFormat::RGBA32;
  };

  // Records the request and answers none: there is no picture without a back end that draws.
  std::shared_ptr<Texture> Decode(std::string_view bytes, TextureFormat format) override;
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  std::vector<Request> requests_;
};

}  // namespace engine
