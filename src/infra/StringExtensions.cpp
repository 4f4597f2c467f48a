// Failure-free parsing of texts, over the locale-free number reader.
#include "infra/StringExtensions.h"

#include "infra/NumberText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Narrows the view from both ends without copying, so the result still points into the caller's
// text and must not outlive it. Text made of blanks alone ends as an empty view.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only `text` is folded, and only A to Z, so `word` must be passed in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads exactly 32 hexadecimal digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens`.
std::optional<Guid> ReadGuidDigits(std::string_view text, bool hyphens) {
  // Settling the length first leaves exactly 32 digit places (36 less four hyphens, or 32), so
  // `digit / 2` below stays within the 16 bytes.
  if (text.size() != (hyphens ? 36u : 32u)) return std::nullopt;
  Guid guid;
  int digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // These are text positions, not digit counts: the hyphen after digit 12 stands at 13 because
    // one hyphen has already been passed.
    if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int value = HexDigit(text[i]);
    if (value < 0) return std::nullopt;
    auto& byte = guid.bytes[std::size_t(digit / 2)];
    // The first digit of a pair sets the high half and the second is merged in: "a7" gives 0xA0,
    // then 0xA7.
    byte = std::uint8_t(digit % 2 == 0 ? value << 4 : byte | value);
    ++digit;
  }
  return guid;
}

}  // namespace

std::string Guid::ToString() const {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A byte writes two digits, so hyphens before bytes 4, 6, 8 and 10 fall after digits 8, 12, 16
    // and 20.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

int StringExtensions::ToInt(std::string_view s, int defaultValue) { return number_text::ParseIntOr(s, defaultValue); }

float StringExtensions::ToFloat(std::string_view s, float defaultValue) {
  return number_text::ParseFloatOr(s, defaultValue);
}

double StringExtensions::ToDouble(std::string_view s, double defaultValue) {
  return number_text::ParseDoubleOr(s, defaultValue);
}

bool StringExtensions::ToBoolean(std::string_view s, bool defaultValue) {
  std::string_view word = TrimBlanks(s);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return defaultValue;
}

Guid StringExtensions::ToGuid(std::string_view s, const Guid& defaultValue) {
  std::string_view inner = s;
  // The size check keeps `front` and `back` off an empty text and stops a single bracket from
  // counting as a pair. Mismatched brackets stay and make the read fail, as do surrounding blanks,
  // which are not trimmed here.
  if (inner.size() >= 2 &&
      ((inner.front() == '{' && inner.back() == '}') || (inner.front() == '(' && inner.back() == ')')))
    inner = inner.substr(1, inner.size() - 2);
  if (auto guid = ReadGuidDigits(inner, inner.size() == 36)) return *guid;
  return defaultValue;
}
