// The command panel, its buttons' common part and the side flag.
#include "hud/HUDCommandPanel.h"

#include <exception>

#include "channels/HUDGameEvent.h"
#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

// Prefers the button on the command's own object, as AddButton builds it, and otherwise takes the
// first one found below. The search runs on every call and may give null, so callers must test the
// result.
UIButton* CommandPanelButton::Button() const {
  if (!Object()) return nullptr;
  if (auto* own = Object()->GetComponent<UIButton>()) return own;
  auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(Object());
  return buttons.empty() ? nullptr : buttons.front();
}

// These assignments run after the initializers in the class and win over them, so a new limit has
// to be set here as well.
CommandPanelButton::CommandPanelButton() {
  longClickLimit = 0.6f;
  afterLongClickLimit = 1.4f;
}

double CommandPanelButton::Now() { return engine::Engine::Instance().Time(); }

// Binds the gestures once. Without a button it leaves before setting bound_, so a later call can
// still bind; with bound_ set, a second call adds no second set of handlers.
void CommandPanelButton::Awake() {
  if (bound_) return;
  UIButton* button = Button();
  if (!button || !Object()) return;
  bound_ = true;
  button->rawPointer = true;
  // The handlers hold a bare this pointer and may outlive the command. The handle tells whether
  // the object still exists, so it has to be tested before any member is used.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  button->onPointerDown.Add([this, alive] {
    if (alive) OnPointerDown();
  });
  button->onPointerUp.Add([this, alive](bool right) {
    if (alive) OnPointerUp(right);
  });
  button->onPointerExit.Add([this, alive] {
    if (alive) OnPointerExit();
  });
  // Enter on the focused button: a left click, as a mouse click would give.
  button->onClick.Add([this, alive] {
    // This path does not pass through OnPointerUp, so it repeats the tests for an active and
    // interactable button itself.
    if (alive && Interactable() && ObjectActive()) OnLeftClick();
  });
}

void CommandPanelButton::Start() {
  if (subscribed_) return;
  subscribed_ = true;
  GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Add(this, &CommandPanelButton::ReactToNextPhase);
}

void CommandPanelButton::OnDestroy() {
  if (subscribed_)
    if (auto runtime = GE::Get<RuntimeGameEvent>())
      runtime->onPlayerPhase.Remove(this, &CommandPanelButton::ReactToNextPhase);
  subscribed_ = false;
  // A pending long press would call back into this command, so it is cancelled along with the
  // subscription.
  if (Object()) engine::Engine::Instance().CancelDelayedCalls(Object(), "OnLongClick");
  _SelectedGraphic = {};
  _EmphasizedGraphic = {};
}

void CommandPanelButton::OnPointerDown() {
  if (!Interactable() || !ObjectActive()) return;
  pressed_ = true;
  // A new press replaces the timer of an earlier one, so that two long clicks cannot be pending at
  // once.
  engine::Engine::Instance().CancelDelayedCalls(Object(), "OnLongClick");
  // With the limit of 0.6, a press at 10.0 fires at 10.6 unless a release or leaving the button
  // cancels it first.
  engine::Engine::Instance().DelayedCall(Object()->GetHandle(), "OnLongClick", longClickLimit, [this] {
    if (pressed_) OnLongClick();
  });
}

// Dropping the press does two things: the timer no longer fires, and a release that comes after
// the pointer returns is not taken for a click.
void CommandPanelButton::OnPointerExit() {
  pressed_ = false;
  if (Object()) engine::Engine::Instance().CancelDelayedCalls(Object(), "OnLongClick");
}

void CommandPanelButton::OnPointerUp(bool rightButton) {
  // A release on the command leaves it no keyboard focus: held without a ring, the focus would let
  // a Return pressed later give the command again, unseen (Next phase once more, and the next
  // phase asking whether to go on without a move).
  UINavigation& navigation = UINavigation::Instance();
  if (!navigation.ringVisible() && navigation.IsFocused(Button())) navigation.ClearFocus();
  // The old value is kept because the press must end here even when one of the tests below turns
  // the click down.
  bool wasPressed = pressed_;
  pressed_ = false;
  if (Object()) engine::Engine::Instance().CancelDelayedCalls(Object(), "OnLongClick");
  // A release after the pointer left the button is not a click.
  if (!wasPressed || !Interactable() || !ObjectActive()) return;
  // With the limit of 1.4 and a long click at 10.6, a release at 11.5 is 0.9 seconds later and is
  // swallowed, while one at 12.1 is 1.5 seconds later and counts as a click.
  if (longClickFired_ && Now() - longClickStart < afterLongClickLimit) return;
  if (rightButton)
    OnRightClick();
  else
    OnLeftClick();
}

