// The final campaign with the computer on both sides, headless, from its set-up of May 1812: saved
// and read back at the start of every month, the game writes the same document, and it ends its
// months as a game of the same seed that never reloads.
//
// By default the first months; PELLMOOR_SOAK_FULL=1 plays the year to April 1813, through the
// satellites' desertion of December 1812 and the change of rules of March 1813;
// PELLMOOR_SOAK_FINAL_MONTHS=N plays N months.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

int EnvMonths() {
  const char* full = std::getenv("PELLMOOR_SOAK_FULL");
  if (full && std::string(full) == "1") return 12;
  const char* months = std::getenv("PELLMOOR_SOAK_FINAL_MONTHS");
  int value = months ? std::atoi(months) : 0;
  return value > 0 ? value : 2;
}

// The first line where the two documents part, after the element lines that lead to it.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t start = 0;
  std::string context;
  while (start < a.size() && start < b.size()) {
    const std::size_t endA = a.find('\n', start);
    const std::size_t endB = b.find('\n', start);
    const std::string lineA = a.substr(start, endA - start);
    const std::string lineB = b.substr(start, endB - start);
    if (lineA != lineB)
      return "\n  after: " + context + "\n  one:   " + lineA.substr(0, 400) + "\n  other: " + lineB.substr(0, 400);
    if (lineA.find("<LU") == std::string::npos) context = lineA.substr(0, 200);
    if (endA == std::string::npos || endB == std::string::npos) break;
    start = endA + 1;
  }
  return "\n  the documents differ in length";
}

class FinalGlorySoakTest : public test_support::ScenarioHarness {
 protected:
  static constexpr int kFramesPerMonth = 5000;
  // Every month is saved and read back at the pro-French begin turn.
  static constexpr int kMonthStart = 1100;

  static int MonthsPlayed() { return GD::GameSequence()->year * 12 + GD::GameSequence()->month; }

  // The document the game writes after the months, its forces numbered in order; failures name
  // the month and the segment.
  std::string PlayMonths(int seed, int months, bool reload) {
    test_support::SeedRandom(std::uint32_t(seed));
    auto scenario = Start(ScenarioTitle::FinalGlory);
    if (!scenario) return "";
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::Both;
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    runtime->SendBeginGame();
    const int start = MonthsPlayed();
    int month = start;
    int frames = 0;
    int lastStarted = -1;
    while (MonthsPlayed() - start < months) {
      auto sequence = GD::GameSequence();
      const std::string where = std::to_string(sequence->year) + "-" + std::to_string(sequence->month) + " segment " +
                                std::to_string(sequence->segmentNumber);
      if (runtime->gameEnded()) {
        ADD_FAILURE() << "the campaign ended in " << where;
        return "";
      }
      if (MonthsPlayed() != month) {
        month = MonthsPlayed();
        frames = 0;
      }
      if (++frames > kFramesPerMonth) {
        ADD_FAILURE() << "the month does not end: " << where;
        return "";
      }
      if (sequence->scheduledSegmentsCount() == 0) {
        engine::Headless::Step(1);
        if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !runtime->gameEnded()) {
          ADD_FAILURE() << where << " waits for a person";
          return "";
        }
        continue;
      }
      const int queued = sequence->segmentNumber;
      if (reload && queued == kMonthStart && queued != lastStarted) {
        const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
        const std::string after = WithForcesNumberedInOrder(SaveAndReload());
        if (after != before) {
          ADD_FAILURE() << "read back in " << where << ", the game writes another document"
                        << FirstDifference(before, after);
          return "";
        }
      }
      engine::Headless::Step(1);
      lastStarted = queued;
      if (HasFatalFailure()) return "";
    }
    return WithForcesNumberedInOrder(GD::shared()->ToXML(false));
  }
};

TEST_F(FinalGlorySoakTest, AGameReadBackEveryMonthEndsItsMonthsAsAStraightGameOfTheSameSeed) {
  const int months = EnvMonths();
  const std::string reloaded = PlayMonths(11, months, true);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(reloaded.empty());
  Restart();
  const std::string straight = PlayMonths(11, months, false);
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(reloaded == straight) << "the reloaded game and the straight one part:"
                                    << FirstDifference(straight, reloaded);
}

}  // namespace
