// The final campaign: Russia 1812, Germany 1813 and France 1814, May 1812 to December 1814.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the campaign.
class TheFinalGlory : public HistoricalScenario {
 public:
  TheFinalGlory() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::FinalGlory;
    startYear = 1812;
    startMonth = 5;
    endYear = 1814;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type : {VictoryConditionType::FinalGlory_Paris, VictoryConditionType::FinalGlory_Russia,
                                      VictoryConditionType::DenyProFrenchVictory})
      AddVictoryCondition(type);
  }
};
