// Tests of land force groups: per-force views, the operators, side filters, main colours, battle
// leader, morale, odds and the power set.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;

class LandForceGroupTest : public ForcesTest {
 protected:
  static std::shared_ptr<Leader> Named(LeaderName name) { return std::make_shared<Leader>(name); }
  static LandForceGroup Group(const std::vector<LandForcePtr>& forces) { return LandForceGroup(forces); }
};

// A view is a new force object with its own selection, but the units in it are shared with the
// source force.
TEST_F(LandForceGroupTest, ForEachKeepGivesOneViewPerForceInReverseOrderWithTheSameUnits) {
  auto a = Place(606, Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1)));
  auto b = Place(606, Units(LandUnitType::I, 1));
  auto c = Place(607, Units(LandUnitType::C, 2));
  auto cavalry = [](const LandUnitPtr& unit) { return unit->type() == LandUnitType::C; };
  // The cavalry filter leaves nothing of b, yet b still gets a view with a count of 0, so the
  // views match the forces one to one.
  LandForceGroup views = Group({a, b, c}).ForEachKeep(cavalry);
  ASSERT_EQ(views.Count(), 3);
  EXPECT_EQ(views[0]->number, c->number);
  EXPECT_EQ(views[1]->number, b->number);
  EXPECT_EQ(views[2]->number, a->number);
  EXPECT_EQ(views[0]->Count(), 2);
  EXPECT_EQ(views[1]->Count(), 0);
  ASSERT_EQ(views[2]->Count(), 1);
  // The cavalry step sits at index 2 of a, behind two infantry steps. Pointer equality shows that
  // it was not copied, and a still holds all 3 units.
  EXPECT_EQ((*views[2])[0], (*a)[2]);
  EXPECT_EQ(a->Count(), 3);
  EXPECT_NE(views[0], c);
}

// The operators work on shared pointers, so a null operand is legal on either side.
TEST_F(LandForceGroupTest, TheOperatorsChangeTheirLeftOperandAndToleratePlaceholders) {
  auto a = Place(606, Units(LandUnitType::I, 1));
  auto b = Place(607, Units(LandUnitType::I, 1));
  std::shared_ptr<LandForceGroup> none;
  EXPECT_EQ(none + none, nullptr);
  auto right = std::make_shared<LandForceGroup>(std::vector<LandForcePtr>{a, b});
  // A null left operand can't be changed in place, so the sum comes back as a group holding the
  // right side's forces.
  auto made = none + right;
  ASSERT_TRUE(made);
  EXPECT_EQ(made->ToList(), (std::vector<LandForcePtr>{a, b}));
  auto left = std::make_shared<LandForceGroup>(std::vector<LandForcePtr>{a});
  EXPECT_EQ(left + none, left);
  // The sum is the left object itself, and duplicates are kept: a plus a, b gives a, a, b.
  EXPECT_EQ((left + right).get(), left.get());
  EXPECT_EQ(left->ToList(), (std::vector<LandForcePtr>{a, a, b}));
  // The result can be ignored because left itself changes. Only one occurrence goes: a, a, b minus
  // a leaves a, b.
  left - std::make_shared<LandForceGroup>(std::vector<LandForcePtr>{a});
  EXPECT_EQ(left->ToList(), (std::vector<LandForcePtr>{a, b}));
  // Subtracting from null gives an empty group, while adding null to null gives null.
  EXPECT_TRUE((none - right)->ToList().empty());
}

TEST_F(LandForceGroupTest, SideKeepsTheOrderAndBothKeepsEveryForce) {
  auto a = Place(606, Units(LandUnitType::I, 1));
  auto enemy = Place(607, Units(LandUnitType::I, 1, NationType::AU));
  auto b = Place(608, Units(LandUnitType::I, 1));
  LandForceGroup all = Group({a, enemy, b});
  EXPECT_EQ(all.Side(SideType::ProFrench).ToList(), (std::vector<LandForcePtr>{a, b}));
  EXPECT_EQ(all.Side(SideType::Both).ToList(), (std::vector<LandForcePtr>{a, enemy, b}));
}

TEST_F(LandForceGroupTest, MainColoursCountCombatStepsElseEveryUnit) {
  ::Color blue{0, 0, 1, 1};
  // There are no combat steps here, so the leaders themselves are counted, and blue wins two to
  // one.
  auto leaders = Place(606, {Named(LeaderName::Ney), Named(LeaderName::Lannes), Named(LeaderName::Charles)});
  ASSERT_EQ(leaders->MainColors().size(), 1u);
  EXPECT_TRUE(Nation::SameColor(leaders->MainColors()[0], blue));
  // Two steps against two is a tie, and both colours are returned.
  auto tied = Place(607, Join(Units(LandUnitType::I, 2), Units(LandUnitType::I, 2, NationType::AU)));
  auto colours = tied->MainColors();
  ASSERT_EQ(colours.size(), 2u);
  // Nation-colour order: the majors in play, from the last registered to the first.
  EXPECT_EQ(colours, Nation::NationsColors());
  // A group without units takes the first nation colour.
  EXPECT_EQ(LandForceGroup().MainColors(), std::vector<::Color>{Nation::NationsColors().front()});
}

