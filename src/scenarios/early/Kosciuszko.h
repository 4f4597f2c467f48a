// The Polish rising, on the map of Europe.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// So far only the identity of the scenario: Poland gets its generic leaders while it is played,
// and its kingdom takes in Ruthenia.
class Kosciuszko : public Scenario {
 public:
  Kosciuszko() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Kosciuszko;
  }
  bool PolishRisingPlayed() const override { return true; }
};
