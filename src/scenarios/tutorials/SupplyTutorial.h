// The tutorial of supply.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class SupplyTutorial : public TutorialScenario {
 public:
  SupplyTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Supply;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
