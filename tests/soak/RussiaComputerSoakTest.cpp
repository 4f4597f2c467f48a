// The campaign of 1812 with the computer on both sides, headless, from May to the end of the game in
// December, saved and read back into a fresh game state before segments: no segment waits for a
// person, every reload writes the same document, no force stands off the map and no unit is in two
// forces.
//
// By default the game plays its first two months, which bring round every kind of segment of both
// sides and the first battles, so that the run stays short; PELLMOOR_SOAK_FULL=1 plays it to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "scenario/Scenario.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using test_support::ScenarioHarness;

class RussiaComputerSoakTest : public ScenarioHarness {
 protected:
  // Where the board is unsound at the segment, else empty.
  static std::string BoardFault() {
    std::set<const LandUnit*> seen;
    for (const auto& force : later_war::ForcesInPlay(false)) {
      if (force->hexNumber() < 1)
        return "a force on hex " + std::to_string(force->hexNumber()) + ": " + Describe(*force);
      for (const auto& unit : force->GetLandUnits())
        if (!seen.insert(unit.get()).second) return "a unit in two forces: " + Describe(*force);
    }
    return "";
  }
};

TEST_F(RussiaComputerSoakTest, TheComputerPlaysBothSidesReadBackAtEverySegment) {
  test_support::SeedRandom(12);
  auto scenario = Start(ScenarioTitle::Russia);
  ASSERT_NE(scenario, nullptr);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::Both;
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->SendBeginGame();
  const char* fullText = std::getenv("PELLMOOR_SOAK_FULL");
  const bool full = fullText && std::string(fullText) == "1";
  int lastStarted = -1;
  int reloads = 0;
  for (int frame = 0; frame < 40000 && !runtime->gameEnded(); ++frame) {
    auto sequence = GD::GameSequence();
    if (!full && sequence->month > 6) break;
    const std::string where = std::to_string(sequence->year) + "-" + std::to_string(sequence->month) + " segment " +
                              std::to_string(sequence->segmentNumber);
    if (sequence->scheduledSegmentsCount() == 0) {
      engine::Headless::Step(1);
      ASSERT_TRUE(GD::GameSequence()->scheduledSegmentsCount() > 0 || runtime->gameEnded()) << where << " waits";
      continue;
    }
    const int queued = sequence->segmentNumber;
    if (queued != lastStarted) {
      const std::string fault = BoardFault();
      ASSERT_TRUE(fault.empty()) << where << ": " << fault;
      const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
      const std::string after = WithForcesNumberedInOrder(SaveAndReload());
      ASSERT_EQ(after, before) << where << ": the game read back writes another document";
      ASSERT_EQ(GD::scenario()->aiSide, SideType::Both);
      ++reloads;
    }
    engine::Headless::Step(1);
    lastStarted = queued;
  }
  if (full)
    EXPECT_TRUE(runtime->gameEnded()) << "the game reaches its end in December";
  else
    EXPECT_EQ(GD::GameSequence()->month, 7) << "two months played";
  EXPECT_GT(reloads, 40);
  EXPECT_EQ(BoardFault(), "");
}

}  // namespace
