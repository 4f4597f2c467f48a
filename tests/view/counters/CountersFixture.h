// Counters on stub hex views: a fresh game with a recording map view, the headless clock, and
// builders of force and fleet pieces.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "map/HexCellView.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/MapPieceUI.h"

namespace counters_test {

// A hex view as the counters see it: it holds a stack and records what it is asked.
class StubHexView : public engine::Component, public IMapPieceContainer {
 public:
  // The number goes to the cell view, which is how a counter in this container learns its hex.
  explicit StubHexView(int hex = 0) : cell_(hex) {}
  // Null until GetOrCreateStack has run, so tests can also see a hex that never held a counter.
  MapPieceStack* stack() const override { return stack_; }
  engine::Vec3 WorldPosition() const override { return at; }
  // With isHex off the stub answers null and plays a container that isn't a map hex.
  IHexCellView* hexCellView() override { return isHex ? &cell_ : nullptr; }
  // The callbacks only note their names, in order of arrival, and do nothing else; a test compares
  // the whole list, so an extra call fails it too.
  void OnPointerClick(const engine::InputEvent&) override { calls.push_back("Click"); }
  void UpdateMoveHexes() override { calls.push_back("UpdateMoveHexes"); }
  CellMoveStatusType moveStatus() const override { return status; }
  void OnDrop(MapPiece&) override { calls.push_back("Drop"); }
  void ResetDropStatus() override { calls.push_back("ResetDropStatus"); }
  void Add(MapPiece* piece) override { GetOrCreateStack()->Add(piece); }

  // The stack is made on first use as a child of this hex's object, and the same one is returned
  // from then on.
  MapPieceStack* GetOrCreateStack() {
    if (!stack_) stack_ = engine::SceneObject::Create("Stack", Object())->AddComponent<MapPieceStack>();
    return stack_;
  }

  // Away from the origin on purpose of contrast: a piece outside every container reports zero, so
  // a piece at this place must have asked its container.
  engine::Vec3 at{10, 0, 20};
  bool isHex = true;
  // What moveStatus answers; None stands for a hex the piece can't be dropped on unless a test
  // sets another value.
  CellMoveStatusType status = CellMoveStatusType::None;
  std::vector<std::string> calls;

 private:
  NullHexCellView cell_;
  MapPieceStack* stack_ = nullptr;
};

// Base of the headless counter tests. SetUp makes a game in which France is the side played here
// and Austria the computer's, and the builders below give pieces that can be put on the stack of
// any Hex.
class CountersTest : public test_support::GameStateTest {
 protected:
  // The base class prepares the game state first, since the scenario, nations and map used further
  // down are reached through GD.
  void SetUp() override {
    GameStateTest::SetUp();
    engine::Headless::Install();
    CounterTemplates::Register();
    scenario = std::make_shared<test_support::TestScenario>();
    // The computer plays the anti-French side: this device plays the French.
    scenario->aiSide = SideType::AntiFrench;
    GD::shared()->scenario = scenario;
    GD::GetNation(NationType::FR)->side = SideType::ProFrench;
    GD::GetNation(NationType::AU)->side = SideType::AntiFrench;
    mapView->SetMap(GD::map());
    SceneViews::SetMapView(mapView);
  }
  // Runs against the order of SetUp: the engine is reset first, while the map view and the game
  // state are still in place.
  void TearDown() override {
    engine::Engine::ResetForTests();
    SceneViews::ResetForTests();
    GameStateTest::TearDown();
  }

  // Leaves the stub's default position, so all hexes made here share one place and differ by
  // number.
  StubHexView* Hex(int number) {
    return engine::SceneObject::Create("Hex " + std::to_string(number))->AddComponent<StubHexView>(number);
  }
  // All units are of one nation and type; a count of 0 gives a force with no units.
  static std::shared_ptr<LandForce> Force(NationType nation = NationType::FR, LandUnitType type = LandUnitType::I,
                                          int units = 1) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < units; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return force;
  }
  static std::shared_ptr<NavalForce> Fleet() {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
    return fleet;
  }
  // A piece as the counter template builds it: the piece, its layer and its view.
  template <class Piece, class View>
  static Piece* MakePiece(const std::string& name) {
    auto object = engine::SceneObject::Create(name);
    // The layer and the view are put below the object before the piece is added, so they are there
    // from the piece's start. A piece lacking its layer ignores orders and offsets, and one
    // lacking its view shows no entity.
    engine::SceneObject::Create("Layer", object.get())->AddComponent<MapPieceLayer>();
    engine::SceneObject::Create("View", object.get())->AddComponent<View>();
    return object->AddComponent<Piece>();
  }
  // The game owns the forces in play; the counters only refer to them.
  MapPieceForce* ForcePiece(const std::shared_ptr<LandForce>& force, const std::string& name = "Force") {
    // Stored before the piece sees it, so a force passed as a temporary, as in
    // ForcePiece(Force()), lives on after the call.
    inPlay.push_back(force);
    auto* piece = MakePiece<MapPieceForce, MapPieceUIForce>(name);
    piece->Set(force);
    return piece;
  }
  MapPieceNavalForce* FleetPiece(const std::shared_ptr<NavalForce>& fleet) {
    fleetsInPlay.push_back(fleet);
    auto* piece = MakePiece<MapPieceNavalForce, MapPieceUINavalForce>("Fleet");
    piece->Set(fleet);
    return piece;
  }

  std::shared_ptr<test_support::TestScenario> scenario;
  std::vector<std::shared_ptr<LandForce>> inPlay;
  std::vector<std::shared_ptr<NavalForce>> fleetsInPlay;
  // Notes the calls that counters make on the map view, for tests to read back after SetUp has
  // installed it.
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
};

}  // namespace counters_test
