// The map camera in a real window: scripted SDL keys, wheel and drag move the drawn map, with screenshots; the
// frames are timed by a clock of their own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/sdl/SdlBackend.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"
#include "ui/ShotReference.h"
#include "view/CameraManager.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "view/MapFont.h"
#include "view/MapWindowFixture.h"
#include "widgets/InterfaceLayer.h"

using namespace test_support;

namespace {

class MapCameraWindowTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every frame lasts a sixtieth of a second, however long the machine takes to draw it.
    window->SetClock([this] { return seconds += 1.0 / 60.0; });
    engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    camera = engine::SceneObject::Create("Map camera")->AddComponent<MapCamera>();
    // The drawn map is not moved to the origin here, as the map view does: the limits are the whole
    // map around its middle hex.
    float a = float(map->numberOfHexesInWidth + 1) * 17.320507f * 0.5f;
    float b = float(map->numberOfHexesInHeight + 1) * 15.0f * 0.5f;
    Vector3 middle = map->HexWithNumber(2729)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    limits = {middle.x - a, middle.z - b, 2 * a, 2 * b};
    camera->SetLimits(limits, {1, 1}, {1, 1}, {1, 1}, {1, 1});
  }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window->Window());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    Push(event);
  }
  // SDL's window points: y from the top.
  void Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window->Window());
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
  }
  void Button(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window->Window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
  void Wheel(float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(window->Window());
    event.wheel.y = int(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(engine::Engine::Instance().Step());
  }
  void Shoot(const std::string& name) {
    std::string path = std::string(PELLMOOR_SCREENSHOT_DIR) + "/" + name;
    window->RequestScreenshot(path);
    Steps(1);
    ASSERT_TRUE(window->LastScreenshotWritten()) << path;
    EXPECT_TRUE(shot_reference::MatchesReference(path, name));
  }
  // Where the camera of the last frame shows a ground point, in window pixels from the top-left corner.
  static engine::Vec2 OnScreen(Vector3 ground) {
    auto screen = engine::MainCamera().WorldToScreenPoint({ground.x, 0, ground.z});
    EXPECT_TRUE(screen);
    if (!screen) return {};
    return {screen->x, float(engine::MainCamera().height) - screen->y};
  }
  // The height of the zoom position 0.5, where the camera rests at that zoom.
  float HalfwayHeight() const {
    const MapCameraProfil& profil = camera->currentProfil();
    return (profil.zoomPerspMin + profil.zoomPerspMax) / 2;
  }
  Vector3 CentreOf(const std::string& place) const {
    auto cell = map->HexWithNumber(map->GetHexFromName(place));
    return cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
  }

  MapCamera* camera = nullptr;
  MapRect limits;
  double seconds = 0;
};

TEST_F(MapCameraWindowTest, KeysWheelAndDragMoveTheDrawnMapWithinItsLimits) {
  Steps(2);  // the camera starts and takes the desktop profile
  ASSERT_EQ(CM::main(), camera);
  ASSERT_TRUE(camera->currentProfil().useKeyboardMove);
  camera->currentProfil().zoomPos = 0.5f;
  camera->SetPosition({0, HalfwayHeight(), 0});
  camera->CenterOn(CentreOf("Vienna"));
  Motion(640, 400);
  Steps(3);
  Shoot("camera_1_start.png");
  Vector3 vienna = CentreOf("Vienna");
  engine::Vec2 viennaAtStart = OnScreen(vienna);

  // A pans west: the map, Vienna with it, slides to the right.
  Key(SDLK_a, true);
  Steps(20);
  Key(SDLK_a, false);
  Steps(1);
  Shoot("camera_2_after_a.png");
  engine::Vec2 afterA = OnScreen(vienna);
  EXPECT_GT(afterA.x, viennaAtStart.x + 20);
  EXPECT_NEAR(afterA.y, viennaAtStart.y, 1.0f);

  // The up arrow pans north: the map slides down the screen.
  Key(SDLK_UP, true);
  Steps(20);
  Key(SDLK_UP, false);
  Steps(1);
  Shoot("camera_3_after_up.png");
  engine::Vec2 afterUp = OnScreen(vienna);
  EXPECT_GT(afterUp.y, afterA.y + 20);

  // The wheel rolled forward brings the camera down, and lower down it tilts.
  float heightBefore = camera->position().y;
  for (int i = 0; i < 2; ++i) {
    Wheel(1);
    Steps(1);
  }
  Steps(60);
  Shoot("camera_4_after_wheel.png");
  EXPECT_LT(camera->position().y, heightBefore - 5);
  EXPECT_LT(camera->pitch(), 89);

  // "+" zooms in too.
  camera->currentProfil().zoomPos = 0.6f;
  Steps(60);
  float zoomBefore = camera->currentProfil().zoomPos;
  Key(SDLK_PLUS, true);
  Steps(5);
  Key(SDLK_PLUS, false);
  Steps(60);
  Shoot("camera_5_after_plus.png");
  EXPECT_LT(camera->currentProfil().zoomPos, zoomBefore);

  // Dragging with the left button: the ground under the pointer follows it.
  Steps(1);
  auto grabbed = camera->GroundPoint({640, 400});
  ASSERT_TRUE(grabbed);
  Button(640, 400, true);
  Steps(1);
  for (int x = 660; x <= 840; x += 20) {
    Motion(x, 400);
    Steps(1);
  }
  Button(840, 400, false);
  Steps(1);
  Shoot("camera_6_after_drag.png");
  engine::Vec2 grabbedNow = OnScreen(*grabbed);
  EXPECT_NEAR(grabbedNow.x, 840, 3);
  EXPECT_NEAR(grabbedNow.y, 400, 3);

  // Held east for long against the limit, the camera stops at it.
  camera->currentProfil().zoomPos = 1;
  float east = limits.xMin + limits.width;
  camera->SetPosition({east - 10, 200, camera->position().z});
  Steps(1);
  Key(SDLK_d, true);
  Steps(40);
  Key(SDLK_d, false);
  Steps(1);
  Shoot("camera_7_east_limit.png");
  EXPECT_FLOAT_EQ(camera->position().x, east);
}

TEST_F(MapCameraWindowTest, OverAWindowOfTheInterfaceTheKeysAndTheWheelMoveNothing) {
  panel = InterfaceLayer::AddPanel([] {
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::SetNextWindowSize(ImVec2(400, 300));
    ImGui::Begin("Over the map");
    ImGui::Text("The map stays still under this window");
    ImGui::End();
  });
  Steps(2);
  camera->currentProfil().zoomPos = 0.5f;
  camera->SetPosition({0, HalfwayHeight(), 0});
  camera->CenterOn(CentreOf("Vienna"));
  SDL_WarpMouseInWindow(window->Window(), 200, 150);
  Motion(200, 150);
  Steps(5);
  ASSERT_TRUE(engine::Input::PointerOverInterface());
  Vector3 before = camera->position();
  float pitch = camera->pitch();
  Key(SDLK_a, true);
  Wheel(1);
  Steps(20);
  Key(SDLK_a, false);
  Steps(1);
  Shoot("camera_8_over_interface.png");
  EXPECT_EQ(camera->position(), before);
  EXPECT_EQ(camera->pitch(), pitch);
  // Off the window the same key pans again.
  SDL_WarpMouseInWindow(window->Window(), 800, 500);
  Motion(800, 500);
  Steps(5);
  ASSERT_FALSE(engine::Input::PointerOverInterface());
  Key(SDLK_a, true);
  Steps(20);
  Key(SDLK_a, false);
  EXPECT_LT(camera->position().x, before.x - 1);
}

}  // namespace
