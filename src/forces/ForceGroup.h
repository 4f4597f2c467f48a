// The base of the land and naval force groups: the list as forces keep it, filters, copies,
// clean-up walks, per-force views and the look-ups over the forces' units.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "infra/Color.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "units/UnitGroup.h"

// Unlike a unit group, a force group keeps the nulls it is given and hands out its own list. T is
// the force type, G the group type built on it, U the unit type of the forces and UG its group
// type. The members that reach into the forces' units are written once in ForceGroup.cpp, for the
// land and the naval force group alike.
template <class T, class G, class U, class UG>
class ForceGroup : public UnitGroup<T, G> {
  using UnitPtr = std::shared_ptr<U>;

 public:
  using UnitPredicate = std::function<bool(const UnitPtr&)>;
  using UnitGroup<T, G>::UnitGroup;
  using UnitGroup<T, G>::Remove;

  std::vector<std::shared_ptr<T>>& ToList() { return this->units_.Edit(); }
  const std::vector<std::shared_ptr<T>>& ToList() const { return this->units_.get(); }
  // Appends; null and duplicates are accepted.
  void Add(std::shared_ptr<T> item) { this->units_.push_back(std::move(item)); }
  void Add(const ForceGroup& other) {
    this->units_.insert(this->units_.end(), other.units_.begin(), other.units_.end());
  }
  void AddUnique(const std::shared_ptr<T>& item) {
    if (!this->Contains(item)) this->units_.push_back(item);
  }
  void AddUnique(const ForceGroup* other) {
    if (!other) return;
    for (const auto& item : other->units_) AddUnique(item);
  }
  // The first occurrence.
  void Remove(const std::shared_ptr<T>& item) {
    for (auto it = this->units_.begin(); it != this->units_.end(); ++it)
      if (*it == item) {
        this->units_.erase(it);
        return;
      }
  }
  // Every subgroup: subgroup i holds force k when bit k of i is set; none above 30 forces.
  std::vector<G> PowerSet() const {
    std::vector<G> subsets;
    if (this->Count() <= 30) subsets.reserve(std::size_t(1ull << this->Count()));
    this->ForEachSubset([&subsets](std::vector<std::shared_ptr<T>> items) { subsets.emplace_back(std::move(items)); });
    return subsets;
  }

  // The forces of the side; every force for Both.
  G Side(SideType side) const {
    if (side == SideType::Both) return static_cast<const G&>(*this);
    return this->With([side](const std::shared_ptr<T>& item) { return item && item->side() == side; });
  }
  // A new group of copies of the forces and their units; null stays null.
  G CloneTheListAndContent() const {
    G copies;
    for (const auto& item : this->units_) copies.Add(item ? item->Clone() : nullptr);
    return copies;
  }
  G Clone() const { return CloneTheListAndContent(); }
  // One unit-less clone per force, in reverse group order, holding the very unit objects that
  // satisfy the predicate; empty clones are kept. Null forces give no view.
  // A land view keeps the number of its force; a naval view has the number -1.
  G ForEachKeep(const UnitPredicate& unitPredicate) const;
  // From the last force to the first, each drops (or brings back) its units marked destroyed and
  // is cleaned up, which can take it out of play.
  void RemoveDestroyedUnits() {
    ForEachFromLast([](const std::shared_ptr<T>& item) {
      item->RemoveDestroyedUnits();
      item->CleanUp(true);
    });
  }
  void RessurectDestroyedUnits() {
    ForEachFromLast([](const std::shared_ptr<T>& item) {
      item->ResurrectDestroyedUnits();
      item->CleanUp(true);
    });
  }
  void CleanUp() {
    ForEachFromLast([](const std::shared_ptr<T>& item) { item->CleanUp(true); });
  }
  // The colours, in the order given, at which `count` is highest and above 0.
  template <class Count>
  static std::vector<::Color> ColorsWithMost(const std::vector<::Color>& colors, Count&& count) {
    std::vector<::Color> result;
    int best = 0;
    for (const auto& color : colors) {
      int n = count(color);
      if (n > best) {
        result = {color};
        best = n;
      } else if (n > 0 && n == best) {
        result.push_back(color);
      }
    }
    return result;
  }

 protected:
  // Over the non-null forces from the last to the first, so that the call may drop forces from
  // play while the walk goes on.
  template <class F>
  void ForEachFromLast(F&& f) const {
    for (int i = this->Count() - 1; i >= 0; --i)
      if (auto item = this->units_[std::size_t(i)]) f(item);
  }
  // Every unit of every force, forces in group order and units in each force's order.
  std::shared_ptr<UG> AllUnits() const;
  // The units of any kind, in all forces, of the nation.
  int UnitCountByNation(NationType nationType) const;
  // Whether some unit of the forces equals the unit under unit equality.
  bool MatchesUnit(const UnitPtr& unit) const;
};
