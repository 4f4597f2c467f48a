// Map locations: which hexes each kind offers in the month played and in others, the forfeit and
// nearest-city rules, ports fixed when built, the production room limit, and their texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "infra/LocalizeManager.h"
#include "scenarios/ReinforcementFixture.h"
#include "state/GD.h"
#include "units/Leader.h"

namespace forces_test {
namespace {

using test_support::ScriptRolls;

// Asks the map-location classes for hexes, choices and texts on a small grid and compares the
// answers with lists worked out by hand. SetUp lays down four cities and hands one to the enemy;
// the tests change terrain, control, troops or the scenario's flags through the shared grid and
// reinf, and ask with a side and a month. Now() is the month in play, so {1805, 9} is one that
// isn't. Where a test changes state after building a location, the order matters: it shows whether
// the answer is fixed at construction or worked out later.
class MapLocationTest : public ReinforcementTest {
 protected:
  void SetUp() override {
    // Must come first: it installs the scenario behind reinf and sets the game to June 1805, the
    // month Now() repeats.
    ReinforcementTest::SetUp();
    // French cities at 303 and 305 (two hexes apart from 304), an Austrian-held city at 304.
    for (int city : {303, 304, 305, 310}) grid->AddTerrain(TerrainType::City, city);
    grid->GetControl(304, SideType::AntiFrench);
  }
};

TEST_F(MapLocationTest, AnotherMonthOffersEveryStoredHexDuplicatesIncluded) {
  // 304 is enemy-held and listed twice. In the month in play both copies fail the validity check
  // and, as forfeit is on by default, nothing replaces them.
  MapLocationHexes location(std::vector<int>{304, 303, 304});
  EXPECT_EQ(location.Hexes(SideType::ProFrench, {1805, 9}), (std::vector<int>{304, 303, 304}));
  EXPECT_EQ(location.Hexes(SideType::ProFrench, Now()), (std::vector<int>{303}));
}

TEST_F(MapLocationTest, AnInvalidHexIsDroppedOrKeptAsTheScenarioSays) {
  struct Case {
    const char* name;
    bool forfeit;
    std::vector<int> expected;
  };
  // nearestCity stays off here, so the forfeit flag alone decides between an empty answer and the
  // invalid hex itself.
  for (const auto& c : {Case{"forfeit", true, {}}, Case{"kept", false, {304}}}) {
    reinf->forfeit = c.forfeit;
    EXPECT_EQ(MapLocationHexes(std::vector<int>{304}).Hexes(SideType::ProFrench, Now()), c.expected) << c.name;
  }
}

// 304 lies between 303 and 305, both French and valid, at the same distance: a coin decides.
TEST_F(MapLocationTest, AnInvalidHexIsReplacedByTheNearestValidCityWithACoinBetweenEqualOnes) {
  reinf->forfeit = false;
  reinf->nearestCity = true;
  std::vector<std::vector<int>> results;
  for (int coin : {1, 2}) {
    ScriptRolls({coin});
    results.push_back(MapLocationHexes(std::vector<int>{304}).Hexes(SideType::ProFrench, Now()));
  }
  // Which coin value picks which city is left open; sorting checks only that the two values give
  // different cities.
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<std::vector<int>>{{303}, {305}}));
}

TEST_F(MapLocationTest, WithoutAValidCityNearbyNothingReplacesTheInvalidHex) {
  reinf->forfeit = false;
  reinf->nearestCity = true;
  // 304 is already Austrian, so taking the other three leaves no French city. The answer is then
  // empty, not the kept 304.
  for (int city : {303, 305, 310}) grid->GetControl(city, SideType::AntiFrench);
  EXPECT_TRUE(MapLocationHexes(std::vector<int>{304}).Hexes(SideType::ProFrench, Now()).empty());
}

TEST_F(MapLocationTest, ANeutralAskerIgnoresControlButNotEnemyTroops) {
  Place(305, Units(LandUnitType::I, 1, NationType::AU));
  // Control is not asked of a neutral side; enemy troops still close a hex to the others.
  EXPECT_EQ(MapLocationHexes(std::vector<int>{304}).Hexes(SideType::Neutral, Now()), (std::vector<int>{304}));
  EXPECT_EQ(MapLocationHexes(std::vector<int>{305}).Hexes(SideType::ProFrench, Now()), std::vector<int>{});
}

TEST_F(MapLocationTest, CityNamesUnknownToTheMapGiveNoHex) {
  grid->AddNameOnMap(303, "Testburg");
  // Names are turned into hexes in the constructor, so the unknown one leaves no gap or
  // placeholder in the stored list.
  MapLocationHexes location(std::vector<std::string>{"Nowhere", "Testburg"});
  EXPECT_EQ(location.hexes, std::vector<int>{303});
  EXPECT_FALSE(MapLocationHexes(std::string("Nowhere")).AtLeastOneLocation(SideType::ProFrench, Now()));
}

TEST_F(MapLocationTest, PortsAreTheOnesHeldWhenTheLocationWasBuiltAndCountEvenWhenBlocked) {
  grid->AddTerrain(TerrainType::Port, 303);
  grid->AddTerrain(TerrainType::Port, 304);
  // Built while 304 is still Austrian; the change of control below comes too late to add that
  // port.
  MapLocationPortHexes ports(NationType::FR);
  grid->GetControl(304, SideType::ProFrench);

  EXPECT_EQ(ports.Hexes(SideType::ProFrench, Now()), std::vector<int>{303});
  // A unit that may not stack blocks the port, which still counts as a place.
  Place(303, Units(LandUnitType::P, 1));
  EXPECT_TRUE(ports.Hexes(SideType::ProFrench, Now()).empty());
  EXPECT_TRUE(ports.AtLeastOneLocation(SideType::ProFrench, Now()));
}

