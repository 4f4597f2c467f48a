// The map camera driven by scripted input and a scripted clock: limits, zoom, tilt, pans, pinch, profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "infra/ApplicationChannels.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "view/MapEffects.h"
#include "widgets/BaseViewController.h"
#include "widgets/IHudOperations.h"
#include "widgets/InputManager.h"
#include "widgets/ScreenUtil.h"

using namespace test_support;
using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The HUD root as the camera and the input manager see it: a panel width and, or not, a full window.
class FakeHud : public IHudOperations {
 public:
  void ShowWindow(BaseViewController*) override {}
  void HideCurrentWindow() override {}
  void HideAllWindows() override {}
  BaseViewController* CurrentWindow() const override { return windowShown ? &window : nullptr; }
  SubWindowViewController* CurrentSubWindow() const override { return nullptr; }
  void ShowMessage(std::optional<std::string>, const std::string&, std::function<void()>, std::function<void()>,
                   GameMessageBoxIconType) override {}
  void ShowCommandPanel(bool) override {}
  void HideCommandPanel(bool) override {}
  float CommandPanelWidth() const override { return panelWidth; }
  bool isUIInteractionsBlocked() const override { return false; }
  void HideTooltip() override {}
  void HideAllSubWindows() override {}
  void OnEscape() override {}
  void ShowRenameDuplicateWindow() override {}
  void ShowSettingsWindow() override {}
  void ShowLoadingScreen(LoadingScreenPostUnloadType) override {}
  void StopMapSelector() override {}

  mutable BaseViewController window;
  bool windowShown = false;
  float panelWidth = 0;
};

class DragState : public IMapPieceDragState {
 public:
  bool IsMovingMapPiece() const override { return dragging; }
  bool dragging = false;
};

class MapCameraTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    engine::Screen::SetForTests({1280, 800, 96, engine::ScreenOrientation::LandscapeLeft, {0, 0, 1280, 800}});
    eye.width = 1280;
    eye.height = 800;
    eye.position = {0, 100, 0};
    object = engine::SceneObject::Create("Map camera");
    camera = object->AddComponent<MapCamera>(&eye);
    camera->SetProfil("2D");
    auto map = GD::map();
    float a = float(map->numberOfHexesInWidth + 1) * 17.320507f * 0.5f;
    float b = float(map->numberOfHexesInHeight + 1) * 15.0f * 0.5f;
    camera->SetLimits({-a, -b, 2 * a, 2 * b}, map->ratioZoomMin_X, map->ratioZoomMax_X, map->ratioZoomMin_Z,
                      map->ratioZoomMax_Z);
  }
  void TearDown() override {
    IHudOperations::Register({});
    engine::Screen::ResetForTests();
    GameStateTest::TearDown();
  }

  // One frame of the scripted clock: the frame's events, then the camera's update.
  void Frame(const std::vector<InputEvent>& events = {}, float dt = kFrame) {
    Input::BeginFrame();
    for (const auto& event : events) Input::Apply(event);
    now += dt == dt ? dt : 0;
    camera->UpdateCamera(now, dt);
  }
  void Frames(int count, const std::vector<InputEvent>& events = {}, float dt = kFrame) {
    for (int i = 0; i < count; ++i) Frame(i == 0 ? events : std::vector<InputEvent>{}, dt);
  }
  void Place(Vector3 at) { camera->SetPosition(at); }

  engine::Camera eye;
  std::shared_ptr<engine::SceneObject> object;
  MapCamera* camera = nullptr;
  double now = 10;
};

TEST_F(MapCameraTest, TheLimitsOfEuropeNarrowAsTheCameraRises) {
  struct Case {
    float zoomPos, xFrom, xTo, zFrom, zTo;
  } cases[] = {
      {0, -502.29f, 527.41f, -405, 405},
      {0.5f, -376.72f, 364.16f, -344.25f, 324},
      {1, -251.15f, 200.92f, -283.5f, 243},
  };
  for (const auto& c : cases) {
    camera->currentProfil().zoomPos = c.zoomPos;
    Place({-5000, 120, -5000});
    Frame();
    EXPECT_NEAR(camera->position().x, c.xFrom, 0.01f) << c.zoomPos;
    EXPECT_NEAR(camera->position().z, c.zFrom, 0.01f) << c.zoomPos;
    Place({5000, 120, 5000});
    Frame();
    EXPECT_NEAR(camera->position().x, c.xTo, 0.01f) << c.zoomPos;
    EXPECT_NEAR(camera->position().z, c.zTo, 0.01f) << c.zoomPos;
    // Inside the limits the camera stays where it is.
    Place({10, 120, -20});
    Frame();
    EXPECT_FLOAT_EQ(camera->position().x, 10);
    EXPECT_FLOAT_EQ(camera->position().z, -20);
  }
}

