// The generator of the battle-outcome table: its rows, the dummy battles behind them, and the
// table the game ships, found again row for row from a slice and read whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/SimulatedBattleFixture.h"
#include "engine/Folders.h"
#include "infra/NumberText.h"
#include "state/AI.h"

namespace ai_test {
namespace {

// Splits at newlines. The newline that ends the text gives no extra empty element, so a table's
// line count is its header plus its rows.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the six leading integer cells: two strengths, the modifier, the attacker's morale, the
// defender's morale, and 1 for an assault. The line must hold six semicolons: after a miss, npos +
// 1 wraps to 0 and the scan starts again at the line's beginning.
std::vector<int> KeyOf(const std::string& line) {
  std::vector<int> key;
  std::size_t start = 0;
  for (int i = 0; i < 6; ++i) {
    std::size_t end = line.find(';', start);
    // A cell that does not parse becomes -99, a value outside the ranges compared below, so a line
    // with text in those cells is not taken for a row.
    key.push_back(number_text::ParseIntOr(line.substr(start, end - start), -99));
    start = end + 1;
  }
  return key;
}

// The six outcome cells of a row, as written.
std::string OutcomeOf(const std::string& line) {
  // Each turn moves just past the next semicolon: in "1;2;0;1;0;0;x" the sixth turn leaves at =
  // 12, the index of x.
  std::size_t at = 0;
  for (int i = 0; i < 6; ++i) at = line.find(';', at) + 1;
  return line.substr(at);
}

std::string ShippedTable() { return test_support::ReadText(engine::AssetsFolder() + "/resources/AIBattleCache.txt"); }

class BattleCacheGeneratorTest : public SimulatedBattleTest {};

TEST_F(BattleCacheGeneratorTest, DummyForcesAndLeadersGiveTheRowsMoraleAndModifier) {
  struct Case {
    int k, moraleAtt, moraleDef;
    bool assault;
  };
  // The cases take k below, at and above zero and use morale 0 to 3 on both sides.
  for (const Case& c : std::vector<Case>{{0, 2, 1, false},
                                         {-4, 3, 0, false},
                                         {4, 0, 3, false},
                                         {0, 1, 3, true},
                                         {2, 3, 3, false},
                                         {-2, 0, 2, false}}) {
    LandForceGroup attacking = SimulatedLandBattle::GenerateDummyLandForceGroup(c.moraleAtt, 5);
    LandForceGroup defending = SimulatedLandBattle::GenerateDummyLandForceGroup(c.moraleDef, 3);
    std::shared_ptr<Leader> attackingLeader, defendingLeader;
    SimulatedLandBattle::GenerateDummyLeaders(c.k, c.moraleAtt, c.moraleDef, c.assault, attacking, defending,
                                              attackingLeader, defendingLeader);
    ASSERT_TRUE(attackingLeader && defendingLeader);
    auto battle = SimulatedLandBattle::Create(attacking, defending, 0, -1, SideType::ProFrench);
    battle->AssignLeader(attackingLeader, true);
    battle->AssignLeader(defendingLeader, false);
    // Set before InitStates, because the root state read below comes from that call and its
    // expected morale and modifier depend on this flag.
    battle->isAssault = c.assault;
    battle->InitStates(true);
    const auto& root = battle->States().front();
    SCOPED_TRACE(testing::Message() << "k " << c.k << ", morale " << c.moraleAtt << " against " << c.moraleDef);
    EXPECT_EQ(root.RawAttackingSP(), 5);
    // An assault gives the defender at least morale 1. The one assault case has morale 3, so
    // max(3, 1) leaves 3; in the field max(m, 0) is m.
    EXPECT_EQ(root.Morale(), (std::array<int, 2>{c.moraleAtt, std::max(c.moraleDef, c.assault ? 1 : 0)}));
    EXPECT_EQ(root.AttackerModifier(), c.assault ? 0 : c.k);
    EXPECT_EQ(AIBattleCacheEntry(*battle).moraleAtt, c.moraleAtt);
  }
  // Morale 4 is one past the highest used above, and the answer is an empty group.
  EXPECT_EQ(SimulatedLandBattle::GenerateDummyLandForceGroup(4, 3).Count(), 0);
}

TEST_F(BattleCacheGeneratorTest, RowsFollowTheHeaderForEachKeyInRange) {
  SimulatedLandBattle::CacheRanges ranges;
  // Equal ends pin a value. Modifier 0 and attacker morale 1 are fixed, defender morale takes 0
  // and 1, and both strengths run from 1 to 3.
  ranges.minDrm = ranges.maxDrm = 0;
  ranges.minMoraleAtt = ranges.maxMoraleAtt = 1;
  ranges.minMoraleDef = 0;
  ranges.maxMoraleDef = 1;
  ranges.minSP = 1;
  ranges.maxSP = 3;
  int passes = 0;
  std::string last;
  // The callback gets the whole text so far, not just the new part, so its size must grow at every
  // call and its final argument must equal the returned table.
  std::string text = SimulatedLandBattle::GenerateCachedBattles(ranges, [&](const std::string& soFar) {
    ++passes;
    EXPECT_GT(soFar.size(), last.size());
    last = soFar;
  });
  EXPECT_EQ(passes, 2) << "one write per defender morale";
  EXPECT_EQ(last, text);
  std::vector<std::string> lines = Lines(text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), AIBattleCache::HEADER);
  std::vector<std::vector<int>> keys;
  // Starts at 1 to leave out the header. The comparison is ordered: 9 field rows for morale 0,
  // then 9 field rows and 7 assault rows for morale 1, 25 in all.
  for (std::size_t i = 1; i < lines.size(); ++i) keys.push_back(KeyOf(lines[i]));
  // Morale 0 defenders: no assault; morale 1: field rows, then assault rows with j < 2m.
  std::vector<std::vector<int>> expected{
      {1, 1, 0, 1, 0, 0}, {1, 2, 0, 1, 0, 0}, {1, 3, 0, 1, 0, 0}, {2, 1, 0, 1, 0, 0}, {2, 2, 0, 1, 0, 0},
      {2, 3, 0, 1, 0, 0}, {3, 1, 0, 1, 0, 0}, {3, 2, 0, 1, 0, 0}, {3, 3, 0, 1, 0, 0}, {1, 1, 0, 1, 1, 0},
      {1, 2, 0, 1, 1, 0}, {1, 3, 0, 1, 1, 0}, {2, 1, 0, 1, 1, 0}, {2, 2, 0, 1, 1, 0}, {2, 3, 0, 1, 1, 0},
      {3, 1, 0, 1, 1, 0}, {3, 2, 0, 1, 1, 0}, {3, 3, 0, 1, 1, 0}, {1, 1, 0, 1, 1, 1}, {2, 1, 0, 1, 1, 1},
      {2, 2, 0, 1, 1, 1}, {2, 3, 0, 1, 1, 1}, {3, 1, 0, 1, 1, 1}, {3, 2, 0, 1, 1, 1}, {3, 3, 0, 1, 1, 1}};
  EXPECT_EQ(keys, expected);
  // Each row's outcome reads back to the same text, and the chances to win stay within one.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A fresh table per row, so a hit in Find can come from this row alone and not from one loaded
    // earlier.
    AIBattleCacheTable table;
    table.LoadFromText(std::string(AIBattleCache::HEADER) + "\n" + lines[i] + "\n");
    auto key = KeyOf(lines[i]);
    const AIBattleCacheOutput* output =
        table.Find(AIBattleCacheEntry(key[0], key[1], key[2], key[3], key[4], key[5] == 1));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(OutcomeOf(lines[i]), output->Key());
    // The sum may stay below one; the 1e-12 absorbs rounding in the added doubles.
    EXPECT_LE(output->winningAtt + output->winningDef, 1.0 + 1e-12);
    EXPECT_GE(output->lossAtt + output->lossDef, 0);
  }
}

