// The organise-task-force checks on real forces: stacking in cities, sieges, the Mameluke and Moreau rules, leaders'
// command, admirals and cargo.
#include <gtest/gtest.h>

#include "forces/NavalFixture.h"
#include "operations/OperationsFixture.h"
#include "operations/OrganizeForceRules.h"
#include "units/Admiral.h"

namespace operations_test {
namespace {

using U = LandUnitType;
using M = OrganizeTFModeType;

// Judges the organise-task-force rules one at a time on small boards: a test places forces or
// fleets, packs them with a mode into the rule inputs, calls one check and reads its verdict. The
// mode decides which inputs count, so several tests flip only the mode and expect the opposite
// answer. A verdict has two sides, valid or not, and Failed when the inputs cannot be judged at
// all. Land rules come first on the battle fixture, then admiral and cargo rules on the naval one.
class OrganizeForceRulesTest : public OperationsTest {
 protected:
  static constexpr int kHex = 505;

  // The hex is first reset to a plain City and a larger kind is added on top, so a MajorCity or
  // Capital hex carries two terrains. A plain City is not added a second time.
  void City(TerrainType kind) {
    auto cell = grid->HexWithNumber(kHex);
    cell->ResetTerrain(TerrainType::City);
    if (kind != TerrainType::City) cell->AddTerrain(kind);
  }

  // Placing a force does not put it inside the walls here; the flag is set afterwards, and that
  // flag is what makes the city limits apply.
  std::shared_ptr<LandForce> InCity(const std::vector<LandUnitPtr>& units, int hex = kHex) {
    auto force = Place(hex, units);
    force->inCity = true;
    return force;
  }

  // The group of concerned forces starts empty but not null, so a test can add to it directly. The
  // two selections may be null, which is how the tests describe a missing choice.
  static OrganizeForceRuleInputs Selected(M mode, std::shared_ptr<LandForce> from, std::shared_ptr<LandForce> to) {
    OrganizeForceRuleInputs in;
    in.mode = mode;
    in.forceFrom = std::move(from);
    in.forceTo = std::move(to);
    in.forces = std::make_shared<LandForceGroup>();
    return in;
  }

