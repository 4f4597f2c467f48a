// The port and sea-area boxes: their pile of fleet counters, their square, their tooltip and their clicks.
#include "view/counters/NavalAreaCellView.h"

#include <vector>

#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/NavalForce.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/PathData.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "state/GD.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "view/MapInputHud.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceStack.h"
#include "widgets/Tooltips.h"

namespace {
// Runs the square boxes that hold fleets in ports and sea areas: their piles, hit test, tooltip,
// clicks and drawing. The pile is looked up among the box's children each time and created by the
// first accepted Add; without one, the other pile calls do nothing or report nothing. Hit test,
// tooltip and mesh all take their place from WorldPosition, so moving the box moves them together.
// Whether fleets are present decides both the tooltip row and whether the box stays visible when
// boxes are switched off. The port and sea-area kinds add their size and colours, and the port
// also its name.
constexpr int kForceRow = 1;

engine::Rgba ToRgba(const Color& c) { return engine::Rgba::FromFloats(c.r, c.g, c.b, c.a); }
}  // namespace

void NavalAreaCellView::OnEnable() {
  // The flag keeps repeated enabling from subscribing twice, and lets OnDisable remove just what
  // was added.
  if (listening_) return;
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &NavalAreaCellView::UpdateWording);
  listening_ = true;
}

void NavalAreaCellView::OnDisable() {
  if (!listening_) return;
  // Get may yield nothing, and then there is nothing to unsubscribe from. The flag is cleared
  // either way, so the next OnEnable subscribes again.
  if (auto options = GE::Get<OptionGameEvent>())
    options->onLanguageChanged.Remove(this, &NavalAreaCellView::UpdateWording);
  listening_ = false;
}

// The y given here is compared with the world's z, since the box lies flat on the ground. The
// lower edges belong to the box and the upper ones do not: a box of size 16 centred on x = 100
// takes 92 up to but not including 108, so a neighbour sharing that edge does not also claim the
// point.
bool NavalAreaCellView::IsPointInside(float x, float y) const {
  engine::Vec3 at = WorldPosition();
  float x0 = at.x - size / 2, y0 = at.z - size / 2;
  return x >= x0 && x < x0 + size && y >= y0 && y < y0 + size;
}

engine::Vec3 NavalAreaCellView::WorldPosition() const {
  return {origin.x + localPosition.x, origin.y + localPosition.y, origin.z + localPosition.z};
}

MapPieceStack* NavalAreaCellView::stack() const {
  if (!Object()) return nullptr;
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed())
      if (auto* pile = child->GetComponent<MapPieceStack>()) return pile;
  return nullptr;
}

MapPieceStack* NavalAreaCellView::GetOrCreateStack() {
  if (MapPieceStack* pile = stack()) return pile;
  if (!Object()) return nullptr;
  return engine::SceneObject::Create("MapPieceStack", Object())->AddComponent<MapPieceStack>();
}

void NavalAreaCellView::Add(MapPiece* piece) {
  // The typed pointer picks the overload for fleets, so this does not call itself. Pieces of other
  // kinds are ignored.
  if (auto* naval = dynamic_cast<MapPieceNavalForce*>(piece)) Add(naval);
}

void NavalAreaCellView::Add(MapPieceNavalForce* piece) {
  // A counter whose fleet is gone is refused before a pile is created for it.
  if (!piece || !piece->Get()) return;
  MapPieceStack* pile = GetOrCreateStack();
  // One counter per fleet: a second one for the same fleet is not re-parented and stays where the
  // caller had it.
  if (!pile || pile->Contains<NavalForce>(piece->Get())) return;
  pile->Add(piece);
}

void NavalAreaCellView::Remove(MapPiece* piece, bool forcedRemoval) {
  if (MapPieceStack* pile = stack()) pile->Remove(piece, forcedRemoval);
}

void NavalAreaCellView::Clear() {
  if (MapPieceStack* pile = stack()) pile->RemoveAll();
}

void NavalAreaCellView::RefreshStack() {
  // Sorting again by child order also undoes an earlier SetOnTop.
  if (MapPieceStack* pile = stack()) pile->UpdateMapPieceView(false);
}

