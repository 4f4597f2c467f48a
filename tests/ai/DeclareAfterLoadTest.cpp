// A game against the computer saved at the computer's declare-combat segment: once read back, the
// computer surveys the position it finds and declares its attacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/AIBattleManager.h"
#include "engine/headless/Headless.h"
#include "operations/LandBattle.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

class DeclareAfterLoadTest : public ScenarioHarness {};

TEST_F(DeclareAfterLoadTest, TheComputerDeclaresItsAttacksInAGameLoadedAtItsDeclaration) {
  test_support::SeedRandom(5);
  auto scenario = Start(ScenarioTitle::TheItalianCampaign);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::ProFrench;
  auto sequence = GD::GameSequence();
  int declare = -1;
  for (const auto& [number, segment] : sequence->segments)
    if (std::dynamic_pointer_cast<DeclareCombatSegment>(segment) && segment->side == SideType::ProFrench) {
      declare = number;
      break;
    }
  ASSERT_GT(declare, 0);
  sequence->segmentNumber = declare;

  SaveAndReload();
  ASSERT_EQ(GD::GameSequence()->segmentNumber, declare) << "read back at the declaration";
  EXPECT_TRUE(GD::IsSidePlayedByComputer(SideType::ProFrench));
  for (int frame = 0; frame < 20 && GD::landBattles().empty(); ++frame) engine::Headless::Step(1);

  EXPECT_TRUE(AIBattleManagerSingleton::Instance().HasSurveyed());
  // The French armies of the campaign stand in contact at its start: the loaded computer finds them.
  ASSERT_FALSE(GD::landBattles().empty());
  for (const auto& [number, battle] : GD::landBattles()) {
    EXPECT_EQ(battle->attackerSide, SideType::ProFrench) << number;
    EXPECT_GT(battle->AttackingForces().CombatSteps(false), 0) << number;
  }
}

}  // namespace
