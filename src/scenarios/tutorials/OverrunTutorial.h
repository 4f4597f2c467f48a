// The tutorial of overrun.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class OverrunTutorial : public TutorialScenario {
 public:
  OverrunTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Overrun;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
  }
};
