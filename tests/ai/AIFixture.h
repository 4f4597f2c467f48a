// The fixture of the computer opponent's tests: the map of Europe, France in the west and Austria in
// the east, a game against the computer that plays Austria, in Austria's movement segment.
#pragma once

#include <memory>
#include <vector>

#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "scenario/Hedgehog.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/EuropeTest.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace ai_test {

// The hooks the computer's movement asks, each one settable.
class AIScenario : public Scenario {
 public:
  bool AIReuseReachableHexesByLandMovementBetweenForcesOnTheSameHex() const override { return reuse; }
  std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const override { return bySea; }
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override {
    // The hook is const, so the counter is mutable. It lets a test see how often the zones were
    // asked for.
    ++hedgehogQuestions;
    return zones;
  }

  int MaxLandAttacks() const override { return maxLandAttacks; }
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override { return garrison; }
  bool AIEveryManCounts() const override { return everyManCounts; }
  double AIStrategicMoveScore(const LandForce&, int) const override { return strategicScore; }
  double AIStrategicMove_TooFarRatio(const LandForce&) const override { return tooFarRatio; }
  int AILeaderStrategicMoveDestination(const Leader&) const override { return leaderDestination; }
  void AIScriptedMoves() override { ++scriptedMoves; }

  // On by default, so forces on one hex with equal allowance can share one move-option list; a
  // test that wants a search for each force turns it off before the first question.
  bool reuse = true;
  int maxLandAttacks = 6;
  tsl::ordered_map<int, int> garrison;
  bool everyManCounts = false;
  double strategicScore = 0;
  double tooFarRatio = 3;
  int leaderDestination = -1;
  int scriptedMoves = 0;
  std::vector<int> bySea;
  std::vector<std::shared_ptr<Hedgehog>> zones;
  mutable int hedgehogQuestions = 0;
};

class EuropeView : public NullMapView {};

// Puts a map view and a running game in place for each test. StartGame is separate from SetUp so
// that a test can begin another game on the same view; after that, `scenario` and `segment` point
// to the new objects, and settings made on the old scenario are gone.
class AITest : public test_support::EuropeTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    view = std::make_shared<EuropeView>();
    // The view must have its map and be registered before StartGame, which asks GD::map() for the
    // hexes to share out.
    view->SetMap(EuropeMap());
    SceneViews::SetMapView(view);
    StartGame();
  }
  void TearDown() override {
    // The game goes first, while the view it was played on is still registered.
    GD::Clear();
    SceneViews::ResetForTests();
    PellmoorTest::TearDown();
  }

  // A new game against the computer playing Austria, in Austria's movement segment.
  void StartGame() {
    GD::Clear();
    auto game = GameData::Instance();
    scenario = std::make_shared<AIScenario>();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    // A game that goes on: moves are refused once it has ended.
    scenario->endYear = 1806;
    scenario->endMonth = 12;
    game->scenario = scenario;
    game->gameSequence = std::make_shared<GameSequence>(scenario);
    segment = std::make_shared<MovementSegment>();
    segment->side = SideType::AntiFrench;
    // The segment is stored under the same number that segmentNumber names; with different numbers
    // the sequence would not stand in this segment.
    game->gameSequence->segments[1570] = segment;
    game->gameSequence->segmentNumber = 1570;
    game->gameSequence->month = 5;
    game->gameSequence->year = 1805;
    auto grid = GD::map();
    auto france = Major(NationType::FR, SideType::ProFrench);
    auto austria = Major(NationType::AU, SideType::AntiFrench);
    // Each hex on the map gets an owner by its column: column 28 still goes to France, column 29
    // to Austria.
    for (int hex : grid->AllOnMapHexes()) (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
    // Sent last, so that whoever listens finds scenario, sequence and territories complete.
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  }

  static AIMoveManagerSingleton& Worker() { return AIMoveManagerSingleton::Instance(); }

  std::shared_ptr<EuropeView> view;
  std::shared_ptr<AIScenario> scenario;
  std::shared_ptr<MovementSegment> segment;
};

}  // namespace ai_test
