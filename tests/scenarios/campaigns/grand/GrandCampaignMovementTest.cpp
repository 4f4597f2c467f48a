// Where the grand campaign lets armies and fleets go: closed neutrals, allies kept at home, the
// French ceiling and southern line in allied Spain, exile France, the expeditionary range and the
// Rock of Gibraltar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forces/NavalForce.h"
#include "scenarios/campaigns/grand/GrandCampaignRulesFixture.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using grand_test::GrandCampaignRulesTest;
using LT = LandUnitType;
using N = NationType;
using S = SideType;
using G = TheGrandCampaign;

// The tests set up a position on the map, with a date, sides, conquest counts and event keys, then
// put yes-or-no questions to the campaign and compare the answers. Nothing is moved: a force
// stands where it was placed while the question names its target. Sides, keys and troops already
// in play all weigh on an answer, so tables whose rows would disturb each other start a new game
// for each row. The others share one game, and depend on removing forces or on the order of their
// steps.
class GrandCampaignMovementTest : public GrandCampaignRulesTest {
 public:
  // A Spanish hex next to Gibraltar and a Spanish hex south of Madrid away from it.
  int NextToGibraltar() const {
    // Takes the first neighbour, in the grid's order, that belongs to Spain's territory. When
    // there is none the failure is recorded, but the test goes on with -1, since ADD_FAILURE does
    // not stop it.
    auto grid = GD::map();
    int gibraltar = Hex("Gibraltar");
    for (int hex : grid->AdjacentHexes(gibraltar).GetHexNumbers())
      if (Of(N::SP)->TerritoryContains(hex)) return hex;
    ADD_FAILURE() << "no Spanish hex next to Gibraltar";
    return -1;
  }
  // Deals the cargo out in turn over three ships, so a fourth unit joins the first on ship 0 (3 %
  // 3 = 0). With no cargo the fleet sails empty, which one of the fleet cases needs.
  static std::shared_ptr<NavalForce> Fleet(NationType nation, const std::vector<LandUnitPtr>& cargo) {
    auto fleet = std::make_shared<NavalForce>(NavalUnit::BuildNavalUnits(nation, NavalUnitType::T, 3), std::nullopt);
    for (std::size_t i = 0; i < cargo.size(); ++i) (*fleet)[int(i % 3)]->AddCargo(cargo[i]);
    return fleet;
  }
};

// The Spanish rows: Pamplona and Saragossa lie north of Madrid's row, Toledo and Cadix south of it.
TEST_F(GrandCampaignMovementTest, FrenchCorpsInAlliedSpainCountOnceUnderTheCeilingOfTwenty) {
  // The corps is held as a function, not as units, so that rows sharing a recipe each get fresh
  // units, built after that row's new game has begun.
  struct Case {
    const char* name;
    const char* from;
    std::vector<LandUnitPtr> (*corps)();
    int frenchElsewhereInSpain;
    const char* to;
    bool may;
  };
  auto twelveFrench = [] { return Units(N::FR, LT::I, 12); };
  auto fourFrench = [] { return Units(N::FR, LT::I, 4); };
  auto spanish = [] { return Units(N::SP, LT::I, 3); };
  auto frenchLeader = [] { return std::vector<LandUnitPtr>{std::make_shared<Leader>(LeaderName::Ney)}; };
  // The first two rows fix how the moving corps counts. It already stands in Spain, so 12 + 8 = 20
  // passes and 12 + 9 = 21 fails; counting it a second time would give 32 and refuse both. From
  // Bayonne the corps is added on entry: 4 + 16 passes, 4 + 17 does not. Spaniards and a lone
  // leader add nothing to the total, yet Spaniards are still refused when the French already
  // number 21. A leader alone also ignores the line south of Madrid.
  const std::vector<Case> cases = {
      {"a 12-step corps inside Spain, 8 more there", "Burgos", twelveFrench, 8, "Pamplona", true},
      {"a 12-step corps inside Spain, 9 more there", "Burgos", twelveFrench, 9, "Pamplona", false},
      {"a 4-step corps from France, 16 there", "Bayonne", fourFrench, 16, "San Sebastian", true},
      {"a 4-step corps from France, 17 there", "Bayonne", fourFrench, 17, "San Sebastian", false},
      {"a Spanish corps at 20 exactly", "Burgos", spanish, 20, "Pamplona", true},
      {"a Spanish corps at 21", "Burgos", spanish, 21, "Pamplona", false},
      {"a French leader alone at 20 exactly", "Bayonne", frenchLeader, 20, "San Sebastian", true},
      {"a French leader alone south of Madrid", "Madrid", frenchLeader, 0, "Toledo", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new game the French of earlier rows would stay in Spain and swell the count.
    StartGame();
    // In the coalition's half of the turn, so that allied Spain's own troops are free to move.
    At(1806, 3, 2100);
    auto corps = Place(Hex(c.from), c.corps());
    // Saragossa is in Spain, so these troops count towards the ceiling without standing in the way
    // of the move. A zero places no force at all.
    if (c.frenchElsewhereInSpain) Place(Hex("Saragossa"), N::FR, c.frenchElsewhereInSpain);
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*corps, Hex(c.to)), c.may);
  }
}

