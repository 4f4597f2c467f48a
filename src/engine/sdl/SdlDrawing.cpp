// Draws a frame's items on an SDL renderer.
#include "engine/sdl/SdlDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

static_assert(sizeof(Rgba) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// The colour of a mesh's triangle that is not of one colour.
constexpr std::uint32_t kNoColour = ~std::uint32_t(0);

// Labels not drawn for this many frames give their pictures back.
constexpr long kLabelFrames = 600;
constexpr std::size_t kMaxLabels = 2048;

std::uint32_t Packed(Rgba c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

void AnchorOffset(TextAnchor anchor, float width, float height, float& dx, float& dy) {
  dx = anchor == TextAnchor::Left ? 0 : anchor == TextAnchor::Right ? -width : -width * 0.5f;
  dy = anchor == TextAnchor::Top ? 0 : anchor == TextAnchor::Bottom ? -height : -height * 0.5f;
}

// Whether no part of the item's label can reach a screen of that size. Its size is not known before its
// letters are laid out, so a letter is taken as two of the text's size wide and a byte of the text as a
// letter: a label that shows is never left out.
bool LabelOffScreen(const DrawItem& item, int width, int height) {
  const float lines = float(1 + std::count(item.text.begin(), item.text.end(), '\n'));
  const float reachX = item.pixelSize * 2 * float(item.text.size() + 1) + 4;
  const float reachY = item.pixelSize * 2 * (lines + 1) + 4;
  return item.at.x + reachX < 0 || item.at.x - reachX > float(width) || item.at.y + reachY < 0 ||
         item.at.y - reachY > float(height);
}

// Hands over the pixel rows of a triangle as (first pixel, row, length), by the rule that a pixel belongs
// to the triangles covering its centre, so that neighbouring triangles neither overlap nor leave gaps.
template <class Row>
void TriangleRows(Vec2 a, Vec2 b, Vec2 c, int width, int height, Row&& take) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  if (!(c.y > a.y)) return;
  int first = std::max(0, int(std::ceil(a.y - 0.5f)));
  int last = std::min(height, int(std::ceil(c.y - 0.5f)));
  const float longSlope = (c.x - a.x) / (c.y - a.y);
  const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
  const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
  const float fullWidth = float(width);
  for (int row = first; row < last; ++row) {
    float y = float(row) + 0.5f;
    float xLong = a.x + (y - a.y) * longSlope;
    float xShort = y < b.y ? a.x + (y - a.y) * upperSlope : b.x + (y - b.y) * lowerSlope;
    float left = std::clamp(std::min(xLong, xShort) - 0.5f, -1.0f, fullWidth);
    float right = std::clamp(std::max(xLong, xShort) - 0.5f, -1.0f, fullWidth);
    // The first pixel whose centre is not left of the edge: ceil, done on values known to be above -1.
    int x0 = int(left + 1.0f) - (float(int(left + 1.0f)) - 1.0f == left ? 1 : 0);
    int x1 = int(right + 1.0f) - (float(int(right + 1.0f)) - 1.0f == right ? 1 : 0);
    x0 = std::max(0, x0);
    x1 = std::min(width, x1);
    if (x1 > x0) take(x0, row, x1 - x0);
  }
}

void TriangleRows(Vec2 a, Vec2 b, Vec2 c, int width, int height, std::vector<SDL_Rect>& rows) {
  TriangleRows(a, b, c, width, height, [&rows](int x, int y, int w) { rows.push_back(SDL_Rect{x, y, w, 1}); });
}

// A fingerprint of what an item puts on the screen: two items of one fingerprint draw the same pixels.
class Print {
 public:
  template <class T>
  void Add(const std::vector<T>& values) {
    Add(values.size());
    Bytes(values.data(), values.size() * sizeof(T));
  }
  void Add(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
  }
  void Add(const std::string& text) {
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t i = 0;
    // Long runs (a map mesh's points) in four lanes that do not wait on each other.
    if (size >= 64) {
      std::uint64_t lanes[4] = {hash_, hash_ ^ 0x243F6A8885A308D3ull, hash_ ^ 0x13198A2E03707344ull,
                                hash_ ^ 0xA4093822299F31D0ull};
      for (; i + 32 <= size; i += 32)
        for (int lane = 0; lane < 4; ++lane) {
          std::uint64_t word;
          std::memcpy(&word, bytes + i + 8 * std::size_t(lane), 8);
          lanes[lane] = (lanes[lane] ^ word) * 0x9E3779B97F4A7C15ull;
          lanes[lane] ^= lanes[lane] >> 29;
        }
      for (std::uint64_t lane : lanes) Add(lane);
    }
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Add(word);
    }
    std::uint64_t rest = 0;
    if (i < size) std::memcpy(&rest, bytes + i, size - i);
    Add(rest);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::uint64_t Fingerprint(const DrawItem& item) {
  Print print;
  print.Add(std::uint64_t(item.kind));
  if (item.kind == DrawItemKind::Text) {
    print.Add(item.text);
    print.Bytes(&item.at, sizeof(item.at));
    print.Bytes(&item.pixelSize, sizeof(item.pixelSize));
    print.Add(std::uint64_t(Packed(item.color)) << 32 | Packed(item.halo));
    print.Add(std::uint64_t(item.bold) | std::uint64_t(item.italic) << 1 | std::uint64_t(item.anchor) << 2);
    return print.Value();
  }
  // What the builder kept from an earlier frame is known by its id, and a map's large meshes are not read
  // through again.
  if (item.keptId != 0) {
    print.Add(0x4B455054ull);
    print.Add(item.keptId);
  } else {
    print.Add(item.points);
    print.Add(item.colors);
    print.Add(item.uvs);
    print.Add(item.indices);
  }
  print.Add(std::uint64_t(reinterpret_cast<std::uintptr_t>(item.texture.get())));
  print.Add(std::uint64_t(item.mesh && item.mesh->unordered));
  return print.Value();
}

std::uint64_t PrintOf(const std::vector<std::uint64_t>& prints, std::size_t count) {
  Print print;
  for (std::size_t i = 0; i < count; ++i) print.Add(prints[i]);
  return print.Value();
}

}  // namespace

PixelBlend::PixelBlend(const SDL_PixelFormat& format, Rgba color) : format_(&format) {
  const std::uint32_t a = color.a;
  keep_ = 255 - a;
  red_ = color.r * a;
  green_ = color.g * a;
  blue_ = color.b * a;
  // A channel of a whole byte: its mask is the byte at its shift.
  auto byteOf = [](std::uint32_t mask, std::uint32_t shift) {
    if (mask == 0 || shift % 8 != 0 || mask != 0xFFu << shift) return -2;
    const int at = int(shift / 8);
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? at : 3 - at;
  };
  const int r = byteOf(format.Rmask, format.Rshift), g = byteOf(format.Gmask, format.Gshift),
            b = byteOf(format.Bmask, format.Bshift);
  const int alpha = format.Amask == 0 ? -1 : byteOf(format.Amask, format.Ashift);
  byBytes_ = format.BytesPerPixel == 4 && r >= 0 && g >= 0 && b >= 0 && alpha != -2 && r != g && g != b && r != b &&
             alpha != r && alpha != g && alpha != b;
  if (!byBytes_) return;
  for (int at = 0; at < 16; ++at) {
    const int lane = at % 4;
    // (x * 255 + 127) / 255 is x again, 127 / 255 is 0.
    times_[at] = std::uint16_t(lane == r || lane == g || lane == b ? keep_ : lane == alpha ? 255 : 0);
    plus_[at] = std::uint16_t((lane == r ? red_ : lane == g ? green_ : lane == b ? blue_ : 0) + 127);
  }
}

void PixelBlend::Over(std::uint32_t* pixels, int count) const {
  if (!byBytes_) {
    OverByMasks(pixels, count);
    return;
  }
  auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
  // A byte times at most 255 less the alpha, plus the colour's channel times the alpha and 127, stays
  // below 65153, where (v + 1 + v / 256) / 256 is v / 255: sixteen bytes of 16-bit sums at a time.
  auto blend = [this](std::uint8_t* at, int lanes) {
    for (int i = 0; i < lanes; ++i) {
      const std::uint16_t v = std::uint16_t(at[i] * times_[i] + plus_[i]);
      at[i] = std::uint8_t((v + 1 + (v >> 8)) >> 8);
    }
  };
  const std::size_t all = std::size_t(count) * 4;
  std::size_t i = 0;
  for (; i + 16 <= all; i += 16) {
    std::uint8_t* at = bytes + i;
    std::uint16_t v[16];
    for (int k = 0; k < 16; ++k) v[k] = std::uint16_t(at[k] * times_[k] + plus_[k]);
    for (int k = 0; k < 16; ++k) at[k] = std::uint8_t((v[k] + 1 + (v[k] >> 8)) >> 8);
  }
  if (i < all) blend(bytes + i, int(all - i));
}

void PixelBlend::OverByMasks(std::uint32_t* pixels, int count) const {
  if (!format_) return;
  const SDL_PixelFormat& format = *format_;
  for (int x = 0; x < count; ++x) {
    const std::uint32_t p = pixels[x];
    std::uint32_t pr = (p & format.Rmask) >> format.Rshift, pg = (p & format.Gmask) >> format.Gshift,
                  pb = (p & format.Bmask) >> format.Bshift;
    pr = (pr * keep_ + red_ + 127) / 255;
    pg = (pg * keep_ + green_ + 127) / 255;
    pb = (pb * keep_ + blue_ + 127) / 255;
    pixels[x] = (p & format.Amask) | (pr << format.Rshift) | (pg << format.Gshift) | (pb << format.Bshift);
  }
}

SdlItemDrawer::SdlItemDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) fillByRows_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlItemDrawer::SdlItemDrawer(SDL_Renderer* renderer, SDL_Surface* target) : SdlItemDrawer(renderer) {
  const SDL_PixelFormat* format = target ? target->format : nullptr;
  if (fillByRows_ && format && format->BytesPerPixel == 4 && format->Rloss == 0 && format->Gloss == 0 &&
      format->Bloss == 0)
    target_ = target;
}

