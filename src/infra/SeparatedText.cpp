// Building and splitting the separated text lists that saved files and settings hold.
#include "infra/SeparatedText.h"

#include "infra/Constants.h"
#include "infra/LogUtil.h"

namespace separated_text {

// Converts lists, key-value pairs, composite keys and option lists to flat text and back. The
// readers all rest on Split, which keeps empty pieces and returns at least one piece, so each
// caller decides what an empty or lone piece means. Pairs and options are nested in lists:
// SplitList cuts the entries first, then each entry is cut again. The joiners insert text
// unescaped, so names, keys and values must not contain the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at every start without moving it, and the loop below would
  // never end.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // Also reached with start at the very end: "a,b," split at "," gives "a", "b" and "".
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::string JoinList(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& entry : entries) {
    text += entry;
    text += Constants::Separator;
  }
  return text;
}

// "a -- b -- " splits into "a", "b" and "", and the last is dropped. An empty entry given to
// JoinList is therefore lost on the way back.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> entries;
  for (auto& piece : Split(text, Constants::Separator))
    if (!piece.empty()) entries.push_back(std::move(piece));
  return entries;
}

std::string JoinPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    text += key;
    text += Constants::Separator2;
    text += value;
    text += Constants::Separator;
  }
  return text;
}

std::optional<std::pair<std::string, std::string>> SplitPair(std::string_view entry) {
  auto pieces = Split(entry, Constants::Separator2);
  // An empty value still makes two pieces, so "k ; " is a valid pair; only an entry without the
  // separator fails.
  if (pieces.size() < 2) return std::nullopt;
  return std::make_pair(pieces[0], pieces[1]);
}

std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& entry : SplitList(text)) {
    if (auto pair = SplitPair(entry))
      pairs.push_back(std::move(*pair));
    else
      LogUtil::LogMessage("Skipped a list entry without key and value: \"" + entry + "\"");
  }
  return pairs;
}

std::string JoinCompositeKey(const std::vector<std::string>& parts) {
  std::string key;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) key += Constants::Separator3;
    key += parts[i];
  }
  return key;
}

// Empty parts are kept, so the positions hold: "a,,c" has three parts, and an empty key has one
// empty part.
std::vector<std::string> SplitCompositeKey(std::string_view key) { return Split(key, Constants::Separator3); }

std::string JoinOptions(const std::vector<OptionEntry>& options) {
  std::string text;
  for (std::size_t i = 0; i < options.size(); ++i) {
    // SplitList reads this form as well as one with a closing separator. A plain option A and an
    // unconfirmed B become "A -- B?".
    if (i > 0) text += Constants::Separator;
    text += options[i].name;
    if (options[i].toBeConfirmed) text += Constants::OptionToBeConfirmed;
  }
  return text;
}

std::vector<OptionEntry> SplitOptions(std::string_view text) {
  std::vector<OptionEntry> options;
  for (auto& piece : SplitList(text)) {
    // The name ends at the first mark; whatever follows it in the piece is ignored.
    auto mark = piece.find(Constants::OptionToBeConfirmed);
    if (mark == std::string::npos)
      options.push_back(OptionEntry{std::move(piece), false});
    else
      options.push_back(OptionEntry{piece.substr(0, mark), true});
  }
  return options;
}

}  // namespace separated_text