TEST_F(GrandCampaignMovementTest, SpainsTerritoryIsTheLandTheMapGivesSpain) {
  auto spain = Of(N::SP);
  auto territory = spain->Territory();
  // The lower bound keeps the loop below from passing on an empty or nearly empty territory.
  ASSERT_GT(territory.size(), 50u);
  for (int hex : territory) EXPECT_EQ(GD::map()->OwningNation(hex), spain) << hex;
}

// One position is asked about three times. The 12 steps at Burgos and 12 at Saragossa make 24,
// over the ceiling, so only the change of Spain's state can turn the answer. The conquest is taken
// back before Spain changes side, so that each exemption is seen alone.
TEST_F(GrandCampaignMovementTest, TheCeilingHoldsOnlyInAnUnconqueredAlliedSpain) {
  auto corps = Place(Hex("Burgos"), N::FR, 12);
  Place(Hex("Saragossa"), N::FR, 12);
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*corps, Hex("Pamplona")));
  Conquered(N::SP, 1);
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*corps, Hex("Pamplona"))) << "conquered";
  Conquered(N::SP, 0);
  Of(N::SP)->side = S::AntiFrench;
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*corps, Hex("Pamplona"))) << "an enemy";
}

TEST_F(GrandCampaignMovementTest, FrenchTroopsInAlliedSpainStayNorthOfMadridButForGibraltarsNeighbourhood) {
  At(1806, 3, 2100);
  int nextToGibraltar = NextToGibraltar();
  // Cadix has to lie outside Gibraltar's neighbourhood, otherwise the exception for that
  // neighbourhood would apply and the refusal expected for Cadix would make no sense.
  ASSERT_GT(GD::map()->AirDistance(Hex("Cadix"), Hex("Gibraltar")), 1);
  struct Case {
    const char* name;
    std::vector<LandUnitPtr> units;
    int to;
    bool may;
  };
  // No row has more than 2 French steps, far below the ceiling, so a refusal here comes from the
  // line. Madrid's own row is already closed to troops entering it. A mixed force is bound by its
  // French part, though its Spanish part alone could go.
  const std::vector<Case> cases = {
      {"French to Toledo", Units(N::FR, LT::I, 2), Hex("Toledo"), false},
      {"French to Madrid, on its row", Units(N::FR, LT::I, 2), Hex("Madrid"), false},
      {"French to Cadix", Units(N::FR, LT::C, 1), Hex("Cadix"), false},
      {"French next to Gibraltar", Units(N::FR, LT::I, 2), nextToGibraltar, true},
      {"French to Burgos", Units(N::FR, LT::I, 2), Hex("Burgos"), true},
      {"Spanish to Cadix", Units(N::SP, LT::I, 2), Hex("Cadix"), true},
      {"French and Spanish to Toledo",
       {LandUnit::BuildLandUnit(N::FR, LT::I), LandUnit::BuildLandUnit(N::SP, LT::I)},
       Hex("Toledo"),
       false},
  };
  for (const auto& c : cases) {
    auto force = Place(Hex("Talavera"), c.units);
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*force, c.to), c.may) << c.name;
    // The rows share one game, so each force leaves before the next arrives at Talavera.
    GD::RemoveForceFromPlay(force);
  }
  auto french = Place(Hex("Talavera"), N::FR, 2);
  // This is the same move as the table's first row, now allowed because of the conquest alone.
  Conquered(N::SP, 1);
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*french, Hex("Toledo"))) << "Spain conquered";
}

TEST_F(GrandCampaignMovementTest, ExileFranceIsClosedToTheCoalitionAndOpenToItsOwn) {
  auto austrians = Place(Hex("Strasbourg"), N::AU, 3);
  auto french = Place(Hex("Strasbourg"), N::FR, 3);
  int paris = Hex("Paris");
  // The same march is asked about three times: before exile, during it and after the return. The
  // exile key is still set at the end, so it is the return key that reopens France. The Munich
  // question shows that the target is closed, not the Austrians' freedom to march.
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*austrians, paris));
  Key(G::GCG_NAPO_EXILE, "60");
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*austrians, paris));
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*french, paris));
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*austrians, Hex("Munich"))) << "outside France";
  Key(G::GCG_NAPO_RETURN, "70");
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*austrians, paris)) << "after the return";
}

