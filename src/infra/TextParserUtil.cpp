// The light mark-up of translated texts and small text formatting.
#include "infra/TextParserUtil.h"

#include <cstdint>

namespace {

// The colour names of the mark-up, in the order the table lists them.
constexpr const char* kMarkupColors[] = {"red",    "blue",   "cyan",   "grey",    "lime",     "navy",     "teal",
                                         "brown",  "green",  "black",  "olive",   "white",    "maroon",   "orange",
                                         "purple", "silver", "yellow", "magenta", "darkblue", "lightblue"};

// The section sign is spelled as its two UTF-8 bytes, so it matches whatever encoding the compiler
// assumes for the source.
std::vector<std::pair<std::string, std::string>> BuildTable() {
  std::vector<std::pair<std::string, std::string>> table = {{"\xC2\xA7", "\n"}, {"{n}", "\n"},    {"{b}", "<b>"},
                                                            {"{i}", "<i>"},     {"{/b}", "</b>"}, {"{/i}", "</i>"}};
  for (const char* color : kMarkupColors)
    table.emplace_back(std::string("{") + color + "}", std::string("<color=") + color + ">");
  // Rich text has one closing tag for all colours, so "{/red}" and "{/blue}" both become
  // "</color>".
  for (const char* color : kMarkupColors) table.emplace_back(std::string("{/") + color + "}", "</color>");
  return table;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// The Windows-1252 code of a character of the escape table, or -1.
int EscapeCode(std::uint32_t codePoint) {
  switch (codePoint) {
    case 0x017D:
      return 0x8E;  // Ž
    case 0x017E:
      return 0x9E;  // ž
    case 0x0178:
      return 0x9F;  // Ÿ
    case '#':
    case '<':
    case '>':
    case '{':
    case '}':
    case '|':
    case '^':
    case '~':
    case '[':
    case ']':
    case '`':
    case ';':
    case '?':
    case '@':
    case '=':
    case '&':
    case '$':
      return int(codePoint);
    default:
      break;
  }
  // In this range the code point and the Windows-1252 code are the same number, so é (U+00E9)
  // answers 0xE9; only the three letters at the top of the switch need translating.
  if ((codePoint >= 0xA1 && codePoint <= 0xAA) || (codePoint >= 0xC0 && codePoint <= 0xD6) ||
      (codePoint >= 0xD9 && codePoint <= 0xF6) || (codePoint >= 0xF9 && codePoint <= 0xFF))
    return int(codePoint);
  return -1;
}

// Decodes one UTF-8 sequence at `at`; a malformed byte counts as one character of its own.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many continuation bytes follow. `length` starts at 1 so that every
  // failing return below still moves the caller on by one byte.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  length = 1;
  // A continuation byte with no lead before it. The value returned is beyond any Unicode
  // character, so it matches no entry of the escape table.
  if (c >= 0x80 && c < 0xC0) return 0xFFFFFFFF;
  if (extra == 0) return c;
  // The sequence would run past the end of the text; checking here keeps the loop below within
  // bounds.
  if (at + std::size_t(extra) >= text.size()) return 0xFFFFFFFF;
  // The mask strips the length bits of the lead byte. For é, bytes C3 A9, it is 0x1F: C3 leaves 3,
  // and 3 << 6 joined with 0x29 gives 0xE9.
  std::uint32_t code = c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char next = static_cast<unsigned char>(text[at + std::size_t(i)]);
    if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
    code = (code << 6) | (next & 0x3F);
  }
  length = std::size_t(extra) + 1;
  return code;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& TextParserUtil::specialChars() {
  // Built once, on the first call; the reference handed out stays valid until the program ends.
  static const auto table = BuildTable();
  return table;
}

std::string TextParserUtil::Parse(std::string_view str) {
  std::string text(str);
  if (text.empty()) return text;
  // The replacements contain neither braces nor the section sign, so no entry can alter what an
  // earlier one produced. Mark-up that is not in the table, such as "{pink}", stays as written.
  for (const auto& [markup, replacement] : specialChars()) ReplaceAll(text, markup, replacement);
  return text;
}

std::string TextParserUtil::ToColor(std::string_view text, TextColorType color) {
  return "<color=" + EnumName(color) + ">" + std::string(text) + "</color>";
}

// Negative numbers bring their own sign from `to_string`, and zero gets none.
std::string TextParserUtil::IntToDeltaString(int i) { return (i >= 1 ? "+" : "") + std::to_string(i); }

std::string TextParserUtil::EscapeFilePath(std::string_view path) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (std::size_t at = 0; at < path.size();) {
    std::size_t length = 1;
    std::uint32_t code = DecodeUtf8(path, at, length);
    // -2 marks the backslash, apart from -1 for characters that stay as they are; it is tested
    // first because it is written as "/" and not as a "%XX" code.
    int escaped = code == '\\' ? -2 : EscapeCode(code);
    if (escaped == -2) {
      out += '/';
    } else if (escaped >= 0) {
      out += '%';
      out += digits[escaped >> 4];
      out += digits[escaped & 15];
    } else {
      // Copies the whole sequence, not just its first byte: the three bytes of "€" pass unchanged,
      // and a malformed byte passes alone.
      out.append(path.substr(at, length));
    }
    at += length;
  }
  return out;
}
