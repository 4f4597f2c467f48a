// The tutorial of land combat.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class LandCombatTutorial : public TutorialScenario {
 public:
  LandCombatTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LandCombat;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
