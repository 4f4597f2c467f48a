// The command panel, its buttons' common part and the side flag.
#include "hud/HUDCommandPanel.h"

#include <exception>

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "hud/HUDManager.h"
#include "hud/ScreenUtil.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/UIPictures.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Side.h"

UIButton* CommandPanelButton::Button() const { return Object() ? Object()->GetComponent<UIButton>() : nullptr; }

void CommandPanelButton::Awake() {
  if (bound_) return;
  bound_ = BindClick(Button(), this, &CommandPanelButton::OnClick) != 0;
}

void CommandPanelButton::Enable(bool state) {
  if (UIButton* button = Button()) button->SetInteractable(state);
}

bool CommandPanelButton::isEnabled() const {
  UIButton* button = Button();
  return button && button->interactable();
}

void CommandPanelNextPhase::OnClick() {
  if (HUDManager* hud = HUDManager::Instance()) hud->GoToNextPhase();
}

void CommandPanelOptions::OnClick() {
  PlayClickSound();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowSubWindow<InGameMenuViewController>(nullptr, nullptr, true);
}

void HUDSideFlag::UpdateFlag() {
  if (!_Image && Object())
    if (auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object()); !images.empty())
      _Image = images.front();
  UIImage* image = _Image.Get();
  if (!image) return;
  SideType side = GD::SidePlayedByHumanPlayerOnThisDevice();
  // In a hot-seat game the flag follows the side whose phase runs, not the device's side.
  if (auto segment = GD::GameSequence()->CurrentSegment();
      segment && segment->side != SideType::None && segment->side != SideType::Both)
    side = segment->side;
  std::string name = Side::FlagImageName(side);
  if (!UIPictures::Exists(name, "flag")) {
    LogUtil::LogMessage("HUDSideFlag: no flag picture " + name, engine::LogType::Warning);
    return;
  }
  image->picture = name;
  image->bundle = "flag";
  if (image->Object()) image->Object()->SetActive(true);
}

void HUDCommandPanel::Awake() {
  FillCommands();
  if (!_Background && Object())
    if (engine::SceneObject* background = Object()->FindChild("Background")) _Background = background->GetHandle();
  if (!_ButtonsVerticalLayoutGroup)
    if (auto columns = engine::SceneObjectExtensions::GetComponentsInChildren<UIVerticalLayout>(Object());
        !columns.empty())
      _ButtonsVerticalLayoutGroup = columns.front();
  if (auto* flag = engine::SceneObjectExtensions::GetComponentInChildrenOnly<HUDSideFlag>(Object());
      flag && flag->Object()->ActiveSelf())
    _Flag = flag;
  UIVerticalLayout* column = _ButtonsVerticalLayoutGroup.Get();
  if (!column) return;
  float aspect = ScreenUtil::AspectRatio();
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
  if (!isVisible()) return false;
  auto* rect = Object()->GetComponent<PanelRect>();
  return rect ? ScreenUtil::IsMousePositionInAnchors(rect->anchorMin, rect->anchorMax, Width())
              : ScreenUtil::IsMousePositionInAnchors({0, 0}, {1, 1}, Width());
}
