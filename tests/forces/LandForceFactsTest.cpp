// A land force's kept facts (side, main nation, supply units, nation set) against a plain
// computation after every kind of change the rules make to a force, its units and the nations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "support/TestSupport.h"

namespace forces_test {
namespace {

// The answers worked out the plain way: casts, the registry's major powers and a count per colour.
struct PlainFacts {
  NationType mainNation;
  SideType side;
  NationType expeditionary;
  int supplyUnits;
  std::vector<NationType> combatNations;
};

// The answer comes in three stages: a single neutral nation wins outright, then the major whose
// colour has the most combat steps, then the nation of the first unit. An empty group ends as
// Undefined.
NationType PlainMainNation(const LandUnitGroup& group) {
  std::vector<LandUnitPtr> units = group.ToList();
  std::vector<NationType> neutrals;
  for (const auto& unit : units) {
    // An expeditionary unit is left out here even when its nation is neutral, so it can't make
    // that neutral the main nation.
    if (!unit->nation()->IsNeutral() || unit->expeditionaryForce != NationType::Undefined) continue;
    // A set owner replaces the unit's own nation, so two units of different nations under one
    // owner count as one neutral.
    NationType type = unit->owningNationType != NationType::Undefined ? unit->owningNationType : unit->nationType();
    if (std::find(neutrals.begin(), neutrals.end(), type) == neutrals.end()) neutrals.push_back(type);
  }
  // With two or more different neutrals none of them wins here, and the colour count below
  // decides.
  if (neutrals.size() == 1) return neutrals.front();
  NationType candidate = NationType::Undefined;
  int bestCount = 0;
  for (const auto& major : Nation::MajorNationsInPlay()) {
    int count = 0;
    for (const auto& unit : units)
      if (dynamic_cast<const CombatLandUnit*>(unit.get()) && Nation::SameColor(unit->color(), major->color())) ++count;
    // Only a strictly larger count takes the lead. As bestCount starts at 0, a major without any
    // steps lands in the tie branch, where a leader alone can still name the nation.
    if (count > bestCount) {
      candidate = major->nationType();
      bestCount = count;
    } else if (count == bestCount) {
      // On a tie the best leader decides, if he belongs to this major or his nation is by default
      // aligned with it. With 2 French and 2 Austrian steps and a French best leader, France wins
      // in either order: visited second it replaces Austria, visited first it stays, because the
      // leader doesn't match Austria. The result is the leader's own nation, which may be an
      // aligned one and not the major.
      std::shared_ptr<Leader> best;
      for (const auto& unit : units)
        if (auto leader = std::dynamic_pointer_cast<Leader>(unit);
            leader && (!best || leader->LeaderShip() > best->LeaderShip()))
          best = leader;
      if (best &&
          (best->nationType() == major->nationType() || best->nation()->DefaultAlignedWith() == major->nationType()))
        candidate = best->nationType();
    }
  }
  if (candidate != NationType::Undefined) return candidate;
  return units.empty() ? NationType::Undefined : units.front()->nationType();
}

// A force without a group object returns the initial values, with side None and no nations.
PlainFacts Plain(const LandForce& force) {
  PlainFacts facts{NationType::Undefined, SideType::None, NationType::Undefined, 0, {}};
  if (!force.LandUnits) return facts;
  for (const auto& unit : *force.LandUnits) {
    // The first unit in group order with an expeditionary nation settles it; later ones are
    // ignored.
    if (facts.expeditionary == NationType::Undefined) facts.expeditionary = unit->expeditionaryForce;
    if (dynamic_cast<const SupplyUnit*>(unit.get())) ++facts.supplyUnits;
    if (dynamic_cast<const CombatLandUnit*>(unit.get()) &&
        std::find(facts.combatNations.begin(), facts.combatNations.end(), unit->nationType()) ==
            facts.combatNations.end())
      facts.combatNations.push_back(unit->nationType());
  }
  // Nations were collected in unit order, but the vectors are compared element by element, so both
  // sides must list them in ascending NationType order.
  std::sort(facts.combatNations.begin(), facts.combatNations.end());
  facts.mainNation = PlainMainNation(*force.LandUnits);
  // An expeditionary nation overrides the main nation for the side. Without units the side stays
  // None and no nation is looked up.
  if (force.Count() > 0)
    facts.side = facts.expeditionary != NationType::Undefined ? GD::GetNation(facts.expeditionary)->side
                                                              : GD::GetNation(facts.mainNation)->side;
  return facts;
}

class LandForceFactsTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    test_support::SeedRandom(20);
    prussia = Major(NationType::PR, SideType::AntiFrench, {0, 0, 0, 1}, 3, 1, 0);
    bavaria = GD::GetNation(NationType::Ba);
    // Bavaria has to start neutral so that the step joining later goes through the neutral branch,
    // before its side change and conquest move it out again.
    bavaria->side = SideType::Neutral;
  }