// Runs while the pointer is still down and leaves pressed_ set; the release that follows is
// therefore stopped by the time test in OnPointerUp, which relies on the start time noted here.
void CommandPanelButton::OnLongClick() {
  if (Object()) engine::Engine::Instance().CancelDelayedCalls(Object(), "OnLongClick");
  longClickStart = float(Now());
  longClickFired_ = true;
  // The call is virtual, so a command that overrides OnRightClick gets the long press as well.
  OnRightClick();
}

// A command that overrides this loses both the sound and the end of hex picking unless it calls
// this version too.
void CommandPanelButton::OnLeftClick() {
  PlayClickSound();
  if (auto view = GD::mapView())
    if (auto selector = view->MapSelector_()) selector->Stop();
}

void CommandPanelButton::OnRightClick() { PlayClickSound(); }

void CommandPanelButton::Enable(bool state) {
  if (UIButton* button = Button()) button->SetInteractable(state);
  // The redraw comes after the change, so that UpdateView sees the new state of the button.
  UpdateView();
}

// Looks at the active flag of the button's own object, not at its parents, so a button in a hidden
// panel can still answer true.
bool CommandPanelButton::Interactable() const {
  UIButton* button = Button();
  return button && button->Object() && button->Object()->ActiveSelf() && button->interactable();
}

// Selection is shown in two places, the ring object and the button's own flag. Either may be
// missing, and the other is still set.
void CommandPanelButton::SetSelected(bool state) {
  if (engine::SceneObject* graphic = _SelectedGraphic.Get()) graphic->SetActive(state);
  if (UIButton* button = Button()) button->selectedState = state;
}

void CommandPanelButton::SetEmphasize(bool state) {
  if (engine::SceneObject* graphic = _EmphasizedGraphic.Get()) graphic->SetActive(state);
}

// The state is read back from the ring and stored nowhere else, so a command without that graphic
// answers false even after SetEmphasize(true).
bool CommandPanelButton::emphasized() const {
  engine::SceneObject* graphic = _EmphasizedGraphic.Get();
  return graphic && graphic->ActiveSelf();
}

CommandPanelButtonNotification* CommandPanelButton::Notification(int index) const {
  if (!Object() || index < 0) return nullptr;
  auto badges = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelButtonNotification>(Object());
  return index < int(badges.size()) ? badges[index] : nullptr;
}

namespace {
// The badge, or a log line the first time a button is asked for a badge it does not carry.
CommandPanelButtonNotification* Badge(const CommandPanelButton& button, int index, bool& logged) {
  CommandPanelButtonNotification* badge = button.Notification(index);
  // The flag belongs to the button, not to the index: after a missing badge 1 has been logged, a
  // missing badge 2 passes in silence.
  if (!badge && !logged) {
    logged = true;
    LogUtil::LogMessage("CommandPanelButton " + (button.Object() ? button.Object()->Name() : std::string()) +
                            ": no badge " + std::to_string(index),
                        engine::LogType::Warning);
  }
  return badge;
}
}  // namespace

void CommandPanelButton::SetNotification(int value, int index) {
  if (auto* badge = Badge(*this, index, missingBadgeLogged_)) badge->Set(value);
}
void CommandPanelButton::ShowNotification(bool state, int index) {
  if (auto* badge = Badge(*this, index, missingBadgeLogged_)) badge->Show(state);
}
void CommandPanelButton::SetNotificationColor(const Color& color, int index) {
  if (auto* badge = Badge(*this, index, missingBadgeLogged_)) badge->SetColor(color);
}
void CommandPanelButton::SetNotificationTextColor(const Color& color, int index) {
  if (auto* badge = Badge(*this, index, missingBadgeLogged_)) badge->SetTextColor(color);
}

void HUDSideFlag::UpdateFlag() {
  if (!_Image && Object())
    if (auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object()); !images.empty())
      _Image = images.front();
  UIImage* image = _Image.Get();
  if (!image) return;
  // The starting choice is the device's side. A segment marked None or Both names no single side
  // to show, so it leaves this choice standing.
  SideType side = GD::SidePlayedByHumanPlayerOnThisDevice();
  // In a hot-seat game the flag follows the side whose phase runs, not the device's side.
  if (auto segment = GD::GameSequence()->CurrentSegment();
      segment && segment->side != SideType::None && segment->side != SideType::Both)
    side = segment->side;
  std::string name = Side::FlagImageName(side);
  // The test comes before the image is touched, so a missing picture leaves the flag shown so far
  // in place.
  if (!UIPictures::Exists(name, "flag")) {
    LogUtil::LogMessage("HUDSideFlag: no flag picture " + name, engine::LogType::Warning);
    return;
  }
  image->picture = name;
  image->bundle = "flag";
  if (image->Object()) image->Object()->SetActive(true);
}

