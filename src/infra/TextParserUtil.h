// The light mark-up of translated texts, turned into rich-text tags, and small text formatting.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "infra/Enum.h"

// The colours ToColor writes, the twenty rich-text colour names in alphabetical order.
enum class TextColorType {
  black = 0,
  blue = 1,
  brown = 2,
  cyan = 3,
  darkblue = 4,
  green = 5,
  grey = 6,
  lightblue = 7,
  lime = 8,
  magenta = 9,
  maroon = 10,
  navy = 11,
  olive = 12,
  orange = 13,
  purple = 14,
  red = 15,
  silver = 16,
  teal = 17,
  white = 18,
  yellow = 19
};
PELLMOOR_ENUM_NAMES(TextColorType, black, blue, brown, cyan, darkblue, green, grey, lightblue, lime, magenta, maroon,
                    navy, olive, orange, purple, red, silver, teal, white, yellow);

class TextParserUtil {
 public:
  // Every mark-up entry replaced over the whole text, entry after entry in table order.
  static std::string Parse(std::string_view str);
  // The mark-up table in its order: "§" and "{n}" (line feeds), bold, italic, then the colours.
  static const std::vector<std::pair<std::string, std::string>>& specialChars();
  // "<color=NAME>" text "</color>".
  static std::string ToColor(std::string_view text, TextColorType color);
  // "+3", "0", "-2".
  static std::string IntToDeltaString(int i);
  // Backslashes become "/", then the characters of a resource URL that need it become "%XX"
  // (their Windows-1252 code).
  static std::string EscapeFilePath(std::string_view path);
};
