// The scenario harness itself: a real scenario started on its map plays to its end, and a game
// saved and reloaded before every segment writes the same document and ends the same way.
#include <gtest/gtest.h>

#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

class ScenarioHarnessTest : public ScenarioHarness {};

TEST_F(ScenarioHarnessTest, AnUntouchedGameRunsToTheEndOfItsLastMonth) {
  test_support::SeedRandom(7);
  auto scenario = Start(ScenarioTitle::TheItalianCampaign);
  ASSERT_NE(scenario, nullptr);
  auto end = PlayToEnd(false);
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.year, scenario->EndYear() + (scenario->EndMonth() == 12 ? 1 : 0));
  EXPECT_EQ(end.month, scenario->EndMonth() % 12 + 1);
  EXPECT_FALSE(end.segments.empty());
  EXPECT_GT(saves, 0);
}

TEST_F(ScenarioHarnessTest, ReloadingBeforeEverySegmentChangesNeitherTheDocumentNorTheEnd) {
  test_support::SeedRandom(11);
  Start(ScenarioTitle::TheItalianCampaign);
  auto plain = PlayToEnd(false);
  Restart();
  test_support::SeedRandom(11);
  Start(ScenarioTitle::TheItalianCampaign);
  auto reloaded = PlayToEnd(true);
  EXPECT_GT(reloaded.reloads, 100);
  EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
  EXPECT_EQ(reloaded.segments, plain.segments);
  EXPECT_EQ(reloaded.winner, plain.winner);
  EXPECT_EQ(reloaded.document, plain.document);
}

}  // namespace
