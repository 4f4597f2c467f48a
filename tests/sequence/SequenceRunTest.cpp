// Advancing the sequence: one segment queued per Run, jumps and repeats, the end of the game, the
// rule shown by the rulebook, the queue and the progress counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "support/TurnFixture.h"

namespace {

using test_support::TurnTest;

// A battle-round segment whose next number the test sets, and which records its own calls in a list.
class ScriptedSegment : public StartOfBattleRoundSegment {
 public:
  // The list is borrowed and not owned, so it has to outlive the segment; the tests pass the call
  // record of the scenario.
  ScriptedSegment(SideType side, std::vector<std::string>* record) : StartOfBattleRoundSegment(side), record_(record) {}
  int CustomNextSegment() override { return next; }
  void BeforeNextSegment() override { record_->push_back("segment left"); }
  // Returning false lets the sequence go on within the same call, which is why "segment left" can
  // follow "PrepareRun" in the record of a single run.
  bool PrepareRun() override {
    record_->push_back("PrepareRun");
    return false;
  }
  // A negative completion stands for a segment without steps, so setting one member switches both
  // answers.
  bool IsUsingSteps() const override { return completion >= 0; }
  float StepsCompletion() const override { return completion; }

  // -1 asks for no jump and leaves the order to the table, 0 repeats the segment, and another
  // number asks for the segment under that key.
  int next = -1;
  float completion = -1;

 private:
  std::vector<std::string>* record_;
};

class SequenceRunTest : public TurnTest {
 protected:
  // Replaces the table's entry under the number or adds one. Whatever class stood there, the new
  // segment is a StartOfBattleRoundSegment of the ProFrench side, and the calls it records carry
  // that name.
  std::shared_ptr<ScriptedSegment> Script(int number) {
    auto segment = std::make_shared<ScriptedSegment>(SideType::ProFrench, &scenario->calls);
    sequence->segments[number] = segment;
    return segment;
  }
  // Gives null beyond the end of the queue, so a queue that is too short fails the comparison and
  // is not read out of bounds.
  std::shared_ptr<Segment> Queued(std::size_t index) const {
    const auto& queue = sequence->ScheduledSegments();
    return index < queue.size() ? queue[index] : nullptr;
  }
  // Marks each announcement of a segment in the scenario's record.
  void RecordAnnouncements() {
    GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &SequenceRunTest::HeardNextSegmentMark);
  }
  void HeardNextSegmentMark() { scenario->calls.push_back("NextSegment"); }
};

TEST_F(SequenceRunTest, RunQueuesTheNextSegmentAndRunsNothing) {
  RecordSegmentStarts();
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 40);
  ASSERT_EQ(sequence->scheduledSegmentsCount(), 1);
  EXPECT_EQ(Queued(0), sequence->segments.at(40));
  // The number moves on with each Run although segment 40 has not run yet, so repeated calls queue
  // successive segments.
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 50);
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 2);
  EXPECT_TRUE(started.empty());
}

TEST_F(SequenceRunTest, ASegmentRepeatedUnderItsNumberKeepsItsStepsAndAJumpClearsThem) {
  auto round = Script(1600);
  round->next = 0;
  sequence->segmentNumber = 1600;
  round->StepPerformed(SegmentStepType::General);
  // The same step again is not stored twice, so the count stays at one.
  round->StepPerformed(SegmentStepType::General);
  EXPECT_EQ(round->performedSteps.size(), 1u);
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 1600);
  EXPECT_EQ(Queued(0), round);
  EXPECT_TRUE(round->HasStepBeenPerformed(SegmentStepType::General));

  auto loop = Script(1790);
  // Unlike the repeat above, this reaches 1600 from another number. The segment starts afresh, and
  // its earlier step would otherwise make it skip work in the new round.
  loop->next = 1600;
  sequence->segmentNumber = 1790;
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 1600);
  EXPECT_TRUE(round->performedSteps.empty());
}

