// The tutorial of entrenchment.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class EntrenchmentTutorial : public TutorialScenario {
 public:
  EntrenchmentTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Entrenchment;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
  }
};
