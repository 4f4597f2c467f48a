// The step panel of a tutorial: the text of one kind of step, its Next button, and the ways in
// which a panel prepares the map and the interface for the action its step teaches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDStepPanel.h"
#include "infra/CallbackList.h"
#include "infra/GameEvent.h"
#include "infra/InterfaceRef.h"
#include "scenario/TutorialScenario.h"
#include "state/SceneViews.h"

class HUDManager;
class LandForce;
class TutorialGameEvent;
class UIButton;
class UITextLabel;

class TutorialBaseComponent : public engine::Component, public HUDStepPanel {
 public:
  ~TutorialBaseComponent() override;

  // Hides the panel; the first call also binds the Next button and subscribes to the tutorial
  // channel, later calls change nothing else.
  void Init() override;
  void Show();
  void Hide();
  bool isShown() const;
  void OnDestroy() override;

  virtual void SetText(const std::string& text);
  // Cleans up, then has the tutorial announce its next step (or end).
  virtual void GoToNextStep();
  virtual void UpDateUIBeforeGoingToNextStep() {}
  virtual void ShowHideButtonNext();
  virtual void OnNextTutorialStep();
  virtual void UpDateTutorialStepUI() {}
  virtual void OnEndTutorial();

  TutorialStepType _stepID = TutorialStepType::None;
  InterfaceRef<UIButton> _Target;
  bool hasBeenInitiliazed = false;

 protected:
  // --- What panels do to the map and the interface -----------------------------------------------
  // The counter of the force with that nickname drawn with its ring and the camera centred on it;
  // Mark leaves the camera where it is. A nickname that names no force on the map does nothing.
  static void Highlight(const std::string& nickName);
  static void Mark(const std::string& nickName);
  static void Clear(const std::string& nickName);
  static void CenterOnHex(int hexNumber);
  static void Grant(HUDAuthorizationType kind);
  static void Withdraw(HUDAuthorizationType kind);
  // B on: the command panel's button highlighted and enabled; B off: every highlight removed and
  // the button disabled; DisableButton only disables it.
  template <class B>
  static void ButtonOn();
  template <class B>
  static void ButtonOff();
  template <class B>
  static void DisableButton();
  static void CancelEmphasize();
  static HUDCommandPanel* CommandPanel();
  std::shared_ptr<TutorialStep> CurrentStep() const;
  // Shows or hides the Next button, closing its tooltip when it goes.
  void ShowNext(bool state);

  // Subscribes a reaction for as long as the step is shown; GoToNextStep drops every watch after
  // the panel's own clean-up.
  template <class Channel, class Panel>
  void Watch(CallbackList Channel::*list, void (Panel::*reaction)());
  // Drops one watch before the step is left (a reaction that unsubscribes itself).
  template <class Channel, class Panel>
  void Unwatch(CallbackList Channel::*list, void (Panel::*reaction)());
  void UnwatchAll();

 private:
  void UnsubscribeFromTutorial();
  std::vector<std::function<void()>> watches_;
  std::weak_ptr<TutorialGameEvent> tutorial_;
  bool subscribed_ = false;
};

template <class B>
void TutorialBaseComponent::ButtonOn() {
  if (HUDCommandPanel* panel = CommandPanel()) {
    panel->Emphasize<B>();
    panel->EnableInteractions<B>(true);
  }
}

template <class B>
void TutorialBaseComponent::ButtonOff() {
  if (HUDCommandPanel* panel = CommandPanel()) {
    panel->CancelEmphasize();
    panel->EnableInteractions<B>(false);
  }
}

template <class B>
void TutorialBaseComponent::DisableButton() {
  if (HUDCommandPanel* panel = CommandPanel()) panel->EnableInteractions<B>(false);
}

template <class Channel, class Panel>
void TutorialBaseComponent::Watch(CallbackList Channel::*list, void (Panel::*reaction)()) {
  auto channel = GE::GetOrCreate<Channel>();
  Panel* self = static_cast<Panel*>(this);
  (channel.get()->*list).Add(self, reaction);
  std::weak_ptr<Channel> weak = channel;
  watches_.push_back([weak, list, self, reaction] {
    if (auto alive = weak.lock()) (alive.get()->*list).Remove(self, reaction);
  });
}

// Removing an entry that is no longer subscribed changes nothing, so the later UnwatchAll may
// run over it again.
template <class Channel, class Panel>
void TutorialBaseComponent::Unwatch(CallbackList Channel::*list, void (Panel::*reaction)()) {
  if (auto channel = GE::Get<Channel>()) (channel.get()->*list).Remove(static_cast<Panel*>(this), reaction);
}