SdlItemDrawer::~SdlItemDrawer() { ForgetTextures(); }

void SdlItemDrawer::ForgetTextures() {
  for (auto& [key, entry] : textures_)
    if (entry.second) SDL_DestroyTexture(entry.second);
  textures_.clear();
  ForgetStill();
  for (auto& [key, label] : labels_)
    if (label.texture) SDL_DestroyTexture(label.texture);
  labels_.clear();
  labelAtlas_ = nullptr;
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

void SdlItemDrawer::ForgetStill() {
  still_.clear();
  stillTextures_.clear();
  stillCount_ = 0;
  lastPrints_.clear();
  drawnOverKnown_ = false;
  drawnOver_.clear();
}

std::size_t SdlItemDrawer::PutBackStill(const std::vector<DrawItem>& items, const Rgba* background) {
  prints_.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) prints_[i] = Fingerprint(items[i]);
  // What lies under the items (the clearing) is compared by its first row: the row the clearing asked
  // for would write, else the row as the caller's clearing left it.
  if (background) {
    const Uint32 value = SDL_MapRGBA(target_->format, background->r, background->g, background->b, background->a);
    ground_.resize(std::size_t(width_) * 4);
    for (std::size_t at = 0; at < ground_.size(); at += 4) std::memcpy(ground_.data() + at, &value, 4);
  } else {
    SDL_RenderFlush(renderer_);
    const auto* pixels = static_cast<const std::uint8_t*>(target_->pixels);
    ground_.assign(pixels, pixels + std::size_t(width_) * 4);
  }
  if (stillCount_ == 0 || stillCount_ > items.size() || width_ != stillWidth_ || height_ != stillHeight_ ||
      Fonts() != stillFonts_ || ground_ != stillGround_ || PrintOf(prints_, stillCount_) != stillPrint_)
    return 0;
  // Whatever the renderer still holds goes under the kept pixels, as it would under a clearing.
  if (background) SDL_RenderFlush(renderer_);
  // A caller who clears the surface himself has drawn over all of it.
  RestoreStill(background != nullptr);
  return stillCount_;
}

