// The map view in a real window on a fixture game of thirty forces: counters on their hexes, the
// cities' flags and supply marks, a starred hex and a selected force's reach, at three zooms and
// under a hovering pointer; the pictures are kept for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "infra/LocalizeManager.h"
#include "sequence/Segment.h"
#include "support/FixtureGame.h"
#include "ui/ShotReference.h"
#include "view/CityNamePlates.h"
#include "view/GameScene.h"
#include "view/HexGridViewFixture.h"
#include "view/MapInputHud.h"
#include "view/MapNameChecks.h"
#include "view/MapWindowFixture.h"
#include "view/MovementScene.h"
#include "view/counters/MapPiece.h"
#include "view/counters/PortsView.h"

namespace view_test {
namespace {

class MapViewWindowTest : public MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    scenario = std::make_shared<MapViewScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    // The shots are taken from fixed heights: the map camera, whose panning and zooming its own
    // window test drives, stands aside.
    scene = BuildMovementScene(map, sequence);
    // The scene draws its own map: the fixture's would draw every name a second time, under the
    // plates the scene gives the names of the places counters stand on.
    backdrop->Object()->SetActive(false);
    view = scene.mapView;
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
  // The camera over the hex at heights from 55 to 185, straight down and then tilted as the game's
  // camera tilts at each height on this window; `look` is called once each view is drawn.
  void LookFromEveryHeightAndTilt(int hex, const std::string& place,
                                  const std::function<void(bool tilted, float height)>& look) {
    for (bool tilted : {false, true})
      for (float height = 55; height <= 185; height += 10) {
        SCOPED_TRACE(place + (tilted ? " tilted " : " straight down ") + std::to_string(int(height)));
        LookAt(hex, height);
        if (tilted) engine::MainCamera().pitch = 60 + 30 * std::clamp((height - 50) / (700 - 50), 0.0f, 1.0f);
        Steps(1);
        look(tilted, height);
      }
  }
  std::shared_ptr<LandForce> Place(int hex, NationType nation, int infantry = 2, int cavalry = 1) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < infantry + cavalry; ++i)
      force->AddLandUnit(LandUnit::BuildLandUnit(nation, i < infantry ? LandUnitType::I : LandUnitType::C));
    forces.push_back(GD::SetNewForceInPlayInHex(force, hex));
    return forces.back();
  }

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
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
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