void NavalAreaCellView::SetOnTop(const std::shared_ptr<NavalForce>& force) {
  if (MapPieceStack* pile = stack()) pile->SetOnTop(force);
}

MapPieceNavalForce* NavalAreaCellView::GetFirst(const std::shared_ptr<NavalForce>& force) const {
  MapPieceStack* pile = stack();
  return pile ? pile->GetFirst(force) : nullptr;
}

MapPiece* NavalAreaCellView::GetTop() const {
  MapPieceStack* pile = stack();
  return pile ? pile->GetTop() : nullptr;
}

bool NavalAreaCellView::ContainsNavalForces() const {
  MapPieceStack* pile = stack();
  // Without a predicate GetAll returns a list, possibly empty, so the fallback merely unwraps the
  // optional.
  return pile && !pile->GetAll<MapPieceNavalForce>().value_or(std::vector<MapPieceNavalForce*>{}).empty();
}

bool NavalAreaCellView::Shown() const {
  auto grid = GD::map();
  // Switching the boxes off hides the empty ones; a box with fleets stays, as its counters would
  // otherwise stand on nothing. With no map loaded the box counts as shown.
  return !grid || grid->displayPortBoxes || ContainsNavalForces();
}

void NavalAreaCellView::ShowNavalForce(bool state) {
  if (MapPieceStack* pile = stack())
    for (auto* piece : pile->GetAll<MapPieceNavalForce>().value_or(std::vector<MapPieceNavalForce*>{}))
      if (piece->Object()) piece->Object()->SetActive(state);
}

// More than a lookup: it keeps the first active holder and empties all the others. With holders A
// inactive, B and C active, B is returned while A and C lose their entries. If none is active, all
// are emptied and the result is null.
MapTooltipComponent* NavalAreaCellView::Tooltip() const {
  if (!Object()) return nullptr;
  auto holders = engine::SceneObjectExtensions::GetComponentsInChildren<MapTooltipComponent>(Object());
  MapTooltipComponent* chosen = nullptr;
  for (auto* holder : holders) {
    if (!chosen && holder->Object()->ActiveInHierarchy()) {
      chosen = holder;
      continue;
    }
    holder->DeleteAllEntries();
  }
  return chosen;
}

void NavalAreaCellView::SetToopTipEntries(bool updateWording) {
  MapTooltipComponent* tooltip = Tooltip();
  if (!tooltip) return;
  tooltip->worldPosition = WorldPosition();
  auto view = GD::mapView();
  auto* grid = dynamic_cast<HexGridView*>(view.get());
  // When the map view is not a HexGridView there is no visibility switch to ask, and the forces
  // count as shown.
  bool forcesShown = grid ? grid->forceVisible() : true;
  if (forcesShown && ContainsNavalForces()) {
    std::string text = L::Str("Force_Tooltip_Details") + "\n" + L::Str("Counter_Rightclick");
    // The row is added once. Later calls leave its text alone unless updateWording is set, so
    // hovering does not rewrite it.
    if (!tooltip->EntryExist(kForceRow))
      tooltip->Add("forces_rule", text, TooltipEntry::kWhite, kForceRow, "AMB_Map_Sea");
    else if (updateWording)
      tooltip->UpdateEntry(kForceRow, text);
    return;
  }
  // Reached when the forces are hidden or the last fleet has left, so that the hint does not
  // outlive the counters it speaks of.
  tooltip->DeleteEntry(kForceRow);
}

void NavalAreaCellView::ShowTooltip() {
  // The entries are brought up to date before the panning check, so they are current even when
  // nothing is shown.
  SetToopTipEntries(false);
  // A panning camera carries the boxes past the pointer: none of them explains itself meanwhile.
  if (MapCamera* camera = CM::main(); camera && camera->IsPanning()) return;
  if (MapTooltipComponent* tooltip = Tooltip()) tooltip->RequestShow();
}

void NavalAreaCellView::OnPointerUp(bool) {
  if (auto hud = IMapHud::Registered()) hud->ShowContextualMenu(this, true);
}

void NavalAreaCellView::OnClick() {
  auto selection = GE::Get<SelectedMapPieceGameEvent>();
  // The flag comes from the counter's own release handling, where a right click opens the fleet's
  // details; the contextual menu must not open on top of that. With no channel yet the click
  // counts as a left one.
  if (selection && selection->IsRightClick()) return;
  OnPointerUp(false);
}

