// The log entry of a siege: a siege roll on a city, or a siege broken around an army.
#pragma once

#include <string>

#include "eventlog/LogEvent.h"

class SiegeLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(SiegeLogEvent)
  SiegeLogEvent() { imageName = "TF_Orders_Besiege"; }
  // The garrison holds only on a roll above its siege value.
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return !broken; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  SideType rollingSide = SideType::AntiFrench;
  int dieRoll = 1;
  int siegeValue = 0;
  std::string cityName;
  // The besieging army lost its siege and retreats; the die roll and siege value then mean nothing.
  bool broken = false;
};