TEST_F(MapViewWindowTest, ThePlacesCountersStandOnKeepTheirNamesReadableBesideTheCountersAtThreeZooms) {
  int ulm = map->GetHexFromName("Ulm"), strasbourg = map->GetHexFromName("Strasbourg");
  ASSERT_GT(ulm, 0);
  ASSERT_GT(strasbourg, 0);
  auto centre = [this](int hex) {
    return map->HexWithNumber(hex)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
  };
  // One counter on Ulm, a stack of three on Strasbourg with counters on the hexes south of it, none on
  // the other place.
  auto atUlm = Place(ulm, NationType::AU);
  for (int i = 0; i < 3; ++i) Place(strasbourg, i == 1 ? NationType::FR : NationType::AU);
  auto south = map->HexWithNumber(strasbourg);
  for (int d = 0; d < 6; ++d)
    if (auto next = south->GetNeighbor(d); next && !next->HasTerrain(TerrainType::Hidden)) {
      if (centre(next->hexNumber).z < centre(strasbourg).z - 1) Place(next->hexNumber, NationType::FR);
    }
  const Vector3 middle = (centre(ulm) + centre(strasbourg)) * 0.5f;
  // The named place nearest to the middle between them on which no counter stands.
  int other = -1;
  float nearest = 1e30f;
  for (const auto& [hex, key] : map->_NamesOnMap) {
    float dx = centre(hex).x - middle.x, dz = centre(hex).z - middle.z;
    if (hex != ulm && hex != strasbourg && LandForce::ForcesInHex(hex).Count() == 0 && dx * dx + dz * dz < nearest)
      nearest = dx * dx + dz * dz, other = hex;
  }
  ASSERT_GT(other, 0);
  const std::string ulmName = L::Str(map->_NamesOnMap.at(ulm)),
                    strasbourgName = L::Str(map->_NamesOnMap.at(strasbourg)),
                    otherName = L::Str(map->_NamesOnMap.at(other));
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  ASSERT_NE(Cell(strasbourg)->GetFirst(forces[1]), nullptr);

  // A name on the map lies over the hexes' marks, under the counters.
  const int nameLayer = engine::SortingLayers::IndexOf("MapOverlay");
  struct Zoom {
    const char* name;
    float height;
    bool minorNames;
  };
  for (const Zoom& zoom :
       {Zoom{"near", 75, true}, Zoom{"middle", 120, true}, Zoom{"high", 170, false}, Zoom{"far", 420, false}}) {
    SCOPED_TRACE(zoom.name);
    // Between Ulm and Strasbourg, so that both show at the near zoom.
    engine::MainCamera().pitch = 90;
    engine::MainCamera().position = {middle.x, zoom.height, middle.z};
    Steps(2);
    Shoot(std::string("citynames_") + zoom.name + ".png");
    auto items = engine::CollectFrame(engine::MainCamera());
    map_names::CheckName(items, strasbourgName, zoom.name);
    if (zoom.minorNames) {
      map_names::CheckName(items, ulmName, zoom.name);
      // Where no counter stands, the name lies on the map as it always did.
      int drawn = map_names::CheckName(items, otherName, zoom.name);
      if (drawn >= 0) {
        EXPECT_EQ(items[std::size_t(drawn)].layer, nameLayer);
      }
    }
    EXPECT_FALSE(map_names::HexNumberDrawn(items, strasbourg)) << "the hex number gives way to the name";
    // The plates come before every counter, so that none lies over a counter's figures.
    int lastPlate = -1, firstCounter = int(items.size());
    for (int i = 0; i < int(items.size()); ++i) {
      if (items[std::size_t(i)].objectName == "City name plates") lastPlate = i;
      if (items[std::size_t(i)].objectName == "Layer") firstCounter = std::min(firstCounter, i);
    }
    EXPECT_GE(lastPlate, 0);
    EXPECT_LT(lastPlate, firstCounter);
  }

  // Carried along a replayed move, the counter no longer stands on Ulm: the name lies on the map.
  LookAt(ulm, 75);
  MapPieceForce* carried = Cell(ulm)->GetFirst(atUlm);
  ASSERT_NE(carried, nullptr);
  carried->SetPositionOffset(12, 0, -4);
  Steps(2);
  auto moving = engine::CollectFrame(engine::MainCamera());
  int whileMoving = map_names::CheckName(moving, ulmName, "while its counter moves on");
  ASSERT_GE(whileMoving, 0);
  EXPECT_EQ(moving[std::size_t(whileMoving)].layer, nameLayer);
  carried->ResetPositionOffset();
  // Once the counter has left Ulm, its name lies on the map again, under its mark.
  Steps(2);
  auto before = engine::CollectFrame(engine::MainCamera());
  EXPECT_FALSE(map_names::HexNumberDrawn(before, ulm));
  view->Remove(atUlm);
  Steps(2);
  auto items = engine::CollectFrame(engine::MainCamera());
  int at = map_names::CheckName(items, ulmName, "after the counter left");
  ASSERT_GE(at, 0);
  EXPECT_EQ(items[std::size_t(at)].layer, nameLayer);
  auto mark = engine::MainCamera().WorldToScreenPoint(Cell(ulm)->WorldPosition());
  ASSERT_TRUE(mark);
  EXPECT_NEAR(items[std::size_t(at)].at.x, mark->x, 1.0f);
  EXPECT_GT(items[std::size_t(at)].at.y, float(engine::MainCamera().height) - mark->y) << "below the mark";
  EXPECT_TRUE(map_names::HexNumberDrawn(items, ulm));
}