  // Asks every kept fact twice (so that the second answer comes from what was kept) and compares
  // both with the plain computation.
  void ExpectFactsOf(const LandForce& force, const std::string& step) {
    for (int ask = 0; ask < 2; ++ask) {
      // The plain answer is worked out anew in each pass, so it never leans on anything kept from
      // the first.
      PlainFacts plain = Plain(force);
      SCOPED_TRACE(step + (ask == 0 ? " (first ask)" : " (asked again)"));
      EXPECT_EQ(force.MainNation()->nationType(), plain.mainNation);
      EXPECT_EQ(force.GetSide(), plain.side);
      EXPECT_EQ(force.ExpeditionaryForce(), plain.expeditionary);
      EXPECT_EQ(force.SupplyPoints(), plain.supplyUnits);
      EXPECT_EQ(force.CombatStepsNationTypes(), plain.combatNations);
      // ComputeFacts bypasses the kept values, which tells a stale answer apart from a wrong
      // computation. It needs a group to run on, hence the check.
      if (force.LandUnits) {
        LandUnitGroup::DerivedFacts fresh = force.LandUnits->ComputeFacts();
        // This compares the nation objects themselves, which is stricter than the comparison of
        // nation types above.
        EXPECT_EQ(fresh.mainNation, force.MainNation());
        EXPECT_EQ(fresh.side, force.GetSide());
        EXPECT_EQ(fresh.supplyUnits, force.SupplyPoints());
        EXPECT_EQ(fresh.combatNationTypes, force.CombatStepsNationTypes());
      }
    }
  }

  std::shared_ptr<Nation> prussia;
  std::shared_ptr<Nation> bavaria;
};

// The steps run on the same two forces and build on each other, so moving or dropping one changes
// what the later ones start from.
TEST_F(LandForceFactsTest, KeptFactsFollowEveryChangeOfTheUnitsAndTheNations) {
  auto force = Place(505, Units(LandUnitType::I, 2));
  auto other = Place(506, Units(LandUnitType::I, 1, NationType::AU));
  auto leader = std::make_shared<Leader>(LeaderName::Charles);
  auto frenchLeader = std::make_shared<Leader>(LeaderName::Lannes);
  auto supply = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply);
  auto austrians = Units(LandUnitType::C, 2, NationType::AU);

  // The lambdas capture by reference and reuse the units made above: one Austrian cavalry step is
  // removed by list, and the other is still there to be transferred. Several steps change a unit,
  // a nation or the group directly without calling the force, and its answers must follow all the
  // same.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"placed", [] {}},
      {"one unit added", [&] { force->AddLandUnit(supply); }},
      {"units added from a list", [&] { force->AddLandUnits(austrians); }},
      {"a group added", [&] { force->AddLandUnits(LandUnit::BuildLandUnits(NationType::AU, LandUnitType::I, 1)); }},
      {"groups added",
       [&] {
         force->AddLandUnits(std::vector<LandUnitGroupPtr>{LandUnit::BuildLandUnits(NationType::PR, LandUnitType::I, 1),
                                                           std::make_shared<LandUnitGroup>(LandUnitPtr(leader))});
       }},
      {"a French leader breaks the tie", [&] { force->AddLandUnit(frenchLeader); }},
      {"the French leader redeployed", [&] { frenchLeader->status = LeaderStatus::Redeployed; }},
      {"one unit removed", [&] { force->RemoveLandUnit(supply); }},
      {"units removed from a list", [&] { force->RemoveLandUnits(std::vector<LandUnitPtr>{austrians.front()}); }},
      {"units removed by a test",
       [&] {
         // RemoveLandUnits also takes a list of units, so the explicit Predicate states which form
         // is meant.
         force->RemoveLandUnits(
             LandUnitGroup::Predicate([](const LandUnitPtr& unit) { return unit->nationType() == NationType::PR; }));
       }},
      {"a unit transferred", [&] { force->TransferLandUnit(austrians.back(), other); }},
      {"units transferred",
       [&] { force->TransferLandUnits(std::make_shared<LandUnitGroup>(LandUnitPtr(leader)), other); }},
      {"expeditionary nation set on a unit", [&] { (*force)[0]->expeditionaryForce = NationType::AU; }},
      {"expeditionary nation removed", [&] { force->RemoveExpeditionaryForce(); }},
      {"owner set on a unit", [&] { (*force)[0]->owningNationType = NationType::AU; }},
      {"nation of a unit changed", [&] { (*force)[1]->SetNationType(NationType::PR); }},
      {"the owner's side changed", [&] { austria->side = SideType::ProFrench; }},
      {"a major leaves play", [&] { prussia->RemoveFromPlay(); }},
      {"a neutral step joins", [&] { force->AddLandUnit(LandUnit::BuildLandUnit(NationType::Ba, LandUnitType::I)); }},
      {"the neutral's side changed", [&] { bavaria->side = SideType::AntiFrench; }},
      {"the neutral conquered", [&] { bavaria->SetConqueringNation(NationType::FR); }},
      {"units destroyed and cleaned",
       [&] {
         (*force)[0]->DestroyWithoutRecordingLoss(true);
         // The facts are compared only after both calls, not while the destroyed unit is waiting
         // to be cleaned out.
         force->RemoveDestroyedUnits();
       }},
      {"units added straight to the group",
       [&] { force->LandUnits->Add(LandUnit::BuildLandUnits(NationType::AU, LandUnitType::C, 3)); }},
      {"the group shuffled", [&] { force->LandUnits->Shuffle(); }},
      {"the group sorted", [&] { force->LandUnits->SortByDisplayOrder(); }},
      {"a unit removed straight from the group", [&] { force->LandUnits->RemoveAt(0); }},
      {"a new group object",
       [&] { force->LandUnits = LandUnit::BuildLandUnits(NationType::FR, LandUnitType::Supply, 2); }},
      {"every unit removed", [&] { force->RemoveAllLandUnits(); }},
      {"units back in", [&] { force->AddLandUnits(Units(LandUnitType::I, 3)); }},
      {"the group emptied in place", [&] { force->LandUnits->Clear(); }},
  };
  for (const auto& [name, change] : steps) {
    change();
    ExpectFactsOf(*force, name);
    // Transfers alter the receiving force too, and a change to a nation reaches both forces
    // without a call on either.
    ExpectFactsOf(*other, name + ", the other force");
  }
}

