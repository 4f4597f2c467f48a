// Tests of city control: owners, control entries and their transitions, the global control check,
// initial control and the counts of the victory conditions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "map/EuropeanMapTestSupport.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

using N = NationType;
using map_test::EuropeMapTest;

// Sets up three nations with home cities on the European map and follows who controls each city as
// claims are made and forces stand on it. Control rests on two things: the owner from the nations'
// territories, and an optional text entry per hex that overrides it. No entry means the owner
// controls the city, "*" that the owner has retaken it, a side's name that this side holds it, and
// a name with "**" that it has done so since the start. The tests change entries or place forces,
// call the grid, then read back both the entry and the controlling side.
constexpr int kParis = 2516;
constexpr int kLyon = 1919;
constexpr int kToulon = 1522;
constexpr int kMarseilles = 1419;
constexpr int kLondon = 3212;
constexpr int kPlymouth = 2909;
constexpr int kZurich = 2223;

// Records the expulsions the grid asks for, and can take production cities out of play.
class ControlScenario : public map_test::TerrainScenario {
 public:
  // Only notes the request, so a test can check both that it was made and with which hex and side.
  void ExpellNeutralUnitsFromTerritory(int hex, SideType side) override { expelled.emplace_back(hex, side); }
  bool IsActiveProductionCity(int hex) const override { return hex != inactiveCity; }
  std::vector<std::pair<int, SideType>> expelled;
  // No city used here has the number -1, so every one of them counts as active until a test sets
  // this.
  int inactiveCity = -1;
};

// France (pro-French) holds Paris, Lyon, Toulon and Marseilles; England (anti-French) London and
// Plymouth; neutral Switzerland Zurich.
class CityControlTest : public EuropeMapTest {
 protected:
  void SetUp() override {
    EuropeMapTest::SetUp();
    control = std::make_shared<ControlScenario>();
    // The grid gets the same scenario object that the fixture keeps, so a change made later
    // through control reaches a grid already built.
    grid = Build(MapType::MapEurope, control);
    Home(N::FR, SideType::ProFrench, {kParis, kLyon, kToulon, kMarseilles});
    Home(N::EN, SideType::AntiFrench, {kLondon, kPlymouth});
    Home(N::Sz, SideType::Neutral, {kZurich});
  }

  // Replaces the nation's side and its whole list of hexes. It may be called after the grid is
  // built, as the test of owners does.
  std::shared_ptr<Nation> Home(N type, SideType side, std::vector<int> hexes) {
    auto nation = GD::GetNation(type);
    nation->side = side;
    nation->hexes = std::move(hexes);
    return nation;
  }

