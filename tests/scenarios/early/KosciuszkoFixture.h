// The fixture of the tests of the two scenarios of 1792: a new game of the scenario on the map of
// Europe, set up by its own hooks, with saves counted, sounds recorded and the calendar and the
// current segment set by the test.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "persistence/FileManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "scenario/VictoryCondition.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace y1792_test {

class Year1792Test : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    sounds = std::make_shared<test_support::RecordingSounds>();
    SceneViews::SetSoundEffects(sounds);
  }

  // A new game of the scenario class with the options, the computer on aiSide (None: two people).
  template <class S>
  std::shared_ptr<S> Play(std::vector<OptionType> options = {}, SideType aiSide = SideType::None) {
    view = std::make_shared<map_test::GridHolderView>();
    SceneViews::SetMapView(view);
    auto scenario = Scenario::Create<S>();
    scenario->SetOptions(options);
    scenario->AssignAISide(aiSide);
    GD::NewGame(scenario);
    return scenario;
  }

  static int Hex(std::string_view place) { return GD::map()->GetHexFromName(place); }
  static void Control(std::string_view place, SideType side) { GD::map()->SetControl(Hex(place), EnumName(side)); }
  static void Control(int hex, SideType side) { GD::map()->SetControl(hex, EnumName(side)); }

  // The forces on the hex, in the game's force order.
  static std::vector<std::shared_ptr<LandForce>> ForcesAt(int hex) {
    std::vector<std::shared_ptr<LandForce>> found;
    auto inPlay = GD::GetForces(false);
    for (const auto& force : inPlay.ToList())
      if (force->hexNumber() == hex) found.push_back(force);
    return found;
  }
  static std::vector<std::shared_ptr<LandForce>> ForcesAt(std::string_view place) { return ForcesAt(Hex(place)); }
  // Takes every force off the map.
  static void ClearMap() {
    auto inPlay = GD::GetForces(false);
    for (const auto& force : inPlay.ToList()) GD::RemoveForceFromPlay(force);
  }

  // A new force of the units and leaders on the hex.
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, LandUnitType type, int count,
                                          std::vector<LeaderName> leaders = {}) {
    auto group = std::make_shared<LandUnitGroup>();
    for (LeaderName name : leaders) group->Add(std::make_shared<Leader>(name));
    auto units = LandUnit::BuildLandUnits(nation, type, count);
    for (const auto& unit : *units) group->Add(unit);
    return GD::SetNewForceInPlayInHex(std::make_shared<LandForce>(group, std::nullopt), hex);
  }
  static std::shared_ptr<LandForce> Place(std::string_view place, NationType nation, LandUnitType type, int count,
                                          std::vector<LeaderName> leaders = {}) {
    return Place(Hex(place), nation, type, count, std::move(leaders));
  }

  static void SetMonth(int year, int month) {
    GD::GameSequence()->year = year;
    GD::GameSequence()->month = month;
  }
  // The current segment: 570 of the side's half is its movement.
  static void SetSegmentNumber(int number) { GD::GameSequence()->segmentNumber = number; }

  // How many units of the nation and type the land force pool holds.
  static int InPool(NationType nation, LandUnitType type) {
    int count = 0;
    if (auto pool = GD::LandForcePoolUncloned())
      for (const auto& unit : *pool) count += unit->nationType() == nation && unit->type() == type;
    return count;
  }

  static void EmptyPool() {
    GD::RemoveFromForcePool([](const std::shared_ptr<LandUnit>&) { return true; });
  }

  // "Nation Type xCount" per stack of the reinforcement, e.g. "Po I x1".
  static std::string Describe(const Reinforcement& reinforcement) {
    std::string text = EnumName(reinforcement.type) + " " + std::to_string(reinforcement.year) + "-" +
                       std::to_string(reinforcement.month) + ":";
    for (const auto& stack : reinforcement.stacks) {
      text += " [";
      for (const auto& unit : *stack) {
        if (auto leader = std::dynamic_pointer_cast<Leader>(unit))
          text += EnumName(leader->leaderName) + " ";
        else
          text += EnumName(unit->nationType()) + "-" + EnumName(unit->type()) + " ";
      }
      text += "]";
    }
    return text;
  }

  std::shared_ptr<map_test::GridHolderView> view;
  std::shared_ptr<test_support::RecordingSounds> sounds;
  int saves = 0;
};

}  // namespace y1792_test
