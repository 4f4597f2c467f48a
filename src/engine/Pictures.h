// Pictures of the engine: decoded textures, sprites over them, and the loader that decodes PNG and JPEG bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The channel order of a texture's pixels.
enum class TextureFormat { RGBA32, ARGB32 };

// A decoded picture. `native` holds the back end's pixels (an SDL surface with the SDL back end).
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  std::shared_ptr<void> native;
};

// A rectangle of a texture drawn as one picture, with its pivot in fractions of the rectangle.
struct Sprite {
  std::shared_ptr<Texture> texture;
  float x = 0, y = 0, width = 0, height = 0;
  float pivotX = 0.5f, pivotY = 0.5f;

  // A sprite over the whole texture, pivot at its centre.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture);
};

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture of PNG or JPEG bytes in the given format; null when the bytes are no picture that
  // this loader can read.
  virtual std::shared_ptr<Texture> Decode(std::string_view bytes, TextureFormat format) = 0;
};

// The loader of the running back end; the headless one until a back end installs another.
PictureLoader& Pictures();
// Installs a loader; null goes back to the headless one.
void SetPictureLoader(std::shared_ptr<PictureLoader> loader);

}  // namespace engine