  // A force of combat units of one nation in play on the hex.
  std::shared_ptr<LandForce> Place(N nation, int hex, int steps = 2) {
    auto force = std::make_shared<LandForce>();
    // Forces are stored and erased by number, so each one needs its own.
    force->number = ++lastNumber;
    force->SetNationType(nation);
    force->SetHexNumber(hex);
    for (int i = 0; i < steps; ++i) force->LandUnits->Add(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    GD::shared()->_Forces.insert({force->number, force});
    return force;
  }

  // Reads the raw entry, because a missing entry and "*" both leave the owner in control and
  // ControllingSide cannot tell them apart.
  std::optional<std::string> Entry(int hex) const {
    auto found = grid->_ControlledHexes.find(hex);
    if (found == grid->_ControlledHexes.end()) return std::nullopt;
    return found->second;
  }

  void SetEntry(int hex, std::optional<std::string> entry) {
    // Erasing first makes nullopt mean "no entry" and keeps the entry of an earlier case from
    // staying behind.
    grid->_ControlledHexes.erase(hex);
    if (entry) grid->SetControl(hex, *entry);
  }

  void EnterAllianceSegment() {
    // The segment is stored under the same number that segmentNumber then selects; both are needed
    // for it to be the current one.
    sequence->segments[1520] = std::make_shared<AllianceSegment>();
    sequence->segmentNumber = 1520;
  }

  std::shared_ptr<ControlScenario> control;
  std::shared_ptr<HexGrid> grid;
  int lastNumber = 0;
};

TEST_F(CityControlTest, OwnersComeFromTerritoriesWithGibraltarAndMaltaEnglishByDefault) {
  EXPECT_EQ(grid->OwningNation(kParis)->nationType(), N::FR);
  EXPECT_EQ(grid->OwningSide(kLondon), SideType::AntiFrench);
  // Hexes 107 and 129 are in no list given to Home, yet they belong to England.
  EXPECT_EQ(grid->OwningNation(107)->nationType(), N::EN);
  EXPECT_EQ(grid->OwningNation(129)->nationType(), N::EN);
  // An unclaimed hex gives a nation of type Undefined rather than null, so the result can be used
  // directly.
  EXPECT_EQ(grid->OwningNation(2517)->nationType(), N::Undefined);

  // A formed nation claims a hex before an unformed one that also claims it; nations out of play
  // claim nothing.
  Home(N::Wu, SideType::Unformed, {kParis, 2624});
  Home(N::Ba, SideType::NotInPlay, {2527});
  EXPECT_EQ(grid->OwningNation(kParis)->nationType(), N::FR);
  EXPECT_EQ(grid->OwningNation(2624)->nationType(), N::Wu);
  EXPECT_EQ(grid->OwningNation(2527)->nationType(), N::Undefined);
}

TEST_F(CityControlTest, ControlEntriesChangeAsSidesTakeAndRetakeCities) {
  // One claim on Paris: the entry before it, the side claiming, the expected return value, and the
  // entry and controller afterwards.
  struct Case {
    const char* what;
    std::optional<std::string> before;
    bool alliance;
    SideType side;
    bool changed;
    std::optional<std::string> after;
    SideType controller;
  };
  const SideType PF = SideType::ProFrench, AF = SideType::AntiFrench, NE = SideType::Neutral;
  const std::nullopt_t none = std::nullopt;
  // Paris belongs to France. A pro-French claim on "AntiFrench" therefore writes "*", and control
  // goes back to the owner. An anti-French claim on "*" writes the side's name again. A neutral
  // claim removes the entry, which also leaves the owner in control. During the alliance segment a
  // pro-French claim returns true while the entry stays "AntiFrench".
  const Case cases[] = {
      {"owner holds it", none, false, PF, false, none, PF},
      {"enemy takes it", none, false, AF, true, "AntiFrench", AF},
      {"enemy holds it", "AntiFrench", false, AF, false, "AntiFrench", AF},
      {"owner retakes it", "AntiFrench", false, PF, true, "*", PF},
      {"owner holds its retaken city", "*", false, PF, false, "*", PF},
      {"enemy takes a retaken city", "*", false, AF, true, "AntiFrench", AF},
      {"owner's claim during the alliance roll", "AntiFrench", true, PF, true, "AntiFrench", AF},
      {"enemy during the alliance roll", none, true, AF, true, "AntiFrench", AF},
      {"enemy holding since the start", "AntiFrench**", false, AF, false, "AntiFrench**", AF},
      {"owner retakes a city held since the start", "AntiFrench**", false, PF, true, "*", PF},
      {"owner holding since the start", "ProFrench**", false, PF, false, "ProFrench**", PF},
      {"enemy takes a city held since the start", "ProFrench**", false, AF, true, "AntiFrench", AF},
      {"neutral clears an enemy entry", "AntiFrench", false, NE, true, none, PF},
      {"neutral clears a retaken entry", "*", false, NE, true, none, PF},
      {"neutral with nothing to clear", none, false, NE, false, none, PF},
  };
  for (const auto& c : cases) {
    SetEntry(kParis, c.before);
    // Leaves the alliance segment that an earlier case may have entered; it has to come before the
    // next line, which may enter it again.
    sequence->segmentNumber = 0;
    if (c.alliance) EnterAllianceSegment();
    EXPECT_EQ(grid->GetControl(kParis, c.side), c.changed) << c.what;
    EXPECT_EQ(Entry(kParis), c.after) << c.what;
    EXPECT_EQ(grid->ControllingSide(kParis), c.controller) << c.what;
  }
  SetEntry(kParis, "*");
  // "*" is the mark of a recaptured city. The "**" ending is a different mark and does not count
  // as one.
  EXPECT_TRUE(grid->HasHexBeenRecaptured(kParis));
  SetEntry(kParis, "AntiFrench**");
  EXPECT_FALSE(grid->HasHexBeenRecaptured(kParis));
  EXPECT_TRUE(grid->HasHexBeenInitallyControlled(kParis, SideType::AntiFrench));
  EXPECT_FALSE(grid->HasHexBeenInitallyControlled(kParis, SideType::ProFrench));
}

TEST_F(CityControlTest, OnlyCitiesAreControlled) {
  // Hex 2517 belongs to nobody in this set-up and is no city. The claim is refused and leaves no
  // entry behind.
  EXPECT_FALSE(grid->GetControl(2517, SideType::AntiFrench));
  EXPECT_FALSE(grid->GetControl(99999, SideType::AntiFrench));
  EXPECT_TRUE(grid->_ControlledHexes.empty());
  EXPECT_EQ(grid->ControllingSide(2517), SideType::None);
  EXPECT_EQ(grid->ControllingSide(99999), SideType::None);
  // An entry that names no side leaves the city to nobody.
  grid->SetControl(kParis, "Nobody");
  EXPECT_EQ(grid->ControllingSide(kParis), SideType::None);
  grid->SetControl("Lyon", "AntiFrench");
  EXPECT_EQ(grid->ControllingSide("Lyon"), SideType::AntiFrench);
  // The form taking a city name reaches the same entry as the hex number, so the claim by Lyon's
  // owner turns "AntiFrench" into "*".
  grid->GetControl("Lyon", SideType::ProFrench);
  EXPECT_EQ(Entry(kLyon), "*");
}

TEST_F(CityControlTest, GlobalCheckLetsForcesTakeTheCitiesTheyHoldAlone) {
  Place(N::EN, kParis);
  Place(N::EN, kLyon);
  Place(N::FR, kLyon);
  Place(N::EN, 2517);
  // The result lists the hexes that changed hands. Paris holds only an English force and is taken,
  // Lyon holds both sides and stays as it was, and 2517 is no city.
  EXPECT_EQ(grid->GlobalControlCheck(), std::vector<int>{kParis});
  EXPECT_EQ(Entry(kParis), "AntiFrench");
  EXPECT_EQ(Entry(kLyon), std::nullopt);
  // Nothing changes the second time.
  EXPECT_TRUE(grid->GlobalControlCheck().empty());
}

TEST_F(CityControlTest, DestroyedCombatUnitsStillTakeACity) {
  auto force = Place(N::EN, kParis);
  // The units stay in the force and are only flagged, so the force still stands on the hex with no
  // living unit.
  for (const auto& unit : *force->LandUnits) unit->destroyed = true;
  EXPECT_EQ(grid->GlobalControlCheck(), std::vector<int>{kParis});
  EXPECT_EQ(Entry(kParis), "AntiFrench");
}

TEST_F(CityControlTest, BesiegedGarrisonRetakesItsCityDespiteTheArmyOutside) {
  SetEntry(kParis, "AntiFrench");
  auto garrison = Place(N::FR, kParis);
  // Both values are set so that IsBesieged holds; the ASSERT below confirms it before the check
  // relies on it.
  garrison->inCity = true;
  garrison->siegeValue = 1;
  Place(N::EN, kParis, 3);
  ASSERT_TRUE(garrison->IsBesieged());
  EXPECT_TRUE(grid->IsHexBesieged(kParis));
  // Enemy forces on the hex normally block a claim, as in Lyon above. The garrison inside the city
  // is besieged and takes it all the same, with two units against three.
  EXPECT_EQ(grid->GlobalControlCheck(), std::vector<int>{kParis});
  EXPECT_EQ(Entry(kParis), "*");
  EXPECT_FALSE(grid->IsHexBesieged(kLyon));
}

TEST_F(CityControlTest, NeutralForceGivesTheCityBackToItsOwnerWithoutReportingIt) {
  SetEntry(kZurich, "ProFrench");
  Place(N::Sz, kZurich);
  // The returned list stays empty although the entry was removed, so an empty list does not prove
  // that no entry changed.
  EXPECT_TRUE(grid->GlobalControlCheck().empty());
  EXPECT_EQ(Entry(kZurich), std::nullopt);
  EXPECT_EQ(grid->ControllingSide(kZurich), SideType::Neutral);
}

TEST_F(CityControlTest, InitialControlMarksTheCitiesTheSideHolds) {
  // The English force is placed first because the initial marking looks at it: Lyon goes to that
  // side with a plain entry, without "**".
  Place(N::EN, kLyon);
  grid->SetIntialControl(SideType::ProFrench);
  EXPECT_EQ(Entry(kParis), "ProFrench**");
  EXPECT_EQ(Entry(kToulon), "ProFrench**");
  EXPECT_EQ(Entry(kLyon), "AntiFrench");
  // London is outside the territory of the side being set up and gets no entry.
  EXPECT_EQ(Entry(kLondon), std::nullopt);
  // The side already holds Paris, so its claim changes nothing. An enemy claim replaces the entry
  // and the "**" mark is lost.
  EXPECT_FALSE(grid->GetControl(kParis, SideType::ProFrench));
  EXPECT_TRUE(grid->GetControl(kParis, SideType::AntiFrench));
  EXPECT_EQ(Entry(kParis), "AntiFrench");
}

TEST_F(CityControlTest, ControlWithoutEnemyWaitsForTheEnemyToLeave) {
  SetEntry(kParis, "AntiFrench");
  auto enemy = Place(N::EN, kParis);
  // While the enemy force is there, the call neither changes the entry nor asks for an expulsion.
  grid->GetControlWithoutEnemy(kParis, SideType::ProFrench);
  EXPECT_EQ(Entry(kParis), "AntiFrench");
  EXPECT_TRUE(control->expelled.empty());

  GD::shared()->_Forces.erase(enemy->number);
  grid->GetControlWithoutEnemy("Paris", SideType::ProFrench);
  EXPECT_EQ(Entry(kParis), "*");
  // Taking control asks the scenario exactly once to expel neutral units from the hex for that
  // side.
  EXPECT_EQ(control->expelled, (std::vector<std::pair<int, SideType>>{{kParis, SideType::ProFrench}}));
}

TEST_F(CityControlTest, PortsCountOncePerPortForTheSideControllingTheirHex) {
  // London, Plymouth, and Gibraltar and Malta by default.
  EXPECT_EQ(grid->NbControlledPortCities(SideType::AntiFrench), 4);
  EXPECT_EQ(grid->NbControlledPortCities(SideType::ProFrench), 2);
  // Toulon moves from one count to the other: 4 + 1 = 5 and 2 - 1 = 1.
  grid->SetControl(kToulon, "AntiFrench");
  EXPECT_EQ(grid->NbControlledPortCities(SideType::AntiFrench), 5);
  EXPECT_EQ(grid->NbControlledPortCities(SideType::ProFrench), 1);
}

TEST_F(CityControlTest, VictoryCountsOnlyTheSidesOwnActiveProductionCities) {
  // Paris is a production city, Toulon a naval one; Lyon and Marseilles are not.
  EXPECT_EQ(GD::GetNation(N::FR)->ProductionCityHexes(), (std::vector<int>{kParis, kToulon}));
  EXPECT_EQ(grid->NbControlledProductionCitiesForVictory(SideType::ProFrench), 2);
  EXPECT_EQ(grid->NbControlledProductionCitiesForVictory(SideType::AntiFrench), 2);
  // Each side now holds a city of the other. Captured cities do not count, so the totals fall to
  // Toulon for one side and Plymouth for the other instead of staying at 2.
  grid->SetControl(kParis, "AntiFrench");
  grid->SetControl(kLondon, "ProFrench");
  EXPECT_EQ(grid->NbControlledProductionCitiesForVictory(SideType::ProFrench), 1);
  EXPECT_EQ(grid->NbControlledProductionCitiesForVictory(SideType::AntiFrench), 1);
  // Toulon was the last one counted: Paris is in enemy hands, and London is held but not the
  // side's own.
  control->inactiveCity = kToulon;
  EXPECT_EQ(grid->NbControlledProductionCitiesForVictory(SideType::ProFrench), 0);
}

}  // namespace
