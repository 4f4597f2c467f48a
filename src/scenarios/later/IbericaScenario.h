// The rules the two scenarios of the Peninsular War share, on the map of Europe.
#pragma once

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// Never built by itself; so far it only sets the map.
class IbericaScenario : public HistoricalScenario {
 protected:
  IbericaScenario() { map = int(MapType::MapEurope); }
};
