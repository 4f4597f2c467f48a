// The step panels' base over the game's HUD: initialisation, which panel shows, the Next button,
// the end of a tutorial, the authorised actions, reactions chained inside one raise, and the
// stand-in for a step kind that has lost its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "help/tutorials/TutorialPanels.h"
#include "hud/HUDFixture.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "support/TestSupport.h"

namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;
using test_support::LogContains;
using test_support::LoggedMessages;

// A tutorial whose steps the test writes.
class ScriptedTutorial : public TutorialScenario {};

// One scripted step: its kind, and whether the player must act to leave it. Play derives the text
// from the kind, so Supply_Color reads "Text of Supply_Color".
struct StepSpec {
  K kind;
  bool mustAct;
};

// Advances its step at every map-filter announcement.
class AdvanceOnFilter : public TutorialBaseComponent {
 public:
  // The reaction moves the tutorial on while the raise is still running, so the next step's panel
  // subscribes to the same event in the middle of that raise.
  void UpDateTutorialStepUI() override { Watch(&HUDGameEvent::onMapFilter, &AdvanceOnFilter::ReactToPlayerAction); }
  void ReactToPlayerAction() {
    ++reactions;
    GoToNextStep();
  }
  int reactions = 0;
};

// Works on the HUD's real panels and the shared tutorial channel; only the steps are scripted. The
// helpers look panels up afresh in the HUD's object tree at each call, so panels that a test adds
// or destroys are taken into account.
class TutorialPanelBaseTest : public hud_test::HUDTest {
 protected:
  std::shared_ptr<TutorialGameEvent> Channel() { return GE::GetOrCreate<TutorialGameEvent>(); }
  // The scenario must be set on the channel before Start. The final Step lets the scene run once,
  // so callers find the first step already announced.
  void Play(const std::vector<StepSpec>& steps) {
    auto tutorial = std::make_shared<ScriptedTutorial>();
    for (const StepSpec& spec : steps)
      tutorial->tutorialSteps.push_back(
          std::make_shared<TutorialStep>(spec.kind, "Text of " + EnumName(spec.kind), spec.mustAct));
    Channel()->SetScenario(tutorial);
    Channel()->Start();
    Step();
  }
  std::vector<TutorialBaseComponent*> Panels() const {
    return engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(hud->Object());
  }
  TutorialBaseComponent* PanelOf(K kind) const {
    for (auto* panel : Panels())
      if (panel->_stepID == kind && !dynamic_cast<TutorialFallbackPanel*>(panel)) return panel;
    return nullptr;
  }
  std::vector<TutorialBaseComponent*> Shown() const {
    std::vector<TutorialBaseComponent*> shown;
    for (auto* panel : Panels())
      if (panel->isShown()) shown.push_back(panel);
    return shown;
  }
  // Reads the button's own active flag rather than its visibility on screen, so the answer also
  // holds for a panel that is itself hidden.
  static bool NextShown(TutorialBaseComponent* panel) {
    return panel && panel->_Target && panel->_Target->Object()->ActiveSelf();
  }
  // Takes the first label found under the panel, so the step's text has to come before any other
  // label, such as one on the button. Empty when there is none.
  static std::string TextOf(TutorialBaseComponent* panel) {
    auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(panel->Object());
    return labels.empty() ? std::string() : labels.front()->text;
  }
  bool Granted(A kind) const {
    const auto& list = hud->authorizedActions();
    return std::find(list.begin(), list.end(), kind) != list.end();
  }
  // A panel of the test's own class, built and initialised beside the HUD's panels.
  template <class Panel>
  Panel* AddPanel(K kind) {
    // Hung under the HUD's own holder so that Panels() finds it too. Init is called by hand, after
    // the kind is set, because the HUD has already initialised its panels. The HUD's panel of the
    // same kind stays, so tests keep the returned pointer instead of asking PanelOf.
    engine::SceneObject* holder = hud->Object()->FindChild("TutorialPanels");
    auto* panel = TutorialPanels::BuildPanelObject(holder, "Test_" + EnumName(kind))->AddComponent<Panel>();
    panel->_stepID = kind;
    panel->Init();
    return panel;
  }
};

TEST_F(TutorialPanelBaseTest, TheHUDInitialisesEveryPanelOnceAndLogsHowManyItFound) {
  auto panels = Panels();
  for (K kind : EnumValues<K>()) {
    if (kind == K::None) continue;
    auto serving = std::count_if(panels.begin(), panels.end(), [kind](TutorialBaseComponent* panel) {
      return panel->_stepID == kind && !dynamic_cast<TutorialFallbackPanel*>(panel);
    });
    EXPECT_EQ(serving, 1) << EnumName(kind);
  }
  EXPECT_TRUE(LogContains("tcs size=" + std::to_string(panels.size())));
  for (auto* panel : panels) {
    SCOPED_TRACE(panel->Object()->Name());
    EXPECT_TRUE(panel->hasBeenInitiliazed);
    EXPECT_FALSE(panel->isShown());
    ASSERT_TRUE(panel->_Target);
    EXPECT_EQ(panel->_Target->Object()->Name(), "Next");
  }
}

