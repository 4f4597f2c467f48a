// A set of hex numbers kept in the order added.
#include "map/Territory.h"

#include <algorithm>

bool Territory::ContainsHex(int hex) const { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }

void Territory::Add(int hexNumber) {
  // The linear search keeps hexes unique, and every Add overload passes through here.
  if (!ContainsHex(hexNumber)) hexes.push_back(hexNumber);
}

void Territory::Add(const std::vector<int>& hexNumbers) {
  for (int hex : hexNumbers) Add(hex);
}

void Territory::Add(const NSRange& range) {
  for (int i = 0; i < range.length; ++i) Add(range.location + i);
}

// Removing a hex that is not in the set does nothing; the others keep their order. A hex removed
// and added again goes to the end.
void Territory::Remove(int hexNumber) { std::erase(hexes, hexNumber); }

void Territory::Remove(const std::vector<int>& hexNumbers) {
  for (int hex : hexNumbers) Remove(hex);
}

void Territory::Remove(const NSRange& range) {
  for (int i = 0; i < range.length; ++i) Remove(range.location + i);
}
