// The base log entry: its date, its read rules, its common saved attributes; and the message entry's edit rule.
#include "eventlog/LogEvent.h"

#include "infra/LocalizeManager.h"
#include "infra/XmlText.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"

// Decides which side an entry is meant for and whether that side has seen it, and builds the saved
// text. The read tests rest on readBySide, which ThisHasJustBeenReadByThisSide moves from None to
// one side to Both, never back. For saving, Attribute escapes one value, ToXMLWithoutHeader joins
// the common ones and Element puts them in a tag. The constructor dereferences the game's
// sequence, so one must exist before an entry is made.
LogEvent::LogEvent() {
  auto sequence = GD::GameSequence();
  month = sequence->month;
  year = sequence->year;
}

std::string LogEvent::Message() const { return translateMessage ? L::Str(_Message) : _Message; }

void LogEvent::ThisHasJustBeenReadByThisSide(SideType readingSide) {
  // Without this exit, a None reading of an entry already read by one side would turn its mark to
  // Both.
  if (readingSide == SideType::None) return;
  if (readBySide == SideType::None)
    readBySide = readingSide;
  else if (readBySide != readingSide)
    readBySide = SideType::Both;
}

void LogEvent::PlaySound() const { SceneViews::PlayAudioClip("SND_Elimination_Leader", -1); }

bool LogEvent::ShouldBeReadBySide(SideType readingSide) const {
  // A major entry passes even when visibleInLog is false.
  if (readingSide == SideType::None || (!visibleInLog && !isMajor)) return false;
  if (side == SideType::Both) return true;
  // Against the computer, an entry for the computer's side alone is meant for nobody; in a
  // multiplayer game only the side counts.
  if (GD::IsMultiPlayerGame() || !GD::IsSidePlayedByComputer(readingSide)) return readingSide == side;
  return false;
}

bool LogEvent::HasBeenDisplayedToSide(SideType readingSide) const {
  if (readBySide == SideType::None) return false;
  bool multiPlayer = GD::IsMultiPlayerGame();
  // The computer's side counts as shown as soon as anyone has read the entry.
  if (!multiPlayer && GD::IsSidePlayedByComputer(readingSide)) return true;
  if (readBySide == SideType::Both) return true;
  // In a game against the computer, the human side's reading is the only one there will be.
  if (side == SideType::Both && GD::IsSidePlayedByHuman(readBySide) &&
      GD::IsSidePlayedByComputer(Side::Opposite(readBySide)))
    return true;
  return readingSide == readBySide;
}

// Line breaks and tabs become character references: a reader would turn them into blanks.
std::string LogEvent::Attribute(const char* name, const std::string& value) {
  std::string text = std::string(name) + "=\"";
  // Escaping comes first; done afterwards, it would escape the ampersand of the references added
  // here.
  for (char c : XmlEscape(value)) {
    if (c == '\n')
      text += "&#10;";
    else if (c == '\r')
      text += "&#13;";
    else if (c == '\t')
      text += "&#9;";
    else
      text += c;
  }
  return text + "\" ";
}

std::string LogEvent::ToXMLWithoutHeader() const {
  std::string text = Attribute("side", EnumName(side));
  if (!_Message.empty()) text += Attribute("msg", _Message);
  text += Attribute("m", std::to_string(month)) + Attribute("y", std::to_string(year));
  if (isMajor) text += Attribute("im", "YES");
  // Other games save no mark: their entries are marked read by this device's side when loaded.
  if (GD::IsMultiPlayerGame()) text += Attribute("rbs", EnumName(readBySide));
  return text;
}

// Only the unsaved enemy-turn notice keeps this form; every saved kind writes its own tag.
std::string LogEvent::ToXML() const { return "<LogEvent " + ToXMLWithoutHeader() + " />"; }

std::string LogEvent::Element(const char* tag, const std::string& attributes, bool closed,
                              const std::string& content) const {
  // The common attributes end in a blank, so the kind's own can follow directly.
  std::string text = "<" + std::string(tag) + " " + ToXMLWithoutHeader() + attributes;
  if (!closed) return text + " />";
  return text + " >" + content + "</" + tag + ">";
}

ScenarioLogEvent::ScenarioLogEvent() {
  imageName = "Advanced";
  title = L::Str("Log_ScenarioEvent");
  // _Message holds a key, so the save keeps the key and Message() looks up its text at each call.
  translateMessage = true;
}

SurrenderLogEvent::SurrenderLogEvent() {
  imageName = "Surrender";
  title = L::Str("Log_Surrender");
  isMajor = true;
}

std::string SurrenderLogEvent::Message() const {
  return L::Str(Side::TranslationKey_The(surrenderedSide)) + L::Str("Log_Surrender");
}

MessageLogEvent::MessageLogEvent() {
  imageName = "Forum";
  title = L::Str("Log_Messaging");
}

bool MessageLogEvent::HoldToLimit(std::string& text) {
  if (text.size() <= MAXMESSAGELENGTH) return false;
  // The size exceeds the limit, so text[end] exists. With a two-byte character at bytes 499 and
  // 500, end steps back to 499 and the whole character goes.
  std::size_t end = MAXMESSAGELENGTH;
  // A byte 10xxxxxx continues a character begun before it.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return true;
}

std::string MessageLogEvent::ImageName() {
  imageName = "MessageReadOnly_" + EnumName(sendingSide);
  return imageName;
}

std::string MessageLogEvent::ActionImageName() {
  imageName = "Message_" + EnumName(sendingSide);
  return imageName;
}

std::string MessageLogEvent::ActionMessage() const { return L::Str("Log_Edit"); }

bool MessageLogEvent::MayEdit() const {
  // In read-only mode only a message still held as temporary stays editable.
  if (GD::ReadOnlyMode() && !isTemp) return false;
  SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
  return sendingSide == local && !HasBeenDisplayedToSide(Side::Opposite(local));
}
