// The battle-outcome table: keys, rounding, the loader's tolerance of damaged rows and the look-up.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/SimulatedLandBattle.h"
#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "state/AI.h"
#include "support/TestSupport.h"

namespace ai_test {
namespace {

// Tests the battle-outcome table from its parts up to the look-up: first strength rounding, text
// and packed keys and the reading of single rows, then whole tables loaded from text, and last
// AI::BattleCache on a resource in an assets folder. The table behind that look-up is static and
// read once, so tests that go through it call Forget before they start. The table texts written
// here begin with this header line, because the loader takes the first line as the header and not
// as data.
const std::string HEADER = std::string(AIBattleCache::HEADER) + "\n";

// Forgets the table before and after each test, since it is static and would otherwise carry one
// test's rows into the next. The assets folder is only named in SetUp; a test that does not call
// ShipResource therefore looks up a missing resource.
class AIBattleCacheTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    AIBattleCache::Forget();
    engine::SetAssetsFolder(Documents() + "/assets");
  }
  void TearDown() override {
    AIBattleCache::Forget();
    engine::SetAssetsFolder("");
    PellmoorTest::TearDown();
  }

  void ShipResource(const std::string& text) {
    std::filesystem::create_directories(Documents() + "/assets/resources");
    test_support::WriteText(Documents() + "/assets/resources/AIBattleCache.txt", text);
  }
};

// The cases keep strengths up to 24, round larger ones down to a multiple of 4 and stop at 48: 27
// becomes 24, 47 becomes 44 and 200 becomes 48. ProceedSPForCaching holds just for the strengths
// that rounding leaves unchanged.
TEST(AIBattleCacheRounding, KeepsSmallStrengthsAndCoarsensLargeOnes) {
  const std::vector<std::pair<int, int>> cases{{0, 0},   {1, 1},   {24, 24}, {25, 24}, {27, 24}, {28, 28},
                                               {30, 28}, {47, 44}, {48, 48}, {49, 48}, {200, 48}};
  for (auto [sp, rounded] : cases) {
    EXPECT_EQ(SimulatedLandBattle::RoundSPForCaching(sp), rounded) << sp;
    EXPECT_EQ(SimulatedLandBattle::ProceedSPForCaching(sp), sp == rounded) << sp;
  }
}

TEST(AIBattleCacheKey, WritesSignedValuesAndTheAssaultFlag) {
  EXPECT_EQ(AIBattleCacheEntry(12, 7, -2, 2, 1, false).Key(), "12;7;-2;2;1;False");
  EXPECT_EQ(AIBattleCacheEntry(3, 40, 4, 0, 3, true).Key(), "3;40;4;0;3;True");
  EXPECT_EQ(AIBattleCacheEntry().Key(), "0;0;0;0;0;False");
  EXPECT_EQ(AIBattleCacheOutput(1.5, 0.25, 0, 1, 0.1, 0.9).Key(), "1.5;0.25;0;1;0.1;0.9");
}

TEST(AIBattleCacheKey, EntriesOfOneBattleAreEqualAndNullEqualsOnlyNull) {
  AIBattleCacheEntry a(12, 7, -2, 2, 1, false);
  AIBattleCacheEntry b(12, 7, -2, 2, 1, false);
  AIBattleCacheEntry assault(12, 7, -2, 2, 1, true);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a == assault);
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_FALSE(AIBattleCacheEntry::Equal(nullptr, &a));
  EXPECT_TRUE(AIBattleCacheEntry::Equal(nullptr, nullptr));
}

