// The tutorial of forced march.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class ForcedMarchingTutorial : public TutorialScenario {
 public:
  ForcedMarchingTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_ForcedMarching;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
  }
};
