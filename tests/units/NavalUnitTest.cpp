// Naval units: capacities and cargo, loss values and morale, damage, building time, capture, admirals and likeness.
#include <gtest/gtest.h>

#include "forces/NavalForce.h"
#include "sequence/GameSequence.h"
#include "units/Admiral.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = NavalUnitType;
using N = NationType;
using D = NavalUnitDamageStatus;

// Lets a test switch the doubling of transports on and off. Capacity is worked out when it is
// asked for, so flipping the flag also affects ships that are already built.
class NavalScenario : public UnitsScenario {
 public:
  bool DoubleTransportCapacity() const override { return doubled; }
  bool doubled = false;
};

// Keeps typed pointers to the same scenario and sequence that the shared game data holds, so a
// test can change the month or a rule in mid-run without fetching and casting them.
class NavalUnitTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    naval = std::make_shared<NavalScenario>();
    GD::shared()->scenario = naval;
    sequence = std::make_shared<GameSequence>();
    sequence->month = 5;
    GD::shared()->gameSequence = sequence;
  }

  static NavalUnitPtr Ship(T type, N nation = N::EN) { return NavalUnit::BuildNavalUnit(nation, type); }

  // A fleet in play on hex 1201 holding the units.
  static std::shared_ptr<NavalForce> Fleet(const std::vector<NavalUnitPtr>& units) {
    // The pointer returned by the game data is the one to keep, since the tests compare it with
    // FindForce and look it up by its number.
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(units);
    return GD::SetNewNavalForceInPlayInHex(fleet, 1201);
  }

  std::shared_ptr<NavalScenario> naval;
  std::shared_ptr<GameSequence> sequence;
};

TEST_F(NavalUnitTest, CargoCapacityByKindSeasonAndScenario) {
  struct Case {
    NavalUnitPtr unit;
    int month;
    bool doubled;
    int capacity;
  };
  // Months 12 and 1 are winter and cut a transport from 10 to 7. Doubling works on the reduced
  // figure, so January gives 2 x 7 = 14. Warships and admirals stay at 0 when doubled, and a port
  // keeps its 1000 in winter.
  const Case cases[] = {
      {Ship(T::T), 5, false, 10},      {Ship(T::T), 12, false, 7},
      {Ship(T::T), 5, true, 20},       {Ship(T::T), 1, true, 14},
      {Ship(T::S), 5, true, 0},        {std::make_shared<Admiral>(AdmiralName::Nelson), 5, true, 0},
      {Ship(T::Port), 1, false, 1000},
  };
  for (const auto& c : cases) {
    sequence->month = c.month;
    naval->doubled = c.doubled;
    EXPECT_EQ(c.unit->CargoCapacity(), c.capacity) << EnumName(c.unit->type()) << " month " << c.month;
  }
  // Room for leaders is counted apart from other cargo, so a warship with a capacity of 0 can
  // still take a hundred of them.
  EXPECT_EQ(Ship(T::S)->CargoLeaderCapacity(), 100);
  EXPECT_EQ(Ship(T::Port)->CargoLeaderCapacity(), 1000);
}

TEST_F(NavalUnitTest, FullCargoAndRoomToLoad) {
  struct Case {
    std::vector<LandUnitType> cargo;
    bool full;
  };
  const Case cases[] = {
      {{LandUnitType::C}, true},
      {{LandUnitType::I}, false},
      {{LandUnitType::I, LandUnitType::Supply, LandUnitType::Supply}, true},
      {{}, false},
  };
  for (const auto& c : cases) {
    auto transport = Ship(T::T);
    for (LandUnitType type : c.cargo) transport->AddCargo(Unit(type));
    EXPECT_EQ(transport->HasFullCargo(), c.full) << transport->CargoValue();
  }

  auto warship = Ship(T::S);
  warship->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::Leader));
  // A warship has 0 room and 0 cargo value even with a leader aboard, so a bare comparison of the
  // two would call it full. It must answer false.
  EXPECT_FALSE(warship->HasFullCargo());
  // An empty group needs no room and may be loaded even on a warship, while a single supply is
  // already too much.
  EXPECT_TRUE(warship->MayLoadCargo(std::make_shared<LandUnitGroup>()));
  EXPECT_FALSE(warship->MayLoadCargo(std::make_shared<LandUnitGroup>(Unit(LandUnitType::Supply))));

  auto transport = Ship(T::T);
  transport->AddCargo(Unit(LandUnitType::I));
  EXPECT_TRUE(transport->MayLoadCargo(std::make_shared<LandUnitGroup>(Unit(LandUnitType::I))));
  EXPECT_FALSE(transport->MayLoadCargo(std::make_shared<LandUnitGroup>(Unit(LandUnitType::C))));
  sequence->month = 12;
  EXPECT_TRUE(transport->IsCargoCapacitySuperseded() == false);
  transport->AddCargo(Unit(LandUnitType::I));
  EXPECT_TRUE(transport->IsCargoCapacitySuperseded());
}

