// Force sizing of simulated battles: overkill on both sides, the essential forces of a battle and
// the attackers that two battles share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/SimulatedBattleFixture.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "scenario/AIStrategy.h"

namespace ai_test {
namespace {

class SimulatedBattleSizingTest : public SimulatedBattleTest {};

TEST_F(SimulatedBattleSizingTest, OverkillIsWhatTheOddsDoNotNeed) {
  struct Case {
    int attackers, defenders;
    bool superior;
    int overkillAttack;
  };
  // Attacking steps beyond the last odds they fill are spare. 12 against 3 is exactly four to one,
  // so nothing is left over; 13 leaves 1, and 8 needs 6 for two to one and leaves 2. 10 against 3
  // also leaves 1 but already counts as superior, while 8 against 3 does not.
  const std::vector<Case> cases{{12, 3, true, 0}, {13, 3, true, 1}, {10, 3, true, 1}, {8, 3, false, 2},
                                {5, 3, false, 0}, {3, 5, false, 0}, {2, 1, false, 0}, {1, 1, false, 0}};
  for (const Case& c : cases) {
    auto battle = Battle(Group({Force(NationType::AU, c.attackers)}), Group({Force(NationType::FR, c.defenders)}));
    SCOPED_TRACE(testing::Message() << c.attackers << " against " << c.defenders);
    EXPECT_EQ(battle->SuperiorRatio(), c.superior);
    EXPECT_EQ(battle->OverKillAttackSP(), c.overkillAttack);
    EXPECT_EQ(battle->EssentialAttackSP(), c.attackers - c.overkillAttack);
  }
}

TEST_F(SimulatedBattleSizingTest, DefendersBeyondNeedDependOnTheComputersStrategy) {
  struct Case {
    bool attackStrategy;
    int attackers, defenders;
    int overkill;
  };
  // Without the attack strategy the defence needs as many steps as attack it: 9 defenders against
  // 4 attackers leave 5 spare, 4 against 9 none. With it, the spare figure in these rows is a
  // third of the attackers rounded to the nearest step: 15 gives 5, 13 gives 4 and 14 gives 5.
  const std::vector<Case> cases{{false, 4, 9, 5}, {false, 9, 4, 0}, {true, 15, 9, 5},
                                {true, 12, 3, 4}, {true, 13, 2, 4}, {true, 14, 2, 5}};
  for (const Case& c : cases) {
    // The hooks outlive a pass of the loop, so the list is emptied first. Otherwise a strategy
    // left from an earlier row would steer the next one too.
    hooks->AIStrategies().clear();
    if (c.attackStrategy) hooks->AIStrategies().push_back(AIStrategy::Attack);
    auto battle = Battle(Group({Force(NationType::AU, c.attackers)}), Group({Force(NationType::FR, c.defenders)}));
    SCOPED_TRACE(testing::Message() << c.attackers << " against " << c.defenders);
    EXPECT_EQ(battle->OverKillDefenseSP(), c.overkill);
    EXPECT_EQ(battle->EssentialDefenseSP(), c.defenders - c.overkill);
  }
}

TEST_F(SimulatedBattleSizingTest, AForceExactlyTheExcessStaysOutAndTheOthersAreEssential) {
  // 15 steps against 3: an excess of 3.
  auto exact = Force(NationType::AU, 3);
  std::vector<LandForcePtr> others{Force(NationType::AU, 4), Force(NationType::AU, 4), Force(NationType::AU, 4)};
  std::vector<LandForcePtr> all = others;
  // The force of 3 goes in second place, so being first or last in the group cannot be what leaves
  // it out. The group holds 4, 3, 4 and 4 steps, 15 in all, of which 12 make four to one against
  // 3.
  all.insert(all.begin() + 1, exact);
  auto battle = Battle(Group(all), Group({Force(NationType::FR, 3)}));
  ASSERT_EQ(battle->OverKillAttackSP(), 3);
  // Several seeds show that the result does not hang on the dice.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    test_support::SeedRandom(seed);
    LandForceGroup essential = AIBattleManager::EssentialLandForces(*battle);
    EXPECT_FALSE(essential.Contains(exact));
    EXPECT_EQ(essential.Count(), 3);
    for (const auto& force : others) EXPECT_TRUE(essential.Contains(force));
  }
  EXPECT_TRUE(test_support::LogContains("Forces, Excess SP, Att/def = 4, 3, 15, 3"));
}

TEST_F(SimulatedBattleSizingTest, WithoutAnExactForceTheExcessLeavesOutForcesItCovers) {
  // 14 against 3: an excess of 2, no force of 2 infantry steps; the single steps it covers go.
  std::vector<LandForcePtr> forces{Force(NationType::AU, 6), Force(NationType::AU, 6), Force(NationType::AU, 1),
                                   Force(NationType::AU, 1)};
  // Neither force of 6 can go without cutting into the 12 steps that four to one against 3 needs.
  // Leaving out both single steps uses up the excess of 2 exactly, hence two forces and 12 steps
  // at the end.
  auto battle = Battle(Group(forces), Group({Force(NationType::FR, 3)}));
  ASSERT_EQ(battle->OverKillAttackSP(), 2);
  test_support::SeedRandom(9);
  LandForceGroup essential = AIBattleManager::EssentialLandForces(*battle);
  EXPECT_EQ(essential.Count(), 2);
  EXPECT_EQ(essential.CombatSteps(false), 12);
}

// Pins the random selection together with the state of the dice afterwards. An added, dropped or
// reordered draw fails here even when the same forces are chosen, so change the expected numbers
// only along with a deliberate change of the selection.
TEST_F(SimulatedBattleSizingTest, TheEssentialForcesTheirDiceAndTheLogLineStayAsTheyWere) {
  // Austrian forces of infantry and cavalry, whose infantry is not their combat steps.
  auto austrian = [this](std::pair<int, int> infantryAndCavalry) {
    auto force = Force(NationType::AU, infantryAndCavalry.first);
    for (int i = 0; i < infantryAndCavalry.second; ++i)
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C));
    if (infantryAndCavalry.first == 0) force->SetSupplyPath({attackHex}, NationType::AU);
    return force;
  };
  // The computer defending a hex its side holds: attackers and defenders meet on it.
  int heldHex = -1;
  for (int hex : GD::map()->AllOnMapHexes())
    if (GD::map()->ControllingSide(hex) == SideType::AntiFrench) {
      heldHex = hex;
      break;
    }
  ASSERT_GE(heldHex, 0);
  // Steps by place are 3, 3, 1, 2, 4, 2 and 1: 12 infantry and 4 cavalry, the 16 of the log lines.
  // Against 3 the excess is 4, which place 4 matches exactly, so it is missing from all four
  // lists. Against 5 the excess is 6 and no force is that large; seed 2 drops places 4 and 5, 4 +
  // 2 steps.
  const std::vector<std::pair<int, int>> sevenAustrians{{3, 0}, {2, 1}, {1, 0}, {0, 2}, {4, 0}, {2, 0}, {0, 1}};
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> austrians;
    std::vector<int> french;
    bool defense;
    const char* line;
    // Per seed 1 to 4: the essential forces by their place in their side, and the dice's
    // fingerprint after the call.
    std::vector<std::vector<int>> chosen;
    std::vector<std::uint64_t> fingerprints;
  };
  const std::vector<Case> cases{
      {"a force of the excess stays out",
       sevenAustrians,
       {3},
       false,
       "Forces, Excess SP, Att/def = 7, 4, 16, 3",
       {{2, 6, 5, 3, 0, 1}, {1, 0, 5, 3, 6, 2}, {5, 6, 0, 3, 1, 2}, {1, 5, 3, 2, 0, 6}},
       {13793664816491557853ull, 12315403352074188861ull, 8843869057825171550ull, 6396281878728173971ull}},
      {"the draws spend the excess",
       sevenAustrians,
       {5},
       false,
       "Forces, Excess SP, Att/def = 7, 6, 16, 5",
       {{3, 1, 4, 5}, {1, 0, 6, 2, 3}, {3, 1, 6, 4}, {3, 1, 6, 4}},
       {15339897897703631200ull, 9948673940010668679ull, 12264700724937017057ull, 9691107697166905902ull}},
      {"the defence's excess",
       {{3, 0}, {0, 1}},
       {5, 2, 3, 1, 2},
       true,
       "Forces, Excess SP, Att/def = 5, 9, 4, 13",
       {{0}, {1, 4}, {0}, {0}},
       {5815570288534662126ull, 3565255867738159417ull, 11509230216063013559ull, 1715992391765513176ull}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LandForcePtr> austrians;
    for (auto kinds : c.austrians) austrians.push_back(austrian(kinds));
    std::vector<LandForcePtr> french;
    for (int steps : c.french) french.push_back(Force(NationType::FR, steps));
    // The defence case names the held hex as both attack and defence hex, so it calls Create
    // itself instead of going through Battle. There 13 French steps face 4 Austrian ones, which
    // makes 9 spare.
    auto battle =
        c.defense ? SimulatedLandBattle::Create(Group(austrians), Group(french), heldHex, heldHex, SideType::AntiFrench)
                  : Battle(Group(austrians), Group(french));
    ASSERT_EQ(battle->IsDefense(), c.defense);
    const std::vector<LandForcePtr>& side = c.defense ? french : austrians;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      test_support::SeedRandom(seed);
      LandForceGroup essential = AIBattleManager::EssentialLandForces(*battle);
      std::vector<int> places;
      // Forces are compared by their place in the side, in the order the group returns them, so
      // the order counts as well as the choice. A force that is not from this side would show up
      // as the side's size.
      for (const auto& force : essential)
        places.push_back(int(std::find(side.begin(), side.end(), force) - side.begin()));
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      EXPECT_EQ(places, c.chosen[seed - 1]);
      EXPECT_EQ(RandomSource::ForTests::Fingerprint(), c.fingerprints[seed - 1]);
      EXPECT_EQ(LogUtil::Entries().back().condition, c.line);
    }
  }
}

