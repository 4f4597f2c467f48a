// The combat table as the computer estimates it: the outcome distribution of a column and the
// value of a strength ratio.
#include <algorithm>

#include "operations/LandBattleTables.h"

namespace {

using Losses = std::array<CombatLossType, 2>;
using enum CombatLossType;

// The scale, one result per index from "at most 1" to "11 or more"; the distinct results stand in
// this order, which is also the order of the outcome list.
constexpr std::array<Losses, 11> SCALE{
    {{D3, L}, {D2, L}, {D1, L}, {L, None}, {L, L}, {L, L}, {L, L}, {None, L}, {L, D1}, {L, D2}, {L, D3}}};
// Position of each scale entry among the nine distinct results.
constexpr std::array<int, 11> RESULT_OF_SCALE{0, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8};

}  // namespace

std::vector<LandBattleTables::Outcome> LandBattleTables::ExpectedCombatResult(int tableNumber, BattleRatioType ratio) {
  if (tableNumber == 12) return {Outcome{36, {OneOrZero, D3}}};
  if (tableNumber < 1 || tableNumber > 11) return {};
  // Good odds spare the larger force the worst results at the low end of the scale.
  int lowestIndex = 1;
  if (ratio == BattleRatioType::R2vs1) lowestIndex = 3;
  if (ratio == BattleRatioType::R3vs2) lowestIndex = 2;
  std::array<int, 9> counts{};
  for (int sum = 2; sum <= 12; ++sum) {
    int rolls = sum <= 7 ? sum - 1 : 13 - sum;
    int index = std::clamp(sum + tableNumber - 6, lowestIndex, 11);
    counts[std::size_t(RESULT_OF_SCALE[std::size_t(index - 1)])] += rolls;
  }
  std::vector<Outcome> outcomes;
  for (std::size_t scale = 0; scale < SCALE.size(); ++scale) {
    int result = RESULT_OF_SCALE[scale];
    // Each distinct result once, at its first place in the scale.
    if (scale > 0 && RESULT_OF_SCALE[scale - 1] == result) continue;
    if (counts[std::size_t(result)] > 0) outcomes.push_back(Outcome{counts[std::size_t(result)], SCALE[scale]});
  }
  return outcomes;
}

std::span<const LandBattleTables::Outcome> LandBattleTables::ExpectedCombatResultView(int tableNumber,
                                                                                      BattleRatioType ratio) {
  struct Column {
    std::array<Outcome, 9> outcomes{};
    std::size_t size = 0;
  };
  using Columns = std::array<std::array<Column, 4>, 13>;
  static const Columns columns = [] {
    Columns made{};
    for (int table = 1; table <= 12; ++table)
      for (int r = 0; r < 4; ++r) {
        auto list = ExpectedCombatResult(table, BattleRatioType(r));
        Column& column = made[std::size_t(table)][std::size_t(r)];
        column.size = std::min(list.size(), column.outcomes.size());
        std::copy_n(list.begin(), column.size, column.outcomes.begin());
      }
    return made;
  }();
  int r = int(ratio);
  if (tableNumber < 1 || tableNumber > 12 || r < 0 || r > 3) return {};
  const Column& column = columns[std::size_t(tableNumber)][std::size_t(r)];
  return {column.outcomes.data(), column.size};
}

double LandBattleTables::RatioAIAttackValue(double ratio) {
  if (ratio >= 4) return 100;
  if (ratio >= 2) return 2.2;
  if (ratio >= 1.5) return 1.1;
  if (ratio <= 0.25) return -100;
  if (ratio <= 0.5) return -2.2;
  if (ratio <= 2.0 / 3.0) return -1.1;
  return 0;
}
