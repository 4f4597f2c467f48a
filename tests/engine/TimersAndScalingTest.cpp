// Delayed calls of an object by name, tweens by handle, the 1920 x 1080 scaler and the opacity of groups.
#include <gtest/gtest.h>

#include <vector>

#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"

namespace {

using engine::Engine;
using engine::SceneObject;

// Runs delayed calls, tweens and canvas groups on a headless engine whose frames last a fixed
// tenth of a second, so a time in seconds becomes a number of steps. Delayed calls and tweens
// belong to an object through its handle, and the tests check that they end with it. Set-up resets
// the engine before installing the frame length, and the reset on the way out keeps pending calls
// from reaching the next test. The scaler tests need no engine and call a plain function with
// sizes.
class TimersTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    Engine::ResetForTests();
    // Tenths of a second per frame.
    engine::Headless::Install(0.1);
    Step();
  }
  void TearDown() override {
    Engine::ResetForTests();
    PellmoorTest::TearDown();
  }
  void Step(int frames = 1) { engine::Headless::Step(frames); }
  Engine& engine() { return Engine::Instance(); }
};

TEST_F(TimersTest, ANamedCallRunsOnceWhenDueAndCancellingByNameKeepsTheOthers) {
  auto counter = SceneObject::Create("Counter");
  std::vector<std::string> ran;
  // At 0.1 seconds a frame this is due around the sixth step. The test looks after 5 and after 7,
  // which leaves room for rounding in the summed times.
  engine().DelayedCall(counter->GetHandle(), "LongClick", 0.6f, [&ran] { ran.push_back("LongClick"); });
  engine().DelayedCall(counter->GetHandle(), "Guard", 1.4f, [&ran] { ran.push_back("Guard"); });
  EXPECT_TRUE(engine().IsDelayedCallPending(counter.get(), "LongClick"));
  Step(5);
  EXPECT_TRUE(ran.empty());
  Step(2);
  EXPECT_EQ(ran, std::vector<std::string>{"LongClick"});
  EXPECT_FALSE(engine().IsDelayedCallPending(counter.get(), "LongClick"));
  // Guard is due after about 14 steps and only 7 have run, so the 20 steps that follow would run
  // it if the cancel had failed.
  engine().CancelDelayedCalls(counter.get(), "Guard");
  Step(20);
  EXPECT_EQ(ran, std::vector<std::string>{"LongClick"});
}

TEST_F(TimersTest, ACallOfAnObjectDestroyedBeforeItIsDueNeverRuns) {
  auto counter = SceneObject::Create("Counter");
  auto other = SceneObject::Create("Other");
  int runs = 0;
  engine().DelayedCall(counter->GetHandle(), "LongClick", 0.2f, [&runs] { ++runs; });
  // Adds 10 where the other call adds 1, so the total names the calls that ran: 10 is this one
  // alone, 11 would be both.
  engine().DelayedCall(other->GetHandle(), "LongClick", 0.2f, [&runs] { runs += 10; });
  counter->Destroy();
  EXPECT_FALSE(engine().IsDelayedCallPending(counter.get(), "LongClick"));
  Step(5);
  EXPECT_EQ(runs, 10);
  // A call for a destroyed object is refused with the id 0, even when it would be due at once.
  EXPECT_EQ(engine().DelayedCall(counter->GetHandle(), "Late", 0, [&runs] { ++runs; }), 0);
}

TEST_F(TimersTest, CancellingWithoutANameDropsEveryCallOfTheObjectOnly) {
  auto counter = SceneObject::Create("Counter");
  auto other = SceneObject::Create("Other");
  int runs = 0;
  engine().DelayedCall(counter->GetHandle(), "A", 0.1f, [&runs] { ++runs; });
  engine().DelayedCall(counter->GetHandle(), "B", 0.1f, [&runs] { ++runs; });
  engine().DelayedCall(other->GetHandle(), "A", 0.1f, [&runs] { runs += 10; });
  // Without a name every call of this object goes, but the call also named "A" on the other object
  // stays.
  engine().CancelDelayedCalls(counter.get());
  Step(3);
  EXPECT_EQ(runs, 10);
}