TEST_F(LandForceGroupTest, MoraleTakesTheMostCommonValueTiesToTheLower) {
  movement->morales = {{LandUnitType::M, 0}, {LandUnitType::I, 2}};
  // Three steps have morale 0 and two have morale 2, so the most common value is 0. The mean is 4
  // / 5 = 0.8; with the flag set the answer is 1, a value that no unit has.
  auto force = Place(606, Join(Units(LandUnitType::M, 3), Units(LandUnitType::I, 2)));
  LandForceGroup group = force->landForceGroup();
  EXPECT_EQ(group.Morale(0, false), 0);
  EXPECT_EQ(group.Morale(0, true), 1);
  EXPECT_EQ(group.Morale(5, false), 0);
  EXPECT_EQ(group.MoraleGroups(), (std::vector<int>{0, 2}));
  auto even = Place(607, Join(Units(LandUnitType::M, 2), Units(LandUnitType::I, 2)));
  EXPECT_EQ(even->landForceGroup().Morale(0, false), 0);
  EXPECT_EQ(LandForceGroup().Morale(0, false), 0);
}

TEST_F(LandForceGroupTest, OddsRoundDownAndWithoutALiveEnemyAre99999) {
  auto own = Place(606, Units(LandUnitType::I, 7));
  // Hex 607 is still empty at this point, so this must come before the enemy is placed.
  EXPECT_EQ(own->OddsRatio(607), 99999);
  auto enemy = Place(607, Units(LandUnitType::I, 2, NationType::AU));
  // Seven steps against two make 3.5, which is cut to 3.
  EXPECT_EQ(own->OddsRatio(607), 3);
  // The destroyed units are only marked, not removed from the force here, so the odds must look at
  // live steps and not at the presence of a force.
  enemy->LandUnits->MarkAllUnitsAsDestroyed(true);
  EXPECT_EQ(own->OddsRatio(607), 99999);
  EXPECT_EQ(LandForceGroup().OddsRatio(607), 99999);
}

TEST_F(LandForceGroupTest, TheGroupBattleLeaderComesFromTheLargestForceAndTiesAreDrawn) {
  auto big = Place(606, Join(Units(LandUnitType::I, 4), {Named(LeaderName::Lannes), Named(LeaderName::Davout)}));
  auto small = Place(606, Join(Units(LandUnitType::I, 1), {Named(LeaderName::Napoleon)}));
  LandForceGroup group = Group({big, small});
  // Lannes and Davout tie in the larger force, and the scripted roll of 2 picks the second of
  // them. Napoleon is passed over because his force has one step against four.
  test_support::ScriptRolls({2});
  EXPECT_EQ(group.BattleLeader()->leaderName, LeaderName::Davout);
  // In a simulation every force of the group offers its leaders.
  EXPECT_EQ(group.BattleLeader(true)->leaderName, LeaderName::Napoleon);
  // A leader without combat steps beside him gives no battle leader.
  EXPECT_EQ(Group({Place(707, {Named(LeaderName::Ney)})}).BattleLeader(), nullptr);
}

TEST_F(LandForceGroupTest, BestLeadershipIsTheHighestOverTheLeadersOfEveryForce) {
  auto napoleon = Named(LeaderName::Napoleon);
  // Napoleon supplies the printed 3, but once redeployed he drops out of the usable value, which
  // falls to the 2 found among the others.
  napoleon->SetStatus(LeaderStatus::Redeployed);
  auto first = Place(606, Join(Units(LandUnitType::I, 1), {Named(LeaderName::Ney)}));
  auto second = Place(607, {Named(LeaderName::Davout), napoleon});
  LandForceGroup group = Group({first, second});
  // A redeployed leader keeps his printed value but lends no leadership.
  EXPECT_EQ(group.BestPrintedLeaderShip(), 3);
  EXPECT_EQ(group.BestLeaderShip(), 2);
  LandForceGroup leaderless = Group({Place(608, Units(LandUnitType::I, 2))});
  EXPECT_EQ(leaderless.BestPrintedLeaderShip(), 0);
  EXPECT_EQ(leaderless.BestLeaderShip(), 0);
}

// Bit i of a subset's index says whether force i is in it. Index 5 is binary 101, so it holds the
// first and third forces, a and c; index 0 is the empty group.
TEST_F(LandForceGroupTest, PowerSetHoldsEverySubgroupByPositionBits) {
  auto a = Place(606, Units(LandUnitType::I, 1));
  auto b = Place(607, Units(LandUnitType::I, 1));
  auto c = Place(608, Units(LandUnitType::I, 1));
  auto subsets = Group({a, b, c}).PowerSet();
  ASSERT_EQ(subsets.size(), 8u);
  EXPECT_EQ(subsets[0].Count(), 0);
  EXPECT_EQ(subsets[5].ToList(), (std::vector<LandForcePtr>{a, c}));
  EXPECT_EQ(subsets[7].ToList(), (std::vector<LandForcePtr>{a, b, c}));
  EXPECT_EQ(LandForceGroup().RandomItem(), nullptr);
  // Even an empty group has one subset, the empty one.
  EXPECT_EQ(LandForceGroup().PowerSet().size(), 1u);
}

TEST_F(LandForceGroupTest, StepSortsOrderByCombatSteps) {
  auto one = Place(606, Units(LandUnitType::I, 1));
  auto three = Place(607, Units(LandUnitType::I, 3));
  auto two = Place(608, Units(LandUnitType::I, 2));
  // The starting order 1, 3, 2 is sorted in neither direction, so both sorts have to move
  // something. The step counts all differ, which leaves no tie to settle.
  LandForceGroup group = Group({one, three, two});
  EXPECT_EQ(group.SortBySPDesc().ToList(), (std::vector<LandForcePtr>{three, two, one}));
  EXPECT_EQ(group.SortBySP().ToList(), (std::vector<LandForcePtr>{one, two, three}));
}

}  // namespace
