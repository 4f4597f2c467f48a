// Tests of a land force's step counters, its loss proposal and its attrition roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "forces/LossesFixture.h"
#include "infra/Combinations.h"
#include "infra/LocalizeManager.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"

namespace forces_test {
namespace {

using LandLossesTest = LossesTest;

// Units outside any force, for the search on synthetic pools.
std::vector<LandUnitPtr> Fresh(int count) {
  std::vector<LandUnitPtr> units;
  for (int i = 0; i < count; ++i) units.push_back(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  return units;
}

std::set<int> MarkedPositions(const std::vector<LandUnitPtr>& pool) {
  std::set<int> positions;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i]->isDestroyed()) positions.insert(int(i));
  return positions;
}

// Step counters.

TEST_F(LandLossesTest, KindCountersCountLeadersOnlyWhenAskedForAnyClass) {
  auto force =
      Place(503, Join(Join(Units(LandUnitType::I, 2), Units(LandUnitType::Leader, 1)), Units(LandUnitType::Supply, 2)));
  EXPECT_EQ(force->CombatSteps(LandUnitType::Leader, false), 1);
  EXPECT_EQ(force->CombatSteps(LandUnitType::Leader), 0);
  EXPECT_EQ(force->CombatSteps(LandUnitType::I), 2);
  EXPECT_EQ(force->SupplyUnits(), 2);
  EXPECT_EQ(force->SupplyUnits(france->color()), 2);
  EXPECT_EQ(force->SupplyUnits(austria->color()), 0);
  EXPECT_EQ(force->PotentialCargoNonLeaderUnits()->Count(), 4);
}

TEST_F(LandLossesTest, DestroyedUnitsAreCountedUnlessLeftOut) {
  auto force = Place(503, Join(Units(LandUnitType::C, 2), Units(LandUnitType::I, 1)));
  (*force)[0]->DestroyWithoutRecordingLoss(true);
  EXPECT_EQ(force->CombatSteps(LandUnitType::C), 2);
  EXPECT_EQ(force->CombatSteps(LandUnitType::C, true), 1);
  EXPECT_EQ(force->NonDestroyedCavalrySteps(), 1);
  EXPECT_EQ(force->CombatSteps(france->color()), 3);
}

TEST_F(LandLossesTest, OnlyAMarkedCombatUnitLeavesALossToChoose) {
  auto force =
      Place(503, Join(Join(Units(LandUnitType::I, 1), Units(LandUnitType::Leader, 1)), Units(LandUnitType::Supply, 1)));
  EXPECT_FALSE(force->HasLossToChoose(false));
  (*force)[1]->DestroyWithoutRecordingLoss(true);
  (*force)[2]->DestroyWithoutRecordingLoss(true);
  EXPECT_FALSE(force->HasLossToChoose(true));
  (*force)[0]->DestroyWithoutRecordingLoss(true);
  EXPECT_TRUE(force->HasLossToChoose(false));
}

// The candidate pool.

TEST_F(LandLossesTest, ThreeEqualInfantryAndALossOfTwoGiveAPoolOfTwoAndOneCombination) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 3));
  SetRows({Row(GameEntityRulesType::LossSteps, 2)}, 2);
  EXPECT_EQ(force->LossCandidatePool(2, false)->Count(), 2);
  EXPECT_TRUE(force->PreComputeLosses(2, false));
  EXPECT_EQ(Marked(*force), 2);
  EXPECT_EQ(event->forces()->Count(), 1);
  EXPECT_EQ((*event->forces())[0], force);
}

struct MoraleLimitCase {
  bool inBattle;
  bool combat;
  int expectedPool;
};

class LandLossesMoraleLimit : public LossesTest, public ::testing::WithParamInterface<MoraleLimitCase> {};

