// The log entry of an overrun: a moving force eliminated an enemy force on the hex it entered.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class LandForce;

class OverrunLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(OverrunLogEvent)
  OverrunLogEvent() { imageName = "TF_Orders_Battle"; }
  std::string Message() const override;
  std::string ToXML() const override;

  int hex = 0;
  // Copies taken at the overrun, so that the entry keeps the forces as they stood.
  std::shared_ptr<LandForce> overruningForce;
  std::shared_ptr<LandForce> overrunForce;
};