TEST_F(MapViewWindowTest, APortsPlateKeepsClearOfThePortsNameOverItsBox) {
  int genoa = map->GetHexFromName("Genoa");
  ASSERT_GT(genoa, 0);
  for (int i = 0; i < 2; ++i) Place(genoa, NationType::FR);
  const std::string name = L::Str(map->_NamesOnMap.at(genoa));
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  // The boxes of the map's ports, as a game's loading puts them beside their coasts on a map that
  // prints them.
  map->displayPortBoxes = true;
  scene.ports->Create(*map);
  ASSERT_FALSE(scene.ports->cells().empty());
  for (float height : {75.0f, 100.0f, 120.0f}) {
    SCOPED_TRACE(height);
    LookAt(genoa, height);
    Steps(2);
    if (height == 120.0f) Shoot("citynames_port.png");
    auto items = engine::CollectFrame(engine::MainCamera());
    int plate = map_names::CheckName(items, name, "on its plate");
    ASSERT_GE(plate, 0);
    const engine::DrawItem* port = nullptr;
    for (const auto& item : items)
      if (item.kind == engine::DrawItemKind::Text && item.text == name && item.objectName != "City name plates")
        port = &item;
    ASSERT_NE(port, nullptr) << "the port's box names its port";
    // The plate's ground, drawn just before its name.
    ASSERT_GT(plate, 0);
    const engine::DrawItem& ground = items[std::size_t(plate) - 1];
    ASSERT_EQ(ground.kind, engine::DrawItemKind::Mesh);
    ASSERT_EQ(ground.objectName, "City name plates");
    map_names::Box back{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : ground.points)
      back = {std::min(back.x0, p.x), std::min(back.y0, p.y), std::max(back.x1, p.x), std::max(back.y1, p.y)};
    for (const auto& b : map_names::GlyphBoxes(*port))
      ASSERT_FALSE(back.Meets(b)) << "the plate lies over the port's name at " << b.x0 << "," << b.y0;
  }
}

// High up, the names of neighbouring places run into each other: the lesser gives way to the
// greater, and shows again where the camera comes down and parts them.
TEST_F(MapViewWindowTest, NoPlacesNameLiesAcrossAnotherAtAnyZoom) {
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  ASSERT_NE(scene.namePlates, nullptr);
  const int paris = map->GetHexFromName("Paris");
  ASSERT_GT(paris, 0);
  int crowded = -1;
  for (float height : {420.0f, 170.0f, 120.0f, 75.0f}) {
    SCOPED_TRACE(height);
    LookAt(paris, height);
    Steps(2);
    auto items = engine::CollectFrame(engine::MainCamera());
    std::vector<std::pair<std::string, std::vector<map_names::Box>>> names;
    for (const auto& item : items)
      if (item.kind == engine::DrawItemKind::Text && map_names::IsPlaceName(item))
        names.emplace_back(item.text, map_names::GlyphBoxes(item));
    EXPECT_GT(names.size(), 3u);
    for (std::size_t a = 0; a < names.size(); ++a)
      for (std::size_t b = a + 1; b < names.size(); ++b) {
        bool across = false;
        for (const auto& g : names[a].second)
          for (const auto& h : names[b].second) across = across || g.Meets(h);
        EXPECT_FALSE(across) << names[a].first << " and " << names[b].first << " lie across each other";
      }
    if (height == 420.0f) {
      ASSERT_FALSE(scene.namePlates->crowdedHexes().empty()) << "no name gave way high up";
      // The crowded name nearest to the middle, which the near zoom still shows.
      float nearest = 1e30f;
      for (int hex : scene.namePlates->crowdedHexes()) {
        auto at = engine::MainCamera().WorldToScreenPoint(Cell(hex)->WorldPosition());
        if (!at) continue;
        float dx = at->x - float(engine::MainCamera().width) / 2, dy = at->y - float(engine::MainCamera().height) / 2;
        if (dx * dx + dy * dy < nearest) nearest = dx * dx + dy * dy, crowded = hex;
      }
      ASSERT_GT(crowded, 0);
    }
  }
  // Down at the crowded place, its name shows again.
  LookAt(crowded, 75);
  Steps(2);
  auto items = engine::CollectFrame(engine::MainCamera());
  EXPECT_GE(map_names::CheckName(items, L::Str(map->_NamesOnMap.at(crowded)), "once the camera came down"), 0);
  EXPECT_FALSE(
      std::binary_search(scene.namePlates->crowdedHexes().begin(), scene.namePlates->crowdedHexes().end(), crowded));
}

