// The drawn hex: its marks of control, supply, victory, stars, token units and production, the
// rows of its tooltip, its label and its highlight under the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/sdl/SdlDrawing.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "view/HexGridViewFixture.h"
#include "view/MapFont.h"

namespace view_test {
namespace {

// A test changes the map model or the scenario, refreshes one hex's view with UpdateStatus, then
// reads back its marks and the rows the tooltip recorded. The model can be changed freely
// beforehand, as these tests look at the view after a refresh or a view-wide request.
class HexCellViewTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
  }
  // Attach the tooltip before the refresh under test, since its rows and calls are recorded as the
  // refresh runs.
  HexCellView* WithTooltip(int hex) {
    HexCellView* cell = Cell(hex);
    cell->SetTooltip(tooltip);
    return cell;
  }
  std::shared_ptr<HexCell> Model(int hex) { return GD::map()->HexWithNumber(hex); }
  // The first hex off the land map, -1 when the map has none.
  static int FirstHiddenHex() {
    auto grid = GD::map();
    // The index is a place in the grid's array, not a hex number, and a place may hold no cell.
    // Callers must rule out -1 before using the result as a hex.
    for (int i = 0; i < grid->hexCount(); ++i)
      if (auto cell = grid->Item(i); cell && cell->HasTerrain(TerrainType::Hidden)) return cell->hexNumber;
    return -1;
  }
  // GoogleTest builds a new fixture for each test, so no rows or calls carry over from one test to
  // the next. Within a test the calls pile up until they are cleared.
  std::shared_ptr<RecordingTooltip> tooltip = std::make_shared<RecordingTooltip>();
};

TEST_F(HexCellViewTest, AFullFrenchAndALimitedAustrianSourceShowTwoMarksInOrder) {
  int hex = Hex("Lyon");
  auto france = GD::GetNation(NationType::FR), austria = GD::GetNation(NationType::AU);
  // A full source is keyed by hex and the nation's colour key, while the limited one is stored on
  // the map with a colour and an amount. The amount, 3, comes back below as the second mark's
  // label.
  scenario->fullSources.insert({hex, MapViewScenario::ColorKey(france->color())});
  GD::map()->AddLimitedSupplySource(austria->color(), hex, 3);
  HexCellView* cell = WithTooltip(hex);
  cell->UpdateStatus(false);
  auto marks = cell->supplySources();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0]->tint(), france->color());
  EXPECT_EQ(marks[0]->label(), "");
  // The positions are relative to the hex. The limited mark stands 2 to the right of the full one
  // and 1 further down, so swapping the order of the marks would fail both position checks.
  EXPECT_EQ(marks[0]->localPosition, (engine::Vec3{0, 0, -6}));
  EXPECT_EQ(marks[1]->tint(), austria->color());
  EXPECT_EQ(marks[1]->label(), "3");
  EXPECT_EQ(marks[1]->localPosition, (engine::Vec3{2, 0, -7}));
  // Indexing adds an empty row when none was recorded, and the length check below then fails.
  // Checks that a row is absent use count() instead, which adds nothing.
  std::string row = tooltip->rows[HexCellView::RowSupply];
  std::string limited = "\n" + L::Str("Supply_Tooltip_Limited_Hex");
  // Without this stop, a shorter row would make the unsigned subtraction wrap round and substr
  // would throw.
  ASSERT_GE(row.size(), limited.size());
  EXPECT_EQ(row.substr(row.size() - limited.size()), limited);

  // The sources gone, the marks and the row go too.
  scenario->fullSources.clear();
  // Colour, hex and amount repeat those of the call that added the source.
  GD::map()->RemoveLimitedSupplySource(austria->color(), hex, 3);
  cell->UpdateStatus(false);
  EXPECT_TRUE(cell->supplySources().empty());
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowSupply), 0u);
}

