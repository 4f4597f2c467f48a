// The game-event hub.
#include "infra/GameEvent.h"

namespace {
// Never destroyed at exit, so that a subscriber torn down during static destruction still
// finds its channel.
GameEventManager*& Slot() {
  // Returned by reference, so that Instance can fill the pointer and ResetForTests can clear it.
  static GameEventManager* instance = nullptr;
  return instance;
}
}  // namespace

GameEventManager& GameEventManager::Instance() {
  if (!Slot()) Slot() = new GameEventManager();
  return *Slot();
}

void GameEventManager::ResetForTests() {
  // References obtained earlier from Instance dangle after this; the next Instance call builds an
  // empty hub.
  delete Slot();
  Slot() = nullptr;
}

void GameEventManager::Add(std::shared_ptr<GameEvent> gameEvent) {
  if (!gameEvent) return;
  const GameEvent& added = *gameEvent;
  // Taken through a reference to a polymorphic object, typeid gives the actual class, so a derived
  // channel can be registered beside its base.
  const std::type_info& type = typeid(added);
  for (const auto& registered : events_) {
    if (!registered) continue;
    const GameEvent& known = *registered;
    if (typeid(known) == type) return;
  }
  events_.push_back(std::move(gameEvent));
}

void GameEventManager::Reset() {
  // The copy keeps the channels alive and the loop valid even if a channel's Reset adds or removes
  // registrations.
  auto snapshot = events_;
  for (auto& gameEvent : snapshot)
    if (gameEvent) gameEvent->Reset();
}

std::shared_ptr<GameEvent> GameEventManager::operator[](long index) const {
  if (index < 0 || std::size_t(index) >= events_.size()) return nullptr;
  return events_[std::size_t(index)];
}
