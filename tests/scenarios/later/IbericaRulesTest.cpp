// The Peninsular rules both scenarios share: production, the Spaniards tied to Spain, English
// sailings and the at-sea hex, Gibraltar, merging with supply, withdrawal by sea and city supply.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/PeninsulaWar.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using N = NationType;
using U = LandUnitType;
// Asks the Peninsular scenario its rule questions on a board emptied beforehand, and compares the
// answers with tables of small hand-made positions. The fixture starts the scenario and removes
// the forces it set up, so a rule that looks at forces in play sees just what the test places.
// Stack puts named units and leaders in a hex through the shared game state, and the scenario
// object or the static functions of PeninsulaWar are then queried. Because that state outlives a
// table row, rows that place forces clear the board first, or units of one row would count in the
// next.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The base class sets up the game and this fixture adds the scenario under its own type, since the
// tests call rules declared on IbericaScenario. RemoveAllForces comes last in SetUp because
// starting the scenario is what brings its opening forces into play.
class IbericaRulesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    // The cast gives null if the started scenario is of another type, and the assertion then ends
    // SetUp before a test can use the pointer.
    war = std::dynamic_pointer_cast<IbericaScenario>(Start(ScenarioTitle::PeninsulaWar));
    ASSERT_NE(war, nullptr);
    RemoveAllForces();
  }
  static bool Contains(const std::vector<int>& hexes, int hex) {
    return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
  }
  // A Spanish hex on the border and a Portuguese neighbour of it.
  static std::pair<int, int> Border() {
    // Takes the first neighbour of Badajoz that belongs to Portugal and lies on the map. Without
    // one the second number is -1, so callers must check that it is positive before moving
    // anything there.
    int badajoz = Hex("Badajoz");
    for (int hex : Map()->AdjacentLandHexesAsInt(badajoz))
      if (NationOf(N::Pt)->TerritoryContains(hex) && Map()->IsHexOnMap(hex)) return {badajoz, hex};
    return {badajoz, -1};
  }
  // Builds one unit for each pair, then the leaders, and returns the force that was put into play.
  // A given owner replaces the owning nation of the units alone, so Spaniards can serve France
  // while their own nation stays Spanish; leaders keep theirs. With no units the result is a force
  // of leaders only, which several rules treat as holding no soldiers.
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<std::pair<N, U>> units,
                                          std::vector<LeaderName> leaders = {}, N owner = N::Undefined) {
    auto force = std::make_shared<LandForce>();
    for (auto [nation, type] : units) {
      auto unit = LandUnit::BuildLandUnit(nation, type);
      if (owner != N::Undefined) unit->owningNationType = owner;
      force->AddLandUnit(unit);
    }
    for (LeaderName name : leaders) force->AddLandUnit(std::make_shared<Leader>(name));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  std::shared_ptr<IbericaScenario> war;
};

