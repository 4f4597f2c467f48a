// The campaign of 1806-1807 in Germany and Poland, October 1806 to July 1807.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class NapoleonApogee : public HistoricalScenario {
 public:
  NapoleonApogee() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::NapoleonApogee;
    startYear = 1806;
    startMonth = 10;
    endYear = 1807;
    endMonth = 7;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::NapoleonApogee_AFR})
      AddVictoryCondition(type);
  }
};
