// The in-game events list: icons of the unseen major events, and the window that shows them one at a time.
#include "hud/HUDInGameEvents.h"

#include "channels/GameGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "widgets/SoundManager.h"
#include "widgets/UIPictures.h"

void UIInGameEvent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // A null event leaves the icon bound to the one it had, so a reused icon changes only when a
  // real event arrives.
  _LogEvent = logEvent;
  hasPicture_ = !logEvent->ImageName().empty();
}

bool UIInGameEvent::WantsAutoOpen() const {
  return _LogEvent && hasPicture_ && _LogEvent->isMajor && _LogEvent->autoOpenWhenMajor;
}

void UIInGameEvent::Show(bool state) {
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

// The icon goes inactive before the callback runs, so by the time the window fills, its event is
// no longer offered in the list.
void UIInGameEvent::OnSelected() {
  Show(false);
  if (onSelected) onSelected(_LogEvent);
}

void UIInGameEventWindow::Show(bool state) {
  // Asking for the current state does nothing, so onClosed fires only when an open window really
  // closes.
  if (!Object() || Object()->ActiveSelf() == state) return;
  Object()->SetActive(state);
  if (!state) {
    // Cleared before the callback, because onClosed may call Set with the next event; clearing
    // afterwards would wipe that new one.
    shown_.reset();
    if (onClosed) onClosed();
  }
}

// Activates the object directly and may refill a window that is already open; onClosed does not
// fire for the event being replaced.
void UIInGameEventWindow::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent || !Object()) return;
  shown_ = logEvent;
  Object()->SetActive(true);
  if (UITextLabel* title = _Title.Get()) title->text = logEvent->Title();
  if (UITextLabel* message = _Message.Get()) message->text = logEvent->Message();
  // Read once the player has it in front of him, not when it was merely listed.
  logEvent->ThisHasJustBeenReadByThisSide(GD::SidePlayedByHumanPlayerOnThisDevice());
  if (HUDManager* hud = HUDManager::Instance()) hud->UpdateView();
}

void HUDInGameEvents::Awake() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // The phase channel is only joined if it already exists, and the flag records that, so OnDestroy
  // removes just what was added.
  if (GE::TryGet(runtime)) {
    runtime->onPlayerPhase.Add(this, &HUDInGameEvents::UpdateView);
    subscribedToPlayerPhase_ = true;
  }
  GE::GetOrCreate<GameGameEvent>()->onOpponentToPlay.Add(this, &HUDInGameEvents::UpdateView);
  subscribed_ = true;
  if (!_WindowPrefab)
    if (auto windows = engine::SceneObjectExtensions::GetComponentsInChildren<UIInGameEventWindow>(Object());
        !windows.empty())
      _WindowPrefab = windows.front();
}

void HUDInGameEvents::OnDestroy() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  if (subscribedToPlayerPhase_ && GE::TryGet(runtime))
    runtime->onPlayerPhase.Remove(this, &HUDInGameEvents::UpdateView);
  // TryGet rather than GetOrCreate, so that teardown never creates a channel merely to leave it.
  std::shared_ptr<GameGameEvent> game;
  if (subscribed_ && GE::TryGet(game)) game->onOpponentToPlay.Remove(this, &HUDInGameEvents::UpdateView);
  subscribedToPlayerPhase_ = subscribed_ = false;
  waiting_.clear();
  _ListRoot = {};
  _WindowPrefab = nullptr;
}

std::vector<std::shared_ptr<LogEvent>> HUDInGameEvents::Events() const {
  std::vector<std::shared_ptr<LogEvent>> events;
  SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
  for (const auto& ev : GD::GetLogEvents())
    if (ev && ev->isMajor && ev->ShouldBeReadBySide(local) && !ev->HasBeenDisplayedToSide(local)) events.push_back(ev);
  return events;
}

std::vector<UIInGameEvent*> HUDInGameEvents::icons() const {
  std::vector<UIInGameEvent*> found;
  if (engine::SceneObject* root = _ListRoot.Get())
    for (const auto& child : root->Children())
      if (!child->IsDestroyed())
        if (auto* icon = child->GetComponent<UIInGameEvent>()) found.push_back(icon);
  return found;
}

