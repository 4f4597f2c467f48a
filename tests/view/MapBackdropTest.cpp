// The drawn map of Europe as the headless back end records it: fills, sides, marks, names and territories.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Drawing.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/LocalizeManager.h"
#include "map/EuropeanMap.h"
#include "map/HexGrid.h"
#include "scenarios/early/EgyptScenario.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"
#include "view/MapBackdrop.h"
#include "view/SetSortingLayer.h"

using namespace test_support;

namespace {

// The fixture turns a map into something a test can read: Europe puts nations on the hexes,
// Backdrop builds the layers from that map, FrameOver renders one headless frame, and Item and
// Labels pick meshes and texts out of it. Tests about geometry can skip the frame and read the
// backdrop's meshes directly.
class MapBackdropTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // The fixed 1280 by 800 screen decides which hexes and labels fall in view and how large a
    // label comes out in pixels, so the expectations below hold for this size.
    engine::Screen::SetForTests({1280, 800, 96, engine::ScreenOrientation::LandscapeLeft, {0, 0, 1280, 800}});
  }
  void TearDown() override {
    engine::Screen::ResetForTests();
    GameStateTest::TearDown();
  }

  // The game's map of Europe with a scenario of that year, so that nations own its hexes.
  std::shared_ptr<HexGrid> Europe(int startYear = 1805) {
    // The scenario goes into the shared game data before the alignment is reset, and both come
    // before a backdrop is built, because the territory mesh keeps the tints it was built with
    // until RebuildTerritory is called.
    auto scenario = std::make_shared<TestScenario>();
    scenario->startYear = startYear;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    return GD::map();
  }

  // The local handle to the object ends with this method, so the returned pointer relies on the
  // scene to keep the object; callers do not delete it.
  MapBackdrop* Backdrop(std::shared_ptr<HexGrid> map) {
    auto object = engine::SceneObject::Create("Map backdrop");
    auto* backdrop = object->AddComponent<MapBackdrop>();
    backdrop->Build(std::move(map));
    return backdrop;
  }

  // Looks from a height over the hex, straight down unless a pitch is given, and steps one frame.
  static const std::vector<engine::DrawItem>& FrameOver(const HexGrid& map, int hex, float height, float pitch = 90) {
    // The hex must exist on the map, as the cell is used without a null check.
    auto cell = map.HexWithNumber(hex);
    Vector3 p = cell->coordinates.ToViewPos(map.hexOffsetType, map.topology);
    engine::MainCamera().position = {p.x, height, p.z};
    engine::MainCamera().pitch = pitch;
    engine::Headless::Step();
    // This refers to the back end's latest frame and is not a copy, so a test finishes reading one
    // frame before it asks for the next.
    return engine::Headless::LastFrame();
  }

  // The side table's river sides that a hex shares with a neighbour; a few entries of the map's table join
  // hexes that do not touch, and have no side to draw.
  static int RiverSidesBetweenNeighbours(const HexGrid& map) {
    int count = 0;
    for (const auto& [hexes, type] : map._HexConnections) {
      // A side's type is a set of flags, so a river side that carries further flags still counts.
      if (!HasAllFlags(type, HexSideType::River)) continue;
      // The second hex has to be among the first one's neighbours: an entry such as 2516 to 2530
      // adds nothing.
      for (const auto& cell : map.AdjacentHexes(hexes.first))
        if (cell->hexNumber == hexes.second) ++count;
    }
    return count;
  }

  // Returns the first drawn item of that name, or null when it is not in the frame. Texts are
  // passed over because they carry the name of their holder object, which Labels searches for. The
  // pointer leads into the frame and lasts no longer than it.
  static const engine::DrawItem* Item(const std::vector<engine::DrawItem>& frame, const std::string& name) {
    for (const auto& item : frame)
      if (item.objectName == name && item.kind != engine::DrawItemKind::Text) return &item;
    return nullptr;
  }

  // The texts are copied, so the result can still be used after a later frame has been rendered.
  static std::vector<std::string> Labels(const std::vector<engine::DrawItem>& frame, const std::string& holder) {
    std::vector<std::string> texts;
    for (const auto& item : frame)
      if (item.kind == engine::DrawItemKind::Text && item.objectName == holder) texts.push_back(item.text);
    return texts;
  }
};

