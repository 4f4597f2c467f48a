// The map camera of a game started from the menu, in a real window: the furthest zoom shows the whole
// map, close in every corner can be reached, the camera centres where it is asked and the keys pan
// the map; the frames are timed by a clock of their own, so that a held key moves as far on any machine.
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/HexGrid.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/MapInputHud.h"
#include "view/MapNameChecks.h"
#include "widgets/IHudOperations.h"

namespace {

class MapCameraInGameWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void BeforeScene() override {}
  void CameraShot(const std::string& name) { window_events::Shot(*window, "camera/" + name); }

  // The grand campaign for one player, by keyboard, with the windows of its first phase closed.
  void StartTheGrandCampaign() {
    // Frames of a length the test sets, on from where the fixture's clock stands.
    seconds = window->Now();
    window->SetClock([this] { return seconds += frameSeconds; });
    ASSERT_NE(ChooseInNewGame(ScenarioTitle::TheGrandCampaign), nullptr);
    Act(ButtonOf(scene.newGame->_ButtonGameMode), false);
    Step(2);
    ASSERT_TRUE(scene.gameMode->isVisible());
    BeginAsOnePlayer(false);
    for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);
    ASSERT_EQ(scene.hud->CurrentSubWindow(), nullptr);
    view = dynamic_cast<HexGridView*>(GD::mapView().get());
    ASSERT_NE(view, nullptr);
    camera = CM::main();
    ASSERT_NE(camera, nullptr);
    // The pointer rests over the map, right of the command panel and below the banner.
    Rest(900, 450);
  }
  void Rest(int x, int y) {
    SDL_WarpMouseInWindow(window->Window(), x, y);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window->Window());
    motion.motion.x = x;
    motion.motion.y = y;
    SDL_PushEvent(&motion);
    Step(3);
  }
  // The key held down for that many frames, then let go.
  void Hold(SDL_Scancode key, int frames) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
      SDL_Event event{};
      event.type = type;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = key;
      event.key.keysym.sym = SDL_GetKeyFromScancode(key);
      event.key.windowID = SDL_GetWindowID(window->Window());
      SDL_PushEvent(&event);
      Step(type == SDL_KEYDOWN ? frames : 2);
    }
  }
  // The ground under a point of the window, given from its top-left corner as a person sees it.
  Vector3 GroundAt(float x, float y) const {
    auto ground = camera->GroundPoint({x, float(engine::Screen::Current().height) - y});
    EXPECT_TRUE(ground);
    return ground.value_or(Vector3{});
  }
  float Width() const { return float(engine::Screen::Current().width); }
  float Height() const { return float(engine::Screen::Current().height); }

  double seconds = 0;
  // How long each frame lasts on the test's clock: long frames carry the camera across the map in a few.
  double frameSeconds = 1.0 / 60.0;
  HexGridView* view = nullptr;
  MapCamera* camera = nullptr;
};

