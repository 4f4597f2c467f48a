// The drawing layer: meshes, sprites and text placed in the map plane, sorted by layer and order, projected by
// the camera into the items a back end draws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Pictures.h"
#include "engine/SceneObject.h"

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
};

// A colour in bytes, laid out as the back ends take it.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
  // Channels from 0 to 1, clamped and rounded.
  static Rgba FromFloats(float red, float green, float blue, float alpha = 1.0f);
};

// A run of a mesh's index list that draws one thing of the picture (one hex's fill, one river side);
// the back ends ignore it, tests and tools read what a mesh shows through it.
struct MeshPart {
  std::string tag;
  int key = 0;
  int firstIndex = 0;
  int indexCount = 0;
  Rgba color;
};

// Triangles with a colour per vertex and, with a texture, texture coordinates per vertex.
struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Rgba> colors;
  std::vector<Vec2> uvs;
  std::vector<int> indices;
  std::shared_ptr<Texture> texture;
  std::vector<MeshPart> parts;
  // The triangles do not overlap where their colours differ, so a back end may draw them in any order.
  bool unordered = false;

  void Clear();
  int AddVertex(const Vec3& position, Rgba color);
  void AddTriangle(int a, int b, int c);
  // Opens a part at the current end of the index list; EndPart closes the last one opened.
  void BeginPart(std::string tag, int key, Rgba color);
  void EndPart();
  int PartCount(std::string_view tag) const;
};

// The sorting layers, bottom first; a name that is not listed draws on "Default".
class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  static void SetNames(std::vector<std::string> names);
  static int IndexOf(std::string_view name);
  static void ResetForTests();
};

// The perspective camera over the map plane: at a position, turned down from the horizontal by the pitch
// (90 looks straight down), looking north (+z) with east (+x) to the right. Screen points have their
// origin at the bottom-left corner of the viewport.
class Camera {
 public:
  Vec3 position{0, 100, 0};
  float pitch = 90;
  float fieldOfView = 60;
  int width = 1920;
  int height = 1080;

  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  // The screen point (x, y) and the depth along the view; none for a point behind the camera.
  std::optional<Vec3> WorldToScreenPoint(const Vec3& point) const;
  Ray ScreenPointToRay(const Vec2& screen) const;
  // Where the ray through the screen point meets the ground plane y = 0; none when it never does.
  std::optional<Vec3> ScreenPointToGround(const Vec2& screen) const;
  // The distance in pixels from the eye to the screen: a unit at depth d spans FocalLength() / d pixels.
  float FocalLength() const;

  // The projection worked out once for many points.
  struct Projection {
    Vec3 position, up, forward;
    float focal = 1, centreX = 0, centreY = 0;
    std::optional<Vec3> operator()(const Vec3& point) const;
    bool operator==(const Projection&) const = default;
  };
  Projection Projector() const;

 private:
  void Basis(Vec3& right, Vec3& up, Vec3& forward) const;
};

// The camera the frame is drawn with.
Camera& MainCamera();

enum class TextAnchor { Center, Left, Right, Top, Bottom };

class FrameBuilder;
struct DrawItem;

// What a scene object draws; it draws while it is live. The position is in the map plane's frame.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Vec3 position;

  const Renderer* AsRenderer() const override { return this; }
  virtual void Emit(const Camera& camera, FrameBuilder& frame) const = 0;
};

// A mesh's projected points and visible triangles as a frame last found them, with the vertices, triangles
// and view they came from: a still camera over a mesh that stayed as it was gives the same points again,
// and a frame copies them instead of projecting the mesh anew. The source is compared by its contents,
// so a mesh changed in place is projected again.
class KeptProjection {
 public:
  // Sets the item's points, colours, texture coordinates and triangles for the mesh moved by offset, seen
  // through the projection onto a viewport of that size, and the id of what it holds.
  void Project(const Mesh& mesh, const Vec3& offset, const Camera::Projection& project, float width, float height,
               DrawItem& item);
  // Whether the item of the id held now would be made again for the mesh in that view: a frame then
  // takes last frame's item of that id as it is. Counted as kept by Reused.
  bool Holds(const Mesh& mesh, const Vec3& offset, const Camera::Projection& project, float width, float height) const;
  void Reused() { ++reused_; }
  std::uint64_t id() const { return id_; }
  // Whether no triangle of the mesh held now reaches the viewport.
  bool Empty() const { return indices_.empty(); }
  // How many times the points were kept and how many times worked out.
  std::size_t reused() const { return reused_; }
  std::size_t projected() const { return projected_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> sourceIndices_;
  std::vector<Rgba> colors_;
  std::vector<Vec2> uvs_;
  Vec3 offset_;
  Camera::Projection projection_;
  float width_ = -1, height_ = -1;
  std::vector<Vec2> points_;
  std::vector<int> indices_;
  std::uint64_t id_ = 0;
  std::size_t reused_ = 0, projected_ = 0;
};

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<const Mesh> mesh;
  void Emit(const Camera& camera, FrameBuilder& frame) const override;
  const KeptProjection& keptProjection() const { return kept_; }

 private:
  mutable KeptProjection kept_;
};

// A picture lying flat on the map plane, centred on the position.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Vec2 size{10, 10};
  Rgba tint{255, 255, 255, 255};
  void Emit(const Camera& camera, FrameBuilder& frame) const override;
};