TEST_F(GrandCampaignMovementTest, NeutralLandsAdmitOnlyTheirOwnUnderTheFirstRuleThatDecides) {
  struct Case {
    const char* name;
    // The setup receives the fixture as an argument and runs after the row's new game has started,
    // so what it changes belongs to that game.
    std::function<void(GrandCampaignMovementTest&)> arrange;
    NationType nation;
    const char* to;
    bool may;
  };
  using T = GrandCampaignMovementTest;
  auto nothing = [](T&) {};
  // Magdeburg shows how the rules rank. It is open to the French while empty, closed by a single
  // Prussian unit, and open again when only a leader stands there. After Tilsit even Prussians may
  // not enter it. Timed neutrality closes Portugal, but an occupying side overrides that, as the
  // last two rows differ in nothing else.
  const std::vector<Case> cases = {
      {"French into neutral Berlin", nothing, N::FR, "Berlin", false},
      {"Prussians into their own Berlin", nothing, N::PR, "Berlin", true},
      {"Prussians out to Paris", nothing, N::PR, "Paris", false},
      {"French into an empty Magdeburg", nothing, N::FR, "Magdeburg", true},
      {"French onto a Prussian garrison", [](T& t) { t.Place(t.Hex("Magdeburg"), N::PR, 1); }, N::FR, "Magdeburg",
       false},
      {"French onto Prussian leaders alone",
       [](T& t) { t.Place(t.Hex("Magdeburg"), {std::make_shared<Leader>(LeaderName::Brunswick)}); }, N::FR, "Magdeburg",
       true},
      {"Prussians at home after Tilsit", [](T& t) { t.Key(G::GCG_TILSIT, "22"); }, N::PR, "Magdeburg", false},
      {"French into Portugal under timed neutrality", [](T& t) { t.Of(N::Pt)->SetTimedNeutrality(2); }, N::FR, "Lisbon",
       false},
      {"French into an occupied Portugal under timed neutrality",
       [](T& t) {
         t.Of(N::Pt)->SetTimedNeutrality(2);
         t.Of(N::Pt)->SetOccupyingSide(S::ProFrench);
       },
       N::FR, "Lisbon", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    c.arrange(*this);
    auto force = Place(Hex("Leipzig"), Units(c.nation, LT::I, 2));
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*force, Hex(c.to)), c.may);
  }
}

TEST_F(GrandCampaignMovementTest, AlliedAustriansStayAtHomeAndStillInFrancesTurnsUntilAustriaIsInvaded) {
  // Austria has to be France's ally here, since the restriction under test is one on allied
  // Austrians.
  Of(N::AU)->side = S::ProFrench;
  auto austrians = Place(Hex("Vienna"), N::AU, 4);
  auto bavarians = Place(Hex("Munich"), N::Ba, 2);
  // The target is the hex numbered next after Vienna, so that the Austrians really leave their own
  // hex. The two assertions below confirm that one target is Austrian and the other Bavarian.
  int vienna = Hex("Vienna") + 1;
  int bavaria = Hex("Ratisbon");
  ASSERT_EQ(GD::map()->OwningNation(vienna)->nationType(), N::AU);
  ASSERT_EQ(GD::map()->OwningNation(bavaria)->nationType(), N::Ba);

  struct Case {
    int segment;
    bool invaded;
    bool moves, home, abroad;
  };
  // In segment 1100 the Austrians may not even march at home. In 2100 they may, though Ratisbon
  // stays closed. Once Russians stand in Prague both targets open, even in segment 1100.
  const std::vector<Case> cases = {
      {1100, false, false, false, false},
      {2100, false, true, true, false},
      {1100, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.segment) + (c.invaded ? " invaded" : ""));
    At(1806, 3, c.segment);
    // The Russians are not removed afterwards, so the invaded row has to stay last in the table.
    if (c.invaded) Place(Hex("Prague"), N::RU, 1);
    EXPECT_EQ(campaign->ForceMayMove(*austrians), c.moves);
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*austrians, vienna), c.home);
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*austrians, bavaria), c.abroad);
    EXPECT_TRUE(campaign->ForceMayMove(*bavarians)) << "a minor ally marches freely";
  }
  At(1806, 3, 1100);
  auto austrianExpedition = Place(Hex("Vienna"), Expeditionary(Units(N::AU, LT::I, 2), N::FR));
  EXPECT_TRUE(campaign->ForceMayMove(*austrianExpedition));
  auto mixed = Place(Hex("Vienna"), {LandUnit::BuildLandUnit(N::AU, LT::I), LandUnit::BuildLandUnit(N::FR, LT::I)});
  EXPECT_TRUE(campaign->ForceMayMove(*mixed)) << "no single nation";
}

