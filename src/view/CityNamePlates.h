// The names of the places that counters stand on, kept readable beside the counters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "infra/InterfaceRef.h"

class HexGridView;
class MapBackdrop;
class MapPiece;
class MapPieceLayer;
class PortsView;

// A place's name lies on the map just below its mark, where a counter standing on the place covers
// it. While a counter or a stack stands on a named hex, the map's label gives way to a small dark
// plate with the name just outside the stack: below it, or above it where below would lie over
// another counter, another plate, a name on the map, a port's box and name, the HUD's banner or the
// window's edge. The hex number gives way meanwhile, as the plate would cover it. The plates are
// drawn first among the counters, so that none ever covers a counter's figures. Where no counter
// stands, the name stays as the map draws it, unless a greater name (a larger before a smaller, a
// bold before a plain one) lies across it on the screen: the lesser gives way until the camera
// parts them.
class CityNamePlates : public engine::Renderer {
 public:
  // Below every counter of the map: their draw orders start at 0.
  static constexpr int PlateOrder = -1000;
  // The gap between the stack's edge and the plate, and the plate's margin around the name, in pixels.
  static constexpr float gapPixels = 2.0f;
  static constexpr float marginX = 4.0f;
  static constexpr float marginY = 1.0f;

  CityNamePlates() {
    sortingLayerName = "Counters";
    sortingOrder = PlateOrder;
  }
  void SetSources(HexGridView* view, MapBackdrop* backdrop);
  // The port boxes, whose names over them a plate keeps clear of too.
  void SetPorts(PortsView* ports);
  // Finds the named hexes that counters stand on and hands their names over from the map's labels.
  void Update() override;
  void OnDisable() override { GiveBack(); }
  void OnDestroy() override { GiveBack(); }
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

  // The hexes whose names stand on plates, in order.
  const std::vector<int>& platedHexes() const { return plated_; }
  // The hexes whose names on the map give way to a greater name across them, in order.
  const std::vector<int>& crowdedHexes() const { return crowded_; }

  // A counter's box in the map plane, frame and shadow included.
  struct Box {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  };

 private:
  struct Plate {
    int hex = 0;
    std::string text;
    float pixelSize = 0;
    bool bold = false;
    Box stack;
  };
  // A counter of the map as the tree holds it: its hex (-1 for none), where its container stands,
  // how far its stack's fan may put it from there, and the label of its hex's name where the map
  // shows one.
  struct Standing {
    const MapPiece* piece = nullptr;
    const MapPieceLayer* layer = nullptr;
    int hex = -1;
    engine::Vec3 home;
    float fan = 0;
    engine::TextRenderer* label = nullptr;
  };
  void FindStanding(HexGridView& view, MapBackdrop& backdrop);
  // Shows every label and hex number this component had hidden.
  void GiveBack();
  void ShowLabel(int hex, bool shown);
  // Hides the names on the map that a greater one lies across, and shows those it parted from.
  void Declutter(const HexGridView& view, MapBackdrop& backdrop);

  InterfaceRef<HexGridView> view_;
  InterfaceRef<MapBackdrop> backdrop_;
  InterfaceRef<PortsView> ports_;
  std::vector<int> plated_;
  std::vector<int> crowded_;
  // The names left on the map, where the last frame's camera shows them (raster pixels, y down).
  struct NameBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  std::vector<NameBox> names_;
  std::vector<Standing> standing_;
  std::uint64_t standingAt_ = 0;
  bool standingFound_ = false;
  std::vector<Plate> plates_;
  std::vector<Box> counters_;
  std::vector<Box> portBoxes_;
  // Scratch space of the frame's placing.
  mutable std::vector<engine::GlyphQuad> quads_;
};
