// The fixture of the 1815 tests: a new game of the scenario on the map of Europe, with the current
// segment set by kind and side.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/Waterloo.h"
#include "sequence/Segment.h"

namespace waterloo_test {

class WaterlooTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    waterloo = std::dynamic_pointer_cast<Waterloo>(Start(ScenarioTitle::Waterloo));
    ASSERT_NE(waterloo, nullptr);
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
  std::shared_ptr<Waterloo> waterloo;
};

}  // namespace waterloo_test
