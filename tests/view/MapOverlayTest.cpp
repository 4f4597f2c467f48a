// The map's overlays (zoom fade, winter layers, port layer) and the pooled move-path arrows.
#include <gtest/gtest.h>

#include "HexGridViewFixture.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "persistence/UserData.h"
#include "support/TestNames.h"
#include "view/Arrow.h"
#include "view/ArrowPath.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "view/MapOverlay.h"
#include "view/MapPieceArrowPaths.h"

namespace view_test {
namespace {

// An entry counts only when its whole text equals the argument, and the scan covers the entire
// list without telling when a line was written.
bool Logged(const std::string& text) {
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition == text) return true;
  return false;
}

struct FadeCase {
  float zoom;
  float expected;
};

class FadeTest : public ::testing::TestWithParam<FadeCase> {};

// The range runs from 0.3 to 0.8 with a fade 0.1 wide at each end. Zoom 0.35 is 0.05 into the
// fade-in, half its width, so 0.5; zoom 0.75 is 0.05 short of the end, again 0.5. At both ends
// themselves the opacity is 0.
TEST_P(FadeTest, AnOverlayFadesInAndOutAtTheEndsOfItsRange) {
  EXPECT_NEAR(MapOverlay::OpacityFor(GetParam().zoom, 0.3f, 0.8f, 0.1f), GetParam().expected, 1e-4);
}

// The test names are built from the zoom alone, and GoogleTest needs them unique, so two cases
// must not share a zoom.
INSTANTIATE_TEST_SUITE_P(Zooms, FadeTest,
                         ::testing::Values(FadeCase{0.2f, 0}, FadeCase{0.3f, 0}, FadeCase{0.35f, 0.5f},
                                           FadeCase{0.5f, 1}, FadeCase{0.75f, 0.5f}, FadeCase{0.8f, 0}),
                         [](const auto& info) { return test_support::PlainNames("Zoom", info.param.zoom); });

TEST(FadeRangesTest, ARangeFromZeroHasNoFadeInAndOneToOneNoFadeOut) {
  EXPECT_FLOAT_EQ(MapOverlay::OpacityFor(0, 0, 0.8f, 0.1f), 1);
  // With an ordinary fade-in 0.05 would be halfway and give 0.5; a start of 0 switches that off.
  EXPECT_FLOAT_EQ(MapOverlay::OpacityFor(0.05f, 0, 0.8f, 0.1f), 1);
  EXPECT_FLOAT_EQ(MapOverlay::OpacityFor(0.95f, 0.3f, 1, 0.1f), 1);
  // Only the fade-out is dropped for an end of 1: 0.95 is still full, yet the end itself stays
  // outside the range and gives 0.
  EXPECT_FLOAT_EQ(MapOverlay::OpacityFor(1, 0.3f, 1, 0.1f), 0);
}

class MapOverlayTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
    manager = MapOverlayManager::Build(nullptr);
    // Set explicitly because the winter tests need the effects on and one test below turns them
    // off.
    UD::shared()->mapEffects = true;
  }
  MapOverlay* Winter(OverlayType type) const { return manager->Overlay(type); }
  MapOverlayManager* manager = nullptr;
};

TEST_F(MapOverlayTest, TheFadeWritesTheColourOnlyWhenTheOpacityChanges) {
  MapOverlay* overlay = manager->Overlay(OverlayType::Map_North);
  // The test sets its own range so that the zooms below don't depend on how the manager configured
  // this layer.
  overlay->_AlwaysVisible = false;
  overlay->_VisibleFrom = 0.3f;
  overlay->_VisibleTo = 0.8f;
  MapOverlayPicture* drawer = overlay->drawer();
  // These three zooms lie on the plateau between the fades, where the opacity is 1. No write at
  // all shows that the overlay already counts as opaque before the first zoom.
  manager->OnCameraZoom(0.5f);
  manager->OnCameraZoom(0.55f);
  manager->OnCameraZoom(0.6f);
  EXPECT_EQ(drawer->colorWrites(), 0);
  manager->OnCameraZoom(0.75f);
  EXPECT_EQ(drawer->colorWrites(), 1);
  EXPECT_NEAR(drawer->color().a, 0.5f, 1e-4);
  // Repeating the zoom gives the same opacity, so the count must stay at 1.
  manager->OnCameraZoom(0.75f);
  EXPECT_EQ(drawer->colorWrites(), 1);
  // An always-visible overlay is never faded.
  MapOverlayPicture* background = manager->Overlay(OverlayType::BackgroundMap)->drawer();
  manager->OnCameraZoom(0);
  EXPECT_EQ(background->colorWrites(), 0);
}

