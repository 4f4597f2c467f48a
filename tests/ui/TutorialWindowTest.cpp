// The tutorials of the map lessons in a real window: the first step and an action step of each,
// and the walk of a new player from the main menu through the rulebook and the whole movement
// tutorial back to the main menu, by mouse.
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "help/RulePageViewController.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "hud/HUDContextMenu.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "ui/DrawnTooltip.h"
#include "ui/MainMenuWindowFixture.h"
#include "ui/WindowControls.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceUI.h"

namespace menu_window_test {
namespace {

using K = TutorialStepType;
using S = ScenarioTitle;

class TutorialWindowTest : public MainMenuWindowTest {
 protected:
  void TutorialShot(const std::string& name) { window_events::Shot(*window, "tutorials/" + name, 12); }
  static std::shared_ptr<TutorialGameEvent> Channel() { return GE::GetOrCreate<TutorialGameEvent>(); }
  static K Kind() {
    auto step = Channel()->GetCurrentStep();
    return step ? step->stepID : K::None;
  }
  static bool Required() {
    auto step = Channel()->GetCurrentStep();
    return step && step->requiredAction;
  }
  TutorialBaseComponent* Shown() const {
    TutorialBaseComponent* shown = nullptr;
    for (auto* panel :
         engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(scene.hud->Object()))
      if (panel->isShown()) {
        if (shown) return nullptr;
        shown = panel;
      }
    return shown;
  }
  // From the main menu to the rulebook's tutorial button and into its first step, by mouse.
  void StartFromTheMenu(S title, const std::string& prefix) {
    ASSERT_TRUE(scene.mainMenu->isVisible());
    Click(ButtonOf(scene.mainMenu->_RulesButton));
    Step(3);
    ASSERT_TRUE(scene.rulebook->isVisible());
    if (!prefix.empty()) TutorialShot(prefix + "_rulebook.png");
    auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<RuleSectionButton>(scene.rulebook->Object());
    auto found = std::find_if(buttons.begin(), buttons.end(), [title](auto* b) { return b->scenarioTitle == title; });
    ASSERT_NE(found, buttons.end());
    Click((*found)->Object()->GetComponent<UIButton>());
    for (int i = 0; i < 500 && !Channel()->isActive(); ++i) Step();
    ASSERT_TRUE(Channel()->isActive());
    Step(20);
    ASSERT_NE(Shown(), nullptr);
  }
  // Clicks the shown panel's Next until a step asks for an action or the tutorial ends.
  void NextByMouseUntilAction() {
    for (int i = 0; i < 30 && Channel()->isActive() && !Required(); ++i) {
      TutorialBaseComponent* panel = Shown();
      ASSERT_NE(panel, nullptr);
      ASSERT_TRUE(panel->_Target && panel->_Target->Object()->ActiveInHierarchy());
      K before = Kind();
      int index = Channel()->currentStepIndex();
      Click(panel->_Target.Get());
      Step(3);
      ASSERT_TRUE(Channel()->currentStepIndex() > index || !Channel()->isActive()) << EnumName(before);
    }
  }
  HexGridView* Grid() const {
    auto grids = engine::SceneObjectExtensions::FindComponentsInScene<HexGridView>(true);
    return grids.empty() ? nullptr : grids.front();
  }
  static std::shared_ptr<LandForce> Force(const char* nickName) {
    return GD::GetForce(std::optional<std::string>(nickName));
  }
  void LeaveForTheMainMenu() {
    for (int i = 0; i < 400 && !(scene.mainMenu->isVisible() && !GD::scenario()); ++i) Step();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    EXPECT_EQ(GD::scenario(), nullptr);
    EXPECT_TRUE(scene.hud->authorizedActions().empty());
  }
};

TEST_F(TutorialWindowTest, ANewPlayerWalksFromTheMenuThroughTheMovementTutorialBackToTheMenu) {
  StartFromTheMenu(S::Tutorial_Movement, "walk_1");
  ASSERT_EQ(Kind(), K::Move_Blue);
  TutorialShot("walk_2_first_step.png");
  Click(Shown()->_Target.Get());
  Step(3);
  ASSERT_EQ(Kind(), K::Move_I);
  TutorialShot("walk_3_infantry_ringed.png");
  NextByMouseUntilAction();
  ASSERT_EQ(Kind(), K::Move_Do);
  TutorialShot("walk_4_move_do.png");
  // The drop that ends a drag on the map.
  auto mover = Force("LEADERINFANTRY");
  ASSERT_NE(mover, nullptr);
  int target = -1;
  for (const auto& option : mover->ReachableHexesByLandMovement(true, false, true))
    if (option->status == CellMoveStatusType::MoveOK && option->hex != mover->hexNumber()) target = option->hex;
  ASSERT_GE(target, 0);
  MapPieceForce* counter = Grid()->GetMapPiece(mover);
  ASSERT_NE(counter, nullptr) << "the mover's counter is not on the map";
  MoveManager::MoveOnMapByPlayer(counter->GetUI(), GD::mapView()->GetOrCreateHexCellView(target));
  Step(5);
  ASSERT_EQ(Kind(), K::Move_Drop);
  NextByMouseUntilAction();
  ASSERT_EQ(Kind(), K::Move_Detach);
  // The map menu of the force's hex, and its detach command.
  Grid()->CellView(mover->hexNumber())->OnPointerClick();
  Step(4);
  TutorialShot("walk_5_detach_menu.png");
  ContextMenuActionDetach* detach = nullptr;
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<ContextMenuActionDetach>(scene.hud->Object()))
    if (row->offered()) detach = row;
  ASSERT_NE(detach, nullptr);
  detach->OnClick();
  Step(4);
  auto* organize = dynamic_cast<OrganizeTaskForceViewController*>(scene.hud->CurrentWindow());
  ASSERT_NE(organize, nullptr);
  TutorialShot("walk_6_organize.png");
  // The lesson opens the window's validation, not its cancel.
  EXPECT_FALSE(organize->_Cancel->Object()->ActiveInHierarchy());
  Click(organize->_Validate);
  Step(4);
  ASSERT_EQ(Kind(), K::Move_Cancel);
  NextByMouseUntilAction();
  EXPECT_FALSE(Channel()->isActive());
  LeaveForTheMainMenu();
  TutorialShot("walk_7_main_menu.png");
}

struct Lesson {
  S title;
  const char* name;
};
// gtest would print the lesson's bytes, the address of its name among them.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

// The pointer on a lesson's Next: its tooltip leaves the step's text and buttons readable. Next is
// reached by Tab and given by Return, as by a click.
TEST_F(TutorialWindowTest, ALessonsNextExplainsItselfClearOfTheStepAndAnswersTheKeyboard) {
  StartFromTheMenu(S::Tutorial_Movement, "");
  ASSERT_EQ(Kind(), K::Move_Blue);
  UIButton* next = Shown()->_Target.Get();
  ASSERT_TRUE(next && next->Object()->ActiveInHierarchy());
  drawn_tooltip::HoverByMouse(window->Window(), *next, 30);
  TutorialShot("keys_0_next_tooltip.png");
  std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
  ASSERT_TRUE(tooltip) << "no tooltip drawn";
  EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, *Shown()->Object()), std::vector<std::string>{});
  int index = Channel()->currentStepIndex();
  ASSERT_TRUE(window_events::TabTo(window->Window(), next, 40));
  TutorialShot("keys_1_next_focused.png");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_GT(Channel()->currentStepIndex(), index);
  EXPECT_EQ(Kind(), K::Move_I);
}

