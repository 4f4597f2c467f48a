// Building and splitting the separated text lists that saved files and settings hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace separated_text {

// The pieces between occurrences of `separator`, empty pieces kept.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The numbers in decimal digits with `separator` between them (none after the last).
std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator);

// Each entry followed by " -- ", the last one included.
std::string JoinList(const std::vector<std::string>& entries);
// The entries of such a list; empty pieces (the one behind the last separator) are skipped.
std::vector<std::string> SplitList(std::string_view text);

// Key " ; " value " -- " for each pair.
std::string JoinPairs(const std::vector<std::pair<std::string, std::string>>& pairs);
// One entry's key and value; nullopt when the entry holds no " ; ".
std::optional<std::pair<std::string, std::string>> SplitPair(std::string_view entry);
// Every well-formed pair of the list; a malformed entry is skipped with a line in the technical log.
std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view text);

// The parts of a composite key joined by ",".
std::string JoinCompositeKey(const std::vector<std::string>& parts);
std::vector<std::string> SplitCompositeKey(std::string_view key);

struct OptionEntry {
  std::string name;
  bool toBeConfirmed = false;
  bool operator==(const OptionEntry&) const = default;
};
// Option names joined by " -- " with none after the last; "?" right behind an option still to be confirmed.
std::string JoinOptions(const std::vector<OptionEntry>& options);
// A piece holding "?" is the option named by the text before it, still to be confirmed.
std::vector<OptionEntry> SplitOptions(std::string_view text);

}  // namespace separated_text
