// 1809 against the computer, headless, from the start of a new game to the end of its first month,
// once with the computer on each side; the test ends the person's phases as they come. The
// computer's own set-up and opening orders show on the map and no unit is lost on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "phases/NextPhaseCommand.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

class WagramComputerGameTest : public ScenarioHarness {
 protected:
  bool PlayFirstMonth(SideType computer) { return PlayAgainstTheComputerUntil(ScenarioTitle::Wagram, computer, 4); }
};

TEST_F(WagramComputerGameTest, AnAustrianComputerSetsUpItsOwnWayAndPlaysItsFirstMonth) {
  test_support::SeedRandom(1809);
  ASSERT_TRUE(PlayFirstMonth(SideType::AntiFrench));
  ExpectSoundBoard();
  // Charles's army left Vienna in the set-up and was split on the roads out of it.
  auto charles = ForceOf(LeaderName::Charles);
  ASSERT_NE(charles, nullptr);
  EXPECT_NE(charles->hexNumber(), Hex("Vienna"));
  EXPECT_LT(charles->CombatSteps(false), 29) << Describe(*charles);
  // The plan drawn from the French set-up was followed.
  auto scenario = GD::scenario();
  EXPECT_TRUE(scenario->AIHasStrategy(AIStrategy::Italy) || scenario->AIHasStrategy(AIStrategy::BavariaPlus));
}

TEST_F(WagramComputerGameTest, AFrenchComputerPlaysItsFirstMonthWithItsLeadersAlone) {
  test_support::SeedRandom(1805);
  ASSERT_TRUE(PlayFirstMonth(SideType::ProFrench));
  ExpectSoundBoard();
  EXPECT_TRUE(GD::scenario()->AIHasStrategy(AIStrategy::Attack));
  EXPECT_EQ(ForceOf(LeaderName::Massena)->hexNumber(), Hex("Munich"));
  EXPECT_EQ(ForceOf(LeaderName::Lambda_FR_A)->hexNumber(), Hex("Strasbourg"));
}

}  // namespace
