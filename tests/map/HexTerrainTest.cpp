// Tests of the terrain rules: categories, legends, the pair move cost with its cache, battle modifiers.
#include <gtest/gtest.h>

#include <vector>

#include "infra/LocalizeManager.h"
#include "map/HexGridTypes.h"
#include "map/HexTerrain.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::TestGrid;
using T = TerrainType;
using S = HexSideType;

// A single flag is written by its name and a combination by its number; both come back, and so do
// the comma-joined names that older files hold.
TEST(MapFlagSets, ASingleFlagIsWrittenByNameACombinationByNumberAndBothFormsReadBack) {
  auto check = [](auto combination, auto single, const char* number, const char* singleName, const char* joined) {
    using E = decltype(combination);
    EXPECT_EQ(EnumName(combination), number);
    EXPECT_EQ(EnumName(single), singleName);
    // None is the fallback for text that cannot be read, so a failed parse shows up as a mismatch
    // with the combination.
    EXPECT_EQ(ParseEnum<E>(number, E::None), combination) << number;
    EXPECT_EQ(ParseEnum<E>(singleName, E::None), single) << singleName;
    EXPECT_EQ(ParseEnum<E>(joined, E::None), combination) << joined;
  };
  check(CellMoveStatusType::MoveOK | CellMoveStatusType::City, CellMoveStatusType::City, "2049", "City",
        "MoveOK, City");
  check(CellMoveStatusType::ForcedMarch1 | CellMoveStatusType::Battle, CellMoveStatusType::ForcedMarch1, "528",
        "ForcedMarch1", "ForcedMarch1, Battle");
  // 4609 = 4096 + 512 + 1, one bit for each of the three flags.
  check(T::Clear | T::City | T::Port, T::Port, "4609", "Port", "Clear, City, Port");
  check(S::River | S::Bridge, S::River, "10", "River", "River, Bridge");
  EXPECT_EQ(EnumName(T::None), "None");
}

TEST(TerrainCategories, TerrainsOfOneCategoryAreIncompatible) {
  struct Case {
    T terrain;
    int category;
  };
  // Two terrains of the same nonzero category exclude each other, as Forest and HighMountain do
  // with 1. Category 0 rules nothing out, as Hidden with Swamp shows. A combination such as Clear
  // and City gets 0 too, so ask for one flag at a time.
  const Case cases[] = {{T::None, 0},         {T::Clear, 1},     {T::ClearDesert, 1}, {T::Forest, 1},
                        {T::Sand, 1},         {T::Swamp, 1},     {T::Lake, 2},        {T::LowMountain, 1},
                        {T::HighMountain, 1}, {T::RiverTail, 4}, {T::City, 6},        {T::MajorCity, 6},
                        {T::Capital, 6},      {T::Port, 7},      {T::Hidden, 0},      {T::Clear | T::City, 0}};
  for (const auto& c : cases) EXPECT_EQ(HexTerrain::TerrainCategory(c.terrain), c.category) << EnumName(c.terrain);
  EXPECT_FALSE(HexTerrain::AreTerrainsCompatible(T::Forest, T::HighMountain));
  EXPECT_TRUE(HexTerrain::AreTerrainsCompatible(T::Forest, T::City));
  EXPECT_TRUE(HexTerrain::AreTerrainsCompatible(T::Hidden, T::Swamp));
}

TEST(TerrainLegend, TerrainsWithALegendInValueOrder) {
  EXPECT_EQ(HexTerrain::AllTerrainsWithLegend(),
            (std::vector<T>{T::Clear, T::ClearDesert, T::Forest, T::Sand, T::Swamp, T::Lake, T::LowMountain,
                            T::HighMountain, T::RiverTail, T::City, T::MajorCity, T::Capital}));
  EXPECT_FALSE(HexTerrain::TerrainHasLegend(T::Port));
  EXPECT_FALSE(HexTerrain::TerrainHasLegend(T::Hidden));
}

TEST(TerrainLegend, NamesAndShortLabels) {
  EXPECT_EQ(HexTerrain::TerrainName(T::HighMountain), L::Str("Terrain_HighMountain"));
  EXPECT_EQ(HexTerrain::DisplayedName(T::Swamp), L::Str("Terrain_Swamp"));
  // Labels can carry rich-text colour tags, so their length is not that of the visible text;
  // Hidden has an empty label.
  EXPECT_EQ(HexTerrain::TerrainShortName(T::Clear), "C");
  EXPECT_EQ(HexTerrain::TerrainShortName(T::Forest), "<color=\"green\">F</color>");
  EXPECT_EQ(HexTerrain::TerrainShortName(T::Port), "<color=\"black\">P</color>");
  EXPECT_EQ(HexTerrain::TerrainShortName(T::Hidden), "");
}

