// The rules the two scenarios of the Peninsular War share, on the map of Europe.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// Never built by itself; so far it sets the map and the victory conditions both scenarios list.
class IbericaScenario : public HistoricalScenario {
 public:
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::PeninsulaWar_PFR, VictoryConditionType::PeninsulaWar_AutoPFR,
          VictoryConditionType::PeninsulaWar_AutoAFR, VictoryConditionType::Draw})
      AddVictoryCondition(type);
  }

 protected:
  IbericaScenario() { map = int(MapType::MapEurope); }
};
