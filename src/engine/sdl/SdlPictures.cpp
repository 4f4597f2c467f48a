// The picture loader of the SDL back end.
#include "engine/sdl/SdlPictures.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::shared_ptr<Texture> SdlPictureLoader::Decode(std::string_view bytes, TextureFormat format) {
  if (bytes.empty()) return nullptr;
  // The stream reads the caller's bytes in place, so they must outlive the decoding, which ends
  // within this call.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return nullptr;
  // The 1 has SDL_image close the stream, on failure as well.
  SDL_Surface* decoded = IMG_Load_RW(stream, 1);
  if (!decoded) return nullptr;
  // ARGB8888 is ordered within a 32-bit value, RGBA32 by bytes in memory.
  Uint32 pixelFormat = format == TextureFormat::ARGB32 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, pixelFormat, 0);
  SDL_FreeSurface(decoded);
  if (!converted) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->width = converted->w;
  texture->height = converted->h;
  texture->format = format;
  // The surface is freed with its last holder.
  texture->native =
      std::shared_ptr<void>(converted, [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); });
  return texture;
}

}  // namespace engine
