// Fields whose changes move one counter, so that answers derived from them are kept until one of
// them changes instead of being checked against them on every read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The counter of the model's watched facts: a nation's side, standing, conqueror or colour, a
// unit's nationality, owner or expeditionary nation, the events a scenario holds. A kept answer
// stores the count it was derived at and is current while the count has not moved.
class ModelFacts {
 public:
  static std::uint64_t Version() { return version_; }
  static void Changed() {
    if (quiet_ == 0) ++version_;
  }

  // While one lives, changes are not counted: for making objects that no kept answer has read
  // yet (a probe's units, cloned from the model), whose set-up would otherwise make every kept
  // answer of the model be worked out again.
  class QuietSetUp {
   public:
    QuietSetUp() { ++quiet_; }
    ~QuietSetUp() { --quiet_; }
    QuietSetUp(const QuietSetUp&) = delete;
    QuietSetUp& operator=(const QuietSetUp&) = delete;
  };

 private:
  static inline std::uint64_t version_ = 1;
  static inline int quiet_ = 0;
};

// A value that reads like T and moves ModelFacts on every assignment that changes it, wherever
// the assignment is written: the rules, the saved-game readers and the tests all assign these
// fields directly.
template <class T>
class Watched {
 public:
  Watched() = default;
  explicit Watched(const T& value) : value_(value) {}
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  Watched& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      ModelFacts::Changed();
    }
    return *this;
  }

  operator const T&() const { return value_; }  // NOLINT: reads like the plain field
  const T& get() const { return value_; }
  bool operator==(const Watched& other) const { return value_ == other.value_; }
  bool operator==(const T& value) const { return value_ == value; }

 private:
  T value_{};
};

// A table whose keys the model's facts read (which events a scenario holds): every change of its
// entries moves ModelFacts. Values written through an iterator are not seen; keys are.
template <class Map>
class WatchedTable : public Map {
 public:
  using Map::Map;
  WatchedTable() = default;
  WatchedTable(const WatchedTable&) = default;
  WatchedTable(WatchedTable&&) noexcept = default;
  WatchedTable& operator=(const WatchedTable& other) {
    Map::operator=(other);
    ModelFacts::Changed();
    return *this;
  }
  WatchedTable& operator=(WatchedTable&& other) noexcept {
    Map::operator=(std::move(other));
    ModelFacts::Changed();
    return *this;
  }
  template <class K>
  auto& operator[](K&& key) {
    ModelFacts::Changed();
    return Map::operator[](std::forward<K>(key));
  }
  template <class... Args>
  auto insert(Args&&... args) {
    ModelFacts::Changed();
    return Map::insert(std::forward<Args>(args)...);
  }
  template <class... Args>
  auto emplace(Args&&... args) {
    ModelFacts::Changed();
    return Map::emplace(std::forward<Args>(args)...);
  }
  template <class... Args>
  auto try_emplace(Args&&... args) {
    ModelFacts::Changed();
    return Map::try_emplace(std::forward<Args>(args)...);
  }
  template <class... Args>
  auto insert_or_assign(Args&&... args) {
    ModelFacts::Changed();
    return Map::insert_or_assign(std::forward<Args>(args)...);
  }
  template <class... Args>
  auto erase(Args&&... args) {
    ModelFacts::Changed();
    return Map::erase(std::forward<Args>(args)...);
  }
  void clear() noexcept {
    ModelFacts::Changed();
    Map::clear();
  }
};

// Enumerations are named and compared as their plain values.
template <class T>
std::string EnumName(const Watched<T>& value) {
  return EnumName(value.get());
}
