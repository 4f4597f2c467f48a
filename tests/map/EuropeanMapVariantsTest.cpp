// Tests of the map variants and the map factory, the Egypt hex lists, territories and the compact
// hex lists of the map data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "map/EuropeanMapTestSupport.h"
#include "map/HexListText.h"
#include "map/SeaArea.h"
#include "map/Territory.h"
#include "scenarios/early/EgyptScenario.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestSupport.h"

namespace {

using map_test::EuropeMapTest;

// The three grids come back as plain HexGrid pointers, so the casts tell which variant was made.
// The two casts of the plain map that must fail matter most: a factory that gave the Egypt or
// world map for the plain type would be caught there.
TEST_F(EuropeMapTest, FactoryBuildsTheVariantOfEachMapType) {
  // Build also installs its grid as the game's map, so each call displaces the one before. The
  // local pointers keep all three grids alive for the table below.
  auto plain = Build(MapType::MapEurope, nullptr);
  auto egypt = Build(MapType::MapEuropeWithEgypt, nullptr);
  auto world = Build(MapType::MapeuropeWithWorld, nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<EuropeanMap>(plain));
  EXPECT_FALSE(std::dynamic_pointer_cast<EuropeanMapWithEgypt>(plain));
  EXPECT_FALSE(std::dynamic_pointer_cast<EuropeanMapWithWorld>(plain));
  EXPECT_TRUE(std::dynamic_pointer_cast<EuropeanMapWithEgypt>(egypt));
  EXPECT_TRUE(std::dynamic_pointer_cast<EuropeanMapWithWorld>(world));
  // The factory is called directly here, since Build would go on to install the null result. A
  // value cast from 42 must give null just as Undefined does.
  EXPECT_EQ(HexGrid::BuildMap(MapType::Undefined), nullptr);
  EXPECT_EQ(HexGrid::BuildMap(MapType(42)), nullptr);

  struct Case {
    std::shared_ptr<HexGrid> grid;
    bool portBoxes, productionCities;
    // Both the expected overlay name and the label of a failed check. The plain and world maps
    // share one name, so the label alone does not tell those two apart.
    const char* picture;
  };
  const Case cases[] = {{plain, false, false, "Map_Scenarios"},
                        {egypt, true, false, "Map_Campaign_Egypt"},
                        {world, true, true, "Map_Scenarios"}};
  for (const auto& c : cases) {
    // Every variant is saved as the map of Europe.
    EXPECT_EQ(c.grid->mapType, MapType::MapEurope);
    EXPECT_EQ(c.grid->displayPortBoxes, c.portBoxes) << c.picture;
    EXPECT_EQ(c.grid->displayProductionCities, c.productionCities) << c.picture;
    EXPECT_EQ(c.grid->mapOverlaySpriteName_Map, c.picture);
  }
}

TEST_F(EuropeMapTest, GameBuildsTheMapOfItsScenario) {
  // The scenario is set without Build, so no grid is installed beforehand. With an empty map view
  // as well, GD::map() has to come up with the Egypt map from the scenario.
  GameData::Instance()->scenario = std::make_shared<EgyptScenario>();
  SceneViews::SetMapView(std::weak_ptr<IMapView>());
  auto grid = GD::map();
  ASSERT_TRUE(std::dynamic_pointer_cast<EuropeanMapWithEgypt>(grid));
  // Hex numbers are row * 100 + column, so 847 is row 8, column 47.
  EXPECT_EQ(grid->GetHexFromName("Cairo"), 847);
  EXPECT_TRUE(grid->IsHexOnMap(847));
}

TEST(EuropeanMapLists, EgyptListsAreNewListsInTheirOrder) {
  std::vector<int> nile = EuropeanMap::NilBorder();
  EXPECT_EQ(nile.size(), 27u);
  EXPECT_EQ(nile.front(), 1149);
  EXPECT_EQ(nile.back(), 149);
  // Spot checks from inside the list; 545, which must be missing, is a hex of the Bawiti oasis
  // list tested below.
  for (int hex : {847, 150}) EXPECT_NE(std::find(nile.begin(), nile.end(), hex), nile.end()) << hex;
  EXPECT_EQ(std::find(nile.begin(), nile.end(), 545), nile.end());
  // Emptying this vector must leave the next call's result at its full 27 hexes, so callers may
  // change what they received.
  nile.clear();
  EXPECT_EQ(EuropeanMap::NilBorder().size(), 27u);

  std::vector<int> sinai = EuropeanMap::Sinai();
  EXPECT_EQ(sinai.size(), 15u);
  EXPECT_NE(std::find(sinai.begin(), sinai.end(), 1151), sinai.end());
}

TEST_F(EuropeMapTest, BawitiOasisIsAListOfTheMap) {
  // Build returns the base pointer, and BawitiOasis is reached through EuropeanMap, hence the cast
  // and the assertion before it is used.
  auto grid = std::dynamic_pointer_cast<EuropeanMap>(BuildPlain());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->BawitiOasis(), (std::vector<int>{545, 644, 645}));
}