// References that are already set are kept; only empty ones are looked up among the children.
void HUDCommandPanel::Awake() {
  FillCommands();
  if (!_Background && Object())
    if (engine::SceneObject* background = Object()->FindChild("Background")) _Background = background->GetHandle();
  if (!_ButtonsVerticalLayoutGroup)
    if (auto columns = engine::SceneObjectExtensions::GetComponentsInChildren<UIVerticalLayout>(Object());
        !columns.empty())
      _ButtonsVerticalLayoutGroup = columns.front();
  // A flag whose object is switched off is not taken, and UpdateFlag then does nothing for this
  // panel.
  if (auto* flag = engine::SceneObjectExtensions::GetComponentInChildrenOnly<HUDSideFlag>(Object());
      flag && flag->Object()->ActiveSelf())
    _Flag = flag;
  UIVerticalLayout* column = _ButtonsVerticalLayoutGroup.Get();
  if (!column) return;
  float aspect = ScreenUtil::AspectRatio();
  // The phone test comes first, so the aspect ratio plays no part there. A screen that is neither
  // wide nor narrow keeps the column's own spacing and margins.
  if (ScreenUtil::GetDeviceType() == DeviceScreenType::Phone) {
    column->spacing = 18;
  } else if (ScreenUtil::IsWideScreen(aspect)) {
    column->spacing = 18;
    column->paddingBottom = 10;
  } else if (ScreenUtil::IsNarrowScreen(aspect)) {
    column->paddingTop = 20;
    column->spacing = 30;
  }
}

void HUDCommandPanel::OnEnable() { GE::GetOrCreate<HUDGameEvent>()->SendHUDCommandPanelEnabled(); }

void HUDCommandPanel::FillCommands() {
  // Clearing first lets the list be filled again after buttons are added, without duplicates.
  // GetCommandPanelButton and the calls on every button see just what this list holds.
  _Commands.clear();
  for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelButton>(Object()))
    _Commands.emplace_back(button);
}

void HUDCommandPanel::Show(bool) {
  if (Object()) Object()->SetActive(true);
}

void HUDCommandPanel::Hide(bool) {
  if (Object()) Object()->SetActive(false);
}

float HUDCommandPanel::Width() const {
  engine::SceneObject* background = _Background.Get();
  auto* rect = background ? background->GetComponent<PanelRect>() : nullptr;
  if (!rect) return baseWidth;
  return (rect->anchorMax.x - rect->anchorMin.x) * float(engine::Screen::Current().width);
}

engine::PixelRect HUDCommandPanel::GetLeftMenuRect() const {
  auto screen = engine::Screen::Current();
  engine::PixelRect whole{0, 0, float(screen.width), float(screen.height)};
  engine::SceneObject* background = _Background.Get();
  if (auto* rect = background ? background->GetComponent<RectTransform>() : nullptr) return rect->RectIn(whole);
  // Without a background rectangle the menu counts as a strip at the left edge, as wide as Width
  // says and as high as the screen.
  return {0, 0, Width(), float(screen.height)};
}

void HUDCommandPanel::UpdateFlag() {
  if (HUDSideFlag* flag = _Flag.Get()) flag->UpdateFlag();
}

void HUDCommandPanel::UpdateView2() {
  UpdateFlag();
  for (const auto& ref : _Commands)
    if (CommandPanelButton* button = ref.Get()) button->UpdateView();
}

void HUDCommandPanel::ReactToNextPhase() {
  for (const auto& ref : _Commands)
    if (CommandPanelButton* button = ref.Get()) button->ReactToNextPhase();
}

namespace {
// Runs the change on every button; a button gone or failing is logged and skipped.
template <class F>
void EachButton(const std::vector<InterfaceRef<CommandPanelButton>>& buttons, const char* what, F change) {
  for (const auto& ref : buttons) {
    CommandPanelButton* button = ref.Get();
    if (!button) {
      LogUtil::LogMessage(std::string("HUDCommandPanel ") + what + ": a button is gone", engine::LogType::Warning);
      continue;
    }
    // The try block lies inside the loop, so an exception from one button is logged and the next
    // button still gets its change.
    try {
      change(button);
    } catch (const std::exception& e) {
      LogUtil::LogException(e);
    }
  }
}
}  // namespace

void HUDCommandPanel::EnableInteractions(bool state) {
  EachButton(_Commands, "EnableInteractions", [state](CommandPanelButton* button) { button->Enable(state); });
}

void HUDCommandPanel::EmphasizeAll(bool state) {
  EachButton(_Commands, "EmphasizeAll", [state](CommandPanelButton* button) { button->SetEmphasize(state); });
}

bool HUDCommandPanel::IsMousePositionInRect() const {
  // Visibility also proves that the object exists, which the next line depends on.
  if (!isVisible()) return false;
  auto* rect = Object()->GetComponent<PanelRect>();
  return rect ? ScreenUtil::IsMousePositionInAnchors(rect->anchorMin, rect->anchorMax, Width())
              : ScreenUtil::IsMousePositionInAnchors({0, 0}, {1, 1}, Width());
}
