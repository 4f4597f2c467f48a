// The base of the HUD's dialogs.
#include "widgets/SubWindowViewController.h"

#include "channels/HUDGameEvent.h"
#include "engine/PlatformLog.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "widgets/GameSubWindowViewController.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIToolkit.h"

// Takes a dialog from showing to closing: enabling it binds its buttons, a press runs OnConfirm or
// OnCancel, and OnClose hides it after the caller's callback. Show and Hide both drop the tooltip
// first, but send the HUD event only when the visibility really changes.
void SubWindowViewController::OnEnable() {
  BindButtons();
  OnEnableView();
  hasBeenInitialized = true;
}

void SubWindowViewController::OnDestroy() {
  onValidate = nullptr;
  onCancel = nullptr;
}

void SubWindowViewController::BindButtons() {
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // Only a button without a handler gets one, so enabling the dialog again binds nothing twice and
  // a handler set elsewhere stays.
  for (auto* validate : engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonValidate>(Object()))
    if (!validate->onPointerClick)
      validate->onPointerClick = [this, alive] {
        // The handler belongs to the button and captures a raw this, so the handle is tested
        // before any member is touched.
        if (!alive) return;
        // Set before OnConfirm, whose PlayClickOnce reads it.
        clickPlayed_ = true;
        OnConfirm();
      };
  for (auto* cancel : engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonCancel>(Object()))
    if (!cancel->onPointerClick)
      cancel->onPointerClick = [this, alive] {
        if (!alive) return;
        clickPlayed_ = true;
        OnCancel();
      };
}

void SubWindowViewController::Show(bool) {
  if (auto hud = IHudOperations::Registered()) hud->HideTooltip();
  if (isVisible() || !Object()) return;
  Object()->SetActive(true);
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}

void SubWindowViewController::Hide(bool) {
  if (auto hud = IHudOperations::Registered()) hud->HideTooltip();
  if (!isVisible()) return;
  Object()->SetActive(false);
  // A dialog closed by its own buttons must not leave the map under a backdrop that blocks it.
  for (engine::SceneObject* parent = Object()->Parent(); parent; parent = parent->Parent())
    if (auto* stack = parent->GetComponent<GameSubWindowViewController>()) {
      // Only the nearest enclosing stack is told.
      stack->OnViewHidden(this);
      break;
    }
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}

void SubWindowViewController::Log(const std::string& text) { engine::PlatformLog::Log(text); }

void SubWindowViewController::PlayClickOnce() {
  // The toolkit's button has already clicked for a press that reaches us through it.
  if (!clickPlayed_) PlayClickSound();
  // Cleared on each call, so a later confirm that comes from no button press sounds its own click.
  clickPlayed_ = false;
}

void SubWindowViewController::OnCancel() {
  PlayClickOnce();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  if (onCancel) {
    // Called through a copy: the callback may replace onCancel or destroy the dialog, and a
    // std::function must not be destroyed while it runs.
    auto callback = onCancel;
    callback();
  }
  // The callback may have destroyed the dialog; OnClose would then run on a dead object.
  if (alive) OnClose();
}

void SubWindowViewController::OnConfirm() {
  PlayClickOnce();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  if (onValidate) {
    auto callback = onValidate;
    callback();
  }
  if (alive) OnClose();
}

void SubWindowViewController::ToggleSound() { PlayClickSound(); }

bool SubWindowViewController::IsMousePositionInRect() const {
  if (!isVisible()) return false;
  // The offsets from the anchors are left out: the map only needs the dialog's rough place.
  auto* rect = Object()->GetComponent<PanelRect>();
  // Without a PanelRect the dialog counts as covering the whole screen, anchors 0 to 1.
  return rect ? ScreenUtil::IsMousePositionInAnchors(rect->anchorMin, rect->anchorMax)
              : ScreenUtil::IsMousePositionInAnchors({0, 0}, {1, 1});
}
