// The campaign of 1812 in Russia, May to December 1812.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class TheCampaignInRussia : public HistoricalScenario {
 public:
  TheCampaignInRussia() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Russia;
    startYear = 1812;
    startMonth = 5;
    endYear = 1812;
    endMonth = 12;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::Russia_AFR, VictoryConditionType::Russia_PFR, VictoryConditionType::Draw})
      AddVictoryCondition(type);
  }
};
