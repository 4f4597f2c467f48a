// The base of every reader of the game's XML files and the one way they read attributes and lists.
#pragma once

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "infra/Constants.h"
#include "infra/Enum.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/SeparatedText.h"
#include "infra/StringExtensions.h"
#include "infra/Utf8Text.h"

// One reader object reads one element; Parse answers whether the element was the reader's own
// (container readers always answer true).
class XMLParser {
 public:
  virtual ~XMLParser() = default;
  virtual bool Parse(const pugi::xml_node& element) {
    (void)element;
    return true;
  }
};

namespace xml_attribute {

// The text of the attribute, looked up by its exact name; empty when the element does not carry it.
inline std::string Text(const pugi::xml_node& element, const char* name) { return element.attribute(name).as_string(); }

// Whether the element carries the attribute with some text; an attribute read "unchanged" is
// assigned only then.
inline bool Present(const pugi::xml_node& element, const char* name) { return !Text(element, name).empty(); }

// Flags are written only when set, whatever their text.
inline bool Flag(const pugi::xml_node& element, const char* name) { return Present(element, name); }

// A decimal 32-bit whole number, sign and surrounding blanks allowed; the fallback for empty
// text, anything else than a number, or a number out of range.
inline int WholeNumber(const pugi::xml_node& element, const char* name, int fallback = 0) {
  return StringExtensions::ToInt(Text(element, name), fallback);
}

// The number written, else the fallback, held within low and high.
inline int Number(const pugi::xml_node& element, const char* name, int fallback, int low, int high) {
  return std::clamp(WholeNumber(element, name, fallback), low, high);
}

// A member of the enumeration named or numbered by the text; the fallback for anything else.
template <class E>
E KnownValue(std::string_view text, E fallback) {
  E value = ParseEnum<E>(text, fallback);
  auto values = EnumValues<E>();
  return std::find(values.begin(), values.end(), value) != values.end() ? value : fallback;
}

template <class E>
E Enumeration(const pugi::xml_node& element, const char* name, E fallback) {
  return KnownValue<E>(Text(element, name), fallback);
}

// The entries of a list attribute split at " -- ", empty ones skipped.
inline std::vector<std::string> ListEntries(std::string_view text) {
  std::vector<std::string> entries;
  for (auto& piece : separated_text::Split(text, Constants::Separator))
    if (!piece.empty()) entries.push_back(std::move(piece));
  return entries;
}

// The key and value of a list entry split at " ; "; nullopt when the entry has no " ; ".
inline std::optional<std::pair<std::string, std::string>> KeyAndValue(std::string_view entry) {
  auto parts = separated_text::Split(entry, Constants::Separator2);
  if (parts.size() < 2) return std::nullopt;
  return std::make_pair(std::move(parts[0]), std::move(parts[1]));
}

// The items of a value split at ",".
inline std::vector<std::string> Items(std::string_view value) {
  return separated_text::Split(value, Constants::Separator3);
}

// A value quoted in the technical log, cut short so that a hostile file cannot flood it.
inline std::string Shown(std::string_view text) {
  constexpr std::size_t kMost = 40;
  return "\"" + std::string(text.substr(0, Utf8CutPoint(text, kMost))) + (text.size() > kMost ? "...\"" : "\"");
}

// The one line a reader leaves in the technical log for a value it skipped or corrected.
inline void Log(std::string_view tag, std::string_view what) {
  LogUtil::LogMessage(std::string(tag) + " element: " + std::string(what));
}

// As WholeNumber, with a log line when the attribute is there but is no number (or overflows).
inline int LoggedNumber(const pugi::xml_node& element, const char* tag, const char* name, int fallback) {
  std::string text = Text(element, name);
  if (text.empty()) return fallback;
  if (auto value = number_text::ParseInt(text)) return *value;
  Log(tag, std::string(name) + " " + Shown(text) + " is not a number; read as " + std::to_string(fallback));
  return fallback;
}

// As LoggedNumber, then held within low and high, with a log line when it had to be.
inline int LoggedNumber(const pugi::xml_node& element, const char* tag, const char* name, int fallback, int low,
                        int high) {
  int value = LoggedNumber(element, tag, name, fallback);
  int held = std::clamp(value, low, high);
  if (held != value) Log(tag, std::string(name) + " " + std::to_string(value) + " read as " + std::to_string(held));
  return held;
}

// As KnownValue, with a log line when the text is there but names no member.
template <class E>
E LoggedKnownValue(std::string_view text, const char* tag, const char* name, E fallback) {
  E value = KnownValue<E>(text, fallback);
  if (text.empty() || value != fallback || text == EnumName(fallback) || text == std::to_string(int(fallback)))
    return value;
  Log(tag, std::string(name) + " " + Shown(text) + " is unknown; read as " + EnumName(fallback));
  return fallback;
}

template <class E>
E LoggedEnumeration(const pugi::xml_node& element, const char* tag, const char* name, E fallback) {
  return LoggedKnownValue<E>(Text(element, name), tag, name, fallback);
}

// What a reader may still build of one kind (units, entries, elements): taken piece by piece,
// with one log line the first time the bound is met.
class Allowance {
 public:
  Allowance(const char* tag, std::string what, int most)
      : tag_(tag), what_(std::move(what)), left_(most), most_(most) {}
  // How many of the wanted pieces may be taken (all, some or none); they are counted as taken.
  int Take(int wanted = 1) {
    int taken = std::clamp(wanted, 0, left_);
    left_ -= taken;
    if (taken < wanted && !logged_) {
      Log(tag_, what_ + " beyond " + std::to_string(most_) + " are ignored");
      logged_ = true;
    }
    return taken;
  }
  bool Exhausted() const { return left_ == 0; }
  int left() const { return left_; }

 private:
  const char* tag_;
  std::string what_;
  int left_;
  int most_;
  bool logged_ = false;
};

}  // namespace xml_attribute