TEST_F(MapBackdropTest, TheRealMapPlacesTheWorkedExampleHexesWhereTheTableSays) {
  auto map = Europe();
  // The last two digits of a number count along x in steps of 17.3205 and the digits before them
  // along z in steps of 15, with 5357 at the origin. Even rows are shifted by half a step, 8.66.
  // So 2516 lies at x = (16 - 57) * 17.3205 = -710.14 and z = (25 - 53) * 15 = -420, and 1009 at x
  // = -48 * 17.3205 + 8.66 = -822.72.
  const std::pair<int, Vector3> cases[] = {{5357, {0, 0, 0}},
                                           {2516, {-710.1408f, 0, -420}},
                                           {1009, {-822.72406f, 0, -645}},
                                           {101, {-969.94836f, 0, -780}},
                                           {201, {-961.28815f, 0, -765}},
                                           {5257, {8.660254f, 0, -15}}};
  for (const auto& [hex, expected] : cases) {
    auto cell = map->HexWithNumber(hex);
    ASSERT_NE(cell, nullptr) << hex;
    Vector3 p = cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    // The x values are multiples of an irrational width rounded to float, so they get twice the
    // tolerance of z, whose values here are whole multiples of 15.
    EXPECT_NEAR(p.x, expected.x, 2e-3f) << hex;
    EXPECT_NEAR(p.z, expected.z, 1e-3f) << hex;
  }
  EXPECT_EQ(map->GetHexFromName("Madrid"), 1009);
  EXPECT_EQ(map->GetHexFromName("Paris"), 2516);
}

TEST_F(MapBackdropTest, OneFillPerLandHexInItsTerrainColourAndOneStrokePerRiverSide) {
  auto map = Europe();
  MapBackdrop* backdrop = Backdrop(map);
  // High enough to see the whole map, so that nothing is cut away.
  const auto& frame = FrameOver(*map, 2729, 1400);
  const engine::DrawItem* terrain = Item(frame, "Terrain");
  ASSERT_NE(terrain, nullptr);
  // The fills are drawn with their owners' tints.
  ASSERT_EQ(terrain->mesh, backdrop->territoryMesh());

  // Tints are gathered in a pass of their own, so that the check of the fills does not depend on
  // the order of the parts in the mesh.
  std::map<int, engine::Rgba> fills, tints;
  for (const auto& part : terrain->mesh->parts)
    if (part.tag == "tint") tints[part.key] = part.color;
  for (const auto& part : terrain->mesh->parts)
    if (part.tag == "fill") {
      // emplace reports false when the key is already there, which exposes a hex that is filled
      // twice.
      EXPECT_TRUE(fills.emplace(part.key, part.color).second) << "two fills for " << part.key;
      // The part's triangles are drawn in its tint, or in its terrain colour when the hex has none.
      engine::Rgba drawn = terrain->colors[std::size_t(terrain->mesh->indices[std::size_t(part.firstIndex)])];
      // The colour compared is that of the first vertex of the part's first triangle. The count
      // test also keeps the index operator from adding an empty tint, which would falsify the size
      // checked below.
      EXPECT_EQ(drawn, tints.count(part.key) ? tints[part.key] : part.color) << part.key;
    }
  EXPECT_GT(tints.size(), 1000u);
  EXPECT_EQ(backdrop->terrainMesh()->PartCount("fill"), int(fills.size()));
  const auto& land = map->AllOnMapHexes();
  // Without a lower bound, an empty map would pass the loop below without testing anything.
  ASSERT_GT(land.size(), 1000u);
  // Equal sizes, together with the lookup of each land hex below, prove that the two sets match:
  // no land hex lacks a fill and no fill lies elsewhere.
  EXPECT_EQ(fills.size(), land.size());
  for (int hex : land) {
    auto cell = map->HexWithNumber(hex);
    ASSERT_TRUE(fills.count(hex)) << hex;
    EXPECT_EQ(fills[hex], MapBackdrop::TerrainColor(*cell)) << hex;
  }
  // Terrain kinds come out in different colours.
  auto colourOf = [&](TerrainType terrain) {
    // Takes the first land hex with that terrain as the sample for its kind, and a default colour
    // when there is none.
    for (int hex : land)
      if (map->HexWithNumber(hex)->HasTerrain(terrain)) return fills[hex];
    return engine::Rgba{};
  };
  std::set<std::uint32_t> distinct;
  for (auto kind : {TerrainType::Clear, TerrainType::Forest, TerrainType::LowMountain, TerrainType::HighMountain,
                    TerrainType::Swamp, TerrainType::Lake}) {
    engine::Rgba c = colourOf(kind);
    // Red, green and blue are packed into one integer so that the set can order them; 1, 2, 3
    // becomes 0x010203. Alpha is left out, so two kinds that differ in alpha alone would count as
    // one.
    distinct.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
  }
  EXPECT_EQ(distinct.size(), 6u);

  const engine::DrawItem* sides = Item(frame, "Hex sides");
  ASSERT_NE(sides, nullptr);
  // A multiset keeps repeated keys, so the comparison with a plain set below can reveal a side
  // drawn twice.
  std::multiset<int> rivers;
  int riverSides = RiverSidesBetweenNeighbours(*map);
  for (const auto& part : sides->mesh->parts)
    if (part.tag == "river") {
      rivers.insert(part.key);
      EXPECT_EQ(part.color, MapBackdrop::RiverColor());
    }
  ASSERT_GT(riverSides, 50);
  EXPECT_EQ(int(rivers.size()), riverSides);
  // Each river side once.
  EXPECT_EQ(std::set<int>(rivers.begin(), rivers.end()).size(), rivers.size());
  EXPECT_GT(sides->mesh->PartCount("coast"), 100);
  EXPECT_GT(sides->mesh->PartCount("bridge") + sides->mesh->PartCount("pass") + sides->mesh->PartCount("crossing"), 0);
}

