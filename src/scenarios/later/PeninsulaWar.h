// The whole Peninsular War, May 1808 to April 1814.
#pragma once

#include "scenarios/later/IbericaScenario.h"

// So far the identity, dates and victory conditions of the scenario.
class PeninsulaWar : public IbericaScenario {
 public:
  PeninsulaWar() {
    title = ScenarioTitle::PeninsulaWar;
    startYear = 1808;
    startMonth = 5;
    endYear = 1814;
    endMonth = 4;
  }
};