  static std::vector<LandUnitPtr> Mamelukes(int quantity) { return Units(U::I, quantity, NationType::Mn); }
  static LandUnitPtr MamelukeLeader() { return LandUnit::BuildLandUnit(NationType::Mn, U::Leader); }
};

// The table brackets each limit from both sides: 6 steps fit inside a major city or capital and 7
// do not, while a plain city takes 4 and refuses 5. Outside, even 15 steps pass.
TEST_F(OrganizeForceRulesTest, CityStackingLimitsOnlyForcesInsideByTheCitysSize) {
  struct Case {
    TerrainType city;
    int steps;
    bool inside;
    bool valid;
  };
  const std::vector<Case> cases = {
      {TerrainType::MajorCity, 6, true, true}, {TerrainType::MajorCity, 7, true, false},
      {TerrainType::Capital, 6, true, true},   {TerrainType::Capital, 7, true, false},
      {TerrainType::City, 4, true, true},      {TerrainType::City, 5, true, false},
      {TerrainType::City, 12, false, true},    {TerrainType::MajorCity, 15, false, true},
  };
  for (const Case& c : cases) {
    // All rows use the same hex, so each one starts afresh before its terrain and force are put
    // down.
    Fresh();
    City(c.city);
    auto force = Place(kHex, French(U::I, c.steps));
    force->inCity = c.inside;
    auto check = OrganizeForceRules::CityStacking(Selected(M::Merge, force, nullptr));
    // Asserted apart from the verdict, so that a refusal for too many steps cannot be mistaken for
    // inputs that could not be judged.
    EXPECT_FALSE(check.Failed());
    EXPECT_EQ(check.valid, c.valid) << EnumName(c.city) << " " << c.steps << (c.inside ? " inside" : " outside");
  }
}

TEST_F(OrganizeForceRulesTest, CityStackingLooksAtTheRightForceAndTheForcesConcerned) {
  City(TerrainType::City);
  auto field = Place(kHex, French(U::I, 2));
  auto crowded = InCity(French(U::I, 5));
  // The field force has 2 steps and stands outside, so the refusal can only come from the 5 steps
  // inside the city on the right.
  EXPECT_FALSE(OrganizeForceRules::CityStacking(Selected(M::CityDetach, field, crowded)).valid);
  auto in = Selected(M::CityMerge, field, nullptr);
  // Here the right selection is null and the crowded force is known only through the group, which
  // shows that a city merge reads the group too.
  in.forces->Add(crowded);
  EXPECT_FALSE(OrganizeForceRules::CityStacking(in).valid);
}

TEST_F(OrganizeForceRulesTest, CityStackingHoldsOnAHexWithoutCityAndAtSea) {
  // City was not called, so 9 steps flagged as inside break no limit.
  auto force = InCity(French(U::I, 9));
  EXPECT_TRUE(OrganizeForceRules::CityStacking(Selected(M::Merge, force, nullptr)).valid);
  // A naval mode passes with both selections null, whereas the land merge mode reports the same
  // gap as a failure. The mode therefore has to be looked at before the selections.
  EXPECT_TRUE(OrganizeForceRules::CityStacking(Selected(M::NavalMerge, nullptr, nullptr)).valid);
}

// A siege needs a city, at least one defending step inside, none outside, and as many besieging
// steps as defenders. Thus 3 against 3 is enough and 2 against 3 is not; 5 against 2 inside and 1
// outside still fails because of the one in the open.
TEST_F(OrganizeForceRulesTest, SiegeNeedsAGarrisonShutInAndNoMoreStepsThanTheBesiegers) {
  struct Case {
    int defendersInside;
    int defendersOutside;
    int besiegers;
    bool city;
    bool valid;
  };
  const std::vector<Case> cases = {
      {3, 0, 3, true, true},  {3, 0, 2, true, false}, {3, 0, 4, true, true},
      {0, 0, 3, true, false}, {2, 1, 5, true, false}, {3, 0, 3, false, false},
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.city) City(TerrainType::City);
    // A zero in the table means no force at all, rather than an empty force standing on the hex.
    if (c.defendersInside) InCity(Austrian(U::I, c.defendersInside));
    if (c.defendersOutside) Place(kHex, Austrian(U::I, c.defendersOutside));
    // The besieging force of the window is not in play yet: it only stands on the hex.
    auto besiegers = std::make_shared<LandForce>();
    for (const auto& unit : French(U::I, c.besiegers)) besiegers->AddLandUnit(unit);
    // Building the force by hand gives it units but no position, so the hex is set explicitly to
    // match the defenders.
    besiegers->SetHexNumber(kHex);
    auto check = OrganizeForceRules::Siege(Selected(M::SiegeDetach, nullptr, besiegers));
    EXPECT_FALSE(check.Failed());
    EXPECT_EQ(check.valid, c.valid) << c.defendersInside << " in, " << c.defendersOutside << " out against "
                                    << c.besiegers << (c.city ? "" : " without city");
  }
}

// The besieging force is both the selection and a force on the map. Counted twice, its 2 steps
// would become 4 and beat the garrison of 3, so the first expectation guards against that.
TEST_F(OrganizeForceRulesTest, SiegeCountsABesiegerInPlayOnTheHexOnce) {
  City(TerrainType::City);
  InCity(Austrian(U::I, 3));
  auto besiegers = Place(kHex, French(U::I, 2));
  EXPECT_FALSE(OrganizeForceRules::Siege(Selected(M::SiegeDetach, nullptr, besiegers)).valid);
  // A second French force on the hex adds its step even though it is not selected: 2 + 1 = 3
  // equals the garrison.
  Place(kHex, French(U::I, 1));
  EXPECT_TRUE(OrganizeForceRules::Siege(Selected(M::SiegeDetach, nullptr, besiegers)).valid);
}

// The number Moreau must hold is five or everything available, whichever is less. With 4 and 1
// there are five to give and he has only 4, so it fails; with 4 and 0 there are no more to give
// and it passes. In the last row he has 1 of 7.
TEST_F(OrganizeForceRulesTest, MoreauKeepsFiveStepsWheneverTheForcesHaveThemToGive) {
  struct Case {
    int withMoreau;
    int other;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{4, 1, false}, {4, 0, true}, {5, 0, true}, {5, 3, true}, {1, 6, false}}) {
    Fresh();
    auto moreau = Place(kHex, Join({NamedLeader(LeaderName::Moreau)}, French(U::I, c.withMoreau)));
    auto other = Place(kHex, French(U::I, c.other));
    EXPECT_EQ(OrganizeForceRules::MarengoMoreau(Selected(M::Detach, moreau, other)).valid, c.valid)
        << c.withMoreau << " + " << c.other;
    // The same pair with the selections swapped must give the same verdict, so the rule cannot
    // depend on which side Moreau is on.
    EXPECT_EQ(OrganizeForceRules::MarengoMoreau(Selected(M::Detach, other, moreau)).valid, c.valid)
        << c.other << " + " << c.withMoreau << " from the right";
  }
}