// The packed key answers as the text key: different texts, different packed keys.
TEST(AIBattleCacheKey, PackedKeysDifferWhereTextKeysDiffer) {
  // Besides entries that differ in one field, the list holds 1;2 and 2;1, which a key that merely
  // added the strengths would confuse. The loops also compare each entry with itself, so equal
  // keys are checked too. The entries must all be packable, because the optional keys are
  // dereferenced.
  const std::vector<AIBattleCacheEntry> entries{
      {1, 2, 0, 1, 1, false}, {2, 1, 0, 1, 1, false},   {1, 2, -1, 1, 1, false},
      {1, 2, 1, 1, 1, false}, {1, 2, 0, 1, 0, false},   {1, 2, 0, 0, 1, false},
      {1, 2, 0, 1, 1, true},  {48, 48, -4, 3, 3, true}, {0, 0, 4, 0, 0, false}};
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = 0; j < entries.size(); ++j)
      EXPECT_EQ(*entries[i].PackedKey() == *entries[j].PackedKey(), entries[i].Key() == entries[j].Key())
          << entries[i].Key() << " / " << entries[j].Key();
  // A value that does not fit its field gives no packed key, rather than one that could match
  // another entry: here a strength of -1, a third value of 9 and a fourth of 16.
  EXPECT_FALSE(AIBattleCacheEntry(-1, 2, 0, 1, 1, false).PackedKey());
  EXPECT_FALSE(AIBattleCacheEntry(1, 2, 9, 1, 1, false).PackedKey());
  EXPECT_FALSE(AIBattleCacheEntry(1, 2, 0, 16, 1, false).PackedKey());
}

// An entry reads the first six cells of a row and an output the next six. A cell that is absent or
// no number of the expected kind counts as 0 and does not spoil its neighbours: in the fourth row
// "x", "1.5" and the empty cell give 0 in the entry, while the 7 and the 1 are kept.
TEST(AIBattleCacheRows, ReadTolerantlyCellByCell) {
  struct Case {
    std::vector<std::string_view> row;
    std::string entry;
    std::string output;
  };
  const std::vector<Case> cases{
      {{"12", "7", "-2", "2", "1", "0", "1.5", "2", "0.5", "0", "0.25", "0.75"},
       "12;7;-2;2;1;False",
       "1.5;2;0.5;0;0.25;0.75"},
      {{"12", "7", "-2", "2", "1", "1", "1"}, "12;7;-2;2;1;True", "1;0;0;0;0;0"},
      // Only the integer 1 marks an assault.
      {{"12", "7", "-2", "2", "1", "2"}, "12;7;-2;2;1;False", "0;0;0;0;0;0"},
      {{"x", "7", "1.5", "", "1", "yes", "abc", "2"}, "0;7;0;0;1;False", "0;2;0;0;0;0"},
      {{"5", "6"}, "5;6;0;0;0;False", "0;0;0;0;0;0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AIBattleCacheEntry(c.row).Key(), c.entry) << c.entry;
    EXPECT_EQ(AIBattleCacheOutput(c.row).Key(), c.output) << c.entry;
  }
}

// The first and third rows share the key 3;2;0;1;1;0, so the table has two entries and answers
// with the third row's values. The middle row swaps the strengths and must stay apart, and the
// same battle as an assault finds nothing.
TEST(AIBattleCacheTable, TheLaterOfTwoRowsWithOneKeyWins) {
  AIBattleCacheTable table;
  table.LoadFromText(HEADER + "3;2;0;1;1;0;1;2;3;4;0.5;0.5\n2;3;0;1;1;0;9;9;9;9;9;9\n3;2;0;1;1;0;5;6;7;8;0.2;0.8\n");
  ASSERT_EQ(table.size(), 2u);
  const AIBattleCacheOutput* found = table.Find(AIBattleCacheEntry(3, 2, 0, 1, 1, false));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Key(), "5;6;7;8;0.2;0.8");
  EXPECT_EQ(table.Find(AIBattleCacheEntry(3, 2, 0, 1, 1, true)), nullptr);
}

TEST(AIBattleCacheTable, RowsThatDoNotFitAreSkippedAndCounted) {
  AIBattleCacheTable table;
  // Of these lines the first is stored, -3 and 12 lie outside their fields and are skipped, and
  // "5;5" is stored. The blank line at the end counts neither as a row nor as skipped.
  table.LoadFromText(HEADER + "3;2;0;1;1;0;1;1;1;1;1;1\n-3;2;0;1;1;0;1;1;1;1;1;1\n3;2;12;1;1;0;1;1;1;1;1;1\r\n5;5\n\n");
  EXPECT_EQ(table.size(), 2u) << "the short row is stored, its missing fields 0";
  EXPECT_EQ(table.skippedRows(), 2);
  EXPECT_NE(table.Find(AIBattleCacheEntry(5, 5, 0, 0, 0, false)), nullptr);
}