TEST_F(SimulatedBattleSizingTest, SharedAttackersMakeBattlesInterdependentAboveFiveSteps) {
  struct Case {
    std::vector<int> shared;
    bool interdependent;
  };
  // The threshold lies on the summed steps, not on the number of forces: one force of 5, or a 3
  // with a 2, leaves the battles independent, while 6 or 4 + 2 ties them together. Sharing nobody
  // gives no dependence.
  for (const Case& c : std::vector<Case>{{{5}, false}, {{3, 2}, false}, {{6}, true}, {{4, 2}, true}, {{}, false}}) {
    std::vector<LandForcePtr> common;
    for (int steps : c.shared) common.push_back(Force(NationType::AU, steps));
    auto own1 = Force(NationType::AU, 4);
    auto own2 = Force(NationType::AU, 4);
    std::vector<LandForcePtr> first{own1};
    first.insert(first.end(), common.begin(), common.end());
    std::vector<LandForcePtr> second = common;
    second.push_back(own2);
    auto battle1 = Battle(Group(first), Group({Force(NationType::FR, 2)}));
    auto battle2 = Battle(Group(second), Group({Force(NationType::FR, 2)}));
    EXPECT_EQ(SimulatedLandBattle::CommonAttackingForces(*battle1, *battle2).ToList(), common);
    EXPECT_EQ(SimulatedLandBattle::AreBattlesInterDepednant(*battle1, *battle2), c.interdependent);
  }
}

