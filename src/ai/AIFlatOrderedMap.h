// An insertion-ordered table whose entries live in one vector.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The default deque allocates when the table is made, even empty, and again whenever it is moved;
// the simulated battles and their supply plans are built, moved and dropped by the thousand in a
// phase, mostly with a handful of entries or none. Iteration and look-up are those of the default.
template <class Key, class Value, class Hash = std::hash<Key>>
using AIFlatOrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                          std::vector<std::pair<Key, Value>>>;