// Rows stand on either side of a month in which the rate changes: France yields 1 in June 1809 and
// 2 in July, then 2 in June 1812 and 1 in July. An error of one month in a limit therefore fails a
// row. Austria and Russia produce nothing here.
TEST_F(IbericaRulesTest, ProductionFollowsTheCalendarAndTheCitiesStillHeld) {
  struct Case {
    N nation;
    int year, month;
    double points;
  };
  for (const Case& c : std::vector<Case>{
           {N::FR, 1808, 5, 0},
           {N::FR, 1808, 6, 1},
           {N::FR, 1809, 6, 1},
           {N::FR, 1809, 7, 2},
           {N::FR, 1812, 6, 2},
           {N::FR, 1812, 7, 1},
           {N::FR, 1813, 1, 0.3},
           {N::FR, 1814, 4, 0.2},
           {N::EN, 1808, 7, 0},
           {N::EN, 1808, 8, 1},
           {N::EN, 1810, 12, 1},
           {N::EN, 1811, 1, 1.3},
           {N::EN, 1812, 12, 1},
           {N::EN, 1813, 1, 0.3},
           {N::AU, 1810, 1, 0},
           {N::RU, 1812, 1, 0},
       }) {
    auto triple = war->ProductionPoints(c.nation, YearMonth(c.year, c.month));
    // Only general points are expected; the landwehr and naval parts must stay zero in every row.
    EXPECT_DOUBLE_EQ(triple.general, c.points) << EnumName(c.nation) << " " << c.year << "-" << c.month;
    EXPECT_EQ(triple.landwehr, 0);
    EXPECT_EQ(triple.naval, 0);
  }
  // Spain and Portugal are paid by the cities they hold and not by the calendar, which is why they
  // are absent from the table above. Portugal draws its points as a minor group, so it is not in
  // the allied list of nations with production of their own.
  EXPECT_TRUE(war->FollowSpecialProductionRules(N::SP));
  EXPECT_TRUE(war->FollowSpecialProductionRules(N::Pt));
  EXPECT_FALSE(war->FollowSpecialProductionRules(N::FR));
  EXPECT_EQ(war->NationsWithIndivualProduction(PFR), std::vector<N>{N::FR});
  EXPECT_EQ(war->NationsWithIndivualProduction(AFR), (std::vector<N>{N::EN, N::SP}));
  EXPECT_EQ(war->MinorNationsGroups(AFR, true), std::vector<MinorNationGroupType>{MinorNationGroupType::Portugual});
  EXPECT_EQ(war->MinorNationsGroups(PFR, false), std::vector<MinorNationGroupType>{MinorNationGroupType::AllFR});
  EXPECT_TRUE(war->MinorNationsGroups(SideType::Neutral, true).empty());
}

TEST_F(IbericaRulesTest, SpainYieldsSixForMadridAloneAndCountsCitiesItStillControls) {
  auto spanishCities = NationOf(N::SP)->CityHexes();
  int madrid = Hex("Madrid");
  ASSERT_TRUE(Contains(spanishCities, madrid));
  // Each city but Madrid gets both French control and a French unit. Control by itself would not
  // be enough, as the Madrid steps further down show: a city under French control with no French
  // soldiers still pays Spain.
  for (int hex : spanishCities) {
    if (hex == madrid) continue;
    Control(hex, PFR);
    Place(hex, N::FR, 1);
  }
  Control(madrid, AFR);
  EXPECT_DOUBLE_EQ(war->ProductionPoints(N::SP, YearMonth(1810, 1)).general, 6);
  // A besieged city still held by the allies counts.
  int other = spanishCities[0] == madrid ? spanishCities[1] : spanishCities[0];
  Control(other, AFR);
  // A major or capital city adds 2 and another city 1, so the total becomes 8 or 7. The French
  // unit from the loop is still in that hex, and allied control alone brings the points back.
  int worth = Map()->HasMajorOrCapitalCity(other) ? 2 : 1;
  EXPECT_DOUBLE_EQ(war->ProductionPoints(N::SP, YearMonth(1810, 1)).general, 6 + worth);
  // French leaders alone do not take a city's points.
  Control(madrid, PFR);
  Stack(madrid, {}, {LeaderName::Joseph});
  EXPECT_DOUBLE_EQ(war->ProductionPoints(N::SP, YearMonth(1810, 1)).general, 6 + worth);
  // One combat unit completes the loss, as control had already passed to France. Madrid's 6 drops
  // out and only the other city's 1 or 2 remains.
  Place(madrid, N::FR, 1);
  EXPECT_DOUBLE_EQ(war->ProductionPoints(N::SP, YearMonth(1810, 1)).general, worth);
  // Portugal's cities, for the nation and for its minor group, without the Madrid rule.
  double portugal = war->ProductionPoints(N::Pt, YearMonth(1810, 1)).general;
  EXPECT_GT(portugal, 0);
  EXPECT_DOUBLE_EQ(war->ProductionPoints(MinorNationGroupType::Portugual, AFR, YearMonth(1810, 1)).general, portugal);
  EXPECT_DOUBLE_EQ(war->ProductionPoints(MinorNationGroupType::AllFR, PFR, YearMonth(1810, 1)).general, 0);
}