TEST_F(MapBackdropTest, OneMarkPerCityAndPortAndTheNamesShownAtEachZoom) {
  auto map = Europe();
  Backdrop(map);
  const auto& high = FrameOver(*map, 2729, 1400);
  const engine::DrawItem* places = Item(high, "Places");
  ASSERT_NE(places, nullptr);
  const auto& mesh = *places->mesh;
  // The three tags together must add up to the city hexes, so a city carries one mark and not,
  // say, both a capital's and a city's.
  EXPECT_EQ(mesh.PartCount("capital") + mesh.PartCount("major") + mesh.PartCount("city"), int(map->CityHexes().size()));
  EXPECT_EQ(mesh.PartCount("port"), int(map->PortHexes().size()));
  int capitals = 0, majors = 0;
  for (int hex : map->CityHexes()) {
    auto cell = map->HexWithNumber(hex);
    // Capital is asked first, so a hex that has both terrains counts as a capital and not as a
    // major city.
    if (cell->HasTerrain(TerrainType::Capital))
      ++capitals;
    else if (cell->HasTerrain(TerrainType::MajorCity))
      ++majors;
  }
  EXPECT_EQ(mesh.PartCount("capital"), capitals);
  EXPECT_EQ(mesh.PartCount("major"), majors);
  EXPECT_GT(capitals, 5);

  // Fully zoomed out (and beyond): capitals and major cities only, with their English names.
  int majorNames = 0, minorNames = 0;
  for (const auto& [hex, key] : map->_NamesOnMap) {
    auto cell = map->HexWithNumber(hex);
    // Names on missing or hidden cells are left out of the expected numbers because the backdrop
    // does not draw them.
    if (!cell || cell->HasTerrain(TerrainType::Hidden)) continue;
    (map->HasMajorOrCapitalCity(hex) ? majorNames : minorNames)++;
  }
  auto shown = Labels(high, "Names");
  EXPECT_EQ(int(shown.size()), majorNames);
  EXPECT_TRUE(Labels(high, "Names Minor").empty());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Paris"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "St. Petersburg"), shown.end());
  auto seas = Labels(high, "Sea Names");
  EXPECT_NE(std::find(seas.begin(), seas.end(), "North Sea"), seas.end());
  EXPECT_EQ(seas.size(), map->seaAreas.size());

  // At the middle zoom over Paris the smaller places near it show too, and only near it.
  const auto& middle = FrameOver(*map, 2516, MapBackdrop::minorNamesMaxHeight);
  auto minor = Labels(middle, "Names Minor");
  EXPECT_NE(std::find(minor.begin(), minor.end(), "Amiens"), minor.end());
  EXPECT_EQ(std::find(minor.begin(), minor.end(), "Moscow"), minor.end());
  // Fewer than the full number shows that labels outside the view are cut away.
  EXPECT_LT(int(minor.size()), minorNames);
  EXPECT_NE(Item(middle, "Hex grid"), nullptr);
  // The limit is inclusive: at exactly minorNamesMaxHeight the minor names and the hex grid are
  // drawn, ten units higher neither is.
  const auto& above = FrameOver(*map, 2516, MapBackdrop::minorNamesMaxHeight + 10);
  EXPECT_TRUE(Labels(above, "Names Minor").empty());
  EXPECT_EQ(Item(above, "Hex grid"), nullptr);
  // Names grow as the camera comes down, and keep their size from the middle zoom up.
  float low = 0, middleSize = 0;
  // If the label were missing, the size would stay 0 and the comparison at the end would fail.
  for (const auto& item : FrameOver(*map, 2516, 50))
    if (item.text == "Paris") low = item.pixelSize;
  for (const auto& item : FrameOver(*map, 2516, 200))
    if (item.text == "Paris") middleSize = item.pixelSize;
  EXPECT_EQ(middleSize, 16);
  EXPECT_GT(low, middleSize);
}

