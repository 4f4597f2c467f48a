// Tests of the land reachability search, land distances and forced-march paths on a small clear grid.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forces/ForcesFixture.h"

namespace {

using forces_test::ForcesTest;
using S = CellMoveStatusType;

// Hex numbers are the row times 100 plus the column. 606 lies in an even row, so its upper
// neighbours are 707 to the NE and 706 to the NW.
class ReachabilityTest : public ForcesTest {
 protected:
  // Three French infantry steps on 606 with `left` of their 3 movement points left.
  std::shared_ptr<LandForce> Infantry(int left, int hex = 606) {
    auto force = Place(hex, Units(LandUnitType::I, 3));
    // The points are spent and not set: asking for 1 left spends 2 of the 3, and asking for 0
    // spends them all.
    force->ExpandMovementAllowance(3 - left, false);
    return force;
  }

  // Keeps the order of the options, for tests that ask which hexes are offered but not at what
  // cost.
  static std::vector<std::string> Hexes(const std::vector<std::shared_ptr<MoveOption>>& options) {
    std::vector<std::string> hexes;
    for (const auto& option : options) hexes.push_back(std::to_string(option->hex));
    return hexes;
  }
};

// The first ring in neighbour order (NE, E, SE, SW, W, NW), then the second ring in the order the
// first ring's hexes expand, each reached from the first hex that met it.
const std::vector<std::string> kTwoPointsFrom606 = {
    "707 1 MoveOK 606 707",     "607 1 MoveOK 606 607",     "507 1 MoveOK 606 507",     "506 1 MoveOK 606 506",
    "605 1 MoveOK 606 605",     "706 1 MoveOK 606 706",     "807 2 MoveOK 606 707 807", "708 2 MoveOK 606 707 708",
    "806 2 MoveOK 606 707 806", "608 2 MoveOK 606 607 608", "508 2 MoveOK 606 607 508", "407 2 MoveOK 606 507 407",
    "406 2 MoveOK 606 507 406", "405 2 MoveOK 606 506 405", "505 2 MoveOK 606 506 505", "604 2 MoveOK 606 605 604",
    "705 2 MoveOK 606 605 705", "805 2 MoveOK 606 706 805"};

// A row gives the hex, the distance, the marks and the path. The list holds 6 hexes of the first
// ring and 12 of the second, and comparing it whole also fixes the order and the choice among
// equally cheap paths.
TEST_F(ReachabilityTest, PlainMoveReachesEveryHexWithinTheAllowanceInInsertionOrder) {
  auto force = Infantry(2);
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, false)), kTwoPointsFrom606);
  EXPECT_EQ(force->hexNumber(), 606);
}

TEST_F(ReachabilityTest, OnlyOneHexStopsAfterTheFirstRing) {
  auto force = Infantry(2);
  std::vector<std::string> firstRing(kTwoPointsFrom606.begin(), kTwoPointsFrom606.begin() + 6);
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, true)), firstRing);
}

TEST_F(ReachabilityTest, AnEnemyHexThatCannotBeOverrunIsLeftOutAndNotCrossed) {
  auto force = Infantry(2);
  // Three steps against three cannot overrun, so 607 is closed. Going round it to 608 through 707
  // and 708 costs 3, one more than the force has, while 508 costs the same 2 through 507.
  Place(607, Units(LandUnitType::I, 3, NationType::AU));
  auto options = force->ReachableHexesByLandMovement(false, false);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(options, 607));
  EXPECT_FALSE(MoveOption::ContainsHexNumber(options, 608));
  ASSERT_TRUE(MoveOption::GetOption(options, 508));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 508)), "508 2 MoveOK 606 507 508");
}