TEST_F(MapCameraInGameWindowTest, TheWholeMapShowsFarOutEveryCornerIsReachedCloseInAndTheCameraCentresWhereAsked) {
  StartTheGrandCampaign();
  if (HasFatalFailure()) return;
  MapRect limits = view->CameraLimits();
  ASSERT_GT(limits.width, 0);
  // At the start the camera looks at the map, not past its edge.
  Vector3 start = GroundAt(Width() / 2, Height() / 2);
  EXPECT_GE(start.x, limits.xMin);
  EXPECT_LE(start.x, limits.xMin + limits.width);
  EXPECT_GE(start.z, limits.yMin);
  EXPECT_LE(start.z, limits.yMin + limits.height);
  CameraShot("1_start.png");

  // The furthest zoom: the whole map, every edge of it on the screen.
  frameSeconds = 0.5;
  camera->FullZoomOut();
  Step(10);
  camera->CenterOn({limits.xMin + limits.width / 2, 0, limits.yMin + limits.height / 2});
  Step(2);
  CameraShot("2_furthest.png");
  Vector3 topLeft = GroundAt(0, 0), bottomRight = GroundAt(Width(), Height());
  EXPECT_LE(topLeft.x, limits.xMin + 1);
  EXPECT_GE(topLeft.z, limits.yMin + limits.height - 1);
  EXPECT_GE(bottomRight.x, limits.xMin + limits.width - 1);
  EXPECT_LE(bottomRight.z, limits.yMin + 1);

  // Close in, A and S held long: Spain's corner, the south-west of the map, comes into the
  // screen's lower left corner; D and W held long: the north-east corner into the upper right one.
  camera->FullZoomIn();
  Step(10);
  Hold(SDL_SCANCODE_A, 40);
  Hold(SDL_SCANCODE_S, 40);
  CameraShot("3_south_west.png");
  Vector3 lowerLeft = GroundAt(0, Height());
  EXPECT_LE(lowerLeft.x, limits.xMin + 1);
  EXPECT_LE(lowerLeft.z, limits.yMin + 1);
  Hold(SDL_SCANCODE_RIGHT, 40);
  Hold(SDL_SCANCODE_UP, 40);
  CameraShot("4_north_east.png");
  Vector3 upperRight = GroundAt(Width(), 0);
  EXPECT_GE(upperRight.x, limits.xMin + limits.width - 1);
  EXPECT_GE(upperRight.z, limits.yMin + limits.height - 1);

  // Between Vienna and Ratisbon: the screen's middle is on the hex between them.
  auto map = GD::map();
  int between = map->BaryCenterHex({map->GetHexFromName("Vienna"), map->GetHexFromName("Ratisbon")});
  view->CenterOnBaryCenterHex({map->GetHexFromName("Vienna"), map->GetHexFromName("Ratisbon")});
  Step(3);
  CameraShot("5_between_vienna_and_ratisbon.png");
  EXPECT_EQ(view->HexNumberAtTheScreenCenter(), between);
}

TEST_F(MapCameraInGameWindowTest, TheArrowsAndTheLettersPanTheMapAndATextFieldKeepsItsKeys) {
  StartTheGrandCampaign();
  if (HasFatalFailure()) return;
  camera->currentProfil().zoomPos = 0.3f;
  frameSeconds = 0.5;
  Step(10);
  frameSeconds = 1.0 / 60.0;
  view->CenterOnHex(GD::map()->GetHexFromName("Strasbourg"));
  Step(2);
  struct Case {
    SDL_Scancode key;
    float dx, dz;
  } cases[] = {{SDL_SCANCODE_A, -1, 0}, {SDL_SCANCODE_D, 1, 0},     {SDL_SCANCODE_W, 0, 1},
               {SDL_SCANCODE_S, 0, -1}, {SDL_SCANCODE_LEFT, -1, 0}, {SDL_SCANCODE_RIGHT, 1, 0},
               {SDL_SCANCODE_UP, 0, 1}, {SDL_SCANCODE_DOWN, 0, -1}};
  for (const auto& c : cases) {
    Vector3 before = camera->position();
    Hold(c.key, 20);
    Vector3 moved = camera->position() - before;
    // A third of a second at the speed of that zoom, along the key's direction alone.
    EXPECT_GT(c.dx * moved.x + c.dz * moved.z, 10) << SDL_GetScancodeName(c.key);
    EXPECT_NEAR(c.dx == 0 ? moved.x : moved.z, 0, 1e-3f) << SDL_GetScancodeName(c.key);
    // The keys went to the map: no control of the interface took the focus.
    for (const auto& entry : UINavigation::Instance().reachable())
      EXPECT_FALSE(UINavigation::Instance().IsFocused(entry.key, entry.part)) << SDL_GetScancodeName(c.key);
  }
  CameraShot("6_after_keys.png");

  // In the rename dialog's field the letters and the arrows are the text's, and Escape leaves the
  // field before a second one closes the dialog.
  scene.hud->ShowRenameDuplicateWindow();
  Step(3);
  auto* dialog = scene.hud->GetSubWindow<SavedGameRenameDuplicateWindow>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  ASSERT_TRUE(window_events::ClickControl(window->Window(), dialog->_InputField.Get()));
  Step(2);
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  Vector3 before = camera->position();
  float zoom = camera->currentProfil().zoomPos;
  for (SDL_Scancode key : {SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_W, SDL_SCANCODE_MINUS}) Hold(key, 20);
  CameraShot("7_typing_in_the_rename_field.png");
  EXPECT_EQ(camera->position(), before);
  EXPECT_EQ(camera->currentProfil().zoomPos, zoom);
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(2);
  EXPECT_FALSE(ImGui::GetIO().WantTextInput);
  EXPECT_TRUE(dialog->isVisible()) << "the first Escape is the field's";
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(2);
  EXPECT_FALSE(dialog->isVisible());
}

