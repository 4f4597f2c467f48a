// Fitting a panel into the safe area: target anchors, the four behaviours, ignored edges and the offset notice.
#include <gtest/gtest.h>

#include "engine/headless/Headless.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"
#include "widgets/UISafeArea.h"

namespace {

// Gives a 1000 by 500 test screen an uneven safe area and checks how a fitter corrects a panel's
// anchors for it. Half of the tests pass anchors, area and screen size straight to ComputeChange,
// with no scene object. The others build a real object, step the headless engine, and then read
// the panel's anchors, the safe-area channel and the log. The screen and channel must be set up
// before the engine steps, since the fitter does its work during those steps.
class UISafeAreaTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    engine::ScreenInfo info;
    info.width = 1000;
    info.height = 500;
    // Insets: 100 px at the bottom, 50 at the top, 200 on the left, none on the right.
    info.safeArea = {200, 100, 800, 350};
    engine::Screen::SetForTests(info);
    GE::GetOrCreate<SafeAreaGameEvent>()->onSafeAreaApplied.Add(&reports, &Reports::Heard);
  }
  void TearDown() override {
    // The screen override outlives the fixture object, so it has to be undone here or later tests
    // would see this size.
    engine::Screen::ResetForTests();
    PellmoorTest::TearDown();
  }
  // Counts the notices on the channel. GoogleTest builds a new fixture for each test, so the count
  // starts at zero.
  struct Reports {
    int count = 0;
    void Heard() { ++count; }
  } reports;
};

// Compares with a tolerance because values such as 0.12 come out of float arithmetic and need not
// match to the last bit.
void ExpectVector(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// Expected corrections, which are added to the panel's anchors: minChange to the lower left corner
// and maxChange to the upper right.
struct BehaviorCase {
  SafeAreaBehavior behavior;
  Vector2 minChange, maxChange;
};

class SafeAreaBehaviorTest : public UISafeAreaTest, public ::testing::WithParamInterface<BehaviorCase> {};

// With 60 %: bottom target 100/500*0.6 = 0.12, top 0.9 + 0.1*0.6 = 0.96, left 0.2*0.6 = 0.12,
// right 1. A full-screen panel is 0.12 short at the bottom and left, 0.04 over at the top.
TEST_P(SafeAreaBehaviorTest, AFullScreenPanelMovesByItsBehaviour) {
  const auto& c = GetParam();
  // The percentage is left alone, so the expected numbers depend on the fitter's default of 60.
  UISafeArea fitter;
  fitter.behavior = c.behavior;
  auto change = fitter.ComputeChange({0, 0}, {1, 1}, {200, 100, 800, 350}, 1000, 500);
  EXPECT_TRUE(change.changed);
  ExpectVector(change.minChange, c.minChange);
  ExpectVector(change.maxChange, c.maxChange);
}

// Translate adds both corrections to both corners, 0.12 - 0.04 = 0.08 vertically, and so keeps the
// size. Shrink moves each edge by its own correction. Expand crosses them over, so the height
// grows by 0.12 + 0.04 = 0.16.
INSTANTIATE_TEST_SUITE_P(Behaviours, SafeAreaBehaviorTest,
                         ::testing::Values(BehaviorCase{SafeAreaBehavior::Translate, {0.12f, 0.08f}, {0.12f, 0.08f}},
                                           BehaviorCase{SafeAreaBehavior::Shrink, {0.12f, 0.12f}, {0.0f, -0.04f}},
                                           BehaviorCase{SafeAreaBehavior::Expand, {0.0f, -0.04f}, {0.12f, 0.12f}}),
                         [](const auto& info) { return test_support::PlainName(info.param.behavior); });

TEST_F(UISafeAreaTest, NoneBehaviourAndPanelsAlreadyInsideChangeNothing) {
  UISafeArea fitter;
  EXPECT_FALSE(fitter.ComputeChange({0, 0}, {1, 1}, {200, 100, 800, 350}, 1000, 500).changed);
  fitter.behavior = SafeAreaBehavior::Shrink;
  // Every edge has room to spare against the 60 % targets: 0.2 is beyond 0.12 at the left and
  // bottom, and 0.9 is below 0.96 at the top and 1 at the right.
  EXPECT_FALSE(fitter.ComputeChange({0.2f, 0.2f}, {0.9f, 0.9f}, {200, 100, 800, 350}, 1000, 500).changed);
  fitter.ignoreSafeArea_Top = fitter.ignoreSafeArea_Bottom = fitter.ignoreSafeArea_Left = fitter.ignoreSafeArea_Right =
      true;
  EXPECT_FALSE(fitter.ComputeChange({0, 0}, {1, 1}, {200, 100, 800, 350}, 1000, 500).changed);
  EXPECT_FALSE(fitter.ComputeChange({0, 0}, {1, 1}, {200, 100, 800, 350}, 0, 0).changed);
}

TEST_F(UISafeAreaTest, ThePercentageSetsHowFarThePanelKeepsClear) {
  UISafeArea fitter;
  fitter.behavior = SafeAreaBehavior::Shrink;
  // At 100 % the targets are the full insets: 200/1000 = 0.2 at the left and 100/500 = 0.2 at the
  // bottom. The top would give -0.1, but it is ignored.
  fitter.safeAreaPercent = 100;
  fitter.ignoreSafeArea_Top = true;
  auto change = fitter.ComputeChange({0, 0}, {1, 1}, {200, 100, 800, 350}, 1000, 500);
  ExpectVector(change.minChange, {0.2f, 0.2f});
  ExpectVector(change.maxChange, {0.0f, 0.0f});
}

TEST_F(UISafeAreaTest, APanelIsFittedWhenItStartsAndAgainOnlyWhenTheScreenChanges) {
  auto object = engine::SceneObject::Create("panel");
  auto* panel = object->AddComponent<PanelRect>();
  auto* fitter = object->AddComponent<UISafeArea>();
  fitter->behavior = SafeAreaBehavior::Shrink;
  // Three frames but one notice: the frames after the first fit must not fit the panel again.
  engine::Headless::Step(3);

  EXPECT_EQ(reports.count, 1);
  ExpectVector(panel->anchorMin, {0.12f, 0.12f});
  ExpectVector(panel->anchorMax, {1.0f, 0.96f});
  auto channel = GE::GetOrCreate<SafeAreaGameEvent>();
  // The channel carries the corrections, not the resulting anchors: -0.04 here where the panel's
  // own top anchor is 0.96.
  ExpectVector(channel->anchorMinOffset(), {0.12f, 0.12f});
  ExpectVector(channel->anchorMaxOffset(), {0.0f, -0.04f});

  // Starts from a copy so that the width and height stay the same and only the safe area differs.
  engine::ScreenInfo larger = engine::Screen::Current();
  larger.safeArea = {0, 0, 1000, 500};
  engine::Screen::SetForTests(larger);
  engine::Headless::Step(1);
  // The panel already lies inside the whole screen: nothing to report.
  EXPECT_EQ(reports.count, 1);
  // Shows that the new area was taken in, although the unchanged count alone could not tell.
  EXPECT_EQ(fitter->LastSafeArea, larger.safeArea);
}

TEST_F(UISafeAreaTest, WithoutAPanelRectangleTheFitterLogsAndRemovesItsObject) {
  // The test's own shared pointer keeps the object readable after its destruction, and the name is
  // what the log is searched for.
  auto object = engine::SceneObject::Create("bare panel");
  object->AddComponent<UISafeArea>();
  engine::Headless::Step(1);
  EXPECT_TRUE(object->IsDestroyed());
  EXPECT_TRUE(test_support::LogContains("bare panel"));
}

}  // namespace