TEST(TerrainLegend, ProductionCityIcons) {
  EXPECT_EQ(HexTerrain::ProductionCityTooltipSpriteName(ProductionCityType::Landwehr), "Icon_Tooltip_Prod_Landwehr");
  EXPECT_EQ(HexTerrain::ProductionCityTooltipSpriteName(ProductionCityType::Naval), "Icon_Tooltip_Prod_Naval");
  EXPECT_EQ(HexTerrain::ProductionCityTooltipSpriteName(ProductionCityType::Production), "Icon_Tooltip_Prod_All");
  EXPECT_EQ(HexTerrain::ProductionCityTooltipSpriteName(ProductionCityType::None), "Icon_Tooltip_Prod_All");
}

// Two hexes side by side, 101 and 102, as the game's map.
class TerrainTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<TestGrid>(2, 1, 101);
    Install(grid);
  }
  // ResetTerrain puts the given set in place of the old one, so a case does not inherit terrain
  // from the case before.
  void SetDest(T terrain) { grid->HexWithNumber(102)->ResetTerrain(terrain); }
  std::shared_ptr<TestGrid> grid;
};

TEST_F(TerrainTest, LegendNotesOfSwampAndLakeOnlyWhereMarshesFreeze) {
  EXPECT_EQ(HexTerrain::TerrainLegendNote(T::Swamp), L::Str("Terrain_Notes_SwampLakewinter"));
  EXPECT_EQ(HexTerrain::TerrainLegendNote(T::Lake), L::Str("Terrain_Notes_SwampLakewinter"));
  EXPECT_EQ(HexTerrain::TerrainLegendNote(T::Capital), L::Str("Terrain_Notes_City"));
  EXPECT_EQ(HexTerrain::TerrainLegendNote(T::Forest), std::nullopt);
  scenario->marshesFreeze = false;
  EXPECT_EQ(HexTerrain::TerrainLegendNote(T::Swamp), std::nullopt);
}

TEST_F(TerrainTest, TerrainsOfAHexInValueOrder) {
  SetDest(T::Clear | T::Lake | T::Port);
  EXPECT_EQ(HexTerrain::GetTerrain(102, false), (std::vector<T>{T::None, T::Clear, T::Lake, T::Port}));
  // With true the list keeps just the terrains that have a legend, which takes out None and Port.
  EXPECT_EQ(HexTerrain::GetTerrain(102, true), (std::vector<T>{T::Clear, T::Lake}));
  EXPECT_EQ(grid->GetTerrain(102), (std::vector<T>{T::None, T::Clear, T::Lake, T::Port}));
  EXPECT_TRUE(HexTerrain::GetTerrain(999, false).empty());
}

TEST_F(TerrainTest, SingleTerrainValuesFreezeOnlyForPlay) {
  sequence->month = 1;
  EXPECT_EQ(HexTerrain::LandMoveCost(T::Swamp, false), 1);
  // The second argument true asks for the value without frost, while false applies the current
  // month. In January Swamp costs 1 in play and 2 by its plain value; in March play is back to 2.
  EXPECT_EQ(HexTerrain::LandMoveCost(T::Swamp, true), 2);
  EXPECT_EQ(HexTerrain::LandMoveCost(T::ClearDesert, false), 1);
  EXPECT_EQ(HexTerrain::LandBattleModifier(T::Lake, false), 0);
  EXPECT_EQ(HexTerrain::LandBattleModifier(T::Lake, true), 1);
  EXPECT_EQ(HexTerrain::LandBattleModifier(T::ClearDesert, false), 0);
  sequence->month = 3;
  EXPECT_EQ(HexTerrain::LandMoveCost(T::Swamp, false), 2);
  EXPECT_EQ(HexTerrain::LandBattleModifier(T::Swamp, false), 1);
}

