// The window stack.
#include "widgets/GameViewController.h"

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "widgets/BaseViewController.h"
#include "widgets/IHudOperations.h"

// Collects once at once, then again on each onViewPrefabLoaded. The hiding at start runs only
// here, over the windows found so far; a later GetViews does not hide what it adds.
void GameViewController::Awake() {
  GetViews();
  GE::GetOrCreate<HUDGameEvent>()->onViewPrefabLoaded.Add(this, &GameViewController::GetViews);
  subscribed_ = true;
  for (int i = 0; i < count(); ++i)
    if (BaseViewController* window = Item(i); window && window->HideAtStart()) window->Hide(true);
}

void GameViewController::OnDestroy() {
  std::shared_ptr<HUDGameEvent> hud;
  // Undoes the subscription only if Awake made it and the channel can still be found.
  if (subscribed_ && GE::TryGet(hud)) hud->onViewPrefabLoaded.Remove(this, &GameViewController::GetViews);
  subscribed_ = false;
  Clear();
}

void GameViewController::GetViews() {
  std::vector<InterfaceRef<BaseViewController>> views;
  for (BaseViewController* window :
       engine::SceneObjectExtensions::GetComponentsInChildren<BaseViewController>(Object()))
    views.emplace_back(window);
  // The new list replaces the old one whole. Even an empty result counts as a list, unlike the
  // state after Clear, where Show returns early.
  _Views = std::move(views);
}

BaseViewController* GameViewController::Item(int index) const {
  if (!_Views || index < 0 || index >= count()) return nullptr;
  return (*_Views)[std::size_t(index)].Get();
}

void GameViewController::InitData() {
  for (int i = 0; i < count(); ++i)
    if (BaseViewController* window = Item(i)) window->InitData();
}

void GameViewController::Show(BaseViewController* window, bool withAnimation) {
  // Comes before the list check, so the tooltip goes even when there is no list.
  if (auto hud = IHudOperations::Registered()) hud->HideTooltip();
  if (!_Views) return;
  for (int i = 0; i < count(); ++i) {
    BaseViewController* each = Item(i);
    if (!each) continue;
    // One pass in list order: with A and C listed and C visible, Show(A) shows A before C is
    // hidden. The requested window gets Show even if it is already visible.
    if (each == window)
      each->Show(withAnimation);
    else if (each->isVisible())
      each->Hide(withAnimation);
  }
}

void GameViewController::HideCurrent() {
  if (BaseViewController* current = Current()) current->Hide(true);
}

BaseViewController* GameViewController::Current() const {
  for (int i = 0; i < count(); ++i)
    if (BaseViewController* window = Item(i); window && window->isVisible()) return window;
  return nullptr;
}

// Windows that are not visible get no second Hide, and the list itself stays.
void GameViewController::HideAll() {
  for (int i = 0; i < count(); ++i)
    if (BaseViewController* window = Item(i); window && window->isVisible()) window->Hide(true);
}