TEST_F(GrandCampaignMovementTest, ABavarianForceMarchesWhereverTheBaseRulesAllow) {
  auto bavarians = Place(Hex("Munich"), N::Ba, 2);
  for (const char* place : {"Vienna", "Innsbruck", "Ulm", "Paris"})
    EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*bavarians, Hex(place))) << place;
}

TEST_F(GrandCampaignMovementTest, ASpanishExpeditionaryForceGoesOnlyWhereASpanishCityLiesWithinSevenHexes) {
  auto expedition = Place(Hex("Burgos"), Expeditionary(Units(N::SP, LT::I, 3), N::FR));
  auto grid = GD::map();
  // The expected answer is worked out separately from the campaign, as the shortest air distance
  // from any of Spain's city hexes. The starting 999 stands for no city found and falls outside
  // the range.
  auto nearestSpanishCity = [&](int hex) {
    int nearest = 999;
    for (int city : Of(N::SP)->CityHexes()) nearest = std::min(nearest, grid->AirDistance(city, hex));
    return nearest;
  };
  for (const char* place : {"Bayonne", "Bordeaux", "Toulouse", "Paris", "Lyon", "Nantes", "Tours"}) {
    int hex = Hex(place);
    // Seven hexes is still within range and eight is not.
    EXPECT_EQ(campaign->ForceMayMoveIntoHex(*expedition, hex), nearestSpanishCity(hex) <= 7) << place;
  }
  // Two fixed answers anchor the computed ones, so the loop cannot pass with every place on the
  // same side of the limit.
  EXPECT_FALSE(campaign->ForceMayMoveIntoHex(*expedition, Hex("Paris")));
  EXPECT_TRUE(campaign->ForceMayMoveIntoHex(*expedition, Hex("Bayonne")));
}

TEST_F(GrandCampaignMovementTest, SpanishTroopsEmbarkOnlyAsAnExpeditionaryForce) {
  auto spanish = LandUnit::BuildLandUnit(N::SP, LT::I);
  EXPECT_FALSE(campaign->LandUnitMayMoveBySea(*spanish));
  // Only this field changes between the two questions about the same unit. French and Portuguese
  // units need no such mark to embark.
  spanish->expeditionaryForce = N::FR;
  EXPECT_TRUE(campaign->LandUnitMayMoveBySea(*spanish));
  EXPECT_TRUE(campaign->LandUnitMayMoveBySea(*LandUnit::BuildLandUnit(N::FR, LT::I)));
  EXPECT_TRUE(campaign->LandUnitMayMoveBySea(*LandUnit::BuildLandUnit(N::Pt, LT::I)));
}

TEST_F(GrandCampaignMovementTest, ForeignTroopsEnterANeutralNationOnlyWhenItIsOccupiedOrRussiaFreedPrussia) {
  auto french = Place(Hex("Leipzig"), N::FR, 2);
  auto prussians = Place(Hex("Berlin"), N::PR, 2);
  // A force without units holds no foreigners, so neutrality has nothing to refuse.
  auto empty = std::make_shared<LandForce>();
  EXPECT_FALSE(campaign->ForceMayEnterNeutralNation(*french, N::PR));
  EXPECT_TRUE(campaign->ForceMayEnterNeutralNation(*prussians, N::PR));
  EXPECT_TRUE(campaign->ForceMayEnterNeutralNation(*empty, N::PR));
  EXPECT_FALSE(campaign->ForceMayEnterNeutralNation(*prussians, N::Pt));
  // This key opens Prussia to foreigners and nothing else: Portugal and neutral Austria stay
  // closed while it is set. Occupation is the separate way in, shown on Austria below.
  Key(G::GCG_RU_LIBERATED, "70");
  EXPECT_TRUE(campaign->ForceMayEnterNeutralNation(*french, N::PR));
  EXPECT_FALSE(campaign->ForceMayEnterNeutralNation(*french, N::Pt)) << "Portugal is not Prussia";
  Of(N::AU)->side = S::Neutral;
  EXPECT_FALSE(campaign->ForceMayEnterNeutralNation(*french, N::AU));
  Of(N::AU)->SetOccupyingSide(S::ProFrench);
  EXPECT_TRUE(campaign->ForceMayEnterNeutralNation(*french, N::AU)) << "an occupied major power";
}