TEST_F(SequenceRunTest, ANextNumberThatIsNoKeyIsLoggedAndReplacedByTheNextGreaterKey) {
  auto jumping = Script(1570);
  // 1575 lies between the keys 1570 and 1590, so the sequence goes on at 1590 and does not stop.
  jumping->next = 1575;
  sequence->segmentNumber = 1570;
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 1590);
  ASSERT_NE(Queued(0), nullptr);
  EXPECT_EQ(Queued(0), sequence->segments.at(1590));
  EXPECT_TRUE(test_support::LogContains("segment 1575 after 1570 is not in the table; 1590 follows instead"));

  // No key is greater than 9500, so the replacement here is the end of the turn at 9000. The queue
  // still holds 1590 from the first Run, hence index 1 below.
  jumping->next = 9500;
  sequence->segmentNumber = 1570;
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 9000);
  EXPECT_EQ(Queued(1), sequence->segments.at(9000));
}

TEST_F(SequenceRunTest, ATableWithoutTheReplacementQueuesNothing) {
  // 2805 is now the last key and the end of turn that would stand in is gone too, so the number
  // stays where it was.
  sequence->segments.erase(9000);
  sequence->segmentNumber = 2805;
  sequence->Run();
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
  EXPECT_EQ(sequence->segmentNumber, 2805);
  EXPECT_TRUE(test_support::LogContains("no segment to schedule"));
}

TEST_F(SequenceRunTest, ResumeQueuesTheSavedSegmentAgainOrRunsOnFromANumberThatIsNoKey) {
  // A number that is a key is queued again itself, because its segment may not have finished; 1575
  // and 0 are no keys and go on to the next greater one.
  const std::vector<std::pair<int, int>> cases{{1570, 1570}, {1575, 1590}, {0, 40}};
  for (const auto& [saved, queued] : cases) {
    // Empties the queue of the previous case, so that each case can expect exactly one entry.
    sequence->ResetScheduling();
    sequence->segmentNumber = saved;
    sequence->Resume();
    ASSERT_EQ(sequence->scheduledSegmentsCount(), 1) << saved;
    EXPECT_EQ(Queued(0), sequence->segments.at(queued)) << saved;
    EXPECT_EQ(sequence->segmentNumber, queued) << saved;
  }
}

TEST_F(SequenceRunTest, LeavingASegmentCallsItsHookThenTheScenariosButNothingAfterTheEndOfTurn) {
  Script(1600);
  sequence->segmentNumber = 1600;
  sequence->Run();
  EXPECT_EQ(scenario->calls, (std::vector<std::string>{"segment left", "BeforeNextSegment"}));
  scenario->calls.clear();
  // At 0 there is no segment to leave, so neither hook is called and the month simply begins at
  // 40.
  sequence->segmentNumber = 0;
  sequence->Run();
  EXPECT_TRUE(scenario->calls.empty());
  EXPECT_EQ(sequence->segmentNumber, 40);
}

TEST_F(SequenceRunTest, AVictoryWonWhileLeavingASegmentSendsTheSequenceToTheFinalSegment) {
  scenario->endsGameWhenLeaving = true;
  sequence->segmentNumber = 1520;
  sequence->Run();
  ASSERT_EQ(sequence->scheduledSegmentsCount(), 1);
  EXPECT_EQ(Queued(0), sequence->finalSegment);
  // The final segment has no key, so the number stays at 1520, and its weight is not added to the
  // progress either.
  EXPECT_EQ(sequence->segmentNumber, 1520);
  sequence->Run();
  EXPECT_EQ(Queued(1), sequence->finalSegment) << "every later Run too";
  EXPECT_EQ(sequence->timeValueExecuted, 0);
}

