// Small conversions shared by game headers, the saved-game list and the hex grid.
#include "infra/ConvertUtil.h"

#include <chrono>
#include <cmath>

#include "infra/NumberText.h"

namespace {

// Resumes behind the inserted text, so a replacement that contains `from`, such as a quote
// becoming backslash and quote, is not found again without end. `from` must not be empty, since an
// empty text matches at every position and the loop would not finish.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

std::string TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

// Truncation toward zero of a value that may not fit an int (NaN counts as 0).
int TruncatedInt(double value) {
  // The negated test also catches NaN, which then fails value < 0 and gives 0. The lowest int is
  // written as a subtraction because 2147483648 does not fit an int.
  if (!(value > -2147483648.0)) return value < 0 ? -2147483647 - 1 : 0;
  // Limits come before the cast because converting an out-of-range double to int is undefined.
  if (value >= 2147483647.0) return 2147483647;
  return int(value);
}

}  // namespace

std::string ConvertUtil::TimeToString(float time) {
  // Minutes are not carried into hours: 125.7 gives "02:05" and 3725 gives "62:05".
  int minutes = TruncatedInt(double(time) / 60.0);
  int seconds = TruncatedInt(std::fmod(double(time), 60.0));
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string ConvertUtil::RemoveEscapedStrings(std::string_view source) {
  std::string text(source);
  ReplaceAll(text, "\"", "");
  return text;
}

std::string ConvertUtil::DoubleEscapedStrings(std::string_view source) {
  std::string text(source);
  ReplaceAll(text, "\"", "\\\"");
  return text;
}

std::string ConvertUtil::RemoveEscapedStringsXML(std::string_view source) {
  std::string text(source);
  ReplaceAll(text, "\"<", "<");
  ReplaceAll(text, ">\"", ">");
  // Handles a quote that opens the line after a tag; it runs before vertical tabs become line
  // breaks, so breaks made by the next step are not considered.
  ReplaceAll(text, ">\n\"", ">\n");
  ReplaceAll(text, "\v", "\n");
  return text;
}

std::string ConvertUtil::UnDoubleEscapeStrings(std::string_view source) {
  std::string text(source);
  ReplaceAll(text, "\\\\\\", "");
  return text;
}

std::string ConvertUtil::AddXMLTags(std::string_view source) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + std::string(source);
}

int ConvertUtil::ArrSignificatifSignificatifs(int value, int significatifs) {
  std::string text = std::to_string(value);
  if (significatifs < 1 || std::size_t(significatifs) >= text.size()) return value;
  // Digits are cut, not rounded: 12789 with 2 gives 12000.
  for (std::size_t i = std::size_t(significatifs); i < text.size(); ++i) text[i] = '0';
  return number_text::ParseIntOr(text, 0);
}

std::int64_t ConvertUtil::UTSTimeStamp() {
  using namespace std::chrono;
  // Whole seconds of the system clock, which can be set back, so a later call may return a smaller
  // value.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
