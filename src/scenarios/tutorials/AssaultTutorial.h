// The tutorial of assaulting a city.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class AssaultTutorial : public TutorialScenario {
 public:
  AssaultTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Assault;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
