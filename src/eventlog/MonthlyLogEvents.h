// The log entries of the monthly phases: the attrition roll of a side and its alliance roll.
#pragma once

#include <string>

#include "eventlog/LogEvent.h"

class AttritionLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(AttritionLogEvent)
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  SideType rollingSide = SideType::AntiFrench;
  int dieRoll = 1;
  // The steps the side's forces lose to the roll, ships included.
  int loss = 0;
};

class AllianceLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(AllianceLogEvent)
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  SideType rollingSide = SideType::AntiFrench;
  int dieRoll = 1;
  // The alliance modifier as used, bounded to -4..+4.
  int modifier = 0;
};
