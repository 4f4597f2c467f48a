// The campaign of 1812 against the computer, headless, from the start of a new game to the end of
// its first month, once with the computer on each side; the test ends the person's phases as they
// come. The computer's own set-up shows on the map and no force or unit is lost on the way.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "phases/NextPhaseCommand.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

class CampaignInRussiaComputerGameTest : public ScenarioHarness {
 protected:
  bool PlayFirstMonth(SideType computer) { return PlayAgainstTheComputerUntil(ScenarioTitle::Russia, computer, 6); }
};

TEST_F(CampaignInRussiaComputerGameTest, ARussianComputerSetsUpItsOwnWayAndPlaysItsFirstMonth) {
  test_support::SeedRandom(1812);
  ASSERT_TRUE(PlayFirstMonth(SideType::AntiFrench));
  ExpectSoundBoard();
  auto russia = GD::scenario();
  // The Grand Duke's corps was split off at Vilna by the computer's set-up and is still apart from
  // Barclay's army.
  auto constantine = ForceOf(LeaderName::Constantine);
  auto barclay = ForceOf(LeaderName::Barclay);
  ASSERT_NE(constantine, nullptr);
  ASSERT_NE(barclay, nullptr);
  EXPECT_NE(constantine, barclay);
  EXPECT_TRUE(russia->AIHasStrategy(AIStrategy::Defense));
  EXPECT_TRUE(russia->AIHasStrategy(AIStrategy::Draw));
  EXPECT_FALSE(russia->AIHasStrategy(AIStrategy::North));
}

TEST_F(CampaignInRussiaComputerGameTest, AFrenchComputerPlaysItsFirstMonthOnTheAttack) {
  test_support::SeedRandom(1805);
  ASSERT_TRUE(PlayFirstMonth(SideType::ProFrench));
  ExpectSoundBoard();
  auto russia = GD::scenario();
  EXPECT_TRUE(russia->AIHasStrategy(AIStrategy::Attack));
  EXPECT_TRUE(russia->AIHasStrategy(AIStrategy::Win));
  // The Emperor left Dresden for the front in his first month.
  auto napoleon = ForceOf(LeaderName::Napoleon);
  ASSERT_NE(napoleon, nullptr);
  EXPECT_NE(napoleon->hexNumber(), Hex("Dresden"));
}

}  // namespace
