// The game-event hub: one channel object per channel class, found by type, created on first use.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "infra/CallbackList.h"

// Base of every channel: a little shared state and some callback lists.
class GameEvent {
 public:
  virtual ~GameEvent() = default;
  // Returns the channel's state to the start of a game; subscriptions stay.
  virtual void Reset() {}
};

class GameEventManager {
 public:
  static GameEventManager& Instance();
  // Forgets the hub and every channel (tests).
  static void ResetForTests();

  // The first registered object that is a T (derived classes included), else a new registered T.
  template <class T>
  std::shared_ptr<T> GetOrCreate() {
    if (auto found = Get<T>()) return found;
    auto created = std::make_shared<T>();
    Add(created);
    return created;
  }

  // The first registered object that is a T, or null; never creates one.
  template <class T>
  std::shared_ptr<T> Get() const {
    for (std::size_t i = 0; i < events_.size(); ++i)
      if (auto typed = std::dynamic_pointer_cast<T>(events_[i])) return typed;
    return nullptr;
  }

  template <class T>
  bool TryGet(std::shared_ptr<T>& gameEvent) const {
    gameEvent = Get<T>();
    return gameEvent != nullptr;
  }

  // Unregisters the last registered object that is a T; false when there is none.
  template <class T>
  bool Remove() {
    for (std::size_t i = events_.size(); i-- > 0;)
      if (std::dynamic_pointer_cast<T>(events_[i])) {
        events_.erase(events_.begin() + std::ptrdiff_t(i));
        return true;
      }
    return false;
  }

  // Registers the object at the end, unless one of exactly the same class is registered.
  void Add(std::shared_ptr<GameEvent> gameEvent);
  // Reset of every registered channel, in registration order.
  void Reset();

  std::size_t Count() const { return events_.size(); }
  std::size_t count() const { return events_.size(); }
  // The object at that position; null outside 0..count-1.
  std::shared_ptr<GameEvent> operator[](long index) const;

 private:
  GameEventManager() = default;
  std::vector<std::shared_ptr<GameEvent>> events_;
};

// The static facade over the hub.
class GE {
 public:
  template <class T>
  static std::shared_ptr<T> GetOrCreate() {
    return GameEventManager::Instance().GetOrCreate<T>();
  }
  template <class T>
  static std::shared_ptr<T> Get() {
    return GameEventManager::Instance().Get<T>();
  }
  template <class T>
  static bool TryGet(std::shared_ptr<T>& gameEvent) {
    return GameEventManager::Instance().TryGet<T>(gameEvent);
  }
  template <class T>
  static bool Remove() {
    return GameEventManager::Instance().Remove<T>();
  }
  static void Add(std::shared_ptr<GameEvent> gameEvent) { GameEventManager::Instance().Add(std::move(gameEvent)); }
  static void Reset() { GameEventManager::Instance().Reset(); }
};