// The limit applies to the Spanish infantry abroad after the move, that is, those moving plus
// those already outside. One moving with one abroad makes 2 and passes; one moving with two abroad
// makes 3 and is refused. English units are not counted.
TEST_F(IbericaRulesTest, AtMostTwoSpanishInfantryAndOneLeaderLeaveSpainAndNoCavalry) {
  auto [spain, portugal] = Border();
  ASSERT_GT(portugal, 0);
  const int outside = Hex("Lisbon");
  struct Case {
    const char* what;
    std::vector<std::pair<N, U>> moving;
    std::vector<LeaderName> leaders;
    // Units standing in Lisbon before the question is asked.
    std::vector<std::pair<N, U>> abroad;
    // Gives the units abroad a French owner, to show that the count goes by the nation of the unit
    // and not by whom it serves.
    bool abroadOwnedByFrance;
    bool leaves;
  };
  for (const Case& c : std::vector<Case>{
           {"three infantry", {{N::SP, U::I}, {N::SP, U::I}, {N::SP, U::I}}, {}, {}, false, false},
           {"two infantry", {{N::SP, U::I}, {N::SP, U::I}}, {}, {}, false, true},
           {"one more after two", {{N::SP, U::I}}, {}, {{N::SP, U::I}, {N::SP, U::I}}, false, false},
           {"one more after one", {{N::SP, U::I}}, {}, {{N::SP, U::I}}, false, true},
           {"French-owned Spaniards count", {{N::SP, U::I}}, {}, {{N::SP, U::I}, {N::SP, U::I}}, true, false},
           {"militia is infantry", {{N::SP, U::M}, {N::SP, U::I}, {N::SP, U::I}}, {}, {}, false, false},
           {"one cavalry", {{N::SP, U::C}}, {}, {}, false, false},
           {"one leader", {{N::SP, U::I}}, {LeaderName::Blake}, {}, false, true},
           {"two leaders", {{N::SP, U::I}}, {LeaderName::Blake, LeaderName::Cuesta}, {}, false, false},
           {"English only", {{N::EN, U::I}, {N::EN, U::I}, {N::EN, U::I}}, {}, {}, false, true},
       }) {
    // Spaniards left in Lisbon by the row before would use up this row's allowance.
    RemoveAllForces();
    if (!c.abroad.empty()) Stack(outside, c.abroad, {}, c.abroadOwnedByFrance ? N::FR : N::Undefined);
    auto force = Stack(spain, c.moving, c.leaders);
    EXPECT_EQ(war->ForceMayMoveIntoHex(*force, portugal), c.leaves) << c.what;
    // Seville gets a yes even for the rows refused at the border, so the limit depends on the
    // destination and not on the make-up of the force alone.
    EXPECT_TRUE(war->ForceMayMoveIntoHex(*force, Hex("Seville"))) << c.what << ": free inside Spain";
    // The same answers inside one search, where the Spaniards abroad are counted once.
    war->BeginForceSearch(*force);
    EXPECT_EQ(war->ForceMayMoveIntoHex(*force, portugal), c.leaves) << c.what << " (search)";
    EXPECT_EQ(war->ForceMayMoveIntoHex(*force, portugal), c.leaves) << c.what << " (search, again)";
    war->EndForceSearch();
  }
  RemoveAllForces();
  auto abroad = Stack(outside, {{N::SP, U::I}});
  // With the unit placed just before, three Spanish infantry and a cavalry are outside Spain, more
  // than may cross the border. The move is still allowed because the force does not start from
  // Spain.
  auto cavalry = Stack(outside, {{N::SP, U::C}, {N::SP, U::I}, {N::SP, U::I}});
  EXPECT_TRUE(war->ForceMayMoveIntoHex(*cavalry, Hex("Oporto"))) << "a force already abroad moves freely abroad";
  auto french = Stack(spain, {{N::FR, U::I}});
  EXPECT_TRUE(war->ForceMayMoveIntoHex(*french, IbericaScenario::kAtSeaHex)) << "the French are not held back";
  auto english = Stack(Hex("Lisbon"), {{N::EN, U::I}});
  EXPECT_FALSE(war->ForceMayMoveIntoHex(*english, IbericaScenario::kAtSeaHex)) << "the sea is no land move";
}

