// The base log entry.
#include "eventlog/LogEvent.h"

#include "infra/LocalizeManager.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

LogEvent::LogEvent() {
  auto sequence = GD::GameSequence();
  month = sequence->month;
  year = sequence->year;
}

std::string LogEvent::Message() const { return translateMessage ? L::Str(_Message) : _Message; }

void LogEvent::ThisHasJustBeenReadByThisSide(SideType readingSide) {
  if (readingSide == SideType::None) return;
  if (readBySide == SideType::None)
    readBySide = readingSide;
  else if (readBySide != readingSide)
    readBySide = SideType::Both;
}