// A HUD that shows nothing but its banner over the map's top edge.
class BannerHud : public IMapHud {
 public:
  bool IsWindowOpen() const override { return false; }
  bool IsPointerInSubWindow() const override { return false; }
  bool IsPointerInContextMenu() const override { return false; }
  bool IsPointerOverMapSelector() const override { return false; }
  bool IsPointerOverCommandPanel() const override { return false; }
  bool IsUIInteractionsBlocked() const override { return false; }
  bool IsActionAuthorized(HUDAuthorizationType) const override { return true; }
  void HidePanelsForPress() override {}
  void ShowPanelsAroundDrag(bool) override {}
  void ShowContextualMenu(IMapPieceContainer*, bool) override {}
  void HideContextualMenu() override {}
  void ShowMapSelector(bool, bool) override {}
  void HideStepIndicator() override {}
  void HideCommandPanel(bool) override {}
  BaseViewController* CurrentWindow() const override { return nullptr; }
  SubWindowViewController* CurrentSubWindow() const override { return nullptr; }
  void ShowWindow(BaseViewController*) override {}
  void ShowSubWindow(SubWindowViewController*, bool) override {}
  std::optional<WindowBox> BannerOverMap() const override { return banner; }
  std::optional<WindowBox> banner;
};

// A stack at the map's top edge, where the HUD's banner lies over the plate below the stack: the
// plate goes just below the banner, as near the stack as it can be read.
TEST_F(MapViewWindowTest, APlateUnderTheBannerOverTheMapsTopEdgeGoesJustBelowIt) {
  int strasbourg = map->GetHexFromName("Strasbourg");
  ASSERT_GT(strasbourg, 0);
  for (int i = 0; i < 3; ++i) Place(strasbourg, i == 1 ? NationType::FR : NationType::AU);
  const std::string name = L::Str(map->_NamesOnMap.at(strasbourg));
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  auto hud = std::make_shared<BannerHud>();
  IMapHud::Register(hud);
  auto plateOf = [&](const std::vector<engine::DrawItem>& items) {
    int plate = map_names::CheckName(items, name, "on its plate");
    map_names::Box back{1e9f, 1e9f, -1e9f, -1e9f};
    if (plate <= 0 || items[std::size_t(plate) - 1].objectName != "City name plates") {
      ADD_FAILURE() << "no plate drawn";
      return back;
    }
    for (const auto& p : items[std::size_t(plate) - 1].points)
      back = {std::min(back.x0, p.x), std::min(back.y0, p.y), std::max(back.x1, p.x), std::max(back.y1, p.y)};
    return back;
  };
  for (float height : {75.0f, 120.0f}) {
    SCOPED_TRACE(height);
    LookAt(strasbourg, height);
    hud->banner.reset();
    Steps(2);
    map_names::Box free = plateOf(engine::CollectFrame(engine::MainCamera()));
    // The banner's band reaches from the window's top over the stack and the top of its plate.
    hud->banner = IMapHud::WindowBox{0, 0, float(engine::MainCamera().width), free.y0 + 6};
    Steps(2);
    if (height == 75.0f) Shoot("citynames_under_banner.png");
    map_names::Box placed = plateOf(engine::CollectFrame(engine::MainCamera()));
    EXPECT_GE(placed.y0, hud->banner->y1) << "the plate lies under the banner";
    EXPECT_LE(placed.y0, hud->banner->y1 + CityNamePlates::gapPixels + 1) << "the plate strays from its stack";
    EXPECT_NEAR((placed.x0 + placed.x1) / 2, (free.x0 + free.x1) / 2, 1.0f);
  }
  IMapHud::Register(std::weak_ptr<IMapHud>());
}

