// Tests of the hex sets: cell groups that refuse nulls and repeats, direction groups as keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

#include "map/HexCell.h"
#include "map/HexCellGroup.h"
#include "map/HexDirectionGroup.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::TestGrid;
using D = HexDirection;

TEST(HexCellGroups, AddingRefusesNullsAndRepeats) {
  auto a = std::make_shared<HexCell>(101);
  auto b = std::make_shared<HexCell>(102);
  HexCellGroup group;
  group.Add(a);
  group.Add(a);
  group.Add(std::shared_ptr<HexCell>());
  group.Add(b);
  EXPECT_EQ(group.GetHexNumbers(), (std::vector<int>{101, 102}));
  EXPECT_TRUE(group.Contains(b));
  // Cells are compared by identity: a second cell with the number 101 is not in the group.
  EXPECT_FALSE(group.Contains(std::make_shared<HexCell>(101)));
}

TEST(HexCellGroups, AWrappedListKeepsWhatItHoldsAndACopyDropsIt) {
  auto a = std::make_shared<HexCell>(101);
  HexCellGroup wrapped(std::vector<std::shared_ptr<HexCell>>{a, nullptr, a});
  EXPECT_EQ(wrapped.count(), 3);
  EXPECT_EQ(wrapped[1], nullptr);
  EXPECT_EQ(wrapped.GetHexNumbers(), (std::vector<int>{101, 101}));
  // The wrapping constructor takes the list as it stands, and adding a list of cells appends it
  // unchecked. Copying and assigning drop nulls and repeats, so a, null, a shrinks to one cell.
  HexCellGroup copy(wrapped);
  EXPECT_EQ(copy.count(), 1);
  HexCellGroup assigned;
  assigned = wrapped;
  EXPECT_EQ(assigned.count(), 1);
  wrapped.Add(std::vector<std::shared_ptr<HexCell>>{a, nullptr});
  EXPECT_EQ(wrapped.count(), 5);
}

TEST(HexCellGroups, IndexesOutsideTheGroupAreQuiet) {
  auto a = std::make_shared<HexCell>(101);
  auto b = std::make_shared<HexCell>(102);
  HexCellGroup group(a);
  group.Add(b);
  EXPECT_EQ(group.Item(-1), nullptr);
  EXPECT_EQ(group.Item(2), nullptr);
  // An int here is a position and not a hex number, although Contains and the constructor take an
  // int as a hex number. With two cells, 2 and -1 are outside and nothing is removed.
  group.Remove(2);
  group.Remove(-1);
  EXPECT_EQ(group.Count(), 2);
  group.Remove(0);
  EXPECT_EQ(group.Hexes(), (std::vector<int>{102}));
  group.Remove(b);
  group.Remove(std::shared_ptr<HexCell>());
  EXPECT_EQ(group.count(), 0);
}

TEST(HexCellGroups, ShuffleKeepsTheSameCells) {
  HexCellGroup group;
  for (int hex = 101; hex <= 110; ++hex) group.Add(std::make_shared<HexCell>(hex));
  group.Shuffle();
  auto hexes = group.GetHexNumbers();
  // The new order is left to chance, so sorting is needed before the comparison.
  std::sort(hexes.begin(), hexes.end());
  EXPECT_EQ(hexes, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
}

class HexCellGroupsOnTheMap : public map_test::MapTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the grid is installed as the current map; groups given hex
    // numbers find their cells there.
    MapTest::SetUp();
    grid = std::make_shared<TestGrid>(3, 3, 101);
    Install(grid);
  }
  std::shared_ptr<TestGrid> grid;
};

TEST_F(HexCellGroupsOnTheMap, NumbersAreTheCellsOfTheCurrentMap) {
  HexCellGroup group(202);
  // 9999 has no cell and 202 is in the group already, so two of the four numbers are passed over
  // without an error.
  group.Add(std::vector<int>{101, 9999, 202, 303});
  EXPECT_EQ(group.GetHexNumbers(), (std::vector<int>{202, 101, 303}));
  EXPECT_EQ(group[1], grid->HexWithNumber(101));
  EXPECT_TRUE(group.Contains(303));
  EXPECT_FALSE(group.Contains(102));
  EXPECT_FALSE(group.Contains(9999));
  EXPECT_EQ(HexCellGroup(9999).count(), 0);
}

