// Counters follow the land forces the rules change: moves, merges, splits, mobilisation and forces leaving play.
#include <gtest/gtest.h>

#include <algorithm>

#include "forces/ForcesFixture.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"

namespace {

// Counts the calls instead of mobilising anything, so the redraw can be tested apart from any
// change to the units.
class MobilizingScenario : public forces_test::MovementScenario {
 public:
  void Mobilize(LandForce&) override { ++mobilized; }
  int mobilized = 0;
};

class CounterDisplayTest : public forces_test::ForcesTest {
 protected:
  // The recording display replaces whatever the base set-up left in place, so it is installed
  // after that has run. Each test starts with an empty record.
  void SetUp() override {
    ForcesTest::SetUp();
    display = std::make_shared<test_support::RecordingLandForceDisplay>();
    SceneViews::SetLandForceDisplay(display);
  }

  // Leaders come first in the list, followed by the infantry.
  static std::vector<LandUnitPtr> Led(std::vector<LeaderName> leaders, int infantry) {
    std::vector<LandUnitPtr> units;
    for (LeaderName name : leaders) units.push_back(std::make_shared<Leader>(name));
    return Join(units, Units(LandUnitType::I, infantry));
  }

  // Tells only whether the force was redrawn at least once. Tests that care about the number of
  // redraws compare the whole record instead.
  bool Synchronized(const std::shared_ptr<LandForce>& force) const {
    return std::find(display->synchronized.begin(), display->synchronized.end(), force) != display->synchronized.end();
  }

  std::shared_ptr<test_support::RecordingLandForceDisplay> display;
};

TEST_F(CounterDisplayTest, AMovedForceHasItsCounterRedrawnOnce) {
  auto force = Place(505, Led({LeaderName::Ney}, 2));
  ASSERT_TRUE(force->Move(506, nullptr, false));
  EXPECT_EQ(display->synchronized, (std::vector<std::shared_ptr<LandForce>>{force}));
}

// The cavalry goes into the infantry stack, which comes first in the group. The emptied stack
// needs a redraw too, or its counter would stay on the map.
TEST_F(CounterDisplayTest, AMergeRedrawsTheStackThatGrewAndTheOneThatLeftPlay) {
  auto kept = Place(505, Units(LandUnitType::I, 2));
  auto joined = Place(505, Units(LandUnitType::C, 1));
  LandForceGroup(std::vector<std::shared_ptr<LandForce>>{kept, joined}).Merge();
  EXPECT_EQ(joined->Count(), 0);
  EXPECT_TRUE(Synchronized(kept));
  EXPECT_TRUE(Synchronized(joined)) << "the emptied stack's counter is taken off the map";
}

TEST_F(CounterDisplayTest, ASplitRedrawsBothStacks) {
  auto force = Place(505, Led({LeaderName::Ney, LeaderName::Lannes}, 4));
  auto half = force->SplitInTwo();
  ASSERT_TRUE(half->IsInPlay());
  EXPECT_TRUE(Synchronized(force));
  EXPECT_TRUE(Synchronized(half));
}

TEST_F(CounterDisplayTest, MobilisingRedrawsTheStackAfterTheScenarioActed) {
  auto scenario = UseScenario<MobilizingScenario>();
  auto force = Place(505, Units(LandUnitType::I, 2));
  force->Mobilize();
  EXPECT_EQ(scenario->mobilized, 1);
  // Comparing the full list also rules out a second redraw and a redraw of another stack.
  EXPECT_EQ(display->synchronized, (std::vector<std::shared_ptr<LandForce>>{force}));
}

TEST_F(CounterDisplayTest, ACleanUpWithoutRedrawLeavesTheCounterAlone) {
  auto force = Place(505, Units(LandUnitType::I, 2));
  force->CleanUp(false);
  EXPECT_TRUE(display->synchronized.empty());
  force->CleanUp(true);
  // The record is never cleared between the calls, so a size of one shows that only the second
  // clean-up added to it.
  EXPECT_EQ(display->synchronized.size(), 1u);
}

}  // namespace