TEST_F(ReachabilityTest, AnOverrunHexCostsItsOverrunAndIsNeverExpanded) {
  // The force keeps its full 3 points here. Entering 607 costs 1 for the hex and 1 for the
  // overrun. One point would remain, yet 608 is not reached through 607 but round it, for all 3.
  auto force = Place(606, Units(LandUnitType::I, 4));
  Place(607, Units(LandUnitType::I, 1, NationType::AU));
  auto options = force->ReachableHexesByLandMovement(false, false);
  ASSERT_TRUE(MoveOption::GetOption(options, 607));
  // Odds 4 in clear terrain allow the overrun; below 6 it costs one more point.
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 607)), "607 2 Overrun 606 607");
  ASSERT_TRUE(MoveOption::GetOption(options, 608));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 608)), "608 3 MoveOK 606 707 708 608");
}

// Partisans move one hex, stack with nobody and stay at home: 604 lies well inside France.
TEST_F(ReachabilityTest, AForceWithAOneHexUnitReachesItsNeighboursAtItsFullAllowance) {
  auto force = Place(604, Units(LandUnitType::P, 1));
  // Each step costs 1 but is recorded as 3, the whole allowance, which leaves nothing for a second
  // step.
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, false)),
            (std::vector<std::string>{"705 3 MoveOK 604 705", "605 3 MoveOK 604 605", "505 3 MoveOK 604 505",
                                      "504 3 MoveOK 604 504", "603 3 MoveOK 604 603", "704 3 MoveOK 604 704"}));
}

TEST_F(ReachabilityTest, ANonStackingForceKeepsOutOfOccupiedHexes) {
  auto force = Place(604, Units(LandUnitType::P, 1));
  // A friend in 505 and an enemy in 603 close their hexes alike, since a non-stacking force shares
  // a hex with neither.
  Place(505, Units(LandUnitType::I, 1));
  Place(603, Units(LandUnitType::I, 1, NationType::AU));
  EXPECT_EQ(Hexes(force->ReachableHexesByLandMovement(false, false)),
            (std::vector<std::string>{"705", "605", "504", "704"}));
}

TEST_F(ReachabilityTest, AHexHoldingANonStackingUnitIsNeverAnOptionButIsCrossed) {
  auto force = Infantry(2);
  // The infantry itself may stack, so the partisans do not keep it from passing through 707. They
  // just take 707 off the list of options once the search is over.
  Place(707, Units(LandUnitType::P, 1));
  auto options = force->ReachableHexesByLandMovement(false, false);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(options, 707));
  ASSERT_TRUE(MoveOption::GetOption(options, 807));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 807)), "807 2 MoveOK 606 707 807");
}

TEST_F(ReachabilityTest, AHomeBoundUnitStaysInsideItsNation) {
  // Column 6 is France's eastern edge.
  auto force = Place(606, Units(LandUnitType::M, 1));
  // The points left suffice for one ring. Of it, 707, 607 and 507 lie east of column 6, and the
  // other three follow in neighbour order.
  force->ExpandMovementAllowance(2, false);
  EXPECT_EQ(Hexes(force->ReachableHexesByLandMovement(false, false)), (std::vector<std::string>{"506", "605", "706"}));
}

TEST_F(ReachabilityTest, ForcedMarchingFlagsTheMovementPointsBeyondTheBaseAllowance) {
  auto force = Infantry(1);
  auto options = force->ReachableHexesByLandMovement(true, false);
  struct Case {
    int hex;
    std::string row;
  };
  // With 1 point left, the mark is the distance less 1: 907 at distance 3 is ForcedMarch2. The
  // limit is 1 + 3 = 4, so 1108 at distance 5 is out of reach.
  for (const Case& c : std::vector<Case>{{707, "707 1 MoveOK 606 707"},
                                         {807, "807 2 ForcedMarch1 606 707 807"},
                                         {907, "907 3 ForcedMarch2 606 707 807 907"},
                                         {1008, "1008 4 ForcedMarch3 606 707 807 908 1008"}}) {
    auto option = MoveOption::GetOption(options, c.hex);
    ASSERT_TRUE(option) << c.hex;
    EXPECT_EQ(Row(*option), c.row);
  }
  EXPECT_FALSE(MoveOption::ContainsHexNumber(options, 1108));
  for (const auto& option : force->ReachableHexesByLandMovement(false, false)) EXPECT_LE(option->distance, 1);
}

