// The step panel base: showing the panel of the current step, its Next button, and the helpers
// through which panels open the interface step by step.
#include "help/tutorials/TutorialBaseComponent.h"

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "hud/HUDManager.h"
#include "infra/LogUtil.h"
#include "scenario/TutorialGameEvent.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "widgets/LinkHandlers.h"
#include "widgets/UIToolkit.h"

namespace {

// Drives a panel through its life: Init hides it and subscribes once, then each tutorial
// announcement makes it compare the current step's ID with its own _stepID and either hide or show
// itself. A matching panel sets its text and Next button before UpDateTutorialStepUI prepares the
// interface. GoToNextStep reverses this, cleaning up and dropping the watches before the next
// announcement. The static helpers look up the HUD, map or force at each call and do nothing when
// it is absent.
std::shared_ptr<LandForce> Nicknamed(const std::string& nickName) { return GD::GetForce(std::optional(nickName)); }

}  // namespace

// Harmless after OnDestroy has already unsubscribed, because subscribed_ is false by then.
TutorialBaseComponent::~TutorialBaseComponent() { UnsubscribeFromTutorial(); }

void TutorialBaseComponent::Init() {
  Hide();
  if (hasBeenInitiliazed) return;
  auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(Object());
  if (!buttons.empty()) {
    // The first button among the children is taken as Next, so the order of the panel's children
    // matters.
    _Target = buttons.front();
    BindClick(buttons.front(), this, &TutorialBaseComponent::GoToNextStep);
  }
  auto tutorial = GE::GetOrCreate<TutorialGameEvent>();
  tutorial->onNextStep.Add(this, &TutorialBaseComponent::OnNextTutorialStep);
  tutorial->onEnd.Add(this, &TutorialBaseComponent::OnEndTutorial);
  // Kept weakly: the panel does not prolong the channel's life, yet later unsubscribes from the
  // very channel it joined.
  tutorial_ = tutorial;
  subscribed_ = true;
  hasBeenInitiliazed = true;
}

void TutorialBaseComponent::Show() {
  if (Object()) Object()->SetActive(true);
}

void TutorialBaseComponent::Hide() {
  if (Object()) Object()->SetActive(false);
}

void TutorialBaseComponent::ShowNext(bool state) {
  UIButton* button = _Target.Get();
  if (button) button->Object()->SetActive(state);
}

bool TutorialBaseComponent::isShown() const { return Object() && Object()->ActiveSelf(); }

void TutorialBaseComponent::OnDestroy() {
  UnwatchAll();
  UnsubscribeFromTutorial();
}

void TutorialBaseComponent::UnsubscribeFromTutorial() {
  if (!subscribed_) return;
  subscribed_ = false;
  // An expired channel took its callback lists with it, so nothing is left to remove.
  auto tutorial = tutorial_.lock();
  if (!tutorial) return;
  tutorial->onNextStep.Remove(this, &TutorialBaseComponent::OnNextTutorialStep);
  tutorial->onEnd.Remove(this, &TutorialBaseComponent::OnEndTutorial);
}

// The channel the panel subscribed to; every panel asks it at every announcement, so it is kept
// rather than looked up among the hub's channels.
std::shared_ptr<TutorialStep> TutorialBaseComponent::CurrentStep() const {
  auto tutorial = tutorial_.lock();
  // Falls back on the hub when Init has not run yet or the stored channel has expired.
  if (!tutorial) GE::TryGet(tutorial);
  return tutorial ? tutorial->GetCurrentStep() : nullptr;
}

void TutorialBaseComponent::SetText(const std::string& text) {
  auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object());
  if (!labels.empty()) labels.front()->text = text;
}

void TutorialBaseComponent::GoToNextStep() {
  PlayClickSound();
  UpDateUIBeforeGoingToNextStep();
  // Must come before NextStep: if this same panel also serves the next step, the announcement
  // makes it add new watches, and dropping them afterwards would leave that step deaf to the
  // player.
  UnwatchAll();
  GE::GetOrCreate<TutorialGameEvent>()->NextStep();
}

void TutorialBaseComponent::ShowHideButtonNext() {
  auto step = CurrentStep();
  // A step with a required action offers no Next, since the player's action has to end it. Without
  // a current step the button is hidden too.
  ShowNext(step && !step->requiredAction);
}

void TutorialBaseComponent::OnNextTutorialStep() {
  auto step = CurrentStep();
  if (!step || step->stepID != _stepID) {
    Hide();
    return;
  }
  LogUtil::LogMessage("Step ID = " + EnumName(step->stepID));
  Show();
  SetText(step->text);
  ShowHideButtonNext();
  // Runs last, so a panel can still change the text or the button set just above.
  UpDateTutorialStepUI();
}

void TutorialBaseComponent::OnEndTutorial() { Hide(); }

void TutorialBaseComponent::UnwatchAll() {
  // The list is emptied before the removers run, so a change to watches_ during the loop cannot
  // invalidate the iteration.
  auto watches = std::move(watches_);
  watches_.clear();
  for (const auto& remove : watches) remove();
}

// --- Helpers of the panels ------------------------------------------------------------------------

void TutorialBaseComponent::Highlight(const std::string& nickName) {
  auto force = Nicknamed(nickName);
  // An unknown nickname leaves both the emphasis and the camera alone.
  if (!force) return;
  ForceDisplayManager::SetEmphasize(force->number, true);
  CenterOnHex(force->hexNumber());
}

void TutorialBaseComponent::Mark(const std::string& nickName) {
  if (auto force = Nicknamed(nickName)) ForceDisplayManager::SetEmphasize(force->number, true);
}

void TutorialBaseComponent::Clear(const std::string& nickName) {
  if (auto force = Nicknamed(nickName)) ForceDisplayManager::SetEmphasize(force->number, false);
}

void TutorialBaseComponent::CenterOnHex(int hexNumber) {
  if (auto focus = IMapFocus::Registered()) focus->CenterOnHex(hexNumber);
}

void TutorialBaseComponent::Grant(HUDAuthorizationType kind) {
  if (HUDManager* hud = HUDManager::Instance()) hud->AddAuthorization(kind);
}

void TutorialBaseComponent::Withdraw(HUDAuthorizationType kind) {
  if (HUDManager* hud = HUDManager::Instance()) hud->RemoveAuthorization(kind);
}

void TutorialBaseComponent::CancelEmphasize() {
  if (HUDCommandPanel* panel = CommandPanel()) panel->CancelEmphasize();
}

HUDCommandPanel* TutorialBaseComponent::CommandPanel() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->_CommandPanel.Get() : nullptr;
}
