// The introductory scenario: Bonaparte's army of Italy against Austria, May to September 1796.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario.
class TheItalianCampaignIntroductory : public HistoricalScenario {
 public:
  TheItalianCampaignIntroductory() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::TheItalianCampaign;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 9;
  }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::TheItalianCampaign_France})
      AddVictoryCondition(type);
  }
};
