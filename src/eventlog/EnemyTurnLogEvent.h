// The log entry of an online game passing to the opponent's device; it is never saved.
#pragma once

#include <string>

#include "eventlog/LogEvent.h"
#include "infra/LocalizeManager.h"

class EnemyTurnLogEvent : public LogEvent {
 public:
  EnemyTurnLogEvent() {
    imageName = "TimeRule";
    isMajor = true;
    playSoundWhenMajor = false;
    willBeSaved = false;
    translateMessage = true;
    _Message = "Log_EnemyTurn";
  }
  std::string Title() const override { return L::Str("Log_EnemyTurn"); }
};
