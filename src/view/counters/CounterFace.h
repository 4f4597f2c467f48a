// What a counter's face shows, drawn once for every place a counter appears: the map plane
// through the map camera, and the interface lists inside ImGui.
#pragma once

#include <memory>
#include <string>

#include "engine/Drawing.h"
#include "infra/Color.h"
#include "view/counters/MapPieceComponent.h"

struct ImDrawList;
class GameEntity;
class MapPieceUIBase;
class Nation;

// A rectangle of the counter in fractions of its side (x right, y down).
struct CounterRect {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

// Where a face is drawn. Pictures are asked for by (bundle, name, tint); a name with neither a file
// nor a drawn picture leaves its rectangle empty.
class CounterCanvas {
 public:
  virtual ~CounterCanvas() = default;
  virtual void Fill(const CounterRect& rect, const Color& color) = 0;
  virtual void Picture(const std::string& bundle, const std::string& name, const Color& tint,
                       const CounterRect& rect) = 0;
  // The text's size is a fraction of the counter's side.
  virtual void Text(const std::string& text, const Color& color, const CounterRect& rect, float size,
                    CounterTextAlignment alignment, bool bold) = 0;
};

class CounterFace {
 public:
  // The face of the counter view under the object: its tile in the nation's colours, then every
  // active part in tree order. Nothing for a counter whose entity is gone.
  static void Paint(const engine::SceneObject& counter, CounterCanvas& canvas);
  // The face of that view, whose object holds the parts.
  static void Paint(const MapPieceUIBase& view, CounterCanvas& canvas);
  // The tile alone: a shadow, the border in the nation's ink, the ground in its counter colour.
  static void PaintTile(const GameEntity& entity, CounterCanvas& canvas);
  // The active pictures and texts of a part's object and of its children that are no parts.
  static void PaintElements(const engine::SceneObject* object, CounterCanvas& canvas);

  // The symbol the front shows ("Counter_" + figure, bundle "land"); empty for an entity of no face.
  static std::string FrontSymbol(const GameEntity& entity);
  // The short text under the symbol: a unit's kind or a leader's name, a force's strength in units.
  static std::string ShortText(const GameEntity& entity);
  // The nation's ink, in which the face's symbol and texts are drawn.
  static Color Ink(const GameEntity& entity);
  // The nation whose colours the face wears: the entity's own. A force emptied or newly made while
  // forces are organised has none; it wears the colours of the forces it stands with on its hex,
  // those of the side played on this device first.
  static std::shared_ptr<Nation> DisplayedNation(const GameEntity& entity);
};

// Draws faces into an ImGui draw list: the counter's side is `side` pixels from the top-left corner.
class ImGuiCounterCanvas : public CounterCanvas {
 public:
  ImGuiCounterCanvas(ImDrawList* list, float x, float y, float side) : list_(list), x_(x), y_(y), side_(side) {}
  void Fill(const CounterRect& rect, const Color& color) override;
  void Picture(const std::string& bundle, const std::string& name, const Color& tint, const CounterRect& rect) override;
  void Text(const std::string& text, const Color& color, const CounterRect& rect, float size,
            CounterTextAlignment alignment, bool bold) override;

 private:
  ImDrawList* list_;
  float x_, y_, side_;
};

// Draws faces on the map plane: a counter of `tileSize` map units centred on `centre`, projected
// by the camera into items of the frame (pictures as meshes, texts in the game's font).
struct DrawnLabel;

class MapCounterCanvas : public CounterCanvas {
 public:
  MapCounterCanvas(const engine::Camera& camera, engine::FrameBuilder& frame, const engine::Renderer& source,
                   const engine::Vec3& centre, float tileSize)
      : camera_(camera), frame_(frame), source_(source), centre_(centre), tileSize_(tileSize) {}
  // Hands the fills still held to the frame.
  ~MapCounterCanvas() override { Flush(); }
  void Fill(const CounterRect& rect, const Color& color) override;
  void Picture(const std::string& bundle, const std::string& name, const Color& tint, const CounterRect& rect) override;
  void Text(const std::string& text, const Color& color, const CounterRect& rect, float size,
            CounterTextAlignment alignment, bool bold) override;

 private:
  engine::Vec3 World(float x, float y) const;
  // A label of a drawn picture, as a text item at its place on screen.
  void AddLabel(const DrawnLabel& label);
  // The triangles of a drawn picture, as one item.
  void AddShapes(const ImDrawList& list);
  // The fills of a face make one mesh, handed over before anything drawn above them.
  void Flush();
  // The rectangle on screen, in raster pixels; none when a corner is behind the camera.
  bool Screen(const CounterRect& rect, engine::Vec2& a, engine::Vec2& b) const;

  const engine::Camera& camera_;
  engine::FrameBuilder& frame_;
  const engine::Renderer& source_;
  engine::Vec3 centre_;
  float tileSize_;
  std::shared_ptr<engine::Mesh> fills_;
};
