// The campaign of 1815, June to December 1815.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity and dates of the scenario.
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
};
