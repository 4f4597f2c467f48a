// The campaign of Valmy: revolutionary France against the first coalition, April to December 1792.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class LaMarseillaise : public HistoricalScenario {
 public:
  LaMarseillaise() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::LaMarseillaise;
    startYear = 1792;
    startMonth = 4;
    endYear = 1792;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type : {VictoryConditionType::Vienna, VictoryConditionType::Paris,
                                      VictoryConditionType::LaMarseillaise, VictoryConditionType::DenyProFrenchVictory})
      AddVictoryCondition(type);
  }
};
