// The tutorial of retreat.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class RetreatTutorial : public TutorialScenario {
 public:
  RetreatTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Retreat;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
