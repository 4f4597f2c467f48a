// The player's next-phase command: blocked by the segment or the scenario, confirmed, cancelled, or at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/HUDGameEvent.h"
#include "persistence/GameHeader.h"
#include "support/InterfaceFakes.h"
#include "support/TurnFixture.h"

namespace {

using test_support::TurnTest;

// A movement phase whose warnings the test sets.
class AskingSegment : public MovementSegment {
 public:
  using MovementSegment::MovementSegment;
  // Each question is answered from a public field, so a test can switch it on without building the
  // game state that would normally raise it. The two texts differ, so the recorded HUD calls show
  // which question was put.
  bool BlockingWarningBeforeNextSegment() const override { return blocking; }
  std::string BlockingMessageBeforeNextSegment() const override { return "Step_Blocked"; }
  bool ShouldAskConfirmationBeforeNextSegment() const override { return asking; }
  std::string ConfirmationMessageBeforeNextSegment() const override { return "Step_Move_Warning"; }
  // Counted so that tests can tell a confirmed ending from one that was cancelled or never asked.
  void AfterConfirmation() override { ++confirmed; }
  bool blocking = false;
  bool asking = false;
  int confirmed = 0;
};

// Puts the asking segment in place of the real one at 1570 and counts how often the next-phase
// event is heard. Tests call the command once and then read the HUD calls, the sequence and that
// count.
class NextPhaseCommandTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    segment = std::make_shared<AskingSegment>(SideType::ProFrench);
    sequence->segments[1570] = segment;
    sequence->segmentNumber = 1570;
    GE::GetOrCreate<HUDGameEvent>()->onNextPhase.Add(&nextPhase, &interface_fakes::Counter::Heard);
  }
  // Both parts are needed: the number has moved on to 1590, and exactly one run is queued for it.
  // These tests step no frames, so the queued run stays there to be counted.
  bool PhaseEnded() const { return sequence->segmentNumber == 1590 && sequence->scheduledSegmentsCount() == 1; }

  std::shared_ptr<AskingSegment> segment;
  interface_fakes::Counter nextPhase;
};

TEST_F(NextPhaseCommandTest, WithoutAQuestionThePhaseEndsAtOnce) {
  NextPhaseCommand::GoToNextPhase();
  EXPECT_TRUE(PhaseEnded());
  EXPECT_EQ(view->calls, (std::vector<std::string>{"ResetAllMoveHexes"}));
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ClearForNextPhase", "EnableUIInteractions false"}));
  EXPECT_EQ(nextPhase.count, 1);
  EXPECT_EQ(sequence->timeValueScheduled, 345);
  EXPECT_EQ(sequence->timeValueExecuted, 5);
}

TEST_F(NextPhaseCommandTest, TheSegmentsBlockingWarningIsShownAndThePhaseGoesOn) {
  // All three obstacles are on at once, so the single HUD call proves that the segment's block is
  // looked at first and ends the command.
  segment->blocking = true;
  segment->asking = true;
  scenario->blocking = true;
  NextPhaseCommand::GoToNextPhase();
  // Nothing stands before the bar because the segment's warning has no header, unlike the
  // scenario's in the next test.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowBlockingMessage |Step_Blocked"}));
  EXPECT_EQ(sequence->segmentNumber, 1570);
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
  EXPECT_EQ(nextPhase.count, 0);
}

TEST_F(NextPhaseCommandTest, TheScenariosBlockingWarningComesAfterTheSegments) {
  scenario->blocking = true;
  // The open question shows that a scenario block also stops the command before any confirmation
  // is asked.
  segment->asking = true;
  NextPhaseCommand::GoToNextPhase();
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowBlockingMessage Scenario_Blocked_Header|Scenario_Blocked"}));
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
}

TEST_F(NextPhaseCommandTest, AConfirmedPhaseEndsAfterTheSegmentsReaction) {
  segment->asking = true;
  NextPhaseCommand::GoToNextPhase();
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"AskConfirmation Step_Move_Warning"}));
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0) << "waits for the answer";
  // The answer runs the rest of the command: first the segment's own reaction, then the same
  // ending as without a question.
  ASSERT_TRUE(hud->Confirm());
  EXPECT_EQ(segment->confirmed, 1);
  EXPECT_TRUE(PhaseEnded());
  EXPECT_EQ(nextPhase.count, 1);
}

TEST_F(NextPhaseCommandTest, ACancelledPhaseGoesOn) {
  segment->asking = true;
  NextPhaseCommand::GoToNextPhase();
  hud->Cancel();
  // Cancelling drops the question, so a later confirmation finds nothing to answer, returns false
  // and cannot end the phase.
  EXPECT_FALSE(hud->Confirm());
  EXPECT_EQ(segment->confirmed, 0);
  EXPECT_EQ(sequence->segmentNumber, 1570);
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
  EXPECT_EQ(nextPhase.count, 0);
}

TEST_F(NextPhaseCommandTest, AWatchingDeviceCannotEndThePhase) {
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  // In an online game whose active side is the other one, this device only watches. The assertion
  // checks that the header really has that effect.
  header->activeSide = SideType::AntiFrench;
  GD::SetGameHeader(header);
  ASSERT_TRUE(GD::ReadOnlyMode());
  NextPhaseCommand::GoToNextPhase();
  // The command gives up before it touches the HUD, so not even a warning is shown.
  EXPECT_TRUE(hud->calls.empty());
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
}

}  // namespace
