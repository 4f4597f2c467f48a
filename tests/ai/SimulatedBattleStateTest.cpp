// The round rules of the simulated battle: strength with supply, odds, the end estimate, the
// Guard, the units lost, joins and the assault defender broken in its city.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/SimulatedBattleFixture.h"

namespace ai_test {
namespace {

using U = LandUnitType;
using CL = CombatLossType;
constexpr int ATT = SimulatedLandBattleState::ATTACKER;
constexpr int DEF = SimulatedLandBattleState::DEFENDER;

class SimulatedBattleStateTest : public SimulatedBattleTest {
 protected:
  // Supplied Austrian attackers, French ones that no area feeds there, Austrian defenders.
  std::shared_ptr<SimulatedLandBattle> Fight(int supplied, int unsupplied, int defending, bool assault = false) {
    // A count of 0 adds no force at all, so Fight(0, 0, 0) yields a battle with two empty groups.
    // That is how the tests reach the divisions by zero.
    std::vector<LandForcePtr> attackers;
    if (supplied > 0) attackers.push_back(Force(NationType::AU, supplied));
    if (unsupplied > 0) attackers.push_back(Force(NationType::FR, unsupplied));
    std::vector<LandForcePtr> defenders;
    if (defending > 0) defenders.push_back(Force(NationType::AU, defending));
    auto battle = Battle(Group(attackers), Group(defenders));
    battle->isAssault = assault;
    return battle;
  }
  // Builds the battle's states and hands back a copy of the first, so a test can change the round
  // or the losses without touching the battle's own list. Settings on the battle are made before
  // this call, because the state takes over some of them, such as the Guard flag.
  static SimulatedLandBattleState Root(SimulatedLandBattle& battle) {
    battle.InitStates(false);
    return battle.States().front();
  }
};

TEST_F(SimulatedBattleStateTest, StrengthCountsHalfTheUnsuppliedAttackersAndDoublesAGarrison) {
  struct Case {
    int supplied, unsupplied, defending;
    bool assault;
    int attackingSP, defendingSP;
    BattleRatioType ratio;
    bool superior;
  };
  using R = BattleRatioType;
  // Half of the unsupplied steps is rounded up: 10 + 3 counts 12, and 3 alone count 2. A garrison
  // of 4 counts 8 in an assault, and the ratio sets the larger side over the smaller, so 4 against
  // 8 is two to one. 10 against 3 shares that column with 10 against 4 but is superior. Without a
  // defender the ratio is four to one, with nobody at all one to one.
  const std::vector<Case> cases{
      {10, 3, 4, false, 12, 4, R::R2vs1, false}, {0, 3, 2, false, 2, 2, R::R1vs1, false},
      {4, 0, 4, true, 4, 8, R::R2vs1, false},    {12, 0, 3, false, 12, 3, R::R4vs1, true},
      {10, 0, 3, false, 10, 3, R::R2vs1, true},  {10, 0, 4, false, 10, 4, R::R2vs1, false},
      {5, 0, 3, false, 5, 3, R::R3vs2, false},   {3, 0, 0, false, 3, 0, R::R4vs1, true},
      {0, 0, 0, false, 0, 0, R::R1vs1, false},
  };
  for (const Case& c : cases) {
    auto battle = Fight(c.supplied, c.unsupplied, c.defending, c.assault);
    auto root = Root(*battle);
    SCOPED_TRACE(testing::Message() << c.supplied << "+" << c.unsupplied << " against " << c.defending);
    EXPECT_EQ(root.SuppliedAttackingSP(), c.supplied);
    EXPECT_EQ(root.UnSuppliedAttackingSP(), c.unsupplied);
    EXPECT_EQ(root.AttackingSP(), c.attackingSP);
    EXPECT_EQ(root.DefendingSP(), c.defendingSP);
    EXPECT_EQ(root.LargerForceVSSmallerForceRatio(), c.ratio);
    EXPECT_EQ(root.SuperiorRatio(), c.superior);
    EXPECT_EQ(root.AttackersAreLargerOrEqual(), c.attackingSP >= c.defendingSP);
    // Losses are sized by the bare steps, with neither the halving for supply nor the doubling of
    // a garrison.
    EXPECT_EQ(root.SmallerCombatStepsForLosses(), std::min(c.supplied + c.unsupplied, c.defending));
  }
  // Valuing the enemy's attack while moving, the computer counts every step of it as supplied.
  auto threat = Fight(10, 3, 4);
  // The same 10 + 3 that counted 12 in the table now counts 13.
  threat->attackerSide = SideType::ProFrench;
  auto root = Root(*threat);
  EXPECT_TRUE(root.isEnemyThreatComputation);
  EXPECT_EQ(root.AttackingSP(), 13);
  // The raw ratio follows floating-point division: 0 by 0 gives NaN and 3 by 0 infinity. Code that
  // reads it has to expect both, unlike the ratio column, which has a value for these cases.
  EXPECT_TRUE(std::isnan(Root(*Fight(0, 0, 0)).RawRatio()));
  EXPECT_TRUE(std::isinf(Root(*Fight(3, 0, 0)).RawRatio()));
}

TEST_F(SimulatedBattleStateTest, TheSecondRoundEndsTheBattleWithTheEstimatedWinner) {
  struct Case {
    int supplied, unsupplied, defending;
    double attackerWins, defenderWins;
  };
  // The chance grows with the odds: 6 against 5 gives 0.1, 10 against 4 gives 0.3, 10 against 3,
  // already superior, gives 0.5 and 12 against 3 gives 0.8. Equal sides give no chance to either.
  // In the last row the 12 unsupplied steps still count 6, twice the defenders, yet yield 0.
  const std::vector<Case> cases{
      {12, 0, 3, 0.8, 0},
      {10, 0, 4, 0.3, 0},
      {2, 0, 2, 0, 0},
      {3, 0, 12, 0, 0.8},
      {6, 0, 5, 0.1, 0},
      {5, 0, 5, 0, 0},
      {10, 0, 3, 0.5, 0},
      // A win the attacker cannot supply counts for nothing.
      {0, 12, 3, 0, 0},
  };
  for (const Case& c : cases) {
    auto battle = Fight(c.supplied, c.unsupplied, c.defending);
    auto state = Root(*battle);
    if (c.unsupplied == 0) {
      ASSERT_EQ(state.AttackerModifier(), 0);
    }
    state.round = 2;
    state.CheckIfBattleOver();
    SCOPED_TRACE(testing::Message() << c.supplied << "+" << c.unsupplied << " against " << c.defending);
    EXPECT_TRUE(state.isOver);
    EXPECT_NEAR(state.chanceToWin[ATT], c.attackerWins, 1e-12);
    EXPECT_NEAR(state.chanceToWin[DEF], c.defenderWins, 1e-12);
  }
}

TEST_F(SimulatedBattleStateTest, AFirstRoundStateEndsOnlyWhenMoraleOrStepsAreGone) {
  auto battle = Fight(4, 0, 3);
  auto state = Root(*battle);
  state.round = 1;
  state.CheckIfBattleOver();
  EXPECT_FALSE(state.isOver);
  EXPECT_EQ(state.chanceToWin, (std::array<double, 2>{0, 0}));
  // The same state is checked again after a morale loss of 5 on a force of 3 steps. Unlike the
  // second-round estimate, a finished side gives its opponent a full chance of 1.
  state.moraleLoss[DEF] = 5;
  state.CheckIfBattleOver();
  EXPECT_TRUE(state.isOver);
  EXPECT_EQ(state.chanceToWin, (std::array<double, 2>{1, 0}));
}

TEST_F(SimulatedBattleStateTest, TheGuardsSideLosesAllItsMoraleWhenTheGuardGivesWay) {
  struct Case {
    bool guard;
    int round;
    CL attackerLoss;
    int moraleLoss;
  };
  // With the Guard in the first round D1 and D2 both cost 3, so the figure does not come from the
  // letter. L costs no morale, so the Guard has not given way, and in round 2 the D2 costs its
  // plain 2 again.
  const std::vector<Case> cases{
      {true, 1, CL::D2, 3}, {true, 1, CL::D1, 3}, {false, 1, CL::D2, 2}, {true, 1, CL::L, 0}, {true, 2, CL::D2, 2}};
  for (const Case& c : cases) {
    // The pro-French side attacks with 2 steps against 6: it is the smaller side.
    auto battle = SimulatedLandBattle::Create(Group({Force(NationType::FR, 2)}), Group({Force(NationType::AU, 6)}),
                                              attackHex, defenseHex, SideType::ProFrench);
    battle->frenchImperialGuard = c.guard;
    auto state = Root(*battle);
    EXPECT_EQ(state.frenchImperialGuard, (std::array<bool, 2>{c.guard, false}));
    state.round = c.round;
    test_support::SeedRandom(7);
    // The first letter goes to the larger side and the second to the smaller, here the attacker
    // with 2 steps against 6. The seed is set first because the lost units are drawn at random.
    state.ApplyLosses({CL::L, c.attackerLoss});
    EXPECT_EQ(state.moraleLoss[ATT], c.moraleLoss) << c.guard << " " << c.round << " " << EnumName(c.attackerLoss);
  }
  // Defending, the Guard still belongs to the pro-French side.
  auto battle = Battle(Group({Force(NationType::AU, 6)}), Group({Force(NationType::FR, 2)}));
  battle->frenchImperialGuard = true;
  EXPECT_EQ(Root(*battle).frenchImperialGuard, (std::array<bool, 2>{false, true}));
}

TEST_F(SimulatedBattleStateTest, TheGuardAndChargesWeighOnTheModifierOfTheFirstRoundStates) {
  struct Case {
    bool guard;
    std::vector<SideType> charges;
    int round;
    int modifier;
  };
  // The attacker's Guard adds 3; a charge adds 1 for the attacking side and takes 1 off for the
  // other, so the Guard with its own side's charge makes 4. In round 0 the Guard and the enemy's
  // charge, which would make 2, count nothing, nor does the Guard in round 2.
  const std::vector<Case> cases{{true, {}, 1, 3},
                                {false, {SideType::AntiFrench}, 1, -1},
                                {false, {SideType::ProFrench}, 1, 1},
                                {true, {SideType::ProFrench}, 1, 4},
                                {true, {SideType::AntiFrench}, 0, 0},
                                {true, {}, 2, 0}};
  for (const Case& c : cases) {
    auto battle = Fight(4, 0, 4);
    battle->frenchImperialGuard = c.guard;
    // The pro-French side attacks, so the Guard is the attacker's.
    battle->attackerSide = SideType::ProFrench;
    battle->cavalryCharge = c.charges;
    auto state = Root(*battle);
    state.round = c.round;
    EXPECT_EQ(state.AttackerModifier(), c.modifier) << c.guard << " " << c.round;
  }
}

TEST_F(SimulatedBattleStateTest, LostUnitsAreDrawnAlternatelyFromTheUnitsOfTheSidesMoraleAndTheRest) {
  struct Case {
    int moraleLossThisRound;
    // Places in the force: 0 infantry, 1 cavalry, 2 Guard infantry, 3 Guard cavalry. Both rows
    // take one of the morale pair, then one of the Guard, then the pair's other unit, as in 1, 2,
    // 0. The morale loss of the round changes which of the pair goes first.
    std::vector<int> lost;
    int higherLoss;
  };
  // Morale 2: the infantry and the cavalry; the rest: the Guard's infantry and cavalry.
  const std::vector<Case> cases{{1, {1, 2, 0}, 1}, {0, {0, 2, 1}, 0}};
  for (const Case& c : cases) {
    auto attackers = Force(NationType::FR, 0);
    for (U type : {U::I, U::C, U::GI, U::GC}) attackers->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
    auto battle = Battle(Group({attackers}), Group({Force(NationType::AU, 4)}));
    auto state = Root(*battle);
    ASSERT_EQ(state.Morale()[ATT], 2);
    test_support::ScriptRolls({1, 1, 1});
    state.PreComputeLosses(1, 3, c.moraleLossThisRound);
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    std::vector<int> lost;
    for (int i = 0; i < state.LostUnitCount(ATT); ++i) lost.push_back(state.LostUnit(ATT, i));
    EXPECT_EQ(lost, c.lost);
    EXPECT_EQ(state.higherLoss[ATT], c.higherLoss);
  }
}

TEST_F(SimulatedBattleStateTest, ALossAboveTheSidesUnitsLosesEachOfThemOnce) {
  auto battle = Fight(2, 0, 5);
  auto state = Root(*battle);
  test_support::SeedRandom(3);
  state.PreComputeLosses(1, 5, 0);
  ASSERT_EQ(state.LostUnitCount(ATT), 2);
  EXPECT_NE(state.LostUnit(ATT, 0), state.LostUnit(ATT, 1));
  // Later rounds pick from the full forces again: a unit may be lost twice.
  state.PreComputeLosses(1, 2, 0);
  // The count adds up over calls on one state: 2 units from the first and 2 more from the second.
  EXPECT_EQ(state.LostUnitCount(ATT), 4);
}

TEST_F(SimulatedBattleStateTest, AGarrisonBrokenInItsCityIsLostWhole) {
  struct Case {
    bool assault;
    int defenderLost;
  };
  for (const Case& c : std::vector<Case>{{true, 3}, {false, 1}}) {
    // The garrison's 3 steps count 6 in the assault and tie with the attackers' 6. Without the
    // assault the same D3 costs one unit instead of all three.
    auto battle = Fight(6, 0, 3, c.assault);
    auto state = Root(*battle);
    state.round = 1;
    test_support::SeedRandom(5);
    // The attackers are the larger side on a tie: the defender takes the second letter.
    state.ApplyLosses({CL::None, CL::D3});
    EXPECT_EQ(state.LostUnitCount(ATT), 0) << "the attacker loses nothing";
    EXPECT_EQ(state.LostUnitCount(DEF), c.defenderLost) << c.assault;
  }
}

TEST_F(SimulatedBattleStateTest, SupportJoinsAfterTheSecondRoundOnARollAboveFour) {
  struct Case {
    int round;
    std::vector<int> rolls;
    int groupSize;
    int leadership;
    bool joins;
    int moraleLoss;
  };
  // A 5 joins and a 4 does not, but a leader of 1 lifts the 4 to 5. A joining group of 4 wipes out
  // the morale loss of 2, while a group of 1 leaves it as it is. In round 1 there is no attempt,
  // so no roll is scripted.
  const std::vector<Case> cases{
      {2, {5}, 4, -1, true, 0}, {2, {4}, 4, -1, false, 2}, {2, {4}, 4, 1, true, 0},
      {2, {6}, 1, -1, true, 2}, {1, {}, 4, -1, false, 2},
  };
  for (const Case& c : cases) {
    auto group = Force(NationType::AU, c.groupSize);
    if (c.leadership >= 0) group->AddLandUnit(Leader::BuildLeaderForSimulation(NationType::AU, c.leadership));
    SimulatedLandBattle::SupportGroup support;
    // The support is indexed by the hex number less one.
    support[attackHex - 1] = Group({group});
    auto battle = Battle(Group({Force(NationType::AU, 3)}), Group({Force(NationType::AU, 3)}), support);
    auto state = Root(*battle);
    state.round = c.round;
    state.moraleLoss[ATT] = 2;
    test_support::ScriptRolls(c.rolls);
    state.JoinAttempts();
    SCOPED_TRACE(testing::Message() << "round " << c.round << ", group of " << c.groupSize);
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    EXPECT_EQ(state.HasJoined(ATT, 0), c.joins);
    // A leader adds no steps: the joined side has 3 + 4 = 7 with or without one.
    EXPECT_EQ(state.CombatSteps(ATT), c.joins ? 3 + c.groupSize : 3);
    EXPECT_EQ(state.moraleLoss[ATT], c.moraleLoss);
  }
}

}  // namespace
}  // namespace ai_test
