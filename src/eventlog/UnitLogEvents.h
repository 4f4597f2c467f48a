// Log entries that hold land units: units lost to a cause, and prisoners exchanged.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"
#include "state/LandUnitType.h"

class LandUnitGroup;

// Only older saves hold it; nothing in the game makes one any more.
class LandUnitLossLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(LandUnitLossLogEvent)
  LandUnitLossLogEvent();
  std::string ToXML() const override;

  std::shared_ptr<LandUnitGroup> units;
  LandUnitLossCause cause = LandUnitLossCause::None;
};

// Prisoners handed back between the sides in the grand campaign.
class PrisonerExchangeLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(PrisonerExchangeLogEvent)
  PrisonerExchangeLogEvent();
  std::string Message() const override { return {}; }
  bool UseCustomSpriteIcon() const override { return false; }
  std::string ToXML() const override;

  std::shared_ptr<LandUnitGroup> units;
};
