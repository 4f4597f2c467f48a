// The grand campaign of 1805-1815, on the map of Europe with the world beyond it.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the campaign: neutral Saxony follows Prussia in it.
class TheGrandCampaign : public HistoricalScenario {
 public:
  TheGrandCampaign() {
    map = int(MapType::MapeuropeWithWorld);
    title = ScenarioTitle::TheGrandCampaign;
    startYear = 1805;
    startMonth = 9;
    endYear = 1815;
    endMonth = 8;
  }
  NationType NeutralSaxonyAlignedWith() const override { return NationType::PR; }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_EN,
          VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_RU,
          VictoryConditionType::GrandCampaign_PFR_MarginalPossibleAutomatic,
          VictoryConditionType::GrandCampaign_PFR_Marginal, VictoryConditionType::GrandCampaign_AFR_Marginal,
          VictoryConditionType::GrandCampaign_AFR_DecisiveAutomtic, VictoryConditionType::GrandCampaign_AFR_Decisive,
          VictoryConditionType::GrandCampaign_Draw})
      AddVictoryCondition(type);
  }
};
