// The panels of the HUD against the step lists: every kind a list uses has its panel, the kinds
// that teach an action or show counters have the panel of their own class, and the rules panel
// that no list shows works when a step gives it its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "help/RulePageViewController.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "help/tutorials/TutorialHighlightPanels.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "help/tutorials/TutorialPanels.h"
#include "hud/HUDFixture.h"
#include "infra/LocalizeManager.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"

namespace {

using K = TutorialStepType;

// These tests read the panels straight out of the built HUD and compare their _stepID with step
// kinds, so a kind with no panel or with two shows up as a wrong count. The tests with tables only
// state which class is expected; the lookup itself is in the helpers below.
class TutorialPanelCatalogueTest : public hud_test::HUDTest {
 protected:
  // Collected afresh on each call, and panels that are not shown are included. The pointers belong
  // to the HUD's objects, so callers must not delete them or keep them beyond the HUD.
  std::vector<TutorialBaseComponent*> Panels() const {
    return engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(hud->Object());
  }
  // The panels serving the kind, the stand-in left out.
  std::vector<TutorialBaseComponent*> Serving(K kind) const {
    std::vector<TutorialBaseComponent*> found;
    for (auto* panel : Panels())
      if (panel->_stepID == kind && !dynamic_cast<TutorialFallbackPanel*>(panel)) found.push_back(panel);
    return found;
  }
  // Written out by hand: a new lesson's kinds are checked only once its list is added here.
  static std::vector<TutorialStepList> TheTwelveLists() {
    using T = TutorialStep;
    return {T::GetStepsForAttritionTutorial(),
            T::GetStepsForMovementTutorial(),
            T::GetStepsForForcedMarchingTutorial(),
            T::GetStepsForOverrunTutorial(),
            T::GetStepsForSupplyTutorial(),
            T::GetStepsForLandAttackTutorial(),
            T::GetStepsForLandCombatTutorial(),
            T::GetStepsForRetreatTutorial(),
            T::GetStepsForJoinBattleTutorial(),
            T::GetStepsForAssaultTutorial(),
            T::GetStepsForLeaderCasualtiestTutorial(),
            T::GetStepsForEntrenchmentTutorial()};
  }
  // One row of an expected table. The predicate hides the class it tests for, so the name travels
  // beside it for the failure message and takes no part in the check.
  struct OwnPanel {
    K kind;
    std::function<bool(TutorialBaseComponent*)> isItsClass;
    const char* name;
  };
  // P cannot be deduced from the arguments, so each row has to spell it out.
  template <class P>
  static OwnPanel Of(K kind, const char* name) {
    // typeid on the dereferenced pointer gives the panel's dynamic type and asks for exactly P. A
    // dynamic_cast would also accept a class derived from P, and so would miss a panel replaced by
    // a subclass.
    return {kind, [](TutorialBaseComponent* panel) { return typeid(*panel) == typeid(P); }, name};
  }
  // A wrong count returns from this helper at once and leaves the remaining rows unchecked, while
  // a wrong class is only recorded and the loop goes on.
  void ExpectServedByItsOwnClass(const std::vector<OwnPanel>& table) const {
    for (const OwnPanel& row : table) {
      SCOPED_TRACE(EnumName(row.kind));
      auto serving = Serving(row.kind);
      // Also guards front(), which is undefined on an empty vector.
      ASSERT_EQ(serving.size(), 1u);
      EXPECT_TRUE(row.isItsClass(serving.front()))
          << "served by " << typeid(*serving.front()).name() << " instead of " << row.name;
    }
  }
};

TEST_F(TutorialPanelCatalogueTest, EveryKindOfTheTwelveListsHasExactlyOnePanel) {
  L::SetLocale(Language::English);
  // A set, since lists may share a kind; each kind is then looked up once.
  std::set<K> kinds;
  for (const auto& list : TheTwelveLists()) {
    // An empty list would add no kinds and so pass unnoticed.
    ASSERT_FALSE(list.empty());
    for (const auto& step : list) kinds.insert(step->stepID);
  }
  // None is what a panel tied to no step carries, as the rules panel does below, so a step of that
  // kind would match such panels.
  EXPECT_FALSE(kinds.contains(K::None));
  // Not fatal, so one run names every kind whose count is 0 or more than 1.
  for (K kind : kinds) EXPECT_EQ(Serving(kind).size(), 1u) << EnumName(kind);
}

TEST_F(TutorialPanelCatalogueTest, TheMapLessonsKindsAreServedByTheirOwnPanels) {
  // For the Supply_MP3 row, Serving must return a single panel and its dynamic type must be
  // TutorialSupply3MPComponent. Class and string are separate arguments, so renaming a class means
  // changing both.
  ExpectServedByItsOwnClass({
      Of<TutorialAttrtionDRMBonusComponent>(K::Attrition_ModifierPositive, "TutorialAttrtionDRMBonusComponent"),
      Of<TutorialAttrtionDRMMinusComponent>(K::Attrition_ModifierNegative, "TutorialAttrtionDRMMinusComponent"),
      Of<TutorialAttritionIntroComponent>(K::Attrition_Intro, "TutorialAttritionIntroComponent"),
      Of<TutorialAttritionSegmentComponent>(K::Attrition_Segment, "TutorialAttritionSegmentComponent"),
      Of<TutorialAttritionTableComponent>(K::Attrition_Table, "TutorialAttritionTableComponent"),
      Of<TutorialAttritionLeaveTableComponent>(K::Attrition_LeaveTable, "TutorialAttritionLeaveTableComponent"),
      Of<TutorialSupplyPathComponent>(K::Supply_Path, "TutorialSupplyPathComponent"),
      Of<TutorialSupplySourceComponent>(K::Supply_Source, "TutorialSupplySourceComponent"),
      Of<TutorialSupply3MPComponent>(K::Supply_MP3, "TutorialSupply3MPComponent"),
      Of<TutorialSupplyDepotComponent>(K::Supply_Depot, "TutorialSupplyDepotComponent"),
      Of<TutorialSupplyOutOfSupplyComponent>(K::Supply_OutOfSupply, "TutorialSupplyOutOfSupplyComponent"),
      Of<TutorialSupplyEnemySPComponent>(K::Supply_EnemySP, "TutorialSupplyEnemySPComponent"),
      Of<TutorialMoveInfantryComponent>(K::Move_I, "TutorialMoveInfantryComponent"),
      Of<TutorialMoveCavalryComponent>(K::Move_C, "TutorialMoveCavalryComponent"),
      Of<TutorialMoveLeaderInfantryComponent>(K::Move_IL, "TutorialMoveLeaderInfantryComponent"),
      Of<TutorialMoveLeaderComponent>(K::Move_L, "TutorialMoveLeaderComponent"),
      Of<TutorialMoveDoComponent>(K::Move_Do, "TutorialMoveDoComponent"),
      Of<TutorialMoveDetachComponent>(K::Move_Detach, "TutorialMoveDetachComponent"),
      Of<TutorialForcedMarchingSelectForceComponent>(K::ForcedMarching_SelectForce,
                                                     "TutorialForcedMarchingSelectForceComponent"),
      Of<TutorialForcedMarchingDestinationComponent>(K::ForcedMarching_Destination,
                                                     "TutorialForcedMarchingDestinationComponent"),
      Of<TutorialForcedMarchingPathComponent>(K::ForcedMarching_Path, "TutorialForcedMarchingPathComponent"),
      Of<TutorialForcedMarchingDieComponent>(K::ForcedMarching_Die, "TutorialForcedMarchingDieComponent"),
      Of<TutorialForcedMarchingResultComponent>(K::ForcedMarching_Result, "TutorialForcedMarchingResultComponent"),
      Of<TutorialOverrunSupplyComponent>(K::Overrun_Supply, "TutorialOverrunSupplyComponent"),
      Of<TutorialOverrunCityComponent>(K::Overrun_City, "TutorialOverrunCityComponent"),
      Of<TutorialOverrunCavalryComponent>(K::Overrun_Cavalry, "TutorialOverrunCavalryComponent"),
      Of<TutorialOverrunDoComponent>(K::Overrun_Do, "TutorialOverrunDoComponent"),
      Of<TutorialEntrechmentCityComponent>(K::Entrenchment_City, "TutorialEntrechmentCityComponent"),
      Of<TutorialEntrechmentMarkComponent>(K::Entrenchment_Mark, "TutorialEntrechmentMarkComponent"),
      Of<TutorialNextPhase>(K::Entrenchment_EndMove, "TutorialNextPhase"),
      Of<TutorialLeaderCasualtiesGoToReinforcementComponent>(K::LeaderLoss_GoToReinforcement,
                                                             "TutorialLeaderCasualtiesGoToReinforcementComponent"),
      Of<TutorialLeaderCasualtiesReinforcementComponent>(K::LeaderLoss_Reinforcement,
                                                         "TutorialLeaderCasualtiesReinforcementComponent"),
  });
}

// The battle lessons' panels come with their own table: none of their kinds falls back to a plain panel.
TEST_F(TutorialPanelCatalogueTest, TheBattleLessonsKindsAreServedByPanelsOfTheirOwn) {
  // Only the kinds are listed: the check is that each panel has some class of its own, not which
  // one.
  const K kinds[] = {K::LandAttack_Do,     K::LandCombat_Intro,  K::LandCombat_Die,     K::LandCombat_GoToLoss,
                     K::Retreat_DoRetreat, K::Retreat_OtherSide, K::Retreat_DoAdvance,  K::Retreat_Mandatory,
                     K::JoinBattle_Case1,  K::JoinBattle_Case2,  K::JoinBattle_Morale,  K::JoinBattle_Do1,
                     K::JoinBattle_Do2,    K::Assault_InCity,    K::Assault_AllInCity,  K::Assault_InCity2,
                     K::Assault_Next,      K::Assault_Die,       K::Assault_NextBattle, K::Assault_Siege,
                     K::Assault_DoSiege};
  for (K kind : kinds) {
    SCOPED_TRACE(EnumName(kind));
    auto serving = Serving(kind);
    ASSERT_EQ(serving.size(), 1u);
    EXPECT_NE(typeid(*serving.front()), typeid(TutorialBaseComponent));
  }
}

TEST_F(TutorialPanelCatalogueTest, TheRulesPanelIsBuiltHiddenAndEndsItsStepWhenARulePageOpens) {
  // Looked up by class, because its _stepID is None and no kind of a list would lead to it.
  auto rules = engine::SceneObjectExtensions::GetComponentsInChildren<TutorialGotoRulespComponent>(hud->Object());
  ASSERT_EQ(rules.size(), 1u);
  TutorialGotoRulespComponent* panel = rules.front();
  EXPECT_EQ(panel->_stepID, K::None);
  // Being set up does not depend on being shown: the panel is ready although no step has called
  // for it.
  EXPECT_TRUE(panel->hasBeenInitiliazed);
  EXPECT_FALSE(panel->isShown());
  // No list shows it; a step of the kind its template gives it does.
  RulePageViewController::Build(hud->_ViewsController->Object());
  hud->_ViewsController->GetViews();
  // Has to be set before the channel starts, as panels are matched to steps by this value. The
  // supply lesson uses this kind too, so another panel may answer to it here; only the rules panel
  // is examined.
  panel->_stepID = K::Supply_Neutral;
  auto tutorial = std::make_shared<TutorialScenario>();
  // The first step requires an action, so it cannot be passed with Next. The End step gives the
  // channel an index 1 to move to, which tells a finished step from a stopped tutorial.
  tutorial->tutorialSteps = {std::make_shared<TutorialStep>(K::Supply_Neutral, "Open the rules", true),
                             std::make_shared<TutorialStep>(K::End, "End", false)};
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  // The channel needs its scenario before Start, which announces the first step.
  channel->SetScenario(tutorial);
  channel->Start();
  Step();
  ASSERT_TRUE(panel->isShown());
  // _Target is the Next button, hidden because the step waits for an action.
  EXPECT_FALSE(panel->_Target->Object()->ActiveSelf());
  auto* button = Panel()->GetCommandPanelButton<CommandPanelRules>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->emphasized());
  // Fatal, since the click further down proves nothing on a button that refuses presses.
  ASSERT_TRUE(button->isEnabled());
  // Another window does not end the step.
  hud->ShowWindow(stubWindow);
  Step();
  // Indexes count from 0, so the first step is still the current one.
  EXPECT_EQ(channel->currentStepIndex(), 0);
  hud->HideCurrentWindow();
  button->OnLeftClick();
  Step();
  // The cast gives null both for no window and for a window of another class, so this covers both.
  EXPECT_NE(dynamic_cast<RulePageViewController*>(hud->CurrentWindow()), nullptr);
  EXPECT_EQ(channel->currentStepIndex(), 1);
  // The End step is of another kind, so the panel hides and takes back what it gave the button:
  // the emphasis and the permission to press it.
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(button->emphasized());
  EXPECT_FALSE(button->isEnabled());
}

}  // namespace