TEST_F(MapOverlayTest, TheOverlaysAreEnteredInTheirOrderUnderTheManager) {
  // Names and types are paired by position, so a change to one list needs the same change in the
  // other.
  const char* names[] = {"BackgroundMap", "Ports", "Map_South", "Map_Central", "Map_North"};
  int i = 0;
  for (OverlayType type : {OverlayType::BackgroundMap, OverlayType::Ports, OverlayType::Map_South,
                           OverlayType::Map_Central, OverlayType::Map_North})
    EXPECT_EQ(manager->Overlay(type)->Object()->Name(), names[i++]);
}

TEST_F(MapOverlayTest, InJanuaryTheThreeWinterLayersSnowAndInMarchTheyGo) {
  sequence->month = 1;
  manager->UpdateMap();
  for (OverlayType type : {OverlayType::Map_South, OverlayType::Map_Central, OverlayType::Map_North}) {
    MapOverlay* layer = Winter(type);
    EXPECT_TRUE(layer->Object()->ActiveSelf()) << EnumName(type);
    EXPECT_EQ(layer->drawer()->picture, std::string(EnumName(type)) + "_Cold");
    // A fatal check, since the next line dereferences the mesh.
    ASSERT_NE(layer->drawer()->mesh, nullptr);
    EXPECT_FALSE(layer->drawer()->mesh->vertices.empty());
  }
  EXPECT_TRUE(Logged("Update Weather start"));
  EXPECT_TRUE(Logged("Update Weather end"));
  sequence->month = 3;
  // The change to March goes through the view and then UpdateWeather, with no second UpdateMap.
  view->DisplayWeather();
  manager->UpdateWeather();
  for (OverlayType type : {OverlayType::Map_South, OverlayType::Map_Central, OverlayType::Map_North})
    EXPECT_FALSE(Winter(type)->Object()->ActiveSelf());
}

TEST_F(MapOverlayTest, TheRegionsShareTheLandWithoutOverlap) {
  auto map = GD::map();
  std::size_t land = 0;
  for (int i = 0; i < map->hexCount(); ++i)
    if (!map->Item(i)->HasTerrain(TerrainType::Hidden)) ++land;
  // The snow mesh holds six vertices per hex. A hex in two regions would be counted twice and lift
  // the sum above the land count; a hex in none would leave it below.
  std::size_t hexes = 0;
  for (OverlayType type : {OverlayType::Map_South, OverlayType::Map_Central, OverlayType::Map_North})
    hexes += MapOverlayPicture::SnowMesh(*map, type)->vertices.size() / 6;
  EXPECT_EQ(hexes, land);
}

TEST_F(MapOverlayTest, WithoutMapEffectsTheWinterLayersAreLeftAsTheyWere) {
  UD::shared()->mapEffects = false;
  sequence->month = 1;
  manager->UpdateMap();
  for (OverlayType type : {OverlayType::Map_South, OverlayType::Map_Central, OverlayType::Map_North})
    EXPECT_FALSE(Winter(type)->Object()->ActiveSelf());
  // The update is left before its first log line. As Logged reads the whole list, this needs a
  // list without that line from an earlier test.
  EXPECT_FALSE(Logged("Update Weather start"));
}

TEST_F(MapOverlayTest, AMapWithoutPortBoxesHidesThePortLayerAndTheBackgroundIsTheDrawnMap) {
  GD::map()->displayPortBoxes = false;
  manager->UpdateMap();
  EXPECT_FALSE(manager->Overlay(OverlayType::Ports)->Object()->ActiveSelf());
  EXPECT_EQ(manager->Overlay(OverlayType::BackgroundMap)->drawer()->picture, GD::map()->mapOverlaySpriteName_Map);
  GD::map()->displayPortBoxes = true;
  manager->UpdateMap();
  EXPECT_TRUE(manager->Overlay(OverlayType::Ports)->Object()->ActiveSelf());
}

TEST_F(MapOverlayTest, ADestroyedManagerHearsNoMoreZoomsOfTheCamera) {
  auto cameras = engine::SceneObject::Create("Cameras");
  cameras->AddComponent<CameraManager>();
  auto* camera = engine::SceneObject::Create("Map camera")->AddComponent<MapCamera>();
  ASSERT_EQ(CM::main(), camera);
  // This second manager is built once the camera exists, unlike the one from SetUp, and the count
  // is taken after a step so that its subscription is included.
  auto* live = MapOverlayManager::Build(nullptr);
  engine::Headless::Step(1);
  std::size_t subscribed = camera->onCameraZoom.Count();
  ASSERT_GE(subscribed, 1u);
  live->Object()->Destroy();
  engine::Headless::Step(1);
  // Compared with the earlier count rather than with 0, because other listeners may remain.
  EXPECT_EQ(camera->onCameraZoom.Count(), subscribed - 1);
  // A handler left behind would be called here on a destroyed manager.
  camera->onCameraZoom.Raise(0.5f);
}

