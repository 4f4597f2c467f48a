// The token units the map holds on its hexes: markers that stand for units without a force.
#include "map/HexGrid.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

// A hex without units gets a new empty group that is not stored, so adding to it puts nothing on
// the map. A stored group is handed out itself, and changes to it change the map.
std::shared_ptr<LandUnitGroup> HexGrid::TokenUnitsAtHex(int hex) const {
  auto found = _TokenUnits.find(hex);
  if (found != _TokenUnits.end() && found->second) return found->second;
  return std::make_shared<LandUnitGroup>();
}

void HexGrid::AddTokenUnit(const std::shared_ptr<LandUnit>& unit, int hex) {
  if (!unit) return;
  auto& group = _TokenUnits[hex];
  if (!group) group = std::make_shared<LandUnitGroup>();
  if (!group->Contains(unit)) group->Add(unit);
}

// ToList hands out a copy, so the group passed in may be the one already standing on the hex.
void HexGrid::AddTokenUnit(const std::shared_ptr<LandUnitGroup>& group, int hex) {
  if (!group) return;
  for (const auto& unit : group->ToList()) AddTokenUnit(unit, hex);
}

// The entry stays in the table when its group runs empty, which is why TokneUnitHexes checks the
// count.
void HexGrid::RemoveTokenUnit(const std::shared_ptr<LandUnit>& unit, int hex) {
  if (!unit) return;
  auto found = _TokenUnits.find(hex);
  if (found != _TokenUnits.end() && found->second) found->second->RemoveUnit(unit, true);
}

std::shared_ptr<LandUnitGroup> HexGrid::AllTokenUnits() const {
  auto all = std::make_shared<LandUnitGroup>();
  for (const auto& [hex, group] : _TokenUnits)
    if (group) all->Add(group);
  return all;
}

// Just the first unit of each hex is compared, so a similar unit further back does not report its
// hex.
std::vector<int> HexGrid::TokneUnitHexes(const std::shared_ptr<LandUnit>& unit) const {
  std::vector<int> hexes;
  for (const auto& [hex, group] : _TokenUnits) {
    if (!group || group->Count() == 0) continue;
    if (auto first = group->First(); first && unit && first->IsSimilar(unit)) hexes.push_back(hex);
  }
  return hexes;
}
