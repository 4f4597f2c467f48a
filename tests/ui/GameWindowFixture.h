// A real window over the fixture game's map in June 1805, with the HUD built, the game begun and the
// fixture forces placed, for the tests that show the game's own windows: the battle and loss
// windows, the organisation window and the walk over every window's layout.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/LossChoice.h"
#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "hud/HUDFixture.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "scenes/HUDScene.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/HudGame.h"
#include "ui/WindowEvents.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace game_window_test {

// The game's step, whose loss checklist is the list it is given (none unless a test gives one).
class GameStep : public hud_test::ScriptedSegment {
 public:
  using ScriptedSegment::ScriptedSegment;
  GameEntityRulesList RuleSet() override { return rows; }
  GameEntityRulesList rows;
};

class GameWindowFixture : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    BeforeGame();
    if (HasFatalFailure()) return;
    sequence = std::make_shared<hud_test::ScriptedSequence>(&calls);
    sequence->SetScenario(GD::scenario());
    sequence->year = 1805;
    sequence->month = 6;
    segment = std::make_shared<GameStep>(&calls);
    segment->title = stepTitle;
    sequence->segment = segment;
    hud = window_test::BeginTheGameUnderTheHud(sequence, mapView, map);
    forces = test_support::PlaceFixtureForces(*map);
    AfterForcesPlaced();
    window_events::Step(2);
  }
  void TearDown() override {
    if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
    if (auto channel = GE::Get<OrganizeForceGameEvent>()) {
      channel->ClearForces();
      channel->ClearPort();
    }
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  // The window is open and the map drawn; the game has no sequence yet: the place for a test's own
  // scenario or window size.
  virtual void BeforeGame() {}
  // The game has begun with its forces on the map; two frames follow.
  virtual void AfterForcesPlaced() {}

  // A free clear or forest hex next to the hex, or -1.
  int FreeNeighbour(int hex) const {
    auto cell = map->HexWithNumber(hex);
    for (int d = 0; d < 6 && cell; ++d) {
      auto next = cell->GetNeighbor(d);
      bool land = next && !next->HasTerrain(TerrainType::Hidden) &&
                  (next->HasTerrain(TerrainType::Clear) || next->HasTerrain(TerrainType::Forest));
      if (land && GD::RegisteredForcesAtHex(next->hexNumber).empty()) return next->hexNumber;
    }
    return -1;
  }
  // The loss window of the battle's defenders, who take one step, under a checklist of that one row.
  void ShowOneStepLoss(const std::shared_ptr<LandBattle>& battle) {
    auto defenders = std::make_shared<LandForceGroup>(battle->CommittedForces(battle->defenderSide()));
    segment->rows = {std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps,
                                                           L::Str("CombatLoss_Steps") + " (1)", false, 1)};
    auto loss = GE::GetOrCreate<LossGameEvent>();
    loss->Clear();
    loss->SetForces(defenders);
    loss->SetLandBattle(battle);
    loss->lossToTake = 1;
    auto request = std::make_shared<LossChoiceRequest>();
    request->forces = defenders;
    request->globalRules = true;
    request->mayCancel = false;
    hud->ShowLossChoice(request);
  }

  // The title the game's step shows.
  std::string stepTitle = "Movement";
  std::vector<std::string> calls;
  std::shared_ptr<hud_test::ScriptedSequence> sequence;
  std::shared_ptr<GameStep> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
};

}  // namespace game_window_test
