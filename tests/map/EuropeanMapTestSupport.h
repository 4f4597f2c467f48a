// Building the map of Europe in a chosen configuration for the map tests, and counting its hexes.
#pragma once

#include <memory>
#include <vector>

#include "game/GameData.h"
#include "map/EuropeanMap.h"
#include "map/MapTestSupport.h"

namespace map_test {

// A fresh game state; Build makes a map of Europe for the scenario being played (none for null)
// and installs it as the game's map, as the ports and sea areas look it up there.
class EuropeMapTest : public MapTest {
 protected:
  std::shared_ptr<HexGrid> Build(MapType type, std::shared_ptr<Scenario> played) {
    GameData::Instance()->scenario = std::move(played);
    auto grid = HexGrid::BuildMap(type);
    Install(grid);
    return grid;
  }
  std::shared_ptr<HexGrid> BuildPlain() { return Build(MapType::MapEurope, scenario); }
};

// Every hex number of the 57 x 53 array, row by row from 101.
inline std::vector<int> AllEuropeHexNumbers() {
  std::vector<int> hexes;
  for (int row = 1; row <= 53; ++row)
    for (int column = 1; column <= 57; ++column) hexes.push_back(row * 100 + column);
  return hexes;
}

inline int CountHexes(const HexGrid& grid, TerrainType terrain, bool hidden) {
  int count = 0;
  for (int hex : AllEuropeHexNumbers()) {
    auto cell = grid.HexWithNumber(hex);
    if (cell && cell->HasTerrain(terrain) && cell->HasTerrain(TerrainType::Hidden) == hidden) ++count;
  }
  return count;
}

inline int LandHexCount(const HexGrid& grid) { return CountHexes(grid, TerrainType::None, false); }

}  // namespace map_test