TEST_F(MapCameraTest, ZoomKeysMoveTheZoomPositionUnlessKeysOfBothKindsAreHeld) {
  struct Case {
    std::vector<KeyCode> keys;
    int direction;
  } cases[] = {
      {{KeyCode::Plus}, -1},
      {{KeyCode::KeypadPlus}, -1},
      {{KeyCode::Equals}, -1},
      {{KeyCode::Minus}, 1},
      {{KeyCode::KeypadMinus}, 1},
      {{KeyCode::Plus, KeyCode::Minus}, 0},
      {{KeyCode::Equals, KeyCode::KeypadMinus}, 0},
      {{}, 0},
  };
  const MapCameraProfil& live = camera->currentProfil();
  float middle = (live.zoomPerspMin + live.zoomPerspMax) / 2;
  for (const auto& c : cases) {
    Input::ResetForTests();
    camera->currentProfil().zoomPos = 0.5f;
    Place({0, middle, 0});
    std::vector<InputEvent> down;
    for (KeyCode key : c.keys) down.push_back(InputEvent::KeyDown(key));
    Frames(3, down);
    float expected = 0.5f + float(c.direction) * 3 * kFrame * 2;
    EXPECT_NEAR(camera->currentProfil().zoomPos, expected, 1e-5f) << c.keys.size();
    if (c.direction == 0) {
      EXPECT_FLOAT_EQ(camera->position().y, middle);
    }
  }
}

TEST_F(MapCameraTest, FullZoomInEasesTheHeightDownToItsLowestAndTellsEveryStep) {
  camera->currentProfil().zoomPos = 1;
  Place({0, 200, 0});
  std::vector<float> fractions;
  camera->onCameraZoom.Add([&](float fraction) { fractions.push_back(fraction); });
  camera->FullZoomIn();
  EXPECT_EQ(camera->currentProfil().zoomPos, 0);
  float last = camera->position().y;
  for (int i = 0; i < 400; ++i) {
    Frame();
    ASSERT_LE(camera->position().y, last);
    last = camera->position().y;
  }
  EXPECT_NEAR(camera->position().y, 50, 0.05f);
  EXPECT_GE(camera->position().y, 50);
  ASSERT_GT(fractions.size(), 100u);
  EXPECT_NEAR(fractions.back(), 0, 0.001f);
  // The tilt follows: low down the camera looks at 60 degrees.
  EXPECT_NEAR(camera->pitch(), 60, 0.1f);
  camera->FullZoomOut();
  Frames(600);
  EXPECT_NEAR(camera->position().y, camera->currentProfil().zoomPerspMax, 0.05f);
  EXPECT_NEAR(camera->pitch(), 90, 0.1f);
}

// A map made under the loading screen is first seen from where the camera's glide to its zoom would
// end, over the same point: nothing of the glide is left for the first frames in view.
TEST_F(MapCameraTest, AMapJustMadeIsSeenFromTheEndOfTheGlideToItsZoom) {
  camera->currentProfil().zoomPos = 0;
  const Vector3 start{30, 100, -40};
  Place(start);
  Frames(2000);
  const Vector3 glided = camera->position();
  const float glidedPitch = camera->pitch();
  ASSERT_NEAR(glided.y, 50, 0.01f);

  Place(start);
  std::vector<float> fractions;
  camera->onCameraZoom.Add([&](float fraction) { fractions.push_back(fraction); });
  GE::GetOrCreate<ScenarioLoadEvent>()->SendMapCreated();
  EXPECT_EQ(camera->position().y, 50);
  EXPECT_NEAR(camera->position().x, glided.x, 1e-3f);
  EXPECT_NEAR(camera->position().z, glided.z, 1e-3f);
  EXPECT_NEAR(camera->pitch(), glidedPitch, 0.01f);
  ASSERT_EQ(fractions.size(), 1u);
  EXPECT_NEAR(fractions.back(), 0, 1e-4f);
  // Settled, the frames after it leave the camera where it is.
  Frames(5);
  EXPECT_EQ(camera->position().y, 50);
}

