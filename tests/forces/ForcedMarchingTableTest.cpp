// The forced-march table: its die modifier, its columns and the reading of a result.
#include <gtest/gtest.h>

#include "forces/ForcedMarchingTable.h"
#include "forces/ForcesFixture.h"

namespace forces_test {
namespace {

// Checks the forced-march table by itself, without moving a force. Modifier adds up the month,
// area, supply, scenario and unit effects; GetTable applies that sum to each face of the die and
// gives the results for one column; ExtraMP, StepLosses and ChanceToSuceed then read those
// results. The tests set the conditions through the shared calendar, grid and scenario.
class ForcedMarchingTableTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    // No hex of the grid in a difficult area unless a test puts it there.
    grid->defaultMapArea = 2;
  }
};

TEST_F(ForcedMarchingTableTest, WinterSupplyAndTerrainWorsenTheRollTheGuardImprovesIt) {
  auto force = Place(606, Units(LandUnitType::C, 2));
  sequence->month = 1;
  grid->defaultMapArea = 4;
  force->outOfsupplyAtTheStartOfTheMovementPhase = true;
  EXPECT_EQ(ForcedMarchingTable::Modifier(*force, true, true), 1)
      << "1 + 1 + 1 - 2; the two French modifiers never add";
  EXPECT_EQ(ForcedMarchingTable::GetTable(1, *force, true, true).at(6), 0) << "a modified 6 stays 6";
  // The map is keyed by the face rolled, not by the modified value. Without the modifier a 5 in
  // this column would give 1.
  EXPECT_EQ(ForcedMarchingTable::GetTable(1, *force, true, true).at(5), 0) << "5 + 1 reads the sixth row";

  struct Case {
    int month;
    int area;
    bool outOfSupply;
    bool french;
    bool guard;
    int drm;
    int modifier;
  };
  // November and December add 1, while October and March do not; area 1 adds 1, while areas 2 and
  // 3 do not. The last case is 1 for supply + 2 from the scenario - 2 for the Guard = 1, with the
  // French -1 left out.
  for (const Case& c : {Case{5, 2, false, false, false, 0, 0}, Case{12, 2, false, false, false, 0, 1},
                        Case{11, 2, false, false, false, 0, 1}, Case{3, 2, false, false, false, 0, 0},
                        Case{10, 2, false, false, false, 0, 0}, Case{5, 1, false, false, false, 0, 1},
                        Case{5, 3, false, true, false, 0, -1}, Case{5, 2, true, true, true, 2, 1}}) {
    // Every condition is set in each case because the force and the fixture are shared and keep
    // the values of the case before.
    sequence->month = c.month;
    grid->defaultMapArea = c.area;
    force->outOfsupplyAtTheStartOfTheMovementPhase = c.outOfSupply;
    movement->forcedMarchDRM = c.drm;
    EXPECT_EQ(ForcedMarchingTable::Modifier(*force, c.french, c.guard), c.modifier) << "month " << c.month;
  }
}

TEST_F(ForcedMarchingTableTest, TheColumnsGiveExtraPointsAndStepsLost) {
  auto force = Place(606, Units(LandUnitType::C, 2));
  // The whole part of a result is the points gained and the tenth is the steps lost, so 2.1 is two
  // points for one step.
  std::map<int, double> expected[] = {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}},
                                      {{1, 2}, {2, 2}, {3, 2}, {4, 1.1}, {5, 0}, {6, 0}},
                                      {{1, 3}, {2, 3}, {3, 2.1}, {4, 1.1}, {5, 0}, {6, 0}}};
  for (int extra = 1; extra <= 3; ++extra)
    EXPECT_EQ(ForcedMarchingTable::GetTable(extra, *force, false, false), expected[extra - 1]) << extra;
  // Columns exist for one to three points; outside them each roll gains nothing.
  for (int extra : {0, 4})
    for (const auto& [roll, result] : ForcedMarchingTable::GetTable(extra, *force, false, false))
      EXPECT_EQ(result, 0) << extra << " " << roll;

  struct Reading {
    double result;
    int extraMP;
    int steps;
  };
  for (const Reading& r : {Reading{2.1, 2, 1}, Reading{1, 1, 0}, Reading{0, 0, 0}, Reading{1.1, 1, 1}}) {
    EXPECT_EQ(ForcedMarchingTable::ExtraMP(r.result), r.extraMP) << r.result;
    EXPECT_EQ(ForcedMarchingTable::StepLosses(r.result), r.steps) << r.result;
  }
}

TEST_F(ForcedMarchingTableTest, TheChanceToSucceedCountsTheFacesThatGiveThePointsTried) {
  auto force = Place(606, Units(LandUnitType::C, 2));
  // Only 1 and 2 give the full three points; the 2.1 for a 3 falls short and does not count.
  EXPECT_DOUBLE_EQ(ForcedMarchingTable::ChanceToSuceed(3, *force, false, false), 2 / 6.0);
  movement->forcedMarchDRM = 1;
  // With +1 a 5 reads the sixth row and fails along with the 6, so four faces are left.
  EXPECT_DOUBLE_EQ(ForcedMarchingTable::ChanceToSuceed(1, *force, false, false), 4 / 6.0);
}

}  // namespace
}  // namespace forces_test