void SdlItemDrawer::RestoreStill(bool onlyDrawnOver) {
  bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  auto* pixels = static_cast<std::uint8_t*>(target_->pixels);
  const std::size_t pitch = std::size_t(target_->pitch);
  bool whole = !onlyDrawnOver || !drawnOverKnown_;
  if (!whole) {
    std::size_t area = 0;
    for (const SDL_Rect& rect : drawnOver_) area += std::size_t(rect.w) * std::size_t(rect.h);
    // Rectangles that overlap much are copied more than once: past a point the whole copy is quicker.
    whole = area > std::size_t(width_) * std::size_t(height_) / 2;
  }
  if (!whole) {
    for (const SDL_Rect& rect : drawnOver_)
      for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const std::size_t at = std::size_t(y) * pitch + std::size_t(rect.x) * 4;
        std::memcpy(pixels + at, still_.data() + at, std::size_t(rect.w) * 4);
      }
    // What was drawn on the surface by another way and not told of: a window, a clearing. One row in
    // eight is compared, a different one each frame, so that a drawing of eight rows or more is always
    // found and a smaller one within eight frames.
    const std::size_t rowBytes = std::size_t(width_) * 4;
    for (int y = int(frame_ % 8); y < height_ && !whole; y += 8)
      whole = std::memcmp(pixels + std::size_t(y) * pitch, still_.data() + std::size_t(y) * pitch, rowBytes) != 0;
  }
  if (whole) std::memcpy(pixels, still_.data(), still_.size());
  if (locked) SDL_UnlockSurface(target_);
  drawnOver_.clear();
  drawnOverKnown_ = true;
}

