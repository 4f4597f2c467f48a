// Tests of the map of Europe's places: names, production cities, map areas, ports and sea areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "map/EuropeanMapTestSupport.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "scenarios/early/EgyptScenario.h"

namespace {

using map_test::EuropeMapTest;
using T = TerrainType;

// Walks the whole hex numbering and keeps the hexes that HasCity accepts, in numbering order. The
// list does not come from _NamesOnMap, so the name tests can loop over it to catch a city without
// a name.
std::vector<int> CityHexesByFlags(const HexGrid& grid) {
  std::vector<int> hexes;
  for (int hex : map_test::AllEuropeHexNumbers())
    if (grid.HasCity(hex)) hexes.push_back(hex);
  return hexes;
}

TEST_F(EuropeMapTest, PlainMapNamesEveryCityAndWalcherinOnly) {
  auto grid = BuildPlain();
  // These are the 143 cities plus Walcherin, which has a name but no city.
  EXPECT_EQ(grid->_NamesOnMap.size(), 144u);
  std::set<std::string> names;
  for (const auto& [hex, name] : grid->_NamesOnMap) {
    names.insert(name);
    if (name != "Walcherin") {
      EXPECT_TRUE(grid->HasCity(hex)) << name;
    }
  }
  // The set drops repeats, so it reaches 144 only when no name sits on two hexes.
  EXPECT_EQ(names.size(), 144u);
  // The loop above goes from name to city; this one goes from city to name, so an unnamed city
  // fails here.
  for (int hex : CityHexesByFlags(*grid)) EXPECT_TRUE(grid->_NamesOnMap.contains(hex)) << hex;
  EXPECT_EQ(grid->GetHexFromName("Walcherin"), 3317);
  EXPECT_FALSE(grid->HasCity(3317));
}

TEST_F(EuropeMapTest, EgyptMapAddsFifteenNames) {
  auto grid = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  EXPECT_EQ(grid->_NamesOnMap.size(), 159u);
  for (int hex : CityHexesByFlags(*grid)) EXPECT_TRUE(grid->_NamesOnMap.contains(hex)) << hex;
}

TEST_F(EuropeMapTest, PlacesAreFoundByTheirExactNames) {
  auto plain = BuildPlain();
  struct Case {
    const char* name;
    int hex;
  };
  // A name that is not on the map gives -1. The match is exact: "paris" fails on its case and
  // "Konigsberg" on its missing umlaut. Cairo and Alexandria fail because the plain map does not
  // hold them; the Egypt map below finds both.
  const Case cases[] = {{"Paris", 2516},         {"London", 3212},     {"Madrid", 1009},
                        {"Malta", 129},          {"Königsberg", 3937}, {"St. Petersburg", 5245},
                        {"Brest-Litovsk", 3240}, {"Cairo", -1},        {"Alexandria", -1},
                        {"paris", -1},           {"Konigsberg", -1},   {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(plain->GetHexFromName(c.name), c.hex) << c.name;
  // The name read back from a hex is the localized text, hence L::Str, while the search above
  // takes the name as written.
  EXPECT_EQ(plain->GetNameAtHex(2516), L::Str("Paris"));
  EXPECT_EQ(plain->GetNameAtHex(2517), "");

  auto egypt = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  EXPECT_EQ(egypt->GetHexFromName("Cairo"), 847);
  EXPECT_EQ(egypt->GetHexFromName("Alexandria"), 1045);
  EXPECT_EQ(egypt->GetHexFromName("Acre"), 1553);
}

TEST_F(EuropeMapTest, ProductionCitiesByKind) {
  auto grid = BuildPlain();
  std::map<ProductionCityType, int> byKind;
  // None is skipped so that only real production cities are tallied. The cell is read directly, so
  // the numbering must give only hexes that have a cell.
  for (int hex : map_test::AllEuropeHexNumbers())
    if (auto cell = grid->HexWithNumber(hex); cell->ProductionCity() != ProductionCityType::None)
      ++byKind[cell->ProductionCity()];
  EXPECT_EQ(byKind[ProductionCityType::Production], 29);
  EXPECT_EQ(byKind[ProductionCityType::Landwehr], 3);
  EXPECT_EQ(byKind[ProductionCityType::Naval], 3);
  struct Case {
    int hex;
    ProductionCityType type;
  };
  const Case cases[] = {{2226, ProductionCityType::Landwehr},   {3011, ProductionCityType::Naval},
                        {4128, ProductionCityType::Production}, {1822, ProductionCityType::Production},
                        {3937, ProductionCityType::Landwehr},   {1522, ProductionCityType::Naval},
                        {2909, ProductionCityType::Production}, {1419, ProductionCityType::None}};
  for (const auto& c : cases) EXPECT_EQ(grid->GetProductionCity(c.hex), c.type) << c.hex;
}

TEST_F(EuropeMapTest, MapAreasHoldTheirRunsAndTheDefaultAreaTheRest) {
  auto grid = BuildPlain();
  struct Case {
    int area;
    // The first count keeps repeats and the other two do not. For area 1, 206 entries over 194
    // distinct hexes means 12 surplus entries from the doubled run.
    std::size_t entries, distinct, hidden;
  };
  // Area 1 lays one run down twice; the runs of areas 3 and 4 cross some sea.
  const Case cases[] = {{1, 206, 194, 0}, {3, 494, 494, 50}, {4, 442, 442, 4}};
  for (const auto& c : cases) {
    std::vector<int> hexes = grid->GetMapAreaHexes(c.area);
    std::set<int> distinct(hexes.begin(), hexes.end());
    EXPECT_EQ(hexes.size(), c.entries) << c.area;
    EXPECT_EQ(distinct.size(), c.distinct) << c.area;
    EXPECT_EQ(
        std::count_if(distinct.begin(), distinct.end(), [&](int hex) { return grid->HexHasTerrain(hex, T::Hidden); }),
        long(c.hidden))
        << c.area;
  }
  struct AreaOf {
    int hex, area;
  };
  const AreaOf areas[] = {{1009, 1}, {2516, 2}, {3529, 3}, {4253, 4}, {4141, 4}, {3212, 2}, {101, 2}};
  for (const auto& a : areas) EXPECT_EQ(grid->GetMapArea(a.hex), a.area) << a.hex;
  // Area lists may overlap: 4141 is in the list of area 3, although GetMapArea answers 4 for it.
  std::vector<int> area3 = grid->GetMapAreaHexes(3);
  EXPECT_NE(std::find(area3.begin(), area3.end(), 4141), area3.end());

  // The default area: every land hex in none of the others, in on-map order.
  std::vector<int> expected;
  for (int hex : grid->AllOnMapHexes())
    if (grid->GetMapArea(hex) == 2) expected.push_back(hex);
  std::vector<int> area2 = grid->GetMapAreaHexes(2);
  EXPECT_EQ(area2, expected);
  // The areas' land adds up: 1526 land hexes less 194, 494 - 50 = 444 and 442 - 4 = 438 leaves
  // 450. One land hex counted in two areas brings the rest to 451.
  EXPECT_EQ(area2.size(), 451u);
  EXPECT_EQ(std::vector<int>(area2.begin(), area2.begin() + 3), (std::vector<int>{129, 244, 444}));
  EXPECT_TRUE(grid->GetMapAreaHexes(7).empty());
}

TEST_F(EuropeMapTest, DefaultAreaListIsFixedWhenTheMapIsBuilt) {
  auto grid = BuildPlain();
  // The range is a start and a length, so this moves the single hex 2516.
  grid->AddHexesToArea(NSRange(2516, 1), 1);
  EXPECT_EQ(grid->GetMapArea(2516), 1);
  // GetMapArea follows the late change, but the default list still holds 2516. Runs must therefore
  // be added before the default list is fixed, or a hex shows up in both areas.
  std::vector<int> area2 = grid->DefautMapAreaHexes();
  EXPECT_NE(std::find(area2.begin(), area2.end(), 2516), area2.end());
  // A run of no hex still gives its area a list.
  grid->AddHexesToArea(NSRange(4000, 0), 9);
  // GetMapAreaHexes is also empty for an area that was never given a run, such as 7 above, so the
  // entry itself has to be checked first.
  ASSERT_TRUE(grid->_HexesPerMapAreas->contains(9));
  EXPECT_TRUE(grid->GetMapAreaHexes(9).empty());
}

TEST_F(EuropeMapTest, PortsInOrderAndFoundThroughTheirNames) {
  auto grid = BuildPlain();
  ASSERT_EQ(grid->ports.size(), 49u);
  EXPECT_EQ(grid->ports.front()->name, "Toulon");
  EXPECT_EQ(grid->ports.back()->name, "Alexandria");
  EXPECT_EQ(grid->ports.front()->position, Vector2(-94.7f, -183.5f));
  EXPECT_EQ(grid->ports[12]->name, "London");
  EXPECT_EQ(grid->ports[12]->position, Vector2(-233.8f, 90.0f));
  EXPECT_EQ(grid->ports[47]->position, Vector2(53.2f, -370.2f));
  // Of the 49 ports, Alexandria has no hex here and Memel has no flag, which leaves the 47 Port
  // hexes that the terrain test counts.
  for (const auto& port : grid->ports) {
    int hex = port->hexNumber();
    if (port->name == "Alexandria") {
      EXPECT_EQ(hex, -1);
      continue;
    }
    ASSERT_NE(hex, -1) << port->name;
    EXPECT_TRUE(grid->HasCity(hex)) << port->name;
    // Memel is a port city without the Port flag.
    EXPECT_EQ(grid->HexHasTerrain(hex, T::Port), port->name != "Memel") << port->name;
  }
  // The new grid is not kept, yet the old grid's port now answers 1045 where it gave -1 before. A
  // port looks its name up when asked, on the map built last, and does not store a hex.
  Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  EXPECT_EQ(grid->ports.back()->hexNumber(), 1045);
}

TEST_F(EuropeMapTest, SeaAreasInOrderWithTheirCoastsAndNeighbours) {
  auto grid = BuildPlain();
  using N = SeaAreaName;
  struct Case {
    N name;
    Vector2 position;
    std::size_t coast;
    // Vectors compare in order, so the order of the neighbours counts too: the North Sea lists the
    // Baltic before the Atlantic.
    std::vector<N> neighbors;
  };
  const std::vector<Case> cases = {
      {N::WesternMed, {-150, -300}, 47, {N::AtlanticOcean, N::EasternMed}},
      {N::EasternMed, {150, -330}, 42, {N::WesternMed}},
      {N::AtlanticOcean, {-420, -40}, 65, {N::NorthSea, N::WesternMed}},
      {N::NorthSea, {-190, 190}, 79, {N::BalticSea, N::AtlanticOcean}},
      {N::BalticSea, {150, 300}, 84, {N::NorthSea}},
  };
  ASSERT_EQ(grid->seaAreas.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& sea = *grid->seaAreas[i];
    EXPECT_EQ(sea.name, cases[i].name);
    EXPECT_EQ(sea.position, cases[i].position) << EnumName(sea.name);
    EXPECT_EQ(sea.coastalHexes.size(), cases[i].coast) << EnumName(sea.name);
    EXPECT_EQ(sea.neighbors, cases[i].neighbors) << EnumName(sea.name);
    EXPECT_EQ(sea.mouvementPoints, 1);
    EXPECT_EQ(sea.interceptionModifier, 0);
    // The static lookup must return the very object the grid holds, not an equal copy, so the
    // addresses are compared.
    EXPECT_EQ(SeaArea::GetSeaArea(sea.name).get(), grid->seaAreas[i].get());
  }
  // A sea name without an area on this map gives null, so a caller has to allow for it.
  EXPECT_EQ(SeaArea::GetSeaArea(N::RedSea), nullptr);
  EXPECT_EQ(SeaArea::GetSeaArea(N::None), nullptr);
  // Malta lies on two seas; Paris on none.
  EXPECT_TRUE(grid->seaAreas[0]->HasCoastalHex(129));
  EXPECT_TRUE(grid->seaAreas[1]->HasCoastalHex(129));
  EXPECT_TRUE(grid->HasCoastalHex(129));
  EXPECT_FALSE(grid->HasCoastalHex(2516));
  // The Egypt coast of the eastern sea is under the sea on the plain map.
  for (int hex : {1045, 1146, 1151, 1553}) {
    // Coast lists are not filtered by Hidden: these four hexes are part of the 42 counted above
    // even when they are not land.
    EXPECT_TRUE(grid->seaAreas[1]->HasCoastalHex(hex)) << hex;
    EXPECT_TRUE(grid->HexHasTerrain(hex, T::Hidden)) << hex;
  }
}

}  // namespace
