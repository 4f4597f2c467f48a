// The event log of a game: its entries, oldest first, and the temporary messages of an online game.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"

class LogEventManager {
 public:
  // The number of entries a save keeps.
  static constexpr int MAXLOGSENTRIES = 200;
  // A saved game comes from outside: the most entries one <Logs> and one <TempMessages> may give.
  static constexpr int MAXREADLOGS = 5000;
  static constexpr int MAXREADTEMPMESSAGES = 200;

  // Appends the entry; with save, first stamps it with the game's current month and year.
  void Add(std::shared_ptr<LogEvent> logEvent, bool save);
  // The entry at that position, or null.
  std::shared_ptr<LogEvent> operator[](int index) const;
  int count() const { return int(_LogEvents.size()); }
  // The entries followed by the temporary messages, as a new list.
  std::vector<std::shared_ptr<LogEvent>> Get() const;
  // Removes every entry; the temporary messages stay.
  void Clear() { _LogEvents.clear(); }
  // Removes that many of the oldest entries, at most all of them.
  void Pruin(int nbLogsToRemove);
  // Keeps the message apart as temporary until the game is handed over; with save, posts every
  // temporary message to the cloud game.
  void AddTempMessage(std::shared_ptr<MessageLogEvent> message, bool save);
  int TempMessagesCount() const { return int(_TempMessages.size()); }
  // Reads the temporary messages of a loaded online game.
  void SetTempMessages(const pugi::xml_node& element) { ParseTempMessagesEventLog(element); }
  std::string TempMessgesToXML() const;
  // Reads the entries of a <Logs> element into the log, keeping their dates.
  void ParseEventLog(const pugi::xml_node& element);
  void ParseTempMessagesEventLog(const pugi::xml_node& element);

  // Marks read, by the side played on this device, what its list holds (and, when one person
  // plays both sides, by the other side too).
  void MarkLogAsReadByActivePlayer();
  // Some major entry of the log is meant for the side and has not been shown to it.
  bool AtLeastOneMajorEventToDisplayToside(SideType side) const;
  // The slot's folder of journal files in the game folder, created when asked and missing.
  static std::string GetOrCreateLogDir(int slotNumber, bool create);

 private:
  // Hands the temporary messages to the cloud game's own field.
  void PostTempMessages();

  std::vector<std::shared_ptr<LogEvent>> _LogEvents;
  std::vector<std::shared_ptr<LogEvent>> _TempMessages;
};