// A line of text in the game's font, of a fixed size on screen, anchored at its projected position.
class TextRenderer : public Renderer {
 public:
  std::string text;
  float pixelSize = 14;
  Rgba color{0, 0, 0, 255};
  // A thin outline that keeps the text readable on any ground; none when its alpha is 0.
  Rgba halo{255, 255, 255, 0};
  bool bold = false;
  bool italic = false;
  TextAnchor anchor = TextAnchor::Center;
  // Moves the text on screen from its anchor, in pixels (x right, y down).
  Vec2 pixelOffset;
  void Emit(const Camera& camera, FrameBuilder& frame) const override;
};

enum class DrawItemKind { Mesh, Sprite, Text };

// One thing to draw in raster pixels (origin at the top-left corner, y down), in drawing order.
struct DrawItem {
  DrawItemKind kind = DrawItemKind::Mesh;
  int layer = 0;
  int order = 0;
  std::string objectName;
  // Meshes and sprites: the projected vertices, their colours and texture coordinates, the triangles
  // that reach the viewport.
  std::vector<Vec2> points;
  std::vector<Rgba> colors;
  std::vector<Vec2> uvs;
  std::vector<int> indices;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<const Mesh> mesh;
  // Items of one id hold the same points, colours, texture coordinates and triangles, kept by the builder
  // from an earlier frame; 0 when not known.
  std::uint64_t keptId = 0;
  // Text.
  std::string text;
  Vec2 at;
  float pixelSize = 0;
  Rgba color;
  Rgba halo;
  bool bold = false;
  bool italic = false;
  TextAnchor anchor = TextAnchor::Center;
};

// The order a builder last sorted its items in, by their layers and orders: a list made again with the
// same layers and orders in the same sequence takes it again without sorting.
struct FrameOrder {
  std::vector<std::pair<int, int>> keys, lastKeys;
  std::vector<std::uint32_t> places;
};

class FrameBuilder {
 public:
  // With an order of its own unless one is handed over that outlives it: one kept for the frames of
  // one list, which other lists made between them leave as it was.
  explicit FrameBuilder(const Camera& camera, FrameOrder* order = nullptr);
  FrameBuilder(const FrameBuilder&) = delete;
  FrameBuilder& operator=(const FrameBuilder&) = delete;
  // Projects the mesh, moved by offset, keeping the triangles that are in front of the camera and touch
  // the viewport. With a kept projection, the points are taken from it while the mesh and the view stay
  // the same.
  void AddMesh(const Renderer& source, const std::shared_ptr<const Mesh>& mesh, const Vec3& offset,
               KeptProjection* kept = nullptr);
  void AddItem(const Renderer& source, DrawItem&& item);
  // Adds a copy of the item, made in the room of an item handed back.
  void AddCopy(const Renderer& source, const DrawItem& item);
  // Adds copies of the items in their order: those whose lists the builder keeps by their id as AddCopy
  // does, the others (text) copied straight into their place, which is quicker than taking a room
  // whose lists they would not use.
  void AddCopies(const Renderer& source, const std::vector<DrawItem>& items);
  // Items of an earlier frame, whose room the next items are made in: a still frame then asks for no
  // memory.
  void Recycle(std::vector<DrawItem>&& items);
  std::vector<DrawItem> Finish();
  // Tells builders apart, none given twice: what the items of one frame all ask the game for is asked
  // once by the frame it is made in.
  std::uint64_t serial() const { return serial_; }

 private:
  static constexpr std::size_t kNone = ~std::size_t(0);
  // A new item at the end of the list, emptied, in the room of one handed back if any is left.
  DrawItem& AddSpare();
  // The place among the spares of the item of that kept id handed back, whose lists hold what the id
  // stands for; kNone when none is left.
  std::size_t KeptPlace(std::uint64_t id) const;
  void Stamp(const Renderer& source, DrawItem& item) const;
  const Camera& camera_;
  FrameOrder ownOrder_;
  FrameOrder* order_;
  std::uint64_t serial_;
  std::vector<DrawItem> items_;
  std::vector<DrawItem> spare_;
  // The places among the spares of the items handed back with a kept id: an open table of ids (0 for
  // none) and places, made anew for every frame's spares.
  std::vector<std::uint64_t> keptIds_;
  std::vector<std::uint32_t> keptPlaces_;
  int keptShift_ = 64;
};

// The items of every live renderer under the engine's roots, in tree order, stably sorted by sorting
// layer and order.
std::vector<DrawItem> CollectFrame(const Camera& camera);
// The same into the items of an earlier frame, made in their room.
void CollectFrame(const Camera& camera, std::vector<DrawItem>& items);

// An id for KeptProjection and for others that hand out the same items again, never given before.
std::uint64_t NewKeptId();

// The glyphs of the game's font, for back ends that draw text themselves.
struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct FontAtlas {
  int width = 0;
  int height = 0;
  // RGBA, white glyphs in the alpha channel.
  std::vector<std::uint8_t> pixels;
};

class FontSource {
 public:
  virtual ~FontSource() = default;
  virtual const FontAtlas& Atlas() const = 0;
  // The quads of the UTF-8 text with its top-left corner at the origin, in pixels (y down), and its size.
  virtual Vec2 Layout(std::string_view text, float pixelSize, bool bold, bool italic,
                      std::vector<GlyphQuad>& quads) const = 0;
  // Whether italic text has a face of its own; without one the back end slants the upright glyphs.
  virtual bool HasItalic() const { return false; }
};

// The font of the running interface; null before the interface installs one (text is then not drawn).
FontSource* Fonts();
void SetFontSource(std::shared_ptr<FontSource> source);

// Characters of UTF-8 text; a broken sequence yields U+FFFD and moves on by one byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
