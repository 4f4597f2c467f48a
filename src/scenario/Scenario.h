// The rules strategy object of a game: every family of hooks in one class, the factory and the map it builds.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "scenario/AllianceHooks.h"
#include "scenario/BattleHooks.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MapHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/OptionHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/SegmentHooks.h"
#include "scenario/SetUpHooks.h"
#include "scenario/SupplyHooks.h"
#include "scenario/TerritoryHooks.h"
#include "scenario/VictoryHooks.h"
#include "state/ScenarioTitle.h"

class HexGrid;

// Scenario classes override the hooks; the families give the default answers, which are the rules
// of the plain game. Defaults that judge the map, units and forces, the factory, and the victory
// that reads the end of the game are defined above the model (scenarios/ScenarioBase.cpp,
// scenarios/ScenarioFactory.cpp, scenarios/ScenarioVictory.cpp), and so is the alliance rule with
// what a change of sides does to the forces (scenarios/ScenarioAlliance.cpp). A file that only
// calls hooks includes the families it calls and reaches them through scenario/ScenarioHooks.h.
class Scenario : public std::enable_shared_from_this<Scenario>,
                 public SetUpHooks,
                 public TerritoryHooks,
                 public ComputerHooks,
                 public AllianceHooks,
                 public MovementHooks,
                 public SupplyHooks,
                 public MapHooks,
                 public VictoryHooks,
                 public SegmentHooks,
                 public ReinforcementHooks,
                 public OptionHooks,
                 public BattleHooks {
 public:
  ~Scenario() override = default;

  // A new scenario of the class the title names, initialised on the finished object; a plain
  // Scenario for None, FullCampaign and any title without a class of its own.
  static std::shared_ptr<Scenario> BuildScenario(ScenarioTitle name);
  // Builds a scenario class and runs on it what depends on its own hooks (its sides), which a
  // base constructor would not see.
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    auto scenario = std::make_shared<T>(std::forward<Args>(args)...);
    scenario->InitAfterConstruction();
    return scenario;
  }
  void InitAfterConstruction();
  // The playable scenarios, newly built, in the order the scenario screens show them.
  static std::vector<std::shared_ptr<Scenario>> ListOfScenariosAvailabaleToThePlayer();
  // A new map model for the scenario's map variant.
  std::shared_ptr<HexGrid> Map() const;

  // The defaults of the families that need the whole scenario.
  void Reload() override;
  int AllianceMajorPowers(SideType side) const final;
  void SplitForcesAfterAlignmentChange(Nation& nation) final;
  std::string ToXML() const final;
  bool CitySourceReadsOnlyHexSideAndColour() const override { return KeepsDefaultCitySource(*this); }
};

// The base of every historical scenario and campaign; it adds no rule.
class HistoricalScenario : public Scenario {
 public:
  HistoricalScenario() { map = 0; }
};

// The rulebook's scenario: its examples are shown on the map, no game is played.
class HelpScenario : public Scenario {
 public:
  HelpScenario() {
    isDummy = true;
    map = 0;
    title = ScenarioTitle::Help;
  }
  bool IsUsingCampaignNavalRules() const override { return true; }
};
