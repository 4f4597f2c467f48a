// The log entry of reinforcements placed on the map: the land and naval units, and the production die of the turn.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class LandUnitGroup;
class NavalUnitGroup;

class ReinforcementLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(ReinforcementLogEvent)
  ReinforcementLogEvent();
  std::string Message() const override { return {}; }
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  bool UseDieSprite() const override;
  LogEventSprite CustomizeDieSprite() const override;
  std::string ToXML() const override;

  SideType rollingSide = SideType::None;
  int dieRoll = 0;
  std::shared_ptr<LandUnitGroup> units;
  std::shared_ptr<NavalUnitGroup> navalUnits;
};
