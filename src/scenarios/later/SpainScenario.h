// The war in Spain and Portugal from June 1811 to April 1814.
#pragma once

#include "scenarios/later/IbericaScenario.h"

// So far the identity, dates and victory conditions of the scenario.
class SpainScenario : public IbericaScenario {
 public:
  SpainScenario() {
    title = ScenarioTitle::Spain;
    startYear = 1811;
    startMonth = 6;
    endYear = 1814;
    endMonth = 4;
  }
};