// --- Arrows ---------------------------------------------------------------------------------------

class ArrowPathsTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
    arrows = engine::SceneObject::Create("Arrows")->AddComponent<MapPieceArrowPaths>();
    // The view must know the layer first, as the tests show and hide arrows through the view.
    view->SetArrowPaths(arrows);
  }
  // Builds n two-hex paths from Paris to the following hex numbers: for n = 3 and Paris at p, {p,
  // p+1}, {p, p+2}, {p, p+3}. The ends need not be neighbours on the map.
  std::vector<std::vector<int>> Paths(int n) const {
    std::vector<std::vector<int>> paths;
    int paris = GD::map()->GetHexFromName("Paris");
    for (int i = 0; i < n; ++i) paths.push_back({paris, paris + 1 + i});
    return paths;
  }
  // Counts the arrows' own active flags, so the layer's flag has to be checked separately.
  int Shown() const {
    int n = 0;
    for (auto* arrow : arrows->Arrows()) n += arrow->Object()->ActiveSelf() ? 1 : 0;
    return n;
  }
  MapPieceArrowPaths* arrows = nullptr;
};

TEST_F(ArrowPathsTest, FewerPathsReuseTheArrowsAndHideTheRestWithoutDestroyingAny) {
  view->ShowArrowPaths(Paths(5));
  auto before = arrows->Arrows();
  ASSERT_EQ(before.size(), 5u);
  EXPECT_EQ(Shown(), 5);
  view->ShowArrowPaths(Paths(3));
  // The step lets any pending destruction happen before the lists are compared; equal lists mean
  // the same arrows in the same order.
  engine::Headless::Step(1);
  auto after = arrows->Arrows();
  EXPECT_EQ(after, before);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(after[2]->hexes, Paths(3)[2]);
}

TEST_F(ArrowPathsTest, AResetHidesEveryArrowWhileTheLayerStaysThenOnePathShowsOne) {
  view->ShowArrowPaths(Paths(4));
  view->HideArrowPaths();
  EXPECT_TRUE(arrows->Object()->ActiveSelf());
  EXPECT_EQ(Shown(), 0);
  view->ShowArrowPaths(Paths(1));
  EXPECT_EQ(Shown(), 1);
  // The three hidden arrows stay in the pool for later paths.
  EXPECT_EQ(arrows->Arrows().size(), 4u);
}

TEST_F(ArrowPathsTest, NoPathHidesTheWholeLayerAndForcedMarchOptionsGiveTheirHexes) {
  // An empty list switches off the layer object itself, whereas HideArrowPaths leaves it on and
  // hides only the arrows.
  view->ShowArrowPaths({});
  EXPECT_FALSE(arrows->Object()->ActiveSelf());
  auto option = std::make_shared<ForcedMarchingMoveOption>(Paths(1)[0], 2);
  // The null option is skipped: two entries go in and one path comes out.
  view->ShowForcedMarchPaths({option, nullptr});
  EXPECT_TRUE(arrows->Object()->ActiveSelf());
  ASSERT_EQ(arrows->paths().size(), 1u);
  EXPECT_EQ(arrows->paths()[0], option->hexes);
}

TEST_F(ArrowPathsTest, TheArrowsLieFlatOnTheMapInTheArrowPictureAndOneColour) {
  view->ShowArrowPaths(Paths(2));
  auto shown = arrows->Arrows();
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_NE(shown[0]->_ArrowModel, nullptr);
  // The pointers are compared, so both arrows use one model object and a change to it would reach
  // both.
  EXPECT_EQ(shown[0]->_ArrowModel, shown[1]->_ArrowModel) << "one look for all the arrows";
  const ArrowModel& model = *shown[0]->_ArrowModel;
  EXPECT_FLOAT_EQ(model.intersectionVector.x, 0);
  EXPECT_FLOAT_EQ(model.intersectionVector.y, 1);
  EXPECT_FLOAT_EQ(model.intersectionVector.z, 0);
  ASSERT_NE(model.material, nullptr);
  // White has equal red and green, so more red than green rules it out.
  EXPECT_GT(model.color.r, model.color.g) << "not the bare model's white";
  EXPECT_TRUE(model.IsUsable());
}

}  // namespace
}  // namespace view_test
