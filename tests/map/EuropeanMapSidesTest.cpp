// Tests of the map of Europe's hex sides: the counts by kind, sides with two kinds, the entries
// between hexes that are not neighbours, the Egypt sides and the retreat exception.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "map/EuropeanMapTestSupport.h"
#include "scenarios/early/EgyptScenario.h"

namespace {

using map_test::EuropeMapTest;
using S = HexSideType;

// Decides whether an entry of _HexConnections is a real side. The table can also hold pairs of
// hexes that do not touch, so SidesBetweenNeighbours filters its keys through this check and
// CountWith counts kinds over the filtered keys. A first hex without a cell gives false.
bool AreNeighbours(const HexGrid& grid, int hex1, int hex2) {
  auto cell = grid.HexWithNumber(hex1);
  return cell && cell->GetNeighborDirection(hex2) != HexDirection::None;
}

std::vector<std::pair<int, int>> SidesBetweenNeighbours(const HexGrid& grid) {
  std::vector<std::pair<int, int>> sides;
  for (const auto& [key, type] : grid._HexConnections)
    if (AreNeighbours(grid, key.first, key.second)) sides.push_back(key);
  return sides;
}

int CountWith(const HexGrid& grid, S type) {
  int count = 0;
  for (const auto& [hex1, hex2] : SidesBetweenNeighbours(grid))
    if (grid.IsHexConnection(hex1, hex2, type)) ++count;
  return count;
}

TEST_F(EuropeMapTest, PlainMapHas809SidesBetweenNeighboursByKind) {
  auto grid = BuildPlain();
  EXPECT_EQ(SidesBetweenNeighbours(*grid).size(), 809u);
  struct Case {
    S type;
    int sides;
  };
  // A combined type needs all its flags: 102 sides have both River and Bridge, while 657 + 103 -
  // 102 = 658 have at least one. The six single kinds add up to 916; taking off the 102 double
  // sides and the five other mixed ones gives the 809 sides.
  const Case cases[] = {{S::River, 657}, {S::Bridge, 103},  {S::MountainPass, 14},      {S::SeaCrossing, 4},
                        {S::AllSea, 97}, {S::LandOnly, 41}, {S::River | S::Bridge, 102}};
  for (const auto& c : cases) EXPECT_EQ(CountWith(*grid, c.type), c.sides) << EnumName(c.type);
}

TEST_F(EuropeMapTest, SidesWithMoreThanOneKindAreExactlyTheListedOnes) {
  auto grid = BuildPlain();
  std::map<std::pair<int, int>, S> mixed;
  for (const auto& key : SidesBetweenNeighbours(*grid)) {
    S type = grid->GetHexConnection(key.first, key.second);
    // One bit stands for one kind, so more than one set bit means a mixed side. River with Bridge
    // is the common pair and is left out below.
    bool severalKinds = std::popcount(unsigned(ToUnderlying(type))) > 1;
    if (severalKinds && type != (S::River | S::Bridge)) mixed[key] = type;
  }
  std::map<std::pair<int, int>, S> expected{{{2322, 2422}, S::MountainPass | S::River},
                                            {{613, 714}, S::River | S::AllSea},
                                            {{4228, 4229}, S::SeaCrossing | S::AllSea},
                                            {{602, 702}, S::AllSea | S::LandOnly},
                                            {{4126, 4225}, S::AllSea | S::LandOnly}};
  // Comparing whole maps fails on a missing side as well as on an extra one.
  EXPECT_EQ(mixed, expected);
}

TEST_F(EuropeMapTest, SidesCarryTheirKindsInEitherOrderOfTheirHexes) {
  auto grid = BuildPlain();
  struct Case {
    int hex1, hex2;
    S type;
  };
  // The side 2516-2517 is asked for both ways round. A pair without an entry gives None, as does
  // 846-847, whose river comes only with the Egypt map.
  const Case cases[] = {{2516, 2517, S::River | S::Bridge},
                        {2517, 2516, S::River | S::Bridge},
                        {2516, 2616, S::River | S::Bridge},
                        {2615, 2516, S::River | S::Bridge},
                        {702, 703, S::Bridge},
                        {3112, 3212, S::River | S::Bridge},
                        {3217, 3317, S::SeaCrossing},
                        {3408, 3409, S::MountainPass},
                        {3409, 3410, S::MountainPass},
                        {1920, 1921, S::MountainPass},
                        {2516, 2515, S::None},
                        {846, 847, S::None}};
  for (const auto& c : cases) EXPECT_EQ(grid->GetHexConnection(c.hex1, c.hex2), c.type) << c.hex1 << "-" << c.hex2;
}

TEST_F(EuropeMapTest, NineEntriesLieBetweenHexesThatAreNotNeighbours) {
  auto grid = BuildPlain();
  // On an odd row a hex touches the same column and the one before it in the next row: 2516
  // touches 2615 and 2616. So 2529 touches 2628 and 2629 but not 2630, and that entry lands here.
  std::map<std::pair<int, int>, S> others;
  for (const auto& [key, type] : grid->_HexConnections)
    if (!AreNeighbours(*grid, key.first, key.second)) others[key] = type;
  std::map<std::pair<int, int>, S> expected{
      {{2529, 2630}, S::River},  {{2530, 2631}, S::River},  {{2724, 2825}, S::River},
      {{2922, 3023}, S::River},  {{3132, 3233}, S::River},  {{5045, 5144}, S::River},
      {{3541, 3649}, S::Bridge}, {{4834, 4943}, S::AllSea}, {{1501, 1602}, S::LandOnly}};
  EXPECT_EQ(others, expected);
  // 809 real sides and these nine entries make up the whole table.
  EXPECT_EQ(grid->GetHexConnections().size(), 818u);
}

TEST_F(EuropeMapTest, EgyptMapAddsTheNileAndItsCoast) {
  auto grid = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  // The Egypt corner adds 42 sides to the 809.
  EXPECT_EQ(SidesBetweenNeighbours(*grid).size(), 851u);
  EXPECT_EQ(grid->GetHexConnection(846, 847), S::River | S::Bridge);
  EXPECT_EQ(grid->GetHexConnection(1454, 1455), S::River);
  EXPECT_EQ(grid->GetHexConnection(1151, 1251), S::AllSea);
  // The Egypt sides come only with the Egypt corner's terrain, not with the scenario.
  auto plain = Build(MapType::MapEurope, std::make_shared<EgyptScenario>());
  EXPECT_EQ(SidesBetweenNeighbours(*plain).size(), 809u);
}

TEST_F(EuropeMapTest, MaltaAndTheIsolatedSouthernHexesHaveNoLandNeighbour) {
  auto grid = BuildPlain();
  for (int hex : {129, 244, 444, 644, 844, 1044}) EXPECT_EQ(grid->AdjacentLandHexes(hex).Count(), 0) << hex;
  // Water between two land hexes keeps them apart although both are land.
  EXPECT_EQ(grid->AdjacentHexes(4228).Contains(4229), true);
  // The side 4228-4229 carries both SeaCrossing and AllSea, and the crossing does not make the two
  // hexes land neighbours. AdjacentHexes looks only at the grid's geometry.
  EXPECT_EQ(grid->AdjacentLandHexes(4228).Contains(4229), false);
}

TEST_F(EuropeMapTest, ForceOnTheCoastMayRetreatToWalcherinButNotBack) {
  auto grid = BuildPlain();
  LandForce force;
  struct Case {
    int from, to;
    bool allowed;
  };
  // The crossing between 3217 and 3317 works for a retreat in one direction only. 3216 touches
  // 3317 as well but is refused, so the exception belongs to the one pair. A river with a bridge
  // and a plain side both allow the retreat.
  const Case cases[] = {{3217, 3317, true},  {3317, 3217, false}, {4125, 4126, false}, {4228, 4229, false},
                        {3216, 3317, false}, {2516, 2517, true},  {2516, 2515, true}};
  for (const auto& c : cases) {
    // The start of the retreat is read from the force, so its hex must be set before the question
    // is asked.
    force.SetHexNumber(c.from);
    EXPECT_EQ(grid->MayForceRetreatTo(force, c.to), c.allowed) << c.from << "->" << c.to;
  }
}

}  // namespace