TEST_F(SequenceRunTest, TheGameEndsOnAnImmediateVictoryASurrenderOrThePassingOfTheLastMonth) {
  EXPECT_FALSE(sequence->GameEnds());
  scenario->immediateVictoryConditionType = VictoryConditionType::Marengo_France;
  EXPECT_TRUE(sequence->GameEnds());
  // Each cause is taken back before the next is tried, or the earlier one would keep the later
  // checks true.
  scenario->immediateVictoryConditionType = VictoryConditionType::None;

  auto header = std::make_shared<GameHeader>();
  header->victoryLevel = "Victory_Surrender";
  GD::SetGameHeader(header);
  EXPECT_FALSE(sequence->GameEnds()) << "a surrender counts in online games only";
  header->gameType = GameType::Online;
  EXPECT_TRUE(sequence->GameEnds());
  header->victoryLevel.clear();
  EXPECT_FALSE(sequence->GameEnds());

  sequence->year = 1806;
  EXPECT_TRUE(sequence->GameEnds());
}

TEST_F(SequenceRunTest, AShownRuleSteersTheCurrentSegmentOnlyInTheRulebooksGame) {
  UD::shared()->currentRule = 1570;
  sequence->segmentNumber = 1100;
  EXPECT_EQ(sequence->CurrentSegment(), sequence->segments.at(1100)) << "a real game ignores the rulebook";
  EXPECT_EQ(sequence->CurrentSegmentNumber(), 1100);
  sequence->Run();
  EXPECT_EQ(sequence->segmentNumber, 1500);

  auto help = std::make_shared<HelpScenario>();
  // The rulebook's scenario becomes the shared one as well as the sequence's own before the shown
  // rule is tried.
  GD::shared()->scenario = help;
  GameSequence rulebook(help);
  rulebook.segmentNumber = 1100;
  EXPECT_EQ(rulebook.CurrentSegment(), rulebook.segments.at(1570));
  // A shown rule that is no key gives null. There is no move to the next greater key as there is
  // in Run.
  UD::shared()->currentRule = 1575;
  EXPECT_EQ(rulebook.CurrentSegment(), nullptr);
  // 0 means that no rule is shown, and the sequence's own number counts again.
  UD::shared()->currentRule = 0;
  EXPECT_EQ(rulebook.CurrentSegment(), rulebook.segments.at(1100));
}

// A fresh sequence stands at 0, which is no key, so callers get -1 and null until the first Run.
TEST_F(SequenceRunTest, TheCurrentNumberCountsOnlyWhenItIsAKey) {
  sequence->segmentNumber = 0;
  EXPECT_EQ(sequence->CurrentSegmentNumber(), -1);
  EXPECT_EQ(sequence->CurrentSegment(), nullptr);
  sequence->segmentNumber = 2805;
  EXPECT_EQ(sequence->CurrentSegmentNumber(), 2805);
}

TEST_F(SequenceRunTest, TheQueuedSegmentIsAnnouncedShownToTheScenarioThenRun) {
  RecordAnnouncements();
  auto first = Script(1600);
  auto second = Script(1610);
  sequence->ScheduleSegment(first);
  sequence->ScheduleSegment(second);
  // The first segment is now queued twice. Unscheduling takes out its earliest entry alone, which
  // leaves the second segment at the front and the first behind it.
  sequence->ScheduleSegment(first);
  sequence->UnScheduleSegment(first);
  ASSERT_EQ(sequence->scheduledSegmentsCount(), 2);
  EXPECT_EQ(Queued(0), second);
  sequence->segmentNumber = 1610;
  sequence->RunNextScheduledSegment();
  EXPECT_EQ(scenario->calls, (std::vector<std::string>{"NextSegment", "BeforeSegment StartOfBattleRoundSegment 1610",
                                                       "PrepareRun", "segment left", "BeforeNextSegment"}));
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 2) << "the one that ran queued the next";
  sequence->ResetScheduling();
  // Running an empty queue does nothing, so it can be called without checking the count.
  sequence->RunNextScheduledSegment();
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
}

