// Entries of the game's event log: the base entry, its read rules and saved attributes, and the plain kinds.
#pragma once

#include <memory>
#include <string>

#include "infra/Color.h"
#include "infra/Enum.h"
#include "state/AdmiralName.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

enum class LogMessageType { Full = 0, Start = 1, End = 2 };
PELLMOOR_ENUM_NAMES(LogMessageType, Full, Start, End);

enum class SeaAreaName;

// What a row of the event log draws in place of the entry's plain picture. Core holds no picture:
// the row looks up the picture named, or the standard of the nation, or the face of a six-sided
// die, and tints it.
struct LogEventSprite {
  // A picture of the resources; empty when the sprite is a standard or a die face.
  std::string imageName;
  // The nation whose standard is shown; Undefined for none.
  NationType standard = NationType::Undefined;
  // 1 to 6 for a die face; 0 for none.
  int dieFace = 0;
  ::Color tint{1.0f, 1.0f, 1.0f, 1.0f};

  bool operator==(const LogEventSprite&) const = default;
};

// Every kind copies itself whole, so that an undo snapshot holds the entries as they were and
// not the live ones that later reads and edits change.
#define PELLMOOR_LOG_EVENT_COPY(Kind) \
  std::shared_ptr<LogEvent> Clone() const override { return std::make_shared<Kind>(*this); }

class LogEvent {
 public:
  // Stamped with the current month and year of the game's sequence.
  LogEvent();
  virtual ~LogEvent() = default;
  // A new entry equal to this one, of the same kind; the forces, battles and units it names are
  // shared, as they are between the log and the game.
  virtual std::shared_ptr<LogEvent> Clone() const { return std::make_shared<LogEvent>(*this); }

  virtual std::string ImageName() { return imageName; }
  virtual std::string ActionImageName() { return imageName; }
  virtual bool UseIcon() const { return true; }
  virtual bool UseCustomSpriteIcon() const { return false; }
  // The picture that replaces the plain icon when UseCustomSpriteIcon answers true.
  virtual LogEventSprite CustomizeSprite() const { return {}; }
  virtual bool UseDieSprite() const { return false; }
  // The die face shown beside the icon when UseDieSprite answers true.
  virtual LogEventSprite CustomizeDieSprite() const { return {}; }
  virtual bool UseActionButton() const { return false; }
  virtual std::string Title() const { return title; }
  // The message, translated when it is a localisation key.
  virtual std::string Message() const;
  virtual std::string ActionMessage() const { return {}; }
  virtual void SetMessage(std::string text) { _Message = std::move(text); }
  // Records a reading: nobody -> that side; another side -> Both.
  virtual void ThisHasJustBeenReadByThisSide(SideType readingSide);
  virtual void PlaySound() const;
  // The saved element of the entry, without a line break after it.
  virtual std::string ToXML() const;

  // The attributes every saved entry starts with, each followed by a blank.
  std::string ToXMLWithoutHeader() const;
  // Whether the entry is meant for the side's player at all.
  bool ShouldBeReadBySide(SideType readingSide) const;
  // Whether the side's player has been shown the entry (or needs not be).
  bool HasBeenDisplayedToSide(SideType readingSide) const;
  // One saved attribute and the blank after it; the value escaped, line breaks included.
  static std::string Attribute(const char* name, const std::string& value);
  // The raw message as saved, never translated.
  const std::string& RawMessage() const { return _Message; }

  // Clickable rich-text links that centre the map on a hex, a city or a sea area.
  static std::string BuildGoToHexLink(int hex);
  static std::string BuildGoToCityLink(const std::string& cityName);
  static std::string BuildGoToSeaLink(SeaAreaName sea);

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
  // The saved element: the common attributes, then `attributes`, then `content` between the tags
  // when `closed`, or " />" at once.
  std::string Element(const char* tag, const std::string& attributes, bool closed, const std::string& content) const;

  std::string _Message;
};

// An entry told by a scenario rule (also the surrender notice): a message key, with the nation
// and the dice when the rule rolled.
class ScenarioLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(ScenarioLogEvent)
  ScenarioLogEvent();
  bool UseCustomSpriteIcon() const override { return nationType != NationType::Undefined; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  int dieRoll1 = 0;
  int dieRoll2 = 0;
  int drm = 0;
  NationType nationType = NationType::Undefined;
};

// A player-to-player message of an online game.
class MessageLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(MessageLogEvent)
  // The longest message a player may write, in bytes of its text; a longer one received from the
  // other device is cut to it.
  static constexpr std::size_t MAXMESSAGELENGTH = 500;

  MessageLogEvent();
  // The text cut to the limit, never inside a character; true when something was cut.
  static bool HoldToLimit(std::string& text);
  std::string ImageName() override;
  std::string ActionImageName() override;
  bool UseActionButton() const override { return MayEdit(); }
  std::string ActionMessage() const override;
  std::string ToXML() const override;
  // The sender may still change the message: the opponent has not been shown it and, on a device
  // that only watches the game, it has not yet gone into the log.
  bool MayEdit() const;

  SideType sendingSide = SideType::None;
  // A message not yet handed over with the game, kept apart from the log.
  bool isTemp = false;
};

// A leader's casualty after a battle round: who, his fate and his months of injury.
class LeaderLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(LeaderLogEvent)
  LeaderLogEvent() { imageName = "TF_Orders_Battle"; }
  std::string ToXML() const override;

  LeaderName leaderName = LeaderName::None;
  LeaderStatus leaderStatus = LeaderStatus::None;
  int months = 0;
};

// An admiral's fate after a battle: who, what befell him and his months of injury.
class AdmiralLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(AdmiralLogEvent)
  AdmiralLogEvent() { imageName = "TF_Orders_Battle"; }
  std::string ToXML() const override;

  AdmiralName leaderName = AdmiralName::None;
  LeaderStatus leaderStatus = LeaderStatus::None;
  int months = 0;
};

// A nation entering the war on a side, or reverting to neutrality.
class WarLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(WarLogEvent)
  WarLogEvent() { isMajor = true; }
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  NationType nationType = NationType::Undefined;
  // The side the nation takes; Neutral for a reversion.
  SideType onside = SideType::Neutral;
};

// A nation conquered in the grand campaign.
class ConquestLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(ConquestLogEvent)
  ConquestLogEvent() { isMajor = true; }
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  std::string ToXML() const override;

  NationType nationType = NationType::Undefined;
};

// A side that gave up the game; only older saves hold it.
class SurrenderLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(SurrenderLogEvent)
  SurrenderLogEvent();
  std::string Message() const override;
  std::string ToXML() const override;

  SideType surrenderedSide = SideType::None;
};

// The defenders of a stormed city without morale gave it up.
class CitySurrenderLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(CitySurrenderLogEvent)
  CitySurrenderLogEvent() { imageName = "Surrender"; }
  std::string Message() const override;
  std::string ToXML() const override;

  std::string cityName;
};