// The data row here is valid, so it is the header without a second cell that keeps it from being
// loaded. Empty text gives an empty table as well.
TEST(AIBattleCacheTable, AHeaderOfOneCellLeavesTheTableEmpty) {
  AIBattleCacheTable table;
  table.LoadFromText("header\n3;2;0;1;1;0;1;1;1;1;1;1\n");
  EXPECT_EQ(table.size(), 0u);
  table.LoadFromText("");
  EXPECT_EQ(table.size(), 0u);
}

TEST_F(AIBattleCacheTest, TheLookUpLoadsTheResourceOnceAndRoundsTheCallersEntry) {
  ShipResource(HEADER + "24;48;-1;2;1;0;1;2;0.5;0.25;0.7;0.3\n");
  AIBattleCacheEntry entry(27, 60, -1, 2, 1, false);
  const AIBattleCacheOutput* found = AI::BattleCache(&entry);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Key(), "1;2;0.5;0.25;0.7;0.3");
  // The look-up writes the rounded strengths back into the caller's entry, 27 to 24 and 60 to 48,
  // so a caller that still needs the exact values must keep its own copy.
  EXPECT_EQ(entry.attSP, 24);
  EXPECT_EQ(entry.defSP, 48);
  // The table is program data: a changed resource is not read again.
  ShipResource(HEADER);
  AIBattleCacheEntry again(24, 48, -1, 2, 1, false);
  EXPECT_NE(AI::BattleCache(&again), nullptr);
  EXPECT_EQ(AI::BattleCache(nullptr), nullptr);
  AIBattleCacheEntry miss(1, 1, 0, 0, 0, false);
  EXPECT_EQ(AI::BattleCache(&miss), nullptr);
}

// An empty table still counts as loaded. If it did not, the second look-up would read the resource
// again and log a second line, which the count of messages starting with the table's name would
// show.
TEST_F(AIBattleCacheTest, AMissingOrHeaderOnlyResourceGivesAnEmptyTableReadOnce) {
  for (bool shipped : {false, true}) {
    AIBattleCache::Forget();
    LogUtil::ResetForTests();
    if (shipped) ShipResource(HEADER);
    AIBattleCacheEntry entry(3, 2, 0, 1, 1, false);
    EXPECT_EQ(AI::BattleCache(&entry), nullptr);
    EXPECT_EQ(AI::BattleCache(&entry), nullptr);
    int lines = 0;
    for (const auto& message : test_support::LoggedMessages()) lines += message.find("AIBattleCache") == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1) << (shipped ? "header only" : "missing");
    EXPECT_TRUE(AIBattleCache::IsLoaded());
  }
}

TEST_F(AIBattleCacheTest, SkippedRowsOfTheResourceAreCountedInOneLogLine) {
  // The value 99 stands once in each strength column; both rows are skipped and reported together,
  // and the good row between them still answers.
  ShipResource(HEADER + "99;2;0;1;1;0;1;1;1;1;1;1\n3;2;0;1;1;0;1;1;1;1;1;1\n2;99;0;1;1;0;1;1;1;1;1;1\n");
  AIBattleCacheEntry entry(3, 2, 0, 1, 1, false);
  EXPECT_NE(AI::BattleCache(&entry), nullptr);
  EXPECT_TRUE(test_support::LogContains("AIBattleCache: 2 rows skipped"));
}