TEST_F(ReachabilityTest, AForceThatMayNotForceMarchGetsNoExtraPoints) {
  auto force = Infantry(1);
  // Having marched already takes away the permission, so asking for a forced march gives just the
  // six neighbours that the 1 point left can pay for.
  force->hasForcedMarch = true;
  EXPECT_EQ(force->ReachableHexesByLandMovement(true, false).size(), 6u);
}

TEST_F(ReachabilityTest, ExtraPointsKeepOnlyTheHexesOfThatDepth) {
  auto force = Infantry(1);
  // Returns the greatest distance among the options, or 0 when there are none. With 1 point left,
  // n extra points should reach 1 + n.
  auto deepest = [&](int extra) {
    int most = 0;
    for (const auto& option : force->ReachableHexesByLandMovementWithExtraMP(extra, false))
      most = std::max(most, option->distance);
    return most;
  };
  EXPECT_EQ(deepest(0), 1);
  EXPECT_EQ(deepest(1), 2);
  EXPECT_EQ(deepest(2), 3);
  EXPECT_EQ(deepest(3), 4);
}

TEST_F(ReachabilityTest, ASeaMoveReplacesLandOptionsFromDistanceFiveAndAddsUnreachedHexes) {
  auto force = Infantry(3);
  // 1008 lies 4 hexes away, 1108 5, and 111 beyond every forced march.
  movement->bySea = {1008, 1108, 111};
  // With 3 points and a forced march, land movement reaches 6 deep, so both 1008 and 1108 have
  // land options that a sea move could replace. At 4 the land option stays, and at 5 the sea move
  // takes its place.
  auto options = force->ReachableHexesByLandMovement(true, false);
  ASSERT_TRUE(MoveOption::GetOption(options, 1008));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 1008)), "1008 4 ForcedMarch1 606 707 807 908 1008");
  ASSERT_TRUE(MoveOption::GetOption(options, 1108));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 1108)), "1108 3 BySea");
  ASSERT_TRUE(MoveOption::GetOption(options, 111));
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 111)), "111 3 BySea");
  // Hexes that land movement did not reach are appended after the others.
  EXPECT_EQ(options.back()->hex, 111);
}

TEST_F(ReachabilityTest, TheSetUpSegmentOffersTheScenarioSetUpHexesOnly) {
  SetSegment<SetUpSegment>(40, SideType::ProFrench);
  // The numbers are out of order on purpose of the check below: the options follow this list and
  // are not sorted.
  movement->setUpHexes = {303, 1012, 505};
  // The force has no points left, yet it gets options, because set-up places it without a move.
  // They have distance 0 and no path.
  auto force = Infantry(0);
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, false)),
            (std::vector<std::string>{"303 0 MoveOK", "1012 0 MoveOK", "505 0 MoveOK"}));
}

TEST_F(ReachabilityTest, TheScenarioDecidesEntryAndHasTheLastWord) {
  auto force = Infantry(2);
  // The blocked hex is refused during the search, so paths have to go round it. lateAllowed
  // filters the finished options and does not alter their paths.
  movement->blockedHexes = {707};
  movement->lateAllowed = std::set<int>{806, 807, 607};
  // Without 707, 806 is found through 706 and 807 lies out of reach; the late check keeps only
  // the allowed hexes.
  EXPECT_EQ(Rows(force->ReachableHexesByLandMovement(false, false)),
            (std::vector<std::string>{"607 1 MoveOK 606 607", "806 2 MoveOK 606 706 806"}));
  // The last argument switches the late check off. Of the 18 hexes within two points, 707 is
  // blocked and 807 now lies 3 away, which leaves 16.
  EXPECT_EQ(Hexes(force->ReachableHexesByLandMovement(false, false, false)).size(), 16u);
}

