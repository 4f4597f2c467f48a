// A hex cell's neighbours, terrain arithmetic, marks and the forwarding to its drawn counterpart.
#include "map/HexCell.h"

#include <algorithm>
#include <string>

#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/SceneViews.h"

// X + Z / 2 undoes the x - z / 2 of FromOffsetCoordinates and gives back the offset column. For x
// = 3, z = 5, X is 1 and the sum is 3 again; with an odd row to the left and the bottom-left
// layout the result is -2.5 hex widths and -75.
Vector3 HexCoordinates::ToViewPos(HexOffsetType offsetType, HexGridTopology topology) const {
  float s = offsetType == HexOffsetType::BottomLeft ? -1.0f : 1.0f;
  float o = 0;
  // Odd rows are shifted by half a hex so that the rows interlock; the topology decides to which
  // side.
  if (Z % 2 != 0) o = topology == HexGridTopology::PeakNS_OddRowToTheLeft ? -0.5f : 0.5f;
  return {(float(X + Z / 2) + o) * s * HexGrid::HexWidth(), 0, float(Z) * s * 15.0f};
}

HexCell::HexCell(int number) : hexNumber(number) {}

HexCell::HexCell(int x, int y, int number) : hexNumber(number) { SetPosition(x, y); }

// Moves a view only if one is already linked and does not ask for one, so cells can be built and
// placed without a map view.
void HexCell::SetPosition(int x, int z) {
  coordinates = HexCoordinates::FromOffsetCoordinates(x, z);
  if (auto current = _View.lock()) PlaceView(*current);
}

std::shared_ptr<HexCell> HexCell::GetNeighbor(HexDirection direction) const { return GetNeighbor(int(direction)); }

std::shared_ptr<HexCell> HexCell::GetNeighbor(int index) const {
  // The check also covers direction values outside the six slots, as the overload by direction
  // passes its value straight through.
  if (index < 0 || index >= neighborCount()) return nullptr;
  return _Neighbors[std::size_t(index)].lock();
}

std::vector<std::shared_ptr<HexCell>> HexCell::GetNeighbors() const {
  std::vector<std::shared_ptr<HexCell>> neighbors;
  neighbors.reserve(_Neighbors.size());
  for (const auto& slot : _Neighbors) neighbors.push_back(slot.lock());
  return neighbors;
}

HexDirection HexCell::GetNeighborDirection(const HexCell* cellNeighbor) const {
  // Needed because empty slots read as null too: without it a null argument would match the first
  // side where the map ends.
  if (!cellNeighbor) return HexDirection::None;
  for (int i = 0; i < neighborCount(); ++i)
    if (GetNeighbor(i).get() == cellNeighbor) return HexDirection(i);
  return HexDirection::None;
}

// Looks at the six neighbours only, so a number elsewhere on the map gives None.
HexDirection HexCell::GetNeighborDirection(int HexNumber) const {
  for (int i = 0; i < neighborCount(); ++i) {
    auto neighbor = GetNeighbor(i);
    if (neighbor && neighbor->hexNumber == HexNumber) return HexDirection(i);
  }
  return HexDirection::None;
}

// The cell must already be held by a shared_ptr; otherwise weak_from_this gives an empty link and
// the way back is missing. A null cell empties this slot only.
void HexCell::SetNeighbor(HexDirection direction, const std::shared_ptr<HexCell>& cell) {
  int slot = int(direction);
  if (slot < 0 || slot >= neighborCount()) return;
  _Neighbors[std::size_t(slot)] = cell;
  if (cell) cell->_Neighbors[std::size_t(Opposite(direction))] = weak_from_this();
}

void HexCell::AddTerrain(TerrainType newTerrain) {
  // HasTerrain is true for None, so adding None ends here as well. The version stays put, which
  // spares the tables that depend on it a rebuild.
  if (HasTerrain(newTerrain)) return;
  static const std::vector<TerrainType> terrains = EnumValues<TerrainType>();
  // Runs before the new flag is set, so that newTerrain is not tested against itself. What it
  // displaces depends on what is there now, so the order of AddTerrain calls can change the
  // outcome.
  for (TerrainType present : terrains) {
    if (HasTerrain(present) && !HexTerrain::AreTerrainsCompatible(present, newTerrain)) _Terrain &= ~present;
  }
  _Terrain |= newTerrain;
  // One counter shared by all cells: a change to any hex outdates whatever was built from
  // TerrainVersion. Each method that writes _Terrain must move it.
  ++terrainVersion_;
}

void HexCell::RemoveTerrain(TerrainType terrain) {
  _Terrain &= ~terrain;
  ++terrainVersion_;
}

bool HexCell::HasCity() const {
  return HasTerrain(TerrainType::City) || HasTerrain(TerrainType::MajorCity) || HasTerrain(TerrainType::Capital);
}

// Overwrites the flags without the compatibility check. Status marks, highlights and featured
// sides are kept.
void HexCell::ResetTerrain(TerrainType defaultTerrain) {
  _Terrain = defaultTerrain;
  ++terrainVersion_;
  _ProductionCity = ProductionCityType::None;
}

// Finds the side through the neighbour links, so those must be set first; a cell that is not a
// neighbour is ignored. Adding the same side twice records it twice.
void HexCell::AddHexConnection(const HexCell* cellNeighbor) {
  HexDirection direction = GetNeighborDirection(cellNeighbor);
  if (direction != HexDirection::None) _NeighborsHexConnection.push_back(direction);
}

