// The campaign of 1800 in Germany and northern Italy, on the map of Europe.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario; the map leaves its at-sea hex 1221 on the
// map while it is played.
class Marengo : public HistoricalScenario {
 public:
  static constexpr int ATSEAHEX = 1221;

  Marengo() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Marengo;
    startYear = 1800;
    startMonth = 4;
    endYear = 1801;
    endMonth = 1;
  }
  bool KeepAtSeaHexOnMap() const override { return true; }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Marengo_AustriaNeutral,
          VictoryConditionType::Marengo_France, VictoryConditionType::Marengo_NorthernItaly,
          VictoryConditionType::Marengo_ViennaBudapest})
      AddVictoryCondition(type);
  }
};
