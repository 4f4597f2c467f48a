// The terrain legend: its rows, their texts and the dialog's size.
#include <gtest/gtest.h>

#include "HUDFixture.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/LocalizeManager.h"
#include "map/HexConnection.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "widgets/ScreenUtil.h"

namespace hud_test {
namespace {

// Checks the terrain legend against the map's own tables and against hand-worked anchors. The
// fixture loads the Europe map before it takes the legend from the HUD, and the tests then set the
// month, call Set with 0 for the whole legend or with a hex number, and read back the rows that
// are active. Expected rows are built from the HexTerrain and HexConnection lists, so they follow
// the tables when those change. Row texts are tested on their own through the static RowText, and
// the box size through AdjustAnchors under a pretended screen.
class TerrainLegendTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    mapView->SetMap(HexGrid::BuildMap(MapType::MapEurope));
    legend = hud->GetSubWindow<TerrainInfoSubView>();
    // A fatal failure here keeps gtest from running the test body, so the tests can use legend
    // without checking it again.
    ASSERT_NE(legend, nullptr);
  }
  void TearDown() override {
    // The mobile flag and the screen size are set through static calls and would outlive the
    // fixture, so a phone case could change the layout of the next test.
    ScreenUtil::SetMobileForTests(false);
    engine::Screen::ResetForTests();
    HUDTest::TearDown();
  }
  // Hidden rows are left out because Set keeps surplus rows in Rows() and only deactivates them.
  // The order of Rows() is kept, so front() is the top row.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (auto* row : legend->Rows())
      if (row->Object()->ActiveSelf()) texts.push_back(row->_Text->text);
    return texts;
  }
  std::vector<std::string> ShownPictures() const {
    std::vector<std::string> pictures;
    for (auto* row : legend->Rows())
      if (row->Object()->ActiveSelf()) pictures.push_back(row->_Image->picture);
    return pictures;
  }
  TerrainInfoSubView* legend = nullptr;
};

TEST_F(TerrainLegendTest, InSummerTheWholeLegendListsEveryTerrainThenEveryHexSide) {
  // June gives no weather row, so the list starts directly with the terrains.
  sequence->month = 6;
  legend->Set(0);
  EXPECT_EQ(legend->_Title->text, L::Str("Legend"));
  std::vector<std::string> expected;
  for (TerrainType t : HexTerrain::AllTerrainsWithLegend()) expected.push_back(EnumName(t));
  for (HexSideType s : HexConnection::AllHexsidesWithLegend()) expected.push_back(EnumName(s));
  // Without this, empty tables would let the comparison below pass with nothing shown.
  ASSERT_GT(expected.size(), 6u);
  EXPECT_EQ(ShownPictures(), expected);
  // Only the start of the text is compared, since a cost, a modifier or a note may follow the
  // name.
  EXPECT_EQ(ShownTexts().front().substr(0, HexTerrain::TerrainName(HexTerrain::AllTerrainsWithLegend()[0]).size()),
            HexTerrain::TerrainName(HexTerrain::AllTerrainsWithLegend()[0]));
  for (auto* row : legend->Rows()) EXPECT_EQ(row->_Image->bundle, "mapeurope");
}

TEST_F(TerrainLegendTest, InWinterTheFirstRowIsTheWinterWithItsEffects) {
  sequence->month = 1;
  legend->Set(0);
  auto texts = ShownTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(),
            L::Str("Weather") + ": " + L::Str("Weather_Winter") + "\n" + L::Str("Weather_Winter_Effects"));
  EXPECT_EQ(ShownPictures().front(), "Winter");
  // The extra one is the weather row, which comes on top of the full list and replaces nothing.
  EXPECT_EQ(texts.size(),
            HexTerrain::AllTerrainsWithLegend().size() + HexConnection::AllHexsidesWithLegend().size() + 1);
}

TEST_F(TerrainLegendTest, TheLegendOfOneHexListsOnlyItsTerrainsAndSides) {
  sequence->month = 6;
  legend->Set(1203);
  EXPECT_EQ(legend->_Title->text, L::Str("Hex") + " 1203");
  std::vector<std::string> expected;
  for (TerrainType t : HexTerrain::GetTerrain(1203, true)) expected.push_back(EnumName(t));
  for (HexSideType s : HexConnection::GetHexsidesWithLegend(1203)) expected.push_back(EnumName(s));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ShownPictures(), expected);
}

// A zero cost, a zero modifier or an empty note means that this part is left out of the row's
// text.
struct RowCase {
  const char* name;
  int cost, modifier;
  const char* note;
  std::string expected;
};

class RowTextTest : public ::testing::TestWithParam<RowCase> {};