TEST_F(OrganizeForceRulesTest, MoreauInAMergeCountsEveryForceConcerned) {
  auto moreau = Place(kHex, Join({NamedLeader(LeaderName::Moreau)}, French(U::I, 3)));
  auto a = Place(kHex, French(U::I, 1));
  auto b = Place(kHex, French(U::I, 1));
  // Neither selection holds Moreau; his force is only in the group. The merge sees 3 + 1 + 1 = 5
  // steps with 3 under him and refuses.
  auto in = Selected(M::Merge, a, b);
  in.forces->Add(moreau);
  in.forces->Add(a);
  in.forces->Add(b);
  EXPECT_FALSE(OrganizeForceRules::MarengoMoreau(in).valid);
  // A detach judges just the two selections, a and b, and without Moreau among them there is
  // nothing to enforce.
  in.mode = M::Detach;
  EXPECT_TRUE(OrganizeForceRules::MarengoMoreau(in).valid);
}

TEST_F(OrganizeForceRulesTest, MamelukesStayUnderALeaderWhileOneStandsOnTheHex) {
  auto led = Place(kHex, Join({MamelukeLeader()}, Mamelukes(2)));
  auto leaderless = Place(kHex, Mamelukes(2));
  // Both forces have two Mamelukes, so the leader is the only difference between them, and the
  // refusal must hold whichever side the leaderless force is on.
  EXPECT_FALSE(OrganizeForceRules::EgyptMameluke(Selected(M::Detach, leaderless, led)).valid);
  EXPECT_FALSE(OrganizeForceRules::EgyptMameluke(Selected(M::Detach, led, leaderless)).valid);

  Fresh();
  // Without a Mameluke leader anywhere on the hex, leaderless Mamelukes are free to stand alone.
  auto alone = Place(kHex, Mamelukes(2));
  auto french = Place(kHex, French(U::I, 2));
  EXPECT_TRUE(OrganizeForceRules::EgyptMameluke(Selected(M::Detach, alone, french)).valid);
}

TEST_F(OrganizeForceRulesTest, MamelukesInAMergeAreJudgedOverEveryForceConcerned) {
  // This force is a leader without troops, built off the map and given kHex, while the others
  // stand on the next hex. The group alone brings leader and leaderless Mamelukes together.
  auto leaderOnly = std::make_shared<LandForce>();
  leaderOnly->AddLandUnit(MamelukeLeader());
  leaderOnly->SetHexNumber(kHex);
  auto leaderless = Place(kHex + 1, Mamelukes(2));
  auto french = Place(kHex + 1, French(U::I, 1));
  auto in = Selected(M::Merge, french, nullptr);
  in.forces->Add(leaderOnly);
  in.forces->Add(leaderless);
  EXPECT_FALSE(OrganizeForceRules::EgyptMameluke(in).valid);
  // With the same group a city merge passes, unlike city stacking, which does read the group in
  // that mode. The two rules therefore cannot share one test for merge modes.
  in.mode = M::CityMerge;
  EXPECT_TRUE(OrganizeForceRules::EgyptMameluke(in).valid);
}

