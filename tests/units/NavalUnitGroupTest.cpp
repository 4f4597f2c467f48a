// Naval unit groups: damage, sinking into the pool, loss order, main nation, cargo sums and stack cuts.
#include <gtest/gtest.h>

#include "sequence/GameSequence.h"
#include "units/Admiral.h"
#include "units/NavalUnitGroup.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = NavalUnitType;
using N = NationType;
using D = NavalUnitDamageStatus;

// Test scenario that lets squadrons of type S, but not transports, go to the force pool. It also
// keeps the reported losses in call order, so a test can check both who was reported and when.
class NavalScenario : public UnitsScenario {
 public:
  bool MayNavalUnitGoToForcePool(const NavalUnit& unit) const override { return unit.type() == T::S; }
  void OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>& unit) override { sunk.push_back(unit); }
  std::vector<NavalUnitPtr> sunk;
};

class NavalUnitGroupTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    // The month matters to the cargo sums below: in month 5 a transport carries 10, while in a
    // winter month it would carry 7 and two of them would give 14 instead of 20.
    GD::shared()->gameSequence = std::make_shared<GameSequence>();
    GD::shared()->gameSequence->month = 5;
  }
  static NavalUnitPtr Ship(T type, N nation = N::EN) { return NavalUnit::BuildNavalUnit(nation, type); }
};

// Keeps the order in which the stacks were cut, so comparing with {1, 3} also fails on {3, 1}.
std::vector<int> Sizes(const std::vector<NavalUnitGroupPtr>& stacks) {
  std::vector<int> sizes;
  for (const auto& stack : stacks) sizes.push_back(stack->Count());
  return sizes;
}

TEST_F(NavalUnitGroupTest, TwoHitsSinkAShipAndASunkShipStaysSunk) {
  auto intact = Ship(T::S);
  auto sunk = Ship(T::S);
  sunk->Destroy();
  NavalUnitGroup group(std::vector<NavalUnitPtr>{intact, sunk});
  // Each call moves an afloat ship one step, None to Damaged to Sunk. The ship sunk beforehand has
  // no further step and must come through both calls unchanged.
  group.MarkAllUnitsAsDamaged();
  EXPECT_EQ(intact->damageStatus, D::Damaged);
  group.MarkAllUnitsAsDamaged();
  EXPECT_EQ(intact->damageStatus, D::Sunk);
  EXPECT_EQ(sunk->damageStatus, D::Sunk);
  // Passing false takes the sinking back, so the two ships that were Sunk a moment ago no longer
  // count as destroyed.
  group.MarkAllUnitsAsDestroyed(false);
  EXPECT_EQ(group.DestroyedUnits()->Count(), 0);
}

TEST_F(NavalUnitGroupTest, DestroyingSomeUnitsPicksAmongThoseAfloat) {
  NavalUnitGroup group;
  // Adding with a count of 3 gives three separate ships, which is why sinking the first leaves the
  // other two afloat.
  group.Add(Ship(T::S), 3);
  group[0]->Destroy();
  // The scripted roll settles which of the two remaining ships is hit. The count must rise from 1
  // to 2; if the draw could land on the ship already sunk, it would stay at 1.
  test_support::ScriptRolls({2});
  group.DestroyUnitsCause(1, LandUnitLossCause::None);
  EXPECT_EQ(group.DestroyedUnits()->Count(), 2);
  // Asking for more losses than there are ships afloat sinks what is left and stops: 5 are asked
  // for, 1 is sunk.
  group.DestroyUnitsCause(5, LandUnitLossCause::None);
  EXPECT_EQ(group.NonDestroyedUnits()->Count(), 0);
}