// The new-game window puts a request of its own in place of the one there was when the camera was
// enabled; the map that request makes is seen settled all the same.
TEST_F(MapCameraTest, AMapMadeForARequestPutInPlaceOfTheFirstIsSeenSettled) {
  camera->currentProfil().zoomPos = 0;
  GE::Remove<ScenarioLoadEvent>();
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  // The end of the frame, as the engine runs it.
  camera->LateUpdate();
  Place({30, 100, -40});
  request->SendMapCreated();
  EXPECT_EQ(camera->position().y, 50);
  // Disabled, the camera hears no request.
  Place({30, 100, -40});
  object->SetActive(false);
  request->SendMapCreated();
  EXPECT_EQ(camera->position().y, 100);
}

TEST_F(MapCameraTest, APointerDragPansOnlyWhenAFrameMovesTheGroundAUnitOrMore) {
  camera->currentProfil().zoomPos = 0;
  Place({0, 50, 0});
  Frame();  // the tilt of the height
  Vector2 at{640, 400};
  Frame({InputEvent::ButtonDown(0, {at.x, at.y})});
  Vector3 start = camera->position();
  // One pixel a frame is well under a unit at this height, however many frames it lasts.
  for (int i = 0; i < 30; ++i) {
    at.x += 1;
    Frame({InputEvent::PointerMove({at.x, at.y})});
  }
  EXPECT_EQ(camera->position(), start);
  EXPECT_FALSE(camera->isPanning());
  // Twenty pixels a frame: the map follows the pointer.
  auto grabbed = camera->GroundPoint(at);
  ASSERT_TRUE(grabbed);
  at.x += 20;
  at.y -= 20;
  Frame({InputEvent::PointerMove({at.x, at.y})});
  EXPECT_TRUE(camera->isPanning());
  auto under = camera->GroundPoint(at);
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->x, grabbed->x, 0.01f);
  EXPECT_NEAR(under->z, grabbed->z, 0.01f);
  // Without the button the pointer moves nothing.
  Frame({InputEvent::ButtonUp(0, {at.x, at.y})});
  Vector3 released = camera->position();
  Frame({InputEvent::PointerMove({at.x + 100, at.y})});
  EXPECT_EQ(camera->position(), released);
}

TEST_F(MapCameraTest, PanningEndsTwoTenthsOfASecondAfterTheLastPan) {
  Place({0, 50, 0});
  Frame();
  Frame({InputEvent::ButtonDown(0, {640, 400})});
  // A long drag: the end pending from the keyboard step is cancelled by every pan.
  for (int i = 1; i <= 20; ++i) Frame({InputEvent::PointerMove({640.0f + 20 * i, 400})}, 0.05f);
  ASSERT_TRUE(camera->isPanning());
  // The pointer rests with the button held: each frame ends the pan a little more.
  for (int i = 1; i <= 3; ++i) {
    Frame({}, 0.05f);
    EXPECT_TRUE(camera->isPanning()) << i;
  }
  Frame({}, 0.05f);
  EXPECT_TRUE(camera->isPanning()) << "0.15 s after the first stop";
  Frame({}, 0.05f);
  EXPECT_FALSE(camera->isPanning());
}

TEST_F(MapCameraTest, TheLeftEdgeWaitsWhileACounterIsDraggedAndPansAtOnceOtherwise) {
  auto drag = std::make_shared<DragState>();
  camera->SetMapPieceDragState(drag);
  for (bool dragging : {true, false}) {
    drag->dragging = dragging;
    Place({0, 200, 0});
    camera->currentProfil().zoomPos = 1;
    Frame({InputEvent::PointerMove({640, 400})});
    ASSERT_TRUE(camera->screenEdgeScrollingAllowed());
    std::vector<float> xs;
    Frame({InputEvent::PointerMove({3, 400})}, 0.05f);
    xs.push_back(camera->position().x);
    for (int i = 0; i < 5; ++i) {
      Frame({}, 0.05f);
      xs.push_back(camera->position().x);
    }
    if (dragging) {
      // 0.05 to 0.15 s on the zone: still; from 0.2 s on it pans every frame.
      EXPECT_EQ(xs[0], 0);
      EXPECT_EQ(xs[2], 0);
      EXPECT_LT(xs[3], 0);
      EXPECT_LT(xs[4], xs[3]);
    } else {
      EXPECT_NEAR(xs[0], -25 * 0.05f, 1e-4f);
      EXPECT_NEAR(xs[5], -25 * 0.05f * 6, 1e-3f);
    }
  }
}