TEST_F(TutorialPanelBaseTest, ASecondInitHidesThePanelAndKeepsItsButtonBoundOnce) {
  // Three steps, so that a button bound twice shows up: one press would then go from index 0 to 2
  // instead of 1, without running off the end.
  Play({{K::Move_Blue, false}, {K::Move_Enemy, false}, {K::Move_Terrain, false}});
  TutorialBaseComponent* panel = PanelOf(K::Move_Blue);
  ASSERT_TRUE(panel->isShown());
  panel->Init();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(Channel()->currentStepIndex(), 0);
  // Shown again at its step's announcement; one press leaves exactly one step.
  panel->OnNextTutorialStep();
  ASSERT_TRUE(panel->isShown());
  panel->_Target->Click();
  EXPECT_EQ(Channel()->currentStepIndex(), 1);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(TutorialPanelBaseTest, ExactlyThePanelOfTheCurrentKindShowsWithTheStepText) {
  Play({{K::Supply_Color, false}, {K::Supply_Neutral, false}});
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->_stepID, K::Supply_Color);
  EXPECT_EQ(TextOf(shown.front()), "Text of Supply_Color");
  EXPECT_TRUE(LogContains("Step ID = Supply_Color"));
  shown.front()->_Target->Click();
  // No Step() in between: the old panel must hide and the new one show within the click itself.
  shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->_stepID, K::Supply_Neutral);
}

TEST_F(TutorialPanelBaseTest, NextIsShownOnlyOnAStepThatAsksForNoAction) {
  struct Case {
    bool mustAct;
    bool nextShown;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.mustAct);
    Play({{K::Retreat_Color, c.mustAct}, {K::End, false}});
    TutorialBaseComponent* panel = PanelOf(K::Retreat_Color);
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(NextShown(panel), c.nextShown);
    // Ended so that the second case starts from a finished tutorial, and so that no step is
    // current for the check after the loop.
    Channel()->End();
  }
  // Without a current step the button stays hidden.
  TutorialBaseComponent* panel = PanelOf(K::Retreat_Color);
  // Switched on by hand first, so that finding it hidden can only be the work of
  // ShowHideButtonNext.
  panel->_Target->Object()->SetActive(true);
  panel->ShowHideButtonNext();
  EXPECT_FALSE(NextShown(panel));
}

TEST_F(TutorialPanelBaseTest, NextOnTheLastStepEndsTheTutorialAndHidesEveryPanel) {
  Play({{K::Overrun_Intro, false}, {K::End, false}});
  // Compared as a difference, so clicks counted before this point do not matter.
  int clicksBefore = Clicks();
  PanelOf(K::Overrun_Intro)->_Target->Click();
  EXPECT_EQ(Clicks() - clicksBefore, 1);
  ASSERT_TRUE(PanelOf(K::End)->isShown());
  PanelOf(K::End)->_Target->Click();
  EXPECT_FALSE(Channel()->isActive());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialPanelBaseTest, AuthorisationsAreASetAndEveryChangeIsAnnounced) {
  struct Counter {
    int raised = 0;
    void Count() { ++raised; }
  } counter;
  auto channel = GE::GetOrCreate<HUDGameEvent>();
  channel->onAuthorizationUpdated.Add(&counter, &Counter::Count);
  hud->AddAuthorization(A::TFMove);
  hud->AddAuthorization(A::TFMove);
  hud->AddAuthorization(A::BattleDie);
  EXPECT_EQ(hud->authorizedActions(), (std::vector<A>{A::TFMove, A::BattleDie}));
  hud->RemoveAuthorization(A::NoAttack);
  EXPECT_EQ(hud->authorizedActions(), (std::vector<A>{A::TFMove, A::BattleDie}));
  hud->RemoveAuthorization(A::TFMove);
  EXPECT_EQ(hud->authorizedActions(), (std::vector<A>{A::BattleDie}));
  // Three adds and two removes: the repeated TFMove and the removal of NoAttack, which was never
  // granted, are announced although they leave the list unchanged.
  EXPECT_EQ(counter.raised, 5);
  // The counter is a local of this test, so it must leave the channel before it goes out of scope.
  channel->onAuthorizationUpdated.Remove(&counter, &Counter::Count);

  // Unblocked every kind passes; blocked only the listed ones.
  for (A kind : EnumValues<A>()) EXPECT_TRUE(hud->IsActionAuthorized(kind)) << EnumName(kind);
  hud->EnableUIInteractions(false);
  for (A kind : EnumValues<A>()) EXPECT_EQ(hud->IsActionAuthorized(kind), kind == A::BattleDie) << EnumName(kind);
  // With the list empty and the interactions still blocked, no kind passes; an empty list does not
  // mean unrestricted.
  hud->RemoveAuthorization(A::BattleDie);
  for (A kind : EnumValues<A>()) EXPECT_FALSE(hud->IsActionAuthorized(kind)) << EnumName(kind);
}

