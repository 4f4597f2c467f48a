// The next-phase menu and the map-filter dialog.
#include "hud/dialogs/NextPhasePassWindow.h"

#include "hud/CommandPanelButtons.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIToolkit.h"

namespace {

// Builds two modal dialogs under the HUD's sub-window parent, one that ends the phase and one that
// holds the map filters. Each Build makes the dialog object and its title first, then attaches the
// window component, then adds the buttons, because the click handlers are bound to that component
// and need it to exist. Closing runs through the base controller's OnCancel, while passing the
// phase hides the dialog and hands over to the HUD manager.
engine::SceneObject* Dialog(engine::SceneObject* subWindows, const char* name, const char* title, Vector2 anchorMin,
                            Vector2 anchorMax) {
  engine::SceneObject* object = DecisionWidgets::ModalDialog(subWindows, name, 520, anchorMin, anchorMax);
  DecisionWidgets::Title(object, title);
  return object;
}

// Takes the base controller, so both dialogs share it; the key alone decides whether the button
// reads as cancel or as close.
UIButton* CancelButton(engine::SceneObject* dialog, SubWindowViewController* window, const char* key,
                       const char* tooltip) {
  auto buttons = engine::SceneObject::Create("Buttons", dialog);
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* close = DecisionWidgets::TippedButton(buttons.get(), "ButtonCancel", key, tooltip, {220, 50});
  BindClick(close, window, &SubWindowViewController::OnCancel);
  return close;
}

}  // namespace

void NextPhasePassWindow::OnEnableView() { AdaptToMobileFormat(); }

void NextPhasePassWindow::AdaptToMobileFormat() {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  // A phone gets 0.2 to 0.8, which is 60% of the parent each way; other devices get 0.3 to 0.7, or
  // 40%. The second pair repeats what Build passes for the dialog, so the two must change
  // together.
  bool phone = ScreenUtil::GetDeviceType() == DeviceScreenType::Phone;
  rect->anchorMin = phone ? Vector2{0.2f, 0.2f} : Vector2{0.3f, 0.3f};
  rect->anchorMax = phone ? Vector2{0.8f, 0.8f} : Vector2{0.7f, 0.7f};
}

void NextPhasePassWindow::PassPhase() {
  // Hidden before the phase moves on, so the menu is not left open over what the next phase shows.
  // Without a HUD manager the dialog still closes and the phase stays.
  Hide(false);
  if (HUDManager* hud = HUDManager::Instance()) hud->GoToNextPhase();
}

NextPhasePassWindow* NextPhasePassWindow::Build(engine::SceneObject* subWindows) {
  engine::SceneObject* dialog = Dialog(subWindows, "NextPhasePass", "NextPhasePass_Title", {0.3f, 0.3f}, {0.7f, 0.7f});
  auto* window = dialog->AddComponent<NextPhasePassWindow>();
  auto row = engine::SceneObject::Create("Pass", dialog);
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* pass = DecisionWidgets::TippedButton(row.get(), "ButtonPass", "NextPhasePass_Pass",
                                             "NextPhasePass_Pass_Tooltip", {320, 56});
  BindClick(pass, window, &NextPhasePassWindow::PassPhase);
  CancelButton(dialog, window, "Cancel", "NextPhasePass_Cancel_Tooltip");
  return window;
}

MapFilterWindow* MapFilterWindow::Build(engine::SceneObject* subWindows) {
  engine::SceneObject* dialog = Dialog(subWindows, "MapFilters", "MapFilter_Title", {0.3f, 0.25f}, {0.7f, 0.75f});
  auto* window = dialog->AddComponent<MapFilterWindow>();
  auto filters = engine::SceneObject::Create("Filters", dialog);
  filters->AddComponent<UIColumnGroup>()->spacing = 10;
  CommandPanelLayout::BuildFilters(filters.get(), {48, TooltipPositionType::Up, true});
  CancelButton(dialog, window, "Close", "MapFilter_Close_Tooltip");
  return window;
}
