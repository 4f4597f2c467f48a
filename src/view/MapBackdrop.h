// The drawn map under the cell views: sea, terrain, hex sides, territories, cities, ports and names, drawn
// from the map model because no picture of the map exists.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"

class HexCell;
class HexGrid;

// The static layers are built once per map; the territory layer again when sides or territories change.
// Names of capitals and major cities show at every zoom, the other names from the middle zoom in.
class MapBackdrop : public engine::Component {
 public:
  static constexpr const char* SortingLayer = "Map";
  // The camera height up to which the names of smaller places show.
  static constexpr float minorNamesMaxHeight = 125.0f;
  // The camera height up to which the faint lines between land hexes show; higher up they only add noise.
  static constexpr float gridMaxHeight = 125.0f;

  // Builds every layer for the map under this component's object; a null map clears them.
  void Build(std::shared_ptr<HexGrid> map);
  // The same in parts, one a call, so that a game's loading frames stay short: BeginBuild clears the
  // layers and takes the map, BuildNextPart builds the next layer and answers whether all are built.
  void BeginBuild(std::shared_ptr<HexGrid> map);
  bool BuildNextPart();
  bool Built() const { return nextPart_ >= kParts; }
  // Draws the owners' tints and borders again from the map's owner table.
  void RebuildTerritory();
  // Shows the smaller places' names and the hex grid when the camera is low enough, and sizes the names.
  void FollowCamera(const engine::Camera& camera);
  void Update() override { FollowCamera(engine::MainCamera()); }

  std::shared_ptr<const engine::Mesh> seaMesh() const { return sea_; }
  // The fills of the land hexes in their terrain colours, built once per map.
  std::shared_ptr<const engine::Mesh> terrainMesh() const { return terrain_; }
  // The same fills as drawn: owned hexes tinted, with a "tint" part for each of them.
  std::shared_ptr<const engine::Mesh> territoryMesh() const { return territory_; }
  std::shared_ptr<const engine::Mesh> bordersMesh() const { return borders_; }
  std::shared_ptr<const engine::Mesh> sidesMesh() const { return sides_; }
  std::shared_ptr<const engine::Mesh> placesMesh() const { return places_; }
  // The objects holding the labels: capitals and major cities, the other places, the sea areas.
  engine::SceneObject* majorNames() const { return majorNames_; }
  engine::SceneObject* minorNames() const { return minorNames_; }
  engine::SceneObject* seaNames() const { return seaNames_; }
  // The label of the place named on that hex; null for a hex of no name.
  engine::TextRenderer* NameLabel(int hex) const;
  // Where the font lays out the place's name on that hex, in the window's pixels from its top-left
  // corner; none while the name is not shown. The marks that stand near a name keep clear of it.
  struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  std::optional<ScreenBox> NameBox(int hex, const engine::Camera& camera) const;

  // The colours the map is drawn in.
  static engine::Rgba SeaColor();
  static engine::Rgba RiverColor();
  // The fill of a hex by its terrain.
  static engine::Rgba TerrainColor(const HexCell& cell);
  // How much of the owner's colour the tint of a hex takes.
  static constexpr float tintStrength = 0.22f;
  // The fill of a hex owned by a nation of that colour: its terrain's colour mixed with the nation's.
  static engine::Rgba TintedColor(const HexCell& cell, const Color& nationColor);

 private:
  engine::SceneObject* Layer(const std::string& name, int order);
  void BuildSea();
  void BuildTerrain();
  void BuildSides();
  void BuildPlaces();
  void BuildNames();

  static constexpr int kParts = 6;
  int nextPart_ = kParts;
  std::shared_ptr<HexGrid> map_;
  std::shared_ptr<engine::Mesh> sea_, terrain_, territory_, borders_, sides_, places_;
  engine::SceneObject* territoryLayer_ = nullptr;
  engine::SceneObject* bordersLayer_ = nullptr;
  engine::SceneObject* gridLayer_ = nullptr;
  engine::SceneObject* majorNames_ = nullptr;
  engine::SceneObject* minorNames_ = nullptr;
  engine::SceneObject* seaNames_ = nullptr;
  // Every label with the size it has at the middle zoom and above.
  std::vector<std::pair<engine::TextRenderer*, float>> labels_;
  std::map<int, engine::TextRenderer*> placeLabels_;
  float labelScale_ = 0;
};