TEST_F(MapBackdropTest, LandIsTintedByItsOwnerWithBordersBetweenNationsAndRebuiltWhenTerritoriesChange) {
  auto map = Europe(1805);
  MapBackdrop* backdrop = Backdrop(map);
  // Asks the backdrop for its mesh at each call, so the same lambda sees the old tints before a
  // rebuild and the new ones after it. The list tells no tint, one tint and a doubled one apart.
  auto tints = [&](int hex) {
    std::vector<engine::Rgba> found;
    for (const auto& part : backdrop->territoryMesh()->parts)
      if (part.tag == "tint" && part.key == hex) found.push_back(part.color);
    return found;
  };
  const int vienna = map->GetHexFromName("Vienna");
  const int paris = map->GetHexFromName("Paris");
  auto austria = GD::GetNation(NationType::AU);
  auto france = GD::GetNation(NationType::FR);
  ASSERT_TRUE(austria && france);
  ASSERT_EQ(tints(vienna).size(), 1u);
  Color au = austria->color();
  auto viennaCell = map->HexWithNumber(vienna);
  const engine::Rgba austrian = MapBackdrop::TintedColor(*viennaCell, au);
  EXPECT_EQ(tints(vienna)[0], austrian);
  // The ground's colour moved a fifth of the way toward the nation's.
  engine::Rgba ground = MapBackdrop::TerrainColor(*viennaCell);
  // A nation's channels run from 0 to 1 and the drawn ones from 0 to 255, hence the factor. With a
  // ground of 100 and a nation's green of 200, a fifth of the way gives 120. The tolerance of 1
  // covers rounding to a whole byte.
  EXPECT_NEAR(austrian.g, ground.g + (au.g * 255 - ground.g) * MapBackdrop::tintStrength, 1.0);
  EXPECT_NE(austrian, ground);
  EXPECT_NE(tints(vienna)[0], tints(paris).at(0));
  EXPECT_GT(backdrop->bordersMesh()->PartCount("border"), 50);

  austria->RemoveTerritory(vienna);
  france->AddTerritory(vienna);
  // Holding the old mesh keeps it alive, so the new one cannot land at the same address and
  // compare as equal.
  auto before = backdrop->territoryMesh();
  EXPECT_EQ(tints(vienna)[0], austrian) << "rebuilt only when asked";
  backdrop->RebuildTerritory();
  EXPECT_NE(backdrop->territoryMesh(), before);
  EXPECT_EQ(tints(vienna).at(0), MapBackdrop::TintedColor(*viennaCell, france->color()));
  // The static layers are kept.
  EXPECT_EQ(backdrop->terrainMesh()->PartCount("fill"), int(map->AllOnMapHexes().size()));

  // A nation without a colour is left untinted.
  france->counterBackgroundColor = Color(0, 0, 0, 0);
  backdrop->RebuildTerritory();
  // With no tint part the hex falls back to its terrain colour, as the fill test above checks.
  EXPECT_TRUE(tints(paris).empty());
}