TEST_F(TerrainTest, PairMoveCosts) {
  struct Case {
    const char* what;
    T dest;
    S side;
    int month;
    bool freeze;
    bool flood;
    int cost;
  };
  // The cost is that of the terrain entered plus that of the side crossed. A pass lowers mountains
  // to 1 but not forests; a river or sea crossing adds 1, or 2 in flood; a bridge cancels the
  // river. So a high mountain through a pass with a river is 1 + 1 = 2, and a clear hex across a
  // flooded river is 1 + 2 = 3. A city brings the terrain down to 1, and frost does so for swamp
  // and clear desert.
  const Case cases[] = {
      {"clear", T::Clear, S::None, 5, true, false, 1},
      {"forest", T::Forest, S::None, 5, true, false, 2},
      {"sand", T::Sand, S::None, 5, true, false, 2},
      {"low mountain", T::LowMountain, S::None, 5, true, false, 2},
      {"high mountain", T::HighMountain, S::None, 5, true, false, 3},
      {"high mountain through a pass", T::HighMountain, S::MountainPass, 5, true, false, 1},
      {"low mountain through a pass", T::LowMountain, S::MountainPass, 5, true, false, 1},
      {"pass that also carries a river", T::HighMountain, S::MountainPass | S::River, 5, true, false, 2},
      {"pass does not help a forest", T::Forest, S::MountainPass, 5, true, false, 2},
      {"river", T::Clear, S::River, 5, true, false, 2},
      {"bridged river", T::Clear, S::River | S::Bridge, 5, true, false, 1},
      {"river in flood", T::Clear, S::River, 5, true, true, 3},
      {"bridged river in flood", T::Clear, S::River | S::Bridge, 5, true, true, 1},
      {"sea crossing", T::Clear, S::SeaCrossing, 5, true, false, 2},
      {"sea crossing in flood", T::Clear, S::SeaCrossing, 5, true, true, 3},
      {"all-sea side alone", T::Clear, S::AllSea, 5, true, false, 1},
      {"swamp in May", T::Swamp, S::None, 5, true, false, 2},
      {"swamp in January", T::Swamp, S::None, 1, true, false, 1},
      {"swamp in January where marshes never freeze", T::Swamp, S::None, 1, false, false, 2},
      {"clear desert in November", T::ClearDesert, S::None, 11, true, false, 1},
      {"clear desert in October", T::ClearDesert, S::None, 10, true, false, 2},
      {"major city in a forest", T::Forest | T::MajorCity, S::None, 5, true, false, 1},
      {"city across a river", T::HighMountain | T::City, S::River, 5, true, false, 2},
      {"lake with clear", T::Clear | T::Lake, S::None, 5, true, false, 1},
      {"port and river tail add nothing", T::Clear | T::Port | T::RiverTail, S::None, 5, true, false, 1},
  };
  for (const auto& c : cases) {
    // InitData empties the cost cache but leaves hex sides in place, so these are cleared by hand;
    // a river left from the case before would be joined with the new side.
    grid->InitData();
    grid->_HexConnections.clear();
    SetDest(c.dest);
    if (c.side != S::None) grid->AddHexConnection(101, 102, c.side);
    sequence->month = c.month;
    scenario->marshesFreeze = c.freeze;
    scenario->flood = c.flood;
    EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), c.cost) << c.what;
  }
}

TEST_F(TerrainTest, PairCostIsCachedPerDirection) {
  SetDest(T::Forest);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  // The cost depends on the hex entered: 102 to 101 goes into clear ground and costs 1. The cache
  // key is therefore the ordered pair, and the two directions have separate entries.
  EXPECT_EQ(HexTerrain::LandMoveCost(102, 101), 1);
  ASSERT_EQ(grid->landMoveCostCache.size(), 2u);
  // A cost in the cache is taken as it is, without looking at the terrain again.
  grid->landMoveCostCache[{101, 102}] = 7;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 7);
  // Emptying the cache makes the terrain count again, so the planted 7 gives way to 2.
  grid->InitData();
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
}

TEST_F(TerrainTest, CacheFollowsTheWinterFreeze) {
  SetDest(T::Swamp);
  sequence->month = 12;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 1);
  sequence->month = 1;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 1);
  // Cached costs must go out of use when frost sets in or ends, here between January and May.
  sequence->month = 5;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  scenario->marshesFreeze = false;
  sequence->month = 12;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  // The month stays December, so the switch of marshesFreeze alone must put the cached 2 out of
  // use.
  scenario->marshesFreeze = true;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 1);
}

TEST_F(TerrainTest, CacheFollowsTheFlood) {
  SetDest(T::Clear);
  grid->AddHexConnection(101, 102, S::River);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  scenario->flood = true;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 3);
  scenario->flood = false;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
}

TEST_F(TerrainTest, CacheIsKeptWhileTheConditionsStay) {
  SetDest(T::Swamp);
  sequence->month = 4;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  // A planted 9, which the terrain would not give, shows whether the cost comes from the cache.
  // The swamp is unfrozen in April and in September, so it stays; in November frost sets in and
  // the swamp costs 1.
  grid->landMoveCostCache[{101, 102}] = 9;
  sequence->month = 9;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 9);
  sequence->month = 11;
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 1);
}

