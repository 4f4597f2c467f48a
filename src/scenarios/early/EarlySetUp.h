// What the set-ups of the scenarios of 1792 share: new forces put in play, and cities held by a side.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace early_setup {

// Some units of one nation and type.
struct Units {
  NationType nation;
  LandUnitType type;
  int count;
};

// New leaders first, then new units in the order given.
inline std::shared_ptr<LandUnitGroup> BuildGroup(const std::vector<LeaderName>& leaders,
                                                 const std::vector<Units>& units) {
  auto group = std::make_shared<LandUnitGroup>();
  for (LeaderName name : leaders) group->Add(std::make_shared<Leader>(name));
  for (const Units& row : units)
    if (auto built = LandUnit::BuildLandUnits(row.nation, row.type, row.count))
      for (const auto& unit : *built) group->Add(unit);
  return group;
}

// A new force of the group built as above; a place the map does not know puts nothing in play
// (one log line), so a set-up never puts a force off the map.
inline std::shared_ptr<LandForce> PlaceForce(int hex, const std::vector<LeaderName>& leaders,
                                             const std::vector<Units>& units) {
  auto group = BuildGroup(leaders, units);
  if (hex < 0) {
    LogUtil::LogMessage("Set-up: no hex for a force of " + std::to_string(group->Count()) + " units");
    return nullptr;
  }
  return GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(group, std::nullopt), hex);
}

inline std::shared_ptr<LandForce> PlaceForce(std::string_view place, const std::vector<LeaderName>& leaders,
                                             const std::vector<Units>& units) {
  auto grid = GD::map();
  return PlaceForce(grid ? grid->GetHexFromName(place) : -1, leaders, units);
}

// Place names as the city-list locations take them.
inline std::vector<std::string> Names(std::initializer_list<std::string_view> names) {
  return std::vector<std::string>(names.begin(), names.end());
}

// The hexes of the named cities that the side controls, in the order named; an arrival-city list.
inline std::vector<int> CitiesHeldBy(SideType side, const std::vector<std::string_view>& names) {
  auto grid = GD::map();
  std::vector<int> hexes;
  if (!grid) return hexes;
  for (std::string_view name : names) {
    int hex = grid->GetHexFromName(name);
    if (hex >= 0 && grid->ControllingSide(hex) == side) hexes.push_back(hex);
  }
  return hexes;
}

}  // namespace early_setup