TEST_F(ReachabilityTest, AHexNextToTheStartIsReachedOnlyFromTheStartOrAnotherHexNextToIt) {
  // 607 is a high mountain behind flooded rivers on its sides toward 606, 707 and 507, but a
  // pass leads in from 708: entering from 708 would cost 3 in all, yet 607 keeps its direct 5.
  movement->flood = true;
  grid->HexWithNumber(607)->ResetTerrain(TerrainType::HighMountain);
  // The rivers cover the sides from which the start and the neighbours 707 and 507 would enter, so
  // no allowed way in is cheaper than the direct one.
  for (int side : {606, 707, 507}) grid->AddHexConnection(side, 607, HexSideType::River);
  grid->AddHexConnection(708, 607, HexSideType::MountainPass);
  auto force = Infantry(3);
  auto options = force->ReachableHexesByLandMovement(true, false);
  ASSERT_TRUE(MoveOption::GetOption(options, 607));
  // 5 is 2 beyond the base of 3, hence ForcedMarch2. Had the way through 708 been allowed, the row
  // would show 3 and MoveOK.
  EXPECT_EQ(Row(*MoveOption::GetOption(options, 607)), "607 5 ForcedMarch2 606 607");
}

TEST_F(ReachabilityTest, MayOccupyCityTurnsAReachedHexIntoAnOverrun) {
  auto force = Infantry(2);
  movement->occupiableCities = {607};
  // No enemy stands in 607. The city alone changes the mark, which is then Overrun in place of
  // MoveOK.
  EXPECT_EQ(MoveOption::GetOption(force->ReachableHexesByLandMovement(false, false), 607)->status, S::Overrun);
}

TEST_F(ReachabilityTest, AForceHoldingAUnitThatCannotMoveGetsNoOption) {
  // The infantry could move by itself, but one unit that cannot move holds back the whole force,
  // forced march or not.
  auto force = Place(606, Join(Units(LandUnitType::I, 1), Units(LandUnitType::IG, 1)));
  EXPECT_TRUE(force->ReachableHexesByLandMovement(true, false).empty());
}

// A force whose entry test fails on one hex, as a rule raising an error would.
class FailingForce : public LandForce {
 public:
  // Passes every hex but failOn on to LandForce. The starting value of -1 matches no hex, so the
  // force behaves like a plain one until a test sets it.
  bool MayMoveIntoHex(int fromHex, int hex, bool supplyCheck, bool ignoreBorders, LandSearchMemo& memo) const override {
    if (hex == failOn) throw std::runtime_error("entry test failed");
    return LandForce::MayMoveIntoHex(fromHex, hex, supplyCheck, ignoreBorders, memo);
  }
  int failOn = -1;
};

TEST_F(ReachabilityTest, TheForceHexIsRestoredAfterEverySearchAndOnFailure) {
  auto force = Place<FailingForce>(606, Units(LandUnitType::I, 3));
  force->ExpandMovementAllowance(1, false);
  // The results of these three calls are ignored; what counts is that the force still stands on
  // 606 afterwards.
  force->ReachableHexesByLandMovement(true, false);
  grid->ForcedMarchingPaths(*force, 807, false);
  grid->LandDistance(909, 606, 10, force.get());
  EXPECT_EQ(force->hexNumber(), 606);
  // 909 lies 4 points from 606 and the force can go 2 + 3 = 5, so the error comes well into the
  // search and not at its first step.
  force->failOn = 909;
  EXPECT_THROW(force->ReachableHexesByLandMovement(true, false), std::runtime_error);
  EXPECT_EQ(force->hexNumber(), 606);
  EXPECT_THROW(grid->ForcedMarchingPaths(*force, 807, false), std::runtime_error);
  EXPECT_EQ(force->hexNumber(), 606);
  // The registry still finds the force where it stands.
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 1);
  // Checking the member alone would not be enough: the registry could still list the force under
  // another hex.
  EXPECT_EQ(LandForce::ForcesInHex(808).Count(), 0);
}

