// Placing the names of the places that counters stand on.
#include "view/CityNamePlates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapBackdrop.h"
#include "view/MapInputHud.h"
#include "view/counters/Constants.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/NavalAreaCellView.h"
#include "view/counters/PortsView.h"

namespace {

using Box = CityNamePlates::Box;

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Overlap(const Rect& o) const {
    float w = std::min(x1, o.x1) - std::max(x0, o.x0);
    float h = std::min(y1, o.y1) - std::max(y0, o.y0);
    return w > 0 && h > 0 ? w * h : 0;
  }
  float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
};

// The tile's edges in tile units from its top-left corner: the selection frame reaches out above
// and to the left, the shadow below and to the right.
constexpr float kFrameOut = 0.06f;
constexpr float kShadowOut = 0.07f;

// The height of a port's name over its box, as the box draws it, with its halo.
constexpr float kPortNamePixels = 20.0f;

const engine::Rgba kPlate{24, 22, 20, 240};
const engine::Rgba kPlateInk{250, 244, 226, 255};

// The box on screen, in raster pixels (y down); false where a corner lies behind the camera.
bool OnScreen(const engine::Camera::Projection& project, float height, const Box& box, Rect& rect) {
  rect = {1e9f, 1e9f, -1e9f, -1e9f};
  for (float x : {box.x0, box.x1})
    for (float z : {box.z0, box.z1}) {
      auto p = project({x, 0, z});
      if (!p) return false;
      float y = height - p->y;
      rect.x0 = std::min(rect.x0, p->x), rect.x1 = std::max(rect.x1, p->x);
      rect.y0 = std::min(rect.y0, y), rect.y1 = std::max(rect.y1, y);
    }
  return true;
}

}  // namespace

void CityNamePlates::SetSources(HexGridView* view, MapBackdrop* backdrop) {
  GiveBack();
  view_ = view;
  backdrop_ = backdrop;
}

void CityNamePlates::SetPorts(PortsView* ports) { ports_ = ports; }

void CityNamePlates::ShowLabel(int hex, bool shown) {
  if (MapBackdrop* backdrop = backdrop_.Get())
    if (engine::TextRenderer* label = backdrop->NameLabel(hex)) label->SetEnabled(shown);
  // Only a hex view that exists is asked: one is never made for this, least of all while the scene goes.
  HexGridView* view = view_.Get();
  auto model = view && view->map() ? view->map()->HexWithNumber(hex) : nullptr;
  if (!model || !model->HasView()) return;
  if (auto* cell = dynamic_cast<HexCellView*>(model->GetOrCreateView().get()); cell && cell->label())
    cell->label()->numberShown = shown;
}

void CityNamePlates::GiveBack() {
  for (int hex : plated_) ShowLabel(hex, true);
  if (MapBackdrop* backdrop = backdrop_.Get())
    for (int hex : crowded_)
      if (engine::TextRenderer* label = backdrop->NameLabel(hex)) label->SetEnabled(true);
  crowded_.clear();
  names_.clear();
  plated_.clear();
  plates_.clear();
  counters_.clear();
  portBoxes_.clear();
  standing_.clear();
  standingFound_ = false;
}

void CityNamePlates::FindStanding(HexGridView& view, MapBackdrop& backdrop) {
  standing_.clear();
  portBoxes_.clear();
  std::map<const MapPieceStack*, int> piles;
  auto add = [&](const engine::Handle<engine::SceneObject>& handle) {
    engine::SceneObject* object = handle.Get();
    auto* piece = object ? object->GetComponent<MapPiece>() : nullptr;
    MapPieceLayer* layer = piece ? piece->layer() : nullptr;
    if (!layer || !layer->IsLive()) return;
    Standing standing;
    standing.piece = piece;
    standing.layer = layer;
    IMapPieceContainer* container = piece->Container();
    if (container) standing.home = container->WorldPosition();
    if (IHexCellView* cell = container ? container->hexCellView() : nullptr) {
      standing.hex = cell->hexNumber();
      // A counter carried along a replayed move is further from its hex than its stack's fan puts any.
      MapPieceStack* pile = container->stack();
      auto [counted, added] = piles.try_emplace(pile, 0);
      if (added && pile) counted->second = pile->count();
      standing.fan = float(std::max(0, counted->second - 1)) * Constants::MapPieceStack_Gap * 1.415f + 0.5f;
      // A name the map does not show at this zoom gets no plate either.
      engine::TextRenderer* label = backdrop.NameLabel(standing.hex);
      if (label && label->Object() && label->Object()->ActiveInHierarchy()) standing.label = label;
    }
    standing_.push_back(standing);
  };
  for (const auto& [number, handle] : view.mapPiecesByForceNumber()) add(handle);
  for (const auto& [number, handle] : view.mapPiecesByNavalForceNumber()) add(handle);
  std::stable_sort(standing_.begin(), standing_.end(),
                   [](const Standing& a, const Standing& b) { return a.hex < b.hex; });
  if (PortsView* ports = ports_.Get())
    for (const auto& [name, box] : ports->cells()) {
      if (!box || !box->IsLive() || !box->Shown()) continue;
      engine::Vec3 c = box->WorldPosition();
      float half = box->size / 2;
      portBoxes_.push_back({c.x - half, c.z - half, c.x + half, c.z + half});
    }
  standingAt_ = engine::TreeVersion();
  standingFound_ = true;
}

