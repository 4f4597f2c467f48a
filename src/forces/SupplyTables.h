// Look-ups in a force's supply tables: the supply check reads and writes the same few keys again
// and again.
#pragma once

#include <iterator>
#include <vector>

#include "forces/LandForce.h"

// The value kept for a key, or null. Most forces' tables hold one key, the colour all their units
// wear: comparing it costs a fraction of hashing the key and stepping the table's deque to its
// place.
template <class Table, class Key>
[[gnu::always_inline]] inline const typename Table::mapped_type* FindValue(const Table& table, const Key& key) {
  const auto& values = table.values_container();
  if (values.empty()) return nullptr;
  // Told by stepping past the first: a deque counts its elements in several steps.
  if (std::next(values.begin()) == values.end()) return values.front().first == key ? &values.front().second : nullptr;
  auto found = table.find(key);
  return found != table.end() ? &found->second : nullptr;
}

// The entry of a force's supply table for a nation, found before it is made: a look-up costs half
// of an insertion that finds the key.
template <class Table, class Key>
[[gnu::always_inline]] inline typename Table::mapped_type& EntryOf(Table& table, const Key& key) {
  if (!table.empty()) {
    auto only = table.begin();
    if (std::next(only) == table.end() && only->first == key) return only.value();
  }
  auto found = table.find(key);
  return found != table.end() ? found.value() : table[key];
}

// LandForce::HasSupplyPath, kept here so that the supply check's own files read it inline: a check
// asks it of every force after every trace.
[[gnu::always_inline]] inline bool HoldsSupplyPath(const LandForce& force, NationType type) {
  const std::vector<int>* path = FindValue(force.supplyPath, type);
  return path && !path->empty();
}
