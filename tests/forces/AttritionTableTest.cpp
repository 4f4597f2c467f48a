// Tests of the attrition table: the printed rows, the die modifier, naval damage and the
// computer's attrition score.
#include <gtest/gtest.h>

#include <array>

#include "ai/AIMoveManager.h"
#include "forces/AttritionTable.h"
#include "forces/LossesFixture.h"
#include "support/TestNames.h"

namespace forces_test {
namespace {

using AttritionTableTest = LossesTest;

std::array<double, 6> Faces(const std::map<int, double>& table) {
  std::array<double, 6> row{};
  for (int face = 1; face <= 6; ++face) row[std::size_t(face - 1)] = table.at(face);
  return row;
}

TEST(AttritionTableValues, EachSizeClassReadsItsPrintedRow) {
  struct Case {
    int size;
    std::array<double, 6> row;
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},
      {2, {0, 0, 0, 0, 0, 0}},
      {3, {0, 0, 0, 0, 0, 1}},
      {5, {0, 0, 0, 0, 0, 1}},
      {6, {0, 0, 1, 1, 2.1, 2.1}},
      {10, {0, 0, 1, 1, 2.1, 2.1}},
      {11, {0, 1, 1, 2.1, 2.1, 3.1}},
      {15, {0, 1, 1, 2.1, 2.1, 3.1}},
      {16, {1, 1, 2.1, 2.1, 3.1, 3.1}},
      {20, {1, 1, 2.1, 2.1, 3.1, 3.1}},
      {21, {1, 2.1, 3.1, 3.1, 4.1, 5.1}},
      {60, {1, 2.1, 3.1, 3.1, 4.1, 5.1}},
  };
  for (const Case& c : cases)
    for (int face = 1; face <= 6; ++face)
      EXPECT_DOUBLE_EQ(AttritionTable::TableValue(c.size, face), c.row[std::size_t(face - 1)])
          << "size " << c.size << " face " << face;
  // Modified faces are bounded to the table.
  EXPECT_DOUBLE_EQ(AttritionTable::TableValue(25, -2), 1);
  EXPECT_DOUBLE_EQ(AttritionTable::TableValue(25, 9), 5.1);
}

TEST(AttritionTableValues, NavalAttritionDamagesShipsByFleetSize) {
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {20, 4}};
  for (auto [ships, damaged] : cases) EXPECT_EQ(AttritionTable::DamagedNavalUnits(ships), damaged) << ships;
}

TEST_F(AttritionTableTest, ATwoUnitForceSuffersNothingWhateverTheModifiers) {
  sequence->month = 1;
  grid->defaultMapArea = 4;
  auto force = Place(509, Units(LandUnitType::I, 2));
  EXPECT_EQ(Faces(AttritionTable::GetTable(*force)), (std::array<double, 6>{0, 0, 0, 0, 0, 0}));
}

TEST_F(AttritionTableTest, OnlyCombatUnitsOutsideTheirSparedHomeCountCountTowardsTheSize) {
  auto force =
      Place(509, Join(Join(Units(LandUnitType::I, 3), Units(LandUnitType::Leader, 2)), Units(LandUnitType::Supply, 2)));
  EXPECT_EQ(AttritionTable::AttritionSize(*force), 3);
  auto home = Place(509, Units(LandUnitType::I, 2, NationType::AU));
  EXPECT_EQ(AttritionTable::AttritionSize(*home), 2);
  (*home)[0]->expeditionaryForce = NationType::FR;
  EXPECT_EQ(AttritionTable::AttritionSize(*home), 1);
}

// A five-unit force in winter, out of supply, away from home, with a scenario bonus of 0.
TEST_F(AttritionTableTest, AWinterForceOutOfSupplyAwayReadsColumnSixFromFaceFour) {
  sequence->month = 12;
  auto force = Place(509, Units(LandUnitType::I, 5));
  EXPECT_EQ(AttritionTable::DieModifier(*force), 2);
  EXPECT_EQ(Faces(AttritionTable::GetTable(*force)), (std::array<double, 6>{0, 0, 0, 1, 1, 1}));
}