TEST_F(NavalUnitGroupTest, SunkShipsLeaveAndEnterThePoolWhenTheScenarioKeepsOne) {
  auto naval = std::make_shared<NavalScenario>();
  naval->forcePool = true;
  GD::shared()->scenario = naval;
  auto squadron = Ship(T::S);
  auto transport = Ship(T::T);
  auto afloat = Ship(T::S);
  squadron->Destroy();
  // A used allowance is set so that the reset to 0 on entering the pool can be seen.
  squadron->movementAllowanceUsed = 2;
  transport->Destroy();
  NavalUnitGroup group(std::vector<NavalUnitPtr>{squadron, afloat, transport});
  group.CleanDestroyedUnits();
  EXPECT_EQ(group.ToList(), (std::vector<NavalUnitPtr>{afloat}));
  EXPECT_TRUE(GD::shared()->navalForcePool->Contains(squadron));
  // The scenario refuses the transport because of its type, yet it still leaves the group and its
  // build status still goes back to NotStarted.
  EXPECT_FALSE(GD::shared()->navalForcePool->Contains(transport));
  EXPECT_EQ(squadron->damageStatus, D::None);
  EXPECT_EQ(squadron->movementAllowanceUsed, 0);
  EXPECT_EQ(squadron->buildStatus, NavalUnitBuildStatus::NotStarted);
  EXPECT_EQ(transport->buildStatus, NavalUnitBuildStatus::NotStarted);
  // The hook hears of both sunk ships, pooled or not, from the last in the group to the first.
  // Walking backwards suits removal, as it leaves the positions still to be visited unchanged.
  EXPECT_EQ(naval->sunk, (std::vector<NavalUnitPtr>{transport, squadron}));

  // Without a pool the sunk ship just leaves the group: it keeps its Sunk status and the hook is
  // not called, so the record stays at the two earlier entries.
  naval->forcePool = false;
  auto lost = Ship(T::S);
  lost->Destroy();
  NavalUnitGroup without(lost);
  without.CleanDestroyedUnits();
  EXPECT_EQ(without.Count(), 0);
  EXPECT_EQ(lost->damageStatus, D::Sunk);
  EXPECT_EQ(naval->sunk.size(), 2u);
}

TEST_F(NavalUnitGroupTest, LossOrderAndLossValue) {
  auto englishSquadron = Ship(T::S);
  auto frenchTransport = Ship(T::T, N::FR);
  auto damaged = Ship(T::S);
  damaged->Damage();
  NavalUnitGroup group(std::vector<NavalUnitPtr>{englishSquadron, frenchTransport, damaged});
  // Sorting puts the lowest value first: 2010 for the French transport, 3310 for the damaged
  // English squadron, 3510 for the intact one.
  group.SortByLossValue();
  EXPECT_EQ(group.ToList(), (std::vector<NavalUnitPtr>{frenchTransport, damaged, englishSquadron}));
  EXPECT_EQ(NavalUnitGroup::CompareNavalUnitByLossValue::Compare(damaged, englishSquadron), -1);
  EXPECT_EQ(NavalUnitGroup::CompareNavalUnitByLossValue::Compare(englishSquadron, Ship(T::S)), 0);
  // The group's loss value counts sunk ships alone, so it is 0 while all three float, and a merely
  // damaged ship adds nothing. After two sinkings it is 3510 + 2010 = 5520.
  EXPECT_EQ(group.LossValue(), 0);
  englishSquadron->Destroy();
  frenchTransport->Destroy();
  EXPECT_EQ(group.LossValue(), 3510 + 2010);
}

TEST_F(NavalUnitGroupTest, MainNationByColourCount) {
  // Majors in play come France, England, Austria.
  NavalUnitGroup tie(std::vector<NavalUnitPtr>{Ship(T::S, N::EN), Ship(T::S, N::FR)});
  // One ship each is a tie, and the order of the majors breaks it: France wins although the
  // English ship stands first in the group.
  EXPECT_EQ(tie.nationType(), N::FR);
  NavalUnitGroup english(std::vector<NavalUnitPtr>{Ship(T::S, N::FR), Ship(T::S, N::EN), Ship(T::T, N::EN)});
  EXPECT_EQ(english.nationType(), N::EN);
  // Each minor gets a colour of its own, so the two ships below count one apiece. The tie goes to
  // Sw, which is first in the group although Da was set up first.
  Minor(N::Da, N::Undefined, SideType::Neutral)->counterBackgroundColor = {0.5f, 0.5f, 0.5f, 1};
  Minor(N::Sw, N::Undefined, SideType::Neutral)->counterBackgroundColor = {0.2f, 0.2f, 0.2f, 1};
  NavalUnitGroup minors(std::vector<NavalUnitPtr>{Ship(T::S, N::Sw), Ship(T::S, N::Da)});
  EXPECT_EQ(minors.nationType(), N::Sw);
  EXPECT_EQ(minors.GetSide(), SideType::Neutral);
  // An empty group has no colour to count and must answer Undefined and None rather than look at a
  // first unit.
  EXPECT_EQ(NavalUnitGroup().nationType(), N::Undefined);
  EXPECT_EQ(NavalUnitGroup().GetSide(), SideType::None);
}

