// Where the grand campaign's units arrive, the landing in England, typhus, neutral waters, Spain's
// lost squadrons, supply from conquered and Polish cities and Russian morale at home.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;
using U = LandUnitType;
using RT = ReinforcementType;

// Builds on the shared grand campaign fixture, whose Place, Fleet, Key, OnSide and At set up a
// position by hand; each test then asks the campaign object one rule question and compares the
// answer.
class GrandCampaignArrivalTest : public GrandCampaignRulesTest {
 protected:
  // The group is filled before the force is built around it. The force that goes into play is
  // returned, so a test can load cargo on the very fleet the campaign will judge.
  static std::shared_ptr<NavalForce> Fleet(int hex, N nation, std::vector<NavalUnitType> ships) {
    auto group = std::make_shared<NavalUnitGroup>();
    for (NavalUnitType type : ships) group->Add(NavalUnit::BuildNavalUnit(nation, type));
    return GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(group, std::nullopt), hex);
  }
  static std::set<int> AsSet(const std::vector<int>& hexes) { return {hexes.begin(), hexes.end()}; }
};

TEST_F(GrandCampaignArrivalTest, FrenchUnitsArriveAtFreeMajorCitiesAndSpaniardsInFrenchPayAlsoAtMadrid) {
  auto french = LandUnit::BuildLandUnit(N::FR, U::I);
  const std::vector<int> majors = Of(N::FR)->MajorCities();
  EXPECT_EQ(campaign->ReinforcementArrival(*french, RT::Production), majors);
  // One English unit in the first major city takes only that city off the list. The vectors are
  // compared element by element, so the remaining cities must also keep their order.
  Place(majors.front(), N::EN, 1);
  std::vector<int> rest(majors.begin() + 1, majors.end());
  EXPECT_EQ(campaign->ReinforcementArrival(*french, RT::Production), rest);

  auto spaniard = LandUnit::BuildLandUnit(N::SP, U::I);
  // Only the owner changes; the unit's nation stays Spanish. That pairing is what adds Madrid,
  // which must come after the French cities because the comparison is ordered.
  spaniard->owningNationType = N::FR;
  std::vector<int> withMadrid = rest;
  withMadrid.push_back(Hex("Madrid"));
  EXPECT_EQ(campaign->ReinforcementArrival(*spaniard, RT::Production), withMadrid);
  // With Spain neutral, Madrid drops out again, while the free French cities still take the unit.
  OnSide(S::Neutral, {N::SP});
  EXPECT_EQ(campaign->ReinforcementArrival(*spaniard, RT::Production), rest);

  // A leader is checked against all the French city hexes rather than the major ones alone. The
  // city still held by the English is struck out of the expected list, as it was for the infantry.
  auto leader = std::make_shared<Leader>(LeaderName::Murat);
  auto cities = Of(N::FR)->CityHexes();
  cities.erase(std::remove(cities.begin(), cities.end(), majors.front()), cities.end());
  EXPECT_EQ(campaign->ReinforcementArrival(*leader, RT::Production), cities);
  EXPECT_EQ(campaign->ReinforcementArrivalText(N::FR, RT::Production, U::I),
            L::Str("Step_Production_Arrival_ProdCity"));
}

TEST_F(GrandCampaignArrivalTest, AnInvadedSpainRaisesTroopsInEveryFreeCityItsProductionCitiesTwice) {
  // The English unit does two jobs: it makes Spain an invaded country, which the assertion below
  // confirms, and it closes Seville as an arrival city.
  Place(Hex("Seville"), N::EN, 1);
  ASSERT_TRUE(campaign->FollowSpecialProductionRules(N::SP));
  auto spaniard = LandUnit::BuildLandUnit(N::SP, U::I);
  std::vector<int> arrival = campaign->ReinforcementArrival(*spaniard, RT::Production);
  EXPECT_EQ(std::count(arrival.begin(), arrival.end(), Hex("Seville")), 0);
  // The arrival list may name a hex more than once. Madrid appears twice and Barcelona once, so
  // code that reads this list must not assume its entries are unique.
  EXPECT_EQ(std::count(arrival.begin(), arrival.end(), Hex("Madrid")), 2);
  EXPECT_EQ(std::count(arrival.begin(), arrival.end(), Hex("Barcelona")), 1);
}

TEST_F(GrandCampaignArrivalTest, NapoleonNeverFallsInBattle) {
  EXPECT_FALSE(campaign->MayLeaderBeKilledDuringBattle(LeaderName::Napoleon));
  EXPECT_TRUE(campaign->MayLeaderBeKilledDuringBattle(LeaderName::Murat));
  EXPECT_TRUE(campaign->MayLeaderBeKilledDuringBattle(LeaderName::Wellington));
}

