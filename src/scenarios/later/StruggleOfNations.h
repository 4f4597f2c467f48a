// The campaign of 1813 in Germany, April to December 1813.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class StruggleOfNations : public HistoricalScenario {
 public:
  StruggleOfNations() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::StruggleOfNations;
    startYear = 1813;
    startMonth = 4;
    endYear = 1813;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::StruggleOfNations_PFR})
      AddVictoryCondition(type);
  }
};