TEST_F(HexCellViewTest, ControlFlagsFollowTheDisplayedSide) {
  // Two states are told apart: whether the flag exists at all, and whether its object is active. A
  // neutral hex has a flag that is switched off; a hex under no side has none.
  struct Case {
    const char* city;
    SideType side;
    bool exists, shown;
    std::string picture;
    engine::Vec3 at;
  };
  // Paris and Vienna share one flag position, while Naples and Memel each have their own, so the
  // table covers both the common place and the exceptions.
  const Case cases[] = {
      {"Paris", SideType::ProFrench, true, true, "HOME_PFR", {1, 0, 7}},
      {"Vienna", SideType::AntiFrench, true, true, "HOME_AFR", {1, 0, 7}},
      {"Naples", SideType::AntiFrench, true, true, "HOME_AFR", {-5, 0, 0}},
      {"Memel", SideType::AntiFrench, true, true, "HOME_AFR", {-3, 0, 3}},
      {"Madrid", SideType::Neutral, true, false, "", {}},
      {"Lisbon", SideType::None, false, false, "", {}},
  };
  for (const Case& c : cases) {
    int hex = Hex(c.city);
    ASSERT_GT(hex, 0) << c.city;
    scenario->control[hex] = c.side;
    HexCellView* cell = Cell(hex);
    cell->UpdateStatus(false);
    HexCellComponentControl* flag = cell->control();
    ASSERT_EQ(flag != nullptr, c.exists) << c.city;
    // Lisbon ends here: its missing flag has just been checked, and the lines below would
    // dereference null.
    if (!flag) continue;
    EXPECT_EQ(flag->Object()->ActiveSelf(), c.shown) << c.city;
    // Madrid ends here, as a flag that is switched off has no expected picture or place.
    if (!c.shown) continue;
    EXPECT_EQ(flag->picture(), c.picture) << c.city;
    EXPECT_EQ(flag->localPosition, c.at) << c.city;
  }
}

TEST_F(HexCellViewTest, ASideMayFlyANationsFlag) {
  int hex = Hex("Warsaw");
  scenario->control[hex] = SideType::ProFrench;
  // The scenario's entry for the side takes the place of the side's own picture, which would be
  // HOME_PFR for this hex, as it is for Paris in the table above.
  scenario->specificFlag[SideType::ProFrench] = NationType::Po;
  HexCellView* cell = Cell(hex);
  cell->UpdateStatus(false);
  ASSERT_NE(cell->control(), nullptr);
  EXPECT_EQ(cell->control()->picture(), GD::GetNation(NationType::Po)->Flag());
  EXPECT_EQ(cell->control()->bundle(), "land");
}

TEST_F(HexCellViewTest, BothVictoryFlagsShowTheSilverStarAndNameTheAntiFrench) {
  int hex = Hex("Milan");
  Model(hex)->AddStatus(CellStatusType::VictoryPFR);
  HexCellView* cell = WithTooltip(hex);
  cell->UpdateStatus(false);
  ASSERT_NE(cell->victory(), nullptr);
  // One side's victory status alone gives the gold star; adding the other side's to the same hex
  // turns it silver.
  EXPECT_EQ(cell->victory()->picture(), "ObjectiveStarMap_Gold");
  Model(hex)->AddStatus(CellStatusType::VictoryAFR);
  // The victory row already exists from the first refresh. This one passes true, and the row is
  // then expected to carry the Anti-French name although the French status is still set.
  cell->UpdateStatus(true);
  EXPECT_EQ(cell->victory()->picture(), "ObjectiveStarMap_Silver");
  EXPECT_EQ(tooltip->rows[HexCellView::RowVictory], L::Str("Map_Tooltip_Victory") + " (AntiFrench)");
  // Clears both victory statuses in one go, so the next refresh must drop the star and its row
  // together.
  Model(hex)->ResetStatus();
  cell->UpdateStatus(false);
  EXPECT_EQ(cell->victory(), nullptr);
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowVictory), 0u);
}

TEST_F(HexCellViewTest, TokenUnitsKeepAHiddenCounterWithoutARowWhileLandForcesAreHidden) {
  int hex = Hex("Lyon");
  auto tokens = GD::map()->TokenUnitsAtHex(hex);
  tokens->Add(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  // Stores the list under the hex explicitly, so the refresh finds the added unit whether or not
  // the lookup above had already stored it.
  GD::map()->_TokenUnits[hex] = tokens;
  HexCellView* cell = WithTooltip(hex);
  // The filter is set before the first refresh, so the counter is created while forces are hidden:
  // it exists and holds its one unit, but is inactive and has no tooltip row.
  view->ShowForce(false);
  cell->UpdateStatus(false);
  ASSERT_NE(cell->tokenUnit(), nullptr);
  EXPECT_FALSE(cell->tokenUnit()->Object()->ActiveSelf());
  ASSERT_NE(cell->tokenUnit()->_MP, nullptr);
  EXPECT_EQ(cell->tokenUnit()->_MP->Get()->Count(), 1);
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowToken), 0u);

  // No UpdateStatus follows: changing the filter must by itself activate the counter and add its
  // row.
  view->ShowForce(true);
  EXPECT_TRUE(cell->tokenUnit()->Object()->ActiveSelf());
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowToken), 1u);
  // A row added earlier stays while the filter hides the counter again.
  view->ShowForce(false);
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowToken), 1u);

  // Units of a side that no longer holds the hex leave it.
  GD::map()->SetControl(hex, "AntiFrench");
  // The hex has just gone to the Anti-French while the unit is French. This pass must empty the
  // model's list as well as remove the counter and the row, even the row that outlived the filter.
  view->UpdateTokenUnits();
  EXPECT_EQ(GD::map()->TokenUnitsAtHex(hex)->Count(), 0);
  EXPECT_EQ(cell->tokenUnit(), nullptr);
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowToken), 0u);
}

