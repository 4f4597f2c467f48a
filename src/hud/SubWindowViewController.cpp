// The base of the HUD's dialogs.
#include "hud/SubWindowViewController.h"

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "screens/menus/IHudOperations.h"
#include "screens/menus/UIButtonActions.h"

// Wires a dialog's validate and cancel buttons to its virtual handlers whenever it is enabled,
// then lets the dialog prepare itself. Show and Hide switch the object at once, ignoring the
// animation argument, and announce on HUDGameEvent only a real change.
void SubWindowViewController::OnEnable() {
  BindButtons();
  OnEnableView();
}

void SubWindowViewController::BindButtons() {
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  for (auto* validate : engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonValidate>(Object()))
    if (!validate->onPointerClick)
      validate->onPointerClick = [this, alive] {
        if (alive) OnConfirm();
      };
  for (auto* cancel : engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonCancel>(Object()))
    if (!cancel->onPointerClick)
      cancel->onPointerClick = [this, alive] {
        if (alive) OnCancel();
      };
}

// The tooltip goes even when the dialog is already visible and nothing else happens.
void SubWindowViewController::Show(bool) {
  if (auto hud = IHudOperations::Registered()) hud->HideTooltip();
  if (isVisible()) return;
  Object()->SetActive(true);
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}

void SubWindowViewController::Hide(bool) {
  if (auto hud = IHudOperations::Registered()) hud->HideTooltip();
  if (!isVisible()) return;
  Object()->SetActive(false);
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}
