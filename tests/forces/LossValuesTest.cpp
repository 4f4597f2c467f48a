// The loss values a force hands its loss search: one per combat unit, the same as each unit's own
// key against the force, the supply of each colour counted in.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"

namespace forces_test {
namespace {

class LossValuesTest : public ForcesTest {};

TEST_F(LossValuesTest, EachCombatUnitGetsItsOwnKeyWithTheSupplyOfItsColour) {
  auto force = Place(505, Join(Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1)),
                               Join(Units(LandUnitType::I, 1, NationType::AU),
                                    {std::make_shared<Leader>(LeaderName::Lannes),
                                     LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Production)})));
  // France traces supply, Austria does not.
  force->SetSupplyPath({505, 405}, NationType::FR);
  ASSERT_FALSE(force->IsOutOfSupply(france->color()));
  ASSERT_TRUE(force->IsOutOfSupply(austria->color()));

  auto values = force->LossValues();
  int combat = 0;
  for (const auto& unit : force->GetLandUnits()) {
    auto step = AsCombat(unit);
    if (!step) {
      EXPECT_FALSE(values.contains(unit.get())) << EnumName(unit->type());
      continue;
    }
    ++combat;
    ASSERT_TRUE(values.contains(unit.get())) << EnumName(unit->type());
    EXPECT_EQ(values[unit.get()], step->LossValue(force)) << EnumName(unit->type());
    EXPECT_EQ(values[unit.get()], step->LossValue(unit->nationType() == NationType::AU)) << EnumName(unit->type());
  }
  EXPECT_EQ(combat, 4);
  // Out of supply makes a step a cheaper loss by 50.
  auto anyInfantry = AsCombat((*force)[0]);
  EXPECT_EQ(anyInfantry->LossValue(true), anyInfantry->LossValue(false) - 50);
}

TEST_F(LossValuesTest, AForceInPlayCountsItsSupplyInTheLossOrderAndOneOutOfPlayDoesNot) {
  auto units =
      Join(Units(LandUnitType::C, 2), Join(Units(LandUnitType::I, 3), Units(LandUnitType::I, 2, NationType::AU)));
  auto inPlay = Place(505, units);
  inPlay->SetSupplyPath({505}, NationType::FR);
  auto playedPool = inPlay->LossCandidatePool(3, false)->ToList();
  ASSERT_FALSE(playedPool.empty());
  // Cheapest first: the Austrians, out of supply, before the French infantry of the same morale.
  EXPECT_EQ(playedPool.front()->nationType(), NationType::AU);
  for (std::size_t i = 1; i < playedPool.size(); ++i)
    EXPECT_LE(AsCombat(playedPool[i - 1])->LossValue(inPlay), AsCombat(playedPool[i])->LossValue(inPlay)) << i;

  // A force out of play holding clones: its units stand in no force in play, so no supply counts.
  auto outOfPlay = inPlay->Clone();
  auto previewPool = outOfPlay->LossCandidatePool(3, false)->ToList();
  ASSERT_EQ(previewPool.size(), playedPool.size());
  for (std::size_t i = 1; i < previewPool.size(); ++i)
    EXPECT_LE(AsCombat(previewPool[i - 1])->LossValue(false), AsCombat(previewPool[i])->LossValue(false)) << i;
}

}  // namespace
}  // namespace forces_test
