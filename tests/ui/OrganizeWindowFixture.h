// A real window over the fixture game's map in June 1805, with the HUD built and the game begun,
// for the tests of the organisation window: its channel is at hand and emptied after each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "hud/HUDFixture.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/WindowEvents.h"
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

  std::vector<std::string> calls;
  std::shared_ptr<hud_test::ScriptedSequence> sequence;
  std::shared_ptr<hud_test::ScriptedSegment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

}  // namespace organize_window_test