// Two infantry of the battle's morale 3 and four Landwehr of morale 1, a loss of 3: in a battle
// with combat losses b = 2 and other = 3 - 1 = 2, so the Landwehr stack gives only 2 units.
TEST_P(LandLossesMoraleLimit, StacksOfAnotherMoraleAreCutOnlyInABattleWithCombatLosses) {
  const MoraleLimitCase& c = GetParam();
  movement->morales[LandUnitType::I] = 3;
  movement->morales[LandUnitType::L] = 1;
  auto force = SuppliedAt(503, Join(Units(LandUnitType::I, 2), Units(LandUnitType::L, 4)));
  SetRows({Row(GameEntityRulesType::LossSteps, 3)}, 3);
  if (c.inBattle) event->SetLandBattle(GuardBattle());
  auto pool = force->LossCandidatePool(3, c.combat);
  EXPECT_EQ(pool->Count(), c.expectedPool);
  EXPECT_EQ(force->CombatSteps(LandUnitType::I), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LandLossesMoraleLimit,
                         ::testing::Values(MoraleLimitCase{true, true, 4}, MoraleLimitCase{true, false, 5},
                                           MoraleLimitCase{false, true, 5}),
                         [](const auto& info) {
                           return test_support::PlainNames(info.param.inBattle ? "InBattle" : "OutOfBattle",
                                                           info.param.combat ? "Combat" : "NoCombat");
                         });

TEST_F(LandLossesTest, AChargeRowBringsEveryCavalryUnitIntoThePool) {
  auto force = SuppliedAt(503, Join(Units(LandUnitType::C, 5), Units(LandUnitType::I, 3)));
  SetRows({Row(GameEntityRulesType::LossSteps, 2)}, 2);
  EXPECT_EQ(force->LossCandidatePool(2, true)->Count(), 4);
  SetRows({Row(GameEntityRulesType::LossSteps, 2), Row(GameEntityRulesType::CombatLossCavalryCharge, 0)}, 2);
  auto pool = force->LossCandidatePool(2, true);
  EXPECT_EQ(pool->Count(), 7);
  EXPECT_EQ(pool->CavalrySteps(false), 5);
}

TEST_F(LandLossesTest, AGuardRowBringsEveryFrenchGuardInfantryIntoThePool) {
  auto force = SuppliedAt(503, Join(Units(LandUnitType::GI, 4), Units(LandUnitType::I, 2)));
  SetRows({Row(GameEntityRulesType::LossSteps, 1), Row(GameEntityRulesType::CombatLossGuard, 0)}, 1);
  auto pool = force->LossCandidatePool(1, true);
  EXPECT_EQ(pool->Count(), 5);
  // Cheapest first: the line infantry before the Guard.
  EXPECT_EQ((*pool)[0]->type(), LandUnitType::I);
}

// The proposal.

TEST_F(LandLossesTest, EqualBestCombinationsAreDrawnAtRandomAndADearerOneIsNeverChosen) {
  for (int roll : {1, 2}) {
    auto force = SuppliedAt(
        502 + roll, Join(Join(Units(LandUnitType::I, 1), Units(LandUnitType::K, 1)), Units(LandUnitType::C, 1)));
    SetRows({Row(GameEntityRulesType::LossSteps, 1)}, 1);
    auto pool = force->LossCandidatePool(1, false)->ToList();
    ASSERT_EQ(pool.size(), 3u);
    // The two infantry kinds cost the same; the cavalry costs more and comes last.
    ASSERT_EQ(pool[2]->type(), LandUnitType::C);
    test_support::ScriptRolls({roll});
    EXPECT_TRUE(force->PreComputeLosses(1, false));
    EXPECT_EQ(MarkedPositions(pool), std::set<int>{roll - 1}) << "roll " << roll;
  }
}

TEST_F(LandLossesTest, NoCombinationForALossOfZeroOrAPoolSmallerThanTheLoss) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 2));
  SetRows({Row(GameEntityRulesType::LossSteps, 0)}, 0);
  EXPECT_FALSE(force->PreComputeLosses(0, false));
  EXPECT_EQ(Marked(*force), 0);
  SetRows({Row(GameEntityRulesType::LossSteps, 3)}, 3);
  EXPECT_FALSE(force->PreComputeLosses(3, false));
  EXPECT_EQ(Marked(*force), 0);
}

TEST_F(LandLossesTest, WhenNoCombinationSatisfiesTheRowsNoUnitIsLeftMarked) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 4));
  (*force)[3]->DestroyWithoutRecordingLoss(true);
  SetRows({Row(GameEntityRulesType::LossSteps, 3)}, 2);
  EXPECT_FALSE(force->PreComputeLosses(2, false));
  EXPECT_EQ(Marked(*force), 0);
}

TEST_F(LandLossesTest, WithoutRowsNothingIsSearchedAndNoMarkChanges) {
  auto force = SuppliedAt(503, Units(LandUnitType::I, 3));
  (*force)[0]->DestroyWithoutRecordingLoss(true);
  event->SetRules(std::make_shared<GameEntityRulesList>());
  EXPECT_FALSE(force->PreComputeLosses(1, false));
  EXPECT_TRUE((*force)[0]->isDestroyed());
  GE::Remove<LossGameEvent>();
  EXPECT_FALSE(force->PreComputeLosses(1, false));
  EXPECT_TRUE((*force)[0]->isDestroyed());
}