TEST_F(NavalUnitTest, SetCargoFromItsOwnCargoKeepsTheUnits) {
  auto transport = Ship(T::T);
  transport->AddCargo(Unit(LandUnitType::I));
  // The argument is the very group being added to. One unit must become two, which calls for a
  // copy or a fixed count before appending.
  transport->AddCargo(transport->cargo);
  EXPECT_EQ(transport->cargo->Count(), 2);
  // Setting the cargo to itself must not empty it, as would happen if the old cargo were cleared
  // before the new one was read.
  transport->SetCargo(transport->cargo);
  EXPECT_EQ(transport->cargo->Count(), 2);
}

TEST_F(NavalUnitTest, LossValueAndMoraleFollowNationKindAndDamage) {
  auto english = Ship(T::S);
  EXPECT_EQ(english->LossValue(), 3510);
  EXPECT_EQ(english->Morale(), 3);
  // Damage takes 200 off the loss value, 3510 to 3310, and one point off morale.
  english->Damage();
  EXPECT_EQ(english->LossValue(), 3310);
  EXPECT_EQ(english->Morale(), 2);
  // The morale from before the casualty stays at 3 until the status is reset; from then on the
  // damaged state is the new starting point and both figures are 2.
  EXPECT_EQ(english->MoraleBeforeCasualty(), 3);
  english->ResetCasuatyStatus();
  EXPECT_EQ(english->MoraleBeforeCasualty(), 2);

  // Nation and kind both matter: a French transport is worth 2010 and a Portuguese squadron 2500,
  // against 3510 for the English one.
  EXPECT_EQ(Ship(T::T, N::FR)->LossValue(), 2010);
  EXPECT_EQ(Ship(T::S, N::Pt)->LossValue(), 2500);
  EXPECT_EQ(Ship(T::S, N::SP)->Morale(), 1);
}

TEST_F(NavalUnitTest, DamageRepairAndTheirPictures) {
  auto ship = Ship(T::S);
  EXPECT_EQ(ship->Symbol(), "War_Ship");
  ship->Damage();
  EXPECT_TRUE(ship->isDamaged());
  EXPECT_EQ(ship->Symbol(), "War_Ship_Damaged");
  // Repair brings a damaged ship back to None, so two more hits are needed to sink it.
  ship->Repair();
  EXPECT_EQ(ship->damageStatus, D::None);
  ship->Damage();
  ship->Damage();
  EXPECT_TRUE(ship->isDestroyed());
  EXPECT_EQ(ship->Symbol(), "War_Ship_Sunk");
  // Sunk is final for both calls: another hit changes nothing and repair does not raise the ship.
  ship->Damage();
  ship->Repair();
  EXPECT_EQ(ship->damageStatus, D::Sunk);

  // An unfinished ship borrows the damaged picture although it has taken no hit, so the symbol
  // alone does not tell whether a ship is damaged.
  auto inProduction = Ship(T::T);
  inProduction->buildStatus = NavalUnitBuildStatus::NotStarted;
  EXPECT_EQ(inProduction->Symbol(), "Transport_Ship_Damaged");
}

