// The log entry of an online game passing to the opponent's device; it is never saved.
#pragma once

#include <string>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"

class EnemyTurnLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(EnemyTurnLogEvent)
  EnemyTurnLogEvent() {
    imageName = "TimeRule";
    title = L::Str("Log_EnemyTurn");
    _Message = L::Str("Log_EnemyTurn");
    isMajor = true;
    playSoundWhenMajor = false;
    willBeSaved = false;
  }
  std::string ToXML() const override { return "<EnemyTurnLogEvent " + ToXMLWithoutHeader() + " />"; }
};
