// Look-ups in a force's supply tables: the supply check reads and writes the same few keys again
// and again.
#pragma once

// The entry of the table for a key, or end(). Most forces' tables hold one key, the colour all their
// units wear: comparing it costs a fraction of hashing the key and stepping to its place.
template <class Table, class Key>
auto FindEntry(Table& table, const Key& key) {
  if (table.size() != 1) return table.find(key);
  auto only = table.begin();
  return only->first == key ? only : table.end();
}

// The entry of a force's supply table for a nation, found before it is made: a look-up costs half
// of an insertion that finds the key.
template <class Table, class Key>
typename Table::mapped_type& EntryOf(Table& table, const Key& key) {
  auto found = FindEntry(table, key);
  return found != table.end() ? found.value() : table[key];
}
