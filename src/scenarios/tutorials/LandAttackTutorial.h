// The tutorial of declaring land attacks.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class LandAttackTutorial : public TutorialScenario {
 public:
  LandAttackTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LandAttack;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
