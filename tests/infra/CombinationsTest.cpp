// Combinations of k elements: order, edges, laziness and counts.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <string>

#include "infra/Combinations.h"

namespace {

using V = std::vector<std::string>;

// Exercises a lazy generator of k-element selections through its three ways in: the static call
// that collects everything, MoveNext with Current, and a range-for loop. The order is
// lexicographic by position in the source, not by value. CombinationCount is held against a real
// enumeration as well as against fixed binomials, so counting and enumerating have to agree.
TEST(CombinationsTest, PairsOfFourComeInLexicographicOrderOfPositions) {
  const V items{"a", "b", "c", "d"};
  const std::vector<V> expected{{"a", "b"}, {"a", "c"}, {"a", "d"}, {"b", "c"}, {"b", "d"}, {"c", "d"}};
  EXPECT_EQ(Combinations<std::string>::GetCombinations(items, 2), expected);
}

TEST(CombinationsTest, EachCombinationKeepsSourceOrderAndRepeatsAreDistinctPositions) {
  // Positions (0,1), (0,2) and (1,2) give {5, 5}, {5, 1} and {5, 1}. Removing equal results would
  // lose one, and sorting by value would turn 5, 1 round.
  const std::vector<int> items{5, 5, 1};
  const std::vector<std::vector<int>> expected{{5, 5}, {5, 1}, {5, 1}};
  EXPECT_EQ(Combinations<int>::GetCombinations(items, 2), expected);
}

TEST(CombinationsTest, EdgeLengthsGiveTheWholeListOrNothing) {
  const V items{"a", "b", "c"};
  EXPECT_EQ(Combinations<std::string>::GetCombinations(items, 3), (std::vector<V>{items}));
  EXPECT_EQ(Combinations<std::string>::GetCombinations(items, 1), (std::vector<V>{{"a"}, {"b"}, {"c"}}));
  // Length 0 yields nothing at all, not one empty selection, and CombinationCount returns 0 for it
  // to match.
  EXPECT_TRUE(Combinations<std::string>::GetCombinations(items, 0).empty());
  EXPECT_TRUE(Combinations<std::string>::GetCombinations(items, 4).empty());
  EXPECT_TRUE(Combinations<std::string>::GetCombinations(items, -1).empty());
  EXPECT_TRUE(Combinations<std::string>::GetCombinations(V{}, 1).empty());
}

TEST(CombinationsTest, EnumerationProducesExactlyTheCountAndEndsForGood) {
  std::vector<int> items(9);
  // The source ascends, so a sorted selection proves that source order was kept.
  std::iota(items.begin(), items.end(), 0);
  Combinations<int> combinations(items, 4);
  std::uint64_t seen = 0;
  std::vector<int> previous;
  while (combinations.MoveNext()) {
    const auto& current = combinations.Current();
    ASSERT_EQ(current.size(), 4u);
    ASSERT_TRUE(std::is_sorted(current.begin(), current.end()));
    ASSERT_TRUE(previous.empty() || previous < current);  // strictly increasing: lexicographic, no repeat
    // This is a copy, so the next comparison holds even if the generator rewrites its current
    // selection in place.
    previous = current;
    ++seen;
  }
  // 9 * 8 * 7 * 6 / 24 = 126.
  EXPECT_EQ(seen, 126u);
  EXPECT_EQ(seen, Combinations<int>::CombinationCount(9, 4));
  // Asking again after the end must stay false and not start a second round.
  EXPECT_FALSE(combinations.MoveNext());
}

TEST(CombinationsTest, TheFirstOfTenOutOfFortyArriveAtOnceAndInOrder) {
  std::vector<int> units(40);
  std::iota(units.begin(), units.end(), 1);
  auto start = std::chrono::steady_clock::now();
  std::vector<std::vector<int>> first;
  // The temporary generator is itself the range expression, so it lives until the loop ends.
  for (const auto& combination : Combinations<int>(units, 10)) {
    first.push_back(combination);
    if (first.size() == 5) break;
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(first[1], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
  // Only the last place has moved so far, from 10 in the first selection to 14 in the fifth.
  EXPECT_EQ(first[4], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 14}));
  // Generous bound: a full enumeration of some 850 million sets would take minutes.
  EXPECT_LT(elapsed, std::chrono::seconds(1));
}

TEST(CombinationsTest, OrderCarriesOverFromTheLastPlaceToEarlierOnes) {
  Combinations<int> combinations({1, 2, 3, 4, 5}, 3);
  std::vector<std::vector<int>> seen;
  for (const auto& combination : combinations) seen.push_back(combination);
  // After {1, 2, 5} the last place is at its limit, so the middle steps to 3 and the last restarts
  // just behind it at 4. After {1, 4, 5} both are at their limits, so the first steps to 2 and
  // gives {2, 3, 4}.
  const std::vector<std::vector<int>> expected{{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
                                               {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};
  EXPECT_EQ(seen, expected);
}

TEST(CombinationsTest, CountsAreBinomialsAndSaturate) {
  struct Case {
    int n, k;
    std::uint64_t expected;
  };
  // 62 choose 31 still fits 64 bits and must be exact. 200 choose 100 is about 9e58, so the count
  // stops at UINT64_MAX instead of wrapping round.
  const Case cases[] = {
      {4, 2, 6},
      {40, 10, 847660528ULL},
      {5, 5, 1},
      {5, 0, 0},
      {3, 4, 0},
      {3, -1, 0},
      {62, 31, 465428353255261088ULL},
      {200, 100, UINT64_MAX},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Combinations<int>::CombinationCount(c.n, c.k), c.expected) << c.n << " choose " << c.k;
}

}  // namespace
