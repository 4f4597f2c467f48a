// Creating the naval boxes of a map, routing fleet counters into them and finding the box under the pointer.
#include "view/counters/PortsView.h"

#include "forces/NavalForce.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "view/counters/MapPiece.h"
#include "widgets/Tooltips.h"

namespace {

// Builds the boxes as child scene objects of their owner and indexes them in an insertion-ordered
// table, by port name in one owner and by sea area plus side in the other. A counter being added
// goes to the single box its key names, while raising to the top, showing and removal without a
// key go over the whole table. Pointer lookups walk the same table and return at most one box.
// NavalBoxes forwards the map view's calls to the two owners and drops them once an owner's object
// is gone.
template <class Cells>
std::vector<IMapPieceContainer*> FirstBoxUnder(const Cells& cells, const engine::Vec3& hitPoint) {
  // An undrawn box is passed over and the search goes on, so it cannot hide a later one under the
  // same point. Where two shown boxes overlap, the one made first wins.
  for (const auto& [key, box] : cells)
    if (box && box->IsPointInside(hitPoint.x, hitPoint.z) && box->Shown()) return {box};
  return {};
}

// Each game's map makes its boxes anew: those of the game before go with what they hold, or every game
// of a sitting would add a set that is updated and drawn under the new one.
template <class Cells>
void ForgetBoxes(Cells& cells) {
  // The whole object is destroyed, not the box alone, since NewBox also put a tooltip component on
  // it.
  for (const auto& [key, box] : cells)
    if (box && box->Object()) box->Object()->Destroy();
  // The table is emptied in the same step, so that Cell and the loops over it find no pointer to a
  // destroyed box.
  cells = {};
}

template <class Box>
Box* NewBox(engine::SceneObject* parent) {
  // The tooltip component goes on first, so it is already on the object when the box component
  // arrives.
  auto object = engine::SceneObject::Create("Box", parent);
  object->AddComponent<MapTooltipComponent>();
  return object->AddComponent<Box>();
}

}  // namespace

// --- Ports ------------------------------------------------------------------------------------------

void PortsView::Create(const HexGrid& map) {
  // The map plane is x/z with y as height, so the origin's second coordinate becomes z. It has to
  // be stored before the overload runs, which copies it into each box.
  _Origin = {map.boxPlaneOrigin.x, 0, map.boxPlaneOrigin.y};
  Create(map.ports);
}

void PortsView::Create(const std::vector<std::shared_ptr<Port>>& ports) {
  ForgetBoxes(_Cells);
  for (const auto& port : ports) {
    if (!port) continue;
    auto* box = NewBox<PortCellView>(Object());
    box->SetPort(port);
    box->origin = _Origin;
    box->SetPosition({port->position.x, 0, port->position.y});
    // The name is the key by which fleets later find the box, so it has to be unique among the
    // map's ports.
    _Cells.insert_or_assign(port->name, box);
  }
}

// Empties the boxes but keeps them in the table, so counters can be added again without a new
// Create.
void PortsView::Clear() {
  for (const auto& [name, box] : _Cells) box->Clear();
}

PortCellView* PortsView::Cell(const std::string& portName) const {
  auto found = _Cells.find(portName);
  return found == _Cells.end() ? nullptr : found->second;
}

void PortsView::Add(MapPieceNavalForce* piece, const std::string& portName) {
  if (PortCellView* box = Cell(portName)) {
    box->Add(piece);
    return;
  }
  LogUtil::LogMessage("PortsView Add: no box for the port " + portName, engine::LogType::Warning);
}

// Passes false for forcedRemoval, so a fleet's counter is only detached and can be put into
// another box. An unknown name is ignored without the warning that Add logs.
void PortsView::Remove(MapPiece* piece, const std::string& portName) {
  if (PortCellView* box = Cell(portName)) box->Remove(piece, false);
}

