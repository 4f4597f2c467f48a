// The event log's list operations, its read marks and its folder.
#include "eventlog/LogEventManager.h"

#include <algorithm>

#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/GameType.h"
#include "state/Side.h"

// Keeps two lists of shared entries: the log itself and the temporary messages, which only Get
// joins, log first. Indexing, trimming and the major-entry test look at the log alone. Read marks
// live in the entries, so marking one changes it for every holder of that pointer.
void LogEventManager::Add(std::shared_ptr<LogEvent> logEvent, bool save) {
  if (!logEvent) return;
  // Without save the entry keeps the date it came with, as entries read from a saved game must.
  if (save) {
    auto sequence = GD::GameSequence();
    logEvent->month = sequence->month;
    logEvent->year = sequence->year;
  }
  _LogEvents.push_back(std::move(logEvent));
}

std::shared_ptr<LogEvent> LogEventManager::operator[](int index) const {
  // The negative test must precede the cast, which would turn -1 into a huge position.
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
  // Asked for 250 of 200 entries, it removes 200; erasing further would run past the end.
  int removed = std::min(nbLogsToRemove, count());
  _LogEvents.erase(_LogEvents.begin(), _LogEvents.begin() + removed);
}

void LogEventManager::AddTempMessage(std::shared_ptr<MessageLogEvent> message, bool save) {
  if (!message) return;
  // The flag lets MayEdit accept the message even in read-only mode.
  message->isTemp = true;
  _TempMessages.push_back(std::move(message));
  // Posting follows the append, so the new message is among those posted.
  if (save) PostTempMessages();
}

std::string LogEventManager::TempMessgesToXML() const {
  std::string text = "<TempMessages>";
  for (const auto& message : _TempMessages)
    if (message) text += message->ToXML();
  return text + "</TempMessages>\n";
}

void LogEventManager::MarkLogAsReadByActivePlayer() {
  SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
  // Nobody plays on this device when the computer plays both sides; the opposite of None would
  // be Both, which must not mark every entry read.
  if (local == SideType::None) return;
  auto scenario = GD::scenario();
  // With no scenario loaded, the game counts as not solo.
  bool solo = scenario && hooks::Core(scenario)->gameType == GameType::Solo;
  SideType other = Side::Opposite(local);
  for (const auto& entry : GD::GetLogEventsForSide(local)) {
    if (!entry) continue;
    if (!entry->HasBeenDisplayedToSide(local)) entry->ThisHasJustBeenReadByThisSide(local);
    // In a solo game an unread entry for both sides goes from None to the local side, then to
    // Both.
    if (solo && !entry->HasBeenDisplayedToSide(other)) entry->ThisHasJustBeenReadByThisSide(other);
  }
}

bool LogEventManager::AtLeastOneMajorEventToDisplayToside(SideType side) const {
  return std::any_of(_LogEvents.begin(), _LogEvents.end(), [side](const std::shared_ptr<LogEvent>& entry) {
    return entry && entry->isMajor && entry->ShouldBeReadBySide(side) && !entry->HasBeenDisplayedToSide(side);
  });
}

std::string LogEventManager::GetOrCreateLogDir(int slotNumber, bool create) {
  // Slot 3 gives a folder name of "3-" followed by LogPathName, so each slot has its own.
  std::string path = PathUtil::Combine(PathUtil::MyDocuments(), PathData::GameFileDirName,
                                       std::to_string(slotNumber) + "-" + PathData::LogPathName);
  if (create && !PathUtil::DirExists(path)) PathUtil::CreateDir(path);
  return path;
}
