// The tutorial of leader casualties.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class LeaderCasualtiesTutorial : public TutorialScenario {
 public:
  LeaderCasualtiesTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LeaderCasualties;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 7;
  }
};
