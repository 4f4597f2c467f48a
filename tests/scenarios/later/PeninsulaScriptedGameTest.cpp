// Games of the Peninsular War for two players on this device, played by scripted drivers with
// scripted dice: set up, the first months for both sides with the events between segments, saved,
// loaded and saved again to the same document, and played on to the same state as a game never
// reloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/HexGrid.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {
// The first months: reloading before every segment of a six-year war would take too long.
constexpr int FRAMES = 160;

using test_support::ScenarioHarness;

class PeninsulaScriptedGameTest : public ScenarioHarness {
 protected:
  // What each movement phase found at sea and among the sources, by month and side.
  struct Seen {
    std::vector<std::string> atSea;
    std::vector<int> seaSourceCapacity;
  };
  void Arrange(Seen& seen) {
    // The English carts of the month wait at sea when the allies move; the French find them turned
    // into a limited source the month after.
    moves[SideType::AntiFrench] = [&seen](int, int) {
      std::string here;
      for (const auto& force : ForcesAt(IbericaScenario::kAtSeaHex)) here += Describe(*force) + ";";
      seen.atSea.push_back(here);
    };
    moves[SideType::ProFrench] = [&seen](int, int) {
      seen.seaSourceCapacity.push_back(
          Map()->LimitedSupplyCapacity(early_scenario::NationColor(NationType::EN), IbericaScenario::kAtSeaHex));
    };
  }
  void PlaysAlikeWhenReloaded(ScenarioTitle title, int seed) {
    Seen first;
    test_support::SeedRandom(seed);
    Start(title);
    Arrange(first);
    auto plain = PlayToEnd(false, FRAMES);
    ASSERT_FALSE(plain.ended);
    ASSERT_GE(first.atSea.size(), 2u);
    EXPECT_EQ(first.atSea[0], "5 EN Supply;") << "the first month's English supply waits at sea";
    ASSERT_GE(first.seaSourceCapacity.size(), 2u);
    EXPECT_EQ(first.seaSourceCapacity[0], 0) << "before any allied movement";
    EXPECT_GT(first.seaSourceCapacity[1], 0) << "the carts at sea became a limited source";
    for (int segment : {2505, 2550, 2560, 2570})
      EXPECT_NE(std::find(plain.segments.begin(), plain.segments.end(), segment), plain.segments.end()) << segment;

    Restart();
    Seen again;
    test_support::SeedRandom(seed);
    Start(title);
    Arrange(again);
    auto reloaded = PlayToEnd(true, FRAMES);
    EXPECT_GT(reloaded.reloads, 20);
    EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
    EXPECT_EQ(reloaded.segments, plain.segments);
    EXPECT_EQ(reloaded.year * 100 + reloaded.month, plain.year * 100 + plain.month);
    EXPECT_EQ(reloaded.document, plain.document);
    EXPECT_EQ(again.atSea, first.atSea);
    EXPECT_GT(saves, 0) << "the game saved itself along the way";
  }
};

TEST_F(PeninsulaScriptedGameTest, TheWarOf1808SavesAndLoadsToTheSameDocumentAndPlaysOnAlike) {
  PlaysAlikeWhenReloaded(ScenarioTitle::PeninsulaWar, 1808);
}

TEST_F(PeninsulaScriptedGameTest, TheWarOf1811SavesAndLoadsToTheSameDocumentAndPlaysOnAlike) {
  PlaysAlikeWhenReloaded(ScenarioTitle::Spain, 1811);
}

}  // namespace
