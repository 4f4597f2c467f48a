// Full-screen windows.
#include "widgets/BaseViewController.h"

#include "channels/HUDGameEvent.h"
#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "widgets/IHudOperations.h"
#include "widgets/UIToolkit.h"

// Shows and hides a window by switching its scene object on and off, and keeps its event
// subscriptions in step. InitData subscribes the re-anchoring once, however often it is called,
// and that stays on while the window is hidden. Show adds the redraw at player phases, and hiding
// takes it off again. OnDestroy removes both, so neither event keeps a pointer to a dead window.
void BaseViewController::InitData() {
  if (subscribedToSafeArea_) return;
  GE::GetOrCreate<SafeAreaGameEvent>()->onSafeAreaApplied.Add(this, &BaseViewController::AdjustAnchorsToLeftMenu);
  subscribedToSafeArea_ = true;
}

void BaseViewController::OnDestroy() {
  std::shared_ptr<SafeAreaGameEvent> safeArea;
  if (subscribedToSafeArea_ && GE::TryGet(safeArea))
    safeArea->onSafeAreaApplied.Remove(this, &BaseViewController::AdjustAnchorsToLeftMenu);
  subscribedToSafeArea_ = false;
  std::shared_ptr<RuntimeGameEvent> runtime;
  if (GE::TryGet(runtime)) runtime->onPlayerPhase.Remove(this, &BaseViewController::UpdateView);
}

bool BaseViewController::isVisible() const { return Object() && Object()->ActiveSelf(); }

void BaseViewController::Show(bool state, bool withAnimation) {
  // A request for the present state ends here, which keeps UpdateView from being subscribed twice
  // and the command panel from being switched needlessly.
  if (state == isVisible() || !Object()) return;
  auto hud = IHudOperations::Registered();
  if (!state) {
    std::shared_ptr<RuntimeGameEvent> runtime;
    bool inGame = GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded());
    if (hideCommandPanel() && inGame && hud) hud->ShowCommandPanel(withAnimation);
    Object()->SetActive(false);
    if (GE::TryGet(runtime)) runtime->onPlayerPhase.Remove(this, &BaseViewController::UpdateView);
  } else {
    if (hideCommandPanel() && hud) hud->HideCommandPanel(withAnimation);
    Object()->SetActive(true);
    AdjustAnchorsToLeftMenu();
    GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Add(this, &BaseViewController::UpdateView);
  }
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideView();
}

void BaseViewController::OnEscape() {
  if (!MayEscape()) return;
  if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
}

void BaseViewController::AdjustAnchorsToLeftMenu() {
  if (hideCommandPanel() || !Object()) return;
  auto* rect = Object()->GetComponent<RectTransform>();
  if (!rect) return;
  auto hud = IHudOperations::Registered();
  float panelWidth = hud ? hud->CommandPanelWidth() : 0.0f;
  int screenWidth = engine::Screen::Current().width;
  // The anchor is a fraction of the screen width: a panel of 300 on a screen of 1200 gives 0.25.
  // The check avoids dividing by a width of zero.
  rect->anchorMin.x = screenWidth > 0 ? panelWidth / float(screenWidth) : 0.0f;
}