TEST_F(NavalUnitTest, ProductionTimeRollsDiceForShipsNotYetBuilt) {
  auto english = Ship(T::S);
  // A completed ship has a fixed time, 3 for a squadron and 2 for a transport, and no dice need to
  // be scripted.
  EXPECT_EQ(english->ProductionTime(), 3);
  EXPECT_EQ(Ship(T::T)->ProductionTime(), 2);

  english->buildStatus = NavalUnitBuildStatus::LaidDown;
  // The side of Russia counts for English building. The rolls 1 + 2 + 3 make 6; while Russia is
  // neutral 2 more are added, giving 8, and with Russia anti-French the sum stands.
  GD::GetNation(N::RU)->side = SideType::Neutral;
  test_support::ScriptRolls({1, 2, 3});
  EXPECT_EQ(english->ProductionTime(), 8);
  GD::GetNation(N::RU)->side = SideType::AntiFrench;
  // The rolls are scripted again because the earlier call used them up.
  test_support::ScriptRolls({1, 2, 3});
  EXPECT_EQ(english->ProductionTime(), 6);

  auto french = Ship(T::T, N::FR);
  french->buildStatus = NavalUnitBuildStatus::NotStarted;
  // A transport throws two dice where a squadron throws three: 4 + 6 = 10.
  test_support::ScriptRolls({4, 6});
  EXPECT_EQ(french->ProductionTime(), 10);
  EXPECT_EQ(std::make_shared<Admiral>(AdmiralName::Nelson)->ProductionTime(), 0);
}

TEST_F(NavalUnitTest, CostsUnderTheSpanishPortugueseRules) {
  auto spanish = Ship(T::S, N::SP);
  EXPECT_EQ(spanish->ProductionCost(), 2);
  EXPECT_EQ(spanish->RepairCost(), 1);
  // The rule raises a completed Spanish squadron from 2 to 12, and one merely laid down to 18.
  // Repair goes from 1 to 6, while a French ship under the same rule still costs 1.
  naval->spanishCosts = true;
  EXPECT_EQ(spanish->ProductionCost(), 12);
  spanish->buildStatus = NavalUnitBuildStatus::LaidDown;
  EXPECT_EQ(spanish->ProductionCost(), 18);
  EXPECT_EQ(spanish->RepairCost(), 6);
  EXPECT_EQ(Ship(T::S, N::FR)->RepairCost(), 1);
}

TEST_F(NavalUnitTest, CaptureChangesSidesAndLaysTheShipDownInThePool) {
  struct Case {
    N nation;
    N owner;
    N captor;
  };
  // England is anti-French, France pro-French; a minor owned by France serves France's side.
  const Case cases[] = {{N::EN, N::Undefined, N::FR}, {N::FR, N::Undefined, N::EN}, {N::SP, N::FR, N::EN}};
  for (const auto& c : cases) {
    auto ship = Ship(T::T, c.nation);
    ship->owningNationType = c.owner;
    // The second ship stays behind, so the fleet still holds a unit once the first has been
    // captured.
    auto fleet = Fleet({ship, Ship(T::S, c.nation)});
    ship->Capture();
    EXPECT_EQ(ship->nationType(), c.captor) << EnumName(c.nation);
    // The owner has to be cleared along with the change of nation, or the Spanish ship would go on
    // serving France after England took it.
    EXPECT_EQ(ship->owningNationType, N::Undefined);
    EXPECT_FALSE(fleet->navalUnits()->Contains(ship));
    // Captured ships go to the temporary pool, and as LaidDown, so they still have to be finished
    // before use.
    EXPECT_TRUE(GD::shared()->navalForcePoolTemp->Contains(ship));
    EXPECT_EQ(ship->buildStatus, NavalUnitBuildStatus::LaidDown);
  }
}

