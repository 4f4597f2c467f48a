// Tooltips in a real window, reached by moving the pointer: a tooltip leaves readable the control it
// explains and the controls beside it in the same column; on the map it leaves the counter and the
// pointer clear, and it goes while a counter is carried.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <optional>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/DrawnTooltip.h"
#include "ui/OrganizeWindowFixture.h"
#include "ui/WindowEvents.h"
#include "view/GameScene.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/HexMetrics.h"
#include "view/MapCamera.h"
#include "view/MapWindowFixture.h"
#include "view/MovementScene.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/TooltipManager.h"

namespace {

using drawn_tooltip::DrawnRect;
using drawn_tooltip::Overlap;
using drawn_tooltip::Rect;

class TooltipPlacementWindowTest : public organize_window_test::OrganizeWindowFixture {
 protected:
  // The pointer comes to rest on the element and stays while the tooltip fades in.
  void Hover(const UIElement& element) {
    SDL_WarpMouseInWindow(window->Window(), int(element.drawnX + element.drawnWidth / 2),
                          int(element.drawnY + element.drawnHeight / 2));
    window_events::Step(40);
  }
};

// The two transfer arrows stand one above the other and both ask for their tooltip above: the lower
// one's must not lie over the upper one, nor either over its own button.
TEST_F(TooltipPlacementWindowTest, TheOrganiseArrowsTooltipsCoverNeitherArrow) {
  ASSERT_FALSE(forces.empty());
  channel->ClearForces();
  channel->SetMode(OrganizeTFModeType::Detach);
  channel->SetDetachingForce(forces.front());
  auto* organize = hud->ShowWindow<OrganizeTaskForceViewController>();
  window_events::Step(3);
  ASSERT_EQ(hud->CurrentWindow(), organize);
  UIButton* upper = organize->_LeftToRight;
  UIButton* lower = organize->_RightToLeft;
  ASSERT_TRUE(upper && lower);
  ASSERT_GT(upper->drawnWidth, 0);
  ASSERT_GT(lower->drawnWidth, 0);
  ASSERT_LT(upper->drawnY, lower->drawnY) << "the arrows are stacked in a column";
  ImVec2 display = ImGui::GetIO().DisplaySize;
  struct Case {
    const char* name;
    UIButton* hovered;
    const char* shot;
  };
  for (const Case& test : {Case{">>", upper, "tooltips/organise_upper_arrow.png"},
                           Case{"<<", lower, "tooltips/organise_lower_arrow.png"}}) {
    SCOPED_TRACE(test.name);
    Hover(*test.hovered);
    window_events::Shot(*window, test.shot);
    std::optional<Rect> tooltip = drawn_tooltip::Shown();
    ASSERT_TRUE(tooltip) << "no tooltip drawn";
    EXPECT_GT(tooltip->x1 - tooltip->x0, 0);
    EXPECT_FALSE(Overlap(*tooltip, DrawnRect(*upper))) << "the tooltip lies over >>";
    EXPECT_FALSE(Overlap(*tooltip, DrawnRect(*lower))) << "the tooltip lies over <<";
    EXPECT_GE(tooltip->x0, 0);
    EXPECT_GE(tooltip->y0, 0);
    EXPECT_LE(tooltip->x1, display.x);
    EXPECT_LE(tooltip->y1, display.y);
    // Below the arrows, on the window's bare ground, the tooltip fades out before the next one.
    SDL_WarpMouseInWindow(window->Window(), int(lower->drawnX + lower->drawnWidth / 2),
                          int(lower->drawnY + lower->drawnHeight + 160));
    window_events::Step(40);
    EXPECT_FALSE(drawn_tooltip::Shown()) << "the tooltip stays after the pointer left";
  }
}

// In a merge of two forces of a hex the arrows' tooltips find no free side: they may lie over the
// window's ground and lists, but never over its title band, where the title and the hex stand.
TEST_F(TooltipPlacementWindowTest, TheMergeArrowsTooltipsLeaveTheWindowsTitleClear) {
  ASSERT_FALSE(forces.empty());
  MergeWithASecondForce();
  auto* organize = hud->ShowWindow<OrganizeTaskForceViewController>();
  window_events::Step(3);
  ASSERT_EQ(hud->CurrentWindow(), organize);
  engine::SceneObject* bandObject = organize->Object()->FindChild("TitleBand");
  ASSERT_NE(bandObject, nullptr);
  auto* band = bandObject->GetComponent<UIBackground>();
  ASSERT_TRUE(band && band->drawnWidth > 0);
  UIButton* lower = organize->_RightToLeft;
  ASSERT_TRUE(lower && lower->drawnWidth > 0);
  // A unit of the second force chosen, so that << has something to bring over.
  auto pieces = organize->_ListUnitsRight->Pieces();
  ASSERT_FALSE(pieces.empty());
  window_events::Click(window->Window(), pieces.front()->drawnX + pieces.front()->drawnWidth / 2,
                       pieces.front()->drawnY + pieces.front()->drawnHeight / 2);
  window_events::Step(3);
  ASSERT_TRUE(lower->interactable());
  Hover(*lower);
  window_events::Shot(*window, "tooltips/organise_merge_lower_arrow.png");
  std::optional<Rect> tooltip = drawn_tooltip::Shown();
  ASSERT_TRUE(tooltip) << "no tooltip drawn";
  EXPECT_FALSE(Overlap(*tooltip, DrawnRect(*band))) << "the tooltip lies over the title band";
  EXPECT_FALSE(Overlap(*tooltip, DrawnRect(*lower))) << "the tooltip lies over <<";
}

// The drawn map of the fixture game in a movement phase of France, with the game's tooltip panel and
// the camera held still, so that the scripted pointer alone moves over the map.
class MapTooltipWindowTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    scene = view_test::BuildMovementScene(map, sequence);
    tooltips = engine::SceneObject::Create("Tooltips");
    tooltips->AddComponent<TooltipManager>();
    view = scene.mapView;
    forces = test_support::PlaceFixtureForces(*map);
    view->Create();
    for (int i = 0; i < 200 && !view->hexCellsCreated(); ++i) window_events::Step();
    ASSERT_TRUE(view->hexCellsCreated());
  }
  void TearDown() override {
    forces.clear();
    if (tooltips) tooltips->Destroy();
    MapWindowFixture::TearDown();
    SceneViews::ResetForTests();
    // The camera moved here must not be where the next window test looks from.
    window_events::ForgetWindowState();
  }
  HexCellView* Cell(int hex) { return dynamic_cast<HexCellView*>(view->GetOrCreateHexCellView(hex).get()); }
  engine::Vec3 Centre(int hex) { return Cell(hex)->WorldPosition(); }
  // The window's pixel, from the top-left corner, of a point of the map.
  SDL_Point Pixel(engine::Vec3 world) {
    auto at = engine::MainCamera().WorldToScreenPoint(world);
    return {int(at->x), engine::MainCamera().height - int(at->y)};
  }
  // The hex as drawn, from its corners, in the window's pixels from the top-left corner: its
  // counters lie inside.
  drawn_tooltip::Rect HexOnWindow(int hex) {
    drawn_tooltip::Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vector3& corner : HexMetrics::corners()) {
      SDL_Point at = Pixel(Centre(hex) + engine::Vec3{corner.x, corner.y, corner.z});
      box = {std::min(box.x0, float(at.x)), std::min(box.y0, float(at.y)), std::max(box.x1, float(at.x)),
             std::max(box.y1, float(at.y))};
    }
    return box;
  }
  void Mouse(Uint32 type, SDL_Point at, bool held) {
    ASSERT_TRUE(window_events::PushMouse(window->Window(), type, at.x, at.y, held));
    window_events::Step();
  }
  int FrenchHex(const char* name) {
    int hex = map->GetHexFromName(name);
    for (const auto& force : forces)
      if (force->hexNumber() == hex && force->GetSide() == SideType::ProFrench) return hex;
    return -1;
  }

  std::shared_ptr<GameSequence> sequence;
  GameScene scene;
  HexGridView* view = nullptr;
  std::shared_ptr<engine::SceneObject> tooltips;
  std::vector<std::shared_ptr<LandForce>> forces;
};

