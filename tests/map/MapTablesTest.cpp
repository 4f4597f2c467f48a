// Tests of the hex grid's map tables: names and displayed locations, set-up of names, sides and
// production cities, city lists, replacement points, token units and limited supply sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "map/EuropeanMapTestSupport.h"
#include "scenarios/early/Marengo.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

using N = NationType;
using map_test::EuropeMapTest;
using map_test::TestGrid;

// Checks the grid's tables at two scales. Small 4 x 3 grids numbered from hex 101 let a test
// choose each name, area and connection itself, while the map of Europe from the fixture is
// compared with known hexes such as 2516, Paris. Some answers also depend on shared game state:
// the scenario held by GameData, and the nations with their sides and counter colours, so these
// are set before the grid is asked. Several tests read the underscore tables directly, because a
// public query gives the same 0 or empty list for an entry that is empty and for one that is
// absent.
class AtSeaScenario : public map_test::TerrainScenario {
 public:
  // This hex has no name on the map; with one, the name would be displayed and the at-sea text
  // would never show.
  int AtSeaHex() const override { return 1346; }
  // Paris is the one hex switched off, so 3212 can serve as the active counterpart.
  bool IsActiveProductionCity(int hex) const override { return hex != 2516; }
};

TEST_F(EuropeMapTest, DisplayedLocationIsTheNameElseTheAtSeaTextElseTheNumber) {
  auto scenario = std::make_shared<AtSeaScenario>();
  auto grid = Build(MapType::MapEurope, scenario);
  EXPECT_EQ(grid->DisplayedLocation(2516), L::Str("Paris"));
  EXPECT_EQ(grid->DisplayedLocation(1234), "1234");
  EXPECT_EQ(grid->DisplayedLocation(1346), L::Str("Scenario_SpecialRules_AtSeaHex_DisplayName"));
  // The grid is already built here, so the changed answer shows that the at-sea hex is asked of
  // the current scenario at each call and not stored in the grid.
  GameData::Instance()->scenario = std::make_shared<Scenario>();
  EXPECT_EQ(grid->DisplayedLocation(1346), "1346");
}

TEST(MapTables, FirstOfTwoEqualNamesWinsAndALaterNameReplacesAHexsName) {
  TestGrid grid(4, 3, 101);
  grid.AddNameOnMap(302, "Twin");
  grid.AddNameOnMap(104, "Twin");
  grid.AddNameOnMap(201, "Old");
  grid.AddNameOnMap(201, "New");
  // First means first added, not lowest numbered: 302 wins although 104 bears the same name.
  EXPECT_EQ(grid.GetHexFromName("Twin"), 302);
  EXPECT_EQ(grid.GetHexFromName("Old"), -1);
  EXPECT_EQ(grid.GetHexFromName("New"), 201);
  // Four names were added but 201 was named twice, so three entries remain: 302, 104 and 201.
  EXPECT_EQ(grid._NamesOnMap.size(), 3u);
  // Renaming the first of the twins leaves the name to the other one.
  grid.AddNameOnMap(302, "Moved");
  EXPECT_EQ(grid.GetHexFromName("Twin"), 104);
  EXPECT_EQ(grid.GetHexFromName("Moved"), 302);
}

TEST(MapTables, ProductionCityIsSetThroughTheNameOnly) {
  TestGrid grid(4, 3, 101);
  // The hex is looked up by name, so the name has to be on the map before the call; an unknown
  // name is ignored without an error.
  grid.AddProductionCity("Nowhere", ProductionCityType::Naval);
  // The name table accepts a number the grid lacks. The name then resolves to 999, but there is no
  // cell there to carry the production city.
  grid.AddNameOnMap(999, "Off the grid");
  grid.AddProductionCity("Off the grid", ProductionCityType::Naval);
  grid.AddNameOnMap(203, "Harbour");
  grid.AddProductionCity("Harbour", ProductionCityType::Naval);
  // Walking over every cell, not just 203, shows that the two calls without a usable hex marked no
  // other cell by mistake.
  for (int i = 0; i < grid.hexCount(); ++i) {
    auto cell = grid.Item(i);
    EXPECT_EQ(cell->ProductionCity(), cell->hexNumber == 203 ? ProductionCityType::Naval : ProductionCityType::None);
  }
}