TEST_F(ReachabilityTest, ForcedMarchingPathsGiveTheExtraPointsEachPathNeeds) {
  auto force = Infantry(1);
  struct Case {
    int destination;
    std::vector<std::vector<int>> paths;
    int distance;
  };
  // A path starts at the last hex the normal points pay for, and its distance counts the extra
  // points after it. With 1 point left, 807 gives 707 to 807 and 1 extra. 707 needs none, so its
  // path starts at the force. 907 can be entered from 807 or 806, and 806 from 707 or 706, which
  // makes three paths.
  for (const Case& c : std::vector<Case>{{707, {{606, 707}}, 0},
                                         {807, {{707, 807}}, 1},
                                         {907, {{707, 807, 907}, {707, 806, 907}, {706, 806, 907}}, 2}}) {
    auto paths = grid->ForcedMarchingPaths(*force, c.destination, false);
    ASSERT_EQ(paths.size(), c.paths.size()) << c.destination;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(paths[i]->hexes, c.paths[i]) << c.destination;
      EXPECT_EQ(paths[i]->distance, c.distance) << c.destination;
      EXPECT_TRUE(paths[i]->isValid);
    }
  }
  auto deepest = grid->ForcedMarchingPaths(*force, 1008, false);
  ASSERT_FALSE(deepest.empty());
  // 1008 lies 4 away, so each path has its start in the first ring and three paid steps, four
  // hexes in all. 1108 would need a fourth extra point and gets no path.
  for (const auto& path : deepest) {
    EXPECT_EQ(path->distance, 3);
    EXPECT_EQ(path->hexes.size(), 4u);
    EXPECT_EQ(path->hexes.back(), 1008);
  }
  EXPECT_TRUE(grid->ForcedMarchingPaths(*force, 1108, false).empty());
}

TEST_F(ReachabilityTest, ForcedMarchingPathsToTheOriginRunFromTheForceHex) {
  auto force = Infantry(1);
  // With true the path also holds the part covered by normal points, from 606 on, while the
  // distance still counts the one extra point.
  auto paths = grid->ForcedMarchingPaths(*force, 807, true);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->hexes, (std::vector<int>{606, 707, 807}));
  EXPECT_EQ(paths[0]->distance, 1);
}

TEST_F(ReachabilityTest, LandDistanceGivesTheCostOfEachStartInTheOrderGiven) {
  auto force = Infantry(3, 606);
  EXPECT_EQ(grid->LandDistance(606, 606, 25, force.get()), 0);
  EXPECT_EQ(grid->LandDistance(909, 606, 25, force.get()), 4);
  // Out of reach within the bound.
  EXPECT_EQ(grid->LandDistance(1112, 101, 4, force.get()), 4);
  // The table keeps the order of the hexes asked for, not that of hex numbers or costs, and
  // includes the destination itself at 0.
  auto table = grid->LandDistance(std::vector<int>{707, 808, 606}, 606, 10, force.get());
  EXPECT_EQ((std::vector<std::pair<int, int>>(table.begin(), table.end())),
            (std::vector<std::pair<int, int>>{{707, 1}, {808, 3}, {606, 0}}));
  EXPECT_TRUE(grid->LandDistance(std::vector<int>{}, 606, 10, force.get()).empty());
}

TEST_F(ReachabilityTest, LandDistanceKeepsTheFirstCostFoundThoughALaterPassFindsACheaperOne) {
  // 807 meets the destination's first ring only at 707, across a river in flood (1 + 2); the
  // first pass to reach 807 gives 4, and the detour 807-806-706-606 at 3 comes a pass later.
  movement->flood = true;
  // The river raises the step between 707 and 807 to 3. With 1 more between 707 and 606, the short
  // way costs 4 in two steps, while the cheaper one takes three steps.
  grid->AddHexConnection(707, 807, HexSideType::River);
  auto force = Infantry(3, 807);
  // A distance search that replaced costs with better ones would give 3 here, so such a change
  // would alter results that callers see.
  EXPECT_EQ(grid->LandDistance(807, 606, 10, force.get()), 4);
}

}  // namespace
