// The map's picture overlays and their manager.
#include "view/MapOverlay.h"

#include <algorithm>
#include <limits>

#include "engine/SceneObjectExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "persistence/UserData.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "view/CameraManager.h"
#include "view/HexMetrics.h"
#include "view/MapCamera.h"

namespace {

using engine::Mesh;
using engine::Rgba;
using engine::Vec3;

// The length test refuses a bare "_Cold" with no name before it.
bool IsWinterPicture(const std::string& name) { return name.size() > 5 && name.ends_with("_Cold"); }

OverlayType RegionOfPicture(const std::string& name) {
  if (name.starts_with("Map_South")) return OverlayType::Map_South;
  if (name.starts_with("Map_Central")) return OverlayType::Map_Central;
  if (name.starts_with("Map_North")) return OverlayType::Map_North;
  return OverlayType::None;
}

}  // namespace

// --- Picture drawer -------------------------------------------------------------------------------

std::shared_ptr<Mesh> MapOverlayPicture::SnowMesh(const HexGrid& map, OverlayType region) {
  // Makes two passes over the cells: the first finds the land's extent along z, the second adds a
  // patch for each land hex whose band matches the region. The result is never null, but it may be
  // empty.
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Snow";
  mesh->unordered = true;
  // The regions are thirds of the land's extent from south to north.
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  auto centre = [&map](const HexCell& cell) {
    Vector3 p = cell.coordinates.ToViewPos(map.hexOffsetType, map.topology);
    return Vec3{p.x, 0, p.z};
  };
  // Null cells and hidden terrain neither stretch the extent nor receive snow.
  auto land = [](const std::shared_ptr<HexCell>& cell) { return cell && !cell->HasTerrain(TerrainType::Hidden); };
  for (int i = 0; i < map.hexCount(); ++i)
    if (auto cell = map.Item(i); land(cell)) {
      float z = centre(*cell).z;
      low = std::min(low, z);
      high = std::max(high, z);
    }
  // The bounds stay crossed only when no land was found.
  if (low > high) return mesh;
  float third = (high - low) / 3;
  // Any region other than the southern and central ones, None included, takes the northern band.
  int band = region == OverlayType::Map_South ? 0 : region == OverlayType::Map_Central ? 1 : 2;
  const Rgba snow = Rgba::FromFloats(1, 1, 1, 0.55f);
  for (int i = 0; i < map.hexCount(); ++i) {
    auto cell = map.Item(i);
    if (!land(cell)) continue;
    Vec3 c = centre(*cell);
    // With land from z 0 to 30 a third is 10, so z 12 falls in band 1. The northernmost hex at 30
    // would give 3 and is held to 2. When all land shares one z, everything is band 0, which also
    // avoids dividing by zero.
    int cellBand = third > 0 ? std::min(2, int((c.z - low) / third)) : 0;
    if (cellBand != band) continue;
    int first = int(mesh->vertices.size());
    for (const Vector3& corner : HexMetrics::corners()) {
      // Only six corners are taken, as the four triangles below index exactly six vertices from
      // first.
      if (int(mesh->vertices.size()) - first == 6) break;
      // Each patch is one percent larger than its hex, so neighbouring patches overlap slightly
      // rather than leave a gap.
      mesh->AddVertex(c + Vec3{corner.x * 1.01f, 0, corner.z * 1.01f}, snow);
    }
    mesh->AddTriangle(first + 0, first + 1, first + 5);
    mesh->AddTriangle(first + 5, first + 1, first + 2);
    mesh->AddTriangle(first + 5, first + 2, first + 4);
    mesh->AddTriangle(first + 4, first + 2, first + 3);
  }
  return mesh;
}

// The old source is dropped first, so a picture that isn't a winter one, or a winter one set while
// there is no map, ends with no mesh. The colour set earlier is kept and applied to the new
// picture.
void MapOverlayPicture::SetPicture(const std::string& bundleName, const std::string& name) {
  bundle = bundleName;
  picture = name;
  source_ = nullptr;
  if (IsWinterPicture(name))
    if (auto map = GD::map()) source_ = SnowMesh(*map, RegionOfPicture(name));
  // Any other picture is the drawn map under the overlays: nothing to add over it.
  Tint();
}

