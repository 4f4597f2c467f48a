// A game of 1813 for two players on this device, played by scripted drivers with scripted dice: set
// up, its first month for both sides, saved, loaded and saved again to the same document, and played
// on to the same end as a game never reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {
// About half the game, through the first alliance segments: reloading before every segment of the
// whole game would take too long for one test.
constexpr int FRAMES = 300;

using test_support::ScenarioHarness;

class StruggleOfNationsScriptedGameTest : public ScenarioHarness {
 protected:
  void Arrange() {
    // Davout steps out of Hanover in April; Blücher falls back from Dresden in May.
    moves[SideType::ProFrench] = [](int year, int month) {
      if (year == 1813 && month == 4)
        if (auto davout = ForceOf(LeaderName::Davout)) Relocate(davout, EmptyNeighbour(LeaderName::Davout));
    };
    moves[SideType::AntiFrench] = [](int year, int month) {
      if (year == 1813 && month == 5)
        if (auto blucher = ForceOf(LeaderName::Blucher)) Relocate(blucher, EmptyNeighbour(LeaderName::Blucher));
    };
  }
};

TEST_F(StruggleOfNationsScriptedGameTest, TheFirstMonthSavesAndLoadsToTheSameDocumentAndPlaysOnAlike) {
  test_support::SeedRandom(1813);
  Start(ScenarioTitle::StruggleOfNations);
  Arrange();
  int entrenched = 0;
  for (const auto& force : later_war::ForcesInPlay(false)) entrenched += force->IsEntrenched() ? 1 : 0;
  EXPECT_EQ(entrenched, 3) << "Danzig's two garrisons and the Saxons";
  auto whole = PlayToEnd(false);
  ASSERT_TRUE(whole.ended);
  EXPECT_EQ(whole.year * 100 + whole.month, 181401) << "the last month played is December 1813";
  EXPECT_NE(whole.winner, SideType::None);

  Restart();
  test_support::SeedRandom(1813);
  Start(ScenarioTitle::StruggleOfNations);
  Arrange();
  auto plain = PlayToEnd(false, FRAMES);
  ASSERT_FALSE(plain.ended);
  EXPECT_GE(plain.year * 100 + plain.month, 181306) << "played past the first months";

  Restart();
  test_support::SeedRandom(1813);
  Start(ScenarioTitle::StruggleOfNations);
  Arrange();
  auto reloaded = PlayToEnd(true, FRAMES);
  EXPECT_GT(reloaded.reloads, 50);
  EXPECT_EQ(reloaded.year * 100 + reloaded.month, plain.year * 100 + plain.month);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
  EXPECT_EQ(reloaded.segments, plain.segments);
  EXPECT_EQ(reloaded.winner, plain.winner);
  EXPECT_EQ(reloaded.document, plain.document);
  EXPECT_GT(saves, 0) << "the game saved itself along the way";
}

}  // namespace
