// The battle tutorials in a real window: each started from its rulebook button, its first step and
// one step that asks for an action pictured, the panels' Next pressed with the mouse; the options
// button leaves the assault tutorial half way for the main menu.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "help/RulePageViewController.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "scenario/TutorialGameEvent.h"
#include "screens/organize/OrganizeForceLists.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "ui/MainMenuWindowFixture.h"

namespace menu_window_test {
namespace {

using K = TutorialStepType;

class BattleTutorialsWindowTest : public MainMenuWindowTest {
 protected:
  static std::shared_ptr<TutorialGameEvent> Channel() { return GE::GetOrCreate<TutorialGameEvent>(); }
  static K Kind() {
    auto step = Channel()->GetCurrentStep();
    return step ? step->stepID : K::None;
  }
  TutorialBaseComponent* Shown() const {
    auto panels = engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(scene.hud->Object());
    std::vector<TutorialBaseComponent*> shown;
    for (auto* panel : panels)
      if (panel->isShown()) shown.push_back(panel);
    return shown.size() == 1 ? shown.front() : nullptr;
  }
  // From the main menu to the rulebook, then the tutorial's button.
  void Start(ScenarioTitle title) {
    scene.mainMenu->GoToRules();
    Step(3);
    auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<RuleSectionButton>(scene.rulebook->Object());
    auto button = std::find_if(buttons.begin(), buttons.end(),
                               [title](RuleSectionButton* b) { return b->scenarioTitle == title; });
    ASSERT_NE(button, buttons.end());
    (*button)->GoToRule();
    for (int i = 0; i < 600 && !Channel()->isActive(); ++i) Step();
    ASSERT_TRUE(Channel()->isActive());
    Step(30);
  }
  // The shown panel's Next clicked with the mouse, up to the step of that kind.
  void NextUntil(K kind) {
    for (int i = 0; i < 20 && Kind() != kind; ++i) {
      TutorialBaseComponent* panel = Shown();
      ASSERT_NE(panel, nullptr) << EnumName(Kind());
      ASSERT_TRUE(panel->_Target && panel->_Target->Object()->ActiveSelf()) << EnumName(Kind());
      Click(panel->_Target.Get());
      Step(3);
    }
    ASSERT_EQ(Kind(), kind);
  }
  void ShotOfStep(const std::string& name) {
    ASSERT_NE(Shown(), nullptr);
    // The pointer rests over the sea, so that no tooltip covers the picture.
    SDL_WarpMouseInWindow(window->Window(), 1200, 780);
    window_events::Shot(*window, "tutorials/" + name, 5);
  }
  static std::shared_ptr<LandForce> Force(const char* nickName) {
    return GD::GetForce(std::optional<std::string>(nickName));
  }
};

struct Lesson {
  ScenarioTitle title;
  const char* name;
  K first;
  K action;
};
// gtest would print the lesson's bytes, the address of its name among them.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class BattleLessonWindowTest : public BattleTutorialsWindowTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(BattleLessonWindowTest, ShowsItsFirstStepAndAStepThatAsksForAnAction) {
  const Lesson& c = GetParam();
  Start(c.title);
  EXPECT_EQ(Kind(), c.first);
  ShotOfStep(std::string(c.name) + "_1_first.png");
  NextUntil(c.action);
  TutorialBaseComponent* panel = Shown();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_Target->Object()->ActiveSelf()) << "an action step offers no Next";
  if (c.title == ScenarioTitle::Tutorial_LandCombat) {
    // The attack declared: the next-phase button is offered and pulses.
    auto rows = engine::SceneObjectExtensions::FindComponentsInScene<ContextMenuActionLandAttack>(true);
    ASSERT_FALSE(rows.empty());
    auto french = LandForce::Forces(SideType::ProFrench);
    rows.front()->Set(french.ToList().front());
    rows.front()->OnClick();
    Step(3);
  }
  ShotOfStep(std::string(c.name) + "_2_action.png");
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, BattleLessonWindowTest,
    ::testing::Values(Lesson{ScenarioTitle::Tutorial_LandAttack, "land_attack", K::LandAttack_Init, K::LandAttack_Do},
                      Lesson{ScenarioTitle::Tutorial_LandCombat, "land_combat", K::LandCombat_Intro,
                             K::LandCombat_Intro},
                      Lesson{ScenarioTitle::Tutorial_Retreat, "retreat", K::Retreat_Mandatory, K::Retreat_DoRetreat},
                      Lesson{ScenarioTitle::Tutorial_JoinBattle, "join_battle", K::JoinBattle_Case1, K::JoinBattle_Do1},
                      Lesson{ScenarioTitle::Tutorial_Assault, "assault", K::Assault_Intro, K::Assault_InCity}),
    [](const ::testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

TEST_F(BattleTutorialsWindowTest, TheOptionsButtonLeavesTheAssaultHalfWayForTheMainMenu) {
  Start(ScenarioTitle::Tutorial_Assault);
  NextUntil(K::Assault_InCity);
  auto rows = engine::SceneObjectExtensions::FindComponentsInScene<ContextMenuActionCity>(true);
  ASSERT_FALSE(rows.empty());
  rows.front()->Set(Force("CITY1"));
  ASSERT_TRUE(rows.front()->offered());
  rows.front()->OnClick();
  Step(3);
  NextUntil(K::Assault_AllInCity);
  auto* organisation = scene.hud->GetWindow<OrganizeTaskForceViewController>();
  ASSERT_TRUE(organisation && organisation->isVisible());
  ShotOfStep("assault_3_all_in_city.png");
  // Every stack of the garrison moved inside, then the organisation confirmed with the mouse.
  for (int i = 0; i < 8 && !organisation->_ListUnitsLeft->Pieces().empty(); ++i) {
    organisation->_ListUnitsLeft->Pieces().front()->Tap();
    Step(2);
    Click(organisation->_LeftToRight);
    Step(3);
  }
  ASSERT_TRUE(organisation->_Validate->Object()->ActiveSelf());
  ShotOfStep("assault_4_validate_offered.png");
  Click(organisation->_Validate);
  Step(5);
  ASSERT_EQ(Kind(), K::Assault_InCity2);
  ShotOfStep("assault_5_second_city.png");
  auto options = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelOptions>(scene.hud->Object());
  ASSERT_FALSE(options.empty());
  Click(options.front()->Object()->GetComponent<UIButton>());
  for (int i = 0; i < 300 && !scene.mainMenu->isVisible(); ++i) Step();
  ASSERT_TRUE(scene.mainMenu->isVisible());
  EXPECT_FALSE(Channel()->isActive());
  EXPECT_EQ(GD::scenario(), nullptr);
  EXPECT_TRUE(scene.hud->authorizedActions().empty());
  EXPECT_FALSE(scene.hud->IsCommandPanelVisible()) << "the command panel belongs to the game left";
  window_events::Shot(*window, "tutorials/assault_6_left_for_main_menu.png", 5);
}

}  // namespace
}  // namespace menu_window_test
