// Napoleon's Apogee with the computer on both sides, headless, the game saved and read back into a
// fresh game state before every segment: a crash, a segment that waits for a person or a reload
// that writes another document fails with the segment.
//
// By default the game plays its first months, within the time a test may take; with
// PELLMOOR_SOAK_FULL=1 it plays on to its end in July 1807.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScenarioHarness;

// Frames of the default game: through the opening month and into the second.
constexpr int CI_FRAMES = 130;

bool FullSoak() {
  const char* text = std::getenv("PELLMOOR_SOAK_FULL");
  return text && std::string(text) == "1";
}

class ApogeeSoakTest : public ScenarioHarness {};

TEST_F(ApogeeSoakTest, TheComputerPlaysBothSidesReadBackEverySegment) {
  const bool full = FullSoak();
  test_support::SeedRandom(1807);
  auto scenario = Start(ScenarioTitle::NapoleonApogee);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::Both;
  auto played = full ? PlayToEnd(true) : PlayToEnd(true, CI_FRAMES);
  EXPECT_TRUE(test_support::EveryReloadAlike(played));
  EXPECT_EQ(GD::scenario()->aiSide, SideType::Both);
  if (full) {
    EXPECT_TRUE(played.ended) << "stopped in " << played.year << "-" << played.month;
    EXPECT_EQ(played.year * 100 + played.month, 180708);
    EXPECT_NE(played.winner, SideType::None);
  } else {
    EXPECT_GE(played.year * 100 + played.month, 180611) << "played past the first month";
    EXPECT_GT(played.reloads, 60);
  }
}

}  // namespace