TEST_F(OrganizeForceRulesTest, MovementStepsCountsTheTwoSelectionsOutsideAMerge) {
  // A leader of the line commands 10 combat steps.
  auto commanded = Place(kHex, Join({NamedLeader(LeaderName::Ney)}, French(U::I, 10)));
  auto overLimit = Place(kHex, Join({NamedLeader(LeaderName::Soult)}, French(U::I, 11)));
  auto leaderless = Place(kHex, French(U::I, 4));
  EXPECT_TRUE(OrganizeForceRules::MovementSteps(Selected(M::Detach, commanded, leaderless)).valid);
  // Soult's 11 steps are one above the limit, and one failing selection is enough although Ney's
  // force is exactly at 10.
  EXPECT_FALSE(OrganizeForceRules::MovementSteps(Selected(M::Detach, commanded, overLimit)).valid);
  // The force that just failed is passed twice here, so only the naval mode can explain the pass.
  EXPECT_TRUE(OrganizeForceRules::MovementSteps(Selected(M::NavalDetach, overLimit, overLimit)).valid);

  // In a merge a leaderless force of the hex fails too; in a detach only the two selected count.
  auto merge = Selected(M::Merge, commanded, nullptr);
  merge.forces->Add(commanded);
  merge.forces->Add(leaderless);
  EXPECT_FALSE(OrganizeForceRules::MovementSteps(merge).valid);
  merge.mode = M::Detach;
  EXPECT_TRUE(OrganizeForceRules::MovementSteps(merge).valid);
}

// A check must survive null selections and say so through Failed or the missing text, instead of
// returning a verdict that looks like a broken rule.
TEST_F(OrganizeForceRulesTest, AMissingSelectionIsReportedNotJudged) {
  EXPECT_EQ(OrganizeForceRules::CityStacking(Selected(M::Merge, nullptr, nullptr)).missing,
            "no force selected on the left");
  EXPECT_TRUE(OrganizeForceRules::Siege(Selected(M::SiegeDetach, nullptr, nullptr)).Failed());
  EXPECT_TRUE(OrganizeForceRules::MarengoMoreau(Selected(M::Merge, nullptr, nullptr)).Failed());
  EXPECT_TRUE(OrganizeForceRules::EgyptMameluke(Selected(M::Merge, nullptr, nullptr)).Failed());
  // Built without the helper, so the fleets and also the fleet group are null.
  OrganizeForceRuleInputs naval;
  naval.mode = M::NavalDetach;
  EXPECT_TRUE(OrganizeForceRules::AdmiralNotAlone(naval).Failed());
  EXPECT_TRUE(OrganizeForceRules::CargoColor(naval).Failed());
  EXPECT_TRUE(OrganizeForceRules::CargoCapacity(naval, true).Failed());
  auto force = Place(kHex, French(U::I, 1));
  // Overwrites the number after placing, so the force names a hex the grid does not have. The
  // message repeats the number, which makes the bad force easy to find.
  force->SetHexNumber(9999);
  EXPECT_EQ(OrganizeForceRules::CityStacking(Selected(M::Merge, force, nullptr)).missing, "no hex 9999");
}

// An empty optional means the rule type has no check here, which differs from a check that fails.
// The Cargo_S row shows this: the inputs hold no fleet, and still a value comes back.
TEST_F(OrganizeForceRulesTest, OnlyOrganiseRowsHaveACheck) {
  auto force = Place(kHex, French(U::I, 1));
  auto in = Selected(M::Merge, force, nullptr);
  EXPECT_TRUE(OrganizeForceRules::Check(GameEntityRulesType::MajorCityStacking, in).has_value());
  EXPECT_TRUE(OrganizeForceRules::Check(GameEntityRulesType::Cargo_S, in).has_value());
  EXPECT_FALSE(OrganizeForceRules::Check(GameEntityRulesType::LossSteps, in).has_value());
  EXPECT_FALSE(OrganizeForceRules::Check(GameEntityRulesType::CargoLeader, in).has_value());
}

}  // namespace
}  // namespace operations_test

