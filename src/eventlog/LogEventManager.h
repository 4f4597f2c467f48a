// The event log of a game: its entries, oldest first, and the temporary messages of an online game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"

class LogEventManager {
 public:
  // The number of entries a save keeps.
  static constexpr int MAXLOGSENTRIES = 200;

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
  // Keeps the message apart as temporary until the game is handed over.
  void AddTempMessage(std::shared_ptr<MessageLogEvent> message);
  int TempMessagesCount() const { return int(_TempMessages.size()); }

  // HUD needs
  // Whether the entry is meant for that side: never for None, nor for an entry neither listed
  // nor major; always for an entry of both sides; otherwise for its own side, unless that side
  // is the computer's in a game that is not multiplayer.
  static bool ShouldBeReadBySide(const LogEvent& logEvent, SideType side);
  // Whether the entry has been shown to that side (a computer side of a solo game has seen all).
  static bool HasBeenDisplayedToSide(const LogEvent& logEvent, SideType side);
  // The sound of a major entry.
  static std::string SoundName(const LogEvent& logEvent);

 private:
  std::vector<std::shared_ptr<LogEvent>> _LogEvents;
  std::vector<std::shared_ptr<LogEvent>> _TempMessages;
};
