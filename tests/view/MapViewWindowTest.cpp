// The map view in a real window on a fixture game of thirty forces: counters on their hexes, the
// cities' flags and supply marks, a starred hex and a selected force's reach, at three zooms and
// under a hovering pointer; the pictures are kept for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sequence/Segment.h"
#include "support/FixtureGame.h"
#include "ui/ShotReference.h"
#include "view/GameScene.h"
#include "view/HexGridViewFixture.h"
#include "view/MapWindowFixture.h"

namespace view_test {
namespace {

class MapViewWindowTest : public MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CounterTemplates::Register();
    scenario = std::make_shared<MapViewScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    sequence = std::make_shared<GameSequence>();
    sequence->year = 1805;
    sequence->month = 9;
    auto segment = std::make_shared<MovementSegment>();
    segment->side = SideType::ProFrench;
    sequence->segments[1] = segment;
    sequence->segmentNumber = 1;
    GameData::Instance()->gameSequence = sequence;
    scene = GameScene::Build();
    // The shots are taken from fixed heights: the map camera, whose panning and zooming its own
    // window test drives, stands aside.
    scene.camera->SetEnabled(false);
    view = scene.mapView;
    view->SetMap(map);
  }
  void TearDown() override {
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
    Vector3 c = map->HexWithNumber(hex)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    engine::MainCamera().pitch = 90;
    engine::MainCamera().position = {c.x, height, c.z};
  }
  HexCellView* Cell(int hex) { return dynamic_cast<HexCellView*>(view->GetOrCreateHexCellView(hex).get()); }

  std::shared_ptr<MapViewScenario> scenario;
  std::shared_ptr<GameSequence> sequence;
  GameScene scene;
  HexGridView* view = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
};

TEST_F(MapViewWindowTest, AFixtureGameShowsItsCountersFlagsMarksAndAReachAtThreeZooms) {
  forces = test_support::PlaceFixtureForces(*map);
  ASSERT_GE(forces.size(), 24u);
  int ulm = map->GetHexFromName("Ulm"), strasbourg = map->GetHexFromName("Strasbourg");
  ASSERT_GT(ulm, 0);
  ASSERT_GT(strasbourg, 0);
  scenario->stars = {ulm};
  scenario->fullSources.insert({strasbourg, MapViewScenario::ColorKey(GD::GetNation(NationType::FR)->color())});
  map->AddLimitedSupplySource(GD::GetNation(NationType::AU)->color(), map->GetHexFromName("Munich"), 3);

  view->Create();
  for (int i = 0; i < 40 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  for (const auto& force : forces) {
    HexCellView* cell = Cell(force->hexNumber());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetFirst(force), nullptr) << force->hexNumber();
  }
  EXPECT_EQ(view->visitedMapPieces().size(), forces.size());
  EXPECT_NE(Cell(ulm)->starHex(), nullptr);
  EXPECT_EQ(Cell(strasbourg)->supplySources().size(), 1u);
  ASSERT_NE(Cell(strasbourg)->control(), nullptr);
  EXPECT_EQ(Cell(strasbourg)->control()->picture(), "HOME_PFR");

  // The French force at Strasbourg is selected and its reach lit.
  auto selected = forces.front();
  MapPieceForce* piece = Cell(strasbourg)->GetFirst(selected);
  ASSERT_NE(piece, nullptr);
  view->HighlightMoveHexes(Cell(strasbourg), nullptr, piece);
  view->SetEmphasize(selected->number, true);
  int lit = 0;
  for (int i = 0; i < map->hexCount(); ++i)
    if (auto cell = map->Item(i); cell && cell->LastSelectStatus() != CellSelectStatusType::None) ++lit;
  EXPECT_GT(lit, 3);

  LookAt(strasbourg, 75);
  Steps(2);
  Shoot("mapview_1_near.png");
  LookAt(strasbourg + 4, 170);
  Steps(1);
  Shoot("mapview_2_middle.png");
  LookAt(strasbourg + 4, 420);
  Steps(1);
  Shoot("mapview_3_far.png");

  // A pointer moving over the map lights the hex under it.
  LookAt(ulm, 110);
  view->ResetAllMoveHexes();
  Steps(1);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window->Window());
  motion.motion.x = 640;
  motion.motion.y = 400;
  ASSERT_EQ(SDL_PushEvent(&motion), 1);
  Steps(2);
  motion.motion.x = 700;
  motion.motion.y = 420;
  ASSERT_EQ(SDL_PushEvent(&motion), 1);
  Steps(2);
  int hovered = view->hoveredHex();
  ASSERT_GT(hovered, 0);
  EXPECT_EQ(map->HexWithNumber(hovered)->LastSelectStatus(), CellSelectStatusType::Focus);
  Shoot("mapview_4_hover.png");
}

}  // namespace
}  // namespace view_test
