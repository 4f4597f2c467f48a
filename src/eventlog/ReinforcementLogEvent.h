// The log entry of a reinforcement step: the land and naval units that came into play.
#pragma once

#include <memory>

#include "eventlog/LogEvent.h"

class LandUnitGroup;
class NavalUnitGroup;

class ReinforcementLogEvent : public LogEvent {
 public:
  ReinforcementLogEvent() { side = SideType::Both; }

  SideType rollingSide = SideType::None;
  // The production die of the turn.
  int dieRoll = 0;
  std::shared_ptr<LandUnitGroup> landUnits;
  std::shared_ptr<NavalUnitGroup> navalUnits;
};