// The counters' display, holding its synchronisation when told, with each hold and release in the record.
class HoldingDisplay : public test_support::RecordingLandForceDisplay {
 public:
  explicit HoldingDisplay(std::vector<std::string>* record) : record_(record) {}
  void HoldSynchronization() override { record_->push_back("hold"); }
  void ReleaseSynchronization() override { record_->push_back("release"); }

 private:
  std::vector<std::string>* record_;
};

TEST_F(SequenceRunTest, ASegmentsRunAndTheLeavingOfASegmentHoldTheCountersUntilTheyEnd) {
  auto display = std::make_shared<HoldingDisplay>(&scenario->calls);
  SceneViews::SetLandForceDisplay(display);
  auto segment = Script(1610);
  sequence->segmentNumber = 1610;
  sequence->ScheduleSegment(segment);
  sequence->RunNextScheduledSegment();
  // The run of the segment holds the counters, and leaving it, which happens inside that run,
  // holds them again. The holds nest: a display has to stay held until the outer release, not the
  // first one.
  EXPECT_EQ(scenario->calls,
            (std::vector<std::string>{"hold", "BeforeSegment StartOfBattleRoundSegment 1610", "PrepareRun", "hold",
                                      "segment left", "BeforeNextSegment", "release", "release"}));
  // The player's next-phase command leaves the segment outside any run.
  scenario->calls.clear();
  sequence->segmentNumber = 1610;
  sequence->Run();
  EXPECT_EQ(scenario->calls, (std::vector<std::string>{"hold", "segment left", "BeforeNextSegment", "release"}));
  // The display writes into the scenario's record through a plain pointer, so it is taken out of
  // the shared views before that record can go away.
  SceneViews::SetLandForceDisplay({});
}

TEST_F(SequenceRunTest, ThePlayersPhaseEndWeighsTheMonthAndEachQueuedSegmentAddsItsWeight) {
  EXPECT_EQ(sequence->ProgressFill(), 0.0f) << "nothing scheduled";
  sequence->ScheduleSegment(sequence->segments.at(40));
  // Starting drops the segment queued above and sets the total anew, so what was queued earlier
  // does not count towards the phase.
  sequence->StartScheduling();
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0);
  // 65 segments of 5, the four mandatory withdrawals weigh 10.
  EXPECT_EQ(sequence->timeValueScheduled, 345);
  sequence->Run();
  sequence->Run();
  // Segments 40 and 50 weigh 5 each and count as soon as they are queued; neither has run.
  EXPECT_EQ(sequence->timeValueExecuted, 10);
  EXPECT_FLOAT_EQ(sequence->ProgressFill(), 10.0f / 345.0f);

  auto stepped = Script(1600);
  stepped->completion = 0.25f;
  // While the current segment works in steps, the bar shows that segment's own completion in place
  // of the share of the month.
  sequence->segmentNumber = 1600;
  EXPECT_FLOAT_EQ(sequence->ProgressFill(), 0.25f);

  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  sequence->StartScheduling();
  EXPECT_EQ(sequence->timeValueScheduled, 5) << "an online game hands over after one phase";
  EXPECT_EQ(sequence->timeValueExecuted, 0);
}

TEST_F(SequenceRunTest, TheBaseSequenceRunsItsSegmentAtOnce) {
  Sequence base;
  auto record = std::make_shared<ScriptedSegment>(SideType::ProFrench, &scenario->calls);
  base.segments[10] = record;
  // The first Run goes to key 10 and calls PrepareRun directly, with no queue between as in
  // GameSequence.
  base.Run();
  EXPECT_EQ(base.segmentNumber, 10);
  EXPECT_EQ(scenario->calls.front(), "PrepareRun");
  base.segmentNumber = 10;
  // The base class has no replacement for an unknown number, whereas GameSequence would go on at
  // another key.
  record->next = 20;
  base.Run();
  EXPECT_EQ(base.segmentNumber, 10) << "20 is no key: nothing happens";
}

}  // namespace