HexDirection HexCell::GetHexConnectionDirection(int index) const {
  if (index < 0 || index >= hexConnectionCount()) return HexDirection::None;
  return _NeighborsHexConnection[std::size_t(index)];
}

void HexCell::RemoveStatus(CellStatusType status) {
  if (HasStatus(status)) _Status &= ~status;
}

void HexCell::PushSelectStatus(CellSelectStatusType status) {
  // A state already in the stack is not moved to the top: with A below B, pushing A leaves B in
  // force.
  if (!HasSelectStatus(status)) _SelectStatus.push_back(status);
}

CellSelectStatusType HexCell::LastSelectStatus() const {
  return _SelectStatus.empty() ? CellSelectStatusType::None : _SelectStatus.back();
}

CellSelectStatusType HexCell::PopSelectStatus() {
  if (_SelectStatus.empty()) return CellSelectStatusType::None;
  CellSelectStatusType last = _SelectStatus.back();
  _SelectStatus.pop_back();
  return last;
}

bool HexCell::HasSelectStatus(CellSelectStatusType status) const {
  return std::find(_SelectStatus.begin(), _SelectStatus.end(), status) != _SelectStatus.end();
}

void HexCell::RemoveSelectStatus(CellSelectStatusType status) {
  auto found = std::find(_SelectStatus.begin(), _SelectStatus.end(), status);
  // Erasing one entry is enough because PushSelectStatus admits no repeats. If it was the last,
  // the state below comes back into force.
  if (found != _SelectStatus.end()) _SelectStatus.erase(found);
}

// Tries the linked view, then one the map view already has under this number, and last asks the
// map view to make one. The last way relies on InitView linking the view back to this cell; if it
// does not, the result is null.
std::shared_ptr<IHexCellView> HexCell::GetOrCreateView() {
  if (auto current = _View.lock()) return current;
  auto mapView = GD::mapView();
  if (!mapView) return nullptr;
  // A view found this way is only linked; its outline and position are left as they are, unlike in
  // SetView.
  if (auto found = mapView->FindCellView(std::to_string(hexNumber))) LinkView(found);
  if (_View.expired()) mapView->InitView(hexNumber);
  return _View.lock();
}

void HexCell::SetView(const std::shared_ptr<IHexCellView>& newView) {
  if (!newView) return;
  // The link comes first because the view builds its outline from the cell's featured sides and so
  // has to know its cell.
  LinkView(newView);
  newView->InitView();
  PlaceView(*newView);
}

void HexCell::LinkView(const std::shared_ptr<IHexCellView>& newView) {
  // A weak reference: the cell does not keep its view alive, and once the view is destroyed
  // HasView turns false.
  _View = newView;
  newView->SetCell(weak_from_this());
}

void HexCell::PlaceView(IHexCellView& target) const {
  auto grid = GD::map();
  // Without a grid the bottom-left layout with odd rows to the left is assumed.
  HexOffsetType offsetType = grid ? grid->hexOffsetType : HexOffsetType::BottomLeft;
  HexGridTopology gridTopology = grid ? grid->topology : HexGridTopology::PeakNS_OddRowToTheLeft;
  target.SetPosition(coordinates.ToViewPos(offsetType, gridTopology));
}

// May create the view, not just label it. The label is the same number text that GetOrCreateView
// searches by.
void HexCell::CompleteViewAfterInit() {
  if (auto current = GetOrCreateView()) current->SetLabel(std::to_string(hexNumber));
}

Vector2 HexCell::position() const {
  auto current = _View.lock();
  // Without a view this is the origin, so callers that must tell the two apart need HasView.
  if (!current) return {0, 0};
  Vector3 local = current->localPosition();
  return {local.x, local.z};
}

void HexCell::SetPosition(const Vector2& newPosition) {
  if (auto current = _View.lock()) current->SetPosition({newPosition.x, newPosition.y, 0});
}

// Like the other accessors from here to ShowNavalForce, works only on a view already linked and
// never creates one.
Vector3 HexCell::mapPosition() const {
  auto current = _View.lock();
  return current ? current->position() : Vector3{};
}

Vector3 HexCell::size() const {
  auto current = _View.lock();
  return current ? current->size() : Vector3{};
}

void HexCell::SetUV(const Vector2& coord) {
  if (auto current = _View.lock()) current->SetUV(coord);
}

void HexCell::SetDistance(int distance, DirectionType direction) {
  if (auto current = _View.lock()) current->SetDistance(distance, direction);
}

void HexCell::ClearDistance() {
  if (auto current = _View.lock()) current->ClearDistance();
}

void HexCell::ShowForce(bool state) {
  if (auto current = _View.lock()) current->ShowForce(state);
}

void HexCell::ShowNavalForce(bool state) {
  if (auto current = _View.lock()) current->ShowNavalForce(state);
}

// Null without a map view, and also for a view that has no stack, such as NullHexCellView.
std::shared_ptr<IMapPieceStack> HexCell::unitStack() {
  auto current = GetOrCreateView();
  return current ? current->stack() : nullptr;
}

void HexCell::RefreshMapPieceStack() {
  if (auto stack = unitStack()) stack->UpdateMapPieceView(false);
}
