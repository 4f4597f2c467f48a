// Land unit groups: operators, equality, adding and removing, filters, main nation, best leader and destruction.
#include <gtest/gtest.h>

#include "units/UnitsFixture.h"

using namespace units_test;
using test_support::ScriptRolls;

namespace {

using T = LandUnitType;
using N = NationType;
using L = LeaderName;

// Tests hold on to the pointers they put in a group, so they can flip a unit's flags after the
// group is built and check which very object comes back.
class LandUnitGroupTest : public UnitsTest {
 protected:
  // Wraps the given pointers without cloning the units. List comparisons in these tests are
  // therefore by identity and order: a fresh unit of the same type would not pass for the one put
  // in.
  static LandUnitGroupPtr Group(const std::vector<LandUnitPtr>& units) {
    return std::make_shared<LandUnitGroup>(units);
  }
};

TEST_F(LandUnitGroupTest, OperatorsChangeAndReturnTheirLeftOperand) {
  auto a = Unit(T::I);
  auto b = Unit(T::C);
  auto group = Group({a});
  // Plus changes the group in place and hands back the same pointer, so `same` and `group` are one
  // object and b is already in the list.
  auto same = group + b;
  EXPECT_EQ(same, group);
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{a, b}));
  // With the unit on the left the result is still the group, and the unit goes to the end: {a, b}
  // becomes {a, b, a}, not {a, a, b}.
  EXPECT_EQ(a + group, group);
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{a, b, a}));
  EXPECT_EQ(group + LandUnitPtr(), group);
  EXPECT_EQ(group + LandUnitGroupPtr(), group);
  // Null plus null stays null rather than becoming an empty group, so the result of a sum may need
  // a null check.
  EXPECT_EQ(LandUnitGroupPtr() + LandUnitPtr(), nullptr);

  // With no group to change, a new one is made; only the returned pointer reaches it.
  auto made = LandUnitGroupPtr() + a;
  ASSERT_TRUE(made);
  EXPECT_EQ(made->ToList(), std::vector<LandUnitPtr>{a});

  // Adding a group to itself doubles it; minus removes the first occurrence only.
  group + group;
  // Three units doubled give 6, which also shows that the two null additions above added nothing.
  EXPECT_EQ(group->Count(), 6);
  group - a;
  // The list was {a, b, a, a, b, a}; only the a at position 0 goes, and the rest keep their order.
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{b, a, a, b, a}));
  // Each unit of the right-hand group costs one occurrence: {b, a, a, b, a} loses its first a,
  // giving {b, a, b, a}, then its first b, giving {a, b, a}.
  group - Group({a, b});
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{a, b, a}));
  EXPECT_EQ(LandUnitGroupPtr() - a, nullptr);

  EXPECT_EQ((a + b)->ToList(), (std::vector<LandUnitPtr>{a, b}));
  EXPECT_EQ((LandUnitPtr() + b)->ToList(), std::vector<LandUnitPtr>{b});
  EXPECT_EQ(LandUnitPtr() + LandUnitPtr(), nullptr);
}

TEST_F(LandUnitGroupTest, EqualityComparesUnitsInOrder) {
  auto i = Unit(T::I);
  auto c = Unit(T::C);
  // Freshly built units of the same types are enough here: equality looks at what the units are,
  // not at which objects they are.
  EXPECT_TRUE(LandUnitGroup::Equal(Group({i, c}), Group({Unit(T::I), Unit(T::C)})));
  EXPECT_FALSE(LandUnitGroup::Equal(Group({i, c}), Group({c, i})));
  EXPECT_TRUE(LandUnitGroup::Equal(Group({}), Group({})));
  // An empty group and a null group are different answers, though two nulls are equal and two
  // empty groups are too.
  EXPECT_FALSE(LandUnitGroup::Equal(Group({}), nullptr));
  EXPECT_TRUE(LandUnitGroup::Equal(nullptr, nullptr));
}