void MapOverlayPicture::SetColor(const Color& color) {
  color_ = color;
  ++colorWrites_;
  Tint();
}

// Tints a fresh copy of source_, never the mesh on show, so repeated colour changes don't multiply
// into each other. Snow alpha 140 under a colour alpha of 0.5 becomes 70. The components must lie
// between 0 and 1 to fit a byte after the product.
void MapOverlayPicture::Tint() {
  if (!source_ || color_.a <= 0) {
    // At zero opacity only the drawn mesh goes; source_ stays, so a later colour can bring the
    // picture back.
    mesh = nullptr;
    return;
  }
  auto tinted = std::make_shared<Mesh>(*source_);
  for (Rgba& c : tinted->colors) {
    c.r = std::uint8_t(float(c.r) * color_.r);
    c.g = std::uint8_t(float(c.g) * color_.g);
    c.b = std::uint8_t(float(c.b) * color_.b);
    c.a = std::uint8_t(float(c.a) * color_.a);
  }
  mesh = tinted;
}

void MapOverlayPicture::Free() {
  source_ = nullptr;
  mesh = nullptr;
  picture.clear();
}

// --- Overlay --------------------------------------------------------------------------------------

void MapOverlay::Awake() {
  if (!Object()) return;
  picture_ = Object()->GetComponent<MapOverlayPicture>();
  // The search can return this object's own drawer too, so the sub-picture is the first one found
  // on a different object.
  for (auto* drawer : engine::SceneObjectExtensions::GetComponentsInChildren<MapOverlayPicture>(Object()))
    if (drawer->Object() != Object()) {
      subPicture_ = drawer;
      break;
    }
}

void MapOverlay::OnDestroy() {
  if (MapOverlayPicture* drawer = picture_.Get()) drawer->Free();
  if (MapOverlayPicture* drawer = subPicture_.Get()) drawer->Free();
}

float MapOverlay::OpacityFor(float zoom, float visibleFrom, float visibleTo, float deltaFadeIn) {
  if (zoom < visibleFrom || zoom >= visibleTo) return 0;
  if (visibleFrom != 0 && zoom - visibleFrom < deltaFadeIn) return (zoom - visibleFrom) / deltaFadeIn;
  if (visibleTo != 1 && visibleTo - zoom < deltaFadeIn) return (visibleTo - zoom) / deltaFadeIn;
  return 1;
}

void MapOverlay::UpdateOverlay(float zoom) {
  MapOverlayPicture* drawer = picture_.Get();
  if (_AlwaysVisible || !drawer) return;
  float a = OpacityFor(zoom, _VisibleFrom, _VisibleTo, _DeltaFadeIn);
  Color color = drawer->color();
  // Each colour write copies the whole mesh, so zoom steps that leave the opacity as it was stop
  // here.
  if (a == color.a) return;
  color.a = a;
  drawer->SetColor(color);
}

void MapOverlay::SetSprite(const std::string& bundle, const std::string& pictureName) {
  if (MapOverlayPicture* drawer = picture_.Get()) drawer->SetPicture(bundle, pictureName);
}

void MapOverlay::SetSubSprite(const std::string& pictureName) {
  if (MapOverlayPicture* drawer = subPicture_.Get()) drawer->SetPicture("", pictureName);
}

// --- Manager --------------------------------------------------------------------------------------

void MapOverlayManager::Awake() {
  // Overlays are matched to types by their order among the children, not by name, so kOrder must
  // agree with the order in which Build creates them. Overlays beyond the fifth are ignored.
  overlays_.clear();
  static constexpr OverlayType kOrder[] = {OverlayType::BackgroundMap, OverlayType::Ports, OverlayType::Map_South,
                                           OverlayType::Map_Central, OverlayType::Map_North};
  std::size_t next = 0;
  for (auto* overlay : engine::SceneObjectExtensions::GetComponentsInChildren<MapOverlay>(Object())) {
    if (next == std::size(kOrder)) break;
    overlays_[kOrder[next++]] = overlay;
  }
}