TEST_F(IbericaRulesTest, TheReachabilitySearchCountsTheSpaniardsAbroadOnceAndAnswersAlike) {
  auto [spain, portugal] = Border();
  auto sequence = GD::GameSequence();
  // The sequence is cut down to one allied movement segment. The key in the map and segmentNumber
  // must agree, or that segment would not be the current one during the search.
  sequence->segments.clear();
  sequence->segments[2570] = std::make_shared<MovementSegment>(AFR);
  sequence->segmentNumber = 2570;
  auto force = Stack(spain, {{N::SP, U::I}, {N::SP, U::I}});
  // Each call runs a whole new search, so Spaniards placed between two calls must show up in the
  // second. Sorting makes the hexes easy to compare when a test fails.
  auto hexes = [&] {
    std::vector<int> reached;
    for (const auto& option : force->ReachableHexesByLandMovement(false, false)) reached.push_back(option->hex);
    std::sort(reached.begin(), reached.end());
    return reached;
  };
  // Two infantry with none abroad make 2, so Portugal is within reach. After one more is placed in
  // Lisbon the same move would make 3.
  auto free = hexes();
  EXPECT_TRUE(Contains(free, portugal));
  Stack(Hex("Lisbon"), {{N::SP, U::I}});
  auto held = hexes();
  EXPECT_FALSE(Contains(held, portugal)) << "a third Spaniard abroad is refused in the next search";
  // The refusal must cover the whole border and not just the one neighbour checked above.
  for (int hex : held)
    EXPECT_TRUE(NationOf(N::SP)->TerritoryContains(hex) || hex == spain) << hex << " lies outside Spain";
}

// An empty list of landing hexes is the refusal. The limit of two steps adds the force to what has
// already sailed: 1 sailed and 1 more makes 2 and lands, while 2 and 1 makes 3 and does not. A
// force already at sea lands regardless, as the row with three steps after two sailed shows.
TEST_F(IbericaRulesTest, EnglishSailingsCarryTwoStepsAndOneLeaderFromTheCoastEachMonth) {
  const int coast = Hex("Lisbon");
  ASSERT_TRUE(Map()->HasCoastalHex(coast));
  struct Case {
    const char* what;
    std::vector<std::pair<N, U>> units;
    std::vector<LeaderName> leaders;
    int hex;
    // Steps that have already gone by sea, placed as a separate English force.
    int sailedSteps;
    // Copied to hasMoved, which by itself rules out a sailing.
    bool moved;
    bool lands;
  };
  for (const Case& c : std::vector<Case>{
           {"two steps", {{N::EN, U::I}, {N::EN, U::I}}, {}, coast, 0, false, true},
           {"three steps", {{N::EN, U::I}, {N::EN, U::I}, {N::EN, U::I}}, {}, coast, 0, false, false},
           {"one step after two sailed", {{N::EN, U::I}}, {}, coast, 2, false, false},
           {"one step after one sailed", {{N::EN, U::I}}, {}, coast, 1, false, true},
           {"two leaders", {{N::EN, U::I}}, {LeaderName::Wellington, LeaderName::Hill}, coast, 0, false, false},
           {"from the sea, all",
            {{N::EN, U::I}, {N::EN, U::I}, {N::EN, U::I}},
            {},
            IbericaScenario::kAtSeaHex,
            2,
            false,
            true},
           // Portugal's counters wear England's colour; Spain's do not.
           {"Portuguese in England's colour", {{N::Pt, U::I}}, {}, coast, 0, false, true},
           {"Spanish colour", {{N::SP, U::I}}, {}, coast, 0, false, false},
           {"English and Spanish steps even", {{N::EN, U::I}, {N::SP, U::I}}, {}, coast, 0, false, false},
           {"already moved", {{N::EN, U::I}}, {}, coast, 0, true, false},
           {"inland", {{N::EN, U::I}}, {}, Hex("Madrid"), 0, false, false},
       }) {
    RemoveAllForces();
    if (c.sailedSteps > 0) {
      std::vector<std::pair<N, U>> sailed(std::size_t(c.sailedSteps), {N::EN, U::I});
      // The earlier sailing is recorded only as a flag on a force in play, so the force must stay
      // on the board for its steps to be counted.
      Stack(Hex("Gibraltar"), sailed)->hasMovedBySea = true;
    }
    auto force = Stack(c.hex, c.units, c.leaders);
    force->hasMoved = c.moved;
    auto hexes = war->ForceReachHexesByNavalMove(*force);
    EXPECT_EQ(!hexes.empty(), c.lands) << c.what;
    // Ports are checked only where a landing is expected, since a refused force has no hexes to
    // look through.
    if (c.lands) {
      EXPECT_TRUE(Contains(hexes, Hex("Gibraltar"))) << c.what;
      EXPECT_TRUE(Contains(hexes, Hex("Cadix"))) << c.what;
      EXPECT_FALSE(Contains(hexes, Hex("Madrid"))) << c.what << ": inland";
    }
  }
  RemoveAllForces();
  // One French unit is enough to take Cadix off the list, although the force starts at sea and is
  // free of the step limit.
  Place(Hex("Cadix"), N::FR, 1);
  auto english = Stack(IbericaScenario::kAtSeaHex, {{N::EN, U::I}});
  EXPECT_FALSE(Contains(war->ForceReachHexesByNavalMove(*english), Hex("Cadix"))) << "French soldiers on the beach";
}

