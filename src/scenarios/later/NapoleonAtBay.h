// The defence of France, January to May 1814.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class NapoleonAtBay : public HistoricalScenario {
 public:
  NapoleonAtBay() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::NapoleonAtBay;
    startYear = 1814;
    startMonth = 1;
    endYear = 1814;
    endMonth = 5;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::NapoleonAtBay_AFR})
      AddVictoryCondition(type);
  }
};