// Ten kinds of four units each and a loss of 10 that must include cavalry, the dearest kind:
// some 850 million combinations, of which the search may only walk the first few.
TEST_F(LandLossesTest, ALossOfTenAmongFortyUnitsAnswersAtOnce) {
  std::vector<LandUnitPtr> units;
  for (NationType nation : {NationType::FR, NationType::AU})
    for (LandUnitType type : {LandUnitType::I, LandUnitType::K, LandUnitType::L, LandUnitType::M})
      units = Join(units, Units(type, 4, nation));
  units = Join(units, Units(LandUnitType::GI, 4));
  units = Join(units, Units(LandUnitType::C, 4));
  auto force = SuppliedAt(503, units);
  SetRows({Row(GameEntityRulesType::LossSteps, 10), Row(GameEntityRulesType::CombatLossCavalryCharge, 0)}, 10);
  event->SetLandBattle(GuardBattle());
  EXPECT_TRUE(force->PreComputeLosses(10, false));
  EXPECT_EQ(Marked(*force), 10);
  EXPECT_GE(force->CavalrySteps(false) - force->NonDestroyedCavalrySteps(), 1);
}

// The search itself, on synthetic pools whose combination counts reach each threshold.

TEST_F(LandLossesTest, AtTwentyThousandCombinationsTheFirstValidOneIsKept) {
  auto pool = Fresh(21);
  ASSERT_GE(Combinations<LandUnitPtr>::CombinationCount(21, 5), 20000u);
  int checks = 0;
  // Valid once position 3 is marked; later positions are cheaper, yet the first valid one stays.
  auto valid = [&] {
    ++checks;
    return pool[3]->isDestroyed();
  };
  auto value = [&](const LandUnitPtr& unit) {
    return 100 - int(std::find(pool.begin(), pool.end(), unit) - pool.begin());
  };
  EXPECT_TRUE(LandForce::ChooseLossCombination(pool, 5, valid, value));
  EXPECT_EQ(MarkedPositions(pool), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(checks, 1);
}

struct ThresholdCase {
  int poolSize;
  int loss;
  // Checks made before the search stops: all of them below 1000 combinations.
  int expectedChecks;
};

class LandLossesThreshold : public LossesTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Every combination valid and of equal value: the search stops at the eleventh valid one from 5000
// combinations, at the hundred-and-first from 1000, and walks them all below.
TEST_P(LandLossesThreshold, EqualValidCombinationsStopTheSearchAtTheThreshold) {
  const ThresholdCase& c = GetParam();
  auto pool = Fresh(c.poolSize);
  int checks = 0;
  auto valid = [&] {
    ++checks;
    return true;
  };
  test_support::ScriptRolls({1});
  EXPECT_TRUE(LandForce::ChooseLossCombination(pool, c.loss, valid, [](const LandUnitPtr&) { return 7; }));
  EXPECT_EQ(checks, c.expectedChecks);
  // The first combination was drawn; the one that stopped the search is not left marked.
  std::set<int> first;
  for (int i = 0; i < c.loss; ++i) first.insert(i);
  EXPECT_EQ(MarkedPositions(pool), first);
}

INSTANTIATE_TEST_SUITE_P(Counts, LandLossesThreshold,
                         ::testing::Values(ThresholdCase{17, 5, 11}, ThresholdCase{14, 5, 101},
                                           ThresholdCase{10, 3, 120}),
                         [](const auto& info) {
                           return test_support::PlainNames("Pool", info.param.poolSize, "Loss", info.param.loss);
                         });

TEST_F(LandLossesTest, TheEleventhValidCombinationStopsTheSearchAndOneOfTheTenIsMarked) {
  auto pool = Fresh(17);  // 6188 combinations
  test_support::ScriptRolls({10});
  EXPECT_TRUE(LandForce::ChooseLossCombination(
      pool, 5, [] { return true; }, [](const LandUnitPtr&) { return 1; }));
  // The tenth combination in order is {0, 1, 2, 3, 13}; the eleventh, {0, 1, 2, 3, 14}, is unmarked.
  EXPECT_EQ(MarkedPositions(pool), (std::set<int>{0, 1, 2, 3, 13}));
}

TEST_F(LandLossesTest, ACheaperValidCombinationReplacesTheBestSoFar) {
  auto pool = Fresh(4);
  const std::vector<int> values{5, 3, 3, 9};
  auto value = [&](const LandUnitPtr& unit) {
    return values[std::size_t(std::find(pool.begin(), pool.end(), unit) - pool.begin())];
  };
  test_support::ScriptRolls({2});
  EXPECT_TRUE(LandForce::ChooseLossCombination(
      pool, 1, [] { return true; }, value));
  EXPECT_EQ(MarkedPositions(pool), std::set<int>{2});
}

TEST_F(LandLossesTest, AnInvalidCombinationIsUnmarkedBeforeTheNext) {
  auto pool = Fresh(5);
  int checks = 0;
  auto valid = [&] {
    ++checks;
    // Exactly the two units of the combination being tried are marked.
    EXPECT_EQ(Marked(pool), 2);
    return false;
  };
  EXPECT_FALSE(LandForce::ChooseLossCombination(pool, 2, valid, [](const LandUnitPtr&) { return 1; }));
  EXPECT_EQ(checks, 10);
  EXPECT_EQ(Marked(pool), 0);
}

// Rows that no choice can meet must not keep the search busy through all 847 million combinations
// of 10 among 40.
TEST_F(LandLossesTest, ASearchWithoutAnyValidCombinationGivesUpAndLeavesNothingMarked) {
  auto pool = Fresh(40);
  int checks = 0;
  auto valid = [&] {
    ++checks;
    return false;
  };
  EXPECT_FALSE(LandForce::ChooseLossCombination(pool, 10, valid, [](const LandUnitPtr&) { return 1; }));
  EXPECT_EQ(checks, LandForce::kLossCheckMaximumTrials);
  EXPECT_EQ(Marked(pool), 0);
  EXPECT_TRUE(test_support::LogContains("Loss search gave up after 20000 of 847660528 combinations"));
}

// Attrition.

// Seven units on a hex of Austria, supplied, in May, with a scenario bonus of 0: no modifier, so
// face 5 reads 2.1 on the 6-10 row. In the attrition segment the cavalry row holds the proposal to
// a cavalry step.
TEST_F(LandLossesTest, AttritionWithCavalryBuildsTheStepsAndCavalryRowsAndMarksACavalryStep) {
  SetSegment<AttritionSegment>(2505, SideType::ProFrench);
  auto force = SuppliedAt(509, Join(Units(LandUnitType::I, 6), Units(LandUnitType::C, 1)));
  EXPECT_EQ(force->CheckAttrition(5), 2);
  EXPECT_DOUBLE_EQ(force->attrition, 2.1);
  ASSERT_EQ(force->lossRules->size(), 2u);
  const GameEntityRulesData& steps = *(*force->lossRules)[0];
  EXPECT_EQ(steps.ruleType, GameEntityRulesType::LossSteps);
  EXPECT_EQ(steps.textKey, L::Str("CombatLoss_Steps") + " (2)");
  EXPECT_EQ(steps.value, 2);
  const GameEntityRulesData& cavalry = *(*force->lossRules)[1];
  EXPECT_EQ(cavalry.ruleType, GameEntityRulesType::Cavalry);
  EXPECT_EQ(cavalry.textKey, L::Str("CombatLoss_Cavalry"));
  EXPECT_EQ(cavalry.value, 2);
  EXPECT_EQ(event->rules(), force->lossRules);
  EXPECT_EQ(event->lossToTake, 2);
  EXPECT_EQ(Marked(*force), 2);
  EXPECT_EQ(force->NonDestroyedCavalrySteps(), 0);
}

TEST_F(LandLossesTest, AttritionWithoutCavalryBuildsOnlyTheStepsRow) {
  auto force = SuppliedAt(509, Units(LandUnitType::I, 7));
  EXPECT_EQ(force->CheckAttrition(5), 2);
  ASSERT_EQ(force->lossRules->size(), 1u);
  EXPECT_EQ((*force->lossRules)[0]->ruleType, GameEntityRulesType::LossSteps);
  EXPECT_EQ(Marked(*force), 2);
}

TEST_F(LandLossesTest, DoubleAttritionAddsTheValueOfASecondRoll) {
  for (bool byScenario : {true, false}) {
    auto force = SuppliedAt(byScenario ? 509 : 510, Join(Units(LandUnitType::I, 6), Units(LandUnitType::C, 1)));
    losses->doubleAttrition = byScenario;
    force->willGetDoubleAttrition = !byScenario;
    test_support::ScriptRolls({3});
    EXPECT_EQ(force->CheckAttrition(5), 3) << byScenario;
    EXPECT_DOUBLE_EQ(force->attrition, 3.1);
    EXPECT_EQ(force->lossRules->size(), 2u);
    EXPECT_EQ(Marked(*force), 3);
  }
}

TEST_F(LandLossesTest, AScenarioThatRefusesAttritionCostsNothing) {
  auto force = SuppliedAt(509, Units(LandUnitType::I, 7));
  losses->mayAttrition = false;
  force->attrition = 3;
  EXPECT_EQ(force->CheckAttrition(6), 0);
  EXPECT_EQ(force->attrition, 0);
  EXPECT_EQ(Marked(*force), 0);
}

TEST_F(LandLossesTest, ADieRollOutsideOneToSixIsRefusedAndLogged) {
  auto force = SuppliedAt(509, Units(LandUnitType::I, 25));
  for (int roll : {0, 7, -3}) {
    force->attrition = 3;
    EXPECT_EQ(force->CheckAttrition(roll), 0) << roll;
    EXPECT_EQ(force->attrition, 0);
    EXPECT_EQ(Marked(*force), 0);
    EXPECT_TRUE(test_support::LogContains("refused die roll " + std::to_string(roll)));
  }
}

}  // namespace
}  // namespace forces_test
