// Tests of the computer's siege split: its attackers of an assault become a besieging force in the
// defended city and the forces that stay, with the least expected attrition among strong enough
// splits; the emptied attackers leave play when the caller's clean-up runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;

constexpr int kCity = 506;

// Austria attacks a French garrison in the city from two hexes of French territory, where a
// supplied Austrian stack of three to five steps loses 2 steps over the six faces in May, one out
// of supply 3, and a stack of two or fewer nothing.
class SiegeDetachmentTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    test_support::SeedRandom(4122);
    MakeCity(kCity);
    SetSegment<DeclareCombatSegment>(1580, SideType::AntiFrench);
    battle = AddBattle(1, 505, kCity, SideType::AntiFrench);
  }

  // An Austrian force of that many infantry committed to the battle from the hex.
  std::shared_ptr<LandForce> Attacker(int hex, int infantry, bool supplied = true) {
    auto force = Place(hex, Units(LandUnitType::I, infantry, NationType::AU));
    Commit(force, *battle);
    if (supplied) Supply(force);
    return force;
  }

  // A French garrison inside the city's walls.
  std::shared_ptr<LandForce> Garrison(const std::vector<LandUnitPtr>& units) {
    auto force = Place(kCity, units);
    force->inCity = true;
    Commit(force, *battle);
    return force;
  }

  // The Austrian forces in play that were not there before.
  std::vector<std::shared_ptr<LandForce>> NewForces(const std::set<int>& numbersBefore) const {
    std::vector<std::shared_ptr<LandForce>> forces;
    for (const auto& force : GD::GetForces(false))
      if (!numbersBefore.contains(force->number)) forces.push_back(force);
    return forces;
  }

  static std::set<int> NumbersInUse() {
    std::set<int> numbers;
    for (const auto& force : GD::GetForces(true)) numbers.insert(force->number);
    return numbers;
  }

  static int SupplyChecksLogged() {
    auto messages = test_support::LoggedMessages();
    return int(std::count(messages.begin(), messages.end(), std::string("Global supply check")));
  }

  std::shared_ptr<LandBattle> battle;
};

TEST_F(SiegeDetachmentTest, TheCheapestSplitWhoseSiegeForceMatchesTheGarrisonIsApplied) {
  struct Case {
    int garrison;
    // The siege force's size bounds; every other force holds at most two units.
    int siegeAtLeast;
    int siegeAtMost;
  };
  // A garrison of 2: three forces of two units each cost nothing. Of 3: the siege force must hold
  // three or more, which costs it the same whatever its size up to five.
  for (const Case& c : {Case{2, 2, 2}, Case{3, 3, 5}}) {
    Fresh();
    SetSegment<DeclareCombatSegment>(1580, SideType::AntiFrench);
    battle = AddBattle(1, 505, kCity, SideType::AntiFrench);
    MakeCity(kCity);
    auto first = Attacker(505, 3);
    auto second = Attacker(405, 3);
    Garrison(Units(LandUnitType::I, c.garrison));
    std::set<int> before = NumbersInUse();
    const std::string label = "garrison " + std::to_string(c.garrison);
    ASSERT_TRUE(battle->AttackingForces().AIDetachForSiege(*battle)) << label;
    int siegeSteps = -1, outside = 0;
    for (const auto& force : NewForces(before)) {
      if (force->hexNumber() == kCity) {
        siegeSteps = force->CombatSteps(false);
        continue;
      }
      EXPECT_LE(force->Count(), 2) << label;
      outside += force->Count();
    }
    EXPECT_GE(siegeSteps, c.siegeAtLeast) << label;
    EXPECT_LE(siegeSteps, c.siegeAtMost) << label;
    EXPECT_EQ(siegeSteps + outside, 6) << label;
    EXPECT_EQ(first->Count(), 0) << label;
    EXPECT_EQ(second->Count(), 0) << label;
  }
}

TEST_F(SiegeDetachmentTest, TheNewForcesTakeFreeNumbersAndTheirSourcesStateAndSupplyIsCheckedTwiceOnEach) {
  auto first = Attacker(505, 3);
  first->objectiveHex = 909;
  first->hasMoved = true;
  Attacker(405, 3);
  Garrison(Units(LandUnitType::I, 2));
  std::set<int> before = NumbersInUse();
  const int checksBefore = SupplyChecksLogged();
  ASSERT_TRUE(battle->AttackingForces().AIDetachForSiege(*battle));
  std::vector<std::shared_ptr<LandForce>> created = NewForces(before);
  ASSERT_EQ(created.size(), 3u);
  EXPECT_EQ(SupplyChecksLogged() - checksBefore, 2 * int(created.size()));
  for (const auto& force : created) {
    EXPECT_FALSE(before.contains(force->number));
    if (force->hexNumber() == kCity) {
      // The siege force starts from the default state.
      EXPECT_EQ(force->objectiveHex, -1);
      EXPECT_FALSE(battle->IsForceCommitted(*force));
    } else {
      EXPECT_TRUE(battle->IsForceCommitted(*force));
      if (force->hexNumber() == 505) {
        EXPECT_EQ(force->objectiveHex, 909);
        EXPECT_TRUE(force->hasMoved);
      }
    }
  }
}

