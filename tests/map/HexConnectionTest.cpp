// Tests of hex sides: the key in both orders, reading keys back, side rules and legend listings.
#include <gtest/gtest.h>

#include "infra/LocalizeManager.h"
#include "map/HexConnection.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::TestGrid;
using S = HexSideType;

TEST(HexSideKeys, KeyPutsTheLowerNumberFirstInEitherOrder) {
  // The lower number goes first whichever cell is named first, so 3212 and 3112 give 3112-3212
  // both ways. A side therefore has one key, and a lookup from either cell finds the same entry.
  EXPECT_EQ(HexConnection::ToString(3212, 3112), "3112-3212");
  EXPECT_EQ(HexConnection::ToString(3112, 3212), "3112-3212");
  HexConnection side;
  side.hexNumber1 = 101;
  side.hexNumber2 = 102;
  EXPECT_EQ(side.ToString(), "101-102");
}

TEST(HexSideKeys, KeysAreReadBackInEitherOrder) {
  struct Case {
    const char* text;
    bool read;
    int hex1, hex2;
  };
  // A part that is not a number reads as 0 and, being lower, comes first. A third part is ignored.
  // Text without a dash gives no side at all.
  const Case cases[] = {{"3212-3112", true, 3112, 3212},     {"3112-3212", true, 3112, 3212}, {"x-3212", true, 0, 3212},
                        {"3212-3112-999", true, 3112, 3212}, {"3212", false, 0, 0},           {"", false, 0, 0}};
  for (const auto& c : cases) {
    auto side = HexConnection::FromString(c.text);
    ASSERT_EQ(side.has_value(), c.read) << c.text;
    // An empty result was expected for this text and must not be dereferenced.
    if (!side) continue;
    EXPECT_EQ(side->hexNumber1, c.hex1) << c.text;
    EXPECT_EQ(side->hexNumber2, c.hex2) << c.text;
    // The key holds just the two numbers, so the type stays None for the caller to fill in.
    EXPECT_EQ(side->type, S::None) << c.text;
  }
}

TEST(HexSideRules, LegendsAndNotes) {
  EXPECT_TRUE(HexConnection::HexConnectionHasLegend(S::MountainPass));
  EXPECT_TRUE(HexConnection::HexConnectionHasLegend(S::River));
  EXPECT_TRUE(HexConnection::HexConnectionHasLegend(S::Bridge));
  EXPECT_FALSE(HexConnection::HexConnectionHasLegend(S::SeaCrossing));
  // The legend belongs to single features: River and Bridge each have one, but the combined value
  // does not.
  EXPECT_FALSE(HexConnection::HexConnectionHasLegend(S::River | S::Bridge));
  EXPECT_EQ(HexConnection::TerrainLegendNote(S::Bridge), L::Str("Terrain_Notes_Bridge"));
  EXPECT_EQ(HexConnection::TerrainLegendNote(S::MountainPass), L::Str("Terrain_Notes_MountainPass"));
  // A river has a legend and a name but no note, so callers must handle the empty optional.
  EXPECT_EQ(HexConnection::TerrainLegendNote(S::River), std::nullopt);
  EXPECT_EQ(HexConnection::HexConnectionName(S::River), L::Str("Terrain_River"));
  EXPECT_EQ(HexConnection::AllHexsidesWithLegend(), (std::vector<S>{S::MountainPass, S::River, S::Bridge}));
  EXPECT_FALSE(HexConnection::IsVisibleOnMap(S::River));
}

class HexSideTest : public map_test::MapTest {};

TEST_F(HexSideTest, CrossingChargesAndModifiersOfSingleFeatures) {
  struct Case {
    S type;
    int move, flooded, battle;
  };
  // Flood raises the move charge of a river or sea crossing from 1 to 2; the battle modifier is 2
  // for both. A bridge over a river brings all three values to 0.
  const Case cases[] = {{S::None, 0, 0, 0},        {S::MountainPass, 0, 0, 0},     {S::River, 1, 2, 2},
                        {S::SeaCrossing, 1, 2, 2}, {S::Bridge, 0, 0, 0},           {S::AllSea, 0, 0, 0},
                        {S::LandOnly, 0, 0, 0},    {S::River | S::Bridge, 0, 0, 0}};
  for (const auto& c : cases) {
    // Set in both directions for each case, as the scenario is shared by the whole loop and would
    // otherwise stay flooded after the first case.
    scenario->flood = false;
    EXPECT_EQ(HexConnection::LandMoveCost(c.type), c.move) << EnumName(c.type);
    scenario->flood = true;
    EXPECT_EQ(HexConnection::LandMoveCost(c.type), c.flooded) << EnumName(c.type);
    EXPECT_EQ(HexConnection::LandBattleModifier(c.type), c.battle) << EnumName(c.type);
  }
}

TEST_F(HexSideTest, LegendFeaturesAroundAHexInTheOrderFirstMet) {
  auto grid = std::make_shared<TestGrid>(5, 5, 101);
  Install(grid);
  // Around 303: NE 403, E 304, SE 203, SW 202, W 302, NW 402.
  grid->AddHexConnection(303, 403, S::River | S::Bridge);
  grid->AddHexConnection(303, 304, S::MountainPass);
  grid->AddHexConnection(303, 203, S::River);
  grid->AddHexConnection(303, 202, S::SeaCrossing);
  // The sides are read clockwise from NE. 403 gives River and Bridge, 304 gives MountainPass, the
  // river towards 203 is already listed, and the sea crossing towards 202 has no legend.
  EXPECT_EQ(HexConnection::GetHexsidesWithLegend(303), (std::vector<S>{S::River, S::Bridge, S::MountainPass}));
}

TEST_F(HexSideTest, NoLegendFeaturesAcrossAnAllSeaBorder) {
  auto grid = std::make_shared<TestGrid>(5, 5, 101);
  Install(grid);
  // AllSea suppresses the river laid on the same side.
  grid->AddHexConnection(303, 304, S::AllSea | S::River);
  EXPECT_TRUE(HexConnection::GetHexsidesWithLegend(303).empty());
  // A hidden neighbour has the same effect without any AllSea flag: the bridge towards 403 is not
  // listed.
  grid->HexWithNumber(403)->AddTerrain(TerrainType::Hidden);
  grid->AddHexConnection(303, 403, S::Bridge);
  EXPECT_TRUE(HexConnection::GetHexsidesWithLegend(303).empty());
  // A number that is not on the grid gives an empty list.
  EXPECT_TRUE(HexConnection::GetHexsidesWithLegend(999).empty());
}

}  // namespace