TEST_F(TutorialPanelBaseTest, WhatOneTutorialGrantedIsGoneWhenItEndsAndWhenTheNextStarts) {
  Play({{K::Move_Do, true}, {K::End, false}});
  hud->AddAuthorization(A::OrganizeForce_Validate);
  hud->AddAuthorization(A::TFMove);
  Channel()->End();
  EXPECT_TRUE(hud->authorizedActions().empty());
  // A grant made outside any tutorial does not open the next one either.
  hud->AddAuthorization(A::TFSelection);
  // Reads the list inside the step's announcement, so a leftover grant that is cleared only after
  // the first step is announced would still be caught.
  struct Probe {
    std::vector<A> atFirstStep;
    HUDManager* hud = nullptr;
    void Read() { atFirstStep = hud->authorizedActions(); }
  } probe{{}, hud};
  Channel()->onNextStep.Add(&probe, &Probe::Read);
  Play({{K::Supply_Color, false}, {K::End, false}});
  Channel()->onNextStep.Remove(&probe, &Probe::Read);
  EXPECT_TRUE(probe.atFirstStep.empty());
  EXPECT_FALSE(Granted(A::TFSelection));
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
}

TEST_F(TutorialPanelBaseTest, AReactionSubscribedDuringARaiseIsFirstCalledAtTheNextRaise) {
  auto* first = AddPanel<AdvanceOnFilter>(K::Supply_Effects);
  auto* second = AddPanel<AdvanceOnFilter>(K::Move_Size);
  Play({{K::Supply_Effects, true}, {K::Move_Size, true}, {K::Move_Allowance, false}});
  ASSERT_TRUE(first->isShown());
  auto filter = GE::GetOrCreate<HUDGameEvent>();
  // Were the second panel called in this same raise, one announcement would carry the tutorial
  // past Move_Size straight to Move_Allowance.
  filter->onMapFilter.Raise();
  // The first panel left its step inside the raise; the second, subscribed then, waits.
  EXPECT_EQ(first->reactions, 1);
  EXPECT_EQ(second->reactions, 0);
  EXPECT_EQ(Channel()->GetCurrentStep()->stepID, K::Move_Size);
  EXPECT_TRUE(second->isShown());
  filter->onMapFilter.Raise();
  EXPECT_EQ(first->reactions, 1);
  EXPECT_EQ(second->reactions, 1);
  EXPECT_EQ(Channel()->GetCurrentStep()->stepID, K::Move_Allowance);
  // Leaving the step dropped the watch: later raises reach neither panel.
  filter->onMapFilter.Raise();
  EXPECT_EQ(second->reactions, 1);
}

TEST_F(TutorialPanelBaseTest, AStepKindThatLostItsPanelIsShownByThePlainStandInLoggedOnce) {
  PanelOf(K::LandAttack_Hexes)->Object()->Destroy();
  Play({{K::LandAttack_Hexes, true}, {K::LandAttack_Hexes, false}, {K::End, false}});
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  auto* standIn = dynamic_cast<TutorialFallbackPanel*>(shown.front());
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(TextOf(standIn), "Text of LandAttack_Hexes");
  // Even a step that asks for an action: nothing else could end it.
  EXPECT_TRUE(NextShown(standIn));
  standIn->_Target->Click();
  EXPECT_EQ(Channel()->currentStepIndex(), 1);
  // Still shown because the second step has the same missing kind; it hides only when End, which
  // has its own panel, takes over.
  EXPECT_TRUE(standIn->isShown());
  standIn->_Target->Click();
  EXPECT_FALSE(standIn->isShown());
  ASSERT_NE(PanelOf(K::End), nullptr);
  EXPECT_TRUE(PanelOf(K::End)->isShown());
  auto messages = LoggedMessages();
  EXPECT_EQ(std::count_if(
                messages.begin(), messages.end(),
                [](const std::string& m) { return m.find("LandAttack_Hexes: a plain panel") != std::string::npos; }),
            1);
}

}  // namespace