UIInGameEvent* HUDInGameEvents::NewIcon() {
  auto object = engine::SceneObject::Create("Event", _ListRoot.Get());
  auto* icon = object->AddComponent<UIInGameEvent>();
  icon->preferredSize = {56, 56};
  return icon;
}

void HUDInGameEvents::UpdateView() {
  if (!_ListRoot) return;
  // Must come before the window is closed: Show(false) runs OnWindowClosed, which would otherwise
  // open the next waiting event in the middle of the refresh.
  waiting_.clear();
  if (UIInGameEventWindow* window = _WindowPrefab.Get()) window->Show(false);
  auto events = Events();
  auto existing = icons();
  // Icons are reused by position. With 5 icons and 3 events, the first three are rebound and the
  // last two hidden; with 2 icons and 4 events, two more are created.
  std::size_t total = std::max(existing.size(), events.size());
  auto select = [this](const std::shared_ptr<LogEvent>& ev) { OnSelectEvent(ev); };
  std::vector<UIInGameEvent*> autoOpen;
  for (std::size_t i = 0; i < total; ++i) {
    UIInGameEvent* icon = i < existing.size() ? existing[i] : nullptr;
    if (i >= events.size()) {
      if (icon) icon->Show(false);
      continue;
    }
    if (!icon) icon = NewIcon();
    icon->onSelected = select;
    icon->Show(true);
    icon->Set(events[i]);
    // Only collected here; opening waits until all icons are bound and the sound has been chosen.
    if (icon->WantsAutoOpen()) autoOpen.push_back(icon);
  }
  // At most one sound per refresh: a lone event plays its own, several share one clip, however
  // many of them ask for sound.
  bool sound = std::any_of(events.begin(), events.end(), [](const auto& ev) { return ev->playSoundWhenMajor; });
  if (sound) {
    if (events.size() == 1)
      events.front()->PlaySound();
    else if (auto* sounds = SoundManager::Instance())
      sounds->PlayAudioClip("SND_Elimination_Leader", -1);
  }
  // The first opens the window; the others wait their turn with their icons still showing.
  for (UIInGameEvent* icon : autoOpen) {
    // Checked anew on each pass, since OnSelected may just have opened the window. With A, B and C
    // to open, A is shown while B and C wait; closing A shows B and leaves C.
    UIInGameEventWindow* window = _WindowPrefab.Get();
    if (window && window->isOpen())
      waiting_.push_back(icon->logEvent());
    else
      icon->OnSelected();
  }
}

void HUDInGameEvents::OnSelectEvent(const std::shared_ptr<LogEvent>& ev) {
  if (!_WindowPrefab)
    if (auto windows = engine::SceneObjectExtensions::GetComponentsInChildren<UIInGameEventWindow>(Object());
        !windows.empty())
      _WindowPrefab = windows.front();
  UIInGameEventWindow* window = _WindowPrefab.Get();
  if (!window) return;
  // An event picked by hand while it waits leaves the queue, so it does not come up a second time.
  std::erase(waiting_, ev);
  // The callback is held by the window, so the handle is tested before `this` is used.
  window->onClosed = [this, alive = Object()->GetHandle()] {
    if (alive) OnWindowClosed();
  };
  window->Set(ev);
}

void HUDInGameEvents::OnWindowClosed() {
  if (waiting_.empty()) return;
  auto next = waiting_.front();
  // Removed before it is opened, so each close moves the queue on by one.
  waiting_.erase(waiting_.begin());
  for (UIInGameEvent* icon : icons())
    if (icon->logEvent() == next && icon->Object()->ActiveSelf()) {
      // Going through the icon hides it as a tap would; without an active icon for the event, the
      // window is opened directly below.
      icon->OnSelected();
      return;
    }
  OnSelectEvent(next);
}

void HUDInGameEvents::HideCurrentWindow() {
  // This counts as an ordinary close, so an event still waiting opens in its place.
  if (UIInGameEventWindow* window = _WindowPrefab.Get()) window->Show(false);
}

bool HUDInGameEvents::isVisible() const {
  UIInGameEventWindow* window = _WindowPrefab.Get();
  return window && window->isOpen();
}