TEST_F(LandUnitGroupTest, AddingAndReadingByPosition) {
  auto a = Unit(T::I);
  auto b = Unit(T::C);
  auto c = Unit(T::L);
  auto group = Group({a, b});
  // Index 2 equals the count, so it lies past the last unit. The call is ignored instead of
  // appending, and the count stays at 2.
  group->AddAtIndex(c, 2);
  EXPECT_EQ(group->Count(), 2);
  // Index 1 is valid: c takes that place and b moves up to position 2.
  group->AddAtIndex(c, 1);
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{a, c, b}));
  group->AddUnique(a);
  EXPECT_EQ(group->Count(), 3);
  // Reading outside the list, below zero or at the count, gives null instead of failing, so
  // callers can test the result.
  EXPECT_EQ((*group)[-1], nullptr);
  EXPECT_EQ((*group)[3], nullptr);
  // Adding with a number puts in copies: position 3 holds a unit equal to a but not a itself, as
  // the next checks show.
  group->Add(a, 2);
  EXPECT_EQ(group->Count(), 5);
  EXPECT_NE((*group)[3], a);
  EXPECT_TRUE(LandUnit::Equal((*group)[3], a));
  EXPECT_TRUE(group->Contains(Group({a, b})));
  // Asking for an empty group answers false, so a caller cannot rely on "all of nothing" being
  // true.
  EXPECT_FALSE(group->Contains(Group({})));
  // Contains goes by identity and Matches by likeness, so the same kind of fresh infantry fails
  // here and passes on the next check.
  EXPECT_FALSE(group->Contains(Group({Unit(T::I)})));
  EXPECT_TRUE(group->Matches(Unit(T::I)));
  group->RemoveAt(9);
  EXPECT_EQ(group->Count(), 5);
}

TEST_F(LandUnitGroupTest, RemovingBySimilarityTakesTheLastSimilarUnit) {
  auto first = Unit(T::I);
  auto cavalry = Unit(T::C);
  auto last = Unit(T::I);
  auto group = Group({first, cavalry, last});
  // The flag asks for likeness instead of identity. Both infantry steps fit, and the one nearest
  // the end goes, which leaves `first` in place.
  EXPECT_TRUE(group->RemoveUnit(Unit(T::I), true));
  EXPECT_EQ(group->ToList(), (std::vector<LandUnitPtr>{first, cavalry}));
  // Without the flag only the very object counts. A fresh infantry is not in the list, so the
  // answer is false and nothing is removed.
  EXPECT_FALSE(group->RemoveUnit(Unit(T::I), false));
  EXPECT_EQ(group->Count(), 2);
}

// With the likeness flag a true answer is no proof that a unit left the group; code that needs to
// know must compare the list or the count, as the loop does. The identity search differs, since it
// answers false on a miss.
TEST_F(LandUnitGroupTest, RemovingByLikenessAnswersTrueWhenNoUnitIsAlike) {
  auto infantry = Unit(T::I);
  auto cavalry = Unit(T::C);
  struct Case {
    const char* what;
    std::vector<LandUnitPtr> held;
    LandUnitPtr asked;
  };
  // The rows cover a mismatch of type and nation, of class, and of leader name, then a null
  // request and a group with nothing to search.
  const Case cases[] = {
      {"a step of another kind and nation", {infantry, cavalry}, Unit(T::GI, N::AU)},
      {"a leader among steps", {infantry, cavalry}, std::make_shared<Leader>(L::Ney)},
      {"another named leader", {std::make_shared<Leader>(L::Davout)}, std::make_shared<Leader>(L::Ney)},
      {"no unit", {infantry, cavalry}, nullptr},
      {"an empty group", {}, Unit(T::I)},
  };
  for (const auto& c : cases) {
    auto group = Group(c.held);
    EXPECT_TRUE(group->RemoveUnit(c.asked, true)) << c.what;
    EXPECT_EQ(group->ToList(), c.held) << c.what;
  }
}

TEST_F(LandUnitGroupTest, RandomRemovals) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 4);
  group->RemoveItemsAtRandom(0);
  EXPECT_EQ(group->Count(), 4);
  // A request for zero still returns a group, empty but not null, so the count can be read
  // directly.
  EXPECT_EQ(group->RemoveUnitsAtRandom(0)->Count(), 0);
  auto third = (*group)[2];
  // Rolls count from 1, so a roll of 3 takes the unit at index 2. The pointer is read beforehand
  // because removal shifts the positions.
  ScriptRolls({3});
  auto taken = group->RemoveUnitsAtRandom(1);
  ASSERT_EQ(taken->Count(), 1);
  EXPECT_EQ(taken->First(), third);
  EXPECT_FALSE(group->Contains(third));
  group->RemoveItemsAtRandom(group->Count());
  EXPECT_EQ(group->Count(), 0);
  // With nothing left to pick from, the random choice answers null.
  EXPECT_EQ(group->GetRandomUnit(), nullptr);
}

