// The free camera under a scripted clock: zoom steps, aim toward the pointer, drags, soft boundaries, locks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "view/MainCamera.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

// Drives the free camera frame by frame on a clock the tests advance themselves, so speeds and
// distances can be checked as exact numbers. Input events or direct writes to the camera's fields
// set up a movement, Frame carries it out, and the outcome is read from the fields, from the eye
// or from the ground point under a screen position. The screen is 1280 by 800, which makes (640,
// 400) its centre.
float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

class MainCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::ResetForTests();
    engine::Screen::SetForTests({1280, 800, 96, engine::ScreenOrientation::LandscapeLeft, {0, 0, 1280, 800}});
    eye.width = 1280;
    eye.height = 800;
    eye.pitch = 60;
    object = engine::SceneObject::Create("Free camera");
    free = object->AddComponent<MainCamera>(&eye);
    // Has to be set before the first Frame, which runs the opening zoom.
    free->introZoomDuration = 0;
    Frame();  // starts, and the opening zoom ends at once
  }
  void TearDown() override {
    engine::Screen::ResetForTests();
    engine::Engine::ResetForTests();
  }
  void Frame(float dt = 0.1f) {
    now += dt;
    free->Step(now, dt);
  }

  // The component is given this camera's address; being declared before object, it is destroyed
  // after it.
  engine::Camera eye;
  std::shared_ptr<engine::SceneObject> object;
  MainCamera* free = nullptr;
  double now = 0;
};

TEST_F(MainCameraTest, EachFrameTheZoomTakesTheLongerOfASlowStepAndAThreePercentStep) {
  // Three percent of the way overtakes the slow step of 0.06 only beyond 2 units: 10 gives 0.3,
  // while 1.5 would give 0.045 and so moves 0.06. With 0.05 left, the step is cut to what remains
  // and does not overshoot.
  struct Case {
    float remaining, moved;
  } cases[] = {{1, 0.06f}, {1.5f, 0.06f}, {10, 0.3f}, {0.05f, 0.05f}};
  for (const auto& c : cases) {
    free->currentZoom = 0;
    free->cameraLocalPosition = free->cameraZoomLow + Vector3(0, c.remaining, 0);
    Frame();
    EXPECT_NEAR(Distance(free->cameraLocalPosition, free->cameraZoomLow), c.remaining - c.moved, 1e-4f) << c.remaining;
    EXPECT_NEAR(free->GetZoomDelta(), (c.remaining - c.moved) / free->zoomHeightRange, 1e-5f);
  }
}

TEST_F(MainCameraTest, ZoomKeysChangeTheWantedZoomWithoutReaiming) {
  EXPECT_EQ(free->currentZoom, 1) << "the opening zoom";
  Input::Apply(InputEvent::KeyDown(KeyCode::Plus));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(free->currentZoom, 0.5f, 1e-5f);
  EXPECT_FALSE(free->isCurrentZoomAltered);
  Input::Apply(InputEvent::KeyUp(KeyCode::Plus));
  Input::Apply(InputEvent::KeyDown(KeyCode::KeypadMinus));
  // Starting from 0.5 at 0.1 a frame, five frames reach 1 and the other five must be held there.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(free->currentZoom, 1);
}

TEST_F(MainCameraTest, AZoomDeltaKeepsTheGroundUnderThePointerUntilAimed) {
  for (int i = 0; i < 400; ++i) Frame();
  Vector2 pointer{900, 300};
  Input::Apply(InputEvent::PointerMove({pointer.x, pointer.y}));
  auto grabbed = free->GetScreenProjectionOnMap(pointer);
  ASSERT_TRUE(grabbed);
  float startHeight = eye.position.y;
  free->SetZoomDelta(0.4f);
  EXPECT_NEAR(free->currentZoom, 0.6f, 1e-5f);
  // The frame limit keeps a zoom that never settles from hanging the test; the check of the flag
  // after the loop then fails.
  for (int i = 0; i < 600 && free->isCurrentZoomAltered; ++i) {
    Frame();
    auto under = free->GetScreenProjectionOnMap(pointer);
    ASSERT_TRUE(under);
    ASSERT_NEAR(under->x, grabbed->x, 0.02f) << i;
    ASSERT_NEAR(under->z, grabbed->z, 0.02f) << i;
  }
  EXPECT_FALSE(free->isCurrentZoomAltered);
  EXPECT_LT(eye.position.y, startHeight - 50);
}

