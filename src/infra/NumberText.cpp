// Locale-free number parsing and formatting over std::from_chars and std::to_chars.
#include "infra/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace number_text {
namespace {

// Turns text into numbers and numbers into text without the machine's locale. The parsers trim
// blanks, deal with the sign, check the first character and then let std::from_chars read the
// rest, accepting a result only when the whole text was consumed. The public functions choose a
// type for the shared templates, and the "Or" forms put a fallback in place of nullopt. No state
// is kept between calls.
std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A digit must follow the sign directly, so "+", "- 5" and "+-5" are all refused.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  using U = std::make_unsigned_t<T>;
  U magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: for a 32-bit int the limit is 2147483647, or 2147483648
  // after a minus.
  const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  if (magnitude > limit) return std::nullopt;
  // The magnitude 2147483648 does not fit an int, so the minimum is returned directly instead of
  // negating it.
  if (negative) return magnitude == limit ? std::numeric_limits<T>::min() : -T(magnitude);
  return T(magnitude);
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes no leading plus, so it is removed here; a minus stays for it to read.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // from_chars would accept "inf" and "nan"; a saved number is never either.
  char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
  if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Leftover text such as the "abc" of "12abc", or a value out of range such as "1e999", gives
  // nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// T must stay the caller's own type: 0.1f gives "0.1", while the same value widened to double
// would need many more digits.
template <class T>
std::string FormatShortest(T value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

int ParseIntOr(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }
float ParseFloatOr(std::string_view text, float fallback) { return ParseFloat(text).value_or(fallback); }
double ParseDoubleOr(std::string_view text, double fallback) { return ParseDouble(text).value_or(fallback); }

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }

std::string FormatFixed(double value, int decimals) {
  char buffer[128];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // A text that does not fit the 128 characters, such as 1e200 written out in full, gives "0".
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace number_text
