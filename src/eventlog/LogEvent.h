// Entries of the game's event log: the base entry and the kinds the game state makes itself.
#pragma once

#include <string>

#include "infra/Enum.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

enum class LogMessageType { Full = 0, Start = 1, End = 2 };
PELLMOOR_ENUM_NAMES(LogMessageType, Full, Start, End);

class LogEvent {
 public:
  // Stamped with the current month and year of the game's sequence.
  LogEvent();
  virtual ~LogEvent() = default;

  virtual std::string ImageName() const { return imageName; }
  virtual std::string Title() const { return title; }
  // The message, translated when it is a localisation key.
  virtual std::string Message() const;
  virtual void SetMessage(std::string text) { _Message = std::move(text); }
  // Records a reading: nobody -> that side; another side -> Both.
  virtual void ThisHasJustBeenReadByThisSide(SideType readingSide);

  SideType side = SideType::Both;
  std::string title;
  int month = 0;
  int year = 0;
  std::string imageName = "Help";
  bool isMajor = false;
  // False keeps the entry out of every per-side list.
  bool visibleInLog = true;
  bool playSoundWhenMajor = true;
  bool autoOpenWhenMajor = false;
  // False keeps the entry out of the saved log.
  bool willBeSaved = true;
  SideType readBySide = SideType::None;
  bool translateMessage = false;
  LogMessageType messageType = LogMessageType::Full;

 protected:
  std::string _Message;
};

// An entry told by a scenario rule (also the surrender notice).
class ScenarioLogEvent : public LogEvent {};

// A player-to-player message of an online game.
class MessageLogEvent : public LogEvent {
 public:
  SideType sendingSide = SideType::None;
  // A message not yet handed over with the game, kept apart from the log.
  bool isTemp = false;
};

// A leader's casualty after a battle round: who, his fate and his months of injury.
class LeaderLogEvent : public LogEvent {
 public:
  LeaderName leaderName = LeaderName::None;
  LeaderStatus leaderStatus = LeaderStatus::None;
  int months = 0;
};

// A nation entering the war on a side, or reverting to neutrality.
class WarLogEvent : public LogEvent {
 public:
  // The side the nation takes.
  SideType onside = SideType::None;
  NationType nationType = NationType::Undefined;
};