TEST_F(BattleCacheGeneratorTest, ASliceRegeneratedFindsTheShippedRowsByteForByte) {
  SimulatedLandBattle::CacheRanges slice;
  slice.minDrm = slice.maxDrm = 0;
  slice.minMoraleAtt = slice.maxMoraleAtt = 2;
  slice.minMoraleDef = slice.maxMoraleDef = 1;
  slice.minSP = 1;
  slice.maxSP = 8;
  // Without the header the first generated line is already a row, so the two lists can be compared
  // element by element.
  slice.withHeader = false;
  std::vector<std::string> regenerated = Lines(SimulatedLandBattle::GenerateCachedBattles(slice));
  std::vector<std::string> shipped;
  for (const std::string& line : Lines(ShippedTable())) {
    auto key = KeyOf(line);
    // The assault cell key[5] is not tested, so field and assault rows are both kept, in the order
    // of the shipped file.
    if (key[2] == 0 && key[3] == 2 && key[4] == 1 && key[0] >= 1 && key[0] <= 8 && key[1] >= 1 && key[1] <= 8)
      shipped.push_back(line);
  }
  // Two empty lists would compare equal; this floor rules that out. The 8 x 8 field strengths
  // alone should give 64 rows.
  ASSERT_GT(regenerated.size(), 40u);
  EXPECT_EQ(regenerated, shipped);
}

TEST_F(BattleCacheGeneratorTest, TheLoaderReadsTheShippedTableWhole) {
  std::vector<std::string> lines = Lines(ShippedTable());
  // A nearly empty table could still agree with itself in the size check below, and with no lines
  // at all lines.size() - 1 would wrap around.
  ASSERT_GT(lines.size(), 100000u);
  // The table is reached through static calls and outlives a test: it is dropped first so the
  // count comes from this load, and again at the end so later tests do not find it filled.
  AIBattleCache::Forget();
  AI::LoadBattleCache();
  EXPECT_EQ(AIBattleCache::Table().size(), lines.size() - 1);
  EXPECT_EQ(AIBattleCache::Table().skippedRows(), 0);
  AIBattleCache::Forget();
}

}  // namespace
}  // namespace ai_test