TEST_F(MainCameraTest, ADragIsShortenedNearTheBoundariesAndTheCameraIsPulledBackInside) {
  // Far inside: a long drag goes at most 100 units at once.
  Vector3 target = free->dragTargetPosition;
  free->dragInputDelta = {300, 0, 0};
  Frame();
  EXPECT_NEAR(free->dragTargetPosition.x - target.x, 100, 1e-3f);

  // Beyond the boundary the pending drag keeps 10 units, and the target is drawn back by the overshoot.
  free->mapBoundaries = {20, 1, 20000};
  for (int i = 0; i < 300; ++i) Frame();
  free->dragInputDelta = {300, 0, 0};
  target = free->dragTargetPosition;
  auto centre = free->GetScreenProjectionOnMap({640, 400});
  ASSERT_TRUE(centre);
  // Measured from where the whole drag of 300 would put the centre. With the centre at 20 the
  // overshoot is 300, so the target moves 10 - 180 = -170.
  float overshoot = centre->x + 300 - 20;
  Frame();
  EXPECT_NEAR(free->dragTargetPosition.x - target.x, 10 - overshoot * 0.6f, 0.05f);
  for (int i = 0; i < 300; ++i) Frame();
  centre = free->GetScreenProjectionOnMap({640, 400});
  ASSERT_TRUE(centre);
  EXPECT_LT(centre->x, 20.5f);
}

TEST_F(MainCameraTest, KeysAndBordersPanTheTargetAndALockedCameraIgnoresAll) {
  // Keeps the pointer out of the borders, whose panning would add to that of the key.
  Input::Apply(InputEvent::PointerMove({640, 400}));
  Vector3 target = free->dragTargetPosition;
  Input::Apply(InputEvent::KeyDown(KeyCode::D));
  Frame();
  EXPECT_NEAR(free->dragTargetPosition.x - target.x, 0.1f * 4 * 1, 1e-4f);
  Input::Apply(InputEvent::KeyUp(KeyCode::D));
  // Half-way into the lower border: half the border speed per frame, downward.
  target = free->dragTargetPosition;
  Input::Apply(InputEvent::PointerMove({640, 7}));
  Frame();
  EXPECT_NEAR(free->dragTargetPosition.z - target.z, -0.5f * 4, 1e-4f);

  free->LockCamera(0, {5, 80, 6}, 70, 0);
  EXPECT_TRUE(free->IsLocked());
  target = free->dragTargetPosition;
  free->SetZoomDelta(0.5f);
  free->dragInputDelta = {};
  // The pointer still rests in the lower border, so besides the zoom and this drag the lock must
  // also hold back a border pan of 2 units a frame.
  free->SetDragDelta({700, 400}, {60, 0});
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(free->dragTargetPosition, target);
  EXPECT_FALSE(free->isCurrentZoomAltered);
  EXPECT_FLOAT_EQ(eye.position.x, 5);
  EXPECT_FLOAT_EQ(eye.position.y, 80);
  EXPECT_FLOAT_EQ(eye.pitch, 70);
  free->UnlockCamera(0);
  EXPECT_FALSE(free->IsLocked());
}

TEST_F(MainCameraTest, MoveToBringsThePointUnderTheCentreAndCallsBackOnce) {
  Input::Apply(InputEvent::PointerMove({640, 400}));
  for (int i = 0; i < 300; ++i) Frame();
  int calls = 0;
  free->MoveTo({40, 0, 30}, [&] { ++calls; });
  // Runs on well past the arrival, 30 seconds in all, so that a repeated callback would be
  // counted.
  for (int i = 0; i < 600; ++i) Frame(0.05f);
  EXPECT_EQ(calls, 1);
  auto centre = free->GetScreenProjectionOnMap({640, 400});
  ASSERT_TRUE(centre);
  // The pivot stops within 0.1 of its target.
  EXPECT_NEAR(centre->x, 40, 0.1f);
  EXPECT_NEAR(centre->z, 30, 0.1f);
  EXPECT_NEAR(free->pivotYaw, -0.004f * free->cameraPivot.x, 1e-6f);
  // Above the horizon the ray never meets the ground.
  eye.pitch = 5;
  EXPECT_FALSE(free->GetScreenProjectionOnMap({640, 799}).has_value());
}

}  // namespace
