// Draws a frame's items on an SDL renderer: meshes and sprites with SDL_RenderGeometry, text from the font atlas.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Drawing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlItemDrawer {
 public:
  explicit SdlItemDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlItemDrawer();
  SdlItemDrawer(const SdlItemDrawer&) = delete;
  SdlItemDrawer& operator=(const SdlItemDrawer&) = delete;

  // Draws the items in their order; the camera's viewport should be the renderer's output size.
  void Draw(const std::vector<DrawItem>& items);
  // Forgets the textures made for pictures and the font (a new renderer, or pictures reloaded).
  void ForgetTextures();

 private:
  SDL_Texture* TextureFor(const std::shared_ptr<Texture>& texture);
  SDL_Texture* FontTexture(const FontAtlas& atlas);
  void DrawText(const std::vector<DrawItem>& items, std::size_t first, std::size_t last);

  SDL_Renderer* renderer_;
  std::map<const Texture*, std::pair<std::weak_ptr<Texture>, SDL_Texture*>> textures_;
  SDL_Texture* fontTexture_ = nullptr;
  const FontAtlas* fontAtlas_ = nullptr;
  // Scratch buffers kept between frames.
  std::vector<float> xy_, uv_;
  std::vector<Rgba> colors_;
  std::vector<int> indices_;
  std::vector<GlyphQuad> quads_;
};

}  // namespace engine