void NavalAreaCellView::OnPointerEnter() {
  if (!engine::Input::PointerOverInterface()) ShowTooltip();
}

void NavalAreaCellView::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  if (!Shown()) return;
  // The mesh is kept between frames and rebuilt when the size changes. Its vertices lie around the
  // box's own centre, so a moved box needs just a new position below.
  if (!mesh_ || meshSize_ != size) {
    // A ground square inside a frame one tenth of the side wide.
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->name = "NavalAreaBox";
    auto quad = [this](float x0, float z0, float x1, float z1, engine::Rgba color) {
      // The triangles rely on the four corners getting consecutive indices from v on.
      int v = mesh_->AddVertex({x0, 0, z0}, color);
      mesh_->AddVertex({x1, 0, z0}, color);
      mesh_->AddVertex({x1, 0, z1}, color);
      mesh_->AddVertex({x0, 0, z1}, color);
      mesh_->AddTriangle(v, v + 1, v + 2);
      mesh_->AddTriangle(v, v + 2, v + 3);
    };
    float h = size / 2, f = size / 10;
    engine::Rgba frameColor = ToRgba(FrameColor());
    // For a port box of size 16 the half side is 8 and the frame 1.6, so the outer square reaches
    // 8 and the inner one 6.4 from the centre. Both lie at height 0, so their order alone tells
    // frame from ground.
    quad(-h, -h, h, h, frameColor);
    quad(-h + f, -h + f, h - f, h - f, ToRgba(GroundColor()));
    meshSize_ = size;
  }
  frame.AddMesh(*this, mesh_, WorldPosition());
}

// --- Port box ---------------------------------------------------------------------------------------

void PortCellView::SetPort(std::shared_ptr<Port> port) {
  _Port = std::move(port);
  size = 16;
  if (_Port && Object()) Object()->SetName(_Port->name);
}

// Without a port the number is -1.
int PortCellView::hexNumber() const { return _Port ? _Port->hexNumber() : -1; }

void PortCellView::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  // Without a port there is no name to draw, and a hidden box draws nothing in the base either.
  if (!_Port || !Shown()) return NavalAreaCellView::Emit(camera, frame);
  NavalAreaCellView::Emit(camera, frame);
  engine::Vec3 centre = WorldPosition();
  // Over the northern edge, between the box and its port on the coast.
  auto west = camera.WorldToScreenPoint(centre + engine::Vec3{-size / 2, 0, size / 2});
  auto east = camera.WorldToScreenPoint(centre + engine::Vec3{size / 2, 0, size / 2});
  // A corner that cannot be projected leaves no edge to place the name on.
  if (!west || !east) return;
  // This is both the text size and the measure of the limit below: a box less than 15 * 4 = 60
  // pixels wide on screen gets no name.
  constexpr float kLabelPixels = 15;
  // Far out the name would be wider than the box and crowd the coast's own names.
  if (east->x - west->x < kLabelPixels * 4) return;
  engine::DrawItem item;
  item.kind = engine::DrawItemKind::Text;
  item.text = L::Str(_Port->name);
  // Screen points count y from the bottom and draw items from the top, hence the subtraction. With
  // a camera 1080 high and the edge at 700, the text ends at 1080 - 700 - 2 = 378, two pixels
  // above the edge.
  item.at = {(west->x + east->x) / 2, float(camera.height) - west->y - 2};
  item.pixelSize = kLabelPixels;
  item.bold = true;
  item.color = ToRgba({0.10f, 0.08f, 0.06f, 1});
  item.halo = ToRgba({1.0f, 0.98f, 0.92f, 0.85f});
  item.anchor = engine::TextAnchor::Bottom;
  // Where the port's own name on the coast, or its hex's number, lies just over the box, the box's
  // name goes under it.
  auto south = camera.WorldToScreenPoint(centre + engine::Vec3{0, 0, -size / 2});
  if (south && NearItsPlace(camera, item)) {
    engine::DrawItem under = item;
    under.at.y = float(camera.height) - south->y + 2;
    under.anchor = engine::TextAnchor::Top;
    // The name moves just when the place below is free; if both are taken it stays above.
    if (!NearItsPlace(camera, under)) item = std::move(under);
  }
  frame.AddItem(*this, std::move(item));
}