TEST_F(AttritionTableTest, ALargeSuppliedForceAtHomeInSummerReadsOneColumnLower) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 25));
  EXPECT_EQ(AttritionTable::DieModifier(*force), -1);
  EXPECT_EQ(Faces(AttritionTable::GetTable(*force)), (std::array<double, 6>{1, 1, 2.1, 3.1, 3.1, 4.1}));
}

// A besieged 12-unit force away from home in map area 4 in January, out of supply: +4.
TEST_F(AttritionTableTest, EveryModifierTermAddsUpForABesiegedForce) {
  sequence->month = 1;
  grid->defaultMapArea = 4;
  auto force = Place(509, Units(LandUnitType::I, 12));
  force->inCity = true;
  force->siegeValue = 1;
  Place(509, Units(LandUnitType::I, 3, NationType::AU));
  ASSERT_TRUE(force->IsBesieged());
  EXPECT_EQ(AttritionTable::DieModifier(*force), 4);
  EXPECT_DOUBLE_EQ(AttritionTable::GetTable(*force).at(2), 3.1);
}

TEST_F(AttritionTableTest, TheBaseBonusFavoursForcesOfFrenchColourOnly) {
  auto french = Place(509, Units(LandUnitType::I, 3));
  auto mixed = Place(510, Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 1, NationType::AU)));
  auto leaders = Place(511, Units(LandUnitType::Leader, 1, NationType::AU));
  EXPECT_EQ(scenario->Scenario::ForceGetAttritionBonus(*french), -1);
  EXPECT_EQ(scenario->Scenario::ForceGetAttritionBonus(*mixed), 0);
  EXPECT_EQ(scenario->Scenario::ForceGetAttritionBonus(*leaders), -1);
}

struct ScoreCase {
  int garrisonNeed;
  bool siege;
  bool withLeader;
  double expected;
};

class AttritionScore : public LossesTest, public ::testing::WithParamInterface<ScoreCase> {};

// Eleven infantry and a cavalry unit at home, supplied, in summer, with the base bonus: modifier -2,
// so the faces read 1, 1, 1, 2, 3 and 4 on the 11-15 row: 0, 0, 0, 1, 1 and 2.1, four steps and one
// cavalry step. Each face also counts the infantry beyond the garrison need unless besieging or led.
TEST_P(AttritionScore, ExpectedStepsPlusCavalryPlusInfantryBeyondTheGarrison) {
  const ScoreCase& c = GetParam();
  losses->bonus.reset();
  AIMoveManager::GarrisonNeeds()[503] = c.garrisonNeed;
  auto units = Join(Units(LandUnitType::I, 11), Units(LandUnitType::C, 1));
  if (c.withLeader) units = Join(units, Units(LandUnitType::Leader, 1));
  auto force = SuppliedAt(503, units);
  force->attrition = 2.1;
  EXPECT_DOUBLE_EQ(AttritionTable::AIScore(*force, 0, c.siege), c.expected);
  EXPECT_EQ(force->attrition, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttritionScore,
                         ::testing::Values(ScoreCase{0, false, true, 5}, ScoreCase{0, true, false, 5},
                                           ScoreCase{10, false, false, 5 + 6 * 0.7},
                                           ScoreCase{8, false, false, 5 + 6 * 3}, ScoreCase{11, false, false, 5}),
                         [](const auto& info) {
                           const ScoreCase& c = info.param;
                           return test_support::PlainNames("Garrison", c.garrisonNeed, c.siege ? "Siege" : "NoSiege",
                                                           c.withLeader ? "Leader" : "NoLeader");
                         });

TEST_F(AttritionTableTest, TheScoreOfAGroupSumsItsForcesAndTheDieModifierShiftsTheFaces) {
  // Three units away from home, supplied: no modifier, so only face 6 costs a step.
  auto a = SuppliedAt(509, Units(LandUnitType::I, 3));
  auto b = SuppliedAt(510, Units(LandUnitType::I, 3));
  EXPECT_DOUBLE_EQ(AttritionTable::AIScore(*a, 0, true), 1);
  EXPECT_DOUBLE_EQ(AttritionTable::AIScore(*a, 2, true), 3);
  LandForceGroup both;
  both.Add(a);
  both.Add(b);
  EXPECT_DOUBLE_EQ(AttritionTable::AIScore(both, 3, true), 8);
}

}  // namespace
}  // namespace forces_test
