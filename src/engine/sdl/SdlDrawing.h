// Draws a frame's items on an SDL renderer: meshes and sprites with SDL_RenderGeometry, labels as textures made
// from the font atlas.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Drawing.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_PixelFormat;

namespace engine {

// A translucent colour laid over pixels of a 32-bit surface, channel by channel by the colour's alpha and
// rounded to the nearest: the surface's alpha is kept, bits of no channel are cleared. The formats a drawer
// writes into have a byte for each channel, which are then worked out many pixels at a time; every other
// format goes by its masks and shifts, pixel by pixel, as does OverByMasks always.
class PixelBlend {
 public:
  PixelBlend() = default;
  PixelBlend(const SDL_PixelFormat& format, Rgba color);
  void Over(std::uint32_t* pixels, int count) const;
  void OverByMasks(std::uint32_t* pixels, int count) const;
  // Whether the format's channels are whole bytes, taken many pixels at a time.
  bool byBytes() const { return byBytes_; }

 private:
  const SDL_PixelFormat* format_ = nullptr;
  std::uint32_t keep_ = 255, red_ = 0, green_ = 0, blue_ = 0;
  bool byBytes_ = false;
  // For each byte of four pixels, what it is multiplied by and what is added before the division by 255:
  // the colour's channel times its alpha and the rest for a channel, the byte kept whole for alpha, cleared
  // for one of no channel.
  std::uint16_t times_[16] = {}, plus_[16] = {};
};

class SdlItemDrawer {
 public:
  explicit SdlItemDrawer(SDL_Renderer* renderer);
  // A software renderer drawing into that surface: rows of one-coloured opaque triangles are then written
  // straight into its pixels, which is many times faster than the renderer's own filling. The drawer
  // keeps the pixels of the items that stayed the same from one frame to the next and puts them back
  // instead of drawing those items again, so the surface should be cleared alike before every Draw.
  // Asked to clear, it puts them back only where it drew over them since, and where it was told that
  // others did (DrawnOverBy); one row in eight, another each frame, is checked against the kept pixels
  // as well, so that a drawing nobody told of is covered in full: at once when it is eight rows high
  // or more, within eight frames when smaller.
  SdlItemDrawer(SDL_Renderer* renderer, SDL_Surface* target);
  ~SdlItemDrawer();
  SdlItemDrawer(const SdlItemDrawer&) = delete;
  SdlItemDrawer& operator=(const SdlItemDrawer&) = delete;

  // Draws the items in their order; the camera's viewport should be the renderer's output size.
  void Draw(const std::vector<DrawItem>& items);
  // Clears the output to the colour, then draws the items. When the kept pixels of a still frame are put
  // back the clearing is left out: the surface outside what was drawn over since holds them already.
  void Draw(const std::vector<DrawItem>& items, Rgba background);
  // Makes the pictures of the items' labels that are not made yet, without drawing anything, until
  // `seconds` have passed; answers whether every label of the items is made.
  bool Prepare(const std::vector<DrawItem>& items, double seconds);
  // Draws the items from `first` on, handing them to the renderer one at a time, until `seconds` have
  // passed (at least one is drawn); answers the index of the first item left undrawn, the items'
  // count once all are drawn. A picture drawn so over frames is not kept for the next frame.
  std::size_t DrawSome(const std::vector<DrawItem>& items, std::size_t first, double seconds);
  // Whoever draws on the target surface but this drawer says where, so that the next frame asked to
  // clear puts the kept pixels back there.
  void DrawnOverBy(const SDL_Rect& area);
  // Forgets the textures made for pictures and labels (a new renderer, pictures or font reloaded).
  void ForgetTextures();
  // How many label pictures are kept.
  std::size_t CachedLabels() const { return labels_.size(); }
  // How many items of the last frame were put back from the kept pixels instead of being drawn.
  std::size_t ItemsPutBack() const { return putBack_; }

 private:
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // The anchor's pixel in the picture, halo included.
    float originX = 0, originY = 0;
    long lastUsed = 0;
  };
  using LabelKey = std::tuple<std::string, int, bool, bool, std::uint32_t, std::uint32_t>;

  SDL_Texture* TextureFor(const std::shared_ptr<Texture>& texture);
  void DrawMesh(const DrawItem& item);
  // Writes the one-coloured triangles straight into the target surface's pixels, the others through
  // the renderer, in their order.
  void DrawMeshOnTarget(const DrawItem& item);
  // Makes the colour the one that rows written into the target are filled or blended with.
  void UseRowColor(Rgba color);
  void DrawText(const DrawItem& item);
  const Label* LabelFor(const DrawItem& item);
  void FlushSpans();
  void FlushGeometry(const DrawItem& item);
  void DrawFrame(const std::vector<DrawItem>& items, const Rgba* background);
  // Puts back the kept pixels when the frame begins with the items they were drawn from on the same
  // ground (the clearing asked for, else the surface's first row as the caller cleared it); answers
  // how many items that spares.
  std::size_t PutBackStill(const std::vector<DrawItem>& items, const Rgba* background);
  void KeepStill(const std::vector<DrawItem>& items, std::size_t count);
  void ForgetStill();
  // Puts the kept pixels back where the surface was drawn over since they were last whole there, or
  // over the whole surface when that is not known or some checked row differs from them.
  void RestoreStill(bool onlyDrawnOver);
  // Notes the pixels an item is about to cover, while the kept ones are whole outside what is noted.
  void NoteDrawnOver(int left, int top, int right, int bottom);
  void NoteMeshDrawnOver(const DrawItem& item);

  SDL_Renderer* renderer_;
  // A software renderer fills one-coloured opaque triangles fastest as rows of pixels.
  bool fillByRows_ = false;
  SDL_Surface* target_ = nullptr;
  int width_ = 0, height_ = 0;
  std::map<const Texture*, std::pair<std::weak_ptr<Texture>, SDL_Texture*>> textures_;
  std::map<LabelKey, Label> labels_;
  const FontAtlas* labelAtlas_ = nullptr;
  long frame_ = 0;
  // Scratch buffers kept between frames.
  std::vector<SDL_Rect> spans_;
  Rgba spanColor_;
  std::vector<std::pair<Rgba, std::vector<SDL_Rect>>> unorderedSpans_;
  std::vector<int> geometry_;
  std::vector<GlyphQuad> quads_;
  // The colour rows are written into the target with, its pixel value when opaque, its blend when not.
  Rgba rowColor_;
  bool rowColorSet_ = false;
  std::uint32_t rowValue_ = 0;
  PixelBlend rowBlend_;
  // The colours of a mesh whose triangles may come in any order, the place of each triangle's among
  // them, and its triangles' offsets in the index list colour by colour.
  std::vector<Rgba> palette_;
  std::vector<std::uint32_t> colourOf_, colourStart_, byColour_;
  // The items' fingerprints of the last frame, and the pixels after the first `stillCount_` of them, with
  // the fingerprint of those items and the first row of the surface as it was before they were drawn.
  std::vector<std::uint64_t> lastPrints_, prints_;
  std::vector<std::uint8_t> still_;
  std::vector<std::shared_ptr<Texture>> stillTextures_;
  std::vector<std::uint8_t> stillGround_, ground_;
  std::size_t stillCount_ = 0;
  std::uint64_t stillPrint_ = 0;
  int stillWidth_ = 0, stillHeight_ = 0;
  const FontSource* stillFonts_ = nullptr;
  // Whether the surface holds the kept pixels outside the rectangles drawn over since.
  bool drawnOverKnown_ = false;
  std::vector<SDL_Rect> drawnOver_;
  std::size_t putBack_ = 0;
};

}  // namespace engine
