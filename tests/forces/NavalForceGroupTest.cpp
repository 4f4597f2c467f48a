// Fleet groups and the battle's view of them: casualty views, odds, colours, morale, admirals, merging and battle
// losses.
#include <gtest/gtest.h>

#include "forces/NavalFixture.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace naval_test {
namespace {

using D = NavalUnitDamageStatus;

// The fleets are put in play in the two ports because several group operations are judged by their
// effect on play: whether a fleet is still in play afterwards, and whether it is still tied to a
// battle.
class NavalForceGroupTest : public NavalTest {};

// The number of units of every view of the group.
int Units(const NavalForceGroup& views) {
  // Summing over the views gives 0 for a group without views as well as for one whose views are
  // all empty.
  int n = 0;
  for (const auto& view : views) n += view->Count();
  return n;
}

TEST_F(NavalForceGroupTest, CasualtyViewsCompareTheMarkWithTheOneBeforeTheStep) {
  // A ship counts as a new casualty only when its mark changed during the step, and each new
  // casualty belongs to exactly one of the three narrower views. A ship going from Damaged to Sunk
  // is therefore in NewDamagedOrLost and not in NewStraightLost.
  struct Case {
    D before, now;
    bool casualty, straightLost, damaged, damagedOrLost;
  };
  const Case cases[] = {
      {D::None, D::Sunk, true, true, false, false},         {D::Damaged, D::Sunk, true, false, false, true},
      {D::None, D::Damaged, true, false, true, false},      {D::Sunk, D::Sunk, false, false, false, false},
      {D::Damaged, D::Damaged, false, false, false, false}, {D::None, D::None, false, false, false, false},
  };
  for (const auto& c : cases) {
    // The second ship stays unmarked, so a count of 1 also shows that untouched ships are left
    // out.
    auto fleet = Fleet(N::EN, kPlymouth, 2);
    (*fleet)[0]->damageStatusBeforeCasualty = c.before;
    (*fleet)[0]->damageStatus = c.now;
    NavalForceGroup group(fleet);
    SCOPED_TRACE(EnumName(c.before) + " -> " + EnumName(c.now));
    // The fleet has a view even when nothing in it qualifies: in the unchanged rows the count is
    // 0, yet the first view is still read below.
    EXPECT_EQ(Units(group.NewCasualties()), c.casualty ? 1 : 0);
    EXPECT_EQ(Units(group.NewStraightLost()), c.straightLost ? 1 : 0);
    EXPECT_EQ(Units(group.NewDamaged()), c.damaged ? 1 : 0);
    EXPECT_EQ(Units(group.NewDamagedOrLost()), c.damagedOrLost ? 1 : 0);
    // Views are unit-less clones holding the very units; the fleet keeps all of its own.
    EXPECT_EQ(group.NewCasualties()[0]->number, -1);
    EXPECT_EQ(fleet->Count(), 2);
  }
}

TEST_F(NavalForceGroupTest, AShipSunkBeforeTheStepIsInNoNewView) {
  auto fleet = Fleet(N::EN, kPlymouth, 1);
  (*fleet)[0]->Destroy();
  (*fleet)[0]->ResetCasuatyStatus();
  // Resetting after the loss makes Sunk the mark to compare with, so the ship reads as Sunk to
  // Sunk. No count can be negative, so one sum of 0 clears all four views.
  NavalForceGroup group(fleet);
  EXPECT_EQ(Units(group.NewCasualties()) + Units(group.NewStraightLost()) + Units(group.NewDamaged()) +
                Units(group.NewDamagedOrLost()),
            0);
}

TEST_F(NavalForceGroupTest, OddsAgainstTheEnemyInTheHex) {
  auto own = Fleet(N::FR, kPlymouth, 5);
  NavalForceGroup group(own);
  // With no enemy in the hex the ratio is the fixed value 99999 and not a division by zero.
  EXPECT_EQ(group.OddsRatio(kPlymouth), 99999);
  Fleet(N::EN, kPlymouth, 2, 1);
  // Five ships against three give 1, rounded down. The transport has to count, since two squadrons
  // alone would give 5 / 2 = 2.
  EXPECT_EQ(group.OddsRatio(kPlymouth), 1);
  EXPECT_EQ(own->OddsRatio(kPlymouth), 1);
  // An empty group gets 99999 too, even with the enemy now present, so that value does not prove
  // that the group has any ships.
  EXPECT_EQ(NavalForceGroup().OddsRatio(kPlymouth), 99999);
}

TEST_F(NavalForceGroupTest, MainColorsPreferSquadronsThenTransports) {
  auto french = Fleet(N::FR, kBrest, 2);
  auto english = Fleet(N::EN, kBrest, 2);
  // The expected order is taken from the nations' colour list, because the result follows that
  // list and not the order in which the fleets were given.
  std::vector<::Color> expected;
  for (const auto& color : Nation::NationsColors())
    if (Nation::SameColor(color, france->color()) || Nation::SameColor(color, england->color()))
      expected.push_back(color);
  ASSERT_EQ(expected.size(), 2u);
  NavalForceGroup both({french, english});
  auto main = both.MainColors();
  ASSERT_EQ(main.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(Nation::SameColor(main[i], expected[i]));

  // Without squadrons the transports decide, and one French against three English leaves only the
  // English colour, whereas two squadrons each kept both colours above.
  NavalForceGroup transports({Fleet(N::FR, kBrest, 0, 1), Fleet(N::EN, kBrest, 0, 3)});
  main = transports.MainColors();
  ASSERT_EQ(main.size(), 1u);
  EXPECT_TRUE(Nation::SameColor(main[0], england->color()));

  // Neither an empty group nor a lone admiral has a main colour, so callers cannot count on a
  // first element.
  EXPECT_TRUE(NavalForceGroup().MainColors().empty());
  auto admiral = std::make_shared<NavalForce>(std::make_shared<Admiral>(AdmiralName::Nelson));
  EXPECT_TRUE(NavalForceGroup(admiral).MainColors().empty());
  EXPECT_EQ(both.SortedNavalForcesByColor().Count(), 4);
}

TEST_F(NavalForceGroupTest, MoraleGroupsListMoralesStillAfloat) {
  auto english = Fleet(N::EN, kBrest, 2);
  auto french = Fleet(N::FR, kBrest, 2);
  for (const auto& ship : french->GetNavalUnits()) ship->Damage();
  NavalForceGroup group({english, french});
  // One hit lowers the French morale from 2 to 1. The values come out in ascending order although
  // the English fleet was given first. The second hit sinks the French ships, and their morale
  // drops out of the list.
  EXPECT_EQ(group.MoraleGroups(), (std::vector<int>{1, 3}));
  for (const auto& ship : french->GetNavalUnits()) ship->Damage();
  EXPECT_EQ(group.MoraleGroups(), (std::vector<int>{3}));
  EXPECT_TRUE(NavalForceGroup().MoraleGroups().empty());
}

TEST_F(NavalForceGroupTest, MoraleTiesGoToTheLowerValue) {
  auto english = Fleet(N::EN, kBrest, 2);
  auto french = Fleet(N::FR, kBrest, 2);
  // The most frequent morale wins: two ships at 3 and two at 2 tie, so the lower value is taken.
  // The extra English transport makes it three against two, which also shows that transports have
  // a say.
  EXPECT_EQ(NavalForceGroup({english, french}).Morale(), 2);
  english->AddNavalUnit(NavalUnit::BuildNavalUnit(N::EN, T::T));
  EXPECT_EQ(NavalForceGroup({english, french}).Morale(), 3);
  EXPECT_EQ(english->Morale(), 3);
  EXPECT_EQ(NavalForceGroup().Morale(), 0);
}

TEST_F(NavalForceGroupTest, BestAdmiralIsDrawnAmongTheAdmirals) {
  auto fleet = Fleet(N::EN, kPlymouth, 1);
  auto first = std::make_shared<Admiral>(AdmiralName::Nelson);
  auto second = std::make_shared<Admiral>(AdmiralName::None);
  fleet->AddNavalUnit(first);
  fleet->AddNavalUnit(second);
  NavalForceGroup group(fleet);
  EXPECT_EQ(group.Admirals().size(), 2u);
  // The scripted roll of 2 picks the second admiral in order of addition. A name of None does not
  // bar him from the draw.
  test_support::ScriptRolls({2});
  EXPECT_EQ(group.BestAdmiral(), second);
  EXPECT_EQ(NavalForceGroup(Fleet(N::FR, kBrest, 1)).BestAdmiral(), nullptr);
}

TEST_F(NavalForceGroupTest, LoneAdmiralsDieOnlyWhenNoStepIsLeft) {
  auto fleet = FleetAtSea(N::EN, S::NorthSea, 0, 1);
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  fleet->AddNavalUnit(nelson);
  NavalForceGroup group(fleet);
  group.KillAdmiralsIfAlone();
  EXPECT_EQ(nelson->status, LeaderStatus::None);
  EXPECT_TRUE(fleet->IsInPlay());

  // The transport is the first unit, as the admiral was added after it. The group was built before
  // this removal and still sees it, since it holds the fleet itself and not a copy. Once the
  // admiral is killed, the emptied fleet leaves play.
  fleet->RemoveNavalUnit((*fleet)[0]);
  group.KillAdmiralsIfAlone();
  EXPECT_EQ(nelson->status, LeaderStatus::Killed);
  EXPECT_FALSE(fleet->IsInPlay());
}

TEST_F(NavalForceGroupTest, MergeGathersTheUnitsInTheFirstFleet) {
  auto first = Fleet(N::EN, kPlymouth, 1);
  auto second = Fleet(N::EN, kPlymouth, 2, 1);
  auto third = Fleet(N::EN, kPlymouth, 0, 1);
  auto placeholder = std::make_shared<NavalDummyUnit>(T::Port);
  third->AddNavalUnit(placeholder);
  // The first fleet ends with 1 + 3 + 1 = 5 ships. The placeholder is not moved, and it keeps the
  // third fleet in play while the emptied second one leaves.
  NavalForceGroup({first, second, third}).Merge();
  EXPECT_EQ(first->Count(), 5);
  EXPECT_FALSE(second->IsInPlay());
  EXPECT_TRUE(third->IsInPlay());
  EXPECT_EQ(third->Count(), 1);
  EXPECT_EQ((*third)[0], placeholder);

  // A group of one has nothing to gather, and merging must not empty its only fleet into itself.
  auto alone = Fleet(N::FR, kBrest, 1);
  NavalForceGroup(alone).Merge();
  EXPECT_EQ(alone->Count(), 1);
}

TEST_F(NavalForceGroupTest, CargoAndCountsJoinTheFleetsInOrder) {
  auto first = Fleet(N::EN, kPlymouth, 1);
  // Fleet adds squadrons before transports, so index 1 of this fleet is the transport that carries
  // the cavalry.
  auto second = Fleet(N::FR, kPlymouth, 1, 1);
  auto infantry = LandUnit::BuildLandUnit(N::EN, LandUnitType::I);
  auto cavalry = LandUnit::BuildLandUnit(N::FR, LandUnitType::C);
  (*first)[0]->AddCargo(infantry);
  (*second)[1]->AddCargo(cavalry);
  NavalForceGroup group({first, second});
  EXPECT_EQ(group.Cargo()->ToList(), (std::vector<LandUnitPtr>{infantry, cavalry}));
  EXPECT_EQ(group.NavalUnitCountByNation(N::FR), 2);
  EXPECT_EQ(group.NavalUnits()->Count(), 3);
  EXPECT_EQ(group.Steps(), 3);
  // Side answers 1 for the single French fleet, although that fleet holds two ships.
  EXPECT_EQ(group.Side(SideType::ProFrench).Count(), 1);
}

// The carried production is spent at every casualty step, lost ship or not.
TEST_F(NavalForceGroupTest, BattleLossesChargeCarriedProductionEachTime) {
  GameData::Instance()->savedProductionPoints[{N::EN, ProductionCityType::Production}] = 5;
  auto fleet = Fleet(N::EN, kPlymouth, 2, 1);
  (*fleet)[2]->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::Production));
  (*fleet)[2]->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::Production));
  (*fleet)[0]->Destroy();
  NavalForceGroup group(fleet);
  // Both production units ride on the transport at index 2, while the sunk ship is the squadron at
  // index 0. Each call charges 2 points, taking 5 to 3, then 1, then 0, where the stock stops
  // instead of going negative. Since repeated calls charge again, call this once per casualty
  // step.
  group.DestroyLossesDuringBattle();
  EXPECT_EQ(GD::SavedProductionPoints(N::EN, ProductionCityType::Production), 3);
  EXPECT_EQ(fleet->Count(), 2);
  group.DestroyLossesDuringBattle();
  EXPECT_EQ(GD::SavedProductionPoints(N::EN, ProductionCityType::Production), 1);
  group.DestroyLossesDuringBattle();
  EXPECT_EQ(GD::SavedProductionPoints(N::EN, ProductionCityType::Production), 0);
}