TEST_F(TerrainTest, TerrainOrAHexSideLaidAfterACostWasAskedChangesIt) {
  SetDest(T::Clear);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 1);
  // Laying terrain or a side has to put the cached cost out of use. Step by step: clear 1, forest
  // 2, a river on top 3, and the bridge takes the 1 of the river away, leaving 2.
  grid->AddTerrain(T::Forest, 102);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
  grid->AddHexConnection(101, 102, S::River);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 3);
  grid->AddHexConnection(101, 102, S::Bridge);
  EXPECT_EQ(HexTerrain::LandMoveCost(101, 102), 2);
}

TEST_F(TerrainTest, BattleModifiersOfAHex) {
  struct Case {
    T terrain;
    int month;
    int modifier;
  };
  // The modifiers of the terrains in a hex are added: low mountain 2 and lake 1 make 3, while a
  // city adds nothing to sand. Frost takes away the 1 of lake and swamp.
  const Case cases[] = {{T::Clear, 5, 0},
                        {T::Forest, 5, 1},
                        {T::Sand | T::City, 5, 1},
                        {T::HighMountain, 5, 2},
                        {T::LowMountain | T::Lake, 5, 3},
                        {T::Clear | T::Lake, 5, 1},
                        {T::Clear | T::Lake, 1, 0},
                        {T::Swamp, 5, 1},
                        {T::Swamp, 2, 0}};
  for (const auto& c : cases) {
    SetDest(c.terrain);
    sequence->month = c.month;
    EXPECT_EQ(HexTerrain::LandBattleModifier(102), c.modifier) << EnumName(c.terrain) << " month " << c.month;
  }
  EXPECT_EQ(HexTerrain::LandBattleModifier(999), 0);
}

TEST_F(TerrainTest, AttackAcrossASideAddsTheCrossingOnce) {
  struct Case {
    S side;
    int modifier;
  };
  // Forest gives 1 and a crossing 2, counted once: sea crossing and river together make 3 and not
  // 5. A bridge does not help the attacker, though it lowers the move cost.
  const Case cases[] = {{S::None, 1},
                        {S::River, 3},
                        {S::River | S::Bridge, 3},
                        {S::SeaCrossing, 3},
                        {S::SeaCrossing | S::River, 3},
                        {S::MountainPass, 1}};
  SetDest(T::Forest);
  for (const auto& c : cases) {
    grid->_HexConnections.clear();
    if (c.side != S::None) grid->AddHexConnection(101, 102, c.side);
    EXPECT_EQ(HexTerrain::LandBattleModifier(101, 102), c.modifier) << EnumName(c.side);
  }
}

TEST_F(TerrainTest, TerrainGivingTheModifierIsTheFirstInValueOrder) {
  SetDest(T::Clear);
  EXPECT_EQ(HexTerrain::TerrainGivingModifier(102), T::None);
  SetDest(T::LowMountain | T::Lake);
  // The first terrain with a modifier wins, not the largest: lake comes before low mountain in
  // value order, although it gives 1 against 2. In January the frozen lake gives 0, so low
  // mountain is next.
  EXPECT_EQ(HexTerrain::TerrainGivingModifier(102), T::Lake);
  sequence->month = 1;
  EXPECT_EQ(HexTerrain::TerrainGivingModifier(102), T::LowMountain);
  EXPECT_EQ(HexTerrain::TerrainGivingModifier(999), T::None);
}

TEST_F(TerrainTest, HexTerrainQueries) {
  SetDest(T::LowMountain | T::Capital);
  // The side is laid from 102 to 101 and asked for below in the other order as well, since the
  // order of the two hexes does not matter. Both flags on the one side answer to their own query.
  grid->AddHexConnection(102, 101, S::River | S::SeaCrossing);
  EXPECT_TRUE(HexTerrain::IsCity(102));
  EXPECT_FALSE(HexTerrain::IsCity(101));
  EXPECT_TRUE(HexTerrain::IsMountain(102));
  EXPECT_FALSE(HexTerrain::IsMountain(101));
  // None, being 0, is contained in the terrain of any cell, so this query in effect tells whether
  // the hex exists.
  EXPECT_TRUE(HexTerrain::HexHasTerrain(101, T::None));
  EXPECT_FALSE(HexTerrain::HexHasTerrain(999, T::None));
  EXPECT_TRUE(HexTerrain::RiverCrossing(101, 102));
  EXPECT_TRUE(HexTerrain::SeaCrossing(102, 101));
  EXPECT_FALSE(HexTerrain::SeaCrossing(101, 999));
}

}  // namespace
