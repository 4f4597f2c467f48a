// Replayed moves on the map of Europe under a scripted clock: the camera glide and the hex steps of
// one counter and of several one after the other, the speed factors, the replay controls, and the
// replay record's text.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scenario/TutorialScenario.h"
#include "support/RecordingViews.h"
#include "view/AnimationManager.h"
#include "view/MapInputFixture.h"
#include "view/ReplayAnimation.h"

namespace view_test {
namespace {

class MapAnimationTest : public MapInputTest {
 protected:
  void SetUp() override {
    MapInputTest::SetUp();
    if (HasFatalFailure()) return;
    AnimationManager::ResetForTests();
    SceneViews::SetSoundEffects(sounds);
    engine::MainCamera().pitch = 90;
  }
  void TearDown() override {
    AnimationManager::ResetForTests();
    MapInputTest::TearDown();
  }
  // Frames of 1/64 s (exact in binary) until the clock reaches the time or the flag is set.
  void RunUntil(double until, const bool* done = nullptr) {
    while (clock->clock < until && !(done && *done)) Frame(clock->clock + 1.0 / 64);
  }
  MapPieceForce* CounterAt(int hex) { return view->GetMapPiece(PlacedAt(hex)); }
  // Where a counter stands from its own hex, in the grid's point frame, when it is drawn over `hex`.
  Vector3 OffsetOver(MapPieceForce* counter, int hex, float shift) {
    Vector2 own = GD::map()->CenterPointFromHex(counter->Get()->hexNumber());
    Vector2 over = GD::map()->CenterPointFromHex(hex);
    return {own.x - over.x + shift, 0, own.y - over.y + shift};
  }
  static void ExpectOffset(MapPieceForce* counter, Vector3 expected) {
    engine::Vec3 at = counter->GetLocalPositionOffset();
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.z, expected.z, 0.01f);
  }

  std::shared_ptr<test_support::RecordingSounds> sounds = std::make_shared<test_support::RecordingSounds>();
};

TEST_F(MapAnimationTest, AReplayOfThreeHexesLastsThreeSecondsAtNormalSpeed) {
  MapPieceForce* counter = CounterAt(2516);
  ASSERT_NE(counter, nullptr);
  bool done = false;
  double endedAt = -1;
  auto start = AnimationManager::AnimateForcesMove({{counter, {2516, 2517, 2617}}}, counter->Get(), [&] {
    done = true;
    endedAt = engine::Engine::Instance().Time();
  });
  Frame(1.0);
  start();
  // After the glide the counter is on top of its hex, emphasised, and its march sounds.
  RunUntil(2.0 + 1.0 / 128);
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), counter->Get()->MovementSoundClipName());
  RunUntil(10, &done);
  ASSERT_TRUE(done);
  EXPECT_NEAR(endedAt - 1.0, 3.0, 2.0 / 64);
  ExpectOffset(counter, OffsetOver(counter, 2617, 0));
  // The camera glided onto the counter's own hex.
  EXPECT_NEAR(engine::MainCamera().position.x, Centre(2516).x, 0.01f);
}

TEST_F(MapAnimationTest, TwoCountersMoveOneAfterTheOtherTheSecondShiftedByTwoUnits) {
  MapPieceForce* first = CounterAt(2516);
  MapPieceForce* second = CounterAt(2616);
  bool done = false;
  auto start = AnimationManager::AnimateForcesMove({{first, {2516, 2517}}, {second, {2616, 2617}}}, first->Get(),
                                                   [&] { done = true; });
  Frame(1.0);
  start();
  // Mid-way through the first counter's step the second has not moved yet.
  RunUntil(2.5);
  ExpectOffset(second, {0, 0, 0});
  RunUntil(3.0 + 1.0 / 64);
  ExpectOffset(first, OffsetOver(first, 2517, 0));
  // The second glides, then steps shifted by 2 units on both axes from its very start.
  RunUntil(4.0);
  ExpectOffset(second, OffsetOver(second, 2616, 2));
  RunUntil(10, &done);
  ASSERT_TRUE(done);
  EXPECT_NEAR(clock->clock, 5.0, 2.0 / 64);
  ExpectOffset(second, OffsetOver(second, 2617, 2));
  ExpectOffset(first, OffsetOver(first, 2517, 0));
}

TEST_F(MapAnimationTest, ACounterWithAOneHexPathIsSkippedAndAnEmptyMapEndsAtOnce) {
  MapPieceForce* still = CounterAt(2516);
  MapPieceForce* moving = CounterAt(2616);
  bool done = false;
  auto start = AnimationManager::AnimateForcesMove({{still, {2516}}, {moving, {2616, 2617}}}, still->Get(),
                                                   [&] { done = true; });
  Frame(1.0);
  start();
  RunUntil(10, &done);
  ASSERT_TRUE(done);
  // Only the moving counter's glide and step: two seconds.
  EXPECT_NEAR(clock->clock, 3.0, 2.0 / 64);
  ExpectOffset(still, {0, 0, 0});

  bool empty = false;
  AnimationManager::AnimateForcesMove({}, still->Get(), [&] { empty = true; })();
  EXPECT_TRUE(empty);
  bool noForce = false;
  AnimationManager::AnimateForcesMove({{moving, {2617, 2616}}}, nullptr, [&] { noForce = true; })();
  EXPECT_TRUE(noForce);
}