TEST_F(MapCameraTest, APointerAtAnEdgeWhenTheZonesAreBuiltPansOnlyOnceItHasLeftTheEdges) {
  Place({0, 200, 0});
  camera->currentProfil().zoomPos = 1;
  camera->UpdateMapFrame();
  Frames(20, {InputEvent::PointerMove({1279, 400})});
  EXPECT_EQ(camera->position().x, 0);
  EXPECT_FALSE(camera->screenEdgeScrollingAllowed());
  Frame({InputEvent::PointerMove({640, 400})});
  Frames(4, {InputEvent::PointerMove({1279, 400})});
  EXPECT_NEAR(camera->position().x, 25 * kFrame * 4, 1e-3f);
  // Upper and lower zones are twice as deep as the side ones: 16 pixels of 800.
  Vector3 before = camera->position();
  Frame({InputEvent::PointerMove({640, 790})});
  EXPECT_GT(camera->position().z, before.z);
  before = camera->position();
  Frame({InputEvent::PointerMove({640, 20})});
  EXPECT_EQ(camera->position().z, before.z);
}

TEST_F(MapCameraTest, APinchKeepsTheGroundUnderTheFingersWhileTheHeightChanges) {
  camera->SetProfil("Mobile");
  camera->currentProfil().zoomPos = 1;
  Place({0, 200, 0});
  Frames(5);
  Vector2 f0{700, 300}, f1{900, 500};
  Frame({InputEvent::TouchDown(1, {f0.x, f0.y}), InputEvent::TouchDown(2, {f1.x, f1.y})});
  Vector2 middle{800, 400};
  auto anchor = camera->GroundPoint(middle);
  ASSERT_TRUE(anchor);
  float startHeight = camera->position().y;
  for (int i = 0; i < 40; ++i) {
    f0 = f0 - Vector2(8, 8);
    f1 = f1 + Vector2(8, 8);
    Frame({InputEvent::TouchMove(1, {f0.x, f0.y}), InputEvent::TouchMove(2, {f1.x, f1.y})});
    ASSERT_TRUE(camera->IsTouchZooming());
  }
  EXPECT_LT(camera->position().y, startHeight - 30) << "spreading the fingers brings the map closer";
  // A last frame runs the pinch step only (the interface covers the rest): the anchor is back under them.
  f0 = f0 - Vector2(8, 8);
  f1 = f1 + Vector2(8, 8);
  Input::SetPointerOverInterface(true);
  Frame({InputEvent::TouchMove(1, {f0.x, f0.y}), InputEvent::TouchMove(2, {f1.x, f1.y})});
  auto under = camera->GroundPoint(middle);
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->x, anchor->x, 0.05f);
  EXPECT_NEAR(under->z, anchor->z, 0.05f);
  // Lifting a finger ends the pinch.
  Input::SetPointerOverInterface(false);
  Frame({InputEvent::TouchUp(2, {f1.x, f1.y})});
  EXPECT_FALSE(camera->IsTouchZooming());
}

TEST_F(MapCameraTest, OverTheInterfaceNothingMovesZoomsOrTilts) {
  for (bool byTouch : {false, true}) {
    Input::ResetForTests();
    camera->currentProfil().zoomPos = 0.5f;
    Place({0, 90, 0});
    float pitch = camera->pitch();
    std::vector<InputEvent> events{InputEvent::KeyDown(KeyCode::A), InputEvent::KeyDown(KeyCode::Plus),
                                   InputEvent::Wheel(3), InputEvent::PointerMove({3, 400})};
    if (byTouch) {
      events.push_back(InputEvent::TouchDown(1, {100, 100}));
      Input::BeginFrame();
      for (const auto& e : events) Input::Apply(e);
      Input::SetTouchOverInterface(0, true);
      for (int i = 0; i < 10; ++i) camera->UpdateCamera(now += kFrame, kFrame);
    } else {
      Input::SetPointerOverInterface(true);
      Frames(10, events);
    }
    EXPECT_EQ(camera->position(), Vector3(0, 90, 0)) << byTouch;
    EXPECT_EQ(camera->pitch(), pitch);
    EXPECT_EQ(camera->currentProfil().zoomPos, 0.5f);
  }
}

