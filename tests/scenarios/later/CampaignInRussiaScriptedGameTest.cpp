// A game of 1812 for two players on this device, played by scripted drivers with scripted dice: set
// up, its first month for both sides, saved, loaded and saved again to the same document, and played
// on to the same end as a game never reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

class CampaignInRussiaScriptedGameTest : public ScenarioHarness {
 protected:
  void Arrange() {
    // The Grande Armée's centre marches on Vilna in its first month, the Russians fall back on
    // Smolensk in July.
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1812 && month == 5)
        if (auto ney = ForceOf(LeaderName::Ney)) Relocate(ney, Hex("Kovno"));
    };
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1812 && month == 7)
        if (auto barclay = ForceOf(LeaderName::Barclay)) Relocate(barclay, Hex("Smolensk"));
    };
  }
};

TEST_F(CampaignInRussiaScriptedGameTest, TheFirstMonthSavesAndLoadsToTheSameDocumentAndPlaysOnAlike) {
  test_support::SeedRandom(1812);
  test_support::ScriptRolls({2, 1});
  Start(ScenarioTitle::Russia);
  Arrange();
  EXPECT_EQ(GD::scenario()->aiStrategies, (std::vector<AIStrategy>{AIStrategy::Center, AIStrategy::North}));
  auto plain = PlayToEnd(false);
  ASSERT_TRUE(plain.ended);
  EXPECT_EQ(plain.year * 100 + plain.month, 181301) << "the last month played is December 1812";
  EXPECT_NE(plain.winner, SideType::None);

  Restart();
  test_support::SeedRandom(1812);
  test_support::ScriptRolls({2, 1});
  Start(ScenarioTitle::Russia);
  Arrange();
  auto reloaded = PlayToEnd(true);
  ASSERT_TRUE(reloaded.ended);
  EXPECT_GT(reloaded.reloads, 50);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
  EXPECT_EQ(reloaded.segments, plain.segments);
  EXPECT_EQ(reloaded.winner, plain.winner);
  EXPECT_EQ(reloaded.document, plain.document);
  EXPECT_GT(saves, 0) << "the game saved itself along the way";
}

}  // namespace
