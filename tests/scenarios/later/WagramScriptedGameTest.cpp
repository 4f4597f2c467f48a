// A game of 1809 for two players on this device, played by scripted drivers with scripted dice,
// without options and with both: set up, its first months for both sides, saved, loaded and saved
// again to the same document, and played on to the same end as a game never reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {
// Past the first alliance segments and the July arrivals would be too long with a reload before
// every segment: the first months are enough to show a faithful reload.
constexpr int FRAMES = 200;

using test_support::ScenarioHarness;

class WagramScriptedGameTest : public ScenarioHarness {
 protected:
  void Arrange() {
    // The Archduke steps out of Vienna at once; Davout leaves Ratisbon once the freeze is over.
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1809 && month == 3)
        if (auto charles = ForceOf(LeaderName::Charles)) Relocate(charles, EmptyNeighbour(LeaderName::Charles));
    };
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1809 && month == 4)
        if (auto davout = ForceOf(LeaderName::Davout)) Relocate(davout, EmptyNeighbour(LeaderName::Davout));
    };
  }
  // The game played for its first months twice, once reloaded before every segment: the same
  // documents, segments and end.
  void ReloadFaithfully(const std::vector<OptionType>& options) {
    test_support::SeedRandom(1809);
    Start(ScenarioTitle::Wagram, options);
    Arrange();
    EXPECT_EQ(later_war::ForcesInPlay(false).size(), options.empty() ? 35u : 36u);
    auto plain = PlayToEnd(false, FRAMES);
    ASSERT_FALSE(plain.ended);
    EXPECT_GE(plain.year * 100 + plain.month, 180904) << "played past the first month";

    Restart();
    test_support::SeedRandom(1809);
    Start(ScenarioTitle::Wagram, options);
    Arrange();
    auto reloaded = PlayToEnd(true, FRAMES);
    EXPECT_GT(reloaded.reloads, 30);
    EXPECT_EQ(reloaded.year * 100 + reloaded.month, plain.year * 100 + plain.month);
    EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
    EXPECT_EQ(reloaded.segments, plain.segments);
    EXPECT_EQ(reloaded.document, plain.document);
    EXPECT_GT(saves, 0) << "the game saved itself along the way";
    EXPECT_TRUE(WalcherinLinked()) << "the links come back with every load";
    EXPECT_EQ(GD::scenario()->IsOptionPlayed(OptionType::Wagram_Tyrol), !options.empty());
  }
  static bool WalcherinLinked() {
    auto grid = GD::map();
    int walcherin = grid->GetHexFromName("Walcherin");
    return grid->IsHexConnection(walcherin, grid->GetHexFromName("Amsterdam"), HexSideType::SeaCrossing) &&
           grid->IsHexConnection(walcherin, grid->GetHexFromName("Antwerp"), HexSideType::SeaCrossing);
  }
};

TEST_F(WagramScriptedGameTest, TheWholeGameEndsInOctoberWithAWinner) {
  test_support::SeedRandom(1809);
  Start(ScenarioTitle::Wagram);
  Arrange();
  auto whole = PlayToEnd(false);
  ASSERT_TRUE(whole.ended);
  EXPECT_EQ(whole.year * 100 + whole.month, 180911) << "the last month played is October 1809";
  EXPECT_NE(whole.winner, SideType::None);
  EXPECT_TRUE(WalcherinLinked());
}

TEST_F(WagramScriptedGameTest, WithoutOptionsTheFirstMonthsReloadFaithfully) { ReloadFaithfully({}); }

TEST_F(WagramScriptedGameTest, WithBothOptionsTheFirstMonthsReloadFaithfully) {
  ReloadFaithfully({OptionType::Wagram_Poland, OptionType::Wagram_Tyrol});
}

}  // namespace
