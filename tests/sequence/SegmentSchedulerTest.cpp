// The scheduler of the game scene: one queued segment a frame, and none while the scene is not running.
#include <gtest/gtest.h>

#include "infra/SceneLoadManager.h"
#include "support/TurnFixture.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// Runs the scheduler inside a headless game scene, where stepping the engine by a frame is what
// makes queued segments run. The set-up registers a callback that adds the scheduler to the game
// scene, loads that scene and steps once, and only then starts recording, so a test begins with an
// empty record.
class SegmentSchedulerTest : public test_support::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    SceneManager::ResetForTests();
    auto empty = [](const engine::Scene&) {};
    GameScenes::Register(empty, empty, [](const engine::Scene& scene) { SegmentScheduler::AddTo(scene); });
    SceneManager::LoadSceneAsync(GameScenes::Game, LoadSceneMode::Single);
    engine::Headless::Step(1);
    RecordSegmentStarts();
  }
  void TearDown() override {
    SceneManager::ResetForTests();
    TurnTest::TearDown();
  }
};

TEST_F(SegmentSchedulerTest, TheGameSceneRunsOneQueuedSegmentAFrame) {
  sequence->ScheduleSegment(sequence->segments.at(1500));
  sequence->ScheduleSegment(sequence->segments.at(1520));
  // ScheduleSegment only fills the queue, so the current number is set by hand; 1500 then leads on
  // to 1505. The queue goes from two to one as 1500 runs and back to two.
  sequence->segmentNumber = 1500;
  engine::Headless::Step(1);
  EXPECT_EQ(started, (std::vector<int>{1500}));
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 2) << "1520, then the 1505 that 1500 queued";
  engine::Headless::Step(1);
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(SegmentSchedulerTest, NothingRunsWhileTheGameSceneIsInactive) {
  SceneLoadManager::DisableScene(SceneManager::GetActiveScene());
  // Run still queues segment 40 here; it is the running of the queue that stops with the scene.
  sequence->Run();
  engine::Headless::Step(3);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 1);
  EXPECT_EQ(SegmentScheduler::AddTo(engine::Scene()), nullptr) << "no scene, no scheduler";
}

}  // namespace