TEST_F(GrandCampaignArrivalTest, TwentyStepsCrossTheChannelInATurnWhileTheNorthSeaIsOpenAndATransportWaits) {
  // `crossed` is the number of French steps already flagged as moved by sea this turn; `lands`
  // tells whether the army at Boulogne may then reach the English ports.
  struct Case {
    const char* name;
    int crossed;
    bool englishSquadron, transport;
    bool lands;
  };
  // The army waiting at Boulogne has 12 steps. With 8 already over, 8 + 12 = 20 just fits the
  // limit; with 9, 9 + 12 = 21 is one too many and the whole move is refused. The last two cases
  // leave the count at 0, so only the squadron or the absent transport can be the cause.
  const std::vector<Case> cases = {
      {"8 steps crossed already", 8, false, true, true},
      {"9 steps crossed already", 9, false, true, false},
      {"an English squadron in the North Sea", 0, true, true, false},
      {"no transport at Boulogne", 0, false, false, false},
  };
  for (const Case& c : cases) {
    // A fresh game for each case, or the armies, transports and squadrons of the previous one
    // would still count.
    StartGame();
    auto army = Place(Hex("Boulogne"), N::FR, 12);
    // The flag, not the place, marks these steps as having used up part of the turn's crossing
    // allowance.
    if (c.crossed) Place(Hex("Calais"), N::FR, c.crossed)->hasMovedBySea = true;
    if (c.transport) Fleet(Hex("Boulogne"), N::FR, {NavalUnitType::T});
    if (c.englishSquadron) {
      auto group = std::make_shared<NavalUnitGroup>();
      group->Add(NavalUnit::BuildNavalUnit(N::EN, NavalUnitType::S));
      GD::SetNewNavalForceInPlayAtSea(std::make_shared<NavalForce>(group, std::nullopt), SeaAreaName::NorthSea);
    }
    std::vector<int> reach = campaign->ForceReachHexesByNavalMove(*army);
    std::vector<int> zone;
    for (const char* port : {"Dover", "Plymouth", "Portsmouth", "Yarmouth"}) zone.push_back(Hex(port));
    // It is all or nothing: either the four ports in exactly this order, or an empty list.
    EXPECT_EQ(reach, c.lands ? zone : std::vector<int>{}) << c.name;
  }
  StartGame();
  auto moved = Place(Hex("Boulogne"), N::FR, 1);
  // One step, a transport in port and an empty North Sea would allow the landing, so the empty
  // result can only come from the army having moved already.
  moved->hasMoved = true;
  Fleet(Hex("Boulogne"), N::FR, {NavalUnitType::T});
  EXPECT_TRUE(campaign->ForceReachHexesByNavalMove(*moved).empty());
}

TEST_F(GrandCampaignArrivalTest, TyphusWearsDownArmiesInTheEastAndNoArmyGetsTheFrenchBonus) {
  auto east = Place(Hex("Vilna"), N::FR, 2);
  auto centre = Place(Hex("Berlin"), N::FR, 2);
  auto west = Place(Hex("Paris"), N::FR, 2);
  // Before the typhus event is set, a French army in Berlin gets no bonus, which gives the later
  // figures their baseline.
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*centre), 0);
  Key(GC::GCG_TYPHUS, "50");
  // The bonus depends on the map area, so the areas are asserted first; should the map change, the
  // test stops here instead of failing with a puzzling bonus. Area 3 gives 2, area 4 gives 1, and
  // Paris gives 0.
  ASSERT_EQ(GD::map()->GetMapArea(Hex("Berlin")), 3);
  ASSERT_EQ(GD::map()->GetMapArea(Hex("Vilna")), 4);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*centre), 2);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*east), 1);
  EXPECT_EQ(campaign->ForceGetAttritionBonus(*west), 0);
}

TEST_F(GrandCampaignArrivalTest, AFleetEntersNeutralWatersOnlyToDeliverLentProduction) {
  auto fleet = Fleet(Hex("London"), N::EN, {NavalUnitType::T});
  EXPECT_FALSE(campaign->NavalForceMayEnterNeutralNation(*fleet, N::Pt));
  auto transport = fleet->navalUnits()->First();
  // The transport belongs to the fleet's own group, so loading it changes what the next call sees.
  // The empty fleet was refused above; a production unit as sole cargo opens Portugal's waters.
  transport->AddCargo(LandUnit::BuildLandUnit(N::EN, U::Production));
  EXPECT_TRUE(campaign->NavalForceMayEnterNeutralNation(*fleet, N::Pt));
  // Production does not cover for troops: one infantry unit beside it closes the waters again.
  transport->AddCargo(LandUnit::BuildLandUnit(N::EN, U::I));
  EXPECT_FALSE(campaign->NavalForceMayEnterNeutralNation(*fleet, N::Pt));
}

