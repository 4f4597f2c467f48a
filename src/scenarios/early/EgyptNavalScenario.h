// The naval invasion of Egypt: the French fleet sails from Toulon, 1798-1799.
#pragma once

#include "map/HexGridTypes.h"
#include "scenarios/early/EgyptianScenario.h"

class EgyptNavalScenario : public EgyptianScenario {
 public:
  EgyptNavalScenario() {
    map = int(MapType::MapEuropeWithEgypt);
    title = ScenarioTitle::EgyptNaval;
    startYear = 1798;
    startMonth = 6;
    endYear = 1799;
    endMonth = 10;
  }
  void DefineVictoryConditions() override {
    EgyptianScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::Egypt_AFRDecisive, VictoryConditionType::Egypt_AFRMarginal, VictoryConditionType::Draw,
          VictoryConditionType::EgyptNaval_PFRDecisive, VictoryConditionType::EgyptNaval_PFRMarginal})
      AddVictoryCondition(type);
  }
};