// The stacks pile up in one hex, and the answer changes only when English infantry joins the
// Spaniards and the leader. Cadix with the same English garrison may still be assaulted, so the
// protection belongs to Gibraltar and not to the English.
TEST_F(IbericaRulesTest, GibraltarHoldsWhileEnglishSoldiersDefendIt) {
  const int gibraltar = Hex("Gibraltar");
  Stack(gibraltar, {{N::SP, U::I}});
  EXPECT_TRUE(war->CityMayBeAssaulted(gibraltar)) << "Spaniards only";
  Stack(gibraltar, {}, {LeaderName::Hill});
  EXPECT_TRUE(war->CityMayBeAssaulted(gibraltar)) << "an English leader is no combat unit";
  Stack(gibraltar, {{N::EN, U::I}});
  EXPECT_FALSE(war->CityMayBeAssaulted(gibraltar));
  Stack(Hex("Cadix"), {{N::EN, U::I}});
  EXPECT_TRUE(war->CityMayBeAssaulted(Hex("Cadix")));
}

TEST_F(IbericaRulesTest, TheAtSeaHexAndSupplyCartsLimitWhatAForceMayDo) {
  auto atSea = Stack(IbericaScenario::kAtSeaHex, {{N::EN, U::I}});
  auto ashore = Stack(Hex("Lisbon"), {{N::EN, U::I}});
  EXPECT_FALSE(war->MayForceSufferAttrition(*atSea));
  EXPECT_FALSE(war->MayForceEntrench(*atSea));
  EXPECT_TRUE(war->MayForceSufferAttrition(*ashore));
  EXPECT_TRUE(war->MayForceEntrench(*ashore));
  EXPECT_TRUE(war->MayForceMerge(*ashore));
  EXPECT_TRUE(war->MayForceDetach(*ashore));
  // The cart is added after the same force has passed both checks, so it alone explains why
  // merging and detaching are now refused.
  ashore->AddLandUnit(LandUnit::BuildLandUnit(N::EN, U::Supply));
  EXPECT_FALSE(war->MayForceMerge(*ashore));
  EXPECT_FALSE(war->MayForceDetach(*ashore));
  // The sea hex is the only way out offered, at distance 1 however far the coast may be from it.
  auto options = war->ForceWithdrawalOptionsBySea(*ashore);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0]->hex, IbericaScenario::kAtSeaHex);
  EXPECT_EQ(options[0]->distance, 1);
  EXPECT_EQ(options[0]->status, CellMoveStatusType::MoveOK);
  EXPECT_TRUE(war->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(N::SP, U::M)));
  EXPECT_FALSE(war->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(N::EN, U::Supply)));
  EXPECT_FALSE(war->MayLandUnitGoToForcePool(Leader(LeaderName::Blake)));
}