TEST(MapTables, ConnectionStringsNameOneSideInEitherOrder) {
  TestGrid grid(4, 3, 101);
  // Four strings make two entries: the first two are the same side, the third has no separator and
  // is dropped, and "103-x" becomes the side between 103 and 0.
  grid.AddHexConnections({"201-202", "202-201", "no separator", "103-x"}, HexSideType::SeaCrossing);
  // A second type for a known side is combined with the first as a flag instead of replacing it.
  grid.AddHexConnections({"202-201"}, HexSideType::AllSea);
  EXPECT_EQ(grid.GetHexConnection(201, 202), HexSideType::SeaCrossing | HexSideType::AllSea);
  // A part that is not a number reads as 0.
  EXPECT_EQ(grid.GetHexConnection(0, 103), HexSideType::SeaCrossing);
  EXPECT_EQ(grid._HexConnections.size(), 2u);
  EXPECT_TRUE(grid.HasBridge(101) == false);
  // Added from 102 to 101, yet both ends must report the bridge.
  grid.AddHexConnection(102, 101, HexSideType::Bridge);
  EXPECT_TRUE(grid.HasBridge(101));
  EXPECT_TRUE(grid.HasBridge(102));
}

TEST(MapTables, AreasAcceptAnyNumbersAndALaterAreaWins) {
  TestGrid grid(4, 3, 101);
  EXPECT_EQ(grid.GetMapArea(101), 1);
  // NSRange takes a start and a length, so this covers 101 to 103 and the next one 103 and 104.
  // Hex 103 is in both: its own area is the later one, 6, but the list of area 5 still holds it.
  grid.AddHexesToArea(NSRange(101, 3), 5);
  grid.AddHexesToArea(NSRange(103, 2), 6);
  grid.AddHexesToArea(NSRange(7000, 1), 6);
  EXPECT_EQ(grid.GetMapArea(103), 6);
  EXPECT_EQ(grid.GetMapAreaHexes(5), (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(grid.GetMapAreaHexes(6), (std::vector<int>{103, 104, 7000}));
  // Of the twelve hexes 101 to 104, 201 to 204 and 301 to 304, the first four were given an area,
  // which leaves eight.
  EXPECT_EQ(grid.DefautMapAreaHexes(), (std::vector<int>{201, 202, 203, 204, 301, 302, 303, 304}));
}

TEST_F(EuropeMapTest, CityListsComeNorthEastFirst) {
  auto grid = BuildPlain();
  std::vector<int> cities = grid->CityHexes();
  ASSERT_EQ(cities.size(), 143u);
  // The first two digits are the row and the last two the column, so higher numbers lie further
  // north, and further east within a row: 5135 comes before 5131.
  EXPECT_EQ(std::vector<int>(cities.begin(), cities.begin() + 4), (std::vector<int>{5245, 5135, 5131, 5043}));
  EXPECT_EQ(cities.back(), 107);
  EXPECT_EQ(grid->MajorCityHexes().size(), 70u);
  EXPECT_EQ(grid->PortHexes().size(), 47u);
  EXPECT_TRUE(grid->HasMajorOrCapitalCity(2516));
  EXPECT_FALSE(grid->HasMajorOrCapitalCity(129));
  EXPECT_TRUE(grid->HexHasTerrain(101, TerrainType::None));
  // A hex off the map has no terrain at all, not even None, which 101 does have.
  EXPECT_FALSE(grid->HexHasTerrain(99999, TerrainType::None));
  EXPECT_FALSE(grid->HasCity(99999));
}

TEST_F(EuropeMapTest, ProductionCityCountsOnlyWhileTheScenarioHasItActive) {
  auto grid = Build(MapType::MapEurope, std::make_shared<AtSeaScenario>());
  EXPECT_EQ(grid->GetProductionCity(2516), ProductionCityType::None);
  EXPECT_FALSE(grid->HasProductionCity(2516));
  // The cell keeps its type whatever the scenario says; the grid's own queries apply the
  // scenario's answer on top. Code that reads the cell directly bypasses that check.
  EXPECT_EQ(grid->HexWithNumber(2516)->ProductionCity(), ProductionCityType::Production);
  EXPECT_TRUE(grid->HasProductionCity(3212));
  EXPECT_EQ(grid->GetProductionCity(99999), ProductionCityType::None);
}

TEST_F(EuropeMapTest, ReplacementPointsAddUpPerHexUntilReset) {
  auto grid = BuildPlain();
  grid->SetReplacementAtHex(2516, 2);
  grid->SetReplacementAtHex(2516, 3);
  EXPECT_EQ(grid->ReplacementsPerHex(2516), 5);
  EXPECT_EQ(grid->ReplacementsPerHex(3212), 0);
  grid->ResetReplacementsPerHex();
  EXPECT_EQ(grid->ReplacementsPerHex(2516), 0);
}

TEST_F(EuropeMapTest, TokenUnitsKeepEachUnitObjectOncePerHex) {
  auto grid = BuildPlain();
  auto cavalry = LandUnit::BuildLandUnit(N::RU, LandUnitType::C);
  auto otherCavalry = LandUnit::BuildLandUnit(N::RU, LandUnitType::C);
  auto infantry = LandUnit::BuildLandUnit(N::RU, LandUnitType::I);

  auto empty = grid->TokenUnitsAtHex(4253);
  grid->AddTokenUnit(cavalry, 4253);
  // Neither the same object again nor a null pointer may add an entry, so the count below stays at
  // 1.
  grid->AddTokenUnit(cavalry, 4253);
  grid->AddTokenUnit(std::shared_ptr<LandUnit>(), 4253);
  // The list fetched before the first unit was added stays empty, so callers must fetch again to
  // see later additions.
  EXPECT_EQ(empty->Count(), 0);
  EXPECT_EQ(grid->TokenUnitsAtHex(4253)->Count(), 1);

  auto group = std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{otherCavalry, infantry});
  // A group is stored as its single units, in the group's order.
  grid->AddTokenUnit(group, 4253);
  grid->AddTokenUnit(infantry, 5245);
  EXPECT_EQ(grid->TokenUnitsAtHex(4253)->ToList(), (std::vector<LandUnitPtr>{cavalry, otherCavalry, infantry}));
  // The infantry appears twice since it stands on two hexes; the once-only rule holds within one
  // hex.
  EXPECT_EQ(grid->AllTokenUnits()->ToList(), (std::vector<LandUnitPtr>{cavalry, otherCavalry, infantry, infantry}));
  // The unit asked about was never added: hexes are found by likeness of nation and type, not by
  // object.
  EXPECT_EQ(grid->TokneUnitHexes(LandUnit::BuildLandUnit(N::RU, LandUnitType::C)), std::vector<int>{4253});
  // 4253 also holds the infantry, listed behind two cavalry units, but is not expected here.
  // Having a similar unit somewhere in its list does not qualify a hex.
  EXPECT_EQ(grid->TokneUnitHexes(LandUnit::BuildLandUnit(N::RU, LandUnitType::I)), std::vector<int>{5245});

  // The last similar unit goes; an emptied group stays in the table.
  grid->RemoveTokenUnit(LandUnit::BuildLandUnit(N::RU, LandUnitType::C), 4253);
  EXPECT_EQ(grid->TokenUnitsAtHex(4253)->ToList(), (std::vector<LandUnitPtr>{cavalry, infantry}));
  grid->RemoveTokenUnit(infantry, 5245);
  EXPECT_TRUE(grid->_TokenUnits.contains(5245));
  EXPECT_EQ(grid->TokenUnitsAtHex(5245)->Count(), 0);
  // The entry for 5245 still exists but is empty, and must not be reported or read as if it held a
  // unit.
  EXPECT_TRUE(grid->TokneUnitHexes(infantry).empty());
  grid->ResetTokenUnits();
  EXPECT_TRUE(grid->_TokenUnits.empty());
}

// Supply sources are looked up by counter colour and reset by side, so each test starts with three
// major powers that differ in colour and are split between the two sides.
class LimitedSupplyTest : public EuropeMapTest {
 protected:
  void SetUp() override {
    EuropeMapTest::SetUp();
    grid = BuildPlain();
    french = Major(N::FR, SideType::ProFrench, Colors::Blue);
    russian = Major(N::RU, SideType::AntiFrench, Colors::Green);
    english = Major(N::EN, SideType::AntiFrench, Colors::Red);
  }
  // The colour the power's counters wear.
  static Color Major(N type, SideType side, Color color) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    // Returns the colour the nation itself reports, since that is what the key look-up has to
    // match.
    return nation->CounterBackgroundColor();
  }
  std::shared_ptr<HexGrid> grid;
  Color french, russian, english;
};

