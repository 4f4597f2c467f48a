// The tutorial of land movement.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class MovementTutorial : public TutorialScenario {
 public:
  MovementTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Movement;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
  }
};
