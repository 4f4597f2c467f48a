// Sea areas: their coastal hexes and neighbours, and the look-up on the current map.
#include "map/SeaArea.h"

#include <algorithm>

#include "map/HexGrid.h"
#include "state/GD.h"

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
