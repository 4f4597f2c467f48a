// Stacks of a group for display, saving, losses and organisation; the loss order and the loss values.
#include <gtest/gtest.h>

#include "infra/Constants.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = LandUnitType;
using N = NationType;
using S = OrganizeForceStackingType;

class LandUnitStacksTest : public UnitsTest {
 protected:
  // Gives the unit count of each stack in stack order, so one comparison checks the number of
  // stacks, their sizes and their sequence.
  static std::vector<int> Sizes(const std::vector<LandUnitGroupPtr>& stacks) {
    std::vector<int> sizes;
    for (const auto& stack : stacks) sizes.push_back(stack->Count());
    return sizes;
  }
};

TEST_F(LandUnitStacksTest, CompactStacksGroupEqualUnitsInDisplayOrder) {
  auto moved = Unit(T::I);
  moved->movementAllowanceUsed = 1;
  auto group =
      std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{Unit(T::I), Unit(T::C), moved, Unit(T::I, N::EN)});
  auto stacks = group->AllStacks();
  // Four units make three stacks: the cavalry alone in front, then the three infantry steps as 2
  // and 1.
  EXPECT_EQ(Sizes(stacks), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(stacks[0]->First()->type(), T::C);
  EXPECT_EQ(Sizes(LandUnitGroup(Unit(T::I)).AllStacks()), std::vector<int>{1});
}

