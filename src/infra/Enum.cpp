// Helpers of the enumeration name mechanism that need no template.
#include "infra/Enum.h"

#include <charconv>

namespace enum_detail {

// Prepares text for ParseEnum: Trim cuts surrounding blanks and ParseSignedDecimal reads what may
// be a number. The result is a view into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseSignedDecimal(std::string_view text, long long& out) {
  if (text.empty()) return false;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  unsigned long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Stopping before the end means trailing characters, so "12a" fails; out is written only on
  // success.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // Keeps the magnitude within long long, so neither the cast nor the negation can overflow.
  if (magnitude > 9223372036854775807ULL) return false;
  out = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}

}  // namespace enum_detail