void SdlItemDrawer::NoteDrawnOver(int left, int top, int right, int bottom) {
  if (!drawnOverKnown_) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return;
  // Runs of items drawn over one place (a counter's parts) make one rectangle.
  if (!drawnOver_.empty()) {
    SDL_Rect& last = drawnOver_.back();
    if (left >= last.x && top >= last.y && right <= last.x + last.w && bottom <= last.y + last.h) return;
  }
  drawnOver_.push_back(SDL_Rect{left, top, right - left, bottom - top});
}

void SdlItemDrawer::NoteMeshDrawnOver(const DrawItem& item) {
  if (!drawnOverKnown_) return;
  float left = float(width_), top = float(height_), right = 0, bottom = 0;
  for (const Vec2& point : item.points) {
    // A point that is not a number leaves the bounds unknown: the whole surface is taken.
    if (!(point.x == point.x) || !(point.y == point.y)) {
      NoteDrawnOver(0, 0, width_, height_);
      return;
    }
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
  }
  if (right < left || bottom < top) return;
  // A pixel around, for the rounding of the renderer's edges.
  const auto clamped = [](float value, int limit) { return int(std::clamp(value, -1.0f, float(limit) + 1.0f)); };
  NoteDrawnOver(clamped(std::floor(left), width_) - 1, clamped(std::floor(top), height_) - 1,
                clamped(std::ceil(right), width_) + 1, clamped(std::ceil(bottom), height_) + 1);
}

void SdlItemDrawer::DrawnOverBy(const SDL_Rect& area) {
  NoteDrawnOver(area.x, area.y, area.x + area.w, area.y + area.h);
}

void SdlItemDrawer::KeepStill(const std::vector<DrawItem>& items, std::size_t count) {
  SDL_RenderFlush(renderer_);
  // Held, so that no other picture takes a kept one's address and passes for it.
  stillTextures_.clear();
  for (std::size_t i = 0; i < count; ++i)
    if (items[i].texture) stillTextures_.push_back(items[i].texture);
  const auto* pixels = static_cast<const std::uint8_t*>(target_->pixels);
  still_.assign(pixels, pixels + std::size_t(target_->pitch) * std::size_t(target_->h));
  stillCount_ = count;
  stillPrint_ = PrintOf(prints_, count);
  stillWidth_ = width_;
  stillHeight_ = height_;
  stillFonts_ = Fonts();
  stillGround_ = ground_;
  drawnOver_.clear();
  drawnOverKnown_ = true;
}

void SdlItemDrawer::Draw(const std::vector<DrawItem>& items) { DrawFrame(items, nullptr); }

void SdlItemDrawer::Draw(const std::vector<DrawItem>& items, Rgba background) { DrawFrame(items, &background); }