TEST_F(MapCameraTest, KeyboardMovesPanAtTheSpeedOfTheZoomAndTellTheMove) {
  struct Case {
    KeyCode key;
    float dx, dz;
  } cases[] = {{KeyCode::A, -1, 0}, {KeyCode::LeftArrow, -1, 0}, {KeyCode::D, 1, 0},  {KeyCode::RightArrow, 1, 0},
               {KeyCode::W, 0, 1},  {KeyCode::UpArrow, 0, 1},    {KeyCode::S, 0, -1}, {KeyCode::DownArrow, 0, -1}};
  int moves = 0;
  camera->onCameraMove.Add([&] { ++moves; });
  for (const auto& c : cases) {
    Input::ResetForTests();
    camera->currentProfil().zoomPos = 0.5f;
    Place({0, 125, 0});
    Frames(2, {InputEvent::KeyDown(c.key), InputEvent::PointerMove({640, 400})});
    float step = (70 + 130 * 0.5f) * kFrame * 2;
    EXPECT_NEAR(camera->position().x, c.dx * step, 1e-3f);
    EXPECT_NEAR(camera->position().z, c.dz * step, 1e-3f);
  }
  EXPECT_EQ(moves, 16);
}

TEST_F(MapCameraTest, WhileATextFieldHasTheKeyboardItsKeysNeitherPanNorZoom) {
  for (KeyCode key : {KeyCode::A, KeyCode::RightArrow, KeyCode::W, KeyCode::Plus, KeyCode::Minus}) {
    Input::ResetForTests();
    camera->currentProfil().zoomPos = 0.5f;
    Place({0, 125, 0});
    Frames(2, {InputEvent::PointerMove({640, 400})});
    Input::SetTypingInInterface(true);
    Frames(10, {InputEvent::KeyDown(key)});
    EXPECT_EQ(camera->position().x, 0) << int(key);
    EXPECT_EQ(camera->position().z, 0) << int(key);
    EXPECT_EQ(camera->currentProfil().zoomPos, 0.5f) << int(key);
    // The field let go, the held key is the camera's again.
    Input::SetTypingInInterface(false);
    Frames(2);
    EXPECT_TRUE(camera->position().x != 0 || camera->position().z != 0 || camera->currentProfil().zoomPos != 0.5f)
        << int(key);
  }
}

TEST_F(MapCameraTest, AFrameOfNoTimeOrOfNaNMovesNothing) {
  for (float dt : {0.0f, std::numeric_limits<float>::quiet_NaN(), -0.1f}) {
    Input::ResetForTests();
    camera->currentProfil().zoomPos = 0.5f;
    Place({0, 90, 0});
    Frame({InputEvent::PointerMove({640, 400})});
    Vector3 before = camera->position();
    Frames(5,
           {InputEvent::KeyDown(KeyCode::D), InputEvent::KeyDown(KeyCode::Minus), InputEvent::Wheel(2),
            InputEvent::PointerMove({1279, 790})},
           dt);
    EXPECT_EQ(camera->position(), before) << dt;
    EXPECT_EQ(camera->currentProfil().zoomPos, 0.5f) << dt;
  }
}

TEST_F(MapCameraTest, AHeightThatWouldGoBelowZeroIsZeroWithXAndZKept) {
  camera->currentProfil().zoomPerspMin = -40;
  camera->currentProfil().zoomSpeed = 1000;
  camera->currentProfil().zoomPos = 0;
  Place({12, 1, -7});
  Frame();
  EXPECT_EQ(camera->position(), Vector3(12, 0, -7));
  // At the ground the downward ray finds it at the camera itself: zoom input is ignored.
  Frame({InputEvent::KeyDown(KeyCode::Minus)});
  EXPECT_EQ(camera->currentProfil().zoomPos, 0);
}

