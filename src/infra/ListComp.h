// A list of components queried by predicates; the concrete list class is the answer of GetAll.
#pragma once

#include <algorithm>
#include <vector>

#include "infra/SystemUtil.h"

// TList is the concrete class deriving from ListComp<TList, TComponent>.
template <class TList, class TComponent>
class ListComp {
 public:
  void Add(const TComponent& component) { _Components.push_back(component); }

  // Appends every element of the other list, read through its indexer from first to last.
  void Add(const ListComp& list) {
    int n = list.count();
    for (int i = 0; i < n; ++i) Add(list[i]);
  }

  // Removes the first equal element.
  void Remove(const TComponent& component) {
    auto found = std::find(_Components.begin(), _Components.end(), component);
    if (found != _Components.end()) _Components.erase(found);
  }

  // Visits from the last index to the first, so the predicate sees the elements in that order.
  template <class Predicate>
  void RemoveAll(Predicate predicate) {
    for (std::size_t i = _Components.size(); i-- > 0;)
      if (predicate(_Components[i])) _Components.erase(_Components.begin() + std::ptrdiff_t(i));
  }

  int count() const { return int(_Components.size()); }

  // The element at index; the kind's default (null) outside the list.
  TComponent operator[](int index) const {
    if (index < 0 || index >= count()) return TComponent{};
    return _Components[std::size_t(index)];
  }

  template <class Predicate>
  TList GetAll(Predicate predicate) const {
    TList all;
    for (const TComponent& component : _Components)
      if (predicate(component)) all.Add(component);
    return all;
  }

  // The first element satisfying the predicate, else the kind's default (null).
  template <class Predicate>
  TComponent Get(Predicate predicate) const {
    for (const TComponent& component : _Components)
      if (predicate(component)) return component;
    return TComponent{};
  }

  void ForEach(const SystemUtil::PredicateVoid<TComponent>& predicate) const {
    for (const TComponent& component : _Components) predicate(component);
  }

  template <class Predicate>
  bool Contains(Predicate predicate) const {
    return std::any_of(_Components.begin(), _Components.end(), predicate);
  }

  auto begin() const { return _Components.begin(); }
  auto end() const { return _Components.end(); }

 protected:
  // Empty until the first Add; an empty list and an absent one answer alike.
  std::vector<TComponent> _Components;
};
