// The ordered list under every group of units and of forces: land and naval unit groups, land and
// naval force groups.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"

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
  const std::vector<std::shared_ptr<T>>& Items() const { return units_; }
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
  void Shuffle() { ListExtensions::Shuffle(units_); }
  // One item at random (DX of the count); null for an empty group.
  std::shared_ptr<T> RandomItem() const { return DiceUtil::RandomItemFromCollection(units_); }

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

  std::vector<std::shared_ptr<T>> units_;
};
