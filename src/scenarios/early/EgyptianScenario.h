// The rules the two scenarios of the French expedition to Egypt share.
#pragma once

#include "scenario/Scenario.h"

// Played on the map with Egypt; the map opens the Egypt corner while one of them is played.
class EgyptianScenario : public HistoricalScenario {
 public:
  // No winter freeze in Egypt.
  bool DoMarshesFreezeInWinter() const override { return false; }
  bool OpensEgyptCorner() const override { return true; }

 protected:
  EgyptianScenario() = default;
};
