// A saved final campaign: its keys and alliance counts come back as saved, and a save whose keys
// hold text instead of turns loads and plays on.
#include <gtest/gtest.h>

#include <string>

#include "game/GameData.h"
#include "scenarios/campaigns/final/FinalGloryFixture.h"

namespace {

class FinalGlorySaveTest : public final_test::FinalGloryTest {};

TEST_F(FinalGlorySaveTest, KeysHoldingTextLoadAndTheGamePlaysOn) {
  Key(TheFinalGlory::NAPOLEONATBAY_FRANCE, "not a turn");
  Key(TheFinalGlory::NAPOLEONATBAY_AMSTERDAM, "-99999999999999999999");
  Key(TheFinalGlory::POLAND_CONQUERED, "<&\"'>");
  campaign->allianceSeven = 1;
  const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
  EXPECT_EQ(WithForcesNumberedInOrder(SaveAndReload()), before);
  auto loaded = std::dynamic_pointer_cast<TheFinalGlory>(GD::scenario());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->events[std::string(TheFinalGlory::NAPOLEONATBAY_FRANCE)], "not a turn");
  EXPECT_EQ(loaded->events[std::string(TheFinalGlory::POLAND_CONQUERED)], "<&\"'>");
  EXPECT_EQ(loaded->allianceSeven, 1);
  EXPECT_TRUE(loaded->IsWesternGaliciaPartOfAustria());
  // A key that is not a turn reads as turn 0: no month comes after it, and the log says why.
  EXPECT_EQ(loaded->EventValue(TheFinalGlory::NAPOLEONATBAY_FRANCE), 0);
  EXPECT_TRUE(test_support::LogContains("NAPOLEONATBAY_FRANCE"));
  for (int month = 5; month <= 12; ++month) EXPECT_FALSE(Schedule(1812, month).empty()) << month;
  // Every segment of the first months, saved and read back before each.
  auto end = PlayToEnd(true, 120);
  EXPECT_TRUE(test_support::EveryReloadAlike(end));
  EXPECT_GT(end.reloads, 10);
  EXPECT_GE(end.year * 12 + end.month, 1812 * 12 + 6);
}

}  // namespace
