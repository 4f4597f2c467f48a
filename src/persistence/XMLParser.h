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
#include "infra/SeparatedText.h"
#include "infra/StringExtensions.h"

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

}  // namespace xml_attribute