TEST_F(NavalUnitTest, CaptureClearsDamageAndCargo) {
  auto ship = Ship(T::T, N::FR);
  auto infantry = Unit(LandUnitType::I);
  auto supply = Unit(LandUnitType::Supply);
  ship->AddCargo(infantry);
  ship->AddCargo(supply);
  ship->Damage();
  // The second hit sinks the ship, so this also shows that capture brings a sunk ship back to an
  // undamaged state. It belongs to no fleet here, which capture must cope with.
  ship->Damage();
  ship->Capture();
  EXPECT_FALSE(ship->HasCargo());
  // Both units leave the ship, but they fare differently: the infantry is destroyed and the supply
  // is not.
  EXPECT_TRUE(infantry->isDestroyed());
  EXPECT_FALSE(supply->isDestroyed());
  EXPECT_EQ(ship->damageStatus, D::None);
  EXPECT_EQ(ship->buildStatus, NavalUnitBuildStatus::LaidDown);
}

TEST_F(NavalUnitTest, AdmiralCasualtyCheck) {
  struct Case {
    std::vector<int> rolls;
    bool mayRedeploy;
    LeaderStatus status;
    int months;
    bool leavesFleet;
    bool logged;
  };
  // A first roll of 6 is a casualty here. With 5 next the admiral is injured, and the third roll
  // gives the 3 months; with a second 6 he is killed and the months stay 0. The rolls 5, 5 leave
  // him alone, unless he may redeploy: then he is captured and leaves the fleet without a log
  // entry.
  const Case cases[] = {
      {{6, 5, 3}, false, LeaderStatus::Injured, 3, true, true},
      {{6, 6, 6}, false, LeaderStatus::Killed, 0, true, true},
      {{5, 5}, false, LeaderStatus::None, 0, false, false},
      {{5, 5}, true, LeaderStatus::Captured, 0, true, false},
  };
  for (const auto& c : cases) {
    // The log keeps growing from case to case, so the size is taken anew each time and the check
    // is on the difference.
    std::size_t before = GD::GetLogEvents().size();
    auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
    auto fleet = Fleet({nelson, Ship(T::S)});
    test_support::ScriptRolls(c.rolls);
    EXPECT_EQ(nelson->CheckCasualty(c.mayRedeploy), c.status);
    EXPECT_EQ(nelson->monthsInjury, c.months);
    EXPECT_EQ(fleet->navalUnits()->Contains(nelson), !c.leavesFleet);
    auto entries = GD::GetLogEvents();
    ASSERT_EQ(entries.size(), before + (c.logged ? 1u : 0u));
    if (!c.logged) continue;
    // The newest entry is the last one; the cast fails if the casualty was logged as another kind
    // of event.
    auto entry = std::dynamic_pointer_cast<AdmiralLogEvent>(entries.back());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->leaderName, AdmiralName::Nelson);
    EXPECT_EQ(entry->leaderStatus, c.status);
    EXPECT_EQ(entry->months, c.months);
  }
}

TEST_F(NavalUnitTest, AnAdmiralLeftAloneAtSeaDies) {
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  auto fleet = Fleet({nelson});
  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  // With no other unit in the fleet the admiral dies, and the emptied force is taken out of play.
  // The local pointer keeps the object alive, so its number can still be read.
  nelson->KillIfAlone();
  EXPECT_EQ(nelson->status, LeaderStatus::Killed);
  EXPECT_EQ(GD::GetNavalForce(fleet->number), nullptr);

  auto escorted = std::make_shared<Admiral>(AdmiralName::Nelson);
  auto withShip = Fleet({escorted, Ship(T::T)});
  withShip->PlaceAtSea(SeaAreaName::NorthSea);
  // One transport is company enough to save him.
  escorted->KillIfAlone();
  EXPECT_EQ(escorted->status, LeaderStatus::None);
}