void CityNamePlates::Update() {
  HexGridView* view = view_.Get();
  MapBackdrop* backdrop = backdrop_.Get();
  if (!view || !backdrop) return GiveBack();
  // What stands where changes with the tree only; where the counters are is asked every frame, as a
  // replay or a drag moves them without changing it.
  if (!standingFound_ || standingAt_ != engine::TreeVersion()) FindStanding(*view, *backdrop);
  counters_.clear();
  plates_.clear();
  std::vector<int> plated;
  const float side = MapPieceLayer::TileSize;
  for (const Standing& standing : standing_) {
    const engine::Vec3 offset = standing.piece->localPosition + standing.layer->localPosition;
    const engine::Vec3 c = standing.home + offset;
    Box box{c.x - (0.5f + kFrameOut) * side, c.z - (0.5f + kShadowOut) * side, c.x + (0.5f + kShadowOut) * side,
            c.z + (0.5f + kFrameOut) * side};
    counters_.push_back(box);
    if (!standing.label || offset.x * offset.x + offset.z * offset.z > standing.fan * standing.fan) continue;
    // The entries are in hex order: a stack's counters come one after another.
    if (!plates_.empty() && plates_.back().hex == standing.hex) {
      Box& stack = plates_.back().stack;
      stack.x0 = std::min(stack.x0, box.x0), stack.z0 = std::min(stack.z0, box.z0);
      stack.x1 = std::max(stack.x1, box.x1), stack.z1 = std::max(stack.z1, box.z1);
      continue;
    }
    plates_.push_back({standing.hex, standing.label->text, standing.label->pixelSize, standing.label->bold, box});
    plated.push_back(standing.hex);
  }
  for (int hex : plated_)
    if (!std::binary_search(plated.begin(), plated.end(), hex)) ShowLabel(hex, true);
  // Asked again every frame: a label or hex number built anew while the counters stay shows itself.
  for (int hex : plated) ShowLabel(hex, false);
  plated_ = std::move(plated);
  Declutter(*view, *backdrop);
}

void CityNamePlates::Declutter(const HexGridView& view, MapBackdrop& backdrop) {
  struct Shown {
    int hex = 0;
    const engine::TextRenderer* label = nullptr;
    Rect box;
  };
  std::vector<Shown> shown;
  engine::FontSource* font = engine::Fonts();
  auto map = view.map();
  const engine::Camera& camera = engine::MainCamera();
  const float width = float(camera.width), height = float(camera.height);
  if (font && map && width > 0 && height > 0) {
    const auto project = camera.Projector();
    for (const auto& [hex, key] : map->_NamesOnMap) {
      if (std::binary_search(plated_.begin(), plated_.end(), hex)) continue;
      engine::TextRenderer* label = backdrop.NameLabel(hex);
      if (!label || !label->Object() || !label->Object()->ActiveInHierarchy()) continue;
      // A name this component hid stays a candidate; one hidden for another reason does not.
      if (!label->Enabled() && !std::binary_search(crowded_.begin(), crowded_.end(), hex)) continue;
      auto p = project(label->position);
      if (!p) continue;
      // The names on the map stand below their anchor, centred on it.
      const float x = p->x + label->pixelOffset.x, y = height - p->y + label->pixelOffset.y;
      if (x < -width || x > 2 * width || y < -height || y > 2 * height) continue;
      engine::Vec2 size = font->Layout(label->text, label->pixelSize, label->bold, label->italic, quads_);
      shown.push_back({hex, label, {x - size.x / 2, y, x + size.x / 2, y + size.y}});
    }
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
    if (a.label->pixelSize != b.label->pixelSize) return a.label->pixelSize > b.label->pixelSize;
    return a.label->bold && !b.label->bold;
  });
  std::vector<int> crowded;
  std::vector<Rect> kept;
  for (const Shown& name : shown) {
    bool across = std::any_of(kept.begin(), kept.end(), [&](const Rect& other) { return name.box.Overlap(other) > 0; });
    if (across)
      crowded.push_back(name.hex);
    else
      kept.push_back(name.box);
  }
  std::sort(crowded.begin(), crowded.end());
  names_.clear();
  for (const Rect& box : kept) names_.push_back({box.x0, box.y0, box.x1, box.y1});
  // Only what changed is told, so that the tree, which the counters are looked for by, stays as it is.
  for (int hex : crowded_)
    if (!std::binary_search(crowded.begin(), crowded.end(), hex) &&
        !std::binary_search(plated_.begin(), plated_.end(), hex))
      if (engine::TextRenderer* label = backdrop.NameLabel(hex)) label->SetEnabled(true);
  for (int hex : crowded)
    if (engine::TextRenderer* label = backdrop.NameLabel(hex)) label->SetEnabled(false);
  crowded_ = std::move(crowded);
}

