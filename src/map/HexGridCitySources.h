// The cells the default city-source rule may answer yes for, kept apart so that a supply check that
// shares the rule's answers can pass over every other cell without asking.
#pragma once

#include "map/HexCell.h"

namespace city_sources {

// Only a major city or a capital supplies under the default rule; null is no cell.
inline bool HoldsSupplyCity(const HexCell* cell) {
  return cell && (cell->HasTerrain(TerrainType::MajorCity) || cell->HasTerrain(TerrainType::Capital));
}

}  // namespace city_sources