// A prefetch may only save time, never change an answer. The first case must match a plain read in
// output, skipped rows and log line; in the other two the prefetched rows are out of date by the
// look-up and must be dropped.
TEST_F(AIBattleCacheTest, APrefetchedTableAnswersAsOneReadAtTheLookUpFromTheFolderOfTheLookUp) {
  const std::string rows = HEADER + "3;2;0;1;1;0;1;2;0.5;0.25;0.7;0.3\n99;2;0;1;1;0;1;1;1;1;1;1\n";
  // Read at the look-up, for comparison.
  ShipResource(rows);
  AIBattleCacheEntry entry(3, 2, 0, 1, 1, false);
  ASSERT_NE(AI::BattleCache(&entry), nullptr);
  // Kept as text, because the pointer leads into a table that the cases below forget.
  const std::string expected = AI::BattleCache(&entry)->Key();
  const int skipped = AIBattleCache::Table().skippedRows();

  struct Case {
    const char* what;
    bool moveFolder;  // the assets folder changes between the prefetch and the look-up
    bool forget;      // the table is forgotten while the prefetch may still be reading
  };
  for (const Case& c :
       {Case{"taken", false, false}, Case{"folder moved", true, false}, Case{"forgotten", false, true}}) {
    AIBattleCache::Forget();
    LogUtil::ResetForTests();
    ShipResource(rows);
    engine::SetAssetsFolder(Documents() + "/assets");
    AI::PrefetchBattleCache();
    // A second prefetch while one is pending starts nothing new.
    AI::PrefetchBattleCache();
    if (c.forget) {
      // The resource is replaced by a bare header after the prefetch began, so finding the row
      // later would prove that the forgotten read had still been used.
      AIBattleCache::Forget();
      ShipResource(HEADER);
    }
    if (c.moveFolder) {
      std::filesystem::create_directories(Documents() + "/other/resources");
      // The old folder keeps its rows and the new one has only a header, so the answer shows which
      // folder was read.
      test_support::WriteText(Documents() + "/other/resources/AIBattleCache.txt", HEADER);
      engine::SetAssetsFolder(Documents() + "/other");
    }
    const AIBattleCacheOutput* found = AI::BattleCache(&entry);
    if (c.moveFolder || c.forget) {
      // What the folder holds at the look-up is what counts.
      EXPECT_EQ(found, nullptr) << c.what;
      EXPECT_EQ(AIBattleCache::Table().size(), 0u) << c.what;
    } else {
      ASSERT_NE(found, nullptr) << c.what;
      EXPECT_EQ(found->Key(), expected);
      EXPECT_EQ(AIBattleCache::Table().skippedRows(), skipped);
      EXPECT_TRUE(test_support::LogContains("AIBattleCache: 1 rows skipped"));
    }
    EXPECT_TRUE(AIBattleCache::IsLoaded()) << c.what;
    // Once read, a prefetch has nothing to do and the table stays.
    AI::PrefetchBattleCache();
    EXPECT_EQ(AI::BattleCache(&entry) != nullptr, !(c.moveFolder || c.forget)) << c.what;
    engine::SetAssetsFolder(Documents() + "/assets");
  }
}

TEST(AIBattleCacheShipped, TheShippedResourceReadsWithoutSkippedRows) {
  // This test runs without the fixture and so reads from the assets folder in force, not from one
  // it filled. It forgets the table on both sides to read afresh and to leave no rows behind.
  AIBattleCache::Forget();
  AI::LoadBattleCache();
  EXPECT_EQ(AIBattleCache::Table().skippedRows(), 0);
  AIBattleCache::Forget();
}

// Each case is a level with its lower and upper threshold. The bands of Hard and Medium meet at
// 10, those of Medium and Easy at 30, and Best's lies inside Hard's.
TEST(AILevels, MoveSelectionThresholds) {
  const std::vector<std::array<int, 3>> cases{{int(AILevel::Best), 0, 1},
                                              {int(AILevel::Hard), 0, 10},
                                              {int(AILevel::Medium), 10, 30},
                                              {int(AILevel::Easy), 30, 50}};
  for (const auto& [level, low, high] : cases) {
    EXPECT_EQ(AI::MoveSelection_MinThreshold(AILevel(level)), low) << level;
    EXPECT_EQ(AI::MoveSelection_MaxThreshold(AILevel(level)), high) << level;
  }
}

}  // namespace
}  // namespace ai_test
