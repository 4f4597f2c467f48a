// The two campaigns of France's last defence, 1814 and 1815, played by scripted drivers with
// scripted dice: for two players on this device, and against the computer on either side. Each is
// set up, plays its first month, is saved, loaded and saved again to the same document before every
// segment, and plays on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "forces/LandForce.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

// The first month and the start of the second, for both sides.
constexpr int FIRST_MONTH_FRAMES = 240;

using test_support::ScenarioHarness;

// One leader's force steps to a free neighbour hex in its side's movement phase of that month.
struct ScriptedStep {
  SideType side;
  int year;
  int month;
  LeaderName leader;
};

struct DefenceGame {
  const char* name;
  ScenarioTitle title;
  unsigned seed;
  ScriptedStep pro;
  ScriptedStep anti;
  // Year * 100 + month of the last month a whole game plays, and of the month a first month ends in.
  int lastMonth;
  int secondMonth;
};

// The test's name shows the scenario, not the bytes of the row (which hold an address).
void PrintTo(const DefenceGame& game, std::ostream* out) { *out << game.name; }

const DefenceGame kGames[] = {
    // Victor steps out of Strasbourg in January; Blücher crosses towards the Moselle in February;
    // the last month played is May 1814.
    {"NapoleonAtBay",
     ScenarioTitle::NapoleonAtBay,
     1814,
     {SideType::ProFrench, 1814, 1, LeaderName::Victor},
     {SideType::AntiFrench, 1814, 2, LeaderName::Blucher},
     181406,
     181402},
    // Davout steps out of Paris in June; Blücher steps out of Namur in July; the last month played
    // is December 1815.
    {"Waterloo",
     ScenarioTitle::Waterloo,
     1815,
     {SideType::ProFrench, 1815, 6, LeaderName::Davout},
     {SideType::AntiFrench, 1815, 7, LeaderName::Blucher},
     181601,
     181507},
};

class LateFrenchDefenceScriptedGame : public ScenarioHarness {
 protected:
  void Begin(const DefenceGame& game, SideType computer) {
    test_support::SeedRandom(game.seed);
    auto scenario = Start(game.title);
    ASSERT_NE(scenario, nullptr);
    if (computer != SideType::None) {
      scenario->gameType = GameType::SoloAI;
      scenario->aiSide = computer;
    }
    for (const ScriptedStep& step : {game.pro, game.anti})
      moves[step.side] = [step](int year, int month) {
        if (year == step.year && month == step.month)
          if (auto force = ForceOf(step.leader)) Relocate(force, EmptyNeighbour(step.leader));
      };
  }
  static int YearMonth(const test_support::ScriptedEnd& end) { return end.year * 100 + end.month; }
};

class LateFrenchDefenceTwoPlayersTest : public LateFrenchDefenceScriptedGame,
                                        public ::testing::WithParamInterface<DefenceGame> {};

TEST_P(LateFrenchDefenceTwoPlayersTest, TheGamePlaysToItsEndAndAReloadedGamePlaysOnAlike) {
  const DefenceGame& game = GetParam();
  Begin(game, SideType::None);
  auto whole = PlayToEnd(false);
  ASSERT_TRUE(whole.ended);
  EXPECT_EQ(YearMonth(whole), game.lastMonth) << "the scenario's last month";
  EXPECT_NE(whole.winner, SideType::None);

  Restart();
  Begin(game, SideType::None);
  auto plain = PlayToEnd(false, FIRST_MONTH_FRAMES);
  Restart();
  Begin(game, SideType::None);
  auto reloaded = PlayToEnd(true, FIRST_MONTH_FRAMES);
  EXPECT_GE(YearMonth(plain), game.secondMonth) << "past the first month";
  EXPECT_GT(reloaded.reloads, 30);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
  EXPECT_EQ(reloaded.segments, plain.segments);
  EXPECT_EQ(reloaded.document, plain.document);
  EXPECT_GT(saves, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LateFrenchDefenceTwoPlayersTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer's tables are saved with the game, so what is saved reads back to the same document
// before every segment whichever side it plays.
class LateFrenchDefenceComputerTest : public LateFrenchDefenceScriptedGame,
                                      public ::testing::WithParamInterface<std::tuple<DefenceGame, SideType>> {};

TEST_P(LateFrenchDefenceComputerTest, EverySaveReadsBackToTheSameDocument) {
  const auto& [game, computer] = GetParam();
  Begin(game, computer);
  auto reloaded = PlayToEnd(true, FIRST_MONTH_FRAMES);
  EXPECT_GE(YearMonth(reloaded), game.secondMonth) << "played into the second month";
  EXPECT_GT(reloaded.reloads, 30);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
}

INSTANTIATE_TEST_SUITE_P(ScenariosAndSides, LateFrenchDefenceComputerTest,
                         ::testing::Combine(::testing::ValuesIn(kGames),
                                            ::testing::Values(SideType::ProFrench, SideType::AntiFrench)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + EnumName(std::get<1>(info.param));
                         });

}  // namespace
