// The ordered list under every group of units and of forces: land and naval unit groups, land and
// naval force groups.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"

// The items of a group with a stamp that every change of the list takes anew: answers derived
// from the list keep the stamp they were worked out at and are current while it has not moved.
// Only reading is open; each writer below moves the stamp, and Edit hands out the list itself for
// a change made in place (a sort), moving the stamp before the change. Stamps are drawn from one
// counter, so no two lists, nor one list before and after an assignment, ever share one.
template <class Item>
class StampedList {
 public:
  using List = std::vector<Item>;
  using const_iterator = typename List::const_iterator;
  using value_type = Item;

  StampedList() = default;
  explicit StampedList(List items) : items_(std::move(items)) {}
  StampedList(const StampedList& other) : items_(other.items_) {}
  StampedList(StampedList&& other) noexcept : items_(std::move(other.items_)) { other.Moved(); }
  StampedList& operator=(const StampedList& other) {
    items_ = other.items_;
    Moved();
    return *this;
  }
  StampedList& operator=(StampedList&& other) noexcept {
    items_ = std::move(other.items_);
    Moved();
    other.Moved();
    return *this;
  }

  std::uint64_t Stamp() const { return stamp_; }
  const List& get() const { return items_; }
  operator const List&() const { return items_; }  // NOLINT: reads like the plain list

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const Item& operator[](std::size_t index) const { return items_[index]; }
  const Item& front() const { return items_.front(); }
  const Item& back() const { return items_.back(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  auto rbegin() const { return items_.rbegin(); }
  auto rend() const { return items_.rend(); }

  void push_back(Item item) {
    Moved();
    items_.push_back(std::move(item));
  }
  template <class... Args>
  void insert(const_iterator at, Args&&... args) {
    Moved();
    items_.insert(at, std::forward<Args>(args)...);
  }
  void erase(const_iterator at) {
    Moved();
    items_.erase(at);
  }
  void erase(const_iterator first, const_iterator last) {
    Moved();
    items_.erase(first, last);
  }
  void resize(std::size_t count) {
    Moved();
    items_.resize(count);
  }
  void clear() {
    Moved();
    items_.clear();
  }
  void reserve(std::size_t count) { items_.reserve(count); }
  // For a change in place; the caller keeps no reference past the change.
  List& Edit() {
    Moved();
    return items_;
  }

 private:
  void Moved() { stamp_ = ++lastStamp_; }

  static inline std::uint64_t lastStamp_ = 0;
  List items_;
  std::uint64_t stamp_ = ++lastStamp_;
};

// A group holds shared references to objects the game state owns; the same object may stand twice
// and order is kept by every operation. G is the group type built on it, which filters answer.
// Whether a null may stand in the group, and what ToList hands out, are for the group types to say.
template <class T, class G>
class UnitGroup {
 public:
  using Predicate = std::function<bool(const std::shared_ptr<T>&)>;

  UnitGroup() = default;
  explicit UnitGroup(std::vector<std::shared_ptr<T>> items) : units_(std::move(items)) {}
  explicit UnitGroup(std::shared_ptr<T> item) {
    if (item) units_.push_back(std::move(item));
  }

  // The item at the index, or null.
  std::shared_ptr<T> operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return units_[std::size_t(index)];
  }
  std::shared_ptr<T> Item(int index) const { return (*this)[index]; }
  int Count() const { return int(units_.size()); }
  // The group's own list, for walks that keep none of it.
  const std::vector<std::shared_ptr<T>>& Items() const { return units_.get(); }
  int count() const { return Count(); }
  // The very object is in the group.
  bool Contains(const std::shared_ptr<T>& item) const { return Contains(item.get()); }
  bool Contains(const T* item) const {
    for (const auto& held : units_)
      if (held.get() == item) return true;
    return false;
  }
  void Clear() { units_.clear(); }
  bool Has(const Predicate& predicate) const {
    for (const auto& item : units_)
      if (predicate(item)) return true;
    return false;
  }
  // The items the predicate accepts, in order.
  G With(const Predicate& predicate) const {
    G kept;
    for (const auto& item : units_)
      if (predicate(item)) kept.Add(item);
    return kept;
  }
  // In place, from the last item to the first; a null predicate removes nothing.
  G& Remove(const Predicate& predicate) {
    if (predicate)
      for (int i = Count() - 1; i >= 0; --i)
        if (predicate(units_[std::size_t(i)])) units_.erase(units_.begin() + i);
    return static_cast<G&>(*this);
  }
  void Shuffle() { ListExtensions::Shuffle(units_.Edit()); }
  // One item at random (DX of the count); null for an empty group.
  std::shared_ptr<T> RandomItem() const { return DiceUtil::RandomItemFromCollection(units_.get()); }

  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

 protected:
  // Every subgroup, handed to `take` as the list of its items: subgroup i holds item k when bit k
  // of i is set. None above 30 items.
  template <class Take>
  void ForEachSubset(Take&& take) const {
    if (Count() > 30) return;
    unsigned long long total = 1ull << Count();
    for (unsigned long long bits = 0; bits < total; ++bits) {
      std::vector<std::shared_ptr<T>> subset;
      for (int k = 0; k < Count(); ++k)
        if (bits & (1ull << k)) subset.push_back(units_[std::size_t(k)]);
      take(std::move(subset));
    }
  }
  // The sum of f over the items that are not null.
  template <class F>
  auto Sum(F&& f) const {
    decltype(f(units_.front())) total{};
    for (const auto& item : units_)
      if (item) total += f(item);
    return total;
  }

  StampedList<std::shared_ptr<T>> units_;
};
