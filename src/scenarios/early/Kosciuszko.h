// The Polish war of 1792, May to December 1792 on the map of Europe.
#pragma once

#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far the identity, dates and victory conditions of the scenario: Poland gets its generic leaders while it is
// played, and its kingdom takes in Ruthenia.
class Kosciuszko : public HistoricalScenario {
 public:
  Kosciuszko() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Kosciuszko;
    startYear = 1792;
    startMonth = 5;
    endYear = 1792;
    endMonth = 12;
  }
  // A new list each time: for ProFrench the Russian cities whose capture helps Poland (Riga,
  // Smolensk, Kiev), for any other side the Polish cities whose capture helps Russia (Posen,
  // Grodno, Minsk, Brest-Litovsk, Cracow); -1 for a name the map does not know.
  static std::vector<int> AllianceCityHexes(SideType side);
  bool PolishRisingPlayed() const override { return true; }
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::Kosciuszko_PFR, VictoryConditionType::Kosciuszko_AFR_Warsaw,
          VictoryConditionType::Kosciuszko_AFR_Partition, VictoryConditionType::DenyProFrenchVictory})
      AddVictoryCondition(type);
  }
};
