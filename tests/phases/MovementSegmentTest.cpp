// The movement segment: the computer's steps with their progress, the person's phase, its rule line and what leaving it
// settles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "forces/MoveManager.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "state/Nation.h"
#include "support/FakeComputerMovement.h"
#include "support/TestSupport.h"
#include "support/TurnFixture.h"
#include "units/LandUnit.h"

namespace {

using test_support::TurnTest;

// The base fixture builds the game and its sequence. This one adds the sides and stops the
// sequence at 1570. Tests then either question `segment` directly or resume the sequence and step
// the headless engine frame by frame. The installed computer movement outlives a single test, so
// it is cleared on the way in and on the way out.
class MovementSegmentTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // The computer opponent a game started before this test installed serves every later game.
    ComputerMovement::Install(nullptr);
    // One nation on a playing side and one neutral let the confirmation test show that a moved
    // force counts whichever of the two it belongs to.
    GD::GetNation(NationType::FR)->side = SideType::ProFrench;
    GD::GetNation(NationType::Sw)->side = SideType::Neutral;
    sequence->segmentNumber = 1570;
    // `CurrentSegment` goes by `segmentNumber`, so the number must be set first. The cast gives
    // null if 1570 holds another kind of segment.
    segment = std::dynamic_pointer_cast<MovementSegment>(sequence->CurrentSegment());
  }
  void TearDown() override {
    ComputerMovement::Install(nullptr);
    TurnTest::TearDown();
  }
  // Tests go on with the force the game data returns, not with the one built here.
  std::shared_ptr<LandForce> Place(NationType nation, int hex) {
    auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nation, LandUnitType::C));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  std::shared_ptr<MovementSegment> segment;
};

TEST_F(MovementSegmentTest, TheComputersStepsRunOnePerFrameWithTheirProgress) {
  ASSERT_TRUE(segment);
  scenario->aiSide = SideType::ProFrench;
  auto computer = std::make_shared<test_support::FakeComputerMovement>();
  ComputerMovement::Install(computer);
  AddScheduler();
  RecordSegmentStarts();
  sequence->Resume();
  // Ten steps at one per frame leave four frames over, so the move on to 1590 also falls inside
  // the loop.
  for (int frame = 0; frame < 14; ++frame) engine::Headless::Step(1);

  const float expected[] = {0.1f, 0.15f, 0.2f, 0.25f, 0.45f, 0.58333f, 0.67222f, 0.85f, 0.9f, 1.0f};
  // The sizes must match before the loop below indexes `completions` by the expected count.
  ASSERT_EQ(computer->completions.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(computer->completions[i], expected[i], 1e-4) << "step " << i;
  EXPECT_TRUE(segment->HasStepBeenPerformed(SegmentStepType::End));
  // Nine of the ten expected values lie below 1, and each of those blocks the interface once. The
  // last, 1.0, does not.
  EXPECT_EQ(hud->Count("EnableUIInteractions false"), 9) << "blocked while below 1";
  EXPECT_EQ(computer->runs, 10) << "the duplicate run queued by the first one does nothing";
  // The range below reads eleven entries, so fewer must stop the test here. Ten starts of 1570
  // match the ten steps, and the eleventh is the next phase. Later starts are left unchecked.
  ASSERT_GE(started.size(), 11u);
  EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 11),
            (std::vector<int>{1570, 1570, 1570, 1570, 1570, 1570, 1570, 1570, 1570, 1570, 1590}));
  EXPECT_FALSE(GD::IsInSimulationMode());
}