TEST_F(LandUnitGroupTest, FiltersComeInDisplayOrder) {
  auto infantry = Unit(T::I);
  auto cavalry = Unit(T::C);
  auto leader = std::make_shared<Leader>(L::Ney);
  // The flags are set before the filters run, and each filter reads them from the units: the
  // cavalry is destroyed, the infantry has moved, the leader is neither.
  cavalry->destroyed = true;
  infantry->moved = true;
  auto group = Group({infantry, cavalry, leader});
  // The units went in as infantry, cavalry, leader. The filters return them sorted, so their
  // positions must not be used as indexes into the group.
  EXPECT_EQ(group->All()->ToList(), (std::vector<LandUnitPtr>{cavalry, leader, infantry}));
  EXPECT_EQ(group->DestroyedUnits()->ToList(), std::vector<LandUnitPtr>{cavalry});
  EXPECT_EQ(group->NonDestroyedUnits()->ToList(), (std::vector<LandUnitPtr>{leader, infantry}));
  EXPECT_EQ(group->Moved()->ToList(), std::vector<LandUnitPtr>{infantry});
  EXPECT_EQ(group->Infantries()->ToList(), std::vector<LandUnitPtr>{infantry});
  EXPECT_TRUE(group->ContainsAUnitWhichHasMoved());
  // This count includes the destroyed cavalry, giving 2; the non-destroyed count drops it and
  // gives 1. The leader is no combat step and is in neither.
  EXPECT_EQ(group->CombatSteps(false), 2);
  EXPECT_EQ(group->NonDestroyedCombatSteps(), 1);
  EXPECT_EQ(group->CavalrySteps(), 1);
  EXPECT_EQ(group->NonDestroyedCavalrySteps(), 0);
  EXPECT_EQ(group->NbLeaders(), 1);
  EXPECT_EQ(group->CargoValue(), 15);
  EXPECT_DOUBLE_EQ(group->ProductionCost(), 3);
  auto clone = group->Clone();
  EXPECT_TRUE(LandUnitGroup::Equal(clone, group));
  // The clone compares equal but holds new units, so changing a unit of the clone leaves the
  // original unit as it was.
  EXPECT_FALSE(clone->Contains(infantry));
}

TEST_F(LandUnitGroupTest, BestLeaderIsTheFirstOfTheHighest) {
  auto ney = std::make_shared<Leader>(L::Ney);
  auto davout = std::make_shared<Leader>(L::Davout);
  auto soult = std::make_shared<Leader>(L::Soult);
  // Ney stands ahead of Davout in the list, yet Davout is returned: leadership decides before
  // position does.
  EXPECT_EQ(Group({Unit(T::I), ney, davout, soult})->BestLeader(), davout);
  EXPECT_EQ(Group({Unit(T::I), ney, davout, soult})->BestLeaderShip(), 2);
  EXPECT_EQ(Group({Unit(T::I)})->BestLeader(), nullptr);
  // Without a leader the leadership is 0 while the leader himself is null, so the number can be
  // used without a check.
  EXPECT_EQ(Group({Unit(T::I)})->BestLeaderShip(), 0);
}

TEST_F(LandUnitGroupTest, EmptyGroupAnswersNone) {
  LandUnitGroup empty;
  // The main nation of an empty group is an object of undefined type, not null, which is why it
  // can be dereferenced here.
  EXPECT_EQ(empty.MainNation()->nationType(), N::Undefined);
  EXPECT_EQ(empty.nationType(), N::Undefined);
  EXPECT_EQ(empty.GetSide(), SideType::None);
  EXPECT_TRUE(empty.Colors().empty());
  EXPECT_EQ(empty.BestLeader(), nullptr);
  EXPECT_EQ(empty.ExpeditionaryForce(), N::Undefined);
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_TRUE(empty.AllStacks().empty());
  EXPECT_TRUE(empty.AllStacks(OrganizeForceStackingType::Mixed, 0, false).empty());
  EXPECT_TRUE(empty.AllStacksGroupingForLossPreComputation().empty());
}

