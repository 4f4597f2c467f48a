// The entry of a force's supply table for a nation, found before it is made: the supply check
// writes the same few keys again and again, and a look-up costs half of an insertion that finds
// the key.
#pragma once

template <class Table, class Key>
typename Table::mapped_type& EntryOf(Table& table, const Key& key) {
  auto found = table.find(key);
  return found != table.end() ? found.value() : table[key];
}