TEST_F(NavalForceGroupTest, BattleScopeMoraleAndCancel) {
  auto battle = std::make_shared<NavalBattle>();
  battle->number = 3;
  battle->attackerSide = SideType::ProFrench;
  GD::AddNavalBattle(battle);
  auto french = Fleet(N::FR, kBrest, 0, 2);
  auto english = Fleet(N::EN, kBrest, 3, 1);
  english->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  auto idle = Fleet(N::EN, kBrest, 4);
  french->StartBattle(*battle);
  english->StartBattle(*battle);
  // When a side has squadrons, only they are in scope: the English transport and admiral are left
  // out, as is the idle fleet, which never joined. The French have transports alone, so those
  // count.
  EXPECT_EQ(battle->NavalUnitScope(SideType::AntiFrench)->Count(), 3);
  EXPECT_EQ(battle->NavalUnitScope(SideType::ProFrench)->Count(), 2);
  EXPECT_EQ(battle->Morale(SideType::AntiFrench), 3);
  EXPECT_EQ(battle->Morale(SideType::ProFrench), 2);
  EXPECT_TRUE(battle->IsForceCommitted(*english));
  EXPECT_FALSE(battle->IsForceCommitted(*idle));

  // A winner is set first so that its reset shows. Cancelling also takes the battle out of the
  // registry and frees the fleets of both sides; the local pointer keeps the object alive for the
  // last check.
  battle->winnerSide = SideType::AntiFrench;
  battle->Cancel();
  EXPECT_EQ(GD::GetNavalBattle(3), nullptr);
  EXPECT_EQ(english->battleNumber, -1);
  EXPECT_EQ(french->battleNumber, -1);
  EXPECT_EQ(battle->winnerSide, SideType::None);
}

TEST_F(NavalForceGroupTest, AFleetEmptiedWhileCombatIsDeclaredCancelsItsBattle) {
  // The fixture starts in naval movement, so the segment must be changed before the battle is set
  // up for this case to apply.
  SetSegment<DeclareCombatSegment>(1200, SideType::ProFrench);
  auto battle = std::make_shared<NavalBattle>();
  battle->number = 1;
  GD::AddNavalBattle(battle);
  auto french = Fleet(N::FR, kBrest, 1);
  auto english = Fleet(N::EN, kBrest, 1);
  french->StartBattle(*battle);
  english->StartBattle(*battle);
  (*french)[0]->Destroy();
  // Destroy only marks the ship; the clean-up removes it, which empties the fleet, takes it out of
  // play and cancels the battle, releasing the English fleet as well.
  french->CleanUp(true);
  EXPECT_FALSE(french->IsInPlay());
  EXPECT_EQ(GD::GetNavalBattle(1), nullptr);
  EXPECT_EQ(english->battleNumber, -1);
}

}  // namespace
}  // namespace naval_test
