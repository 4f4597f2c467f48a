// A test on the map of Europe, with the helpers that make nations major and put forces on it.
#pragma once

#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace test_support {

class EuropeTest : public PellmoorTest {
 protected:
  // The tests change forces, not the map: one map serves the whole program.
  static std::shared_ptr<HexGrid> EuropeMap() {
    static std::shared_ptr<HexGrid> map = HexGrid::BuildMap(MapType::MapEurope);
    return map;
  }
  static std::shared_ptr<Nation> Major(NationType type, SideType side) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    return nation;
  }
  static int Hex(const char* name) { return GD::map()->GetHexFromName(name); }
  // A force of the units in play on the hex.
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, std::vector<LandUnitType> types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
};

}  // namespace test_support
