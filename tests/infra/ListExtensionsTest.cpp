// List comparison, copying, ordering, shuffling and text forms, and the dictionary helpers.
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "infra/DictionaryExtensions.h"
#include "infra/ListExtensions.h"
#include "infra/RandomSource.h"
#include "support/TestSupport.h"

// Checks the helpers that compare, copy, order, shuffle and print lists, and those that read
// dictionaries. Most shuffle tests do not spell out a fixed result: they repeat the expected draws
// on a copy of the shuffle generator, make the swaps by hand, then compare both the list and the
// generator's final state. This pins down the number, ranges and order of the draws as well as the
// outcome. The copy has to be taken before the shuffle under test, which moves the real generator
// on.
enum class ListTestSide { None = 0, ProFrench = 5, AntiFrench = 6 };
PELLMOOR_ENUM_NAMES(ListTestSide, None, ProFrench, AntiFrench);

namespace {

struct Named {
  std::string name;
  // The text forms reach this through a shared pointer, so an element prints as "unit Ney" and not
  // as an address.
  std::string ToString() const { return "unit " + name; }
};

class ListExtensionsTest : public test_support::PellmoorTest {
 protected:
  // What the shuffle generator would draw for these ranges [low, high), made on a copy of it, and
  // the state it would be left in.
  struct Draws {
    std::vector<int> values;
    std::mt19937_64 after;
  };
  static Draws DrawsOnCopy(const std::vector<std::pair<int, int>>& ranges) {
    // Copies the generator, so the draws below leave the real one where it was.
    Draws draws{{}, RandomSource::ShuffleGenerator()};
    // The ranges exclude their upper end but the distribution includes it, hence high - 1: {0, 5}
    // draws from 0 to 4. Drawing from the copy itself leaves it in the state to compare with.
    for (auto [low, high] : ranges)
      draws.values.push_back(std::uniform_int_distribution<int>(low, high - 1)(draws.after));
    return draws;
  }
};

TEST_F(ListExtensionsTest, NullOrEmpty) {
  std::vector<int> empty;
  std::vector<int> one{1};
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(empty));
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(one));
  // The cast gives the null pointer a list type, so that the pointer form is the one called.
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&one));
}

TEST_F(ListExtensionsTest, SameElementsIgnoresOrderAndMultiplicityButNotCountOrKind) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(ListExtensions::HaveSameElements(V{"a", "b"}, V{"b", "a"}));
  // Both lists have three elements and the same distinct ones, a and b, so how often each occurs
  // does not matter. A differing count is enough for a no, as the next check shows.
  EXPECT_TRUE(ListExtensions::HaveSameElements(V{"a", "a", "b"}, V{"a", "b", "b"}));
  EXPECT_FALSE(ListExtensions::HaveSameElements(V{"a", "b"}, V{"a", "b", "b"}));
  EXPECT_FALSE(ListExtensions::HaveSameElements(V{"a", "c"}, V{"a", "b"}));
  EXPECT_TRUE(ListExtensions::HaveSameElements(V{}, V{}));
  // Lists of different element types are not the same, even when both are empty.
  EXPECT_FALSE(ListExtensions::HaveSameElements(std::vector<int>{}, std::vector<long>{}));
}

TEST_F(ListExtensionsTest, CommonElementsNeedOneSharedElementOfOneKind) {
  EXPECT_TRUE(ListExtensions::HaveCommonElements(std::vector<int>{1, 2}, std::vector<int>{2, 3}));
  EXPECT_FALSE(ListExtensions::HaveCommonElements(std::vector<int>{1, 2}, std::vector<int>{3}));
  // Two empty lists share nothing, although HaveSameElements calls them the same.
  EXPECT_FALSE(ListExtensions::HaveCommonElements(std::vector<int>{}, std::vector<int>{}));
  EXPECT_FALSE(ListExtensions::HaveCommonElements(std::vector<int>{1}, std::vector<long>{1}));
}

