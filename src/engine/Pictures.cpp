// The installed picture loader and sprites over textures.
#include "engine/Pictures.h"

#include "engine/headless/HeadlessPictures.h"

namespace engine {
namespace {
std::shared_ptr<PictureLoader>& Installed() {
  // Built on first use and never null, since SetPictureLoader puts a headless loader in place of
  // null.
  static std::shared_ptr<PictureLoader> loader = std::make_shared<HeadlessPictureLoader>();
  return loader;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->width = float(texture->width);
  sprite->height = float(texture->height);
  // Moved last, because the size above is read through this pointer.
  sprite->texture = std::move(texture);
  return sprite;
}

// The reference is good only while that loader stays installed or is held elsewhere.
PictureLoader& Pictures() { return *Installed(); }

void SetPictureLoader(std::shared_ptr<PictureLoader> loader) {
  Installed() = loader ? std::move(loader) : std::make_shared<HeadlessPictureLoader>();
}

}  // namespace engine
