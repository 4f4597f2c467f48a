// The war of 1809 against Austria and England, March to October 1809.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class Wagram : public HistoricalScenario {
 public:
  Wagram() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Wagram;
    startYear = 1809;
    startMonth = 3;
    endYear = 1809;
    endMonth = 10;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type : {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Wagram_PFR})
      AddVictoryCondition(type);
  }
};
