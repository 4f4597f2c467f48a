// The event log's list operations.
#include "eventlog/LogEventManager.h"

#include <algorithm>

#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"

void LogEventManager::Add(std::shared_ptr<LogEvent> logEvent, bool save) {
  if (!logEvent) return;
  if (save) {
    auto sequence = GD::GameSequence();
    logEvent->month = sequence->month;
    logEvent->year = sequence->year;
  }
  _LogEvents.push_back(std::move(logEvent));
}

std::shared_ptr<LogEvent> LogEventManager::operator[](int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return _LogEvents[std::size_t(index)];
}

std::vector<std::shared_ptr<LogEvent>> LogEventManager::Get() const {
  std::vector<std::shared_ptr<LogEvent>> all = _LogEvents;
  all.insert(all.end(), _TempMessages.begin(), _TempMessages.end());
  return all;
}

void LogEventManager::Pruin(int nbLogsToRemove) {
  if (nbLogsToRemove <= 0) return;
  int removed = std::min(nbLogsToRemove, count());
  _LogEvents.erase(_LogEvents.begin(), _LogEvents.begin() + removed);
}

void LogEventManager::AddTempMessage(std::shared_ptr<MessageLogEvent> message) {
  if (!message) return;
  message->isTemp = true;
  _TempMessages.push_back(std::move(message));
}

// HUD needs
bool LogEventManager::ShouldBeReadBySide(const LogEvent& logEvent, SideType side) {
  if (side == SideType::None || (!logEvent.visibleInLog && !logEvent.isMajor)) return false;
  if (logEvent.side == SideType::Both) return true;
  if (GD::IsMultiPlayerGame() || !GD::IsSidePlayedByComputer(side)) return side == logEvent.side;
  return false;
}

bool LogEventManager::HasBeenDisplayedToSide(const LogEvent& logEvent, SideType side) {
  if (logEvent.readBySide == SideType::None) return false;
  if (!GD::IsMultiPlayerGame() && GD::IsSidePlayedByComputer(side)) return true;
  if (logEvent.readBySide == SideType::Both) return true;
  if (logEvent.side == SideType::Both && !GD::IsSidePlayedByComputer(logEvent.readBySide) &&
      GD::IsSidePlayedByComputer(Side::Opposite(logEvent.readBySide)))
    return true;
  return side == logEvent.readBySide;
}

std::string LogEventManager::SoundName(const LogEvent&) { return "SND_Elimination_Leader"; }