TEST_F(LandUnitStacksTest, PiecesOfTheStackingTypes) {
  struct Row {
    const char* name;
    S type;
    int units;
    bool withSupply;
    int requiredLoss;
    bool cavalryLoss;
    // The sizes must add up to `units`, with the supply unit left out: in the row of ten, 1 + 5 +
    // 2 + 2 = 10.
    std::vector<int> pieces;  // of the infantry stack
  } rows[] = {
      {"mixed 6", S::Mixed, 6, false, 0, false, {1, 3, 2}},
      {"mixed 4", S::Mixed, 4, false, 0, false, {1, 2, 1}},
      {"mixed 3", S::Mixed, 3, false, 0, false, {1, 2}},
      {"mixed 2", S::Mixed, 2, false, 0, false, {1, 1}},
      {"mixed 10 with supply", S::Mixed, 10, true, 0, false, {1, 5, 2, 2}},
      {"losses 5 of 2", S::Losses, 5, false, 2, false, {1, 3, 1}},
      {"losses 5 of 5", S::Losses, 5, false, 5, false, {1, 3, 1}},
      {"losses 4 of 0", S::Losses, 4, false, 0, false, {4}},
      {"losses 4 of 4, cavalry loss", S::Losses, 4, false, 4, true, {1, 2, 1}},
      {"single 3", S::Single, 3, false, 0, false, {1, 1, 1}},
      {"compact 3", S::Compact, 3, false, 0, false, {3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto group = LandUnit::BuildLandUnits(N::FR, T::I, row.units);
    // The supply unit forms a stack of its own at the end. It is checked and taken off below, so
    // that only the infantry pieces are compared.
    if (row.withSupply) group->Add(Unit(T::Supply));
    auto pieces = group->AllStacks(row.type, row.requiredLoss, row.cavalryLoss);
    if (row.withSupply) {
      ASSERT_FALSE(pieces.empty());
      EXPECT_EQ(pieces.back()->First()->type(), T::Supply);
      pieces.pop_back();
    }
    EXPECT_EQ(Sizes(pieces), row.pieces);
    // Every unit of the stack lands in exactly one piece.
    int total = 0;
    for (const auto& piece : pieces) total += piece->Count();
    EXPECT_EQ(total, row.units);
  }
}

TEST_F(LandUnitStacksTest, LeaderStacksStayWhole) {
  auto group = LandUnitGroup::BuildWithNIdenticalLandUnit(4, std::make_shared<Leader>(LeaderName::Lambda_FR));
  // Four infantry steps would be cut into 1, 2 and 1 by the same stacking type; leaders are not
  // split.
  EXPECT_EQ(Sizes(group->AllStacks(S::Mixed, 0, false)), std::vector<int>{4});
}

TEST_F(LandUnitStacksTest, LossStacksJoinLikeStepsOfOneColourAndMorale) {
  auto austrian = Unit(T::I, N::AU);
  // A combat step built without a type can stand for different steps, which lets it join French
  // and Austrian infantry in one stack.
  auto any = std::make_shared<CombatLandUnit>();
  auto group = std::make_shared<LandUnitGroup>(
      std::vector<LandUnitPtr>{Unit(T::I), Unit(T::I), austrian, Unit(T::Supply), Unit(T::Supply), any});
  auto stacks = group->AllStacksGroupingForLossPreComputation();
  // The kind-less step leads (display order 0 base) and takes every combat step; supplies stand alone.
  ASSERT_EQ(stacks.size(), 3u);
  EXPECT_EQ(stacks[0]->First(), any);
  // The four are the kind-less step, two French infantry and one Austrian. The two supply units
  // are alike but still get a stack each.
  EXPECT_EQ(stacks[0]->Count(), 4);
  EXPECT_EQ(Sizes(stacks), (std::vector<int>{4, 1, 1}));

  auto plain = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{Unit(T::I), austrian, Unit(T::GI)});
  // Without the kind-less step nothing joins: the Austrian differs by nation and the GI step by
  // type from the plain infantry.
  EXPECT_EQ(Sizes(plain->AllStacksGroupingForLossPreComputation()), (std::vector<int>{1, 1, 1}));
}

TEST_F(LandUnitStacksTest, LossOrderPutsCheapCombatStepsFirstAndOthersLast) {
  auto guard = Unit(T::GC);
  auto infantry = Unit(T::I);
  auto austrian = Unit(T::I, N::AU);
  auto supply = Unit(T::Supply);
  auto leader = std::make_shared<Leader>(LeaderName::Ney);
  LandUnitGroup group(std::vector<LandUnitPtr>{supply, guard, leader, infantry, austrian});
  group.SortByLossValue();
  // Only the first three places are checked, because the supply unit and the leader compare as
  // equal and their mutual order is not part of the rule.
  EXPECT_EQ(group[0], austrian);
  EXPECT_EQ(group[1], infantry);
  EXPECT_EQ(group[2], guard);
  // A positive result puts the first argument later, so any combat step is lost before a supply
  // unit; swapping the arguments must flip the sign.
  EXPECT_EQ(LandUnitGroup::CompareLandUnitByLossValue::Compare(supply, guard), 1);
  EXPECT_EQ(LandUnitGroup::CompareLandUnitByLossValue::Compare(guard, supply), -1);
  EXPECT_EQ(LandUnitGroup::CompareLandUnitByLossValue::Compare(supply, leader), 0);
  EXPECT_EQ(LandUnitGroup::CompareLandUnitByLossValue::Compare(infantry, Unit(T::I)), 0);
  // Display order runs against loss order here: the guard is shown before the infantry but lost
  // after it.
  EXPECT_EQ(LandUnitGroup::CompareLandUnitBydisplayOrder::Compare(guard, infantry), -1);
  EXPECT_EQ(LandUnitGroup::CompareLandUnitByName::Compare(infantry, guard), 1);
}

// A unit held by two forces finds either one at random; its loss key is taken once per sort.
TEST_F(LandUnitStacksTest, SortingUnitsOfTwoForcesTakesEachKeyOnce) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 40);
  std::vector<LandUnitPtr> units = group->ToList();
  auto supplied = Place(1, 1010, units);
  auto starving = Place(2, 1011, units);
  // The two forces now differ in supply, so the same unit can yield a different loss key depending
  // on which force is found. Keys taken anew in each comparison could contradict one another, and
  // a sort needs a consistent order.
  starving->outOfSupply = true;
  // A fixed seed makes the random choice of force repeatable from run to run.
  test_support::SeedRandom(7);
  group->SortByLossValue();
  EXPECT_EQ(group->Count(), 40);
  EXPECT_TRUE(test_support::LogContains("stands in 2 forces"));
}

TEST_F(LandUnitStacksTest, LossChoiceNeedsMoreThanTwoStacksOfCombatSteps) {
  auto two = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{
      Unit(T::I), Unit(T::I), Unit(T::C), std::make_shared<Leader>(LeaderName::Ney), Unit(T::Supply)});
  // The two infantry steps form one stack and the cavalry a second. The leader and the supply unit
  // do not count, so GI below makes the third stack.
  EXPECT_FALSE(two->LossChoiceToMake());
  two->Add(Unit(T::GI));
  EXPECT_TRUE(two->LossChoiceToMake());
}