TEST_F(TimersTest, ATweenStepsFromZeroToOneThenCompletes) {
  auto tooltip = SceneObject::Create("Tooltip");
  std::vector<float> steps;
  int completed = 0;
  int id = engine().Tween(
      tooltip->GetHandle(), 0.4f, [&steps](float t) { steps.push_back(t); }, [&completed] { ++completed; });
  Step(6);
  ASSERT_GE(steps.size(), 4u);
  // One frame of 0.1 out of 0.4 seconds is a quarter, so no step with 0 is sent. About four steps
  // reach 1, and the six frames run leave room to spare.
  EXPECT_FLOAT_EQ(steps.front(), 0.25f);
  EXPECT_FLOAT_EQ(steps.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  // The final value is sent once, although frames go on after the tween has ended.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 1.0f), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(engine().IsTweening(id));
}

TEST_F(TimersTest, ATweenStopsUnrunWhenItsObjectDiesAndStoppingCanJumpToTheEnd) {
  auto counter = SceneObject::Create("Counter");
  int steps = 0, completed = 0;
  int id = engine().Tween(
      counter->GetHandle(), 1.0f, [&steps](float) { ++steps; }, [&completed] { ++completed; });
  Step(2);
  counter->Destroy();
  Step(20);
  // Only the two frames before the destruction count, and the completion isn't called for a tween
  // cut short this way.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(engine().IsTweening(id));

  auto fading = SceneObject::Create("Fading");
  float last = -1;
  int fadeId = engine().Tween(
      fading->GetHandle(), 1.0f, [&last](float t) { last = t; }, [&completed] { ++completed; });
  Step();
  // After one frame the tween stands near 0.1. Passing true sends a last step of 1 and calls the
  // completion.
  engine().StopTween(fadeId, true);
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_EQ(completed, 1);
  int quiet = engine().Tween(fading->GetHandle(), 1.0f, [&last](float t) { last = t; });
  // Stopped before its first frame and without the jump, so last keeps the 1 from the tween
  // before.
  engine().StopTween(quiet);
  Step(3);
  EXPECT_FLOAT_EQ(last, 1.0f);
}

struct ScaleCase {
  float width, height, scale;
};

class ScalerTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerTest, WidthAndHeightCountHalfAndHalf) {
  // The result is the geometric mean of width / 1920 and height / 1080. For 3840 by 540 that is
  // the root of 2 x 0.5, which is 1, where a plain average would give 1.25. For 1280 by 800 it is
  // the root of 0.66667 x 0.74074, about 0.70273. A width of 0 answers 1 instead of a scale of 0.
  EXPECT_NEAR(engine::CanvasScaler::ScaleFactor(GetParam().width, GetParam().height), GetParam().scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest,
                         ::testing::Values(ScaleCase{1920, 1080, 1}, ScaleCase{3840, 2160, 2},
                                           ScaleCase{960, 540, 0.5f}, ScaleCase{3840, 540, 1},
                                           ScaleCase{1280, 800, 0.70273f}, ScaleCase{0, 800, 1}),
                         [](const auto& info) {
                           // Case names may hold only letters, digits and underscores and must
                           // differ, so each is built from its own width and height.
                           return test_support::PlainName(info.param.width) + "x" +
                                  test_support::PlainName(info.param.height);
                         });

TEST(ScalerMatchTest, MatchingOnlyWidthOrOnlyHeightFollowsThatSide) {
  // The third argument weighs the sides: 0 takes only 3840 / 1920, 1 takes only 540 / 1080.
  EXPECT_FLOAT_EQ(engine::CanvasScaler::ScaleFactor(3840, 540, 0), 2);
  EXPECT_FLOAT_EQ(engine::CanvasScaler::ScaleFactor(3840, 540, 1), 0.5f);
}

TEST_F(TimersTest, GroupsMultiplyTheirOpacityAndAnyOfThemCanLetHitsThrough) {
  auto panel = SceneObject::Create("Panel");
  auto row = SceneObject::Create("Row", panel.get());
  auto button = SceneObject::Create("Button", row.get());
  // With no group above it an object is fully opaque and takes hits.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(button.get()), 1);
  EXPECT_TRUE(engine::CanvasGroup::BlocksRaycasts(button.get()));
  auto* outer = panel->AddComponent<engine::CanvasGroup>();
  outer->alpha = 0.5f;
  auto* inner = row->AddComponent<engine::CanvasGroup>();
  inner->alpha = 0.5f;
  inner->blocksRaycasts = false;
  // Both groups above the button apply: 0.5 x 0.5 is 0.25.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(button.get()), 0.25f);
  EXPECT_FALSE(engine::CanvasGroup::BlocksRaycasts(button.get()));
  // Groups act on their own object and what lies below, so the row's setting doesn't reach up to
  // the panel.
  EXPECT_TRUE(engine::CanvasGroup::BlocksRaycasts(panel.get()));
  outer->interactable = false;
  // One group that isn't interactable is enough, even two levels up with the nearer group
  // unchanged.
  EXPECT_FALSE(engine::CanvasGroup::Interactable(button.get()));
  // A disabled group is passed over entirely: the panel's 0.5 is all that remains, and hits are
  // taken again.
  inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(button.get()), 0.5f);
  EXPECT_TRUE(engine::CanvasGroup::BlocksRaycasts(button.get()));
}

}  // namespace
