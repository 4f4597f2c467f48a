// The fixture of the victory tests: a new game of a scenario on its own built-in map, nations put
// on their sides, control of named places and forces on them set by the test, and the end of the
// game or any month reached by moving the calendar.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "scenario/Scenario.h"
#include "scenario/VictoryCondition.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"

namespace victory_test {

// How a force stands on its hex.
struct Stance {
  bool supplied = false;
  // Inside the city's walls.
  bool inCity = false;
  int siegeValue = 0;
};

class VictoryTest : public test_support::GameStateTest {
 protected:
  // A new game of the scenario class on the map it names; France plays the pro-French side and
  // the powers the tests fight with the anti-French side.
  template <class S>
  std::shared_ptr<S> Play() {
    view = std::make_shared<map_test::GridHolderView>();
    SceneViews::SetMapView(view);
    auto scenario = Scenario::Create<S>();
    GD::NewGame(scenario);
    OnSide(SideType::ProFrench, {NationType::FR});
    OnSide(SideType::AntiFrench, {NationType::AU, NationType::RU, NationType::EN, NationType::PR, NationType::SP});
    return scenario;
  }

  static void OnSide(SideType side, const std::vector<NationType>& nations) {
    for (NationType type : nations) GD::GetNation(type)->side = side;
  }

  static int Hex(std::string_view place) { return GD::map()->GetHexFromName(place); }

  // The city's control entry names the side (Neutral for a holder of neither side).
  static void Control(std::string_view place, SideType side) { GD::map()->SetControl(Hex(place), EnumName(side)); }
  static void Control(int hex, SideType side) { GD::map()->SetControl(hex, EnumName(side)); }

  // A force of the nation's infantry on the hex.
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, int steps, Stance stance = {}) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    GD::SetNewForceInPlayInHex(force, hex);
    if (stance.supplied) force->SetSupplyPath({hex}, nation);
    force->inCity = stance.inCity;
    force->siegeValue = stance.siegeValue;
    return force;
  }
  static std::shared_ptr<LandForce> Place(std::string_view place, NationType nation, int steps, Stance stance = {}) {
    return Place(Hex(place), nation, steps, stance);
  }
  // A garrison inside the walls with a besieger outside them, who shuts it in.
  static void ShutIn(std::string_view place, NationType garrison, NationType besieger, int siegeValue = 1) {
    Place(place, garrison, 2, {.inCity = true, .siegeValue = siegeValue});
    Place(place, besieger, 2, {.supplied = true});
  }

  static void SetMonth(int year, int month) {
    GD::GameSequence()->year = year;
    GD::GameSequence()->month = month;
  }
  static void EndTheGame() {
    auto scenario = GD::scenario();
    SetMonth(scenario->EndYear() + 1, 1);
  }

  // The listed condition of the type; null when the scenario does not list it.
  static std::shared_ptr<VictoryCondition> Listed(VictoryConditionType type) {
    for (const auto& condition : GD::scenario()->victoryConditions)
      if (condition->type == type) return condition;
    return nullptr;
  }
  static bool Holds(VictoryConditionType type) {
    auto condition = Listed(type);
    return condition && condition->IsFulfilled();
  }
  // The types of the listed conditions that hold now, in list order.
  static std::vector<VictoryConditionType> Holding() {
    std::vector<VictoryConditionType> types;
    for (const auto& condition : GD::scenario()->victoryConditions)
      if (condition->IsFulfilled()) types.push_back(condition->type);
    return types;
  }

  std::shared_ptr<map_test::GridHolderView> view;
};

}  // namespace victory_test