TEST(HexDirectionGroups, EqualityIgnoresOrder) {
  EXPECT_TRUE((HexDirectionGroup{D::NE, D::E} == HexDirectionGroup{D::E, D::NE}));
  // None counts as a member here though it adds no bit to the hash, so these two groups differ but
  // share a hash.
  EXPECT_FALSE((HexDirectionGroup{D::NE} == HexDirectionGroup{D::NE, D::None}));
  EXPECT_TRUE((HexDirectionGroup{D::NE, D::SE} != HexDirectionGroup{D::NE, D::SW}));
  EXPECT_TRUE((HexDirectionGroup{D::W, D::W} == HexDirectionGroup{D::W}));
  EXPECT_TRUE(HexDirectionGroup() == HexDirectionGroup(std::vector<D>{}));
}

TEST(HexDirectionGroups, HashIsABitPerRealDirection) {
  // A direction gives the bit 1 << slot: SW is slot 3 and W is slot 4, so 8 + 16 = 24, and all six
  // make 63.
  EXPECT_EQ((HexDirectionGroup{D::SW, D::W}.GetHashCode()), 24);
  EXPECT_EQ((HexDirectionGroup{D::NW}.GetHashCode()), 32);
  EXPECT_EQ((HexDirectionGroup{D::E, D::NE, D::None}.GetHashCode()), 3);
  EXPECT_EQ(HexDirectionGroup::DummyDirection().GetHashCode(), 63);
  EXPECT_EQ(HexDirectionGroup::NoDirection().GetHashCode(), 0);
  std::unordered_map<HexDirectionGroup, int> meshes;
  meshes[{D::NE, D::E}] = 1;
  // The same directions in another order are the same key, so this write replaces the 1 and the
  // map ends with two entries.
  meshes[{D::E, D::NE}] = 2;
  meshes[HexDirectionGroup::NoDirection()] = 3;
  EXPECT_EQ(meshes.size(), 2u);
  EXPECT_EQ((meshes[{D::NE, D::E}]), 2);
}

TEST(HexDirectionGroups, OperatorsChangeAndReturnTheirLeftOperand) {
  HexDirectionGroup g{D::NE};
  HexDirectionGroup& same = (g += D::E);
  EXPECT_EQ(&same, &g);
  EXPECT_EQ(g.ToList(), (std::vector<D>{D::NE, D::E}));
  g += HexDirectionGroup{D::E, D::SE};
  EXPECT_EQ(g.ToList(), (std::vector<D>{D::NE, D::E, D::SE}));
  EXPECT_EQ(&(g -= D::NE), &g);
  EXPECT_EQ(g.ToList(), (std::vector<D>{D::E, D::SE}));
  g -= HexDirectionGroup{D::SE, D::W};
  EXPECT_EQ(g.ToList(), (std::vector<D>{D::E}));
  // Adding a group to itself reads and changes the same list; its one direction is present
  // already, so nothing grows.
  g += g;
  EXPECT_EQ(g.ToList(), (std::vector<D>{D::E}));
}

TEST(HexDirectionGroups, ReadingAndRemoving) {
  auto dummy = HexDirectionGroup::DummyDirection();
  EXPECT_EQ(dummy.count(), 7);
  EXPECT_EQ(dummy.NumberOfRealDirections(), 6);
  EXPECT_EQ(HexDirectionGroup::NoDirection().NumberOfRealDirections(), 0);
  EXPECT_EQ(dummy.Item(6), D::None);
  EXPECT_EQ(dummy.Item(0), D::NE);
  // Positions outside the group give None, which can also be a member, so compare with count() to
  // tell the two apart.
  EXPECT_EQ(dummy[7], D::None);
  EXPECT_EQ(dummy.Item(-1), D::None);
  dummy.RemoveAt(0);
  dummy.RemoveAt(9);
  dummy.Remove(D::W);
  EXPECT_EQ(dummy.ToList(), (std::vector<D>{D::E, D::SE, D::SW, D::NW, D::None}));
  EXPECT_FALSE(dummy.Contains(D::NE));
  dummy.Empty();
  EXPECT_EQ(dummy.count(), 0);
}

}  // namespace