TEST_F(SimulatedBattleSizingTest, TheSharedAttackersSplitIntoTwoDisjointGroups) {
  // One force cannot take part in both attacks, so a sole shared attacker goes whole to the first
  // group and the second stays empty.
  auto alone = Force(NationType::AU, 2);
  auto one = Battle(Group({alone}), Group({Force(NationType::FR, 2)}));
  auto other = Battle(Group({alone}), Group({Force(NationType::FR, 2)}));
  auto [first, second] = SimulatedLandBattle::ExcludedAttackingForcesForADoubleAttackSimulation(*one, *other);
  EXPECT_EQ(first.ToList(), std::vector<LandForcePtr>{alone});
  EXPECT_EQ(second.Count(), 0);

  std::vector<LandForcePtr> common;
  for (int i = 0; i < 5; ++i) common.push_back(Force(NationType::AU, 1));
  auto battle1 = Battle(Group(common), Group({Force(NationType::FR, 2)}));
  auto battle2 = Battle(Group(common), Group({Force(NationType::FR, 2)}));
  test_support::SeedRandom(2);
  auto [group1, group2] = SimulatedLandBattle::ExcludedAttackingForcesForADoubleAttackSimulation(*battle1, *battle2);
  EXPECT_EQ(group1.Count() + group2.Count(), 5);
  EXPECT_GE(group1.Count(), 1);
  EXPECT_GE(group2.Count(), 1);
  // Two different answers mean the force is in exactly one group. Together with the count of 5
  // this rules out a force left out or placed twice.
  for (const auto& force : common) EXPECT_NE(group1.Contains(force), group2.Contains(force));
}

}  // namespace
}  // namespace ai_test
