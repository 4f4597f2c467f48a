// Tests of the land combat tables, the odds classes and the bound of the die modifier.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "operations/LandBattleTables.h"
#include "operations/OperationsFixture.h"

namespace {

using CL = CombatLossType;
using BR = BattleRatioType;

// Compares the three printed columns cell by cell, then checks rolls outside 2 to 12. A modifier
// of up to 4 either way can push a total from -2 to 16, so the lookup must bound the row itself.
TEST(LandBattleTables, CombatResultReadsTheRowOfTheBoundedRollForEachOddsClass) {
  // Larger force's letter then smaller force's, for rolls 2 to 12.
  struct Column {
    BR ratio;
    // Row 0 belongs to roll 2, hence the index roll - 2. Each pair keeps the larger force first;
    // swapping the order would give both sides the wrong letter.
    std::vector<std::array<CL, 2>> rows;
  };
  const CL N = CL::None;
  const std::vector<Column> columns = {
      {BR::R2vs1,
       {{CL::D1, CL::L},
        {CL::L, N},
        {CL::L, CL::L},
        {CL::L, CL::L},
        {CL::L, CL::L},
        {N, CL::L},
        {CL::L, CL::D1},
        {CL::L, CL::D2},
        {CL::L, CL::D3},
        {CL::L, CL::D3},
        {N, CL::D3}}},
      {BR::R3vs2,
       {{CL::D2, CL::L},
        {CL::D1, CL::L},
        {CL::L, N},
        {CL::L, CL::L},
        {CL::L, CL::L},
        {CL::L, CL::L},
        {N, CL::L},
        {CL::L, CL::D1},
        {CL::L, CL::D2},
        {CL::L, CL::D3},
        {CL::L, CL::D3}}},
      {BR::R1vs1,
       {{CL::D3, CL::L},
        {CL::D2, CL::L},
        {CL::D1, CL::L},
        {CL::L, N},
        {CL::L, CL::L},
        {N, N},
        {CL::L, CL::L},
        {N, CL::L},
        {CL::L, CL::D1},
        {CL::L, CL::D2},
        {CL::L, CL::D3}}},
  };
  for (const auto& column : columns)
    for (int roll = 2; roll <= 12; ++roll)
      EXPECT_EQ(LandBattleTables::CombatResult(column.ratio, roll), column.rows[std::size_t(roll - 2)])
          << EnumName(column.ratio) << " roll " << roll;
  for (const auto& column : columns) {
    EXPECT_EQ(LandBattleTables::CombatResult(column.ratio, -3), column.rows.front()) << "below 2 reads row 2";
    EXPECT_EQ(LandBattleTables::CombatResult(column.ratio, 16), column.rows.back()) << "above 12 reads row 12";
  }
}

// At this odds class the roll does not matter. The range runs over every total that two dice and a
// bounded modifier can reach: 2 - 4 to 12 + 4.
TEST(LandBattleTables, FourToOneGivesOneOrZeroAgainstD3OnEveryRoll) {
  for (int roll = -2; roll <= 16; ++roll)
    EXPECT_EQ(LandBattleTables::CombatResult(BR::R4vs1, roll), (std::array<CL, 2>{CL::OneOrZero, CL::D3})) << roll;
}

// Checks both ends of each strength band, where an off-by-one would show. D1 at strength 10 costs
// 2 steps, for instance, and at 11 it costs 3. The null battle means no scenario reduction is
// applied.
TEST(LandBattleTables, CombatLossScalesEachLetterByTheStrengthColumn) {
  // Strengths at both edges of every column: 1-3, 4-5, 6-10, 11-15, 16-20, 21 or more.
  const std::vector<int> strengths = {1, 3, 4, 5, 6, 10, 11, 15, 16, 20, 21, 40};
  struct Row {
    CL letter;
    // One entry per strength, in the same order as the list above. The D2 and D3 rows are equal:
    // those letters differ in morale, not in steps.
    std::vector<int> steps;
  };
  const std::vector<Row> rows = {
      {CL::None, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {CL::OneOrZero, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {CL::L, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},    {CL::D1, {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 6, 6}},
      {CL::D2, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6, 9, 9}},   {CL::D3, {1, 1, 2, 2, 3, 3, 5, 5, 6, 6, 9, 9}},
  };
  for (const auto& row : rows)
    for (std::size_t i = 0; i < strengths.size(); ++i)
      EXPECT_EQ(LandBattleTables::CombatLoss(nullptr, SideType::ProFrench, row.letter, strengths[i]), row.steps[i])
          << EnumName(row.letter) << " at " << strengths[i];
}

TEST(LandBattleTables, MoraleLossCostsOnlyTheDLetters) {
  const std::vector<std::pair<CL, int>> cases = {{CL::None, 0}, {CL::OneOrZero, 0}, {CL::L, 0},
                                                 {CL::D1, 1},   {CL::D2, 2},        {CL::D3, 3}};
  for (const auto& [letter, morale] : cases)
    EXPECT_EQ(LandBattleTables::MoraleLoss(letter), morale) << EnumName(letter);
}

// A class is reached at its exact ratio and never by rounding up: 400 to 100 is 4:1, but 399 to
// 100 falls to 2:1, and 149 to 100 is only even.
TEST(LandBattleTables, OddsClassBoundariesAndTheCap) {
  struct Case {
    int larger;
    int smaller;
    // Caps the odds before they are classed, so 6 to 1 with a cap of 1.5 counts as 3:2. Infinity
    // and NaN both leave the odds uncapped.
    double highest;
    BR expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A smaller force of zero counts as the highest odds, still subject to the cap: 5 to 0 is 4:1,
  // or 2:1 when capped at 2. Zero against zero is even.
  const std::vector<Case> cases = {
      {400, 100, 4, BR::R4vs1}, {399, 100, 4, BR::R2vs1},
      {200, 100, 4, BR::R2vs1}, {150, 100, 4, BR::R3vs2},
      {149, 100, 4, BR::R1vs1}, {100, 100, 4, BR::R1vs1},
      {6, 1, 2, BR::R2vs1},     {6, 1, 1.5, BR::R3vs2},
      {20, 1, inf, BR::R4vs1},  {5, 0, 4, BR::R4vs1},
      {5, 0, 2, BR::R2vs1},     {0, 0, 4, BR::R1vs1},
      {0, 0, inf, BR::R1vs1},   {5, 0, std::nan(""), BR::R4vs1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LandBattle::RatioClass(c.larger, c.smaller, c.highest), c.expected)
        << c.larger << ":" << c.smaller << " capped at " << c.highest;
}

// Values within -4 to 4 pass unchanged; those beyond stop at the nearer end, so 6 becomes 4 and -7
// becomes -4.
TEST(LandBattleTables, TheModifierIsBoundedToFourBothWays) {
  const std::vector<std::pair<int, int>> cases = {{6, 4}, {5, 4}, {4, 4}, {3, 3}, {0, 0}, {-3, -3}, {-4, -4}, {-7, -4}};
  for (const auto& [terms, bounded] : cases) EXPECT_EQ(LandBattle::BoundedModifier(terms), bounded) << terms;
}

// Needs the operations fixture because the reduction is read from the scenario rules, which the
// plain table tests do without.
class LossReductionTest : public operations_test::OperationsTest {};

// The reduction is taken per side after the letter has been scaled. D3 at 11 is 5 steps, and 5 - 1
// leaves 4; L at 3 is 1 step, and 1 - 1 leaves 0.
TEST_F(LossReductionTest, TheScenarioReductionComesOffEveryLetterButNeverBelowZero) {
  // A default battle is enough here: side and strength are passed as arguments, and its presence
  // alone turns the reduction on.
  LandBattle battle;
  rules->lossReduction[SideType::ProFrench] = 1;
  rules->lossReduction[SideType::AntiFrench] = 5;
  EXPECT_EQ(LandBattleTables::CombatLoss(&battle, SideType::ProFrench, CL::D3, 11), 4);
  EXPECT_EQ(LandBattleTables::CombatLoss(&battle, SideType::ProFrench, CL::L, 3), 0);
  EXPECT_EQ(LandBattleTables::CombatLoss(&battle, SideType::AntiFrench, CL::D2, 11), 0) << "5 - 5";
  EXPECT_EQ(LandBattleTables::CombatLoss(&battle, SideType::AntiFrench, CL::D2, 6), 0) << "3 - 5 is not negative";
  EXPECT_EQ(LandBattleTables::CombatLoss(nullptr, SideType::AntiFrench, CL::D2, 6), 3) << "no battle, no reduction";
}

}  // namespace
