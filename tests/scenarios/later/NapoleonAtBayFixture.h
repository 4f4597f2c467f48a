// The fixture of the 1814 tests: a new game of the scenario on the map of Europe, the current
// segment set by kind and side, and the computer put on a side.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"

namespace napoleon_at_bay_test {

class NapoleonAtBayTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    bay = std::dynamic_pointer_cast<NapoleonAtBay>(Start(ScenarioTitle::NapoleonAtBay));
    ASSERT_NE(bay, nullptr);
  }
  // The current segment becomes the first one of that kind and side.
  template <typename T>
  static void At(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<T>())
      if (sequence->segments.at(number)->side == side) {
        sequence->segmentNumber = number;
        return;
      }
    FAIL() << "no such segment";
  }
  // Turn 1 is January 1814.
  static void Turn(int turn) { SetMonth(1814, turn); }
  void Computer(SideType side) {
    bay->aiSide = side;
    bay->gameType = side == SideType::None ? GameType::Solo : GameType::SoloAI;
  }
  std::shared_ptr<NapoleonAtBay> bay;
};

}  // namespace napoleon_at_bay_test
