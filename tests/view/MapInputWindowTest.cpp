// The map input in a real window, driven through the window's own events on a fixture game: a click
// shows a force's reach, a drag carries its counter and the drop moves it, Tab and a double click
// centre the map, forced-march arrows and a replay step are drawn; the pictures are kept for a person.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sequence/Segment.h"
#include "support/FixtureGame.h"
#include "ui/ShotReference.h"
#include "ui/WindowEvents.h"
#include "view/AnimationManager.h"
#include "view/ArrowPath.h"
#include "view/CameraManager.h"
#include "view/GameScene.h"
#include "view/HexGridViewFixture.h"
#include "view/MapCamera.h"
#include "view/MapWindowFixture.h"
#include "view/MovementScene.h"
#include "view/SetSortingLayer.h"

namespace view_test {
namespace {

// A movement segment that gives the player something to do with every land counter.
class EveryCounterSegment : public MovementSegment {
 public:
  using MovementSegment::MovementSegment;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override {
    return mapPiece && mapPiece->GetComponent<MapPieceForce>();
  }
};

class MapInputWindowTest : public MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto scenario = std::make_shared<MapViewScenario>();
    scenario->startYear = 1805;
    scenario->aiSide = SideType::AntiFrench;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    // The camera is placed by the test and by the map's own centring.
    scene = BuildMovementScene(map, sequence);
    // The scene draws its own map: the fixture's would draw every name a second time, under the
    // plates the scene gives the names of the places counters stand on.
    backdrop->Object()->SetActive(false);
    view = scene.mapView;
    forces = test_support::PlaceFixtureForces(*map);
    view->Create();
    for (int i = 0; i < 200 && !view->hexCellsCreated(); ++i) Steps(1);
    ASSERT_TRUE(view->hexCellsCreated());
  }
  void TearDown() override {
    AnimationManager::ResetForTests();
    forces.clear();
    MapWindowFixture::TearDown();
    SceneViews::ResetForTests();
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
  void LookAt(int hex, float height) {
    Vector3 c = Cell(hex)->position();
    engine::MainCamera().pitch = 90;
    engine::MainCamera().position = {c.x, height, c.z};
  }
  HexCellView* Cell(int hex) { return dynamic_cast<HexCellView*>(view->GetOrCreateHexCellView(hex).get()); }
  // The window's pixel (top-left origin) of a map point.
  SDL_Point Pixel(engine::Vec3 world) {
    auto at = engine::MainCamera().WorldToScreenPoint(world);
    return {int(at->x), engine::MainCamera().height - int(at->y)};
  }
  engine::Vec3 Centre(int hex) {
    Vector3 p = Cell(hex)->position();
    return {p.x, 0, p.z};
  }
  void Mouse(Uint32 type, SDL_Point at, bool step = true) {
    ASSERT_TRUE(window_events::PushMouse(window->Window(), type, at.x, at.y, held_));
    if (type != SDL_MOUSEMOTION) held_ = type == SDL_MOUSEBUTTONDOWN;
    if (step) Steps(1);
  }
  void Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window->Window());
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Steps(1);
    event.type = SDL_KEYUP;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Steps(1);
  }
  // Past the double-tap limit, so that the next press is a press of its own.
  void Pause() {
    SDL_Delay(260);
    Steps(1);
  }
  int LitHexes() {
    int lit = 0;
    for (int i = 0; i < map->hexCount(); ++i)
      if (auto cell = map->Item(i); cell && cell->HasMoveStatus()) ++lit;
    return lit;
  }

  std::shared_ptr<GameSequence> sequence;
  GameScene scene;
  HexGridView* view = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
  bool held_ = false;
};