TEST_F(IbericaRulesTest, AnEnglishForceOnTheCoastWithdrawsBySeaFromASiege) {
  const int lisbon = Hex("Lisbon");
  // Makes a siege by hand: the force is inside the city with a siege value, and two French units
  // share its hex. It clears the board itself, so each row starts from its own siege.
  auto besieged = [&](std::vector<std::pair<N, U>> units, int hex) {
    RemoveAllForces();
    auto force = Stack(hex, units);
    force->inCity = true;
    force->siegeValue = 1;
    Place(hex, N::FR, 2);
    return force;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<N, U>> units;
    int hex;
    bool withdraws;
  };
  for (const Case& c : std::vector<Case>{
           {"English, besieged on the coast", {{N::EN, U::I}}, lisbon, true},
           {"with a Spaniard", {{N::EN, U::I}, {N::SP, U::I}}, lisbon, false},
           {"inland", {{N::EN, U::I}}, Hex("Madrid"), false},
       })
    EXPECT_EQ(PeninsulaWar::MayForceWithdrawBySeaCode(*besieged(c.units, c.hex)), c.withdraws) << c.what;
  // The same English infantry in the same port, but with neither siege marks nor French units,
  // must stay.
  RemoveAllForces();
  auto free = Stack(lisbon, {{N::EN, U::I}});
  EXPECT_FALSE(PeninsulaWar::MayForceWithdrawBySeaCode(*free)) << "neither besieged nor in battle";
}

// The answer depends on the hex, the force and the colour asked for together. At sea the English
// colour is served even when the force passed is French, whereas Gibraltar refuses that same
// pairing. France draws on Bayonne but not on Madrid, although it controls both.
TEST_F(IbericaRulesTest, EachColourDrawsSupplyFromItsOwnCities) {
  using early_scenario::NationColor;
  const int madrid = Hex("Madrid"), lisbon = Hex("Lisbon"), bayonne = Hex("Bayonne"), gibraltar = Hex("Gibraltar");
  auto french = Stack(madrid, {{N::FR, U::I}});
  auto spanish = Stack(Hex("Seville"), {{N::SP, U::I}});
  auto english = Stack(lisbon, {{N::EN, U::I}});
  Control(madrid, PFR);
  Control(bayonne, PFR);
  Control(lisbon, AFR);
  Control(gibraltar, AFR);
  struct Case {
    const char* what;
    int hex;
    std::shared_ptr<LandForce> force;
    N colour;
    bool source;
  };
  for (const Case& c : std::vector<Case>{
           {"the sea, English", IbericaScenario::kAtSeaHex, french, N::EN, true},
           {"the sea, Spanish", IbericaScenario::kAtSeaHex, spanish, N::SP, false},
           {"Bayonne, French", bayonne, french, N::FR, true},
           {"Madrid held by the French, French", madrid, french, N::FR, false},
           {"Madrid with French soldiers, Spanish", madrid, spanish, N::SP, false},
           {"Lisbon, English", lisbon, english, N::EN, true},
           {"Lisbon, Spanish", lisbon, spanish, N::SP, false},
           {"Gibraltar, English", gibraltar, english, N::EN, true},
           {"Gibraltar, English asked for a French force", gibraltar, french, N::EN, false},
       })
    EXPECT_EQ(PeninsulaWar::IsCitySupplySourceCode(c.hex, *c.force, NationColor(c.colour)), c.source) << c.what;
  // A Spanish city the French only besiege from outside still feeds the Spaniards.
  Control(madrid, AFR);
  // Only control has changed since the table; the French infantry still stands in Madrid. Spain's
  // supply from a city thus follows control and not the presence of enemy soldiers in the hex.
  EXPECT_TRUE(PeninsulaWar::IsCitySupplySourceCode(madrid, *spanish, NationColor(N::SP)));
  EXPECT_FALSE(PeninsulaWar::IsCitySupplySourceCode(bayonne, *english, NationColor(N::EN)));
}

}  // namespace