namespace naval_test {
namespace {

using M = OrganizeTFModeType;

class OrganizeFleetRulesTest : public NavalTest {
 protected:
  // Builds the fleet by hand because it must contain no ship, then puts it in play and returns the
  // force that is in play.
  static std::shared_ptr<NavalForce> AdmiralOnly(int hex) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(N::FR, T::Admiral));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
  // The detaching fleet is copied from the member rather than from the parameter, which has been
  // moved from by then and would be null. It is thus always the left fleet.
  static OrganizeForceRuleInputs Fleets(M mode, std::shared_ptr<NavalForce> left, std::shared_ptr<NavalForce> right) {
    OrganizeForceRuleInputs in;
    in.mode = mode;
    in.fleetLeft = std::move(left);
    in.fleetRight = std::move(right);
    in.detachingFleet = in.fleetLeft;
    in.fleets = std::make_shared<NavalForceGroup>();
    return in;
  }
};

TEST_F(OrganizeFleetRulesTest, AnAdmiralNeedsAShip) {
  auto alone = AdmiralOnly(kBrest);
  auto squadron = Fleet(N::FR, kBrest, 1);
  EXPECT_FALSE(OrganizeForceRules::AdmiralNotAlone(Fleets(M::NavalDetach, alone, squadron)).valid);
  EXPECT_FALSE(OrganizeForceRules::AdmiralNotAlone(Fleets(M::NavalDetach, squadron, alone)).valid);
  // The admiral joins a fleet that already has one squadron, so the pair now satisfies the rule.
  squadron->AddNavalUnit(NavalUnit::BuildNavalUnit(N::FR, T::Admiral));
  EXPECT_TRUE(OrganizeForceRules::AdmiralNotAlone(Fleets(M::NavalDetach, squadron, Fleet(N::FR, kBrest, 2))).valid);
  // On land the row has nothing to judge.
  EXPECT_TRUE(OrganizeForceRules::AdmiralNotAlone(Fleets(M::Merge, alone, alone)).valid);
}

TEST_F(OrganizeFleetRulesTest, InAMergeEveryFleetConcernedCounts) {
  auto a = Fleet(N::FR, kBrest, 1);
  auto b = Fleet(N::FR, kBrest, 1);
  auto in = Fleets(M::NavalMerge, a, b);
  // Both selected fleets have a ship; the lone admiral is only in the group, so the merge fails on
  // it and the detach below ignores it.
  in.fleets->Add(AdmiralOnly(kBrest));
  EXPECT_FALSE(OrganizeForceRules::AdmiralNotAlone(in).valid);
  in.mode = M::NavalDetach;
  EXPECT_TRUE(OrganizeForceRules::AdmiralNotAlone(in).valid);
}

TEST_F(OrganizeFleetRulesTest, CargoBeyondCapacityFailsTheRowOfThatKindOfShip) {
  auto fleet = Fleet(N::FR, kBrest, 1, 1);
  // The tests count on the order of the units, squadron first and transport second; the assertion
  // stops the test if that order changes, before cargo goes onto the wrong ship.
  auto transport = fleet->GetNavalUnits()[1];
  auto squadron = fleet->GetNavalUnits()[0];
  ASSERT_EQ(transport->type(), T::T);
  transport->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  auto in = Fleets(M::Load, fleet, fleet);
  EXPECT_TRUE(OrganizeForceRules::CargoCapacity(in, true).valid);
  // Loads until the ship itself reports too much, so the test does not repeat the capacity. The
  // bound of 100 ends the loop if that report never comes, and the next expectation then fails.
  while (!transport->IsCargoCapacitySuperseded() && transport->Cargo()->Count() < 100)
    transport->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_FALSE(OrganizeForceRules::CargoCapacity(in, true).valid);
  // The flag selects the kind of ship: true judges transports and false squadrons. An overloaded
  // transport leaves the squadron row valid.
  EXPECT_TRUE(OrganizeForceRules::CargoCapacity(in, false).valid);
  // A single infantry unit is already too much for a squadron, while the transport took one
  // without complaint.
  squadron->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_FALSE(OrganizeForceRules::CargoCapacity(in, false).valid);
}

TEST_F(OrganizeFleetRulesTest, AShipCarriesOnlyUnitsOfItsColour) {
  auto fleet = Fleet(N::EN, kPlymouth, 0, 1);
  auto transport = fleet->GetNavalUnits()[0];
  transport->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::I));
  auto in = Fleets(M::Load, fleet, fleet);
  EXPECT_TRUE(OrganizeForceRules::CargoColor(in).valid);
  // The English unit stays aboard, so one foreign unit among matching ones is enough to fail.
  transport->AddCargo(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_FALSE(OrganizeForceRules::CargoColor(in).valid);
}

}  // namespace
}  // namespace naval_test
