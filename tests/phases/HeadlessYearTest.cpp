// A year of play without interface: both sides played by people who end each phase that waits, one
// segment a frame, from January to December 1805 and the final segment.
#include <gtest/gtest.h>

#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "infra/LocalizeManager.h"
#include "support/TurnFixture.h"
#include "units/Leader.h"

namespace {

using test_support::TurnTest;

class HeadlessYearTest : public TurnTest {
 protected:
  void HeardStart() {
    auto game = GD::GameSequence();
    numbers.push_back(game->segmentNumber);
    frames.push_back(engine::Engine::Instance().FrameCount());
    if (game->segmentNumber == 2100) neyInjury.push_back(GD::shared()->injuredLeaders.at(LeaderName::Ney));
  }
  void Listen() { GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &HeadlessYearTest::HeardStart); }

  std::vector<int> numbers;
  std::vector<long> frames;
  std::vector<int> neyInjury;
};

TEST_F(HeadlessYearTest, TwelveMonthsRunEverySegmentInOrderOnePerFrameThenTheFinalSegment) {
  AddScheduler();
  Listen();
  GE::GetOrCreate<ScenarioLoadEvent>()->SetScenario(scenario, false);
  GD::NewGame(scenario);
  GD::InjureLeader(LeaderName::Ney, 3);
  auto game = GD::GameSequence();
  std::vector<int> month;
  for (const auto& [number, segment] : game->segments) month.push_back(number);
  ASSERT_EQ(month.size(), 65u);
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();

  int presses = 0, confirmations = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    engine::Headless::Step(1);
    if (game->scheduledSegmentsCount() > 0) continue;
    if (GE::GetOrCreate<RuntimeGameEvent>()->gameEnded()) break;
    NextPhaseCommand::GoToNextPhase();
    // Nobody moves, so each movement phase asks before it ends.
    if (hud->Confirm()) ++confirmations;
    ++presses;
  }

  // The movement segment's first run queues it once more, so it starts twice in each half.
  std::vector<int> expected;
  for (int m = 0; m < 12; ++m)
    for (int number : month) {
      expected.push_back(number);
      if (number % 1000 == 570) expected.push_back(number);
    }
  expected.push_back(0);
  EXPECT_EQ(numbers, expected) << "twelve months of 65 segments, the movement twice, then the final segment";
  EXPECT_EQ(scenario->calls.back(), "BeforeSegment FinalSegment 0");
  EXPECT_EQ(game->year, 1806);
  EXPECT_EQ(game->month, 1);
  for (std::size_t i = 1; i < frames.size(); ++i) ASSERT_LT(frames[i - 1], frames[i]) << "two segments in one frame";

  EXPECT_EQ(presses, 48) << "each side's begin-turn and movement wait for the player";
  EXPECT_EQ(confirmations, 24);
  EXPECT_EQ(hud->Count("AskConfirmation " + L::Str("Step_Move_Warning")), 24);
  EXPECT_EQ(hud->Count("ShowScenarioInformation"), 2);
  EXPECT_EQ(hud->Count("ShowNewTurnWindow ProFrench") + hud->Count("ShowNewTurnWindow AntiFrench"), 22);
  EXPECT_EQ(neyInjury, (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "one month of healing a month";
  // 73 from the begin-turns, the movements and the end; then each half's attrition, alliance,
  // production, removal and siege segments save once, and its battle segments that save on entry
  // with no battle to fight: declare combat, both city shelters, the four voluntary and two
  // mandatory withdrawals, both joins, the end of round.
  EXPECT_EQ(saves, 73 + 24 * 5 + 24 * 12)
      << "at the start and end of each begin-turn, at each movement's first run, at each attrition, alliance, "
         "production, removal and siege segment, in each battle phase, and once at the end";

  engine::Headless::Step(10);
  EXPECT_EQ(numbers.size(), expected.size()) << "the game rests";
  EXPECT_EQ(game->scheduledSegmentsCount(), 0);
}

TEST_F(HeadlessYearTest, UnderTheCampaignNavalRulesAFleetlessYearPassesTheNavalBattleSegmentsOver) {
  scenario->naval = true;
  AddScheduler();
  Listen();
  GE::GetOrCreate<ScenarioLoadEvent>()->SetScenario(scenario, false);
  GD::NewGame(scenario);
  GD::InjureLeader(LeaderName::Ney, 3);
  auto game = GD::GameSequence();
  std::vector<int> month;
  for (const auto& [number, segment] : game->segments) month.push_back(number);
  ASSERT_EQ(month.size(), 87u);
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();

  int presses = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    engine::Headless::Step(1);
    if (game->scheduledSegmentsCount() > 0) continue;
    if (GE::GetOrCreate<RuntimeGameEvent>()->gameEnded()) break;
    NextPhaseCommand::GoToNextPhase();
    hud->Confirm();
    ++presses;
  }

  // With no fleet to intercept and no battle begun, each x200 jumps to the naval movement x350.
  std::vector<int> expected;
  for (int m = 0; m < 12; ++m)
    for (int number : month) {
      int inHalf = number % 1000;
      if (inHalf > 200 && inHalf < 350) continue;
      expected.push_back(number);
      if (inHalf == 570) expected.push_back(number);
    }
  expected.push_back(0);
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(presses, 72) << "the naval movement of each half waits for the player too";
  EXPECT_EQ(hud->Count("AskConfirmation " + L::Str("Step_Move_Warning")), 48);
}

}  // namespace