TEST_F(NavalUnitTest, AdmiralDefaults) {
  Admiral nelson(AdmiralName::Nelson);
  EXPECT_EQ(nelson.nationType(), N::EN);
  EXPECT_EQ(nelson.type(), T::Admiral);
  EXPECT_EQ(nelson.LeaderShip(), 1);
  EXPECT_TRUE(nelson.IsAdmiral());
  EXPECT_FALSE(nelson.MayMoveByItself());
  EXPECT_EQ(nelson.Symbol(), "Nelson");
  // Built from a type instead of a name, an admiral has no nation and no leadership.
  Admiral unnamed(T::Admiral);
  EXPECT_EQ(unnamed.nationType(), N::Undefined);
  EXPECT_EQ(unnamed.LeaderShip(), 0);
  // IsAdmiral goes by the type, so a plain NavalUnit passes too. Code that needs the Admiral
  // members must still cast and check the result.
  EXPECT_TRUE(NavalUnit(T::Admiral).IsAdmiral());
}

TEST_F(NavalUnitTest, ALoadedShipIsSimilarToNoShip) {
  auto loaded = Ship(T::T);
  auto empty = Ship(T::T);
  EXPECT_TRUE(empty->IsSimilar(Ship(T::T)));
  EXPECT_TRUE(NavalUnit::Equal(empty, Ship(T::T)));
  EXPECT_FALSE(empty->IsSimilar(Ship(T::T, N::FR)));
  loaded->AddCargo(Unit(LandUnitType::I));
  // A ship with cargo is not similar even to itself, so loaded ships are not merged into a stack
  // of like units. Equal does hold for the same object, and that is what lets a loaded ship be
  // found again.
  EXPECT_FALSE(loaded->IsSimilar(loaded));
  EXPECT_FALSE(empty->IsSimilar(loaded));
  EXPECT_FALSE(NavalUnit::Equal(empty, loaded));
  EXPECT_TRUE(NavalUnit::Equal(loaded, loaded));

  NavalUnitGroup group(std::vector<NavalUnitPtr>{empty, loaded});
  // The loaded ship itself must go, not the empty one of the same type and nation before it. A
  // second attempt finds nothing and returns false.
  EXPECT_TRUE(group.RemoveUnit(loaded, true));
  EXPECT_FALSE(group.Contains(loaded));
  EXPECT_TRUE(group.Contains(empty));
  EXPECT_FALSE(group.RemoveUnit(loaded, true));

  auto damaged = Ship(T::T);
  damaged->Damage();
  // IsSimilar overlooks damage and Equal does not, so the two cannot be swapped for one another.
  EXPECT_TRUE(empty->IsSimilar(damaged));
  EXPECT_FALSE(NavalUnit::Equal(empty, damaged));
  // Same nation and type are not enough here: a named admiral is not similar to a plain unit of
  // the admiral type.
  EXPECT_FALSE(std::make_shared<Admiral>(AdmiralName::Nelson)->IsSimilar(NavalUnit::BuildNavalUnit(N::EN, T::Admiral)));
}

TEST_F(NavalUnitTest, LikenessForLossesComparesKindColourAndMorale) {
  auto ship = Ship(T::S);
  auto damaged = Ship(T::S);
  damaged->Damage();
  EXPECT_TRUE(ship->IsSimilarForLosscomputation(Ship(T::S)));
  // The damaged squadron differs by its morale, 2 against 3, so for losses it is kept apart
  // although IsSimilar would accept it.
  EXPECT_FALSE(ship->IsSimilarForLosscomputation(damaged));
  EXPECT_FALSE(ship->IsSimilarForLosscomputation(Ship(T::T)));
  EXPECT_FALSE(ship->IsSimilarForLosscomputation(Ship(T::S, N::FR)));
  // A unit of type None matches the squadron in spite of the different type.
  EXPECT_TRUE(ship->IsSimilarForLosscomputation(std::make_shared<NavalUnit>(T::None)));
}

