// The grand campaign of 1805-1815, on the map of Europe with the world beyond it.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity and dates of the campaign: neutral Saxony follows Prussia in it.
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
};