TEST_F(LandUnitGroupTest, MainNationRules) {
  auto swiss = GD::GetNation(N::Sz);
  // Neutrality is set on the nation, not on the unit, so it holds for every group built below.
  swiss->side = SideType::Neutral;
  auto danes = GD::GetNation(N::Da);
  danes->side = SideType::Neutral;
  danes->isMajor = false;

  // One neutral nation's own units win beside a major's.
  EXPECT_EQ(Group({Unit(T::I, N::Sz), Unit(T::I), Unit(T::I)})->nationType(), N::Sz);
  // Two neutral nations go on to the colour majority (both wear their patron France's colour).
  EXPECT_EQ(Group({Unit(T::I, N::Sz), Unit(T::I, N::Da), Unit(T::I, N::EN)})->nationType(), N::FR);
  // An expeditionary neutral step does not count as neutral.
  auto expedition = Unit(T::I, N::Sz);
  // Without this mark the lone Swiss step would win as in the first case. With it the two English
  // steps carry the majority.
  expedition->expeditionaryForce = N::FR;
  EXPECT_EQ(Group({expedition, Unit(T::I, N::EN), Unit(T::I, N::EN)})->nationType(), N::EN);
  // Majority of colour.
  EXPECT_EQ(Group({Unit(T::I), Unit(T::I, N::EN), Unit(T::I, N::EN)})->nationType(), N::EN);
  // A tie goes to the first major listed (France), unless the best leader belongs to the later one.
  EXPECT_EQ(Group({Unit(T::I), Unit(T::I, N::EN)})->nationType(), N::FR);
  // One step each is a tie, which would go to France; Wellington turns it to his own nation.
  EXPECT_EQ(Group({Unit(T::I), Unit(T::I, N::EN), std::make_shared<Leader>(L::Wellington)})->nationType(), N::EN);
  // A leader alone: the tie at zero goes to his nation.
  EXPECT_EQ(Group({std::make_shared<Leader>(L::Charles)})->nationType(), N::AU);
  // A leader of a minor sided by default with a major wins that major's ties for his own nation.
  Minor(N::Ba, N::AU, SideType::AntiFrench);
  auto bavarian = std::make_shared<Leader>(L::Lambda_Ba);
  // The supply unit is no combat step, so no colour has a majority and the leader settles the tie
  // at zero. The group gets his own nation, not that of the major he sides with.
  EXPECT_EQ(Group({bavarian, Unit(T::Supply)})->nationType(), N::Ba);
  // No combat unit of a major colour and no leader: the first unit's nation.
  EXPECT_EQ(Group({Unit(T::I, N::TU), Unit(T::Supply)})->nationType(), N::TU);
}

TEST_F(LandUnitGroupTest, SideColoursAndExpedition) {
  auto english = Unit(T::I, N::EN);
  english->expeditionaryForce = N::AU;
  auto group = Group({Unit(T::Supply), Unit(T::I), english});
  EXPECT_EQ(group->GetSide(), SideType::ProFrench);
  // A single step on expedition is enough for the whole group to report that nation.
  EXPECT_EQ(group->ExpeditionaryForce(), N::AU);
  // Two French units and one English unit give two entries: each colour is listed once, however
  // many units wear it.
  EXPECT_EQ(group->Colors(), (std::vector<Color>{{0, 0, 1, 1}, {1, 0, 0, 1}}));
  // The English supply unit adds no colour, since only combat steps are asked for.
  EXPECT_EQ(Group({Unit(T::Supply, N::EN), Unit(T::I)})->CombatStepsColors(), (std::vector<Color>{{0, 0, 1, 1}}));
  group->RemoveExpeditionaryForce();
  EXPECT_EQ(group->ExpeditionaryForce(), N::Undefined);
}

TEST_F(LandUnitGroupTest, CleaningWithoutAForcePoolRecordsLossesAndTellsNobody) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 2);
  auto kept = Unit(T::C);
  group->Add(kept);
  (*group)[0]->destroyed = true;
  (*group)[1]->destroyed = true;
  // The two destroyed steps leave the list and are booked as losses, while the intact cavalry
  // stays.
  group->CleanDestroyedUnits();
  EXPECT_EQ(group->ToList(), std::vector<LandUnitPtr>{kept});
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::I), 2);
  EXPECT_TRUE(scenario->destroyedNotices.empty());
  EXPECT_EQ(GD::LandForcePool()->Count(), 0);
}

TEST_F(LandUnitGroupTest, CleaningWithAForcePoolRevivesIntoThePool) {
  scenario->forcePool = true;
  auto infantry = Unit(T::I);
  auto garrison = Unit(T::IG);
  // A non-zero value is needed here to show that revival resets the used movement.
  infantry->movementAllowanceUsed = 2;
  auto group = Group({infantry, garrison});
  group->MarkAllUnitsAsDestroyed(true);
  group->CleanDestroyedUnits();
  EXPECT_EQ(group->Count(), 0);
  EXPECT_FALSE(infantry->destroyed);
  EXPECT_EQ(infantry->movementAllowanceUsed, 0);
  // The pool receives the same object, revived, not a copy. The garrison is not pooled, though it
  // is announced and booked as a loss.
  EXPECT_EQ(GD::shared()->landForcePool->ToList(), std::vector<LandUnitPtr>{infantry});
  EXPECT_EQ(scenario->destroyedNotices.size(), 2u);
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::IG), 1);
}