TEST(TerritoryTest, KeepsEachHexOnceInTheOrderFirstAdded) {
  Territory territory;
  EXPECT_TRUE(territory.Hexes().empty());
  // A range is a start and a count: 2516 to 2518 here. The list then adds just 3212, its other two
  // hexes being present, and the range 2518 to 2519 adds just 2519. That is why 3212 stands before
  // 2519 in the result.
  territory.Add(NSRange(2516, 3));
  territory.Add(std::vector<int>{2517, 3212, 2516});
  territory.Add(NSRange(2518, 2));
  // A count of zero or less adds nothing, not even the start hex.
  territory.Add(NSRange(4000, 0));
  territory.Add(NSRange(4000, -3));
  EXPECT_EQ(territory.Hexes(), (std::vector<int>{2516, 2517, 2518, 3212, 2519}));
  EXPECT_TRUE(territory.ContainsHex(3212));
  EXPECT_FALSE(territory.ContainsHex(4000));

  std::vector<int> copy = territory.Hexes();
  copy.push_back(101);
  EXPECT_FALSE(territory.ContainsHex(101));
}

TEST(TerritoryTest, RemovesOnlyTheHexesThatAreThere) {
  Territory territory;
  // Starts as 101 to 105. Removing 999 changes nothing, the range 104 to 107 takes out 104 and
  // 105, and the doubled 101 is removed once and then passed over. The empty range at 102 leaves
  // that hex in place, so 102 and 103 remain.
  territory.Add(NSRange(101, 5));
  territory.Remove(999);
  territory.Remove(NSRange(104, 4));
  territory.Remove(std::vector<int>{101, 101});
  territory.Remove(NSRange(102, 0));
  EXPECT_EQ(territory.Hexes(), (std::vector<int>{102, 103}));
  territory.Reset();
  EXPECT_TRUE(territory.Hexes().empty());
}

TEST(SeaAreaTest, CoastAndNeighboursHoldEachEntryOnce) {
  SeaArea sea(SeaAreaName::NorthSea, -190, 190);
  EXPECT_EQ(sea.mouvementPoints, 1);
  EXPECT_EQ(sea.interceptionModifier, 0);
  // The row is a start and a count, giving 3213 to 3215, so the single hex 3214 is already there.
  // The rows with counts 0 and -2 add nothing.
  sea.AddCoastalRow(3213, 3);
  sea.AddCoastalHex(3214);
  sea.AddCoastalRow(3300, 0);
  sea.AddCoastalRow(3300, -2);
  EXPECT_EQ(sea.coastalHexes, (std::vector<int>{3213, 3214, 3215}));
  // The second BalticSea is dropped and the first keeps its place.
  sea.AddNeighbors({SeaAreaName::BalticSea, SeaAreaName::AtlanticOcean, SeaAreaName::BalticSea});
  EXPECT_EQ(sea.neighbors, (std::vector<SeaAreaName>{SeaAreaName::BalticSea, SeaAreaName::AtlanticOcean}));
}

class HexListTextTest : public test_support::PellmoorTest {};

TEST_F(HexListTextTest, ReadsHexesAndRunsAndSkipsWhatIsNeither) {
  // Spaces, doubled spaces and line breaks all separate entries, and a run includes both ends.
  EXPECT_EQ(HexListText::Hexes(" 106-108  129\n3015 "), (std::vector<int>{106, 107, 108, 129, 3015}));
  // The length counts both ends: 1612 - 1601 + 1 = 12. A single number becomes a run of length 1.
  std::vector<NSRange> runs = HexListText::Runs("1601-1612 1702");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].location, 1601);
  EXPECT_EQ(runs[0].length, 12);
  EXPECT_EQ(runs[1].length, 1);
  // A bad entry is dropped whole: 12x does not yield 12, nor 7- a 7, and a run that goes backwards
  // yields no hexes. The log must quote the skipped run.
  EXPECT_EQ(HexListText::Hexes("12x 300-299 7- -"), std::vector<int>{});
  EXPECT_TRUE(test_support::LogContains("\"300-299\""));
  EXPECT_TRUE(HexListText::Hexes("").empty());
}

}  // namespace