TEST_F(LandUnitStacksTest, LossValuesOfTheGroup) {
  auto infantry = Unit(T::I);
  auto cavalry = Unit(T::C);
  LandUnitGroup group(std::vector<LandUnitPtr>{infantry, cavalry, std::make_shared<Leader>(LeaderName::Ney)});
  EXPECT_EQ(group.LossValue(), 0);
  infantry->destroyed = true;
  // Only the destroyed infantry contributes; with no unit destroyed the value was 0.
  EXPECT_EQ(group.LossValue(), 2010);
  EXPECT_DOUBLE_EQ(group.AISmallerLossValue(), 1);
  // The sum 1 + 4 is divided by 2, not 3, giving 2.5: the leader is left out of the average,
  // although the total below includes him.
  EXPECT_DOUBLE_EQ(group.AIAverageLossValue(1), (1 + 2 * 2) / 2.0);
  // The leader's value is 2 to his printed leadership with many turns left.
  EXPECT_DOUBLE_EQ(group.AILossValue(true), 1.1 + 2.1 + 2);

  LandUnitGroup leaders(std::vector<LandUnitPtr>{std::make_shared<Leader>(LeaderName::Ney)});
  // With no combat step the smallest value is a very large number, so it loses against any
  // ordinary value, and the average is 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(leaders.AISmallerLossValue(), 999999);
  EXPECT_DOUBLE_EQ(leaders.AIAverageLossValue(1), 0);

  auto expedition = Unit(T::GI);
  expedition->expeditionaryForce = N::EN;
  // With an expeditionary force set, the step's 2 is scaled by 0.7 to 1.4.
  EXPECT_DOUBLE_EQ(expedition->AILossValue(false), 2 * 0.7);
}

TEST_F(LandUnitStacksTest, SimulationKeyCountsMoralesAndCavalry) {
  auto group = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{Unit(T::GI), Unit(T::GI), Unit(T::C)});
  // A separator follows each number, the last one included, so the key ends in a blank.
  EXPECT_EQ(group->LandBattleSimulationKey(), "2 -- 1 -- 0 -- 0 -- 1 -- ");
  auto dead = Unit(T::L);
  dead->destroyed = true;
  group->Add(dead);
  group->Add(Unit(T::I, N::AU));
  // The two added steps raise the third and fourth numbers from 0 to 1, while the others stay as
  // they were.
  EXPECT_EQ(group->LandBattleSimulationKey(), "2 -- 1 -- 1 -- 1 -- 1 -- ");
}

TEST_F(LandUnitStacksTest, PowerSetListsSubgroupsByPositionBits) {
  auto a = Unit(T::I);
  auto b = Unit(T::C);
  LandUnitGroup group(std::vector<LandUnitPtr>{a, b});
  // The index of a subset is its bit mask: bit 0 stands for a and bit 1 for b, so index 2 is {b}
  // and index 3 is {a, b}.
  auto subsets = group.PowerSet();
  ASSERT_EQ(subsets.size(), 4u);
  EXPECT_EQ(subsets[0]->Count(), 0);
  EXPECT_EQ(subsets[1]->ToList(), std::vector<LandUnitPtr>{a});
  EXPECT_EQ(subsets[2]->ToList(), std::vector<LandUnitPtr>{b});
  EXPECT_EQ(subsets[3]->ToList(), (std::vector<LandUnitPtr>{a, b}));
  EXPECT_EQ(LandUnitGroup().PowerSet().size(), 1u);
  // Here 31 units would need 2^31 subsets, one more than a signed 32-bit integer can hold, and the
  // answer is an empty list. That differs from an empty group, which still has one subset, the
  // empty one.
  EXPECT_TRUE(LandUnit::BuildLandUnits(N::FR, T::I, 31)->PowerSet().empty());
}

TEST_F(LandUnitStacksTest, SubGroupsSkipUnitsAlreadySelected) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 4);
  std::vector<LandUnitPtr> selected{(*group)[0]};
  std::vector<LandUnitGroupPtr> selection;
  int remaining = 4;
  // The call updates its arguments: the new subgroup joins `selection`, `remaining` falls from 4
  // to 2, and the units taken join `selected`.
  group->SelectSubGroup(2, selection, remaining, selected);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(selection[0]->ToList(), (std::vector<LandUnitPtr>{(*group)[1], (*group)[2]}));
  EXPECT_EQ(remaining, 2);
  // Units 0, 1 and 2 are selected by now, so a request for 5 returns just the one left, without
  // failing.
  EXPECT_EQ(group->SubGroup(5, selected)->ToList(), std::vector<LandUnitPtr>{(*group)[3]});
}

}  // namespace