// Held to the map's north-west corner at every zoom, the top row stands below the step banner and the
// left column right of the command panel: every counter and name there can be brought clear of them.
TEST_F(MapCameraInGameWindowTest, AtEveryZoomTheTopRowAndTheLeftColumnComeClearOfTheBannerAndThePanel) {
  StartTheGrandCampaign();
  if (HasFatalFailure()) return;
  auto hud = IHudOperations::Registered();
  ASSERT_NE(hud, nullptr);
  auto map = GD::map();
  float top = -1e9f, left = 1e9f;
  for (int i = 0; i < map->hexCount(); ++i)
    if (auto cell = map->Item(i)) {
      Vector3 p = cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
      top = std::max(top, p.z), left = std::min(left, p.x);
    }
  for (float zoom : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(zoom);
    camera->currentProfil().zoomPos = zoom;
    frameSeconds = 0.5;
    Step(12);
    Hold(SDL_SCANCODE_W, 40);
    Hold(SDL_SCANCODE_A, 40);
    frameSeconds = 1.0 / 60.0;
    Step(2);
    CameraShot("8_north_west_" + std::to_string(int(zoom * 100)) + ".png");
    auto banner = IMapHud::Registered()->BannerOverMap();
    ASSERT_TRUE(banner) << "no banner over the map";
    const map_names::Box bannerBox{banner->x0, banner->y0, banner->x1, banner->y1};
    const map_names::Box panelBox{0, 0, hud->CommandPanelWidth(), Height()};
    // The hexes' own corners: the north one of the top row, the west one of the left column.
    const auto& eye = engine::MainCamera();
    for (int i = 0; i < map->hexCount(); ++i) {
      auto cell = map->Item(i);
      if (!cell) continue;
      Vector3 p = cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
      if (p.z > top - 1) {
        auto north = eye.WorldToScreenPoint({p.x, 0, p.z + 10});
        if (north && north->x > banner->x0 && north->x < banner->x1) {
          EXPECT_GE(Height() - north->y, banner->y1) << "hex " << cell->hexNumber << " stays above the banner's foot";
        }
      }
      if (p.x < left + 1) {
        auto west = eye.WorldToScreenPoint({p.x - HexGrid::HexWidth() / 2, 0, p.z});
        if (west && Height() - west->y > 0 && Height() - west->y < Height()) {
          EXPECT_GE(west->x, panelBox.x1) << "hex " << cell->hexNumber << " stays left of the panel's edge";
        }
      }
    }
    // What stands on those hexes: the names and the counters' tiles.
    for (const auto& item : engine::CollectFrame(eye)) {
      std::vector<map_names::Box> boxes;
      if (item.kind == engine::DrawItemKind::Text && map_names::IsPlaceName(item)) {
        boxes = map_names::GlyphBoxes(item);
      } else if (item.kind == engine::DrawItemKind::Mesh && item.mesh && item.mesh->name == "Counter" &&
                 !item.points.empty()) {
        map_names::Box tile{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& q : item.points)
          tile = {std::min(tile.x0, q.x), std::min(tile.y0, q.y), std::max(tile.x1, q.x), std::max(tile.y1, q.y)};
        boxes.push_back(tile);
      }
      for (const auto& box : boxes) {
        EXPECT_FALSE(box.Meets(bannerBox)) << "'" << item.text << "' " << item.objectName << " under the banner";
        EXPECT_FALSE(box.Meets(panelBox)) << "'" << item.text << "' " << item.objectName << " under the panel";
        if (box.Meets(bannerBox) || box.Meets(panelBox)) break;
      }
    }
  }
}

