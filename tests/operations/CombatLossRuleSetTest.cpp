// Tests of a side's loss rows after a battle round: which rows apply, the pruning until the side's
// units can take the loss, and the rows kept per battle and side for the rest of the round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "operations/OperationsFixture.h"
#include "units/Leader.h"

namespace {

using GT = GameEntityRulesType;
using LT = LandUnitType;
using operations_test::OperationsTest;

class CombatLossRuleSetTest : public OperationsTest {
 protected:
  // Battle 1 sends the French from 505 against four Austrian infantry steps on 506. No attacker is
  // made here: attacker is filled by RowsFor, so Marked must not be called before it.
  void SetUp() override {
    OperationsTest::SetUp();
    prussia = Major(NationType::PR, SideType::ProFrench, {0, 1, 0, 1}, 3, 1, 1);
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    defender = Fighting(battle, 506, Austrian(LT::I, 4));
  }

  // The rows the French attackers get for a loss of n steps and the given morale loss.
  std::vector<GT> RowsFor(const std::vector<LandUnitPtr>& units, int n, int moraleLoss) {
    // Each call commits another force to the battle, so a test that wants the losses worked out
    // again for the same units calls PreComputeLosses itself.
    attacker = Fighting(battle, 505, units);
    battle->attackerLoss = n;
    battle->attackerMoraleLoss = moraleLoss;
    // The call reads both losses, so they are set first. It leaves two results: the rows in the
    // LossGameEvent and the destroyed flags on the units that meet them.
    battle->PreComputeLosses(SideType::ProFrench);
    std::vector<GT> types;
    // The row order is kept, so comparing the vectors also checks the order in which the rows
    // stand.
    for (const auto& row : *GE::Get<LossGameEvent>()->rules()) types.push_back(row->ruleType);
    return types;
  }

  // Counts the attacker's units flagged as destroyed. In these tests each flagged unit stands for
  // one lost step, so the count can be compared with n.
  int Marked() const {
    int marked = 0;
    for (const auto& unit : attacker->GetLandUnits()) marked += unit->isDestroyed() ? 1 : 0;
    return marked;
  }