// Higher up the figures are too small to be read at all.
TEST_F(MapViewWindowTest, TheFiguresAlongACountersFootStandApartAtTheZoomsTheyCanBeReadAt) {
  int ulm = map->GetHexFromName("Ulm");
  ASSERT_GT(ulm, 0);
  // Strengths of one to four figures on the hex and its neighbours.
  const std::vector<std::pair<int, int>> strengths = {{10, 4}, {24, 1}, {12, 0}, {4, 1}, {17, 4}};
  std::vector<int> hexes = {ulm};
  for (int d = 0; d < 6 && hexes.size() < strengths.size(); ++d)
    if (auto next = map->HexWithNumber(ulm)->GetNeighbor(d); next && !next->HasTerrain(TerrainType::Hidden))
      hexes.push_back(next->hexNumber);
  ASSERT_EQ(hexes.size(), strengths.size());
  for (std::size_t i = 0; i < hexes.size(); ++i)
    Place(hexes[i], i % 2 ? NationType::FR : NationType::AU, strengths[i].first, strengths[i].second);
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());

  for (float height : {60.0f, 75.0f, 120.0f}) {
    SCOPED_TRACE(height);
    LookAt(ulm, height);
    Steps(2);
    if (height == 75.0f) Shoot("counterfigures_near.png");
    auto items = engine::CollectFrame(engine::MainCamera());
    for (const auto& [infantry, cavalry] : strengths) {
      const std::string strength =
          cavalry ? std::to_string(infantry) + "-" + std::to_string(cavalry) : std::to_string(infantry);
      SCOPED_TRACE(strength);
      const engine::DrawItem* middle = nullptr;
      for (const auto& item : items)
        if (item.kind == engine::DrawItemKind::Text && item.objectName == "Layer" && item.text == strength)
          middle = &item;
      ASSERT_NE(middle, nullptr);
      // Its neighbours along the foot of the counter: the morale on its left, the movement allowance
      // on its right (on the moving side's counters only), on the same line and within a counter's
      // width.
      const float tile = MapPieceLayer::TileSize * engine::MainCamera().FocalLength() / height;
      const engine::DrawItem *left = nullptr, *right = nullptr;
      for (const auto& item : items) {
        if (&item == middle || item.kind != engine::DrawItemKind::Text || item.objectName != "Layer" ||
            std::abs(item.at.y - middle->at.y) > 1 || std::abs(item.at.x - middle->at.x) > tile / 2)
          continue;
        if (item.at.x < middle->at.x && (!left || item.at.x > left->at.x)) left = &item;
        if (item.at.x > middle->at.x && (!right || item.at.x < right->at.x)) right = &item;
      }
      ASSERT_NE(left, nullptr) << "the morale";
      auto extent = [](const engine::DrawItem& item) {
        auto boxes = map_names::GlyphBoxes(item);
        map_names::Box all{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& b : boxes)
          all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        return all;
      };
      // Figures read as one number when they stand closer than the figures of one number do; a
      // gap of a twentieth of the counter keeps them apart at every size.
      map_names::Box strengthBox = extent(*middle), moraleBox = extent(*left);
      EXPECT_GE(strengthBox.x0 - moraleBox.x1, tile / 20) << left->text << " and " << strength;
      if (right) {
        EXPECT_GE(extent(*right).x0 - strengthBox.x1, tile / 20) << strength << " and " << right->text;
      }
      EXPECT_LE(strengthBox.x1 - strengthBox.x0, tile * 0.4f) << "the strength keeps to its place";
    }
  }
}

// The glyphs of two texts of a frame come no nearer than `gap` pixels.
bool Apart(const engine::DrawItem& a, const engine::DrawItem& b, float gap) {
  for (const auto& g : map_names::GlyphBoxes(a))
    for (const auto& h : map_names::GlyphBoxes(b))
      if (map_names::Box{g.x0 - gap, g.y0 - gap, g.x1 + gap, g.y1 + gap}.Meets(h)) return false;
  return true;
}

