// The fixture of the 1815 tests: a new game of the scenario on the map of Europe, with the current
// segment set by kind and side.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scenarios/later/LateFrenchDefenceFixture.h"
#include "scenarios/later/Waterloo.h"

namespace waterloo_test {

class WaterlooTest : public late_defence_test::LateDefenceTest {
 protected:
  void SetUp() override {
    LateDefenceTest::SetUp();
    waterloo = std::dynamic_pointer_cast<Waterloo>(Start(ScenarioTitle::Waterloo));
    ASSERT_NE(waterloo, nullptr);
  }
  std::shared_ptr<Waterloo> waterloo;
};

}  // namespace waterloo_test
