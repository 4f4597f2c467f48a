// The fixture of the 1814 tests: a new game of the scenario on the map of Europe, the current
// segment set by kind and side, and the computer put on a side.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scenarios/later/LateFrenchDefenceFixture.h"
#include "scenarios/later/NapoleonAtBay.h"

namespace napoleon_at_bay_test {

class NapoleonAtBayTest : public late_defence_test::LateDefenceTest {
 protected:
  void SetUp() override {
    LateDefenceTest::SetUp();
    bay = std::dynamic_pointer_cast<NapoleonAtBay>(Start(ScenarioTitle::NapoleonAtBay));
    ASSERT_NE(bay, nullptr);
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
