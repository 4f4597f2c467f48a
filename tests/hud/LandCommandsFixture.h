// The land rows of the context menu on the map of Europe: a game against the computer playing
// Austria, a segment the test picks, recording map view, HUD stand-in and move controller.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "game/GameData.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/commands/ContextMenuReplayRows.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/EuropeTest.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace land_commands_test {

// The controller the rows hand advances and retreats to.
class RecordingMoveController : public IMoveController {
 public:
  // Writes the force number first and the hex second, with -1 for a null force, so force 12
  // advancing to hex 340 is recorded as "Advance 12 340".
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) override {
    calls.push_back("Advance " + std::to_string(force ? force->number : -1) + " " + std::to_string(hex));
  }
  // Here the hex comes first and the force number second, the reverse of an advance. Tests compare
  // whole strings, so the wording and this order must stay as they are.
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& first, bool bySea) override {
    calls.push_back(std::string(bySea ? "RetreatBySea " : "Retreat ") + std::to_string(hex) + " " +
                    std::to_string(first ? first->number : -1));
  }
  std::vector<std::string> calls;
};

// A device that only watches the game.
class WatchingHud : public test_support::RecordingHud {
 public:
  bool MayChangeTheGame() const override { return false; }
};

// Googletest builds a new fixture object for each test, so the recorders below start empty every
// time. Tests call InSegment, place forces, then bind rows through Offered or Bound before tapping
// them.
class LandCommandsTest : public test_support::EuropeTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    engine::Engine::ResetForTests();
    engine::Headless::Install();
    // StartGame walks the hexes of GD::map(), so the map and the views are in place before it
    // runs.
    mapView->SetMap(EuropeMap());
    SceneViews::SetMapView(mapView);
    SceneViews::SetHud(hud);
    MoveManager::Install(mover);
    StartGame(std::make_shared<test_support::TestScenario>());
    rows = engine::SceneObject::Create("Actions");
    ContextMenuLandRows::AddTo(rows.get());
  }
  void TearDown() override {
    // The rows go before the views and the engine they were created under are reset.
    rows.reset();
    MoveManager::Install(nullptr);
    GD::Clear();
    SceneViews::ResetForTests();
    engine::Engine::ResetForTests();
    PellmoorTest::TearDown();
  }

  // Overwrites the game type, computer side and end date of whichever scenario it is given, the
  // grand campaign included. It clears GD first, so a test can call it again to replace the game
  // that SetUp started. It also builds a new sequence, so InSegment has to be called after it.
  void StartGame(std::shared_ptr<Scenario> scenario) {
    GD::Clear();
    auto game = GameData::Instance();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    scenario->endYear = 1806;
    scenario->endMonth = 12;
    game->scenario = scenario;
    game->gameSequence = std::make_shared<GameSequence>(scenario);
    game->gameSequence->month = 5;
    game->gameSequence->year = 1805;
    auto grid = GD::map();
    auto france = Major(NationType::FR, SideType::ProFrench);
    auto austria = Major(NationType::AU, SideType::AntiFrench);
    // Splits the whole map by column: a hex in column 28 becomes French, one in column 29
    // Austrian.
    for (int hex : grid->AllOnMapHexes()) (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  }

  // The segment runs for the side; its number orders it in the table.
  template <class S>
  std::shared_ptr<S> InSegment(SideType side, int number = 1570) {
    auto segment = std::make_shared<S>();
    segment->side = side;
    auto sequence = GD::GameSequence();
    // Leaves the new segment as the sole entry, and the same number serves as its key and as the
    // current segment number. A second call in one test therefore changes the phase while forces
    // and battles stay as they were.
    sequence->segments.clear();
    sequence->segments[number] = segment;
    sequence->segmentNumber = number;
    return segment;
  }

  // A free land hex next to the hex.
  static int Beside(int hex, int skip = 0) {
    // Tries the six directions in order and returns -1 when the hex is unknown or too few
    // neighbours qualify. Occupied hexes are passed over, so the answer for the same hex can
    // change once a force has been placed.
    auto cell = GD::map()->HexWithNumber(hex);
    for (int d = 0; d < 6; ++d) {
      auto next = cell ? cell->GetNeighbor(d) : nullptr;
      if (!next || next->HasTerrain(TerrainType::Hidden) || !next->HasTerrain(TerrainType::Clear)) continue;
      if (!GD::RegisteredForcesAtHex(next->hexNumber).empty()) continue;
      // With skip 2 the first two free hexes are passed over and the third is returned.
      if (skip-- > 0) continue;
      return next->hexNumber;
    }
    return -1;
  }

  // Binds every row to the force; the rows it offers, by class name.
  std::set<std::string> Offered(const std::shared_ptr<LandForce>& force) {
    std::set<std::string> names;
    for (const auto& child : rows->Children())
      if (auto* row = child->GetComponent<ContextMenuActionComponent>()) {
        // The binding outlasts the call: a later Row<T>()->OnClick() acts on the force last given
        // here, which several tests rely on.
        row->Set(force);
        if (row->offered()) names.insert(Name(*row));
      }
    return names;
  }
  static std::string Name(const ContextMenuActionComponent& row) {
    // With GCC or Clang a class outside any namespace yields a text like
    // "23ContextMenuActionDetach", and cutting through the prefix leaves "Detach". A name without
    // the prefix comes back whole.
    std::string name = typeid(row).name();
    auto at = name.find("ContextMenuAction");
    return at == std::string::npos ? name : name.substr(at + std::string("ContextMenuAction").size());
  }
  template <class T>
  T* Row() {
    // Returns the first match, or null if no row has that component; it does not bind the row to a
    // force.
    for (const auto& child : rows->Children())
      if (auto* row = child->GetComponent<T>()) return row;
    return nullptr;
  }
  template <class T>
  T* Bound(const std::shared_ptr<LandForce>& force) {
    // Binds this one row and leaves the others on their former force. The result is null when the
    // row is missing.
    T* row = Row<T>();
    if (row) row->Set(force);
    return row;
  }

  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  std::shared_ptr<test_support::RecordingHud> hud = std::make_shared<test_support::RecordingHud>();
  std::shared_ptr<RecordingMoveController> mover = std::make_shared<RecordingMoveController>();
  std::shared_ptr<engine::SceneObject> rows;
};

}  // namespace land_commands_test