TEST_F(NavalUnitTest, FindForceAndTheSearchesOfTheMap) {
  auto ship = Ship(T::S);
  // A ship in no fleet yields null, which callers must check.
  EXPECT_EQ(ship->FindForce(), nullptr);
  auto twin = Ship(T::S);
  auto damagedTwin = Ship(T::S);
  damagedTwin->Damage();
  auto first = Fleet({ship, Ship(T::T)});
  auto second = Fleet({twin, damagedTwin, Ship(T::S, N::FR)});
  EXPECT_EQ(ship->FindForce(), first);

  // The search covers all fleets and includes the asking ship itself. The damaged twin counts as
  // similar; the transport and the French squadron do not.
  auto similar = ship->FindSimilarUnitsOnMap();
  // The per-fleet views come last fleet first.
  EXPECT_EQ(similar->ToList(), (std::vector<NavalUnitPtr>{twin, damagedTwin, ship}));
  // Given a status, the result holds forces stripped down to the matching ships, and the first
  // fleet drops out as it has none. The number -1 tells such a view from a force that can be
  // looked up.
  auto damagedOnes = ship->FindForcesWithSimilarUnitsOnMap(D::Damaged);
  ASSERT_EQ(damagedOnes->Count(), 1);
  EXPECT_EQ((*damagedOnes)[0]->GetNavalUnits(), (std::vector<NavalUnitPtr>{damagedTwin}));
  EXPECT_EQ((*damagedOnes)[0]->number, -1);
}

TEST_F(NavalUnitTest, ClonesAndFactories) {
  auto ship = Ship(T::T, N::FR);
  ship->owningNationType = N::SP;
  ship->movementAllowanceUsed = 2;
  ship->Damage();
  ship->AddCargo(Unit(LandUnitType::I));
  // The copy takes over nation, movement used and damage, but not the owner or the cargo. A caller
  // who needs those has to set them afterwards.
  auto clone = ship->Clone();
  EXPECT_NE(clone, ship);
  EXPECT_EQ(clone->nationType(), N::FR);
  EXPECT_EQ(clone->owningNationType, N::Undefined);
  EXPECT_EQ(clone->movementAllowanceUsed, 2);
  EXPECT_EQ(clone->damageStatus, D::Damaged);
  EXPECT_FALSE(clone->HasCargo());

  // Leaving out the nation gives a dummy that is NotStarted, whereas a ship built with a nation is
  // Completed. Cloning must keep the class, so a dummy stays a dummy and an admiral keeps his
  // name.
  auto dummy = NavalUnit::BuildNavalUnit(T::Port);
  EXPECT_TRUE(dummy->isDummy);
  EXPECT_EQ(dummy->buildStatus, NavalUnitBuildStatus::NotStarted);
  EXPECT_NE(std::dynamic_pointer_cast<NavalDummyUnit>(dummy->Clone()), nullptr);
  EXPECT_EQ(Ship(T::S)->buildStatus, NavalUnitBuildStatus::Completed);
  EXPECT_EQ(NavalUnit::BuildNavalUnits(N::EN, T::S, 0)->Count(), 0);
  EXPECT_EQ(NavalUnit::BuildNavalUnits(N::EN, T::S, 3)->Count(), 3);
  auto nelsonClone = std::make_shared<Admiral>(AdmiralName::Nelson)->Clone();
  ASSERT_NE(std::dynamic_pointer_cast<Admiral>(nelsonClone), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<Admiral>(nelsonClone)->admiralName, AdmiralName::Nelson);
  // A null operand is skipped, and two nulls give null rather than an empty group, so the result
  // has to be checked before use.
  EXPECT_EQ((Ship(T::S) + NavalUnitPtr())->Count(), 1);
  EXPECT_EQ(NavalUnitPtr() + NavalUnitPtr(), nullptr);
}

TEST_F(NavalUnitTest, MovementPointsOfAShip) {
  auto ship = Ship(T::S);
  EXPECT_EQ(ship->MovementAllowance(), 4);
  // Spending 5 of 4 points leaves 0, not -1.
  ship->ExpandMovementAllowance(5);
  EXPECT_EQ(ship->MovementAllowanceRemaining(), 0);
  sequence->month = 1;
  ship->ResetMovementAllowance();
  // Ending the move uses up the whole allowance of the season, which is 3 in January against 4 in
  // May.
  ship->EndMove();
  EXPECT_EQ(ship->movementAllowanceUsed, 3);
  EXPECT_EQ(NavalUnit::BuildNavalUnit(T::Port)->MovementAllowance(), 0);
}

}  // namespace