// With cost 2, modifier 1 and a note, the name stands on its own line, a comma joins cost and
// modifier, and a dash leads to the note. With the note alone there is no dash: Forest, a line
// break, Note.
TEST_P(RowTextTest, ARowReadsNameCostModifierAndNote) {
  const auto& c = GetParam();
  EXPECT_EQ(TerrainInfoEntity::RowText("Forest", c.cost, c.modifier, c.note), c.expected);
}

const std::string kMove = "Terrain_LandMoveCost_Short", kDrm = "Terrain_DRM_Short";
// gtest evaluates these values while it registers the tests, before any SetUp runs, so the L::Str
// lookups here cannot rely on a fixture.
INSTANTIATE_TEST_SUITE_P(Rows, RowTextTest,
                         ::testing::Values(RowCase{"CostModifierNote", 2, 1, "Note",
                                                   "Forest\n" + L::Str(kMove) + " 2, " + L::Str(kDrm) + " 1 - Note"},
                                           RowCase{"NoteOnly", 0, 0, "Note", "Forest\nNote"},
                                           RowCase{"ModifierAndNote", 0, 1, "Note",
                                                   "Forest\n" + L::Str(kDrm) + " 1 - Note"},
                                           RowCase{"CostOnly", 3, 0, "", "Forest\n" + L::Str(kMove) + " 3"},
                                           RowCase{"NameOnly", 0, 0, "", "Forest"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnchorCase {
  const char* name;
  bool mobile;
  int width, height;
  float dpi;
  int rows;
  float minX, minY, maxX, maxY;
};

class LegendAnchorTest : public TerrainLegendTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(LegendAnchorTest, TheLegendGrowsWithItsRowsAndTakesAFixedBoxFromSeven) {
  const auto& c = GetParam();
  // Device and screen must be in place before AdjustAnchors, which works out the anchors from
  // them.
  ScreenUtil::SetMobileForTests(c.mobile);
  engine::Screen::SetForTests({c.width, c.height, c.dpi});
  legend->AdjustAnchors(c.rows);
  auto* rect = legend->Object()->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_NEAR(rect->anchorMin.x, c.minX, 1e-5);
  EXPECT_NEAR(rect->anchorMin.y, c.minY, 1e-5);
  EXPECT_NEAR(rect->anchorMax.x, c.maxX, 1e-5);
  EXPECT_NEAR(rect->anchorMax.y, c.maxY, 1e-5);
}

// Six rows: k = (3 * 0.15 + 0.3) / 2 = 0.375. Two rows: k = 0.225, which a phone shifts by 0.1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LegendAnchorTest,
    ::testing::Values(AnchorCase{"DesktopSix", false, 1920, 1080, 96, 6, 0.07f, 0.125f, 0.97f, 0.875f},
                      AnchorCase{"TabletSix", true, 2048, 1536, 264, 6, 0.07f, 0.125f, 0.97f, 0.875f},
                      AnchorCase{"PhoneSix", true, 2400, 1080, 400, 6, 0.07f, 0.025f, 0.97f, 0.975f},
                      AnchorCase{"PhoneTwo", true, 2400, 1080, 400, 2, 0.07f, 0.175f, 0.97f, 0.825f},
                      AnchorCase{"DesktopSeven", false, 1920, 1080, 96, 7, 0.07f, 0.15f, 0.97f, 0.85f},
                      AnchorCase{"MobileSeven", true, 2048, 1536, 264, 7, 0, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainLegendTest, FewerRowsHideTheSurplusWithoutDestroyingThem) {
  sequence->month = 6;
  // The whole legend comes first, so that there are more rows than the single hex needs
  // afterwards.
  legend->Set(0);
  auto rows = legend->Rows();
  ASSERT_GE(rows.size(), 9u);
  // A handle can be asked later whether its object still lives, which a plain pointer cannot.
  std::vector<engine::Handle<engine::SceneObject>> handles;
  for (auto* row : rows) handles.push_back(row->Object()->GetHandle());
  // A hex with three rows of legend.
  int three = -1;
  // The search ends at the first match, because three then is no longer negative. If no hex fits,
  // it stays at -1 and the assertion below stops the test.
  for (int i = 0; i < GD::map()->hexCount() && three < 0; ++i) {
    int hex = GD::map()->Item(i)->hexNumber;
    if (HexTerrain::GetTerrain(hex, true).size() + HexConnection::GetHexsidesWithLegend(hex).size() == 3) three = hex;
  }
  ASSERT_GT(three, 0);
  legend->Set(three);
  // A destruction put off to a later step would happen here, before the handles are read.
  Step();
  EXPECT_EQ(legend->Rows().size(), rows.size());
  EXPECT_EQ(ShownTexts().size(), 3u);
  for (const auto& handle : handles) EXPECT_TRUE(handle.Get() != nullptr);
}

}  // namespace
}  // namespace hud_test