void CityNamePlates::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  engine::FontSource* font = engine::Fonts();
  if (plates_.empty() || !font) return;
  const auto project = camera.Projector();
  const float height = float(camera.height), width = float(camera.width);
  std::vector<Rect> taken;
  taken.reserve(counters_.size() + names_.size() + portBoxes_.size() + plates_.size() + 1);
  for (const Box& box : counters_)
    if (Rect r; OnScreen(project, height, box, r)) taken.push_back(r);
  for (const NameBox& box : names_) taken.push_back({box.x0, box.y0, box.x1, box.y1});
  for (const Box& box : portBoxes_)
    if (Rect r; OnScreen(project, height, box, r)) {
      // The port's name stands over the box's northern edge.
      r.y0 -= kPortNamePixels;
      taken.push_back(r);
    }
  // The HUD's banner over the map's top edge hides a plate as the window's edge does.
  std::optional<Rect> banner;
  if (auto hud = IMapHud::Registered())
    if (auto band = hud->BannerOverMap())
      banner = Rect{band->x0, band->y0, band->x1, band->y1}, taken.push_back(*banner);
  const Rect window{0, 0, width, height};
  for (const Plate& plate : plates_) {
    Rect stack;
    if (!OnScreen(project, height, plate.stack, stack)) continue;
    engine::Vec2 size = font->Layout(plate.text, plate.pixelSize, plate.bold, false, quads_);
    float w = std::ceil(size.x) + 2 * marginX, h = std::ceil(size.y) + 2 * marginY;
    float left = std::round((stack.x0 + stack.x1 - w) / 2);
    if (left + w < 0 || left > width || stack.y1 + h < 0 || stack.y0 - h > height) continue;
    const Rect below{left, std::ceil(stack.y1 + gapPixels), left + w, std::ceil(stack.y1 + gapPixels) + h};
    const Rect above{left, std::floor(stack.y0 - gapPixels) - h, left + w, std::floor(stack.y0 - gapPixels)};
    // What a place would hide: the counters and plates under it, and its part outside the window.
    auto hidden = [&](const Rect& r) {
      float area = r.Area() - r.Overlap(window);
      for (const Rect& other : taken) area += r.Overlap(other);
      return area;
    };
    Rect chosen = hidden(above) < hidden(below) ? above : below;
    // A stack at the top edge, its plate under the banner whichever side it takes: the plate goes just
    // below the banner and the stack, the nearest it can be read.
    if (banner && chosen.Overlap(*banner) > 0) {
      float top = std::ceil(std::max(banner->y1, stack.y1) + gapPixels);
      const Rect lower{left, top, left + w, top + h};
      if (hidden(lower) < hidden(chosen)) chosen = lower;
    }
    taken.push_back(chosen);

    engine::DrawItem back;
    back.kind = engine::DrawItemKind::Mesh;
    back.points = {{chosen.x0, chosen.y0}, {chosen.x1, chosen.y0}, {chosen.x1, chosen.y1}, {chosen.x0, chosen.y1}};
    back.colors.assign(4, kPlate);
    back.indices = {0, 1, 2, 0, 2, 3};
    frame.AddItem(*this, std::move(back));

    engine::DrawItem name;
    name.kind = engine::DrawItemKind::Text;
    name.text = plate.text;
    name.pixelSize = plate.pixelSize;
    name.bold = plate.bold;
    name.color = kPlateInk;
    name.halo = engine::Rgba{0, 0, 0, 0};
    name.anchor = engine::TextAnchor::Top;
    name.at = {(chosen.x0 + chosen.x1) / 2, chosen.y0 + marginY};
    frame.AddItem(*this, std::move(name));
  }
}