class MapLessonWindowTest : public TutorialWindowTest, public testing::WithParamInterface<Lesson> {};

TEST_P(MapLessonWindowTest, TheFirstStepAndAnActionStepAreShownThenTheOptionsLeaveTheLesson) {
  const Lesson& lesson = GetParam();
  StartFromTheMenu(lesson.title, "");
  TutorialShot(std::string(lesson.name) + "_1_first_step.png");
  // The first two lessons begin on the new-turn window; its Continue lets the step end.
  if (lesson.title == S::Tutorial_Attrition || lesson.title == S::Tutorial_Supply) {
    auto closers = engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonCloseViewController>(
        scene.hud->CurrentWindow()->Object());
    ASSERT_FALSE(closers.empty());
    closers.front()->OnAction();
    Step(3);
  }
  NextByMouseUntilAction();
  ASSERT_TRUE(Required()) << EnumName(Kind());
  TutorialShot(std::string(lesson.name) + "_2_action_step.png");
  // In a tutorial the options button, the one button left open, leaves it for the main menu.
  auto options = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelOptions>(scene.hud->Object());
  ASSERT_FALSE(options.empty());
  Click(options.front()->Object()->GetComponent<UIButton>());
  LeaveForTheMainMenu();
  EXPECT_FALSE(Channel()->isActive());
  EXPECT_EQ(Shown(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lessons, MapLessonWindowTest,
                         testing::Values(Lesson{S::Tutorial_Attrition, "attrition"},
                                         Lesson{S::Tutorial_Supply, "supply"}, Lesson{S::Tutorial_Overrun, "overrun"},
                                         Lesson{S::Tutorial_ForcedMarching, "forced_march"},
                                         Lesson{S::Tutorial_Entrenchment, "entrenchment"},
                                         Lesson{S::Tutorial_LeaderCasualties, "leader_casualties"}),
                         [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_window_test
