// The campaign of 1815, June to December 1815.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class Waterloo : public HistoricalScenario {
 public:
  Waterloo() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Waterloo;
    startYear = 1815;
    startMonth = 6;
    endYear = 1815;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type : {VictoryConditionType::DenyAntiFrenchVictory, VictoryConditionType::Waterloo_AFR})
      AddVictoryCondition(type);
  }
};