TEST_F(MovementSegmentTest, WithoutAComputerMovementTheComputersPhaseEndsAtOnce) {
  scenario->aiSide = SideType::ProFrench;
  AddScheduler();
  RecordSegmentStarts();
  sequence->Resume();
  for (int frame = 0; frame < 4; ++frame) engine::Headless::Step(1);
  EXPECT_TRUE(segment->HasStepBeenPerformed(SegmentStepType::End));
  ASSERT_GE(started.size(), 2u);
  EXPECT_EQ(started[0], 1570);
  EXPECT_EQ(started[1], 1590) << "the phase advanced in its first frame";
  int lines = 0;
  // Each message with the text adds one, so the expected total of 1 also shows that the notice is
  // not repeated on the following frames.
  for (const auto& message : test_support::LoggedMessages())
    lines += message.find("no computer movement installed") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST_F(MovementSegmentTest, APersonIsAskedToConfirmOnlyWhenNothingMoved) {
  auto french = Place(NationType::FR, 606);
  auto swiss = Place(NationType::Sw, 808);
  EXPECT_TRUE(segment->ShouldAskConfirmationBeforeNextSegment());
  EXPECT_EQ(segment->ConfirmationMessageBeforeNextSegment(), L::Str("Step_Move_Warning"));
  french->hasMoved = true;
  EXPECT_FALSE(segment->ShouldAskConfirmationBeforeNextSegment());
  french->hasMoved = false;
  swiss->hasMoved = true;
  EXPECT_FALSE(segment->ShouldAskConfirmationBeforeNextSegment()) << "a neutral force moved";
  swiss->hasMoved = false;
  // Neither force is marked as moved at this point, which made the first check answer true. Only
  // the change of `aiSide` can turn the answer to false.
  scenario->aiSide = SideType::ProFrench;
  EXPECT_FALSE(segment->ShouldAskConfirmationBeforeNextSegment()) << "the computer is never asked";
}

TEST_F(MovementSegmentTest, ThePersonsPhaseStartsWithOneSnapshotAndWaits) {
  AddScheduler();
  RecordSegmentStarts();
  auto force = Place(NationType::FR, 606);
  sequence->Resume();
  for (int frame = 0; frame < 4; ++frame) engine::Headless::Step(1);
  EXPECT_EQ(started, (std::vector<int>{1570, 1570})) << "the first run queues the phase once more, then it waits";
  // The phase started twice but saved once, so the second run must not take another snapshot. One
  // taken after a move would make undo return to the wrong place.
  EXPECT_EQ(saves, 1);
  // The hex is changed directly, without the move manager, so the return to 606 can only come from
  // the snapshot. The result is read from the game data again and not through `force`.
  force->SetHexNumber(707);
  MoveManager::UndoMove(nullptr);
  ASSERT_EQ(GD::GetForces(false).Count(), 1);
  EXPECT_EQ(GD::GetForces(false)[0]->hexNumber(), 606) << "undo goes back to the phase's start";
}

TEST_F(MovementSegmentTest, TheMovementRuleLineNamesDavoutInRussia) {
  auto rules = segment->RuleSet();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->ruleType, GameEntityRulesType::MovementSteps);
  EXPECT_TRUE(rules[0]->isWarning);
  EXPECT_EQ(rules[0]->value, 0);
  EXPECT_EQ(MovementSegment::Force_Valid_MovementSteps_Key(), L::Str("Force_Valid_MovementSteps"));
  // The same static call answers differently once the scenario is replaced, so the text depends on
  // the scenario current at the time of the call and must not be kept across a change.
  GD::SetScenario(std::make_shared<TheCampaignInRussia>());
  EXPECT_EQ(MovementSegment::Force_Valid_MovementSteps_Key(), L::Str("Force_Valid_MovementSteps") + ", 15 Davout");
}

TEST_F(MovementSegmentTest, LeavingThePhaseEntrenchesAndEmptiesTheBattleTable) {
  auto force = Place(NationType::FR, 606);
  // The flag is raised by hand so that the check after leaving proves it was cleared and not
  // merely never set.
  force->outOfsupplyAtTheStartOfTheMovementPhase = true;
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  GD::AddLandBattle(battle);
  segment->side = SideType::ProFrench;
  segment->BeforeNextSegment();
  EXPECT_TRUE(GD::landBattles().empty());
  EXPECT_FALSE(force->outOfsupplyAtTheStartOfTheMovementPhase);
  EXPECT_TRUE(test_support::LogContains("Move Segment BeforeNextSegment()"));
  segment->BeforeNextSegment();
  EXPECT_TRUE(GD::landBattles().empty()) << "also with no battle declared";
}

}  // namespace
