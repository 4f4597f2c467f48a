// The fixture of the Egypt tests: a new game of an Egypt scenario on the map with Egypt, its forces
// cleared, France, the Mamelukes and England on their sides and Turkey neutral, the segment and
// month set by the test.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenarios/VictoryFixture.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/SegmentSupport.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace egypt_test {

class EgyptTest : public victory_test::VictoryTest {
 protected:
  // A new game with the board empty: the tests put on it what each case needs.
  template <class S>
  std::shared_ptr<S> Empty() {
    auto scenario = Play<S>();
    GD::RemoveAllForcesAndTheirUnits();
    for (const auto& fleet : GD::GetNavalForces(true)) GD::RemoveNavalForceFromPlay(fleet);
    for (const auto& nation : GD::AllNations()) nation->side = SideType::NotInPlay;
    OnSide(SideType::ProFrench, {NationType::FR});
    OnSide(SideType::AntiFrench, {NationType::Mn, NationType::EN});
    OnSide(SideType::Neutral, {NationType::TU});
    return scenario;
  }

  static ::Color ColorOf(NationType nation) { return GD::GetNation(nation)->color(); }

  // A force of the nation's units of the type, with the leaders, on the hex.
  static std::shared_ptr<LandForce> Put(int hex, NationType nation, int steps, std::vector<LeaderName> leaders = {},
                                        LandUnitType type = LandUnitType::I) {
    auto force = std::make_shared<LandForce>();
    for (LeaderName leader : leaders) force->AddLandUnit(std::make_shared<Leader>(leader));
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, hex);
    return force;
  }

  // The current segment becomes the first of class T of the side in the table.
  template <class T>
  static bool AtSegment(SideType side) {
    return test_support::AtSegment<T>(side);
  }

  static void Turn(int year, int month) { SetMonth(year, month); }

  static int Pool(NationType nation, LandUnitType type, int count) {
    GD::AddToForcePool(LandUnit::BuildLandUnits(nation, type, count));
    GD::ApplyTempLossAndForcePool();
    return count;
  }
};

}  // namespace egypt_test