bool PortCellView::NearItsPlace(const engine::Camera& camera, const engine::DrawItem& label) const {
  // The two names' halos reach a pixel or two beyond their glyphs: they keep that much apart.
  constexpr float kGap = 3;
  engine::FontSource* font = engine::Fonts();
  auto* grid = dynamic_cast<HexGridView*>(GD::mapView().get());
  MapBackdrop* backdrop = grid ? grid->backdrop() : nullptr;
  // Without a font the text cannot be measured, and its place counts as free.
  if (!font) return false;
  std::vector<engine::GlyphQuad> quads;
  // Laid out for its size alone; the glyph quads are not used.
  engine::Vec2 size = font->Layout(label.text, label.pixelSize, label.bold, label.italic, quads);
  const float x0 = label.at.x - size.x / 2, x1 = label.at.x + size.x / 2;
  // A bottom anchor means the text ends at at.y, a top anchor that it starts there. A text 60 by
  // 18 at (200, 378) with a bottom anchor covers x 170 to 230 and y 360 to 378.
  const float y0 = label.anchor == engine::TextAnchor::Bottom ? label.at.y - size.y : label.at.y, y1 = y0 + size.y;
  auto near = [&](const std::optional<MapBackdrop::ScreenBox>& box) {
    // The boxes must overlap on both axes after the gap is added. For a text ending at x = 230, a
    // box starting at 232 is near and one starting at 233 is not. A missing box is never near.
    return box && x0 < box->x1 + kGap && box->x0 - kGap < x1 && y0 < box->y1 + kGap && box->y0 - kGap < y1;
  };
  if (backdrop && near(backdrop->NameBox(hexNumber(), camera))) return true;
  // The number of the port's hex, which stands low in that hex, over the box's edge.
  auto map = grid ? grid->map() : nullptr;
  auto cell = map ? map->HexWithNumber(hexNumber()) : nullptr;
  // HasView is asked first, so that measuring a label does not create a view for a hex that has
  // none.
  auto* view = cell && cell->HasView() ? dynamic_cast<HexCellView*>(cell->GetOrCreateView().get()) : nullptr;
  return view && view->label() && near(view->label()->NumberBox(camera));
}

Color PortCellView::FrameColor() const { return {0.86f, 0.66f, 0.25f, 1}; }
Color PortCellView::GroundColor() const { return {0.20f, 0.27f, 0.36f, 0.9f}; }

// --- Sea-area box -----------------------------------------------------------------------------------

void SeaAreaCellView::SetSeaArea(std::shared_ptr<SeaArea> seaArea, SideType side) {
  _SeaArea = std::move(seaArea);
  _SideType = side;
  size = 20;
  // With no sea area the object keeps its former name, though side and size are set all the same.
  if (_SeaArea && Object()) Object()->SetName(EnumName(_SeaArea->name) + " " + EnumName(side));
}

// Measured from one common point, these offsets let three boxes of side 20 touch without
// overlapping: the first covers x 0 to 20 and z -10 to 10, the second x -20 to 0 and z 0 to 20,
// and the default one x -20 to 0 and z -20 to 0.
engine::Vec3 SeaAreaCellView::PositionOffset(SideType side) {
  switch (side) {
    case SideType::ProFrench:
      return {10, 0, 0};
    case SideType::AntiFrench:
      return {-10, 0, 10};
    default:
      return {-10, 0, -10};
  }
}

Color SeaAreaCellView::FrameColor() const { return {0.95f, 0.91f, 0.80f, 1}; }

// The ground tells the sides apart, while the frame is the same for all of them. Any side not
// named here gets the neutral grey.
Color SeaAreaCellView::GroundColor() const {
  switch (_SideType) {
    case SideType::ProFrench:
      return {0.17f, 0.29f, 0.62f, 0.9f};
    case SideType::AntiFrench:
      return {0.62f, 0.15f, 0.13f, 0.9f};
    default:
      return {0.40f, 0.38f, 0.33f, 0.9f};
  }
}
