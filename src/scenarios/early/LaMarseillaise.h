// The campaign of Valmy: revolutionary France against the first coalition, April to December 1792.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity and dates of the scenario.
class LaMarseillaise : public HistoricalScenario {
 public:
  LaMarseillaise() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::LaMarseillaise;
    startYear = 1792;
    startMonth = 4;
    endYear = 1792;
    endMonth = 12;
  }
};