// Disbanding destroys a force's units and keeps them until the force is cleaned up; each later
// clean-up must not count, pool or announce them again.
TEST_F(LandUnitGroupTest, DestroyedUnitIsSettledOnceHoweverOftenItsForceIsCleaned) {
  scenario->forcePool = true;
  auto force = Place(1, 1010, {Unit(T::I), Unit(T::I), Unit(T::C)});
  force->LandUnits->DestroyAllUnits(LandUnitLossCause::Disband);
  // Destruction only marks the units: all 3 stay in the force until the clean-up below takes them
  // out.
  EXPECT_EQ(force->Count(), 3);
  force->LandUnits->CleanDestroyedUnits();
  force->LandUnits->CleanDestroyedUnits();
  EXPECT_EQ(force->Count(), 0);
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::I), 2);
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::C), 1);
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 3);
  EXPECT_EQ(scenario->destroyedNotices.size(), 3u);

  // A surrendered step is counted once too.
  auto surrendered = Unit(T::GI);
  auto other = Place(2, 1020, {surrendered});
  // Surrender comes before the clean-up, so both handle the same step, yet the loss count must
  // stay at 1.
  surrendered->Surrender();
  other->LandUnits->CleanDestroyedUnits();
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::GI), 1);
}

TEST_F(LandUnitGroupTest, DisbandingWithoutAForcePoolSendsNothingToThePool) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 2);
  group->DestroyAllUnits(LandUnitLossCause::Disband);
  // The pool is read after this call, so the zero holds once pending changes have been applied
  // too.
  GD::ApplyTempLossAndForcePool();
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 0);
  // Disbanding announces its units even without a force pool, unlike the plain clean-up of marked
  // units, which tells nobody.
  EXPECT_EQ(scenario->destroyedNotices.size(), 2u);
  EXPECT_EQ(GD::GetLandLosses(N::FR, T::I), 2);
}

TEST_F(LandUnitGroupTest, DestroyingSomeUnitsPicksAmongTheIntactOnes) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 3);
  (*group)[0]->destroyed = true;
  // One of the three is already destroyed, so the roll chooses between two intact units and 2 is
  // its highest valid value.
  ScriptRolls({2});
  group->DestroyUnitsCause(1, LandUnitLossCause::Battle);
  EXPECT_EQ(group->DestroyedUnits()->Count(), 2);
  EXPECT_TRUE(scenario->destroyedNotices.empty());
  // Asking for 5 when one intact unit is left destroys just that one; the request is capped, not
  // refused.
  group->DestroyUnitsCause(5, LandUnitLossCause::Battle);
  EXPECT_EQ(group->DestroyedUnits()->Count(), 3);
  EXPECT_EQ(scenario->destroyedNotices.size(), 1u);
}

TEST_F(LandUnitGroupTest, MovementSoundFollowsTheCavalryShare) {
  EXPECT_EQ(Group({Unit(T::I)})->MovementSoundClipName(), "SND_Movement_Land_Infantry");
  auto dead = Unit(T::C);
  dead->destroyed = true;
  EXPECT_EQ(Group({dead, Unit(T::I)})->MovementSoundClipName(), "SND_Movement_Land_Cavalry");
  // One cavalry step in two is a share of 50. A roll of 50 still gives cavalry and 51 gives
  // infantry, so the limit belongs to the cavalry.
  ScriptRolls({50});
  EXPECT_EQ(Group({Unit(T::I), Unit(T::C)})->MovementSoundClipName(), "SND_Movement_Land_Cavalry");
  ScriptRolls({51});
  EXPECT_EQ(Group({Unit(T::I), Unit(T::C)})->MovementSoundClipName(), "SND_Movement_Land_Infantry");
  // At a share of 100 even the highest roll stays with cavalry.
  ScriptRolls({100});
  EXPECT_EQ(Group({Unit(T::C)})->MovementSoundClipName(), "SND_Movement_Land_Cavalry");
}

TEST_F(LandUnitGroupTest, GroupsByConcreteClass) {
  auto group = Group({Unit(T::I), Unit(T::C), Unit(T::GI)});
  auto byType = group->GetByType();
  EXPECT_EQ(byType.size(), 2u);
  EXPECT_EQ(byType.at(typeid(Infantry))->Count(), 2);
  EXPECT_TRUE(LandUnitGroup().GetByType().empty());
}

}  // namespace