// A place's name is written in pixels of a fixed size and the hex number in map units: high up, and
// far up a tilted view, the name reached down over its hex's number.
TEST_F(MapViewWindowTest, EveryHexNumberStandsClearOfThePlacesNamesAtEveryHeightAndTilt) {
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  for (const char* place : {"Paris", "Strasbourg", "Leghorn", "Frankfurt"}) {
    const int hex = map->GetHexFromName(place);
    ASSERT_GT(hex, 0) << place;
    LookFromEveryHeightAndTilt(hex, place, [&](bool tilted, float height) {
      if (tilted && height == 95 && std::string(place) == "Frankfurt") Shoot("hexnumbers_tilted.png");
      auto items = engine::CollectFrame(engine::MainCamera());
      // The number goes below the name, not away: the place's own is drawn as long as numbers show.
      if (!tilted && height <= 135) {
        EXPECT_TRUE(map_names::HexNumberDrawn(items, hex));
      }
      for (const auto& name : items) {
        if (name.kind != engine::DrawItemKind::Text || !map_names::IsPlaceName(name)) continue;
        for (const auto& number : items) {
          if (number.kind == engine::DrawItemKind::Text && number.objectName == "Label") {
            EXPECT_TRUE(Apart(name, number, 0)) << name.text << " lies over the hex number " << number.text;
          }
        }
      }
    });
  }
}

// The box's name over its northern edge came beside the port's own name on the coast, and over the
// number of the port's hex.
TEST_F(MapViewWindowTest, APortsBoxNameKeepsApartFromThePortsNameOnTheCoast) {
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  // As the campaigns' maps print the boxes.
  map->displayPortBoxes = true;
  scene.ports->Create(*map);
  ASSERT_FALSE(scene.ports->cells().empty());
  for (const char* port : {"Leghorn", "Boulogne", "Genoa", "Portsmouth"}) {
    const int hex = map->GetHexFromName(port);
    ASSERT_GT(hex, 0) << port;
    const std::string name = L::Str(port);
    int both = 0;
    LookFromEveryHeightAndTilt(hex, port, [&](bool tilted, float height) {
      if (!tilted && height == 95 && std::string(port) == "Leghorn") Shoot("portnames_leghorn.png");
      if (!tilted && height == 95 && std::string(port) == "Boulogne") Shoot("portnames_boulogne.png");
      auto items = engine::CollectFrame(engine::MainCamera());
      const engine::DrawItem *onCoast = nullptr, *onBox = nullptr;
      for (const auto& item : items)
        if (item.kind == engine::DrawItemKind::Text && item.text == name)
          (map_names::IsPlaceName(item) ? onCoast : onBox) = &item;
      if (!onCoast || !onBox) return;
      ++both;
      EXPECT_TRUE(Apart(*onCoast, *onBox, 2)) << "the box's name touches " << name;
      for (const auto& item : items)
        if (item.kind == engine::DrawItemKind::Text && item.objectName == "Label" && item.text == std::to_string(hex)) {
          EXPECT_TRUE(Apart(item, *onBox, 0)) << "the box's name lies over the hex number " << item.text;
        }
    });
    EXPECT_GT(both, 0) << port << ": the two names never showed together";
  }
}