TEST_F(NavalUnitGroupTest, CargoSumsAndCapacities) {
  auto transport = Ship(T::T);
  auto warship = Ship(T::S);
  NavalUnitGroup group(std::vector<NavalUnitPtr>{transport, warship, Ship(T::T)});
  EXPECT_FALSE(group.HasCargo());
  EXPECT_EQ(group.Cargo()->Count(), 0);
  auto leader = LandUnit::BuildLandUnit(N::EN, LandUnitType::Leader);
  // The leader goes aboard before the infantry on purpose: the cargo list follows the order of the
  // ships, not of loading, so the leader still ends up at index 1.
  warship->AddCargo(leader);
  EXPECT_TRUE(group.HasCargo());
  transport->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::I));
  // Two transports give 2 x 10 and the warship 0. The infantry takes 5, leaving 15; the leader
  // takes none of this room.
  EXPECT_EQ(group.CargoCapacity(), 20);
  EXPECT_EQ(group.CargoValue(), 5);
  EXPECT_EQ(group.RemainingCargoCapacity(), 15);
  // Leaders have a count of their own, 100 for each of the three ships. One leader aboard leaves
  // 299.
  EXPECT_EQ(group.CargoLeaderCapacity(), 300);
  EXPECT_EQ(group.RemainingCargoLeaderCapacity(), 299);
  auto cargo = group.Cargo();
  ASSERT_EQ(cargo->Count(), 2);
  EXPECT_EQ((*cargo)[1], leader);
  EXPECT_EQ(group.ProductionCost(), 6);
  EXPECT_EQ(group.RepairCost(), 3);
}

TEST_F(NavalUnitGroupTest, StackCuts) {
  NavalUnitGroup squadrons;
  squadrons.Add(Ship(T::S), 4);
  // With one loss expected, that ship is cut off in front and the other three stay together.
  EXPECT_EQ(Sizes(squadrons.AllStacks(OrganizeForceStackingType::Losses, 1)), (std::vector<int>{1, 3}));
  EXPECT_EQ(Sizes(squadrons.AllStacks(OrganizeForceStackingType::Compact, 0)), (std::vector<int>{4}));
  EXPECT_EQ(Sizes(squadrons.AllStacks(OrganizeForceStackingType::Single, 0)), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Sizes(squadrons.AllStacks(OrganizeForceStackingType::Mixed, 0)), (std::vector<int>{1, 2, 1}));
  // When the losses equal the whole stack there is nothing to split off, and the cut is the same
  // as for Mixed.
  EXPECT_EQ(Sizes(squadrons.AllStacks(OrganizeForceStackingType::Losses, 4)), (std::vector<int>{1, 2, 1}));

  NavalUnitGroup mixed;
  mixed.Add(Ship(T::S), 2);
  mixed.Add(Ship(T::T), 1);
  auto damaged = Ship(T::S);
  damaged->Damage();
  mixed.Add(damaged);
  // Two intact squadrons share a stack, while the transport and the damaged squadron each need
  // their own, so there is a real choice of what to lose.
  EXPECT_EQ(mixed.AllStacks().size(), 3u);
  EXPECT_TRUE(mixed.LossChoiceToMake());
  // The damaged squadron has a morale of its own.
  EXPECT_EQ(Sizes(mixed.AllStacksGroupingForLossPreComputation()), (std::vector<int>{1, 2, 1}));
}

TEST_F(NavalUnitGroupTest, OperatorsChangeTheirLeftOperand) {
  auto a = Ship(T::S);
  auto b = Ship(T::T);
  NavalUnitGroupPtr none;
  // Adding to a null group creates one. Adding to an existing group changes it and returns the
  // same pointer, so callers holding the left operand see the new unit too.
  auto group = none + a;
  ASSERT_NE(group, nullptr);
  auto same = group + b;
  EXPECT_EQ(same, group);
  EXPECT_EQ(group->Count(), 2);
  group = group - a;
  EXPECT_EQ(group->ToList(), (std::vector<NavalUnitPtr>{b}));
  // A group added to itself must double once, from 1 to 2 entries. A loop running over the list it
  // is appending to would not end there.
  EXPECT_EQ((group + group)->Count(), 2);
}

}  // namespace
