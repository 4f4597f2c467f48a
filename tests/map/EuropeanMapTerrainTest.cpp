// Tests of the map of Europe's construction: grid and view settings, hidden hexes, terrain and the
// scenario-dependent corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/EuropeanMapTestSupport.h"
#include "scenarios/early/EgyptNavalScenario.h"
#include "scenarios/early/EgyptScenario.h"
#include "scenarios/early/Marengo.h"

namespace {

using map_test::CountHexes;
using map_test::EuropeMapTest;
using map_test::LandHexCount;
using T = TerrainType;

// The row as the map's legend writes it: # Hidden, . Clear, f Forest, m LowMountain,
// M HighMountain, v Swamp, d ClearDesert, s Sand.
std::string RowLetters(const HexGrid& grid, int row, int firstColumn = 1, int lastColumn = 57) {
  std::string letters;
  // Hex numbers are row * 100 + column, so row 15, column 44 is 1544. Both column limits are
  // included.
  for (int column = firstColumn; column <= lastColumn; ++column) {
    auto cell = grid.HexWithNumber(row * 100 + column);
    // The order of the checks matters. Hidden comes first because a hidden hex keeps its ground
    // terrain, and the sea, which is Clear and Hidden, would otherwise print as land. A '?' that
    // survives means none of the terrains matched, and '!' marks a number without a cell, so both
    // show up as a mismatch in the compared string.
    char letter = '?';
    if (!cell)
      letter = '!';
    else if (cell->HasTerrain(T::Hidden))
      letter = '#';
    else if (cell->HasTerrain(T::Forest))
      letter = 'f';
    else if (cell->HasTerrain(T::LowMountain))
      letter = 'm';
    else if (cell->HasTerrain(T::HighMountain))
      letter = 'M';
    else if (cell->HasTerrain(T::Swamp))
      letter = 'v';
    else if (cell->HasTerrain(T::ClearDesert))
      letter = 'd';
    else if (cell->HasTerrain(T::Sand))
      letter = 's';
    else if (cell->HasTerrain(T::Clear))
      letter = '.';
    letters += letter;
  }
  return letters;
}

TEST_F(EuropeMapTest, PlainMapHasTheLandAndHiddenHexesOfEachTerrain) {
  auto grid = BuildPlain();
  ASSERT_EQ(grid->hexCount(), 57 * 53);
  EXPECT_EQ(LandHexCount(*grid), 1526);
  // Land and hidden hexes together cover the grid: 1526 + 1495 = 3021 = 57 * 53.
  EXPECT_EQ(CountHexes(*grid, T::Hidden, true), 1495);
  struct Case {
    T terrain;
    int land;
  };
  // The ground terrains share out the land without overlap: 1184 + 167 + 117 + 34 + 24 = 1526.
  // Lakes, river tails, cities and ports are extra flags on top of the ground, so their counts do
  // not enter that sum.
  const Case cases[] = {{T::Clear, 1184},   {T::Forest, 167}, {T::LowMountain, 117}, {T::HighMountain, 34},
                        {T::Swamp, 24},     {T::Lake, 6},     {T::RiverTail, 78},    {T::City, 73},
                        {T::MajorCity, 58}, {T::Capital, 12}, {T::Port, 47},         {T::ClearDesert, 0},
                        {T::Sand, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CountHexes(*grid, c.terrain, false), c.land) << EnumName(c.terrain);
    // The sea keeps the default Clear and nothing else.
    if (c.terrain != T::Clear) {
      EXPECT_EQ(CountHexes(*grid, c.terrain, true), 0) << EnumName(c.terrain);
    }
  }
}

TEST_F(EuropeMapTest, EveryCityHexHoldsOneCityLevelAndEveryPortIsACity) {
  auto grid = BuildPlain();
  int cities = 0;
  for (int hex : map_test::AllEuropeHexNumbers()) {
    auto cell = grid->HexWithNumber(hex);
    // Adding the three flags as numbers gives 0 for no city and 1 for a proper one; a hex with two
    // levels would give 2 and fail the next check.
    int levels =
        int(cell->HasTerrain(T::City)) + int(cell->HasTerrain(T::MajorCity)) + int(cell->HasTerrain(T::Capital));
    EXPECT_LE(levels, 1) << hex;
    if (cell->HasTerrain(T::Port)) {
      EXPECT_EQ(levels, 1) << hex;
    }
    cities += levels;
  }
  // This is the sum of the land counts by level: 73 City, 58 MajorCity and 12 Capital.
  EXPECT_EQ(cities, 143);
}

TEST_F(EuropeMapTest, RowsAreLaidDownAsTheMapLegendShowsThem) {
  auto grid = BuildPlain();
  EXPECT_EQ(RowLetters(*grid, 53), "###############################ffffffffffffffff#fffffffff");
  EXPECT_EQ(RowLetters(*grid, 30), "######.m.....#.....ff.f.f.mmmmm............ff...........#");
  EXPECT_EQ(RowLetters(*grid, 22), "#########..f....f..MMMM..MMMMM..m......##################");
  EXPECT_EQ(RowLetters(*grid, 15), "#.....mmm.mMMMMMm#....##...m.############################");
  EXPECT_EQ(RowLetters(*grid, 12), "#..........mmmm...#######...m..##########################");
  // The single '.' near the end is column 44, hex 1044, which is land even on the plain map
  // although the Egypt corner around it is hidden.
  EXPECT_EQ(RowLetters(*grid, 10), "#..mmmmm...m..#############..m...##########.#############");
  EXPECT_EQ(RowLetters(*grid, 1), "#####..#####################.############################");
  // Even rows are one hex shorter than odd ones, yet the numbering gives them a column 57 too.
  // That last cell has to stay hidden, or a hex beyond the edge would count as land.
  for (int row = 2; row <= 52; row += 2) EXPECT_TRUE(grid->HexHasTerrain(row * 100 + 57, T::Hidden)) << row;
}

TEST_F(EuropeMapTest, CityAndLakeFlagsSitOnTheirHexesAboveTheGroundTerrain) {
  auto grid = BuildPlain();
  struct Case {
    int hex;
    T terrain;
  };
  // The whole flag set is compared, so an unexpected extra flag fails as well. Hex 1820 shows a
  // city and a river tail added to HighMountain without replacing it, and 3317, Walcherin, carries
  // nothing but Clear.
  const Case cases[] = {{2516, T::Clear | T::Capital},
                        {3212, T::Clear | T::Capital | T::Port},
                        {129, T::Clear | T::City | T::Port},
                        {1820, T::HighMountain | T::City | T::RiverTail},
                        {3621, T::Clear | T::Lake},
                        {4524, T::Clear | T::Lake},
                        {3939, T::Clear | T::City},
                        {2226, T::HighMountain | T::MajorCity},
                        {3317, T::Clear}};
  for (const auto& c : cases) EXPECT_EQ(grid->HexWithNumber(c.hex)->terrain(), c.terrain) << c.hex;
}

TEST_F(EuropeMapTest, OnMapListIsFilledOnceTheSeaIsHidden) {
  auto grid = BuildPlain();
  // Held by reference so that the last check on this grid can compare addresses.
  const std::vector<int>& onMap = grid->AllOnMapHexes();
  // The list is first asked for while the default map area is fixed, after every Hidden run.
  ASSERT_EQ(onMap.size(), 1526u);
  // These are the three land hexes of row 1, in columns 6, 7 and 29.
  EXPECT_EQ(std::vector<int>(onMap.begin(), onMap.begin() + 3), (std::vector<int>{106, 107, 129}));
  EXPECT_EQ(onMap.back(), 5357);
  EXPECT_TRUE(std::is_sorted(onMap.begin(), onMap.end()));
  for (int hex : onMap) EXPECT_FALSE(grid->HexHasTerrain(hex, T::Hidden)) << hex;
  // The same address on a second call shows that the list is kept and not rebuilt. A hex hidden or
  // opened after the first call would not change it.
  EXPECT_EQ(&grid->AllOnMapHexes(), &onMap);

  auto egypt = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  // 1526 land hexes of the plain map, 149 of the Egypt corner and one at-sea hex make 1676.
  EXPECT_EQ(egypt->AllOnMapHexes().size(), 1676u) << "the corner and the land scenario's at-sea hex 1346";
}

TEST_F(EuropeMapTest, GridAndViewSettings) {
  auto grid = BuildPlain();
  EXPECT_EQ(grid->mapType, MapType::MapEurope);
  EXPECT_EQ(grid->assetBundleName, "mapeurope");
  EXPECT_EQ(grid->defaultMapArea, 2);
  // The first hex number, row 1 and column 1.
  EXPECT_EQ(grid->hexOffset, 101);
  EXPECT_EQ(grid->numberOfHexesInWidth, 57);
  EXPECT_EQ(grid->numberOfHexesInHeight, 53);
  EXPECT_EQ(grid->outOfMapMinimalHex, -200);
  // Odd rows are shifted to the left, which is why 2516 touches 2615 and 2616 in the row above.
  EXPECT_EQ(grid->topology, HexGridTopology::PeakNS_OddRowToTheLeft);
  // The grid is 57 wide, but only odd rows use their 57th column.
  EXPECT_EQ(grid->rowDifference, HexGridRowDifference::OneMoreHexOnOddRow);
  EXPECT_EQ(grid->hexOffsetType, HexOffsetType::BottomLeft);
  EXPECT_EQ(grid->defaultTerrain, T::Clear);
  EXPECT_EQ(grid->ratioZoomMin_X, Vector2(1.0f, 0.5f));
  EXPECT_EQ(grid->ratioZoomMax_X, Vector2(1.05f, 0.4f));
  EXPECT_EQ(grid->ratioZoomMin_Z, Vector2(1.0f, 0.7f));
  EXPECT_EQ(grid->ratioZoomMax_Z, Vector2(1.0f, 0.6f));
  EXPECT_EQ(grid->mapOverlayLocalPosition, Vector3(-4.9f, 0.0f, -2.1f));
  EXPECT_EQ(grid->mapOverlayLocalScale, Vector3(8.386f, 8.283f, 1.0f));
  EXPECT_FLOAT_EQ(grid->mapOverlayMargin_Width, 1.02f);
  EXPECT_FLOAT_EQ(grid->mapOverlayMargin_Height, 1.02f);
  EXPECT_EQ(grid->mapOverlaySpriteName_Map, "Map_Scenarios");
  EXPECT_FALSE(grid->displayPortBoxes);
  EXPECT_FALSE(grid->displayProductionCities);
}

// The configurations that the scenario being played and the variant built give.
TEST_F(EuropeMapTest, ScenarioAndVariantDecideTheCorners) {
  struct Case {
    const char* name;
    MapType type;
    // A function and not a ready object, so that the scenario is created only when its case is
    // run. A null result means that no scenario is being played.
    std::shared_ptr<Scenario> (*played)();
    int land;
    bool atSeaHexLand;    // 1221, Marengo's at-sea hex
    bool alexandriaLand;  // 1045, inside the Egypt block
    T terrain244;         // column 44 of an even row: land on every map
    T terrain847;
  };
  // These lambdas capture nothing, so they convert to the plain function pointer in Case. The
  // return type is written out because the deduced one, such as a pointer to Marengo, would not
  // fit that pointer's signature.
  auto none = []() -> std::shared_ptr<Scenario> { return nullptr; };
  auto other = []() -> std::shared_ptr<Scenario> { return std::make_shared<Scenario>(); };
  auto marengo = []() -> std::shared_ptr<Scenario> { return std::make_shared<Marengo>(); };
  auto egypt = []() -> std::shared_ptr<Scenario> { return std::make_shared<EgyptScenario>(); };
  auto egyptNaval = []() -> std::shared_ptr<Scenario> { return std::make_shared<EgyptNavalScenario>(); };
  // Hiding a hex adds a flag and leaves the Clear below it in place.
  const T hidden = T::Clear | T::Hidden;
  // Two choices act separately. The scenario opens hexes: Marengo adds 1221 for 1527, and an Egypt
  // scenario adds the 149 hexes of the corner for 1675, on any variant shown here. The variant
  // decides the ground: 847 becomes Swamp with a Capital only on the Egypt map, and without an
  // Egypt scenario it keeps that terrain but stays Hidden.
  const Case cases[] = {
      {"plain, none", MapType::MapEurope, none, 1526, false, false, T::Clear, hidden},
      {"plain, other", MapType::MapEurope, other, 1526, false, false, T::Clear, hidden},
      {"plain, Marengo", MapType::MapEurope, marengo, 1527, true, false, T::Clear, hidden},
      {"world, Marengo", MapType::MapeuropeWithWorld, marengo, 1527, true, false, T::Clear, hidden},
      {"plain, Egypt", MapType::MapEurope, egypt, 1675, false, true, T::Clear, T::Clear},
      {"world, Egypt naval", MapType::MapeuropeWithWorld, egyptNaval, 1675, false, true, T::Clear, T::Clear},
      // The land scenario keeps its at-sea hex 1346 off the delta.
      {"Egypt map, Egypt", MapType::MapEuropeWithEgypt, egypt, 1676, false, true, T::Sand, T::Swamp | T::Capital},
      {"Egypt map, Egypt naval", MapType::MapEuropeWithEgypt, egyptNaval, 1675, false, true, T::Sand,
       T::Swamp | T::Capital},
      {"Egypt map, other", MapType::MapEuropeWithEgypt, other, 1526, false, false, T::Sand,
       T::Swamp | T::Capital | T::Hidden},
      {"Egypt map, Marengo", MapType::MapEuropeWithEgypt, marengo, 1527, true, false, T::Sand,
       T::Swamp | T::Capital | T::Hidden},
  };
  // A new grid is built for each case, so nothing carries over from the grid before.
  for (const auto& c : cases) {
    auto grid = Build(c.type, c.played());
    EXPECT_EQ(LandHexCount(*grid), c.land) << c.name;
    EXPECT_EQ(grid->IsHexOnMap(1221), c.atSeaHexLand) << c.name;
    EXPECT_EQ(grid->IsHexOnMap(1045), c.alexandriaLand) << c.name;
    EXPECT_EQ(grid->HexWithNumber(244)->terrain(), c.terrain244) << c.name;
    EXPECT_EQ(grid->HexWithNumber(847)->terrain(), c.terrain847) << c.name;
    // The corner's sea and the short rows' last hexes stay hidden whatever is played.
    for (int hex : {153, 552, 1145, 1150, 1244, 1451, 1552, 257, 1457})
      EXPECT_TRUE(grid->HexHasTerrain(hex, T::Hidden)) << c.name << " " << hex;
  }
}

TEST_F(EuropeMapTest, MarengoAtSeaHexIsAClearHexWithoutLandNeighbours) {
  auto grid = Build(MapType::MapEurope, std::make_shared<Marengo>());
  EXPECT_EQ(grid->HexWithNumber(1221)->terrain(), T::Clear);
  EXPECT_EQ(grid->AdjacentLandHexes(1221).Count(), 0);
  EXPECT_EQ(grid->GetNameAtHex(1221), "");
  // The hexes on both sides in the row are still sea, so the scenario opens a single hex and not a
  // run.
  EXPECT_TRUE(grid->HexHasTerrain(1220, T::Hidden));
  EXPECT_TRUE(grid->HexHasTerrain(1222, T::Hidden));
}

TEST_F(EuropeMapTest, EgyptCornerIsLaidDownOnTheEgyptMapWithAnEgyptScenario) {
  auto grid = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  // Fourteen letters for columns 44 to 57, so the first 'd' in row 15 is column 53, hex 1553. Odd
  // rows may end in land, while row 6 ends in the hidden short-row cell.
  EXPECT_EQ(RowLetters(*grid, 15, 44), "#########dsmss");
  EXPECT_EQ(RowLetters(*grid, 11, 44), "##vvvv#ddssdds");
  EXPECT_EQ(RowLetters(*grid, 6, 44), "sssvvsmmds..s#");
  EXPECT_EQ(RowLetters(*grid, 1, 44), "#ssssvvdd##ddd");
  struct Case {
    int hex;
    T terrain;
  };
  // The Egypt ground replaces the default Clear, so no Clear is left in these sets. This holds for
  // column 44 too: 844 and 1044 are Clear on the plain map.
  const Case cases[] = {{847, T::Swamp | T::Capital},
                        {1045, T::ClearDesert | T::MajorCity | T::Port},
                        {150, T::Swamp | T::City},
                        {1553, T::ClearDesert | T::City},
                        {545, T::Sand | T::Lake},
                        {1254, T::ClearDesert | T::Lake},
                        {852, T::ClearDesert | T::RiverTail},
                        {844, T::LowMountain},
                        {1044, T::ClearDesert}};
  for (const auto& c : cases) EXPECT_EQ(grid->HexWithNumber(c.hex)->terrain(), c.terrain) << c.hex;
}

TEST_F(EuropeMapTest, EgyptMapKeepsTheCornerHiddenForOtherScenariosButItsColumn44IsLand) {
  auto grid = Build(MapType::MapEuropeWithEgypt, std::make_shared<Scenario>());
  // Only column 44 shows a letter, because the rest of the corner is hidden, although its terrain
  // has been laid down below.
  EXPECT_EQ(RowLetters(*grid, 10, 44), "d#############");
  EXPECT_EQ(RowLetters(*grid, 8, 44), "m#############");
  // The city, port and ground flags are all there under Hidden, so code that looks for a city by
  // its flag also has to consider Hidden.
  EXPECT_EQ(grid->HexWithNumber(1045)->terrain(), T::ClearDesert | T::MajorCity | T::Port | T::Hidden);
  for (int hex : {244, 444, 644, 844, 1044}) EXPECT_EQ(grid->AdjacentLandHexes(hex).Count(), 0) << hex;
}

TEST_F(EuropeMapTest, SetUpOperationsReplaceTerrainOfTheSameCategoryOnly) {
  auto grid = BuildPlain();
  int hex = 2819;  // a plain Clear hex of northern France
  ASSERT_EQ(grid->HexWithNumber(hex)->terrain(), T::Clear);
  // Forest and Clear are both ground terrain, so the new one takes the place of the old one and is
  // not added to it.
  grid->AddTerrain(T::Forest, hex);
  EXPECT_EQ(grid->HexWithNumber(hex)->terrain(), T::Forest);
  grid->AddTerrain(T::LowMountain, hex);
  EXPECT_EQ(grid->HexWithNumber(hex)->terrain(), T::LowMountain);
  // The terrains are applied one after another. City is replaced by MajorCity, which is of the
  // same category, while LowMountain belongs to another category and stays.
  grid->AddTerrain(std::vector<T>{T::City, T::MajorCity}, hex);
  EXPECT_EQ(grid->HexWithNumber(hex)->terrain(), T::LowMountain | T::MajorCity);

  // A run past column 57 touches no cell; numbers without a cell are ignored.
  int hidden = CountHexes(*grid, T::Hidden, true);
  // The run covers 3158 to 3165, which lies wholly between column 57 of row 31 and the start of
  // row 32.
  grid->AddTerrainRow(T::Hidden, NSRange(3158, 8));
  grid->AddTerrain(T::Hidden, std::vector<int>{2, 5, 99999});
  EXPECT_EQ(CountHexes(*grid, T::Hidden, true), hidden);
  // The run covers 2855 to 2859. Columns 55 and 56 turn to forest, column 57 of this even row
  // still prints '#' because Hidden is checked first, and 58 and 59 have no cell.
  grid->AddTerrainRow(T::Forest, NSRange(2855, 5));
  EXPECT_EQ(RowLetters(*grid, 28, 54), ".ff#");
}

}  // namespace
