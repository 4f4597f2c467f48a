// The computer's estimates of the combat table: the outcome counts of each column and the value of
// a strength ratio.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "operations/LandBattleTables.h"

namespace ai_test {
namespace {

using enum CombatLossType;
using Losses = std::array<CombatLossType, 2>;

// The nine results in scale order.
const std::array<Losses, 9> RESULTS{
    {{D3, L}, {D2, L}, {D1, L}, {L, None}, {L, L}, {None, L}, {L, D1}, {L, D2}, {L, D3}}};

// The counts of each result, 0 for a result left out; fails on a result out of scale order.
std::array<int, 9> Counts(const std::vector<LandBattleTables::Outcome>& outcomes) {
  // One index moves forward through RESULTS and never back, so each result must come later in the
  // scale than the one before. For table 1 at two to one, the first outcome is D1/L: the index
  // skips to 2, stores 26 and goes on from 3.
  std::array<int, 9> counts{};
  std::size_t next = 0;
  for (const auto& outcome : outcomes) {
    while (next < RESULTS.size() && RESULTS[next] != outcome.losses) ++next;
    // A result that is unknown, repeated or out of order runs the index off the end. Leaving the
    // loop here keeps the write below inside the array.
    if (next == RESULTS.size()) {
      ADD_FAILURE() << "result out of order: " << EnumName(outcome.losses[0]) << "/" << EnumName(outcome.losses[1]);
      break;
    }
    EXPECT_GT(outcome.count, 0) << "a result with no roll is left out";
    counts[next++] = outcome.count;
  }
  return counts;
}

// Counts at even odds, tables 1 to 11.
const std::array<std::array<int, 9>, 11> EVEN_ODDS{{{15, 6, 5, 4, 6, 0, 0, 0, 0},
                                                    {10, 5, 6, 5, 9, 1, 0, 0, 0},
                                                    {6, 4, 5, 6, 12, 2, 1, 0, 0},
                                                    {3, 3, 4, 5, 15, 3, 2, 1, 0},
                                                    {1, 2, 3, 4, 16, 4, 3, 2, 1},
                                                    {0, 1, 2, 3, 15, 5, 4, 3, 3},
                                                    {0, 0, 1, 2, 12, 6, 5, 4, 6},
                                                    {0, 0, 0, 1, 9, 5, 6, 5, 10},
                                                    {0, 0, 0, 0, 6, 4, 5, 6, 15},
                                                    {0, 0, 0, 0, 3, 3, 4, 5, 21},
                                                    {0, 0, 0, 0, 1, 2, 3, 4, 26}}};

// Tables 1 to 11 are compared with the even-odds rows, which hold unchanged at four to one and one
// to one. The sum of 36 is checked separately, so a merge that lost or doubled a count would show.
TEST(ExpectedCombatResult, EveryColumnAtEveryRatio) {
  for (BattleRatioType ratio :
       {BattleRatioType::R4vs1, BattleRatioType::R2vs1, BattleRatioType::R3vs2, BattleRatioType::R1vs1}) {
    for (int table = 1; table <= 11; ++table) {
      // A copy is taken, because the merges below change the row and the next ratio needs it as
      // listed.
      std::array<int, 9> expected = EVEN_ODDS[std::size_t(table - 1)];
      // Good odds merge the worst results of the larger force into the first one they allow.
      if (ratio == BattleRatioType::R2vs1) {
        // The counts must be added before they are cleared. Table 1 at two to one gives 5 + 15 + 6
        // = 26 for D1/L; at three to two, only the first entry moves, giving 6 + 15 = 21 for D2/L.
        expected[2] += expected[0] + expected[1];
        expected[0] = expected[1] = 0;
      }
      if (ratio == BattleRatioType::R3vs2) {
        expected[1] += expected[0];
        expected[0] = 0;
      }
      auto outcomes = LandBattleTables::ExpectedCombatResult(table, ratio);
      EXPECT_EQ(Counts(outcomes), expected) << "table " << table << " at " << EnumName(ratio);
      int sum = 0;
      for (const auto& outcome : outcomes) sum += outcome.count;
      EXPECT_EQ(sum, 36) << "table " << table << " at " << EnumName(ratio);
    }
    // Table 12 has one result for all 36 at each of these ratios. Its loss pair is not in RESULTS,
    // so it is compared directly instead of through Counts.
    auto four = LandBattleTables::ExpectedCombatResult(12, ratio);
    ASSERT_EQ(four.size(), 1u);
    EXPECT_EQ(four[0].count, 36);
    EXPECT_EQ(four[0].losses, (Losses{OneOrZero, D3}));
    for (int outside : {0, 13, -1})
      EXPECT_TRUE(LandBattleTables::ExpectedCombatResult(outside, ratio).empty()) << outside;
  }
}

TEST(ExpectedCombatResult, MergedColumnsAsTheRulesListThem) {
  // These figures are written out rather than computed, so they check the merge independently of
  // the additions in the test above. For table 3 the even-odds counts 6, 4 and 5 make 15.
  const std::map<int, int> d1AtTwoToOne{{3, 15}, {4, 10}, {5, 6}, {6, 3}, {7, 1}};
  for (auto [table, count] : d1AtTwoToOne)
    EXPECT_EQ(Counts(LandBattleTables::ExpectedCombatResult(table, BattleRatioType::R2vs1))[2], count) << table;
  const std::map<int, int> d2AtThreeToTwo{{2, 15}, {3, 10}, {4, 6}, {5, 3}, {6, 1}};
  for (auto [table, count] : d2AtThreeToTwo)
    EXPECT_EQ(Counts(LandBattleTables::ExpectedCombatResult(table, BattleRatioType::R3vs2))[1], count) << table;
  // Table 7 has nothing in its first two entries, so the merge leaves it equal to its even-odds
  // row.
  EXPECT_EQ(Counts(LandBattleTables::ExpectedCombatResult(7, BattleRatioType::R2vs1)),
            (std::array<int, 9>{0, 0, 1, 2, 12, 6, 5, 4, 6}));
}

TEST(RatioAIAttackValue, Thresholds) {
  // The ratios sit on and just beside the steps. A favourable bound belongs to the better value,
  // so 2.0 gives 2.2 and 1.99 gives 1.1; an unfavourable one belongs to the worse, so 0.5 gives
  // -2.2 and 0.25 gives -100.
  const std::vector<std::pair<double, double>> cases{{8.0, 100},  {4.0, 100},  {3.99, 2.2},  {2.0, 2.2}, {1.99, 1.1},
                                                     {1.5, 1.1},  {1.49, 0},   {1.0, 0},     {0.67, 0},  {0.6, -1.1},
                                                     {0.5, -2.2}, {0.3, -2.2}, {0.25, -100}, {0.0, -100}};
  for (auto [ratio, value] : cases) EXPECT_DOUBLE_EQ(LandBattleTables::RatioAIAttackValue(ratio), value) << ratio;
  // Each of the three city values equals the plain value at half the ratio: 3.0 is worth what 1.5
  // is, 8.0 what 4.0 is, and 1.0 what 0.5 is.
  EXPECT_DOUBLE_EQ(LandBattleTables::RatioAIAttackValueAgainstCity(3.0), 1.1);
  EXPECT_DOUBLE_EQ(LandBattleTables::RatioAIAttackValueAgainstCity(8.0), 100);
  EXPECT_DOUBLE_EQ(LandBattleTables::RatioAIAttackValueAgainstCity(1.0), -2.2);
}

}  // namespace
}  // namespace ai_test
