// A fixture game for the interface tests until the main menu can start one: French and Austrian
// forces around the camps of the Danube campaign of 1805, three forces to a camp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "units/LandUnit.h"

namespace test_support {

// Puts up to three forces at each camp found on the map and returns them in the order placed, at
// most 42 for the 14 camps. The given map serves to find hexes and neighbours, while the forces
// enter play through GD, so GD's state must be ready first.
inline std::vector<std::shared_ptr<LandForce>> PlaceFixtureForces(const HexGrid& map) {
  using U = LandUnitType;
  struct Camp {
    const char* place;
    NationType nation;
  };
  const std::vector<Camp> camps = {
      {"Strasbourg", NationType::FR}, {"Metz", NationType::FR},       {"Mainz", NationType::FR},
      {"Stuttgart", NationType::FR},  {"Nancy", NationType::FR},      {"Frankfurt", NationType::FR},
      {"Ulm", NationType::AU},        {"Munich", NationType::AU},     {"Augsburg", NationType::AU},
      {"Innsbruck", NationType::AU},  {"Regensburg", NationType::AU}, {"Linz", NationType::AU},
      {"Nuremberg", NationType::AU},  {"Salzburg", NationType::AU}};
  std::vector<std::shared_ptr<LandForce>> forces;
  auto place = [&forces](int hex, NationType nation, const std::vector<U>& units) {
    auto force = std::make_shared<LandForce>();
    for (U type : units) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    forces.push_back(GD::SetNewForceInPlayInHex(force, hex));
  };
  for (const Camp& camp : camps) {
    int hex = map.GetHexFromName(camp.place);
    // A place name the map does not know is skipped with its neighbours, so a smaller map gives
    // fewer forces.
    if (hex <= 0) continue;
    place(hex, camp.nation, {U::I, U::I, U::C, U::Leader});
    auto cell = map.HexWithNumber(hex);
    int placed = 0;
    // Tries the six directions in order until two neighbours are taken. If 0 is off the map and 1
    // is hidden, the forces go to 2 and 3; a camp with fewer usable neighbours gets fewer.
    for (int d = 0; d < 6 && placed < 2; ++d) {
      auto next = cell->GetNeighbor(d);
      if (!next || next->HasTerrain(TerrainType::Hidden)) continue;
      place(next->hexNumber, camp.nation, placed == 0 ? std::vector<U>{U::I, U::I} : std::vector<U>{U::C});
      ++placed;
    }
  }
  return forces;
}

}  // namespace test_support
