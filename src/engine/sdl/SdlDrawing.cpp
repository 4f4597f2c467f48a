// Draws a frame's items on an SDL renderer.
#include "engine/sdl/SdlDrawing.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

static_assert(sizeof(Rgba) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

void Offset(TextAnchor anchor, Vec2 size, float& dx, float& dy) {
  switch (anchor) {
    case TextAnchor::Center:
      dx = -size.x * 0.5f;
      dy = -size.y * 0.5f;
      break;
    case TextAnchor::Left:
      dx = 0;
      dy = -size.y * 0.5f;
      break;
    case TextAnchor::Right:
      dx = -size.x;
      dy = -size.y * 0.5f;
      break;
    case TextAnchor::Top:
      dx = -size.x * 0.5f;
      dy = 0;
      break;
    case TextAnchor::Bottom:
      dx = -size.x * 0.5f;
      dy = -size.y;
      break;
  }
}

}  // namespace

SdlItemDrawer::~SdlItemDrawer() { ForgetTextures(); }

void SdlItemDrawer::ForgetTextures() {
  for (auto& [key, entry] : textures_)
    if (entry.second) SDL_DestroyTexture(entry.second);
  textures_.clear();
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
  fontTexture_ = nullptr;
  fontAtlas_ = nullptr;
}

SDL_Texture* SdlItemDrawer::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (!texture || !texture->native) return nullptr;
  auto found = textures_.find(texture.get());
  if (found != textures_.end()) {
    if (found->second.first.lock() == texture) return found->second.second;
    if (found->second.second) SDL_DestroyTexture(found->second.second);
    textures_.erase(found);
  }
  auto* surface = static_cast<SDL_Surface*>(texture->native.get());
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, surface);
  if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  textures_[texture.get()] = {texture, made};
  return made;
}

SDL_Texture* SdlItemDrawer::FontTexture(const FontAtlas& atlas) {
  if (fontTexture_ && fontAtlas_ == &atlas) return fontTexture_;
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
  fontTexture_ = nullptr;
  fontAtlas_ = &atlas;
  if (atlas.width <= 0 || atlas.height <= 0 || atlas.pixels.size() < std::size_t(atlas.width) * atlas.height * 4)
    return nullptr;
  fontTexture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, atlas.width, atlas.height);
  if (!fontTexture_) return nullptr;
  SDL_UpdateTexture(fontTexture_, nullptr, atlas.pixels.data(), atlas.width * 4);
  SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
  return fontTexture_;
}

void SdlItemDrawer::Draw(const std::vector<DrawItem>& items) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  std::size_t i = 0;
  while (i < items.size()) {
    const DrawItem& item = items[i];
    if (item.kind == DrawItemKind::Text) {
      // Consecutive labels go out in one call.
      std::size_t last = i;
      while (last + 1 < items.size() && items[last + 1].kind == DrawItemKind::Text) ++last;
      DrawText(items, i, last);
      i = last + 1;
      continue;
    }
    SDL_Texture* texture = item.kind == DrawItemKind::Sprite ? TextureFor(item.texture) : nullptr;
    if (item.kind == DrawItemKind::Sprite && !texture) {
      ++i;
      continue;
    }
    const float* uv = texture && item.uvs.size() == item.points.size() ? &item.uvs[0].x : nullptr;
    SDL_RenderGeometryRaw(renderer_, texture, &item.points[0].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(item.colors.data()), sizeof(Rgba), uv,
                          uv ? sizeof(Vec2) : 0, int(item.points.size()), item.indices.data(), int(item.indices.size()),
                          sizeof(int));
    ++i;
  }
}

void SdlItemDrawer::DrawText(const std::vector<DrawItem>& items, std::size_t first, std::size_t last) {
  FontSource* fonts = Fonts();
  if (!fonts) return;
  const FontAtlas& atlas = fonts->Atlas();
  SDL_Texture* texture = FontTexture(atlas);
  if (!texture) return;
  xy_.clear();
  uv_.clear();
  colors_.clear();
  indices_.clear();
  auto addQuads = [&](float ox, float oy, Rgba color, bool italic, float pixelSize) {
    // A slant of a fifth of the height, for a face that has no italic of its own.
    float slant = italic ? 0.2f : 0.0f;
    for (const GlyphQuad& q : quads_) {
      int base = int(xy_.size() / 2);
      float top = slant * (pixelSize - q.y0), bottom = slant * (pixelSize - q.y1);
      float px[4] = {ox + q.x0 + top, ox + q.x1 + top, ox + q.x1 + bottom, ox + q.x0 + bottom};
      float py[4] = {oy + q.y0, oy + q.y0, oy + q.y1, oy + q.y1};
      float pu[4] = {q.u0, q.u1, q.u1, q.u0};
      float pv[4] = {q.v0, q.v0, q.v1, q.v1};
      for (int k = 0; k < 4; ++k) {
        xy_.push_back(px[k]);
        xy_.push_back(py[k]);
        uv_.push_back(pu[k]);
        uv_.push_back(pv[k]);
        colors_.push_back(color);
      }
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  };
  for (std::size_t i = first; i <= last; ++i) {
    const DrawItem& item = items[i];
    quads_.clear();
    Vec2 size = fonts->Layout(item.text, item.pixelSize, item.bold, item.italic, quads_);
    bool slant = item.italic && !fonts->HasItalic();
    float dx = 0, dy = 0;
    Offset(item.anchor, size, dx, dy);
    float ox = std::round(item.at.x + dx), oy = std::round(item.at.y + dy);
    if (item.halo.a > 0) {
      static const float ring[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
      for (const auto& step : ring) addQuads(ox + step[0], oy + step[1], item.halo, slant, item.pixelSize);
    }
    addQuads(ox, oy, item.color, slant, item.pixelSize);
  }
  if (indices_.empty()) return;
  SDL_RenderGeometryRaw(renderer_, texture, xy_.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(Rgba), uv_.data(), 2 * sizeof(float),
                        int(xy_.size() / 2), indices_.data(), int(indices_.size()), sizeof(int));
}

}  // namespace engine