TEST_F(GrandCampaignMovementTest, FleetsCarryFrenchTroopsIntoAlliedSpainUnderTheSameCeilingAndLine) {
  struct Case {
    const char* name;
    NationType fleetNation;
    std::vector<LandUnitPtr> cargo;
    int frenchInSpain;
    const char* to;
    bool may;
  };
  // The sum is the same as by land: 4 aboard with 16 ashore passes, 4 with 17 does not. Cartagena
  // lies beyond the line, so 2 French are refused there even with no other French in Spain.
  // Spanish cargo may cross the line but is stopped once 21 French are ashore. A lone leader, an
  // empty fleet and an English fleet pass at the same 21.
  const std::vector<Case> cases = {
      {"4 French, 16 there", N::FR, Units(N::FR, LT::I, 4), 16, "Barcelona", true},
      {"4 French, 17 there", N::FR, Units(N::FR, LT::I, 4), 17, "Barcelona", false},
      {"French to Cartagena", N::FR, Units(N::FR, LT::I, 2), 0, "Cartagena", false},
      {"Spanish cargo to Cartagena", N::FR, Units(N::SP, LT::I, 2), 20, "Cartagena", true},
      {"Spanish cargo at 21", N::FR, Units(N::SP, LT::I, 2), 21, "Barcelona", false},
      {"a leader alone at 21", N::FR, {std::make_shared<Leader>(LeaderName::Ney)}, 21, "Cartagena", true},
      {"an empty fleet at 21", N::FR, {}, 21, "Cartagena", true},
      {"an English fleet", N::EN, Units(N::EN, LT::I, 4), 21, "Cartagena", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    if (c.frenchInSpain) Place(Hex("Saragossa"), N::FR, c.frenchInSpain);
    auto fleet = Fleet(c.fleetNation, c.cargo);
    EXPECT_EQ(campaign->NavalForceMayMoveIntoHex(*fleet, Hex(c.to)), c.may);
  }
  // The last row's game is still running, with 21 French at Saragossa. Toulon is therefore open
  // although the ceiling is exceeded, and the conquest lifts both the ceiling and the line at
  // Cartagena.
  auto french = Fleet(N::FR, Units(N::FR, LT::I, 2));
  EXPECT_TRUE(campaign->NavalForceMayMoveIntoHex(*french, Hex("Toulon"))) << "outside Spain";
  Conquered(N::SP, 1);
  EXPECT_TRUE(campaign->NavalForceMayMoveIntoHex(*french, Hex("Cartagena"))) << "Spain conquered";
}

TEST_F(GrandCampaignMovementTest, GibraltarHeldByLandAndSeaCanBeNeitherStormedNorBesieged) {
  int gibraltar = Hex("Gibraltar");
  GD::map()->GetControl(gibraltar, S::AntiFrench);
  struct Case {
    const char* name;
    bool infantry;
    NationType squadronNation;
    bool may;
  };
  // Protection needs both halves: infantry in the city and a squadron of its own side offshore.
  // Either one alone leaves the city open to attack, and so does infantry with a French squadron
  // in the hex.
  const std::vector<Case> cases = {
      {"empty", false, N::Undefined, true},
      {"infantry alone", true, N::Undefined, true},
      {"a squadron alone", false, N::EN, true},
      {"infantry and an English squadron", true, N::EN, false},
      {"infantry and a French squadron", true, N::FR, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    // Called with a side, GetControl hands the hex to that side. It is repeated after StartGame
    // because control belongs to the game in progress.
    GD::map()->GetControl(gibraltar, S::AntiFrench);
    if (c.infantry) Place(gibraltar, N::EN, 1);
    if (c.squadronNation != N::Undefined)
      GD::SetNewNavalForceInPlayInHex(
          std::make_shared<NavalForce>(NavalUnit::BuildNavalUnits(c.squadronNation, NavalUnitType::S, 1), std::nullopt),
          gibraltar);
    EXPECT_EQ(campaign->CityMayBeAssaulted(gibraltar), c.may);
    EXPECT_EQ(campaign->CityMayBeBesieged(gibraltar), c.may);
  }
  // Spaniards garrison Cadix with no squadron beside them, and the city may be assaulted.
  Place(Hex("Cadix"), N::SP, 2);
  EXPECT_TRUE(campaign->CityMayBeAssaulted(Hex("Cadix")));
}

}  // namespace
