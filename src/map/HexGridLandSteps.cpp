// The land steps of the grid: what a search meets on stepping out of each cell, kept per cell
// until the map, its owners, the scenario or the season change.
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "state/GD.h"
#include "state/Nation.h"

void HexGrid::PrepareLandSteps(bool frozen, bool flood) {
  if (!OwnerTableIsCurrent()) RebuildOwnerTable();
  const LandStepsKeys keys{HexCell::NumbersVersion(),
                           HexCell::TerrainVersion(),
                           hexConnectionsAdded,
                           _HexConnections.size(),
                           ownerTableGeneration,
                           GD::CurrentScenario(),
                           frozen,
                           flood};
  if (keys == landStepsKeys && landSteps.size() == _Cells.size()) return;
  landStepsKeys = keys;
  ++landStepsStamp;
  if (landSteps.size() != _Cells.size()) landSteps.assign(_Cells.size(), LandSteps());
}

const HexGrid::LandSteps& HexGrid::FillLandSteps(int index) {
  static const LandSteps none;
  if (index < 0 || std::size_t(index) >= landSteps.size() || index >= hexCount()) return none;
  LandSteps filled;
  const int hex = _Cells[std::size_t(index)]->hexNumber;
  const std::shared_ptr<Nation> cellOwner = OwnerFromTable(hex);
  filled.neutralCell = cellOwner && cellOwner->IsNeutral();
  filled.allSeaSelf = IsHexConnection(hex, hex, HexSideType::AllSea);
  // By number, as the rules ask them: a number borne twice (arrays wider than 100) answers for
  // the cell the table finds.
  const auto& slots = NeighborIndices(index);
  for (int slot = 0; slot < 6; ++slot) {
    const int n = slots[std::size_t(slot)];
    if (n < 0) continue;
    const int a = _Cells[std::size_t(n)]->hexNumber;
    const std::shared_ptr<Nation> owner = OwnerFromTable(a);
    if (!owner || owner->IsNotInPlay()) continue;
    if (HexHasTerrain(a, TerrainType::Hidden) || IsHexConnection(hex, a, HexSideType::AllSea)) continue;
    LandStep& step = filled.steps[std::size_t(filled.count++)];
    step.to = IndexOfHex(a);
    step.hex = a;
    step.slot = slot;
    step.costInto = HexTerrain::LandMoveCost(*this, hex, a, landStepsKeys.frozen, landStepsKeys.flood);
    step.costFrom = HexTerrain::LandMoveCost(*this, a, hex, landStepsKeys.frozen, landStepsKeys.flood);
    step.neutralOwner = owner->IsNeutral() ? owner->nationType() : NationType::Undefined;
  }
  filled.stamp = landStepsStamp;
  landSteps[std::size_t(index)] = filled;
  return landSteps[std::size_t(index)];
}
