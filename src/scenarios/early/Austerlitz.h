// The campaign of 1805 against Austria and Russia, August to December 1805.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class Austerlitz : public HistoricalScenario {
 public:
  Austerlitz() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Austerlitz;
    startYear = 1805;
    startMonth = 8;
    endYear = 1805;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Austerlitz_Vienna})
      AddVictoryCondition(type);
  }
};