// The pointer rests on a counter's hex, at its middle and near each edge: whatever side the last
// interface tooltip took, the hex's tooltip stands clear of the counter and of the pointer's arrow.
TEST_F(MapTooltipWindowTest, AHexsTooltipLeavesItsCounterAndThePointerClear) {
  int strasbourg = FrenchHex("Strasbourg");
  ASSERT_GT(strasbourg, 0);
  Vector3 c = Cell(strasbourg)->position();
  engine::MainCamera().pitch = 90;
  engine::MainCamera().position = {c.x, 110, c.z};
  window_events::Step(2);
  drawn_tooltip::Rect hex = HexOnWindow(strasbourg);
  ASSERT_GT(hex.x1 - hex.x0, 20) << "the hex is drawn too small to hover";
  TooltipManagerEntity* panel = TooltipManager::Instance()->tooltip();
  struct Case {
    const char* name;
    TooltipPositionType lastInterfaceSide;
    engine::Vec3 offset;
  };
  float r = HexMetrics::innerRadius * 0.6f;
  using P = TooltipPositionType;
  for (const Case& test :
       {Case{"middle, after a tooltip below", P::Down, {0, 0, 0}},
        Case{"middle, after a tooltip left", P::Left, {0, 0, 0}}, Case{"near the top", P::Right, {0, 0, r}},
        Case{"near the bottom", P::Up, {0, 0, -r}}, Case{"near the right", P::Left, {r, 0, 0}}}) {
    SCOPED_TRACE(test.name);
    // Off to another hex, then onto this one.
    Mouse(SDL_MOUSEMOTION, Pixel(Centre(strasbourg) + engine::Vec3{0, 0, 60}), false);
    panel->SetPosition(test.lastInterfaceSide);
    SDL_Point pointer = Pixel(Centre(strasbourg) + test.offset);
    Mouse(SDL_MOUSEMOTION, pointer, false);
    window_events::Step(2);
    std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
    ASSERT_TRUE(tooltip) << "no tooltip over the hex";
    EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, hex)) << "the tooltip lies over the counter";
    drawn_tooltip::Rect arrow{float(pointer.x) - 1, float(pointer.y) - 1, float(pointer.x) + 12, float(pointer.y) + 19};
    EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, arrow)) << "the tooltip lies over the pointer";
  }
  window_events::Shot(*window, "tooltips/map_hex_tooltip.png", 24);
}