TEST_F(LimitedSupplyTest, KeyIsThePowerOfTheColourFollowedByTheHex) {
  EXPECT_EQ(HexGrid::LimitedSupplySourceKey(french, 2516), "FR2516");
  EXPECT_EQ(HexGrid::LimitedSupplySourceKey(russian, 4253), "RU4253");
  // A colour that no power wears gives the prefix "Undefined" instead of failing, and such a key
  // simply has no capacity.
  EXPECT_EQ(HexGrid::LimitedSupplySourceKey(Color(0.123f, 0.456f, 0.789f, 1.0f), 101), "Undefined101");
  EXPECT_EQ(grid->LimitedSupplyCapacity(Color(0.123f, 0.456f, 0.789f, 1.0f), 101), 0);
}

TEST_F(LimitedSupplyTest, CapacitiesNeverGoBelowZero) {
  grid->AddLimitedSupplySource("FR2516", 3);
  // A negative amount is ignored and not subtracted, so 3 stays 3 and does not become 1.
  grid->AddLimitedSupplySource("FR2516", -2);
  EXPECT_EQ(grid->LimitedSupplyCapacity(french, 2516), 3);
  // The colour form reaches the same entry as the written key: 3 + 1 = 4.
  grid->AddLimitedSupplySource(french, 2516, 1);
  EXPECT_EQ(grid->LimitedSupplyCapacity(french, 2516), 4);
  // Taking 5 from 4 stops at 0 and keeps the entry; removal by key alone, below, deletes it.
  grid->RemoveLimitedSupplySource(french, 2516, 5);
  EXPECT_EQ(grid->LimitedSupplyCapacity(french, 2516), 0);
  EXPECT_TRUE(grid->_LimitedSupplySources.contains("FR2516"));
  grid->RemoveLimitedSupplySource("FR2516");
  EXPECT_FALSE(grid->_LimitedSupplySources.contains("FR2516"));
}

