// The war of 1809 against Austria and England, March to October 1809.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity and dates of the scenario.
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
};
