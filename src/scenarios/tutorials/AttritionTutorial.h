// The tutorial of attrition.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class AttritionTutorial : public TutorialScenario {
 public:
  AttritionTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Attrition;
    startYear = 1811;
    startMonth = 6;
    endYear = 1814;
    endMonth = 4;
  }
};