// Europe as the rules place it, around the origin, and as the map view draws it, away from the origin.
TEST_F(MapCameraTest, AtTheFurthestZoomTheWholeMapShowsAndTheLimitsNarrowTowardItsMiddle) {
  auto map = GD::map();
  float a = float(map->numberOfHexesInWidth + 1) * 17.320507f * 0.5f;
  float b = float(map->numberOfHexesInHeight + 1) * 15.0f * 0.5f;
  struct Case {
    float middleX, middleZ;
  } cases[] = {{0, 0}, {-1480, -610}, {760, 1900}};
  for (const auto& c : cases) {
    MapRect limits{c.middleX - a, c.middleZ - b, 2 * a, 2 * b};
    camera->SetLimits(limits, map->ratioZoomMin_X, map->ratioZoomMax_X, map->ratioZoomMin_Z, map->ratioZoomMax_Z);
    camera->FullZoomOut();
    Frames(600);
    ASSERT_NEAR(camera->pitch(), 90, 0.1f);
    camera->CenterOn({c.middleX, 0, c.middleZ});
    EXPECT_NEAR(camera->position().x, c.middleX, 0.01f) << c.middleX;
    EXPECT_NEAR(camera->position().z, c.middleZ, 0.01f) << c.middleX;
    auto lowLeft = camera->GroundPoint({0, 0});
    auto highRight = camera->GroundPoint({1280, 800});
    ASSERT_TRUE(lowLeft && highRight);
    EXPECT_LE(lowLeft->x, limits.xMin + 0.5f) << c.middleX;
    EXPECT_LE(lowLeft->z, limits.yMin + 0.5f) << c.middleX;
    EXPECT_GE(highRight->x, limits.xMin + limits.width - 0.5f) << c.middleX;
    EXPECT_GE(highRight->z, limits.yMin + limits.height - 0.5f) << c.middleX;

    // Close in, the limits reach the map's edges on every side, as far out as the ratios of Europe say.
    camera->FullZoomIn();
    Frames(600);
    Place({c.middleX - 5000, 60, c.middleZ - 5000});
    Frame();
    EXPECT_NEAR(camera->position().x, limits.xMin, 0.01f) << c.middleX;
    EXPECT_NEAR(camera->position().z, limits.yMin, 0.01f) << c.middleX;
    Place({c.middleX + 5000, 60, c.middleZ + 5000});
    Frame();
    EXPECT_NEAR(camera->position().x, c.middleX + 1.05f * a, 0.01f) << c.middleX;
    EXPECT_NEAR(camera->position().z, limits.yMin + limits.height, 0.01f) << c.middleX;
  }
}

TEST_F(MapCameraTest, CentringAllowsForThePitchAndStaysWithinTheLimits) {
  camera->currentProfil().zoomPos = 0;
  Place({0, 100, 0});
  eye.pitch = 60;
  camera->CenterOn({30, 0, 40});
  EXPECT_NEAR(camera->position().x, 30, 1e-4f);
  EXPECT_NEAR(camera->position().z, 40 - 50, 1e-3f);
  eye.pitch = 90;
  camera->CenterOn({30, 0, 40});
  EXPECT_FLOAT_EQ(camera->position().z, 40);
  camera->CenterOn({9000, 0, 0});
  EXPECT_NEAR(camera->position().x, 527.41f, 0.01f);
}

TEST_F(MapCameraTest, ProfilesCarryTheirValuesAndABadOrUnknownOneChangesNothing) {
  const MapCameraProfil& live = camera->currentProfil();
  EXPECT_TRUE(live.useKeyboardMove && live.useKeyboardZoom && live.useMouseMove && live.useMouseZoom &&
              live.useScreenEdge);
  EXPECT_FALSE(live.useTouchZoom);
  camera->SetProfil("Mobile");
  EXPECT_TRUE(live.useTouchZoom && live.useMouseMove);
  EXPECT_FALSE(live.useKeyboardMove || live.useKeyboardZoom || live.useMouseZoom || live.useScreenEdge);
  EXPECT_EQ(live.moveSpeedMin, 70);
  // The profile's highest height, or the one from which the whole map shows when that is higher.
  EXPECT_GE(live.zoomPerspMax, 200);

  camera->SetProfil("Nowhere");
  EXPECT_TRUE(live.useTouchZoom);
  EXPECT_TRUE(LogContains("Nowhere"));
  NamedMapCameraProfil upsideDown{"Upside", {}};
  upsideDown.profil.zoomPerspMin = 200;
  upsideDown.profil.zoomPerspMax = 50;
  upsideDown.profil.useScreenEdge = true;
  camera->_Profils.push_back(upsideDown);
  camera->SetProfil("Upside");
  EXPECT_FALSE(live.useScreenEdge);
  EXPECT_EQ(live.zoomPerspMin, 50);
  EXPECT_TRUE(LogContains("Upside"));

  // A map that asks for the small-map profile gets it once its grid stands.
  for (auto& named : camera->_Profils)
    if (named.assetName == "SmallMap") named.profil.moveSpeedMin = 33;
  GD::map()->mapCameraProfilType = MapCameraProfilType::SmallMap;
  GE::GetOrCreate<ScenarioLoadEvent>()->SendOnMapGridInitiated();
  EXPECT_EQ(live.moveSpeedMin, 33);
  EXPECT_TRUE(live.useScreenEdge);
  EXPECT_FALSE(live.useTouchZoom);
}

