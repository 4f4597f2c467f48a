// Games of 1814 played by scripted drivers with scripted dice: for two players on this device, and
// against the computer on either side. Each is set up, plays its first month, is saved, loaded and
// saved again to the same document before every segment, and plays on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

// The first month and the start of the second, for both sides.
constexpr int FIRST_MONTH_FRAMES = 160;

using test_support::ScenarioHarness;

class NapoleonAtBayScriptedGameTest : public ScenarioHarness {
 protected:
  // Victor steps out of Strasbourg in January; Blücher crosses towards the Moselle in February.
  void Arrange() {
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1814 && month == 1)
        if (auto victor = ForceOf(LeaderName::Victor)) Relocate(victor, EmptyNeighbour(LeaderName::Victor));
    };
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1814 && month == 2)
        if (auto blucher = ForceOf(LeaderName::Blucher)) Relocate(blucher, EmptyNeighbour(LeaderName::Blucher));
    };
  }
  void Begin(SideType computer) {
    test_support::SeedRandom(1814);
    auto scenario = Start(ScenarioTitle::NapoleonAtBay);
    ASSERT_NE(scenario, nullptr);
    if (computer != SideType::None) {
      scenario->gameType = GameType::SoloAI;
      scenario->aiSide = computer;
    }
    Arrange();
  }
  static int YearMonth(const test_support::ScriptedEnd& end) { return end.year * 100 + end.month; }
};

TEST_F(NapoleonAtBayScriptedGameTest, TwoPlayersPlayToTheEndAndAReloadedGamePlaysOnAlike) {
  Begin(SideType::None);
  auto whole = PlayToEnd(false);
  ASSERT_TRUE(whole.ended);
  EXPECT_EQ(YearMonth(whole), 181406) << "the last month played is May 1814";
  EXPECT_NE(whole.winner, SideType::None);

  Restart();
  Begin(SideType::None);
  auto plain = PlayToEnd(false, FIRST_MONTH_FRAMES);
  Restart();
  Begin(SideType::None);
  auto reloaded = PlayToEnd(true, FIRST_MONTH_FRAMES);
  EXPECT_GE(YearMonth(plain), 181402) << "past the first month";
  EXPECT_GT(reloaded.reloads, 30);
  EXPECT_TRUE(reloaded.reloadMismatches.empty())
      << "first mismatch before segment " << (reloaded.reloadMismatches.empty() ? "" : reloaded.reloadMismatches[0]);
  EXPECT_EQ(reloaded.segments, plain.segments);
  EXPECT_EQ(reloaded.document, plain.document);
  EXPECT_GT(saves, 0);
}

// The computer's plans of a phase are not part of the save, so a reloaded game against it may take
// other decisions later; what is saved reads back to the same document before every segment.
class NapoleonAtBayComputerGameTest : public NapoleonAtBayScriptedGameTest,
                                      public ::testing::WithParamInterface<SideType> {};

TEST_P(NapoleonAtBayComputerGameTest, EverySaveReadsBackToTheSameDocument) {
  const SideType computer = GetParam();
  Begin(computer);
  auto reloaded = PlayToEnd(true, FIRST_MONTH_FRAMES);
  EXPECT_GE(YearMonth(reloaded), 181402) << EnumName(computer) << " played into the second month";
  EXPECT_GT(reloaded.reloads, 30) << EnumName(computer);
  EXPECT_TRUE(reloaded.reloadMismatches.empty())
      << EnumName(computer) << ": first mismatch before segment "
      << (reloaded.reloadMismatches.empty() ? "" : reloaded.reloadMismatches[0]);
}

INSTANTIATE_TEST_SUITE_P(EitherSide, NapoleonAtBayComputerGameTest,
                         ::testing::Values(SideType::ProFrench, SideType::AntiFrench),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