TEST_F(SiegeDetachmentTest, AFalseAnswerLeavesEveryAttackerWithItsUnits) {
  struct Case {
    std::string name;
    bool supplied;
    int garrison;
  };
  // Out of supply no colour counts towards the siege; seven steps outnumber every split of six.
  const std::vector<Case> cases{{"attackers out of supply", false, 2}, {"too strong a garrison", true, 7}};
  for (const Case& c : cases) {
    Fresh();
    SetSegment<DeclareCombatSegment>(1580, SideType::AntiFrench);
    battle = AddBattle(1, 505, kCity, SideType::AntiFrench);
    auto first = Attacker(505, 3, c.supplied);
    auto second = Attacker(405, 3, c.supplied);
    Garrison(Units(LandUnitType::I, c.garrison));
    const std::vector<LandUnitPtr> firstUnits = first->GetLandUnits();
    const std::vector<LandUnitPtr> secondUnits = second->GetLandUnits();
    std::set<int> before = NumbersInUse();
    EXPECT_FALSE(battle->AttackingForces().AIDetachForSiege(*battle)) << c.name;
    EXPECT_EQ(first->GetLandUnits(), firstUnits) << c.name;
    EXPECT_EQ(second->GetLandUnits(), secondUnits) << c.name;
    EXPECT_EQ(NumbersInUse(), before) << c.name;
  }
}

TEST_F(SiegeDetachmentTest, AttackersAllOnTheDefendedHexSplitOnlyAgainstAGarrisonWithoutCombatSteps) {
  struct Case {
    std::string name;
    bool garrisonHasSteps;
    bool split;
  };
  const std::vector<Case> cases{{"a garrison of infantry", true, false}, {"a lone leader inside", false, true}};
  for (const Case& c : cases) {
    Fresh();
    SetSegment<DeclareCombatSegment>(1580, SideType::AntiFrench);
    battle = AddBattle(1, kCity, kCity, SideType::AntiFrench);
    auto attacker = Attacker(kCity, 4);
    Garrison(c.garrisonHasSteps ? Units(LandUnitType::I, 2)
                                : std::vector<LandUnitPtr>{NamedLeader(LeaderName::Lannes)});
    EXPECT_EQ(battle->AttackingForces().AIDetachForSiege(*battle), c.split) << c.name;
    EXPECT_EQ(attacker->Count(), c.split ? 0 : 4) << c.name;
    EXPECT_EQ(LandForce::Forces(SideType::AntiFrench).CombatSteps(false), 4) << c.name;
  }
}

TEST_F(SiegeDetachmentTest, AnEmptySiegeForceQualifiesAgainstAGarrisonWithoutStepsAndEmptyForcesStayOutOfPlay) {
  // With no garrison step every split qualifies, those leaving the city empty too; each costs nothing.
  auto attacker = Attacker(505, 2);
  Garrison({NamedLeader(LeaderName::Lannes)});
  std::set<int> before = NumbersInUse();
  ASSERT_TRUE(battle->AttackingForces().AIDetachForSiege(*battle));
  EXPECT_EQ(attacker->Count(), 0);
  int placed = 0;
  for (const auto& force : NewForces(before)) {
    EXPECT_GT(force->Count(), 0);
    placed += force->Count();
  }
  EXPECT_EQ(placed, 2);
}

TEST_F(SiegeDetachmentTest, EmptiedAttackersStayFiledUntilTheCallersCleanUpTakesThemOutOfPlay) {
  auto first = Attacker(505, 3);
  auto second = Attacker(405, 3);
  Garrison(Units(LandUnitType::I, 2));
  LandForceGroup attackers = battle->AttackingForces();
  ASSERT_TRUE(attackers.AIDetachForSiege(*battle));
  // The caller may still be walking the forces: the emptied attackers keep their numbers.
  EXPECT_EQ(GD::GetForce(first->number), first);
  EXPECT_EQ(GD::GetForce(second->number), second);
  const int forcesWithUnits = GD::GetForces(false).Count();
  attackers.RemoveEmptyForcesFromPlay();
  EXPECT_NE(GD::GetForce(first->number), first);
  EXPECT_NE(GD::GetForce(second->number), second);
  EXPECT_EQ(GD::GetForces(true).Count(), forcesWithUnits);
  // The siege goes on: the battle stays in the table with the forces that stayed committed.
  EXPECT_EQ(GD::GetLandBattle(1), battle);
  EXPECT_EQ(LandForce::Forces(SideType::AntiFrench).CombatSteps(false), 6);
  EXPECT_GT(battle->AttackingForces().Count(), 0);
}

TEST_F(SiegeDetachmentTest, TheCleanUpLeavesForcesThatHoldUnits) {
  auto first = Attacker(505, 3);
  LandForceGroup group(first);
  group.RemoveEmptyForcesFromPlay();
  EXPECT_EQ(GD::GetForce(first->number), first);
}

}  // namespace
