// The fixture of the land move controller tests: the force tests' grid with a HUD, a map view
// with a hex picker, a sound player and the undo stacks of a movement phase just begun.
#pragma once

#include <memory>
#include <string>

#include "eventlog/OverrunLogEvent.h"
#include "forces/ForcesFixture.h"
#include "forces/MoveManager.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/GameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FakeComputerMovement.h"
#include "support/InterfaceFakes.h"
#include "support/RecordingViews.h"

namespace forces_test {

class MoveControllerTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    // A game that goes on: moves are refused once it has ended.
    sequence->year = 1805;
    movement->endYear = 1806;
    movement->endMonth = 12;
    mapView = std::make_shared<test_support::RecordingMapView>();
    mapView->SetMap(grid);
    view = mapView;
    SceneViews::SetMapView(view);
    SceneViews::SetHud(hud);
    SceneViews::SetSoundEffects(sounds);
    // The loss rows are only checked in a game under way.
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  }
  void TearDown() override {
    ComputerMovement::Install(nullptr);
    SceneViews::ResetForTests();
    ForcesTest::TearDown();
  }

  // The player drops the force's counter on the hex.
  void Drop(const std::shared_ptr<LandForce>& force, int hex, bool setUp = false) {
    auto* counter = interface_fakes::MakeCounter(force);
    auto cell = std::make_shared<test_support::NumberedCellView>(hex);
    if (setUp)
      MoveManager::SetUpMove(counter, cell);
    else
      MoveManager::MoveOnMapByPlayer(counter, cell);
  }

  // Every force in play as "hex:units", in registry order.
  static std::vector<std::string> Positions() {
    std::vector<std::string> positions;
    for (const auto& force : GD::GetForces(false))
      positions.push_back(std::to_string(force->hexNumber()) + ":" + std::to_string(force->Count()));
    return positions;
  }

  static int OverrunEntries() {
    int count = 0;
    for (const auto& entry : GD::GetLogEvents()) count += std::dynamic_pointer_cast<OverrunLogEvent>(entry) ? 1 : 0;
    return count;
  }

  std::shared_ptr<test_support::RecordingHud> hud = std::make_shared<test_support::RecordingHud>();
  std::shared_ptr<test_support::RecordingMapView> mapView;
  std::shared_ptr<test_support::RecordingSounds> sounds = std::make_shared<test_support::RecordingSounds>();
};

}  // namespace forces_test