void SdlItemDrawer::DrawFrame(const std::vector<DrawItem>& items, const Rgba* background) {
  ++frame_;
  putBack_ = 0;
  // The renderer is left with the clearing's colour whether or not it clears, as after a clearing.
  if (background) SDL_SetRenderDrawColor(renderer_, background->r, background->g, background->b, background->a);
  if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) {
    if (background) SDL_RenderClear(renderer_);
    return;
  }
  const bool keeps = target_ && target_->w >= width_ && target_->h >= height_;
  std::size_t first = 0, keepAt = 0;
  if (keeps) first = PutBackStill(items, background);
  // Drawn in full, the surface holds the kept pixels nowhere until some are kept again.
  if (first == 0) drawnOverKnown_ = false;
  if (background && first == 0) SDL_RenderClear(renderer_);
  if (keeps) {
    putBack_ = first;
    // The items that stayed as they were in the last frame are kept for the next one.
    std::size_t same = 0;
    while (same < prints_.size() && same < lastPrints_.size() && prints_[same] == lastPrints_[same]) ++same;
    keepAt = same > first ? same : 0;
  }
  for (std::size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (item.kind == DrawItemKind::Text)
      DrawText(item);
    else
      DrawMesh(item);
    if (i + 1 == keepAt) KeepStill(items, keepAt);
  }
  if (keeps) lastPrints_.swap(prints_);
  // Pictures of labels that left the screen long ago go, so that the cache stays small.
  if (labels_.size() > kMaxLabels / 2) {
    for (auto it = labels_.begin(); it != labels_.end();) {
      if (frame_ - it->second.lastUsed > kLabelFrames || labels_.size() > kMaxLabels) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = labels_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

bool SdlItemDrawer::Prepare(const std::vector<DrawItem>& items, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) return false;
  bool begun = false;
  for (const DrawItem& item : items) {
    if (item.kind != DrawItemKind::Text || LabelOffScreen(item, width_, height_)) continue;
    // A label is the smallest slice, so that every call goes forward: the first may run past the time.
    if (begun && Clock::now() >= until) return false;
    LabelFor(item);
    begun = true;
  }
  return true;
}

std::size_t SdlItemDrawer::DrawSome(const std::vector<DrawItem>& items, std::size_t first, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  ++frame_;
  // Drawn over frames, and under others' drawing, the picture is no longer followed.
  drawnOverKnown_ = false;
  if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) return items.size();
  // The renderer does its work when its batch is flushed, and the first use of a way of drawing
  // (a software driver compiles its code then) may cost a frame's budget alone: each item is
  // flushed by itself and the time looked at after it, so that the frame ends after such an item.
  std::size_t at = first;
  while (at < items.size()) {
    const DrawItem& item = items[at++];
    if (item.kind == DrawItemKind::Text)
      DrawText(item);
    else
      DrawMesh(item);
    SDL_RenderFlush(renderer_);
    if (Clock::now() >= until) break;
  }
  return at;
}

void SdlItemDrawer::FlushSpans() {
  if (spans_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, spanColor_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, spanColor_.r, spanColor_.g, spanColor_.b, spanColor_.a);
  SDL_RenderFillRects(renderer_, spans_.data(), int(spans_.size()));
  spans_.clear();
}

void SdlItemDrawer::FlushGeometry(const DrawItem& item) {
  if (geometry_.empty()) return;
  bool opaque = true;
  for (int index : geometry_)
    if (item.colors[std::size_t(index)].a != 255) {
      opaque = false;
      break;
    }
  // Without a texture the renderer's own blend mode applies; blending is slow in software, so only
  // translucent triangles ask for it.
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometryRaw(renderer_, nullptr, &item.points[0].x, sizeof(Vec2),
                        reinterpret_cast<const SDL_Color*>(item.colors.data()), sizeof(Rgba), nullptr, 0,
                        int(item.points.size()), geometry_.data(), int(geometry_.size()), sizeof(int));
  geometry_.clear();
}