TEST_F(LimitedSupplyTest, ResettingASideRemovesTheSourcesOfItsPowersOnly) {
  grid->AddLimitedSupplySource(french, 2516, 2);
  grid->AddLimitedSupplySource(russian, 4253, 3);
  grid->AddLimitedSupplySource(english, 3212, 1);
  grid->AddLimitedSupplySource(russian, 5245, 4);
  // Three of the four sources go, both Russian ones and the English one, because the power in each
  // key is on this side.
  grid->ResetLimitedSupplySources(SideType::AntiFrench);
  EXPECT_EQ(grid->_LimitedSupplySources.size(), 1u);
  EXPECT_EQ(grid->LimitedSupplyCapacity(french, 2516), 2);
  grid->ResetLimitedSupplySources();
  EXPECT_TRUE(grid->_LimitedSupplySources.empty());
}

TEST_F(EuropeMapTest, NeutralUnitsAreTheOwnersOwnTroopsWithCombatSteps) {
  auto grid = BuildPlain();
  auto swiss = GD::GetNation(N::Sz);
  swiss->side = SideType::Neutral;
  swiss->hexes = {2223};
  auto force = std::make_shared<LandForce>();
  force->number = 1;
  force->SetNationType(N::Sz);
  force->SetHexNumber(2223);
  auto expedition = LandUnit::BuildLandUnit(N::Sz, LandUnitType::I);
  // A unit lent to another power does not count as the owner's, so this force alone does not make
  // the hex neutral.
  expedition->expeditionaryForce = N::FR;
  force->LandUnits->Add(expedition);
  GD::shared()->_Forces.insert({1, force});
  EXPECT_FALSE(grid->HexContainsNeutralUnits(2223));

  // One ordinary unit is enough, even beside the lent one.
  force->LandUnits->Add(LandUnit::BuildLandUnit(N::Sz, LandUnitType::I));
  EXPECT_TRUE(grid->HexContainsNeutralUnits(2223));
  EXPECT_FALSE(grid->HexContainsNeutralUnits(2516));

  // A force of mixed nations is nobody's own troops.
  force->LandUnits->Add(LandUnit::BuildLandUnit(N::FR, LandUnitType::I));
  EXPECT_FALSE(grid->HexContainsNeutralUnits(2223));
  swiss->side = SideType::ProFrench;
  EXPECT_FALSE(grid->HexContainsNeutralUnits(2223));
}

TEST_F(EuropeMapTest, MapPicturesComeFromTheMapsBundle) {
  auto grid = BuildPlain();
  EXPECT_EQ(grid->mapOverlaySpriteName_Names(true), "Map_Scenarios_Big_Names");
  EXPECT_EQ(grid->mapOverlaySpriteName_Names(false), "Map_Scenarios_Small_Names");
  std::string path = grid->AssetBundlePath();
  // Only the ending is compared, so the folder may vary. A path shorter than these nine letters
  // would make substr throw, which fails the test as well.
  EXPECT_EQ(path.substr(path.size() - std::string("mapeurope").size()), "mapeurope");
}

}  // namespace