TEST_F(ListExtensionsTest, RemoveNullItemsCopiesTheOthersInOrder) {
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(2);
  const std::vector<std::shared_ptr<int>> list{nullptr, a, nullptr, b};
  EXPECT_EQ(ListExtensions::RemoveNullItems(list), (std::vector<std::shared_ptr<int>>{a, b}));
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(ListExtensionsTest, TextFormsJoinTheElements) {
  EXPECT_EQ(ListExtensions::ToString(std::vector<int>{}), "{}");
  EXPECT_EQ(ListExtensions::ToString(std::vector<int>{1, 2}), "{1, 2}");
  EXPECT_EQ(ListExtensions::ToString(std::vector<float>{0.5f, -2.0f}), "{0.5, -2}");
  EXPECT_EQ(ListExtensions::ToString(std::vector<ListTestSide>{ListTestSide::ProFrench, ListTestSide::AntiFrench}),
            "{ProFrench, AntiFrench}");
  EXPECT_EQ(ListExtensions::Join(std::vector<std::string>{"Paris", "Lyon"}, ';'), "Paris;Lyon");
  EXPECT_EQ(ListExtensions::Join(std::vector<std::string>{}, ';'), "");
  auto unit = std::make_shared<Named>(Named{"Ney"});
  // A null element adds no text but keeps its separator, so the result ends in a comma.
  EXPECT_EQ(ListExtensions::Join(std::vector<std::shared_ptr<Named>>{unit, nullptr}, ','), "unit Ney,");
  EXPECT_EQ(ListExtensions::ToString(std::vector<bool>{true, false}), "{True, False}");
}

TEST_F(ListExtensionsTest, RemoveLastAndLastItemToleratesEmptyLists) {
  std::vector<int> list{1, 2};
  ListExtensions::RemoveLast(list);
  EXPECT_EQ(list, (std::vector<int>{1}));
  EXPECT_EQ(ListExtensions::LastItem(list), 1);
  ListExtensions::RemoveLast(list);
  // The list is already empty here, and the call must leave it so.
  ListExtensions::RemoveLast(list);
  EXPECT_TRUE(list.empty());
  // An empty list answers the element type's default, 0 or null, which for numbers looks the same
  // as a real 0.
  EXPECT_EQ(ListExtensions::LastItem(list), 0);
  EXPECT_EQ(ListExtensions::LastItem(std::vector<std::shared_ptr<int>>{}), nullptr);
}

TEST_F(ListExtensionsTest, IndexOfMaxTakesTheFirstStrictlyLargest) {
  // Written as a subtraction because 2147483648 does not fit in an int, so the smallest int cannot
  // be written directly as an int literal.
  const int smallest = -2147483647 - 1;
  struct Case {
    std::vector<int> list;
    int expected;
  };
  // Only a value above the smallest int can become the maximum, so a list holding nothing else
  // answers -1, like an empty one. Among equal maxima the first wins: {3, 7, 7} gives index 1.
  const Case cases[] = {
      {{3, 7, 7}, 1}, {{}, -1}, {{-5}, 0}, {{2, 1, 0}, 0}, {{smallest, smallest}, -1}, {{smallest, -4}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListExtensions::IndexOfMax(c.list), c.expected) << ListExtensions::ToString(c.list);
}

TEST_F(ListExtensionsTest, FirstItemsTakesAtMostTheCount) {
  const std::vector<int> list{4, 5, 6};
  EXPECT_EQ(ListExtensions::FirstItems(list, 5), list);
  EXPECT_EQ(ListExtensions::FirstItems(list, 2), (std::vector<int>{4, 5}));
  EXPECT_TRUE(ListExtensions::FirstItems(list, 0).empty());
  // A negative count is treated like zero.
  EXPECT_TRUE(ListExtensions::FirstItems(list, -1).empty());
}

TEST_F(ListExtensionsTest, ReorderPutsEachElementAtItsNewPosition) {
  using V = std::vector<std::string>;
  struct Case {
    std::vector<int> order;
    V expected;
  };
  // Entry i of the order is the new position of element i: {2, 0, 1} sends a to 2, b to 0 and c to
  // 1. A position that receives nothing keeps its old element, which is why {0, 5, 1} ends with c
  // twice and loses b.
  const Case cases[] = {
      {{2, 0, 1}, {"b", "c", "a"}},
      {{0, 5, 1}, {"a", "c", "c"}},   // 5 is skipped; position 1 receives c
      {{1, 1, -1}, {"a", "b", "c"}},  // the later entry for 1 wins; -1 is skipped
      {{0, 1, 2}, {"a", "b", "c"}},
  };
  const V list{"a", "b", "c"};
  for (const auto& c : cases) {
    auto result = ListExtensions::Reorder(list, c.order);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.expected) << ListExtensions::ToString(c.order);
  }
  // An order whose length differs from the list's gives no result at all.
  EXPECT_FALSE(ListExtensions::Reorder(list, {0, 1}).has_value());
}

TEST_F(ListExtensionsTest, ShuffleDrawsOncePerPositionFromTheShuffleGenerator) {
  std::vector<int> list{1, 2, 3, 4, 5};
  // Five elements need four draws, over ranges that shrink by one each time; the last element left
  // has nowhere else to go.
  Draws draws = DrawsOnCopy({{0, 5}, {0, 4}, {0, 3}, {0, 2}});
  std::vector<int> expected = list;
  // Fills positions from the back. If the first draw is 1, the list 1, 2, 3, 4, 5 becomes 1, 5, 3,
  // 4, 2, and the last position is then settled.
  for (int n = 5, i = 0; n >= 2; --n, ++i) std::swap(expected[draws.values[i]], expected[n - 1]);
  test_support::ScriptRolls({1});  // the global generator is not touched
  ListExtensions::Shuffle(list);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(RandomSource::ShuffleGenerator(), draws.after);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
}

TEST_F(ListExtensionsTest, ShuffleOfFewerThanTwoElementsDrawsNothing) {
  std::mt19937_64 before = RandomSource::ShuffleGenerator();
  std::vector<int> one{9};
  std::vector<int> none;
  ListExtensions::Shuffle(one);
  ListExtensions::Shuffle(none);
  EXPECT_EQ(one, (std::vector<int>{9}));
  // Generators compare by their whole state, so one stray draw would show.
  EXPECT_EQ(RandomSource::ShuffleGenerator(), before);
}

TEST_F(ListExtensionsTest, ShuffleMovesEveryElementEverywhere) {
  // Fisher-Yates: each element reaches each position.
  bool seen[3][3] = {};
  for (int i = 0; i < 300; ++i) {
    std::vector<int> list{0, 1, 2};
    ListExtensions::Shuffle(list);
    // Rows stand for elements and columns for the positions they landed on. An element misses a
    // given position in all 300 shuffles with a chance of (2/3) to the power of 300, practically
    // nil.
    for (int position = 0; position < 3; ++position) seen[list[position]][position] = true;
  }
  for (auto& row : seen)
    for (bool cell : row) EXPECT_TRUE(cell);
}

TEST_F(ListExtensionsTest, ShuffleEndKeepsTheHeadAndDrawsOverTheWholeTail) {
  test_support::SeedRandom(3);
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  // The range stays at 3 to 5 for all three draws and does not shrink as in Shuffle. Narrowing it
  // would change the result for a given seed.
  Draws draws = DrawsOnCopy({{3, 6}, {3, 6}, {3, 6}});
  std::vector<int> expected = list;
  // Swaps positions 5, 4 and 3 in turn, so the first three elements stay in place.
  for (int j = 5, i = 0; j >= 3; --j, ++i) std::swap(expected[draws.values[i]], expected[j]);
  ListExtensions::ShuffleEnd(list, 3);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(RandomSource::ShuffleGenerator(), draws.after);
  EXPECT_EQ((std::vector<int>(list.begin(), list.begin() + 3)), (std::vector<int>{1, 2, 3}));
}

TEST_F(ListExtensionsTest, ShuffleEndOfOneLeavesTheListButStillDrawsOnce) {
  std::vector<int> list{1, 2, 3};
  std::mt19937_64 before = RandomSource::ShuffleGenerator();
  // The range holds only position 2, so the last element is swapped with itself, but the generator
  // still moves on. Skipping this draw as useless would change later shuffles.
  Draws draws = DrawsOnCopy({{2, 3}});
  ListExtensions::ShuffleEnd(list, 1);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  EXPECT_NE(RandomSource::ShuffleGenerator(), before);
  EXPECT_EQ(RandomSource::ShuffleGenerator(), draws.after);
}

TEST_F(ListExtensionsTest, ShuffleEndOfTheWholeListIsAShuffle) {
  std::vector<int> list{1, 2, 3};
  // A count beyond the list's size takes the way of Shuffle: two draws over shrinking ranges, not
  // three over the full one.
  Draws draws = DrawsOnCopy({{0, 3}, {0, 2}});
  std::vector<int> expected = list;
  std::swap(expected[draws.values[0]], expected[2]);
  std::swap(expected[draws.values[1]], expected[1]);
  ListExtensions::ShuffleEnd(list, 10);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(RandomSource::ShuffleGenerator(), draws.after);

  // A count of zero or less, or an empty list, must not touch the generator.
  std::mt19937_64 before = RandomSource::ShuffleGenerator();
  ListExtensions::ShuffleEnd(list, 0);
  ListExtensions::ShuffleEnd(list, -2);
  std::vector<int> empty;
  ListExtensions::ShuffleEnd(empty, 2);
  EXPECT_EQ(RandomSource::ShuffleGenerator(), before);
}

TEST_F(ListExtensionsTest, SeedingTheGeneratorsRepeatsAShuffle) {
  test_support::SeedRandom(7);
  std::vector<int> once{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtensions::Shuffle(once);
  test_support::SeedRandom(7);
  // The second list has to start in the same order, because a shuffle repeats the moves and not
  // the final content.
  std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtensions::Shuffle(again);
  EXPECT_EQ(once, again);
}

TEST_F(ListExtensionsTest, KeysSortByDecreasingValueWithTiesInEnumerationOrder) {
  // This map enumerates in insertion order, which makes ties predictable: y comes before z here,
  // and z before y in the reversed map below.
  tsl::ordered_map<std::string, int> dict;
  dict["x"] = 2;
  dict["y"] = 5;
  dict["z"] = 5;
  EXPECT_EQ(ListExtensions::SortKeysByDecreasingValue(dict), (std::vector<std::string>{"y", "z", "x"}));

  tsl::ordered_map<std::string, int> reversed;
  reversed["z"] = 5;
  reversed["y"] = 5;
  EXPECT_EQ(ListExtensions::SortKeysByDecreasingValue(reversed), (std::vector<std::string>{"z", "y"}));

  tsl::ordered_map<int, int> withSmallest;
  // A key whose value is the smallest int is left out, so the result can be shorter than the map:
  // only key 2 remains.
  withSmallest[1] = -2147483647 - 1;
  withSmallest[2] = -3;
  EXPECT_EQ(ListExtensions::SortKeysByDecreasingValue(withSmallest), (std::vector<int>{2}));
  EXPECT_TRUE(ListExtensions::SortKeysByDecreasingValue(tsl::ordered_map<int, int>{}).empty());
}

TEST_F(ListExtensionsTest, DictionaryListsFollowTheEnumerationOrder) {
  tsl::ordered_map<std::string, int> dict;
  dict["Paris"] = 3;
  dict["Berlin"] = 1;
  dict["Vienna"] = 2;
  // The keys come in the order they were inserted, not sorted, and the values line up with them.
  EXPECT_EQ(DictionaryExtensions::KeyList(dict), (std::vector<std::string>{"Paris", "Berlin", "Vienna"}));
  EXPECT_EQ(DictionaryExtensions::ValueList(dict), (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(DictionaryExtensions::IsNullOrEmpty(&dict));
  EXPECT_FALSE(DictionaryExtensions::IsNull(&dict));

  const std::map<int, int>* none = nullptr;
  std::map<int, int> empty;
  EXPECT_TRUE(DictionaryExtensions::IsNull(none));
  EXPECT_TRUE(DictionaryExtensions::IsNullOrEmpty(none));
  EXPECT_TRUE(DictionaryExtensions::IsNullOrEmpty(&empty));
  // An empty map is not null; only IsNullOrEmpty treats the two alike.
  EXPECT_FALSE(DictionaryExtensions::IsNull(&empty));
}

}  // namespace