TEST_F(HexCellViewTest, ProductionCitiesShowOnlyUnderTheCampaignRules) {
  auto grid = GD::map();
  int hex = -1;
  // The search stops at the first match, because a found hex makes the second loop condition
  // false.
  for (int i = 0; i < grid->hexCount() && hex < 0; ++i)
    if (auto cell = grid->Item(i); cell && grid->GetProductionCity(cell->hexNumber) == ProductionCityType::Landwehr)
      hex = cell->hexNumber;
  // If the map has no such city, Berlin is made one, so the test does not depend on the map data.
  // The assertion below holds for either route.
  if (hex < 0) {
    hex = Hex("Berlin");
    grid->HexWithNumber(hex)->AddProductionCity(ProductionCityType::Landwehr);
  }
  ASSERT_EQ(grid->GetProductionCity(hex), ProductionCityType::Landwehr);
  HexCellView* cell = WithTooltip(hex);
  // The city is already in the model here, so the missing mark and row are due to the campaign
  // rule being off. Only that switch changes before the second refresh.
  cell->UpdateStatus(false);
  EXPECT_EQ(cell->productionCity(), nullptr);
  EXPECT_EQ(tooltip->rows.count(HexCellView::RowProduction), 0u);
  scenario->campaignProduction = true;
  cell->UpdateStatus(false);
  ASSERT_NE(cell->productionCity(), nullptr);
  EXPECT_EQ(cell->productionCity()->picture(), "Icon_Tooltip_Prod_Landwehr");
  EXPECT_EQ(cell->productionCity()->tint(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(tooltip->rows[HexCellView::RowProduction],
            L::Str("Rule_Production_City") + "\n" + L::Str("Rule_Production_Type_Landwehr"));
}

TEST_F(HexCellViewTest, ProductionMarksStandWhereTheirCityNameSays) {
  EXPECT_EQ(HexCellView::ProductionCityPosition("Vienna"), (engine::Vec3{-8, 0, 0}));
  // The o with two dots is written as its two UTF-8 bytes, so the match does not depend on the
  // encoding the source is read in. The escape ends at the n, which is not a hexadecimal digit.
  EXPECT_EQ(HexCellView::ProductionCityPosition("K\xc3\xb6nigsberg"), (engine::Vec3{-4, 0, 0}));
  EXPECT_EQ(HexCellView::ProductionCityPosition("London"), (engine::Vec3{-6, 0, -3}));
  EXPECT_EQ(HexCellView::ProductionCityPosition("Trieste"), (engine::Vec3{2, 0, -4}));
  // A name without a place of its own gets no offset.
  EXPECT_EQ(HexCellView::ProductionCityPosition("Nowhere"), (engine::Vec3{0, 0, 0}));
}

TEST_F(HexCellViewTest, ALanguageChangeRewritesTheRowsAndAPlainRedrawLeavesThem) {
  int hex = Hex("Milan");
  Model(hex)->AddStatus(CellStatusType::VictoryPFR);
  Model(hex)->AddStatus(CellStatusType::LandForce);
  HexCellView* cell = WithTooltip(hex);
  cell->UpdateStatus(false);
  // The rows are added in the order of their numbers, not of the statuses: the victory status was
  // set first, yet the forces' row 1 comes before row 3.
  EXPECT_EQ(tooltip->calls, (std::vector<std::string>{"Add 1", "Add 3"}));
  tooltip->calls.clear();
  // Nothing in the model has changed, so this refresh must not touch the tooltip at all.
  cell->UpdateStatus(false);
  EXPECT_TRUE(tooltip->calls.empty());
  // The event alone must reach the hex's view, as no refresh is called. The rows are updated in
  // place rather than removed and added again.
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(tooltip->calls, (std::vector<std::string>{"Update 1", "Update 3"}));
}

TEST_F(HexCellViewTest, HiddenHexesShowOnlyTheirAtSeaMark) {
  int hidden = FirstHiddenHex();
  ASSERT_GT(hidden, 0);
  scenario->atSea = hidden;
  // The scenario names the at-sea hex, and this call alone puts the mark on it; no UpdateStatus is
  // needed before the check.
  view->DisplayAtSeaHex();
  HexCellView* cell = Cell(hidden);
  ASSERT_NE(cell->atSeaHex(), nullptr);
  EXPECT_EQ(cell->atSeaHex()->label(), "");
  EXPECT_FALSE(cell->hexShown());
  // The mark follows the model's status: once that is removed, an ordinary refresh takes the mark
  // away, although the scenario still names the hex.
  Model(hidden)->RemoveStatus(CellStatusType::AtSeaHex);
  cell->UpdateStatus(false);
  EXPECT_EQ(cell->atSeaHex(), nullptr);
}

TEST_F(HexCellViewTest, AHiddenAtSeaHexKeepsItsStarAndItsForcesRow) {
  int hidden = FirstHiddenHex();
  ASSERT_GT(hidden, 0);
  scenario->atSea = hidden;
  view->DisplayAtSeaHex();
  Model(hidden)->AddStatus(CellStatusType::StarHex);
  Model(hidden)->AddStatus(CellStatusType::LandForce);
  HexCellView* cell = WithTooltip(hidden);
  // Drops whatever was recorded while the mark and the tooltip were set up, so the comparison
  // below sees only this refresh.
  tooltip->calls.clear();
  cell->UpdateStatus(false);
  EXPECT_NE(cell->atSeaHex(), nullptr);
  EXPECT_NE(cell->starHex(), nullptr) << "the emphasised at-sea hex wears its star";
  EXPECT_EQ(tooltip->calls, std::vector<std::string>{"Add 1"}) << "the forces waiting at sea are told";
  EXPECT_FALSE(cell->hexShown()) << "still off the land map";
  // Off the land map without the at-sea mark, a hex shows nothing.
  Model(hidden)->RemoveStatus(CellStatusType::AtSeaHex);
  cell->UpdateStatus(false);
  EXPECT_EQ(cell->atSeaHex(), nullptr);
}

// The colour is chosen when the label is set, so the month is changed first and the label set
// again for each season. Setting a label also names the hex's scene object.
TEST_F(HexCellViewTest, TheLabelIsBlackInWinterAndWhiteInSummer) {
  int hex = Hex("Paris");
  sequence->month = 12;
  Cell(hex)->SetLabel("2516");
  EXPECT_EQ(Cell(hex)->label()->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(Cell(hex)->Object()->Name(), "2516");
  sequence->month = 6;
  Cell(hex)->SetLabel("2516");
  EXPECT_EQ(Cell(hex)->label()->color, (Color{1, 1, 1, 1}));
}

// A hex number is drawn at the size its hex is projected at, across a straight-down view and up a
// tilted one, and wherever that size can be read: the distance to the eye drew them smaller towards
// the sides and left out rows far up a tilted view that were still large enough.
TEST_F(HexCellViewTest, AHexNumberIsDrawnAtTheSizeItsHexIsProjectedAt) {
  // A hex number is its row times 100 plus its column; 2516 is row 25, column 16. The loops below
  // take Frankfurt's number apart this way to walk the hexes around it.
  const int frankfurt = Hex("Frankfurt");
  const engine::Vec3 over = Cell(frankfurt)->WorldPosition();
  for (float pitch : {90.0f, 62.0f}) {
    SCOPED_TRACE(pitch);
    engine::Camera camera;
    camera.width = 1280;
    camera.height = 800;
    camera.pitch = pitch;
    // The eye stays 95 above Frankfurt for both pitches, so only the tilt changes which rows come
    // into view and how large they appear.
    camera.position = {over.x, 95, over.z};
    int drawn = 0, readableRows = 0, lastRow = -1;
    // The range is lopsided, two rows one way and sixteen the other, because a tilted view reaches
    // much further ahead than behind.
    for (int row = frankfurt / 100 - 2; row <= frankfurt / 100 + 16; ++row)
      for (int column = frankfurt % 100 - 9; column <= frankfurt % 100 + 9; ++column) {
        const int hex = row * 100 + column;
        if (!GD::map()->HexWithNumber(hex)) continue;
        HexCellView* cell = Cell(hex);
        cell->SetLabel(std::to_string(hex));
        const engine::Vec3 at = cell->WorldPosition() + HexCellLabel::numberOffset;
        auto screen = camera.WorldToScreenPoint(at);
        // Only numbers whose anchor projects into the window are judged. Those near or beyond its
        // edge have a test of their own at the end of the file.
        if (!screen || screen->x < 0 || screen->x > 1280 || screen->y < 0 || screen->y > 800) continue;
        // One map unit across at the hex's centre, as the hex is drawn there.
        auto centre = camera.WorldToScreenPoint(cell->WorldPosition());
        auto beside = camera.WorldToScreenPoint(cell->WorldPosition() + engine::Vec3{1, 0, 0});
        ASSERT_TRUE(centre && beside);
        // The two points lie one map unit apart, so their distance on screen is the number of
        // pixels per unit at this hex. At 12 pixels per unit, for instance, the number should be
        // 12 times numberUnits high.
        const float projected = HexCellLabel::numberUnits * (beside->x - centre->x);
        // A fresh frame for each label, so the items found can come from this hex alone.
        engine::FrameBuilder frame(camera);
        cell->label()->Emit(camera, frame);
        const std::vector<engine::DrawItem> items = frame.Finish();
        auto number = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& item) {
          return item.kind == engine::DrawItemKind::Text && item.text == std::to_string(hex);
        });
        SCOPED_TRACE(hex);
        // Checks both directions: a readable number must be drawn and one below the smallest size
        // must not.
        ASSERT_EQ(number != items.end(), projected >= HexCellLabel::numberSmallestPixels) << projected;
        if (number == items.end()) continue;
        // Sizes are capped at 64 pixels: a projected size of 70 is expected as 64, one of 40 as
        // 40.
        EXPECT_NEAR(number->pixelSize, std::min(projected, 64.0f), 0.05f);
        ++drawn;
        // Hexes are visited row by row, so comparing with the last row counts each row once
        // however many of its numbers are drawn.
        if (row != lastRow) ++readableRows, lastRow = row;
      }
    // Without these minimums the loop could pass by skipping every hex.
    EXPECT_GT(drawn, 20);
    EXPECT_GT(readableRows, 3);
  }
}

TEST_F(HexCellViewTest, ThePointerFocusesAHexAndADraggedCounterKeepsOnlyItsReach) {
  int paris = Hex("Paris"), lyon = Hex("Lyon");
  HexCellView* cell = Cell(paris);
  // The null second argument means that no counter is being dragged.
  cell->OnPointerEnter(cell, nullptr);
  EXPECT_EQ(Model(paris)->LastSelectStatus(), CellSelectStatusType::Focus);
  ASSERT_NE(cell->coloredHex(), nullptr);
  EXPECT_EQ(cell->coloredHex()->color(), ImageUtil::colorSelectFocus);
  cell->OnPointerExit(nullptr);
  EXPECT_EQ(cell->coloredHex(), nullptr);

  // While a counter is dragged, a hex in its reach keeps its highlight and another loses its colour.
  auto force = ForceAt(paris);
  // The force's counter must exist before GetFirst can hand it to the dragged piece below.
  view->Synchronize(force, true);
  auto* moved = engine::SceneObject::Create("Moved")->AddComponent<MapPieceMoved>();
  moved->Set(cell->GetFirst(force));
  // Lyon is marked as within reach and already highlighted. Entering it must leave that highlight
  // on top instead of pushing the pointer's focus.
  Model(lyon)->AddMoveStatus(CellMoveStatusType::MoveOK);
  Model(lyon)->PushSelectStatus(CellSelectStatusType::LightOK);
  Cell(lyon)->OnPointerEnter(Cell(lyon), moved);
  EXPECT_EQ(Model(lyon)->LastSelectStatus(), CellSelectStatusType::LightOK);
  // Despite its name, this is simply the hex west of Paris. It gets no move status, so it counts
  // as out of reach, and its focus colour must go when the dragged counter enters.
  int marseille = Model(paris)->GetNeighbor(HexDirection::W)->hexNumber;
  Model(marseille)->PushSelectStatus(CellSelectStatusType::Focus);
  Cell(marseille)->OnPointerEnter(Cell(marseille), moved);
  EXPECT_EQ(Model(marseille)->LastSelectStatus(), CellSelectStatusType::None);
  EXPECT_EQ(Cell(marseille)->coloredHex(), nullptr);
}

// A number is handed on to the drawer wherever any of its letters would show, however little of it
// reaches into the window, and left out far outside it.
TEST_F(HexCellViewTest, AHexNumberReachingIntoTheWindowIsHandedOnAndOneFarOutsideIsNot) {
  auto font = MapFont::Load();
  if (!font) GTEST_SKIP() << "no font file";
  // The font source is shared beyond this test, so it is set back to null at the end.
  engine::SetFontSource(font);
  const int hex = Hex("Paris");
  HexCellView* cell = Cell(hex);
  cell->SetLabel(std::to_string(hex));
  const engine::Vec3 at = cell->WorldPosition() + HexCellLabel::numberOffset;
  constexpr int width = 320, height = 200, aside = 1000;
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on any platform, which the pixel
  // scan below relies on.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  int shownWithTheAnchorOutside = 0, leftOutFarOutside = 0;
  {
    // The braces end the drawer's life before the renderer and surface it uses are destroyed.
    engine::SdlItemDrawer drawer(renderer, surface);
    // The window's camera, and one as high and as far from the map but wider by `aside` on each side,
    // which leaves nothing of the number out: what it hands on, moved back by `aside`, is the whole number.
    engine::Camera camera;
    camera.width = width;
    camera.height = height;
    camera.position = {at.x, 30, at.z};
    engine::Camera wide = camera;
    // The window becomes 320 + 2 * 1000 = 2320 pixels wide and its centre moves from 160 to 1160,
    // so the same point appears 1000 pixels further right.
    wide.width = width + 2 * aside;
    const auto numbers = [&](const engine::Camera& through) {
      engine::FrameBuilder frame(through);
      cell->label()->Emit(through, frame);
      std::vector<engine::DrawItem> found;
      for (engine::DrawItem& item : frame.Finish())
        if (item.kind == engine::DrawItemKind::Text && item.text == std::to_string(hex)) found.push_back(item);
      return found;
    };
    // The anchor sweeps from 260 pixels left of the window to 260 right of it, in steps of 4. At x
    // = 160 the camera is straight above the number; at x = 0 it stands 160 pixels' worth of map
    // to the right.
    for (float x = -260; x <= float(width) + 260; x += 4) {
      SCOPED_TRACE(x);
      // The camera moved so that the number's anchor lies x pixels from the window's left edge.
      camera.position.x = wide.position.x = at.x - (x - float(width) / 2) * 30 / camera.FocalLength();
      std::vector<engine::DrawItem> whole = numbers(wide);
      ASSERT_EQ(whole.size(), 1u);
      whole[0].at.x -= float(aside);
      const float anchor = whole[0].at.x;
      // Drawn over black, so a pixel with any red, green or blue belongs to the number.
      drawer.Draw(whole, engine::Rgba{0, 0, 0, 255});
      // SDL may queue drawing commands, so they must be flushed before the surface's pixels are
      // read.
      SDL_RenderFlush(renderer);
      bool shows = false;
      for (int y = 0; y < height && !shows; ++y) {
        // Rows are stepped by the surface's pitch, in bytes, which may be larger than four times
        // the width.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int px = 0; px < width * 4 && !shows; px += 4)
          shows = row[px] != 0 || row[px + 1] != 0 || row[px + 2] != 0;
      }
      const std::vector<engine::DrawItem> handed = numbers(camera);
      // A number that leaves no pixel may still be handed on while it is close to the window; only
      // beyond 200 pixels must it be left out.
      if (shows) {
        ASSERT_EQ(handed.size(), 1u) << "a number that shows was left out, its anchor at " << anchor;
        EXPECT_NEAR(handed[0].at.x, anchor, 0.01f);
        if (anchor < 0 || anchor > float(width)) ++shownWithTheAnchorOutside;
      }
      if (handed.empty()) ++leftOutFarOutside;
      if (anchor < -200 || anchor > float(width) + 200) {
        EXPECT_TRUE(handed.empty()) << "a number far outside the window was handed on, its anchor at " << anchor;
      }
    }
  }
  // Shows that the sweep met both hard cases: a number visible though its anchor is outside, and
  // one left out.
  EXPECT_GT(shownWithTheAnchorOutside, 0);
  EXPECT_GT(leftOutFarOutside, 0);
  // The software renderer draws into the surface, so it is destroyed first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  engine::SetFontSource(nullptr);
}

}  // namespace
}  // namespace view_test
