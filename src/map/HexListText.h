// Reading the compact hex lists of built-in map data: blank-separated hexes and runs "a-b".
#pragma once

#include <string_view>
#include <vector>

#include "infra/NSRange.h"

struct HexListText {
  // Each token is a hex (a run of one) or "a-b", the run from a to b; a token that is not one of
  // these, or a run going backward, is skipped with a log line.
  static std::vector<NSRange> Runs(std::string_view text);
  // The hexes of Runs, in order.
  static std::vector<int> Hexes(std::string_view text);
  // The blank-separated tokens, in order.
  static std::vector<std::string_view> Tokens(std::string_view text);
};
