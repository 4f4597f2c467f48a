// The first turn of Egypt against a French computer, saved and read back in the middle of the
// computer's movement phase, once the script has been dealt with: the script does not run again,
// and a script skipped for want of its army leaves the turn to the general rules after the reload
// as before it.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "phases/NextPhaseCommand.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

class EgyptScriptReloadTest : public ScenarioHarness {
 protected:
  static int LogLines(const std::string& start) {
    int count = 0;
    for (const auto& entry : LogUtil::Entries()) count += entry.condition.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }
  // The French movement segment, once it has played the step of the scripted moves; null when the
  // game never gets there.
  std::shared_ptr<Segment> PlayToTheScript() {
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    runtime->SendBeginGame();
    for (int frame = 0; frame < 400; ++frame) {
      auto sequence = GD::GameSequence();
      auto segment = sequence->CurrentSegment();
      if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == SideType::ProFrench &&
          segment->HasStepBeenPerformed(SegmentStepType::AIMove_InitAttack))
        return segment;
      if (sequence->scheduledSegmentsCount() == 0) {
        NextPhaseCommand::GoToNextPhase();
        if (hud) hud->Confirm();
      }
      engine::Headless::Step(1);
    }
    return nullptr;
  }
};

TEST_F(EgyptScriptReloadTest, AScriptSkippedBeforeTheReloadIsNeitherPlayedAgainNorHoldsTheLeaders) {
  test_support::SeedRandom(3);
  auto scenario = Start(ScenarioTitle::Egypt);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::ProFrench;
  // Murat stayed in France: the army at Alexandria lacks a leader of the script.
  auto army = ForceOf(LeaderName::Murat);
  ASSERT_NE(army, nullptr);
  for (const auto& leader : army->Leaders())
    if (leader->leaderName == LeaderName::Murat) army->RemoveLandUnit(leader);
  ASSERT_NE(PlayToTheScript(), nullptr);
  const int movement = GD::GameSequence()->segmentNumber;
  ASSERT_EQ(LogLines("Scripted landing skipped"), 1);
  ASSERT_TRUE(GD::scenario()->AIMayLeadersMove()) << "the general rules play the turn";
  const int scripts = LogLines("AIScriptedMoves()");

  SaveAndReload();
  EXPECT_TRUE(GD::scenario()->AIMayLeadersMove()) << "read back, the leaders are still free to move";
  for (int frame = 0; frame < 60 && GD::GameSequence()->segmentNumber == movement; ++frame) engine::Headless::Step(1);
  EXPECT_NE(GD::GameSequence()->segmentNumber, movement) << "the phase ends";
  EXPECT_EQ(LogLines("AIScriptedMoves()"), scripts) << "the script does not run again";
  EXPECT_EQ(LogLines("Scripted landing skipped"), 1);
}

}  // namespace