TEST_F(MapBackdropTest, SidesOffTheMapAndNamesOnHiddenCellsAreSkippedWithOneLogLineEach) {
  auto map = Europe();
  int hidden = -1;
  // The loop stops at the first hidden cell; -1 stands for none found yet.
  for (int i = 0; i < map->hexCount() && hidden < 0; ++i)
    if (map->Item(i)->HasTerrain(TerrainType::Hidden)) hidden = map->Item(i)->hexNumber;
  ASSERT_NE(hidden, -1);
  // The three odd entries are added to the map before the backdrop is built, as the build is what
  // reads and reports them. The number of rivers drawn must stay what it was without them.
  int riversBefore = RiverSidesBetweenNeighbours(*map);
  map->AddHexConnection(2516, 9999, HexSideType::River);
  map->AddHexConnection(2516, 2530, HexSideType::River);  // not neighbours
  map->AddNameOnMap(hidden, "Atlantis");
  MapBackdrop* backdrop = Backdrop(map);
  EXPECT_EQ(backdrop->sidesMesh()->PartCount("river"), riversBefore);
  // Counts the log lines that contain the text. Searching for the pair of numbers matters, because
  // the map's own table also has sides between hexes that do not touch.
  auto count = [](const std::string& text) {
    int n = 0;
    for (const auto& line : LoggedMessages())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count("2516-9999"), 1);
  EXPECT_EQ(count("2516-2530"), 1);
  EXPECT_EQ(count("Atlantis"), 1);
  // The cast is unchecked and relies on this object holding nothing but text renderers.
  for (const auto& renderer : backdrop->minorNames()->Components())
    EXPECT_NE(static_cast<const engine::TextRenderer*>(renderer.get())->text, "Atlantis");
}

TEST_F(MapBackdropTest, TheEgyptCornerIsDrawnWithItsNamesAndTheNile) {
  // The corner is laid open by the Egypt scenarios.
  GD::shared()->scenario = std::make_shared<EgyptScenario>();
  // This map is built directly and not through Europe, so no alignment is reset here; the test
  // looks at fills, names and rivers, not at tints.
  auto map = HexGrid::BuildMap(MapType::MapEuropeWithEgypt);
  ASSERT_NE(map, nullptr);
  MapBackdrop* backdrop = Backdrop(map);
  EXPECT_EQ(backdrop->terrainMesh()->PartCount("fill"), int(map->AllOnMapHexes().size()));
  const int cairo = map->GetHexFromName("Cairo");
  ASSERT_GT(cairo, 0);
  const auto& frame = FrameOver(*map, cairo, 100);
  auto names = Labels(frame, "Names");
  auto minor = Labels(frame, "Names Minor");
  // The two lists are joined because the test asks whether a place is named, not on which layer.
  names.insert(names.end(), minor.begin(), minor.end());
  for (const char* place : {"Cairo", "Beni Suef", "Alexandria", "Rosetta"})
    EXPECT_NE(std::find(names.begin(), names.end(), place), names.end()) << place;
  int nile = 0;
  // A side's key holds both hex numbers as first * 10000 + second, so 2516 and 2517 give 25162517.
  // Either half may be Cairo, so both are compared.
  for (const auto& part : backdrop->sidesMesh()->parts)
    if (part.tag == "river" && (part.key / 10000 == cairo || part.key % 10000 == cairo)) ++nile;
  EXPECT_GT(nile, 0) << "the Nile passes Cairo";
}

TEST_F(MapBackdropTest, EveryPlaceNameOfBothMapsHasAnEnglishText) {
  auto europe = HexGrid::BuildMap(MapType::MapEurope);
  auto egypt = HexGrid::BuildMap(MapType::MapEuropeWithEgypt);
  ASSERT_TRUE(europe && egypt);
  // The set merges keys that both maps share, so each is looked up once.
  std::set<std::string> keys;
  for (const auto* map : {europe.get(), egypt.get()})
    for (const auto& [hex, key] : map->_NamesOnMap) keys.insert(key);
  ASSERT_GT(keys.size(), 150u);
  for (const auto& key : keys) {
    // A key without a row returns itself, so this loop can catch only a row whose text is empty.
    std::string text = L::Str(key);
    EXPECT_FALSE(text.empty()) << key;
  }
  // Keys without a row come back as themselves, so the rows are checked where key and text differ.
  const std::pair<const char*, const char*> renamed[] = {
      {"Cadix", "Cadiz"}, {"Walcherin", "Walcheren"}, {"Liege", "Liège"}, {"Wurzburg", "Würzburg"}};
  for (auto [key, english] : renamed) EXPECT_EQ(L::Str(key), english);
  for (const char* key : {"Königsberg", "St. Petersburg", "Brest-Litovsk", "El Arish", "Beni Suef"}) {
    EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_EQ(L::Str(key), key);
  }
  EXPECT_EQ(L::Str("Sea_WesternMed"), "Western Mediterranean");
  EXPECT_EQ(L::Str("Sea_RedSea"), "Red Sea");
}

