// The tutorial of joining a battle.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// So far only the identity and dates of the tutorial.
class JoinBattleTutorial : public TutorialScenario {
 public:
  JoinBattleTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_JoinBattle;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
  }
};
