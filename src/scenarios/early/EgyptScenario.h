// The land scenario of the French expedition to Egypt, 1798-1799.
#pragma once

#include "map/HexGridTypes.h"
#include "scenarios/early/EgyptianScenario.h"

class EgyptScenario : public EgyptianScenario {
 public:
  // The at-sea hex off the Nile delta.
  static constexpr int ATSEAHEX = 1346;

  EgyptScenario() {
    map = int(MapType::MapEuropeWithEgypt);
    title = ScenarioTitle::Egypt;
    startYear = 1798;
    startMonth = 7;
    endYear = 1799;
    endMonth = 10;
  }
  void DefineVictoryConditions() override {
    EgyptianScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::Egypt_AFRDecisive, VictoryConditionType::Egypt_AFRMarginal, VictoryConditionType::Draw,
          VictoryConditionType::Egypt_PFRDecisive, VictoryConditionType::Egypt_PFRMarginal})
      AddVictoryCondition(type);
  }
};
