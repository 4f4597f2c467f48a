// The picture overlays laid flat over the map: the background map, the port boxes' layer and the three regional
// winter layers, faded by the camera's zoom and switched by the month.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"

class HexGrid;

enum class OverlayType { None = 0, BackgroundMap = 1, Ports = 2, Map_South = 3, Map_Central = 4, Map_North = 5 };
PELLMOOR_ENUM_NAMES(OverlayType, None, BackgroundMap, Ports, Map_South, Map_Central, Map_North);

// The picture drawer of an overlay. No picture files of the map exist: a winter picture
// ("Map_South_Cold", ...) is drawn as translucent snow over the land hexes of its region, and the
// background picture is the drawn map itself, which lies under the overlays.
class MapOverlayPicture : public engine::MeshRenderer {
 public:
  std::string picture;
  std::string bundle;

  const Color& color() const { return color_; }
  // Redraws the mesh in the colour; the caller writes only a colour that changed.
  void SetColor(const Color& color);
  void SetPicture(const std::string& bundleName, const std::string& name);
  // Forgets the picture and its mesh.
  void Free();
  // How many times the colour was written (the fade writes only changes).
  int colorWrites() const { return colorWrites_; }

  // The snow of a region: the land hexes in the southern, central or northern third of the map.
  static std::shared_ptr<engine::Mesh> SnowMesh(const HexGrid& map, OverlayType region);

 private:
  void Tint();
  std::shared_ptr<engine::Mesh> source_;
  Color color_{1, 1, 1, 1};
  int colorWrites_ = 0;
};

class MapOverlay : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The opacity for the zoom (0 lowest to 1 highest); the colour is written only when it changes.
  void UpdateOverlay(float zoom);
  // The opacity the zoom gives, from the visible range and the fade width.
  static float OpacityFor(float zoom, float visibleFrom, float visibleTo, float deltaFadeIn);
  void SetSprite(const std::string& bundle, const std::string& pictureName);
  void SetSubSprite(const std::string& pictureName);
  MapOverlayPicture* drawer() const { return picture_.Get(); }
  MapOverlayPicture* subDrawer() const { return subPicture_.Get(); }

  bool _AlwaysVisible = true;
  float _VisibleFrom = 0;
  float _VisibleTo = 1;
  float _DeltaFadeIn = 0.1f;

 private:
  InterfaceRef<MapOverlayPicture> picture_;
  InterfaceRef<MapOverlayPicture> subPicture_;
};

class MapOverlayManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnCameraZoom(float zoom);
  // Fits the overlays to the running game's map; nothing without a scenario.
  void UpdateMap();
  // The winter layers for the current month, only while the map-effects setting is on.
  void UpdateWeather();
  void UpdateWeather(OverlayType type);
  MapOverlay* Overlay(OverlayType type) const;
  const std::map<OverlayType, InterfaceRef<MapOverlay>>& overlays() const { return overlays_; }

  // The overlays of the map view as the game lays them out, under a new manager below parent.
  static MapOverlayManager* Build(engine::SceneObject* parent);

 private:
  std::map<OverlayType, InterfaceRef<MapOverlay>> overlays_;
  int zoomListener_ = 0;
  engine::Handle<engine::SceneObject> cameraObject_;
};