  std::shared_ptr<Nation> prussia;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(CombatLossRuleSetTest, EachRowAppliesUnderItsOwnCondition) {
  struct Case {
    std::string name;
    // Units come from a function so that each case builds its own after Fresh(); flags set on one
    // case's units cannot reach the next.
    std::function<std::vector<LandUnitPtr>()> units;
    std::function<void()> arrange;
    int n;
    int moraleLoss;
    std::vector<GT> rows;
  };
  auto mixedMorale = [] { return Join(French(LT::I, 3), French(LT::L, 2)); };
  // Both nations bring plain infantry, so the force differs in colour but brings no morale row.
  auto twoColours = [] { return Join(French(LT::I, 3), Units(LT::I, 2, NationType::PR)); };
  // Beside LossSteps, no case has more special rows than steps to lose. With a charge and n = 2,
  // the charge row takes one place and one is left for the morale row; with Guard and cavalry both
  // places are gone.
  const std::vector<Case> cases = {
      {"one step never brings the cavalry row",
       [] { return Join(French(LT::I, 3), French(LT::C, 2)); },
       [] {},
       1,
       1,
       {GT::LossSteps}},
      {"two steps with a morale loss and cavalry",
       [] { return Join(French(LT::I, 3), French(LT::C, 2)); },
       [] {},
       2,
       1,
       {GT::LossSteps, GT::Cavalry}},
      {"no morale loss, no cavalry row",
       [] { return Join(French(LT::I, 3), French(LT::C, 2)); },
       [] {},
       2,
       0,
       {GT::LossSteps}},
      {"a charging side loses a horse whatever its morale loss",
       [] { return Join(French(LT::I, 3), French(LT::C, 2)); },
       [this] { battle->cavalryCharge = {SideType::ProFrench}; },
       1,
       0,
       {GT::LossSteps, GT::CombatLossCavalryCharge}},
      {"two morale values and more steps than special rows",
       mixedMorale,
       [] {},
       3,
       0,
       {GT::LossSteps, GT::CombatLossMorale}},
      {"a charge leaves room for the morale row at two steps",
       [] { return Join(French(LT::C, 3), French(LT::L, 2)); },
       [this] { battle->cavalryCharge = {SideType::ProFrench}; },
       2,
       0,
       {GT::LossSteps, GT::CombatLossCavalryCharge, GT::CombatLossMorale}},
      {"two colours and a battle leader",
       twoColours,
       [this] { battle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney); },
       3,
       0,
       {GT::LossSteps, GT::CombatLossColor}},
      {"two colours without a battle leader", twoColours, [] {}, 3, 0, {GT::LossSteps}},
      {"Guard and cavalry at two steps leave no morale or colour row",
       [] {
         // This force has Guard, cavalry, two morale values and two colours, so only the lack of
         // steps can keep the last two rows out.
         return Join(Join(French(LT::GI, 1), French(LT::C, 1)),
                     Join(French(LT::L, 2), Units(LT::I, 2, NationType::PR)));
       },
       [this] {
         battle->frenchImperialGuard = true;
         battle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
       },
       2,
       1,
       {GT::LossSteps, GT::CombatLossGuard, GT::Cavalry}},
  };
  for (const auto& c : cases) {
    // The state is rebuilt first and arranged second, because arrange writes to the current
    // battle. RowsFor comes last since it computes the result.
    Fresh();
    c.arrange();
    EXPECT_EQ(RowsFor(c.units(), c.n, c.moraleLoss), c.rows) << c.name;
    // Exactly n units are marked even when several rows apply: two units must meet all three rows
    // of the charge and morale case.
    EXPECT_EQ(Marked(), c.n) << c.name << ": the rows found a combination";
  }
}

TEST_F(CombatLossRuleSetTest, RowsTheUnitsCannotMeetArePrunedFromTheLast) {
  // The Guard committed, but no Guard unit in the force: the Guard row cannot be met.
  battle->frenchImperialGuard = true;
  // Three infantry units can give one step, so only the Guard row goes and LossSteps stays. The
  // single marked unit shows that a combination was found after the pruning.
  EXPECT_EQ(RowsFor(French(LT::I, 3), 1, 1), std::vector<GT>{GT::LossSteps});
  EXPECT_EQ(Marked(), 1);
}

TEST_F(CombatLossRuleSetTest, NoRowIsLeftWhenEvenTheStepsCannotBeTaken) {
  // Three steps are asked of two units, so LossSteps itself is pruned. The event still holds a
  // list, an empty one, and no unit is marked.
  EXPECT_TRUE(RowsFor(French(LT::I, 2), 3, 0).empty());
  EXPECT_EQ(Marked(), 0);
}

TEST_F(CombatLossRuleSetTest, TheRowsTextsShowTheirFigures) {
  battle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
  // The L unit brings a second morale value and the Prussians a second colour. Three steps leave
  // room for both special rows.
  RowsFor(Join(French(LT::I, 3), Join(French(LT::L, 1), Units(LT::I, 2, NationType::PR))), 3, 0);
  const auto& rows = *GE::Get<LossGameEvent>()->rules();
  // The size is asserted because the lines below index the rows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->textKey, L::Str("CombatLoss_Steps") + " (3)");
  EXPECT_EQ(rows[0]->value, 3);
  EXPECT_EQ(rows[1]->textKey, L::Str("CombatLoss_Morale") + " (3)");
  EXPECT_EQ(rows[2]->textKey, L::Str("CombatLoss_Color") + " (" + battle->attackingLeader->DisplayedName() + ")");
  for (const auto& row : rows) EXPECT_FALSE(row->isWarning);
}

TEST_F(CombatLossRuleSetTest, TheRowsOfABattleAndSideAreKeptForTheRound) {
  // The key is the battle number followed directly by the side's name.
  EXPECT_EQ(CombatLossSegment::RuleSetKey(3, SideType::ProFrench), "3ProFrench");
  RowsFor(Join(French(LT::I, 3), French(LT::C, 2)), 2, 1);
  auto first = GE::Get<LossGameEvent>()->rules();
  // Checked before the lookup, because operator[] on a map would insert a missing key.
  ASSERT_TRUE(CombatLossSegment::ruleSetCache.contains("1ProFrench"));
  // This compares pointers: the event and the cache share one list.
  EXPECT_EQ(CombatLossSegment::ruleSetCache["1ProFrench"], first);
  // The battle changes, but the round's rows stay.
  battle->attackerMoraleLoss = 0;
  battle->PreComputeLosses(SideType::ProFrench);
  // Without a morale loss the cavalry row would no longer apply, yet the same two rows come back,
  // because the key is already in the cache.
  EXPECT_EQ(GE::Get<LossGameEvent>()->rules(), first);
  EXPECT_EQ(first->size(), 2u);
  CombatLossSegment::ResetCache();
  battle->PreComputeLosses(SideType::ProFrench);
  auto rebuilt = GE::Get<LossGameEvent>()->rules();
  // The test still holds the first list, so its address cannot be reused and different pointers do
  // mean a new list.
  EXPECT_NE(rebuilt, first);
  EXPECT_EQ(rebuilt->size(), 1u) << "no cavalry row without a morale loss";
}

TEST_F(CombatLossRuleSetTest, ANewGameForgetsTheKeptRows) {
  RowsFor(French(LT::I, 3), 1, 0);
  // Without this check the test would also pass if nothing had been cached at all.
  ASSERT_FALSE(CombatLossSegment::ruleSetCache.empty());
  // The cache is static and keyed by number and side, so battle 1 of the next game would otherwise
  // find the rows of this one.
  GD::Clear();
  EXPECT_TRUE(CombatLossSegment::ruleSetCache.empty());
}

}  // namespace