TEST_F(MapInputWindowTest, AClickShowsTheReachADragCarriesTheCounterAndTheDropMovesTheForce) {
  int strasbourg = map->GetHexFromName("Strasbourg");
  std::shared_ptr<LandForce> french;
  for (const auto& force : forces)
    if (force->hexNumber() == strasbourg && force->GetSide() == SideType::ProFrench) french = force;
  ASSERT_NE(french, nullptr);
  LookAt(strasbourg, 110);
  Steps(2);

  SDL_Point home = Pixel(Centre(strasbourg));
  Mouse(SDL_MOUSEMOTION, home);
  Mouse(SDL_MOUSEBUTTONDOWN, home);
  Mouse(SDL_MOUSEBUTTONUP, home);
  EXPECT_GT(LitHexes(), 3);
  Shoot("mapinput_1_click_reach.png");

  // The destination: a lit hex two hexes away.
  int target = -1;
  for (int i = 0; i < map->hexCount() && target < 0; ++i)
    if (auto cell = map->Item(i);
        cell && cell->moveStatus() == CellMoveStatusType::MoveOK && map->AirDistance(strasbourg, cell->hexNumber) == 2)
      target = cell->hexNumber;
  ASSERT_GT(target, 0);
  Pause();
  Mouse(SDL_MOUSEBUTTONDOWN, home);
  engine::Vec3 halfway = (Centre(strasbourg) + Centre(target)) * 0.5f;
  Mouse(SDL_MOUSEMOTION, Pixel(Centre(strasbourg) + engine::Vec3{6, 0, 0}));
  Mouse(SDL_MOUSEMOTION, Pixel(halfway));
  ASSERT_TRUE(view->IsMovingMapPiece());
  Steps(1);
  Shoot("mapinput_2_dragging.png");
  Mouse(SDL_MOUSEMOTION, Pixel(Centre(target)));
  Mouse(SDL_MOUSEBUTTONUP, Pixel(Centre(target)));
  EXPECT_FALSE(view->IsMovingMapPiece());
  EXPECT_EQ(french->hexNumber(), target);
  EXPECT_NE(Cell(target)->GetFirst(french), nullptr);
  Shoot("mapinput_3_after_drop.png");

  // Tab centres the map on the next counter the segment gives something to do (here: every land
  // counter); a double click on a far hex centres there.
  sequence->segments[1] = std::make_shared<EveryCounterSegment>(SideType::ProFrench);
  Pause();
  LookAt(map->GetHexFromName("Vienna"), 110);
  Steps(1);
  Key(SDLK_TAB);
  ASSERT_EQ(view->indexOfVisitedMapPieces(), 1);
  MapPiece* first = view->visitedMapPieces().front().Get()->GetComponent<MapPiece>();
  EXPECT_NEAR(engine::MainCamera().position.x, first->Position().x, 0.01f);
  Shoot("mapinput_6_after_tab.png");
  int ulm = map->GetHexFromName("Ulm");
  LookAt(ulm, 160);
  Steps(1);
  Pause();
  SDL_Point corner = Pixel(Centre(ulm + 3));
  // A quick double click: the first click's press and release come in one frame.
  Mouse(SDL_MOUSEBUTTONDOWN, corner, false);
  Mouse(SDL_MOUSEBUTTONUP, corner);
  double firstPress = engine::Engine::Instance().Time();
  Mouse(SDL_MOUSEBUTTONDOWN, corner);
  double secondPress = engine::Engine::Instance().Time();
  Mouse(SDL_MOUSEBUTTONUP, corner);
  // The frames last a sixtieth of a second each: the two presses fall within the limit.
  ASSERT_LT(secondPress - firstPress, HexGridView::doubleClickLimit);
  EXPECT_NEAR(engine::MainCamera().position.x, Centre(ulm + 3).x, 0.01f);
  Shoot("mapinput_7_after_double_click.png");
}

// A tap (touchpad, scripted click) brings the press and the release in one frame; it selects the
// counter as a held press does.
TEST_F(MapInputWindowTest, AClickWhosePressAndReleaseComeInOneFrameSelectsTheCounter) {
  int strasbourg = map->GetHexFromName("Strasbourg");
  LookAt(strasbourg, 110);
  Steps(2);
  ASSERT_EQ(LitHexes(), 0);
  SDL_Point home = Pixel(Centre(strasbourg));
  Mouse(SDL_MOUSEMOTION, home);
  Mouse(SDL_MOUSEBUTTONDOWN, home, false);
  Mouse(SDL_MOUSEBUTTONUP, home);
  Steps(1);
  EXPECT_GT(LitHexes(), 3);
  Shoot("mapinput_8_quick_click_reach.png");
}

TEST_F(MapInputWindowTest, ForcedMarchArrowsAndAReplayStepAreDrawnOnTheMap) {
  int ulm = map->GetHexFromName("Ulm");
  LookAt(ulm + 2, 130);
  const std::vector<std::vector<int>> paths = {{ulm, ulm + 1, ulm + 2, ulm + 103},
                                               {ulm, ulm - 99, ulm - 98, ulm - 97, ulm - 196},
                                               {ulm, ulm + 100, ulm + 201, ulm + 202}};
  auto model = ArrowModel::ForMap({0.95f, 0.55f, 0.1f, 1});
  ASSERT_NE(model->material->texture, nullptr);
  std::vector<ArrowPath*> arrows;
  for (const auto& path : paths) {
    auto object = engine::SceneObject::Create("ArrowPath", view->Object());
    auto* layer = object->AddComponent<SetSortingLayer>();
    layer->MySortingLayer = "MapOverlay";
    layer->MySortingOrderInLayer = 50;
    auto* arrow = object->AddComponent<ArrowPath>();
    arrow->Set(path, model);
    ASSERT_NE(arrow->_Arrow, nullptr);
    EXPECT_GT(arrow->_Arrow->mesh()->vertices.size(), 2u * 174u);
    arrows.push_back(arrow);
  }
  Steps(2);
  Shoot("mapinput_4_forced_march_arrows.png");
  for (auto* arrow : arrows) arrow->Hide();

  // A replay of a counter two hexes east, caught in the middle of its second step.
  std::shared_ptr<LandForce> mover = forces.front();
  int from = mover->hexNumber();
  MapPieceForce* counter = view->GetMapPiece(mover);
  ASSERT_NE(counter, nullptr);
  bool done = false;
  AnimationManager::AnimateForcesMove({{counter, {from, from + 1, from + 2}}}, mover, [&] { done = true; })();
  double until = engine::Engine::Instance().Time() + 2.5;
  while (engine::Engine::Instance().Time() < until) Steps(1);
  EXPECT_FALSE(done);
  Shoot("mapinput_5_replay_mid_step.png");
  AnimationManager::StopReplay();
  AnimationManager::StopReplay();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace view_test
