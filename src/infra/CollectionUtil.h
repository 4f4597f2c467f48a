// List helpers of game code: adding without duplicates, membership tests, random picks.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "infra/DiceUtil.h"

class CollectionUtil {
 public:
  // Appends unless the list already holds an equal element.
  template <class T>
  static void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }

  // Appends every element in order. Despite the name, nothing is tested against the list: callers
  // walk the result as it is, repeats included.
  template <class T>
  static void AddRangeUnique(std::vector<T>& list, const std::vector<T>& items) {
    list.insert(list.end(), items.begin(), items.end());
  }

  // True when the list holds at least one element of `items`.
  template <class T>
  static bool ContainsOneOf(const std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items)
      if (std::find(list.begin(), list.end(), item) != list.end()) return true;
    return false;
  }

  // The element at DX(count) - 1; the kind's default (0, null) for an empty list, without drawing.
  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[DiceUtil::DX(int(list.size())) - 1];
  }
};
