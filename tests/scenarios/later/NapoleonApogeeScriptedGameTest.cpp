// Games of 1806-1807 played headless by scripted drivers: for two players on this device, set up,
// played, saved, loaded and saved again to the same document before every segment, and played on to
// the same end as a game never reloaded; and against the computer on either side, its first months
// read back alike in the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/later/NapoleonApogee.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

// Into the second month against the computer, each segment read back.
constexpr int COMPUTER_FRAMES = 110;
// About half the game for two players: reloading before every segment of the whole game would
// take too long for one test.
constexpr int FRAMES = 300;

class NapoleonApogeeScriptedGameTest : public ScenarioHarness {
 protected:
  void Arrange() {
    // Davout marches on Leipzig in the first month; the Prussians fall back on Berlin in November.
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1806 && month == 10)
        if (auto davout = ForceOf(LeaderName::Davout)) Relocate(davout, Hex("Wurzburg"));
    };
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1806 && month == 11)
        if (auto brunswick = ForceOf(LeaderName::Brunswick)) Relocate(brunswick, Hex("Magdeburg"));
    };
  }
};

TEST_F(NapoleonApogeeScriptedGameTest, TwoPlayersPlayToTheEndAndAReloadedGamePlaysOnAlike) {
  test_support::SeedRandom(1806);
  Start(ScenarioTitle::NapoleonApogee);
  Arrange();
  auto plain = PlayToEnd(false);
  ASSERT_TRUE(plain.ended);
  EXPECT_EQ(plain.year * 100 + plain.month, 180708) << "the last month played is July 1807";
  EXPECT_NE(plain.winner, SideType::None);

  Restart();
  test_support::SeedRandom(1806);
  Start(ScenarioTitle::NapoleonApogee);
  Arrange();
  auto part = PlayToEnd(false, FRAMES);
  ASSERT_FALSE(part.ended);
  EXPECT_GE(part.year * 100 + part.month, 180612) << "played past the first months";

  Restart();
  test_support::SeedRandom(1806);
  Start(ScenarioTitle::NapoleonApogee);
  Arrange();
  auto reloaded = PlayToEnd(true, FRAMES);
  EXPECT_GT(reloaded.reloads, 50);
  EXPECT_EQ(reloaded.year * 100 + reloaded.month, part.year * 100 + part.month);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
  EXPECT_EQ(reloaded.segments, part.segments);
  EXPECT_EQ(reloaded.winner, part.winner);
  EXPECT_EQ(reloaded.document, part.document);
  EXPECT_GT(saves, 0) << "the game saved itself along the way";
}

TEST_F(NapoleonApogeeScriptedGameTest, TheComputerOnEitherSidePlaysTheFirstMonthsReadBackAlike) {
  for (SideType computer : {SideType::ProFrench, SideType::AntiFrench}) {
    if (computer != SideType::ProFrench) Restart();
    test_support::SeedRandom(7);
    auto scenario = Start(ScenarioTitle::NapoleonApogee);
    ASSERT_NE(scenario, nullptr);
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = computer;
    auto played = PlayToEnd(true, COMPUTER_FRAMES);
    EXPECT_TRUE(test_support::EveryReloadAlike(played)) << EnumName(computer);
    EXPECT_GE(played.year * 100 + played.month, 180611) << EnumName(computer) << " played on past the first month";
    EXPECT_EQ(GD::scenario()->aiSide, computer);
    EXPECT_FALSE(HasFatalFailure());
  }
}

}  // namespace
