// A real window over the fixture game's map in June 1805, with the HUD built and the game begun,
// for the tests of the organisation window: its channel is at hand and emptied after each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/OrganizeForceGameEvent.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/LandForce.h"
#include "hud/HUDFixture.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FixtureGame.h"
#include "support/InterfaceFakes.h"
#include "support/RecordingViews.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace organize_window_test {

class OrganizeWindowFixture : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped()) return;
    sequence = std::make_shared<hud_test::ScriptedSequence>(&calls);
    sequence->SetScenario(GD::scenario());
    sequence->year = 1805;
    sequence->month = 6;
    segment = std::make_shared<hud_test::ScriptedSegment>(&calls);
    sequence->segment = segment;
    GD::shared()->gameSequence = sequence;
    mapView->SetMap(map);
    SceneViews::SetMapView(mapView);
    CounterTemplates::Register();
    hud = HUDScene::Build();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    forces = test_support::PlaceFixtureForces(*map);
    channel = GE::GetOrCreate<OrganizeForceGameEvent>();
    window_events::Step(2);
  }
  void TearDown() override {
    if (channel) {
      channel->ClearForces();
      channel->ClearPort();
    }
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }

  // A second force of two cavalry units in the first force's hex, both counters of the hex picked
  // on the map, and the channel set to merge them: the window shown next merges the two.
  std::shared_ptr<LandForce> MergeWithASecondForce() {
    int hex = forces.front()->hexNumber();
    auto second = std::make_shared<LandForce>();
    for (int i = 0; i < 2; ++i) second->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
    GD::SetNewForceInPlayInHex(second, hex);
    // The channel holds the picked cell weakly: the fixture keeps it.
    pickedCell = std::make_shared<interface_fakes::CellView>();
    pickedCell->Put({interface_fakes::MakeCounter(forces.front())->Object()->GetHandle(),
                     interface_fakes::MakeCounter(second)->Object()->GetHandle()});
    GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentCell(pickedCell);
    channel->ClearForces();
    channel->SetMode(OrganizeTFModeType::Merge);
    return second;
  }

  std::shared_ptr<interface_fakes::CellView> pickedCell;
  std::vector<std::string> calls;
  std::shared_ptr<hud_test::ScriptedSequence> sequence;
  std::shared_ptr<hud_test::ScriptedSegment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

}  // namespace organize_window_test