// Units move between forces here, so the giving and the receiving force are both checked after
// each operation.
TEST_F(LandForceFactsTest, SplitsDetachmentsAndMergesLeaveEveryPartWithItsOwnFacts) {
  auto force =
      Place(505, Join(Join(Units(LandUnitType::I, 3), Units(LandUnitType::C, 2, NationType::AU)),
                      {std::make_shared<Leader>(LeaderName::Lannes), std::make_shared<Leader>(LeaderName::Davout),
                       LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply)}));
  ExpectFactsOf(*force, "placed");
  auto half = force->SplitInTwo();
  ExpectFactsOf(*force, "split, the stack");
  ExpectFactsOf(*half, "split, the new force");
  // The filter sees only the units left in this stack after the split; Austrian steps that went to
  // the other half are not picked.
  auto detached = force->DetachSubForce(
      force->GetAllLandUnitsAsGroup([](const LandUnitPtr& unit) { return unit->nationType() == NationType::AU; }));
  ExpectFactsOf(*force, "detached, the stack");
  ExpectFactsOf(*detached, "detached, the new force");
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  // Regrouping may merge forces, so the check walks the registry and not the pointers held above.
  // An entry can be null and is then skipped.
  for (const auto& [number, registered] : GD::RegisteredForces())
    if (registered) ExpectFactsOf(*registered, "regrouped, force " + std::to_string(number));
}

TEST_F(LandForceFactsTest, AForceWithoutUnitsAnswersThePlaceholderWithoutBuildingOne) {
  LandForce empty;
  EXPECT_EQ(empty.GetSide(), SideType::None);
  EXPECT_EQ(empty.MainNation()->nationType(), NationType::Undefined);
  // The placeholder is one object, not a new nation per question.
  EXPECT_EQ(empty.MainNation(), empty.MainNation());
  // A group without units hands out the very same placeholder object as the empty force.
  EXPECT_EQ(LandUnitGroup().MainNation(), empty.MainNation());
  EXPECT_EQ(empty.SupplyPoints(), 0);
  EXPECT_TRUE(empty.CombatStepsNationTypes().empty());
}

}  // namespace
}  // namespace forces_test