TEST_F(GrandCampaignArrivalTest, ASunkSpanishSquadronSetsSpainBackOnItsEntryTrack) {
  At(1807, 10, 2700);
  ASSERT_TRUE(campaign->UseEntry(N::SP));
  auto spain = Of(N::SP);
  // Starting at 1 leaves room for exactly one step down, so a wrong reaction to the transport or
  // to the French squadron would show at once.
  spain->SetEntryLevel(1);
  campaign->OnNavalUnitDestroyed(NavalUnit::BuildNavalUnit(N::SP, NavalUnitType::T));
  EXPECT_EQ(spain->EntryLevel(), 1);
  campaign->OnNavalUnitDestroyed(NavalUnit::BuildNavalUnit(N::FR, NavalUnitType::S));
  EXPECT_EQ(spain->EntryLevel(), 1);
  campaign->OnNavalUnitDestroyed(NavalUnit::BuildNavalUnit(N::SP, NavalUnitType::S));
  EXPECT_EQ(spain->EntryLevel(), 0);
  // A second lost squadron finds the track at 0 and must leave it there; the level does not go
  // negative.
  campaign->OnNavalUnitDestroyed(NavalUnit::BuildNavalUnit(N::SP, NavalUnitType::S));
  EXPECT_EQ(spain->EntryLevel(), 0);
}

TEST_F(GrandCampaignArrivalTest, UnderGreaterPolandRussianCitiesHeldByFranceSupplyFrenchArmies) {
  auto army = Place(Hex("Smolensk"), N::FR, 2);
  GD::map()->GetControl("Smolensk", S::ProFrench);
  const ::Color french = Of(N::FR)->color();
  // Read before the event is set, because the same question is asked again afterwards with nothing
  // else changed. The difference between the two answers is the event's doing.
  const bool before = campaign->IsCitySupplySource(Hex("Smolensk"), *army, french);
  Key(GC::GCG_PO_GREATERPOLAND, "30");
  EXPECT_TRUE(campaign->IsCitySupplySource(Hex("Smolensk"), *army, french));
  EXPECT_FALSE(before);
  // The event stays in force while control passes to the other side, which shows that both
  // conditions are needed.
  GD::map()->GetControl("Smolensk", S::AntiFrench);
  EXPECT_FALSE(campaign->IsCitySupplySource(Hex("Smolensk"), *army, french));
}

TEST_F(GrandCampaignArrivalTest, ACapitalOfAPowerOccupiedByTheForcesSideSuppliesIt) {
  auto army = Place(Hex("Berlin"), N::FR, 2);
  GD::map()->GetControl("Berlin", S::ProFrench);
  const ::Color french = Of(N::FR)->color();
  // Control of the city alone is not enough. Only when Prussia as a whole is marked as occupied by
  // the French side does Berlin become a source.
  EXPECT_FALSE(campaign->IsCitySupplySource(Hex("Berlin"), *army, french));
  Of(N::PR)->SetOccupyingSide(S::ProFrench);
  EXPECT_TRUE(campaign->IsCitySupplySource(Hex("Berlin"), *army, french));
}

TEST_F(GrandCampaignArrivalTest, RussiansDefendTheirHomeInTheEastWithMoraleThree) {
  auto guard = LandUnit::BuildLandUnit(N::RU, U::I);
  auto cossacks = LandUnit::BuildLandUnit(N::RU, U::CC);
  // Infantry and cossacks share one hex, so the difference in their morale comes from the unit
  // type. The infantry in Berlin then shows that the place matters too.
  Place(Hex("Smolensk"), {guard, cossacks});
  auto abroad = LandUnit::BuildLandUnit(N::RU, U::I);
  Place(Hex("Berlin"), {abroad});
  EXPECT_EQ(campaign->CombatLandUnitDefaultMorale(*AsCombat(guard)), 3);
  // Compared with the unit's own base value rather than a number, so this holds even if the unit
  // tables are retuned.
  EXPECT_EQ(campaign->CombatLandUnitDefaultMorale(*AsCombat(cossacks)), AsCombat(cossacks)->BaseMorale());
  EXPECT_EQ(campaign->CombatLandUnitDefaultMorale(*AsCombat(abroad)), AsCombat(abroad)->BaseMorale());
}

TEST_F(GrandCampaignArrivalTest, TheSpecialRulesSummaryIsTheCampaignsText) {
  ASSERT_TRUE(campaign->SpecialRulesSummary().has_value());
  EXPECT_EQ(*campaign->SpecialRulesSummary(), L::Str("Scenario_GrandCampaign_SpecialRules"));
  // A lookup that handed back its key for a missing text would satisfy the line above, so this one
  // makes sure a real text exists.
  EXPECT_NE(*campaign->SpecialRulesSummary(), "Scenario_GrandCampaign_SpecialRules");
}

}  // namespace