TEST_F(MapAnimationTest, TheSpeedFactorScalesEveryTween) {
  struct Row {
    AnimationSpeed speed;
    double seconds;
  };
  for (Row row : {Row{AnimationSpeed::None, 0}, Row{AnimationSpeed::Slow, 4}, Row{AnimationSpeed::Fast, 1}}) {
    SCOPED_TRACE(EnumName(row.speed));
    AnimationManager::SetAnimationSpeedForTests(row.speed);
    MapPieceForce* counter = CounterAt(2516);
    bool done = false;
    double begin = clock->clock + 1.0;
    Frame(begin);
    AnimationManager::AnimateForceMove(counter, {2516, 2517}, 0, [&] { done = true; })();
    if (row.speed == AnimationSpeed::None) {
      // Each tween ends in its first frame: the glide in one, the step in the next.
      Frame(begin + 1.0 / 64);
      Frame(begin + 2.0 / 64);
      EXPECT_TRUE(done);
      continue;
    }
    RunUntil(begin + 20, &done);
    ASSERT_TRUE(done);
    EXPECT_NEAR(clock->clock - begin, row.seconds, 2.0 / 64);
  }
  EXPECT_EQ(AnimationManager::ModifiedDuration(AnimationManager::DEFAULT_DURATION), 1.25f);
}

TEST_F(MapAnimationTest, StopReplayCompletesTheRunningStepAndClicks) {
  AnimationManager::SetAnimationSpeedForTests(AnimationSpeed::Normal);
  MapPieceForce* counter = CounterAt(2516);
  bool done = false;
  Frame(1.0);
  AnimationManager::PlayAnimateForceMoveOnMap(counter, 2516, 2517, 1, [&] { done = true; })();
  RunUntil(1.25);
  ASSERT_EQ(AnimationManager::RunningCount(), 1u);
  AnimationManager::StopReplay();
  EXPECT_TRUE(done);
  EXPECT_EQ(AnimationManager::RunningCount(), 0u);
  ExpectOffset(counter, OffsetOver(counter, 2517, 2));
  EXPECT_EQ(sounds->played.back(), "SND_UI_Click1");
}

TEST_F(MapAnimationTest, ACounterDestroyedMidStepEndsOnlyItsPartOfTheChain) {
  MapPieceForce* counter = CounterAt(2516);
  bool done = false;
  Frame(1.0);
  AnimationManager::AnimateForceMove(counter, {2516, 2517, 2617}, 0, [&] { done = true; })();
  RunUntil(2.5);
  counter->Object()->Destroy();
  RunUntil(10, &done);
  EXPECT_TRUE(done);
}

TEST_F(MapAnimationTest, ReplaysAreLeftOutOfTutorials) {
  EXPECT_TRUE(AnimationManager::ShouldReplayAnimation());
  GameData::Instance()->scenario = std::make_shared<TutorialScenario>();
  EXPECT_FALSE(AnimationManager::ShouldReplayAnimation());
  GameData::Instance()->scenario = nullptr;
  EXPECT_TRUE(AnimationManager::ShouldReplayAnimation());
  GameData::Instance()->scenario = scenario;
}

TEST(ReplayAnimationTest, TheRecordWritesItsPresentAttributesInOrderWithTheirBlanks) {
  struct Row {
    ReplayAnimation record;
    const char* text;
    bool volume;
  };
  const Row rows[] = {
      {ReplayAnimation::Build(SideType::ProFrench, ReplayAnimationType::LandMove),
       "<RPA t=\"LandMove\"  s=\"ProFrench\" >\n</RPA>\n", false},
      {ReplayAnimation::Build(SideType::AntiFrench, ReplayAnimationType::LandMove, 3, false),
       "<RPA t=\"LandMove\"  s=\"AntiFrench\"  i=\"3\" >\n</RPA>\n", false},
      {ReplayAnimation::Build(SideType::ProFrench, ReplayAnimationType::LandMove, 3, true),
       "<RPA t=\"LandMove\"  s=\"ProFrench\"  v=\"YES\"  i=\"3\" >\n</RPA>\n", true},
      {ReplayAnimation{}, "<RPA t=\"None\"  s=\"None\" >\n</RPA>\n", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.record.ToXML(), row.text);
    EXPECT_EQ(row.record.HasVolume(), row.volume);
  }
  bool used = false;
  ReplayAnimation::Build(SideType::ProFrench, ReplayAnimationType::LandMove).Play([&] { used = true; })();
  EXPECT_FALSE(used);
}

}  // namespace
}  // namespace view_test