void SdlItemDrawer::DrawMesh(const DrawItem& item) {
  if (item.points.empty() || item.indices.empty()) return;
  NoteMeshDrawnOver(item);
  if (item.kind == DrawItemKind::Sprite || !fillByRows_) {
    SDL_Texture* texture = item.kind == DrawItemKind::Sprite ? TextureFor(item.texture) : nullptr;
    if (item.kind == DrawItemKind::Sprite && !texture) return;
    const float* uv = texture && item.uvs.size() == item.points.size() ? &item.uvs[0].x : nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometryRaw(renderer_, texture, &item.points[0].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(item.colors.data()), sizeof(Rgba), uv,
                          uv ? sizeof(Vec2) : 0, int(item.points.size()), item.indices.data(), int(item.indices.size()),
                          sizeof(int));
    return;
  }
  if (target_ && target_->w >= width_ && target_->h >= height_) {
    DrawMeshOnTarget(item);
    return;
  }
  // In software: one-coloured triangles as rows of pixels, one call per run of a colour (per colour for a
  // mesh whose triangles may come in any order); the others with SDL_RenderGeometry, in order.
  const bool unordered = item.mesh && item.mesh->unordered;
  unorderedSpans_.clear();
  for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3) {
    int a = item.indices[t], b = item.indices[t + 1], c = item.indices[t + 2];
    Rgba ca = item.colors[std::size_t(a)], cb = item.colors[std::size_t(b)], cc = item.colors[std::size_t(c)];
    // One colour: rows of pixels, blended when the colour is translucent.
    if (ca == cb && ca == cc) {
      FlushGeometry(item);
      std::vector<SDL_Rect>* rows = &spans_;
      if (unordered) {
        auto found = std::find_if(unorderedSpans_.begin(), unorderedSpans_.end(),
                                  [ca](const auto& entry) { return entry.first == ca; });
        if (found == unorderedSpans_.end()) {
          unorderedSpans_.emplace_back(ca, std::vector<SDL_Rect>{});
          found = unorderedSpans_.end() - 1;
        }
        rows = &found->second;
      } else if (!(ca == spanColor_) && !spans_.empty()) {
        FlushSpans();
      }
      if (!unordered) spanColor_ = ca;
      TriangleRows(item.points[std::size_t(a)], item.points[std::size_t(b)], item.points[std::size_t(c)], width_,
                   height_, *rows);
    } else {
      FlushSpans();
      geometry_.insert(geometry_.end(), {a, b, c});
    }
  }
  FlushSpans();
  FlushGeometry(item);
  for (auto& [color, rows] : unorderedSpans_) {
    spanColor_ = color;
    spans_.swap(rows);
    FlushSpans();
  }
}

void SdlItemDrawer::UseRowColor(Rgba color) {
  if (rowColorSet_ && color == rowColor_) return;
  rowColor_ = color;
  rowColorSet_ = true;
  if (color.a == 255)
    rowValue_ = SDL_MapRGBA(target_->format, color.r, color.g, color.b, 255);
  else
    rowBlend_ = PixelBlend(*target_->format, color);
}

void SdlItemDrawer::DrawMeshOnTarget(const DrawItem& item) {
  // Rows are written as soon as they are worked out, in the order of the triangles; those of a mesh
  // whose triangles may come in any order colour by colour, in the order the colours first come, as
  // the renderer would be handed them: its neighbours of other colours may still share edge pixels.
  const bool unordered = item.mesh && item.mesh->unordered;
  bool flushed = false, locked = false;
  auto write = [&](int a, int b, int c, Rgba color) {
    if (!geometry_.empty()) {
      FlushGeometry(item);
      flushed = false;
    }
    // What the renderer still holds is drawn first, so that the order of the items is kept.
    if (!flushed) {
      if (locked) SDL_UnlockSurface(target_);
      SDL_RenderFlush(renderer_);
      flushed = true;
      locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
    }
    UseRowColor(color);
    auto* base = static_cast<std::uint8_t*>(target_->pixels);
    const std::size_t pitch = std::size_t(target_->pitch);
    const Vec2 pa = item.points[std::size_t(a)], pb = item.points[std::size_t(b)], pc = item.points[std::size_t(c)];
    if (color.a == 255) {
      const std::uint32_t value = rowValue_;
      TriangleRows(pa, pb, pc, width_, height_, [base, pitch, value](int x, int y, int w) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * pitch) + x, w, value);
      });
    } else {
      const PixelBlend& blend = rowBlend_;
      TriangleRows(pa, pb, pc, width_, height_, [base, pitch, &blend](int x, int y, int w) {
        blend.Over(reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * pitch) + x, w);
      });
    }
  };
  palette_.clear();
  colourOf_.clear();
  std::size_t last = 0;
  for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3) {
    int a = item.indices[t], b = item.indices[t + 1], c = item.indices[t + 2];
    Rgba ca = item.colors[std::size_t(a)], cb = item.colors[std::size_t(b)], cc = item.colors[std::size_t(c)];
    if (!(ca == cb && ca == cc)) {
      if (unordered) colourOf_.push_back(kNoColour);
      geometry_.insert(geometry_.end(), {a, b, c});
      continue;
    }
    if (!unordered) {
      write(a, b, c, ca);
      continue;
    }
    // The renderer gets what it holds before the rows of the colours, as when they were handed over.
    FlushGeometry(item);
    if (last >= palette_.size() || !(palette_[last] == ca)) {
      last = std::size_t(std::find(palette_.begin(), palette_.end(), ca) - palette_.begin());
      if (last == palette_.size()) palette_.push_back(ca);
    }
    colourOf_.push_back(std::uint32_t(last));
  }
  FlushGeometry(item);
  if (!palette_.empty()) {
    // Colour by colour, each in the order of its triangles: the places of the triangles sorted by their
    // colours by counting.
    colourStart_.assign(palette_.size() + 1, 0);
    for (std::uint32_t colour : colourOf_)
      if (colour != kNoColour) ++colourStart_[colour + 1];
    for (std::size_t k = 1; k < colourStart_.size(); ++k) colourStart_[k] += colourStart_[k - 1];
    byColour_.resize(colourStart_.back());
    for (std::size_t i = 0; i < colourOf_.size(); ++i)
      if (colourOf_[i] != kNoColour) byColour_[colourStart_[colourOf_[i]]++] = std::uint32_t(i * 3);
    for (std::uint32_t t : byColour_) {
      const int a = item.indices[t], b = item.indices[t + 1], c = item.indices[t + 2];
      write(a, b, c, item.colors[std::size_t(a)]);
    }
  }
  if (locked) SDL_UnlockSurface(target_);
}