// A counter's hex with counters on the hexes north of it, where the tooltip would stand by
// default: the tooltip takes a side free of every counter drawn.
TEST_F(MapTooltipWindowTest, AHexsTooltipLeavesTheCountersOfTheHexesAroundClearWhereASideIsFree) {
  int hovered = -1;
  for (const auto& force : forces) {
    int hex = force->hexNumber();
    auto cell = map->HexWithNumber(hex);
    for (int d = 0; d < 6 && hovered < 0 && cell; ++d)
      if (auto next = cell->GetNeighbor(d); next && Centre(next->hexNumber).z > Centre(hex).z + 1)
        for (const auto& other : forces)
          if (other->hexNumber() == next->hexNumber) hovered = hex;
    if (hovered > 0) break;
  }
  ASSERT_GT(hovered, 0) << "no counter of the fixture stands south of another";
  Vector3 c = Cell(hovered)->position();
  engine::MainCamera().pitch = 90;
  engine::MainCamera().position = {c.x, 110, c.z};
  window_events::Step(2);
  Mouse(SDL_MOUSEMOTION, Pixel(Centre(hovered) + engine::Vec3{0, 0, 60}), false);
  Mouse(SDL_MOUSEMOTION, Pixel(Centre(hovered)), false);
  window_events::Step(2);
  std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
  ASSERT_TRUE(tooltip) << "no tooltip over the hex";
  int tiles = 0;
  for (const engine::DrawItem& item : engine::CollectFrame(engine::MainCamera())) {
    if (item.kind != engine::DrawItemKind::Mesh || !item.mesh || item.mesh->name != "Counter" || item.points.empty())
      continue;
    drawn_tooltip::Rect tile{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : item.points)
      tile = {std::min(tile.x0, p.x), std::min(tile.y0, p.y), std::max(tile.x1, p.x), std::max(tile.y1, p.y)};
    ++tiles;
    EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, tile))
        << "the tooltip lies over a counter at " << tile.x0 << "," << tile.y0;
  }
  EXPECT_GT(tiles, 1);
  window_events::Shot(*window, "tooltips/map_hex_tooltip_counters_around.png", 24);
}

// A counter pressed and carried away: its hex's tooltip goes at the first movement and none shows
// over the counter carried or the hexes it passes.
TEST_F(MapTooltipWindowTest, NoTooltipShowsWhileACounterIsCarried) {
  int strasbourg = FrenchHex("Strasbourg");
  ASSERT_GT(strasbourg, 0);
  Vector3 c = Cell(strasbourg)->position();
  engine::MainCamera().pitch = 90;
  engine::MainCamera().position = {c.x, 110, c.z};
  window_events::Step(2);
  SDL_Point home = Pixel(Centre(strasbourg));
  Mouse(SDL_MOUSEMOTION, home, false);
  window_events::Step(2);
  ASSERT_TRUE(drawn_tooltip::Shown()) << "no tooltip over the counter's hex";
  Mouse(SDL_MOUSEBUTTONDOWN, home, true);
  int target = -1;
  for (int i = 0; i < map->hexCount() && target < 0; ++i)
    if (auto cell = map->Item(i); cell && map->AirDistance(strasbourg, cell->hexNumber) == 2) target = cell->hexNumber;
  ASSERT_GT(target, 0);
  bool carried = false;
  for (int i = 1; i <= 8; ++i) {
    engine::Vec3 at = Centre(strasbourg) + (Centre(target) - Centre(strasbourg)) * (float(i) / 8);
    Mouse(SDL_MOUSEMOTION, Pixel(at), true);
    carried = carried || view->IsMovingMapPiece();
    EXPECT_FALSE(drawn_tooltip::Shown()) << "a tooltip shows at step " << i << " of the drag";
  }
  EXPECT_TRUE(carried) << "the counter was never carried";
  window_events::Step(30);
  EXPECT_FALSE(drawn_tooltip::Shown()) << "a tooltip shows over the counter held still";
  Mouse(SDL_MOUSEBUTTONUP, Pixel(Centre(target)), false);
  EXPECT_FALSE(view->IsMovingMapPiece());
}

}  // namespace