// For callers that do not know the port: every box is asked, so a box's Remove has to cope with a
// piece it does not hold.
void PortsView::Remove(MapPiece* piece) {
  for (const auto& [name, box] : _Cells) box->Remove(piece, false);
}

void PortsView::SetOnTop(const std::shared_ptr<NavalForce>& force) {
  for (const auto& [name, box] : _Cells) box->SetOnTop(force);
}

std::vector<IMapPieceContainer*> PortsView::TargetMapPieceContainers(const engine::Vec3& hitPoint) const {
  return FirstBoxUnder(_Cells, hitPoint);
}

void PortsView::ShowNavalForce(bool state) {
  for (const auto& [name, box] : _Cells) box->ShowNavalForce(state);
}

// --- Sea areas --------------------------------------------------------------------------------------

void SeaAreasView::Create(const HexGrid& map) {
  _Origin = {map.boxPlaneOrigin.x, 0, map.boxPlaneOrigin.y};
  Create(map.seaAreas);
}

void SeaAreasView::Create(const std::vector<std::shared_ptr<SeaArea>>& seaAreas) {
  ForgetBoxes(_Cells);
  for (const auto& area : seaAreas) {
    if (!area) continue;
    // The order of the sides here is also the order in which an area's boxes are tested under the
    // pointer. A fleet of any other side finds no box and ends in the warning of Add.
    for (SideType side : {SideType::AntiFrench, SideType::ProFrench, SideType::Neutral}) {
      auto* box = NewBox<SeaAreaCellView>(Object());
      box->SetSeaArea(area, side);
      engine::Vec3 offset = SeaAreaCellView::PositionOffset(side);
      box->origin = _Origin;
      // The area's position is two-dimensional: its y is added to the offset's z, and the height
      // comes from the offset alone. For instance, an area at (10, 4) with an offset of (2, 0, -1)
      // gets its box at (12, 0, 3).
      box->SetPosition({area->position.x + offset.x, offset.y, area->position.y + offset.z});
      _Cells.insert_or_assign(Key(area->name, side), box);
    }
  }
}

// The side is part of the key because an area's three boxes would otherwise replace one another in
// the table. Create and Cell both build the key here, so its format can change in one place.
std::string SeaAreasView::Key(SeaAreaName name, SideType side) { return EnumName(name) + "|" + EnumName(side); }

void SeaAreasView::Clear() {
  for (const auto& [key, box] : _Cells) box->Clear();
}

SeaAreaCellView* SeaAreasView::Cell(SeaAreaName name, SideType side) const {
  auto found = _Cells.find(Key(name, side));
  return found == _Cells.end() ? nullptr : found->second;
}

void SeaAreasView::Add(MapPieceNavalForce* piece, SeaAreaName name) {
  // The fleet decides the side and with it the box, so a null piece or one without a fleet is
  // dropped without a log.
  auto fleet = piece ? piece->Get() : nullptr;
  if (!fleet) return;
  if (SeaAreaCellView* box = Cell(name, fleet->GetSide())) {
    box->Add(piece);
    return;
  }
  LogUtil::LogMessage("SeaAreasView Add: no box for " + Key(name, fleet->GetSide()), engine::LogType::Warning);
}

// The caller chooses here between detaching and destroying, where the port boxes only ever detach;
// the flag reaches each box unchanged.
void SeaAreasView::Remove(MapPiece* piece, bool forcedRemoval) {
  for (const auto& [key, box] : _Cells) box->Remove(piece, forcedRemoval);
}

void SeaAreasView::SetOnTop(const std::shared_ptr<NavalForce>& force) {
  for (const auto& [key, box] : _Cells) box->SetOnTop(force);
}

std::vector<IMapPieceContainer*> SeaAreasView::TargetMapPieceContainers(const engine::Vec3& hitPoint) const {
  return FirstBoxUnder(_Cells, hitPoint);
}

void SeaAreasView::ShowNavalForce(bool state) {
  for (const auto& [key, box] : _Cells) box->ShowNavalForce(state);
}