// The shared renderer goes through three states: Arrows with order 3 from its own setter, Counters
// with order 0 from the second one, and Arrows with order 3 again after the direct call.
TEST_F(MapBackdropTest, SetSortingLayerPutsItsOwnRendererOrTheOneGivenOnTheLayer) {
  auto object = engine::SceneObject::Create("Arrow");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  auto* setter = object->AddComponent<SetSortingLayer>();
  setter->MySortingLayer = "Arrows";
  setter->MySortingOrderInLayer = 3;
  auto other = engine::SceneObject::Create("Other");
  auto* otherRenderer = other->AddComponent<engine::TextRenderer>();
  auto* pointed = other->AddComponent<SetSortingLayer>();
  pointed->MyRenderer = renderer;
  pointed->MySortingLayer = "Counters";
  engine::Headless::Step();
  // Both ran at their start: the second, pointed at the first object's renderer, ran last.
  EXPECT_EQ(renderer->sortingLayerName, "Counters");
  // The second setter's order was left at its default, and it overwrites the 3 along with the
  // layer name.
  EXPECT_EQ(renderer->sortingOrder, 0);
  // A setter that is given a renderer leaves the one on its own object alone.
  EXPECT_EQ(otherRenderer->sortingLayerName, "Default");
  setter->SetLayer();
  EXPECT_EQ(renderer->sortingLayerName, "Arrows");
  EXPECT_EQ(renderer->sortingOrder, 3);
}

}  // namespace

namespace {

// A loading game builds the backdrop a layer a frame: the parts make the very layers that one Build makes.
TEST_F(MapBackdropTest, TheBackdropBuiltInPartsEqualsTheOneBuiltAtOnce) {
  auto map = Europe();
  MapBackdrop* whole = Backdrop(map);
  auto object = engine::SceneObject::Create("Map backdrop in parts");
  auto* parts = object->AddComponent<MapBackdrop>();
  parts->BeginBuild(map);
  int calls = 0;
  while (!parts->Built()) {
    // The cap ends the test if Built never turns true, instead of looping for ever.
    ASSERT_LT(calls, 20);
    bool done = parts->BuildNextPart();
    EXPECT_EQ(done, parts->Built());
    ++calls;
  }
  EXPECT_GT(calls, 1);
  // A call after the last part is allowed and reports the finished state again.
  EXPECT_TRUE(parts->BuildNextPart());
  // Compares the contents, since the two backdrops own separate meshes. A missing mesh on either
  // side counts as different, so two absent layers do not pass as equal.
  auto same = [](const std::shared_ptr<const engine::Mesh>& a, const std::shared_ptr<const engine::Mesh>& b) {
    return a && b && a->vertices == b->vertices && a->colors == b->colors && a->indices == b->indices;
  };
  EXPECT_TRUE(same(whole->seaMesh(), parts->seaMesh()));
  EXPECT_TRUE(same(whole->terrainMesh(), parts->terrainMesh()));
  EXPECT_TRUE(same(whole->territoryMesh(), parts->territoryMesh()));
  EXPECT_TRUE(same(whole->bordersMesh(), parts->bordersMesh()));
  EXPECT_TRUE(same(whole->sidesMesh(), parts->sidesMesh()));
  EXPECT_TRUE(same(whole->placesMesh(), parts->placesMesh()));
  // The counts must agree before the loop, which uses one object's count to index the children of
  // both.
  ASSERT_EQ(whole->Object()->ChildCount(), parts->Object()->ChildCount());
  for (std::size_t i = 0; i < whole->Object()->ChildCount(); ++i)
    EXPECT_EQ(whole->Object()->Child(i)->Name(), parts->Object()->Child(i)->Name());
  // A new start drops what was built: nothing is drawn until the parts come again.
  parts->BeginBuild(map);
  // Starting again resets the state even for the same map, and the child objects of the earlier
  // build are gone at once, without waiting for a frame.
  EXPECT_FALSE(parts->Built());
  EXPECT_EQ(parts->Object()->ChildCount(), 0u);
}

}  // namespace
