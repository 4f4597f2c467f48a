// The fixture of the reinforcement tests: the forces fixture in June 1805 with a scenario whose
// schedule the test writes, the recording HUD with its placement bar, and saves counted.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "forces/ForcesFixture.h"
#include "persistence/FileManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/NavalUnitGroup.h"

namespace forces_test {

// The schedule is a function, so that every question gets new reinforcements, as a scenario's does.
class ReinforcementScenario : public MovementScenario {
 public:
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    auto list = Scenario::TurnReinforcement(ym);
    if (schedule) {
      auto own = schedule(ym);
      list.insert(list.end(), own.begin(), own.end());
    }
    return list;
  }
  bool UseForcePool() const override { return forcePool; }
  bool ForFeitReinforcement(SideType) const override { return forfeit; }
  bool NearestCityReinforcement(SideType) const override { return nearestCity; }
  bool ReinforcementSeparateLeadersFromOtherLandUnits() const override { return separateLeaders; }
  std::vector<int> ReinforcementArrival(const LandUnit&, ReinforcementType) const override { return arrival; }
  void OnReinforcementArrival(const LandUnitGroup& units, int hex) override {
    arrivals.push_back({units.Count(), hex});
  }

  std::function<std::vector<std::shared_ptr<Reinforcement>>(const YearMonth&)> schedule;
  bool forcePool = false;
  bool forfeit = true;
  bool nearestCity = false;
  bool separateLeaders = false;
  std::vector<int> arrival;
  // (units, hex) of each arrival the scenario heard of.
  std::vector<std::pair<int, int>> arrivals;
};

class ReinforcementTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    reinf = UseScenario<ReinforcementScenario>();
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    hud = std::make_shared<test_support::RecordingHud>();
    hud->placementBar = bar;
    SceneViews::SetHud(hud);
    sequence->year = 1805;
    sequence->month = 6;
  }

  static YearMonth Now() { return {1805, 6}; }

  static std::shared_ptr<LandUnitGroup> Group(const std::vector<LandUnitPtr>& units) {
    return std::make_shared<LandUnitGroup>(units);
  }

  // A reinforcement of this month of the stacks at the hexes.
  static std::shared_ptr<Reinforcement> Arrival(std::vector<std::shared_ptr<LandUnitGroup>> stacks,
                                                std::vector<int> hexes,
                                                ReinforcementType type = ReinforcementType::Scheduled) {
    return Reinforcement::Schedule(1805, 6, std::move(stacks), std::make_shared<MapLocationHexes>(std::move(hexes)),
                                   type);
  }

  // A removal of this month, at the location removals use.
  static std::shared_ptr<Reinforcement> Removal(std::vector<std::shared_ptr<LandUnitGroup>> stacks) {
    return Reinforcement::Schedule(1805, 6, std::move(stacks), std::make_shared<MapLocationRemoval>(),
                                   ReinforcementType::Removal);
  }

  // Units of the kind and nation on the map, not destroyed.
  static int OnMap(LandUnitType type, NationType nation = NationType::FR) {
    return LandUnit::BuildLandUnit(nation, type)->FindSimilarUnitsOnMap(false)->Count();
  }

  static int InPool(LandUnitType type, NationType nation = NationType::FR) {
    int count = 0;
    for (const auto& unit : *GD::LandForcePoolUncloned())
      if (unit->type() == type && unit->nationType() == nation) ++count;
    return count;
  }

  static void FillPool(LandUnitType type, int quantity, NationType nation = NationType::FR) {
    GD::AddToForcePool(Units(type, quantity, nation));
    GD::ApplyTempLossAndForcePool();
  }

  std::shared_ptr<ReinforcementScenario> reinf;
  std::shared_ptr<test_support::RecordingHud> hud;
  std::shared_ptr<test_support::FakePlacementBar> bar = std::make_shared<test_support::FakePlacementBar>();
  int saves = 0;
};

}  // namespace forces_test