// A second game begun with the pointer resting over the interface is seen from its own camera: the
// height and pitch of its own zoom, not those the first game was left at.
TEST_F(MapCameraInGameWindowTest, ASecondGameBegunWithThePointerOverAWindowStartsFromItsOwnCamera) {
  StartTheGrandCampaign();
  if (HasFatalFailure()) return;
  frameSeconds = 0.5;
  camera->FullZoomOut();
  Step(12);
  frameSeconds = 1.0 / 60.0;
  const float farPitch = engine::MainCamera().pitch, farHeight = engine::MainCamera().position.y;
  ASSERT_GT(farPitch, 80);
  CameraShot("9_first_game_far.png");
  OpenInGameMenu();
  if (HasFatalFailure()) return;
  Act(InGameMenuButton("QuitToMenu"), false);
  for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
  ASSERT_TRUE(scene.mainMenu->isVisible());
  Step(3);

  // The second game by keyboard, the pointer resting all the while where the command panel will
  // stand: over the menu's windows, the loading screen and then the panel.
  const int restX = int(HUDCommandPanel::baseWidth / 2), restY = int(Height() / 2);
  ASSERT_NE(ChooseInNewGame(ScenarioTitle::Marengo), nullptr);
  Act(ButtonOf(scene.newGame->_ButtonGameMode), false);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  Rest(restX, restY);
  Act(scene.gameMode->buttonSolo.Get(), false);
  Step(2);
  UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
  ASSERT_TRUE(side->Object()->ActiveSelf());
  Act(side->_Button.Get(), false);
  int framesOffTheInterface = 0;
  for (int i = 0; i < 400 && !Begun(); ++i) {
    Step();
    if (!engine::Input::PointerOverInterface()) ++framesOffTheInterface;
  }
  ASSERT_TRUE(Begun());
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
  for (int i = 0; i < 30; ++i) {
    Step();
    if (!engine::Input::PointerOverInterface()) ++framesOffTheInterface;
  }
  ASSERT_EQ(framesOffTheInterface, 0) << "the pointer is meant to rest over the interface all the while";
  camera = CM::main();
  ASSERT_NE(camera, nullptr);
  // The zoom a game starts from is the profile's, as the first game's was.
  MapCameraProfil fresh;
  for (const auto& named : MapCamera::DefaultProfils())
    if (named.assetName == "2D") fresh = named.profil;
  const auto& own = camera->currentProfil();
  EXPECT_EQ(own.zoomPos, fresh.zoomPos) << "the first game was left at zoom 1";
  const float height = own.zoomPerspMin + own.zoomPos * (own.zoomPerspMax - own.zoomPerspMin);
  const float t = std::clamp((height - own.zoomPerspMin) / (own.zoomPerspMax - own.zoomPerspMin), 0.0f, 1.0f);
  EXPECT_NEAR(engine::MainCamera().position.y, height, 0.5f) << "the first game's height was " << farHeight;
  EXPECT_NEAR(engine::MainCamera().pitch, own.angleZoomMin + (own.angleZoomMax - own.angleZoomMin) * t, 0.1f)
      << "the first game's pitch was " << farPitch;
  // Its opening windows closed by keyboard, the pointer still over the panel: the new map shows.
  for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
  for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  Step(5);
  ASSERT_TRUE(engine::Input::PointerOverInterface()) << "the pointer is meant to rest over the interface";
  CameraShot("10_second_game_pointer_over_the_panel.png");
  EXPECT_NEAR(engine::MainCamera().position.y, height, 0.5f);
  // And it looks at the new map, not past its edge.
  view = dynamic_cast<HexGridView*>(GD::mapView().get());
  ASSERT_NE(view, nullptr);
  MapRect limits = view->CameraLimits();
  Vector3 centre = GroundAt(Width() / 2, Height() / 2);
  EXPECT_GE(centre.x, limits.xMin);
  EXPECT_LE(centre.x, limits.xMin + limits.width);
  EXPECT_GE(centre.z, limits.yMin);
  EXPECT_LE(centre.z, limits.yMin + limits.height);
}

}  // namespace
