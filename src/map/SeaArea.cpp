// Sea areas: their coastal hexes and neighbours, and the look-ups of seas and controlled ports on the current map.
#include "map/SeaArea.h"

#include <algorithm>

#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "map/Port.h"
#include "state/GD.h"

// Answers the first area with that name in the map's list, so a second one with the same name
// would never be found here.
std::shared_ptr<SeaArea> SeaArea::GetSeaArea(SeaAreaName name) {
  auto grid = GD::map();
  if (!grid) return nullptr;
  for (const auto& seaArea : grid->seaAreas)
    if (seaArea && seaArea->name == name) return seaArea;
  return nullptr;
}

void SeaArea::AddCoastalHex(int hex) {
  if (!HasCoastalHex(hex)) coastalHexes.push_back(hex);
}

// AddCoastalRow(100, 3) adds 100, 101 and 102; those already on the coast keep their earlier
// place.
void SeaArea::AddCoastalRow(int hex, int range) {
  for (int i = 0; i < range; ++i) AddCoastalHex(hex + i);
}

bool SeaArea::HasCoastalHex(int hex) const {
  return std::find(coastalHexes.begin(), coastalHexes.end(), hex) != coastalHexes.end();
}

void SeaArea::AddNeighbor(SeaAreaName neighbor) {
  if (std::find(neighbors.begin(), neighbors.end(), neighbor) == neighbors.end()) neighbors.push_back(neighbor);
}

void SeaArea::AddNeighbors(const std::vector<SeaAreaName>& names) {
  for (SeaAreaName neighbor : names) AddNeighbor(neighbor);
}

std::vector<std::shared_ptr<SeaArea>> SeaArea::SeasContainingHex(int hex) {
  std::vector<std::shared_ptr<SeaArea>> seas;
  auto grid = GD::map();
  if (!grid) return seas;
  for (const auto& seaArea : grid->seaAreas)
    if (seaArea && seaArea->HasCoastalHex(hex)) seas.push_back(seaArea);
  return seas;
}

std::vector<SeaAreaName> SeaArea::SeaNamesContainingHex(int hex) {
  std::vector<SeaAreaName> names;
  for (const auto& seaArea : SeasContainingHex(hex)) names.push_back(seaArea->name);
  return names;
}

// The side and the terrain flag are tested first because the later steps cost more: GetPortAtHex
// resolves the names of the map's ports one after another, and BlockadedBy walks the fleets.
std::vector<int> SeaArea::ControlledPorts(SideType side) const {
  std::vector<int> ports;
  auto grid = GD::map();
  if (!grid) return ports;
  for (int hex : coastalHexes) {
    if (grid->ControllingSide(hex) != side || !grid->HexHasTerrain(hex, TerrainType::Port)) continue;
    auto port = Port::GetPortAtHex(hex);
    // The terrain flag alone is not enough: the map must also list a port whose name leads to this
    // hex.
    if (port && !port->BlockadedBy()) ports.push_back(hex);
  }
  return ports;
}

std::vector<int> SeaArea::ControlledPorts(SeaAreaName name, SideType side) {
  auto seaArea = GetSeaArea(name);
  return seaArea ? seaArea->ControlledPorts(side) : std::vector<int>{};
}

// The lists are joined without removing duplicates, so the size of the result is not a number of
// distinct ports.
std::vector<int> SeaArea::ControlledPorts(int hex, SideType side) {
  std::vector<int> ports;
  for (const auto& seaArea : SeasContainingHex(hex)) {
    auto controlled = seaArea->ControlledPorts(side);
    ports.insert(ports.end(), controlled.begin(), controlled.end());
  }
  return ports;
}

// The key is built from the enumerator's name, as in "Sea_BalticSea"; renaming an enumerator
// therefore changes the text key.
std::string SeaArea::DisplayedName() const { return L::Str("Sea_" + EnumName(name)); }