TEST_F(MapLocationTest, ProductionHexesKeepRoomForTheSelectedStrengthUnlessTheLimitIsOff) {
  // 303 already holds 1. A selected strength of 2 would make 3 and closes the hex; a strength of 1
  // makes 2 and still fits. The strength is read from the placement bar at each question.
  grid->SetReplacementAtHex(303, 1);
  MapLocationProductionHexes location(std::vector<int>{303, 305});
  bar->sp = 2;
  EXPECT_EQ(location.Hexes(SideType::ProFrench, Now()), std::vector<int>{305});
  bar->sp = 1;
  EXPECT_EQ(location.Hexes(SideType::ProFrench, Now()), (std::vector<int>{303, 305}));
  grid->SetReplacementAtHex(303, 1);
  location.useSPLimit = false;
  EXPECT_EQ(location.Hexes(SideType::ProFrench, Now()), (std::vector<int>{303, 305}));
}

TEST_F(MapLocationTest, NationalCitiesArePartisanCountryAreTheEmptyOnes) {
  grid->AddTerrain(TerrainType::Forest, 404);
  grid->AddTerrain(TerrainType::LowMountain, 406);
  Place(406, Units(LandUnitType::I, 1));
  MapLocationNationalCity cities(NationType::FR);
  // Partisans don't ask who controls a hex: Austrian-held 304 is in their list though not among
  // the national cities. 406 drops out because a force stands there.
  MapLocationPartisan partisans(NationType::FR);

  EXPECT_EQ(cities.Hexes(SideType::ProFrench, Now()), (std::vector<int>{303, 305}));
  EXPECT_TRUE(cities.HasChoice(SideType::ProFrench, Now()));
  EXPECT_EQ(partisans.Hexes(SideType::ProFrench, Now()), (std::vector<int>{303, 304, 305, 404}));
}

TEST_F(MapLocationTest, AColourOffersTheHexOfEverySuppliedForceOfThatColour) {
  auto first = Place(505, Units(LandUnitType::I, 1));
  auto second = Place(505, Units(LandUnitType::C, 1));
  Place(606, Units(LandUnitType::I, 1));  // no supply path: out of supply
  first->SetSupplyPath({505}, NationType::FR);
  second->SetSupplyPath({505}, NationType::FR);
  Place(707, Units(LandUnitType::I, 1, NationType::AU))->SetSupplyPath({707}, NationType::AU);

  MapLocationColor colour(france->color());

  // One entry per force, not per hex: two supplied forces in 505 give it twice. 707 is supplied
  // but of another colour.
  EXPECT_EQ(colour.Hexes(SideType::ProFrench, Now()), (std::vector<int>{505, 505}));
}

TEST_F(MapLocationTest, TextsNameThePlacesTheLeaderAndTheRemovalInstruction) {
  grid->AddNameOnMap(303, "Aville");
  grid->AddNameOnMap(305, "Beville");
  grid->AddNameOnMap(310, "Ceville");
  EXPECT_EQ(MapLocationHexes(std::vector<int>{303}).DisplayedText(SideType::ProFrench, Now()), "Aville");
  // In a month not yet played every stored hex is named.
  EXPECT_EQ(MapLocationHexes(std::vector<int>{303, 305, 310}).DisplayedText(SideType::ProFrench, {1805, 9}),
            "Aville, Beville " + L::Str("Or") + " Ceville");
  // A text given to the constructor wins over the names of the hexes.
  EXPECT_EQ(MapLocationHexes(std::vector<int>{303}, "Somewhere").DisplayedText(SideType::ProFrench, Now()),
            "Somewhere");
  EXPECT_EQ(MapLocationWithLeader(LeaderName::Ney).DisplayedText(SideType::ProFrench, Now()), L::Str("With") + " Ney");

  // The removal text depends on whether a hex selection is running, so the map view is swapped for
  // one whose selector the test can start.
  auto selector = std::make_shared<test_support::FakeMapSelector>();
  auto recording = std::make_shared<test_support::RecordingMapView>();
  recording->SetMap(grid);
  recording->selector = selector;
  SceneViews::SetMapView(recording);
  view = recording;
  MapLocationRemoval removal("Take away");
  EXPECT_EQ(removal.DisplayedText(SideType::ProFrench, Now()), "Take away");
  selector->Start("pick");
  EXPECT_EQ(removal.DisplayedText(SideType::ProFrench, Now()),
            L::Str("Map_Location_Removal") + ". " + L::Str("Map_Location_Removal_Select"));
}

TEST_F(MapLocationTest, ALeadersLocationIsTheHexOfHisForceUnlessBesieged) {
  // Built before Ney is on the map: the same object finds him once he is placed, so his hex is
  // looked up at each question.
  MapLocationWithLeader location(LeaderName::Ney);
  EXPECT_TRUE(location.Hexes(SideType::ProFrench, Now()).empty());
  Place(505, {std::make_shared<Leader>(LeaderName::Ney), LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I)});
  EXPECT_EQ(location.Hexes(SideType::ProFrench, Now()), std::vector<int>{505});
}

}  // namespace
}  // namespace forces_test