// A hex label hands on the items it last made while nothing they are made from changed: each change
// of what it is drawn from must be drawn at once, as a label made anew with the same inputs draws it.
TEST_F(MapViewWindowTest, AHexLabelChangedBetweenTwoFramesIsDrawnAsALabelMadeAnew) {
  view->Create();
  for (int i = 0; i < 200 && !GE::GetOrCreate<ScenarioLoadEvent>()->mapCreated(); ++i) Steps(1);
  ASSERT_TRUE(view->hexCellsCreated());
  const int paris = map->GetHexFromName("Paris");
  ASSERT_GT(paris, 0);
  ASSERT_NE(view->backdrop(), nullptr);
  engine::TextRenderer* name = view->backdrop()->NameLabel(paris);
  ASSERT_NE(name, nullptr);
  HexCellView* cell = Cell(paris);
  ASSERT_NE(cell, nullptr);
  HexCellLabel* label = cell->label();
  ASSERT_NE(label, nullptr);
  auto emitted = [](const HexCellLabel& source, const engine::Camera& camera) {
    engine::FrameBuilder frame(camera);
    source.Emit(camera, frame);
    return frame.Finish();
  };
  // What a label of the same inputs, never drawn before, draws at the same place.
  auto anew = [&](const engine::Camera& camera) {
    auto object = engine::SceneObject::Create("Label", cell->Object());
    auto* fresh = object->AddComponent<HexCellLabel>();
    fresh->localPosition = label->localPosition;
    fresh->text = label->text;
    fresh->color = label->color;
    fresh->numberShown = label->numberShown;
    fresh->circleShown = label->circleShown;
    fresh->dashShown = label->dashShown;
    fresh->distanceText = label->distanceText;
    fresh->dashAngle = label->dashAngle;
    auto items = emitted(*fresh, camera);
    object->Destroy();
    return items;
  };
  auto same = [](const std::vector<engine::DrawItem>& a, const std::vector<engine::DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].kind != b[i].kind || a[i].text != b[i].text || !(a[i].at == b[i].at) ||
          a[i].pixelSize != b[i].pixelSize || !(a[i].color == b[i].color) || !(a[i].halo == b[i].halo) ||
          a[i].points != b[i].points || a[i].colors != b[i].colors || a[i].indices != b[i].indices ||
          a[i].layer != b[i].layer || a[i].order != b[i].order || a[i].objectName != b[i].objectName)
        return false;
    return true;
  };
  auto over = [&](float height) {
    engine::Camera camera;
    camera.width = 1280;
    camera.height = 800;
    LookAt(paris, height);
    camera.position = engine::MainCamera().position;
    camera.pitch = 90;
    return camera;
  };
  struct Change {
    const char* what;
    std::function<void(engine::Camera&)> make;
  };
  const Change changes[] = {
      {"its text", [&](engine::Camera&) { cell->SetLabel("9999"); }},
      {"its text back", [&](engine::Camera&) { cell->SetLabel(std::to_string(paris)); }},
      {"its colour in winter", [&](engine::Camera&) { label->color = Color(0, 0, 0, 1); }},
      {"the place's name hidden", [&](engine::Camera&) { name->SetEnabled(false); }},
      {"the place's name shown", [&](engine::Camera&) { name->SetEnabled(true); }},
      {"the place's name larger", [&](engine::Camera&) { name->pixelSize += 6; }},
      {"the name on a plate", [&](engine::Camera&) { label->numberShown = false; }},
      {"the name off its plate", [&](engine::Camera&) { label->numberShown = true; }},
      {"a distance mark", [&](engine::Camera&) { cell->SetDistance(3, DirectionType::E); }},
      {"the distance mark gone", [&](engine::Camera&) { cell->ClearDistance(); }},
      {"the camera moved a little", [&](engine::Camera& camera) { camera.position.x += 0.05f; }},
      {"the camera high enough to leave the number out", [&](engine::Camera& camera) { camera = over(150); }},
      {"the camera low enough to draw it again", [&](engine::Camera& camera) { camera = over(135); }},
  };
  engine::Camera camera = over(135);
  cell->SetLabel(std::to_string(paris));
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Drawn twice, so that the second hands on what the first made.
    emitted(*label, camera);
    const std::vector<engine::DrawItem> before = emitted(*label, camera);
    change.make(camera);
    const std::vector<engine::DrawItem> after = emitted(*label, camera);
    EXPECT_FALSE(same(before, after)) << "the change shows in the label's drawing";
    EXPECT_TRUE(same(after, anew(camera)));
  }
  // Hidden, the label draws nothing in the frame; shown again, its number is drawn where a label made
  // anew draws it.
  auto numbers = [&] {
    std::vector<engine::DrawItem> found;
    for (engine::DrawItem& item : engine::CollectFrame(camera))
      if (item.kind == engine::DrawItemKind::Text && item.objectName == "Label" && item.text == std::to_string(paris))
        found.push_back(std::move(item));
    return found;
  };
  ASSERT_EQ(numbers().size(), 1u);
  label->Show(false);
  EXPECT_TRUE(numbers().empty());
  label->Show(true);
  const std::vector<engine::DrawItem> shown = numbers();
  EXPECT_TRUE(same(shown, anew(camera)));
}

}  // namespace
}  // namespace view_test
