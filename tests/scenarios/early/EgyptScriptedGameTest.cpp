// Both Egypt scenarios played hot-seat by a scripted driver to their last month, once straight
// through and once saved and reloaded before every segment: the same segments, the same end.
#include <gtest/gtest.h>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using test_support::ScenarioHarness;
using test_support::ScriptedEnd;

class EgyptScriptedGameTest : public ScenarioHarness {
 protected:
  // Plays the title twice from the same seed, plainly and reloading before every segment, and
  // checks the two games agree; the reloaded game's end.
  ScriptedEnd PlayBothWays(ScenarioTitle title) {
    test_support::SeedRandom(17);
    Start(title);
    ScriptedEnd plain = PlayToEnd(false);
    Restart();
    test_support::SeedRandom(17);
    auto scenario = Start(title);
    ScriptedEnd reloaded = PlayToEnd(true);
    EXPECT_TRUE(plain.ended);
    EXPECT_TRUE(reloaded.ended);
    EXPECT_EQ(reloaded.year, 1799);
    EXPECT_EQ(reloaded.month, 11) << "past October 1799, the last month";
    EXPECT_GT(reloaded.reloads, 500);
    EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
    EXPECT_EQ(reloaded.segments, plain.segments);
    EXPECT_EQ(reloaded.winner, plain.winner);
    EXPECT_EQ(reloaded.document, plain.document);
    return reloaded;
  }
};

TEST_F(EgyptScriptedGameTest, TheLandScenarioReachesItsLastTurnThroughEveryReload) {
  // Bonaparte marches on Cairo in the first month; nobody else moves.
  moves[SideType::ProFrench] = [](int year, int month) {
    if (year != 1798 || month != 7) return;
    if (auto army = ForceOf(LeaderName::Bonaparte)) Relocate(army, Hex("Cairo"));
  };
  PlayBothWays(ScenarioTitle::Egypt);
  EXPECT_EQ(GD::GetNation(NationType::TU)->side, SideType::AntiFrench) << "at war by November 1798 at the latest";
  EXPECT_EQ(GD::map()->ControllingSide("Cairo"), SideType::ProFrench);
}

TEST_F(EgyptScriptedGameTest, TheNavalScenarioReachesItsLastTurnThroughEveryReload) {
  // The army is put ashore west of Alexandria in the first month.
  moves[SideType::ProFrench] = [](int year, int month) {
    if (year != 1798 || month != 6) return;
    if (auto army = ForceOf(LeaderName::Bonaparte)) Relocate(army, 1044);
  };
  // The Turkish fleet of July 1799 puts its troops ashore at Acre: a fleet may not stay at sea with cargo.
  moves[SideType::AntiFrench] = [](int year, int month) {
    if (year != 1799 || month != 7) return;
    auto fleets = GD::GetNavalForces(false);
    for (const auto& fleet : fleets.ToList()) {
      if (fleet->GetSide() != SideType::AntiFrench || !fleet->HasCargo()) continue;
      auto troops = fleet->Cargo();
      for (const auto& ship : *fleet->navalUnits()) ship->EmptyCargo();
      GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(troops, std::nullopt), Hex("Acre"));
    }
  };
  ScriptedEnd end = PlayBothWays(ScenarioTitle::EgyptNaval);
  EXPECT_EQ(GD::scenario()->EventValue("EGYPT_INVADED"), 1) << "seen at the coalition's naval movement of June 1798";
  EXPECT_NE(end.document.find("EGYPT_INVADED"), std::string::npos);
  EXPECT_EQ(GD::GetNation(NationType::TU)->side, SideType::AntiFrench);
}

}  // namespace
