// Adding without duplicates, membership and random picks of list elements.
#include <gtest/gtest.h>

#include <memory>

#include "infra/CollectionUtil.h"
#include "support/TestSupport.h"

namespace {

using test_support::ScriptedRollsLeft;
using test_support::ScriptRolls;

// Pins down how the list helpers treat equal elements, repeats and random picks. Each case builds
// a small vector, calls a helper and compares the outcome. The random cases take their rolls from
// a scripted queue, which is filled before the pick and whose remaining length shows whether a
// roll was consumed.
class CollectionUtilTest : public test_support::PellmoorTest {};

TEST_F(CollectionUtilTest, AddUniqueSkipsAnEqualElement) {
  std::vector<int> list{1, 5};
  CollectionUtil::AddUnique(list, 5);
  EXPECT_EQ(list, (std::vector<int>{1, 5}));
  CollectionUtil::AddUnique(list, 7);
  EXPECT_EQ(list, (std::vector<int>{1, 5, 7}));
}

TEST_F(CollectionUtilTest, AddUniqueComparesObjectsByIdentityOfThePointer) {
  auto unit = std::make_shared<int>(3);
  // Holds the same number as unit but in its own allocation. Shared pointers compare by address,
  // so it counts as a new element.
  auto twin = std::make_shared<int>(3);
  std::vector<std::shared_ptr<int>> list{unit};
  CollectionUtil::AddUnique(list, unit);
  CollectionUtil::AddUnique(list, twin);
  // The first null goes in like an ordinary element and the second one equals it, so the list ends
  // as unit, twin and one null.
  CollectionUtil::AddUnique(list, nullptr);
  CollectionUtil::AddUnique(list, nullptr);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], twin);
  EXPECT_EQ(list[2], nullptr);
}

TEST_F(CollectionUtilTest, AddRangeUniqueKeepsEveryRepeat) {
  std::vector<int> list{1, 5};
  CollectionUtil::AddRangeUnique(list, {5, 7, 7});
  EXPECT_EQ(list, (std::vector<int>{1, 5, 5, 7, 7}));
}

TEST_F(CollectionUtilTest, ContainsOneOfNeedsACommonElement) {
  const std::vector<int> list{1, 2, 3};
  EXPECT_TRUE(CollectionUtil::ContainsOneOf(list, {9, 3}));
  EXPECT_FALSE(CollectionUtil::ContainsOneOf(list, {9, 8}));
  EXPECT_FALSE(CollectionUtil::ContainsOneOf(list, {}));
  EXPECT_FALSE(CollectionUtil::ContainsOneOf(std::vector<int>{}, {1}));
}

TEST_F(CollectionUtilTest, RandomItemTakesTheRolledPosition) {
  // Rolls count from 1: a 3 picks index 2 (101) and a 1 picks index 0 (2516).
  ScriptRolls({3, 1});
  const std::vector<int> hexes{2516, 3212, 101};
  EXPECT_EQ(CollectionUtil::RandomItem(hexes), 101);
  EXPECT_EQ(CollectionUtil::RandomItem(hexes), 2516);
}

TEST_F(CollectionUtilTest, RandomItemOfAnEmptyListIsTheDefaultAndDrawsNothing) {
  // The one queued roll must still be there after both calls, which shows that an empty list
  // returns before drawing.
  ScriptRolls({1});
  EXPECT_EQ(CollectionUtil::RandomItem(std::vector<int>{}), 0);
  EXPECT_EQ(CollectionUtil::RandomItem(std::vector<std::shared_ptr<int>>{}), nullptr);
  EXPECT_EQ(ScriptedRollsLeft(), 1u);
}

}  // namespace