TEST_F(MapCameraTest, TheEdgeZonesFollowTheScreenAndStartAfterTheCommandPanel) {
  EXPECT_FLOAT_EQ(camera->leftScreenRect().x, 0);
  EXPECT_FLOAT_EQ(camera->leftScreenRect().width, 12.8f);
  EXPECT_FLOAT_EQ(camera->upScreenRect().height, 16);
  auto hud = std::make_shared<FakeHud>();
  hud->panelWidth = 240;
  IHudOperations::Register(hud);
  GE::GetOrCreate<OptionGameEvent>()->ApplyResolution();
  EXPECT_FLOAT_EQ(camera->leftScreenRect().x, 240);
  EXPECT_FLOAT_EQ(camera->leftScreenRect().width, 12.8f);
  // A new window size rebuilds them at the next frame, and edge panning waits again.
  Frame({InputEvent::PointerMove({640, 400})});
  ASSERT_TRUE(camera->screenEdgeScrollingAllowed());
  // The pointer rests where the right zone of the smaller window will be.
  Frame({InputEvent::PointerMove({995, 300})});
  Vector3 before = camera->position();
  engine::Screen::SetForTests({1000, 600, 96, engine::ScreenOrientation::LandscapeLeft, {0, 0, 1000, 600}});
  engine::Headless::Step(3);
  EXPECT_FLOAT_EQ(camera->rightScreenRect().x, 990);
  EXPECT_FLOAT_EQ(camera->upScreenRect().y, 588);
  EXPECT_FALSE(camera->screenEdgeScrollingAllowed());
  EXPECT_EQ(camera->position().x, before.x);
}

TEST_F(MapCameraTest, TheManagerHandsOutTheSceneCameraAndSwitchesPointerDrag) {
  EXPECT_EQ(CM::main(), nullptr) << "no manager in the scene";
  engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
  EXPECT_EQ(CM::main(), camera);
  CM::EnableCameraPointerDrag(false);
  EXPECT_FALSE(camera->currentProfil().useMouseMove);
  CM::EnableCameraPointerDrag(true);
  EXPECT_TRUE(camera->currentProfil().useMouseMove);
  CM::SetTarget([] { return Vector3(1, 0, 2); });
  EXPECT_TRUE(camera->followingTarget());
  object->Destroy();
  EXPECT_EQ(CM::main(), nullptr);
}

TEST_F(MapCameraTest, ARayThatMissesTheMapGivesNoHitAndTheCameraSkipsThatStep) {
  engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
  Place({0, 100, 0});
  eye.pitch = 60;
  // The top of the screen looks above the horizon at this pitch with a 60 degree view? Not quite: tilt further.
  eye.pitch = 20;
  EXPECT_FALSE(ScreenUtil::HitPointFromScreenHit({640, 799}).has_value());
  auto hit = ScreenUtil::HitPointFromScreenHit({640, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->y, 0);
  auto raised = ScreenUtil::HitPointFromScreenHit({640, 0}, {0, 10, 0});
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->y, 10);
  // A camera below the plane never meets it from the front.
  EXPECT_FALSE(ScreenUtil::HitPointFromScreenHit({640, 0}, {0, 150, 0}).has_value());
  Input::Apply(InputEvent::PointerMove({640, 799}));
  EXPECT_FALSE(ScreenUtil::IsMouseOverTransform());
  Input::Apply(InputEvent::PointerMove({640, 0}));
  EXPECT_TRUE(ScreenUtil::IsMouseOverTransform());

  // A drag whose reference point lies above the horizon moves nothing.
  camera->currentProfil().angleZoomMin = 20;
  camera->currentProfil().angleZoomMax = 20;
  Frame({InputEvent::ButtonDown(0, {640, 799})});
  Vector3 before = camera->position();
  Frame({InputEvent::PointerMove({700, 300})});
  EXPECT_EQ(camera->position().x, before.x);
  EXPECT_EQ(camera->position().z, before.z);
}

