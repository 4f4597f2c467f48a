// The log entries of the monthly phases: the attrition roll of a side and its alliance roll.
#pragma once

#include "eventlog/LogEvent.h"

class AttritionLogEvent : public LogEvent {
 public:
  SideType rollingSide = SideType::None;
  int dieRoll = 0;
  // The steps the side's forces lose to the roll, ships included.
  int loss = 0;
};

class AllianceLogEvent : public LogEvent {
 public:
  SideType rollingSide = SideType::None;
  int dieRoll = 0;
  // The alliance modifier as used, bounded to -4..+4.
  int modifier = 0;
};
