// Tests of distances and land reachability on the map of Europe, France holding the west of the
// map and Austria the east.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "map/HexGrid.h"

namespace {

class ReachabilityEuropeTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    europe = InstallEurope(true);
  }

  // The neighbours of the map of Europe in slot order (NE, E, SE, SW, W, NW): rows with an even
  // number lie half a hex east of the odd ones.
  static std::vector<int> Neighbours(int hex) {
    // The number is the row times 100 plus the column, and rows count northward. 2516 lies in the
    // odd row 25, so its NE neighbour is 2616 and its SW 2415. From the even row 26, 2616 leads
    // back SW to 2516 by subtracting 100.
    bool even = HexGrid::RowFromHex(hex) % 2 == 0;
    return even ? std::vector<int>{hex + 101, hex + 1, hex - 99, hex - 100, hex - 1, hex + 100}
                : std::vector<int>{hex + 100, hex + 1, hex - 100, hex - 101, hex - 1, hex + 99};
  }

  std::shared_ptr<HexGrid> europe;
};

TEST_F(ReachabilityEuropeTest, AirDistanceExamplesAndSymmetry) {
  struct Case {
    int from, to, distance;
  };
  // From 2516 to 2816 the way is three rows straight up. To 2818 it is 4: three steps NE gain one
  // column and end at 2817, and one step east remains.
  for (const Case& c : std::vector<Case>{
           {2516, 2816, 3}, {2516, 2520, 4}, {3212, 3514, 3}, {2516, 2818, 4}, {101, 5357, 82}, {2516, 2516, 0}}) {
    EXPECT_EQ(europe->AirDistance(c.from, c.to), c.distance) << c.from << "-" << c.to;
    EXPECT_EQ(europe->AirDistance(c.to, c.from), c.distance) << c.to << "-" << c.from;
  }
  EXPECT_EQ(europe->AirDistance("Paris", 2816), 3);
  EXPECT_EQ(europe->AirDistance("Paris", "Vienna"), europe->AirDistance(2516, 2633));
  // A name not on the map measures to hex -1.
  EXPECT_EQ(europe->AirDistance("Atlantis", 2516), europe->AirDistance(-1, 2516));
}

TEST_F(ReachabilityEuropeTest, AirDistanceCountsTheStepsBetweenNeighbours) {
  // The hexes come from the odd rows 25 and 33 and the even row 32, so both neighbour tables are
  // used.
  for (int hex : {2516, 2517, 3212, 3313}) {
    for (int neighbour : Neighbours(hex)) EXPECT_EQ(europe->AirDistance(hex, neighbour), 1) << hex << " " << neighbour;
    EXPECT_EQ(europe->AirDistance(hex, hex + 200), 2) << hex;
    // Two steps NE gain just one column from either kind of row, so the second column costs a
    // third step: 2516, 2616, 2717, 2718.
    EXPECT_EQ(europe->AirDistance(hex, hex + 202), 3) << hex;
  }
}

TEST_F(ReachabilityEuropeTest, HexesWithinRangeTakeTheBoundsInEitherOrder) {
  EXPECT_EQ(europe->LandHexesWithinRange(2, 1, 2516), europe->LandHexesWithinRange(1, 2, 2516));
  EXPECT_EQ(europe->LandHexesWithinRange(0, 0, 2516), (std::vector<int>{2516}));
  // The centre has to pass the land test like any other hex. 101 gives nothing even at range 0,
  // although a distance from it can be measured.
  EXPECT_TRUE(europe->LandHexesWithinRange(0, 0, 101).empty());
  std::vector<int> ring = europe->LandHexesWithinRange(1, 1, 2516);
  std::vector<int> expected = Neighbours(2516);
  // The range comes back in rising order of hex numbers, while Neighbours gives slot order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ring, expected);
}

TEST_F(ReachabilityEuropeTest, OneStepFromParisReachesEachLandNeighbourAtItsMoveCost) {
  auto force = Place(2516, Units(LandUnitType::C, 2));
  std::vector<std::string> expected;
  for (int neighbour : Neighbours(2516)) {
    // The bound is the 4 points this cavalry has. The rows are built in slot order and not sorted,
    // because the search reports its options in that order.
    int cost = HexTerrain::LandMoveCost(2516, neighbour);
    if (europe->IsHexOnMap(neighbour) && cost <= 4)
      expected.push_back(std::to_string(neighbour) + " " + std::to_string(cost) + " MoveOK 2516 " +
                         std::to_string(neighbour));
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, true)), expected);
}

TEST_F(ReachabilityEuropeTest, EveryOptionCostsWhatItsPathCostsAndFitsTheAllowance) {
  auto force = Place(2516, Units(LandUnitType::C, 2));
  for (bool forced : {false, true}) {
    auto options = force->ReachableHexesByLandMovement(forced, false);
    ASSERT_GT(options.size(), 10u);
    for (const auto& option : options) {
      // The path must hold the start and at least one step before its ends and its pairs of hexes
      // are looked at.
      ASSERT_GE(option->HexPath().size(), 2u) << option->hex;
      EXPECT_EQ(option->HexPath().front(), 2516);
      EXPECT_EQ(option->HexPath().back(), option->hex);
      int cost = 0;
      // The sum begins with the second hex, since the start is not paid for.
      for (std::size_t i = 1; i < option->HexPath().size(); ++i) {
        int from = option->HexPath()[i - 1], to = option->HexPath()[i];
        EXPECT_EQ(europe->AirDistance(from, to), 1) << from << "-" << to;
        EXPECT_TRUE(europe->IsHexOnMap(to)) << to;
        cost += HexTerrain::LandMoveCost(from, to);
      }
      EXPECT_EQ(option->distance, cost) << option->hex;
      // A forced march adds 3 points to the base of 4.
      EXPECT_LE(option->distance, forced ? 7 : 4) << option->hex;
      // MoveOK ends where the base allowance does. This holds here because no enemy force or
      // occupiable city turns an option into an overrun.
      EXPECT_EQ(option->HasMoveStatus(CellMoveStatusType::MoveOK), option->distance <= 4) << option->hex;
    }
  }
  EXPECT_EQ(force->hexNumber(), 2516);
}

TEST_F(ReachabilityEuropeTest, TheSeaStopsTheSearch) {
  // Brest stands on the Atlantic coast; no option lies on a Hidden hex.
  auto force = Place(europe->GetHexFromName("Brest"), Units(LandUnitType::C, 2));
  // Forced marching is switched on to search as far as this force can go, so that more of the
  // coast is tried.
  for (const auto& option : force->ReachableHexesByLandMovement(true, false))
    EXPECT_FALSE(europe->HexHasTerrain(option->hex, TerrainType::Hidden)) << option->hex;
}

}  // namespace