TEST_F(MapCameraTest, TheMapEffectsListenerHearsTheSettingOnlyWhileEnabled) {
  auto* effects = object->AddComponent<MapEffects>();
  auto options = GE::GetOrCreate<OptionGameEvent>();
  options->SetMapEffects();
  EXPECT_EQ(effects->updates(), 1);
  effects->SetEnabled(false);
  options->SetMapEffects();
  EXPECT_EQ(effects->updates(), 1);
  EXPECT_EQ(options->onMapEffectsChanged.Count(), 0u);
}

TEST_F(MapCameraTest, TheEngineRunsTheCameraAfterTheFrameUpdatesOnTheScriptedInput) {
  camera->SetProfil("Mobile");
  camera->currentProfil().zoomPos = 0.5f;
  Place({0, 125, 0});
  engine::ScriptedInput::Send(InputEvent::PointerMove({640, 400}));
  engine::ScriptedInput::Send(InputEvent::KeyDown(KeyCode::D));
  engine::ScriptedInput::Send(InputEvent::KeyUp(KeyCode::D), 30);
  // The first frame starts the camera on the desktop profile, whose zoom position 0 comes with it.
  engine::Headless::Step(40);
  EXPECT_TRUE(camera->currentProfil().useKeyboardMove);
  EXPECT_EQ(camera->currentProfil().zoomPos, 0);
  // 29 frames of a 60th of a second after the first, which has no duration, at the lowest height's speed.
  EXPECT_NEAR(camera->position().x, 70.0f * 29 / 60, 0.01f);
}

TEST(InputManagerTest, APinchBeyondTenPixelsGivesADirectionReversedInAWindow) {
  auto two = [](float spread) {
    std::vector<engine::Touch> touches(2);
    touches[0].position = {100, 100};
    touches[1].position = {200 + spread, 100};
    touches[1].deltaPosition = {spread, 0};
    return touches;
  };
  using Z = InputManager::ZoomDirection;
  struct Case {
    float spread;
    Z onMap, inWindow;
  } cases[] = {{10, Z::None, Z::None},
               {11, Z::ZoomOut, Z::ZoomIn},
               {-10, Z::None, Z::None},
               {-11, Z::ZoomIn, Z::ZoomOut},
               {0, Z::None, Z::None}};
  for (const auto& c : cases) {
    EXPECT_EQ(InputManager::TouchZoom(two(c.spread), false), c.onMap) << c.spread;
    EXPECT_EQ(InputManager::TouchZoom(two(c.spread), true), c.inWindow) << c.spread;
  }
  std::vector<engine::Touch> one(1), three = two(40);
  three.push_back(engine::Touch{});
  EXPECT_EQ(InputManager::TouchZoom(one, false), Z::None);
  EXPECT_EQ(InputManager::TouchZoom(three, false), Z::None);
}

TEST(InputManagerTest, ThePinchOfTheInputLayerIsReversedOnlyWhileTheHudShowsAWindow) {
  engine::Engine::ResetForTests();
  auto spread = [] {
    Input::BeginFrame();
    Input::Apply(InputEvent::TouchDown(1, {100, 100}));
    Input::Apply(InputEvent::TouchDown(2, {200, 100}));
    Input::BeginFrame();
    Input::Apply(InputEvent::TouchMove(2, {211, 100}));
  };
  spread();
  EXPECT_EQ(InputManager::GetTouchZoom(), InputManager::ZoomDirection::ZoomOut) << "no HUD";
  auto hud = std::make_shared<FakeHud>();
  IHudOperations::Register(hud);
  EXPECT_EQ(InputManager::GetTouchZoom(), InputManager::ZoomDirection::ZoomOut) << "a HUD without window";
  hud->windowShown = true;
  EXPECT_EQ(InputManager::GetTouchZoom(), InputManager::ZoomDirection::ZoomIn);
  IHudOperations::Register({});
  engine::Engine::ResetForTests();
}

}  // namespace
