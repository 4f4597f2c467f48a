// Dictionary helpers: null tests and the key and value lists in the dictionary's own order.
#pragma once

#include <vector>

class DictionaryExtensions {
 public:
  template <class Map>
  static bool IsNullOrEmpty(const Map* o) {
    return o == nullptr || o->empty();
  }
  template <class Map>
  static bool IsNull(const Map* o) {
    return o == nullptr;
  }

  // The keys in enumeration order (insertion order for an ordered map).
  template <class Map>
  static std::vector<typename Map::key_type> KeyList(const Map& d) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(d.size());
    for (const auto& entry : d) keys.push_back(entry.first);
    return keys;
  }

  template <class Map>
  static std::vector<typename Map::mapped_type> ValueList(const Map& d) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(d.size());
    for (const auto& entry : d) values.push_back(entry.second);
    return values;
  }
};
