// Reading the compact hex lists of built-in map data.
#include "map/HexListText.h"

#include <charconv>
#include <string>

#include "infra/LogUtil.h"

namespace {
// Succeeds only when the whole text is one decimal number that fits an int. from_chars also
// succeeds on a number with something after it, so the end is compared too: "12a" stops at the "a"
// and is refused.
bool ReadNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

// The tokens are views into the caller's text, which must outlive them.
std::vector<std::string_view> HexListText::Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back(text.substr(start, end - start));
    at = end;
  }
  return tokens;
}

std::vector<NSRange> HexListText::Runs(std::string_view text) {
  std::vector<NSRange> runs;
  for (std::string_view token : Tokens(text)) {
    // The search starts at the second character so that a leading minus stays part of the number:
    // "-5" is a single hex, not a run.
    std::size_t dash = token.find('-', 1);
    int first = 0;
    int last = 0;
    bool read = dash == std::string_view::npos
                    ? ReadNumber(token, first) && ReadNumber(token, last)
                    : ReadNumber(token.substr(0, dash), first) && ReadNumber(token.substr(dash + 1), last);
    if (!read || last < first) {
      LogUtil::LogMessage("HexListText: skipped the token \"" + std::string(token) + "\"");
      continue;
    }
    // Both ends belong to the run: "12-15" gives location 12 and length 4, "12" alone length 1.
    runs.emplace_back(first, last - first + 1);
  }
  return runs;
}

std::vector<int> HexListText::Hexes(std::string_view text) {
  std::vector<int> hexes;
  for (const NSRange& run : Runs(text))
    for (int i = 0; i < run.length; ++i) hexes.push_back(run.location + i);
  return hexes;
}