void MapOverlayManager::Start() {
  MapCamera* camera = CM::main();
  // A nonzero zoomListener_ means already subscribed, so a repeated Start adds no second listener.
  if (!camera || zoomListener_) return;
  cameraObject_ = camera->Object() ? camera->Object()->GetHandle() : engine::Handle<engine::SceneObject>();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // The callback holds a bare this; the handle keeps it from being used once the manager's object
  // is gone.
  zoomListener_ = camera->onCameraZoom.Add([this, alive](float zoom) {
    if (alive) OnCameraZoom(zoom);
  });
}

// The camera may be destroyed before the manager, so it is reached through its handle and the
// listener is removed only if it still exists.
void MapOverlayManager::OnDestroy() {
  if (zoomListener_)
    if (engine::SceneObject* object = cameraObject_.Get())
      if (auto* camera = object->GetComponent<MapCamera>()) camera->onCameraZoom.Remove(zoomListener_);
  zoomListener_ = 0;
  overlays_.clear();
}

// Null both for a type that was never matched and for an overlay that has since gone.
MapOverlay* MapOverlayManager::Overlay(OverlayType type) const {
  auto found = overlays_.find(type);
  return found == overlays_.end() ? nullptr : found->second.Get();
}

void MapOverlayManager::OnCameraZoom(float zoom) {
  for (const auto& [type, overlay] : overlays_)
    if (MapOverlay* o = overlay.Get()) o->UpdateOverlay(zoom);
}

void MapOverlayManager::UpdateMap() {
  if (!GD::scenario()) return;
  auto map = GD::map();
  if (!map) return;
  if (MapOverlay* background = Overlay(OverlayType::BackgroundMap))
    background->SetSprite(map->AssetBundlePath(), map->mapOverlaySpriteName_Map);
  if (MapOverlay* ports = Overlay(OverlayType::Ports)) ports->Object()->SetActive(map->displayPortBoxes);
  UpdateWeather();
}

void MapOverlayManager::UpdateWeather() {
  auto settings = UD::shared();
  // With the setting off the winter layers are left as they are, neither shown nor hidden.
  if (!settings || !settings->mapEffects) return;
  LogUtil::LogMessage("Update Weather start");
  for (OverlayType type : {OverlayType::Map_South, OverlayType::Map_Central, OverlayType::Map_North})
    UpdateWeather(type);
  LogUtil::LogMessage("Update Weather end");
}

void MapOverlayManager::UpdateWeather(OverlayType type) {
  MapOverlay* overlay = Overlay(type);
  if (!overlay) return;
  auto sequence = GD::GameSequence();
  // Without a running sequence it counts as not winter, and the layer is hidden.
  bool winter = sequence && sequence->IsWinter();
  overlay->Object()->SetActive(winter);
  if (!winter) return;
  auto map = GD::map();
  // The name, such as "Map_South_Cold", is what SetPicture parses to choose the region. Setting it
  // at each winter update also rebuilds the snow from the current map.
  overlay->SetSprite(map ? map->AssetBundlePath() : std::string(), std::string(EnumName(type)) + "_Cold");
}

MapOverlayManager* MapOverlayManager::Build(engine::SceneObject* parent) {
  auto root = engine::SceneObject::Create("MapOverlays", parent);
  // The same order as kOrder in Awake; the index also serves as the sorting order.
  const char* names[] = {"BackgroundMap", "Ports", "Map_South", "Map_Central", "Map_North"};
  for (int i = 0; i < 5; ++i) {
    auto object = engine::SceneObject::Create(names[i], root.get());
    auto* drawer = object->AddComponent<MapOverlayPicture>();
    drawer->sortingLayerName = "MapOverlay";
    drawer->sortingOrder = i;
    object->AddComponent<MapOverlay>();
    // The winter layers wait for the first winter month.
    if (i >= 2) object->SetActive(false);
  }
  // The manager is added last, when the five overlays it collects already exist.
  return root->AddComponent<MapOverlayManager>();
}
