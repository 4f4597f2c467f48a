// Look-ups in a force's supply tables: the supply check reads and writes the same few keys again
// and again.
#pragma once

// The value kept for a key, or null. Most forces' tables hold one key, the colour all their units
// wear: comparing it costs a fraction of hashing the key and stepping the table's deque to its
// place.
template <class Table, class Key>
[[gnu::always_inline]] inline const typename Table::mapped_type* FindValue(const Table& table, const Key& key) {
  if (table.size() == 1) {
    const auto& only = table.values_container().front();
    return only.first == key ? &only.second : nullptr;
  }
  auto found = table.find(key);
  return found != table.end() ? &found->second : nullptr;
}

// The entry of a force's supply table for a nation, found before it is made: a look-up costs half
// of an insertion that finds the key.
template <class Table, class Key>
[[gnu::always_inline]] inline typename Table::mapped_type& EntryOf(Table& table, const Key& key) {
  if (table.size() == 1) {
    auto only = table.begin();
    if (only->first == key) return only.value();
  }
  auto found = table.find(key);
  return found != table.end() ? found.value() : table[key];
}
