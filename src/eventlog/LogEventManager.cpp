// The event log's list operations.
#include "eventlog/LogEventManager.h"

#include <algorithm>

#include "sequence/GameSequence.h"
#include "state/GD.h"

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
