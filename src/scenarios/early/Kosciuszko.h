// The Polish war of 1792, May to December 1792 on the map of Europe.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity and dates of the scenario: Poland gets its generic leaders while it is played,
// and its kingdom takes in Ruthenia.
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
  bool PolishRisingPlayed() const override { return true; }
};