void SeaAreasView::CenterMapOn(SeaAreaName name) {
  auto area = SeaArea::GetSeaArea(name);
  if (!area) return;
  // Area positions are relative to the box-plane origin, so it is added as for the boxes: origin
  // (5, 0, 7) and area (10, 4) centre the camera on (15, 0, 11).
  if (MapCamera* camera = CM::main())
    camera->CenterOn(Vector3(_Origin.x + area->position.x, 0, _Origin.z + area->position.y));
}

// --- The map view's way in --------------------------------------------------------------------------

NavalBoxes::NavalBoxes(PortsView* ports, SeaAreasView* seas) : ports_(ports), seas_(seas) {
  // A raw pointer cannot tell that its owner was destroyed, so the owner's scene object is tracked
  // as well. The handles are set only here: each owner must already sit on an object, or the calls
  // meant for it are dropped.
  if (ports && ports->Object()) portsObject_ = ports->Object()->GetHandle();
  if (seas && seas->Object()) seasObject_ = seas->Object()->GetHandle();
}

PortsView* NavalBoxes::Ports() const { return portsObject_ ? ports_ : nullptr; }
SeaAreasView* NavalBoxes::Seas() const { return seasObject_ ? seas_ : nullptr; }

void NavalBoxes::AddToPort(MapPieceNavalForce* piece, const std::string& portName) {
  if (PortsView* ports = Ports()) ports->Add(piece, portName);
}

void NavalBoxes::AddToSeaArea(MapPieceNavalForce* piece, SeaAreaName name) {
  if (SeaAreasView* seas = Seas()) seas->Add(piece, name);
}

void NavalBoxes::RemoveFromPorts(MapPieceNavalForce* piece) {
  if (PortsView* ports = Ports()) ports->Remove(piece);
}

void NavalBoxes::RemoveFromSeaAreas(MapPieceNavalForce* piece, bool forcedRemoval) {
  if (SeaAreasView* seas = Seas()) seas->Remove(piece, forcedRemoval);
}

void NavalBoxes::SetOnTopInPorts(const std::shared_ptr<NavalForce>& force) {
  if (PortsView* ports = Ports()) ports->SetOnTop(force);
}

void NavalBoxes::SetOnTopInSeaAreas(const std::shared_ptr<NavalForce>& force) {
  if (SeaAreasView* seas = Seas()) seas->SetOnTop(force);
}

std::vector<IMapPieceContainer*> NavalBoxes::TargetPorts(const engine::Vec3& worldPoint) {
  PortsView* ports = Ports();
  // A vanished owner gives the same empty list as a point with no box under it.
  return ports ? ports->TargetMapPieceContainers(worldPoint) : std::vector<IMapPieceContainer*>{};
}

std::vector<IMapPieceContainer*> NavalBoxes::TargetSeaAreas(const engine::Vec3& worldPoint) {
  SeaAreasView* seas = Seas();
  return seas ? seas->TargetMapPieceContainers(worldPoint) : std::vector<IMapPieceContainer*>{};
}

// The map view passes the general container type; the cast lets naval boxes through and ignores
// null and other containers.
void NavalBoxes::OnPointerEnter(IMapPieceContainer* box) {
  if (auto* naval = dynamic_cast<NavalAreaCellView*>(box)) naval->OnPointerEnter();
}

void NavalBoxes::OnPortPointerDown(IMapPieceContainer* box, bool rightClick) {
  if (auto* naval = dynamic_cast<NavalAreaCellView*>(box)) naval->OnPointerDown(rightClick);
}

void NavalBoxes::OnPortPointerUp(IMapPieceContainer* box, bool rightClick) {
  if (auto* naval = dynamic_cast<NavalAreaCellView*>(box)) naval->OnPointerUp(rightClick);
}

void NavalBoxes::OnSeaAreaPointerUp(IMapPieceContainer* box, bool rightClick) {
  if (auto* naval = dynamic_cast<NavalAreaCellView*>(box)) naval->OnPointerUp(rightClick);
}