const SdlItemDrawer::Label* SdlItemDrawer::LabelFor(const DrawItem& item) {
  FontSource* fonts = Fonts();
  if (!fonts) return nullptr;
  const FontAtlas& atlas = fonts->Atlas();
  if (labelAtlas_ != &atlas) {
    for (auto& [key, label] : labels_)
      if (label.texture) SDL_DestroyTexture(label.texture);
    labels_.clear();
    labelAtlas_ = &atlas;
  }
  LabelKey key{item.text,        int(std::lround(item.pixelSize * 4)), item.bold, item.italic, Packed(item.color),
               Packed(item.halo)};
  auto found = labels_.find(key);
  if (found != labels_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  // A label this large is text seen from inside the camera's near range: it cannot be read, and
  // its picture would take gigabytes and overflow the row offsets below.
  constexpr float MaximumLabelSide = 4096;
  if (!(item.pixelSize > 0) || !(item.pixelSize < MaximumLabelSide)) return nullptr;
  quads_.clear();
  Vec2 size = fonts->Layout(item.text, item.pixelSize, item.bold, item.italic, quads_);
  if (!(size.x < MaximumLabelSide) || !(size.y < MaximumLabelSide)) return nullptr;
  const bool slant = item.italic && !fonts->HasItalic();
  const int pad = item.halo.a > 0 ? 2 : 0;
  const float slantWidth = slant ? 0.2f * size.y : 0;
  Label label;
  label.width = int(std::ceil(size.x + slantWidth)) + 2 * pad;
  label.height = int(std::ceil(size.y)) + 2 * pad;
  label.lastUsed = frame_;
  if (label.width <= 2 * pad || label.height <= 2 * pad || atlas.width <= 0) return nullptr;
  float dx = 0, dy = 0;
  AnchorOffset(item.anchor, size.x, size.y, dx, dy);
  label.originX = float(pad) - dx;
  label.originY = float(pad) - dy;
  // The quick bound before the layout lets a large label through from thousands of pixels away (a
  // counter just in front of the camera): its picture would take a frame's time many times over and
  // never be seen. Laid out, its rectangle is known; one that misses the screen is not made.
  const float left = item.at.x - label.originX, top = item.at.y - label.originY;
  if (left >= float(width_) || top >= float(height_) || left + float(label.width) <= 0 ||
      top + float(label.height) <= 0)
    return nullptr;
  // Coverage of the letters, sampled from the atlas with bilinear filtering.
  std::vector<float> ink(std::size_t(label.width) * std::size_t(label.height), 0.0f);
  auto atlasAlpha = [&atlas](int x, int y) {
    x = std::clamp(x, 0, atlas.width - 1);
    y = std::clamp(y, 0, atlas.height - 1);
    return float(atlas.pixels[(std::size_t(y) * std::size_t(atlas.width) + std::size_t(x)) * 4 + 3]) / 255.0f;
  };
  for (const GlyphQuad& q : quads_) {
    int x0 = int(std::floor(q.x0)), x1 = int(std::ceil(q.x1)), y0 = int(std::floor(q.y0)), y1 = int(std::ceil(q.y1));
    float qw = q.x1 - q.x0, qh = q.y1 - q.y0;
    if (!(qw > 0) || !(qh > 0)) continue;
    for (int y = y0; y < y1; ++y) {
      float fy = (float(y) + 0.5f - q.y0) / qh;
      if (fy < 0 || fy > 1) continue;
      float ay = (q.v0 + (q.v1 - q.v0) * fy) * float(atlas.height) - 0.5f;
      int shift = slant ? int(std::lround(0.2f * (size.y - float(y)))) : 0;
      for (int x = x0; x < x1; ++x) {
        float fx = (float(x) + 0.5f - q.x0) / qw;
        if (fx < 0 || fx > 1) continue;
        float ax = (q.u0 + (q.u1 - q.u0) * fx) * float(atlas.width) - 0.5f;
        int ix = int(std::floor(ax)), iy = int(std::floor(ay));
        float tx = ax - float(ix), ty = ay - float(iy);
        float v = (atlasAlpha(ix, iy) * (1 - tx) + atlasAlpha(ix + 1, iy) * tx) * (1 - ty) +
                  (atlasAlpha(ix, iy + 1) * (1 - tx) + atlasAlpha(ix + 1, iy + 1) * tx) * ty;
        int px = x + pad + shift, py = y + pad;
        if (px < 0 || py < 0 || px >= label.width || py >= label.height) continue;
        float& cell = ink[std::size_t(py) * std::size_t(label.width) + std::size_t(px)];
        cell = std::max(cell, v);
      }
    }
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, label.width, label.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < label.height; ++y)
    for (int x = 0; x < label.width; ++x) {
      float letter = ink[std::size_t(y) * std::size_t(label.width) + std::size_t(x)];
      // The halo: the letters grown by a pixel and a half.
      float around = 0;
      if (pad > 0)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= label.width || sy >= label.height) continue;
            float weight = dx != 0 && dy != 0 ? 0.7f : 1.0f;
            around = std::max(around, weight * ink[std::size_t(sy) * std::size_t(label.width) + std::size_t(sx)]);
          }
      float haloAlpha = std::min(1.0f, around * 1.6f) * float(item.halo.a) / 255.0f;
      float textAlpha = letter * float(item.color.a) / 255.0f;
      float alpha = textAlpha + haloAlpha * (1 - textAlpha);
      std::uint8_t* p = pixels + std::size_t(y) * std::size_t(surface->pitch) + std::size_t(x) * 4;
      if (!(alpha > 0)) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      auto mix = [&](std::uint8_t text, std::uint8_t halo) {
        return std::uint8_t(std::lround((float(text) * textAlpha + float(halo) * haloAlpha * (1 - textAlpha)) / alpha));
      };
      p[0] = mix(item.color.r, item.halo.r);
      p[1] = mix(item.color.g, item.halo.g);
      p[2] = mix(item.color.b, item.halo.b);
      p[3] = std::uint8_t(std::lround(alpha * 255));
    }
  label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!label.texture) return nullptr;
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  return &labels_.emplace(std::move(key), label).first->second;
}

void SdlItemDrawer::DrawText(const DrawItem& item) {
  // Text far off the screen (a counter's figures under a camera come close) can have a label of
  // thousands of pixels, slow to make and never seen.
  if (LabelOffScreen(item, width_, height_)) return;
  const Label* label = LabelFor(item);
  if (!label) return;
  SDL_Rect target{int(std::lround(item.at.x - label->originX)), int(std::lround(item.at.y - label->originY)),
                  label->width, label->height};
  if (target.x >= width_ || target.y >= height_ || target.x + target.w <= 0 || target.y + target.h <= 0) return;
  NoteDrawnOver(target.x - 1, target.y - 1, target.x + target.w + 1, target.y + target.h + 1);
  SDL_RenderCopy(renderer_, label->texture, nullptr, &target);
}

}  // namespace engine
