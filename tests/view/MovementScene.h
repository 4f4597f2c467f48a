// The fixture game in a movement segment of France in September 1805, under the game's own scene.
#pragma once

#include <memory>

#include "game/GameData.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "view/GameScene.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/counters/CounterTemplates.h"

namespace view_test {

// Gives the game the sequence and builds the scene, whose map view takes the map. The scene's
// camera stands aside: the tests place the camera themselves, and its pointer panning and edge
// scrolling would fight their scripted pointer.
inline GameScene BuildMovementScene(const std::shared_ptr<HexGrid>& map, std::shared_ptr<GameSequence>& sequence) {
  CounterTemplates::Register();
  sequence = std::make_shared<GameSequence>();
  sequence->year = 1805;
  sequence->month = 9;
  auto segment = std::make_shared<MovementSegment>();
  segment->side = SideType::ProFrench;
  sequence->segments[1] = segment;
  sequence->segmentNumber = 1;
  GameData::Instance()->gameSequence = sequence;
  GameScene scene = GameScene::Build();
  scene.camera->SetEnabled(false);
  scene.mapView->SetMap(map);
  return scene;
}

}  // namespace view_test
