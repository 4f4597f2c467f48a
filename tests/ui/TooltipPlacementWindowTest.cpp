// Tooltips in a real window, reached by moving the pointer: a tooltip leaves readable the control it
// explains and the controls beside it in the same column.
#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "hud/HUDFixture.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/DrawnTooltip.h"
#include "ui/OrganizeWindowFixture.h"
#include "ui/WindowEvents.h"
#include "view/MapWindowFixture.h"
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

}  // namespace
