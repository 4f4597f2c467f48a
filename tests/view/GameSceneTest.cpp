// The game scene on the fixture game: the map view registered with the game, its map drawn under the
// camera, the camera held to the map and brought to the side's counters, and the scenario's music.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/FixtureGame.h"
#include "view/CameraManager.h"
#include "view/GameScene.h"
#include "view/HexGridViewFixture.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "widgets/SceneMusic.h"

namespace view_test {
namespace {

class GameSceneTest : public HexGridViewTest {};

TEST_F(GameSceneTest, TheSceneDrawsTheFixtureGameAndBringsTheCameraToTheSidesCounters) {
  SceneViews::ResetForTests();
  GameScene scene = GameScene::Build();
  scene.mapView->SetMap(HexGrid::BuildMap(MapType::MapEurope));
  ASSERT_EQ(SceneViews::MapView().get(), static_cast<IMapView*>(scene.mapView));
  ASSERT_EQ(GD::map(), scene.mapView->map());
  auto forces = test_support::PlaceFixtureForces(*GD::map());
  ASSERT_GE(forces.size(), 24u);
  engine::Headless::Step();
  ASSERT_EQ(CM::main(), scene.camera);
  Vector3 before = scene.camera->position();

  scene.mapView->Create();
  // The backdrop is built over the frames of the loading, before the map takes input.
  EXPECT_FALSE(scene.backdrop->Built());
  EXPECT_EQ(scene.backdrop->seaMesh(), nullptr);
  for (int i = 0; i < 200 && !scene.mapView->hexCellsCreated(); ++i) engine::Headless::Step();
  ASSERT_TRUE(progress->mapCreated());
  EXPECT_TRUE(scene.backdrop->Built());
  EXPECT_EQ(scene.mapView->visitedMapPieces().size(), forces.size());
  EXPECT_NE(scene.backdrop->territoryMesh(), nullptr);

  // The camera went towards the French counters, which stand west of the middle of the map.
  engine::Headless::Step(30);
  Vector3 after = scene.camera->position();
  float frenchX = 0;
  int french = 0;
  for (const auto& force : forces)
    if (force->GetSide() == SideType::ProFrench) {
      frenchX += GD::map()
                     ->HexWithNumber(force->hexNumber())
                     ->coordinates.ToViewPos(GD::map()->hexOffsetType, GD::map()->topology)
                     .x;
      ++french;
    }
  ASSERT_GT(french, 0);
  frenchX /= float(french);
  EXPECT_LT(std::abs(after.x - frenchX), std::abs(before.x - frenchX));

  auto expected = scenario->MusicPlayList(SideType::ProFrench);
  auto played = scene.music->MusicPlayList(SideType::ProFrench);
  std::sort(expected.begin(), expected.end());
  std::sort(played.begin(), played.end());
  EXPECT_EQ(played, expected);
}

}  // namespace
}  // namespace view_test
