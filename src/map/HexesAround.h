// Up to six hex numbers held in place: the neighbours of a hex for callers that keep none of them,
// with nothing to allocate or free.
#pragma once

#include <array>
#include <cstddef>

struct HexesAround {
  std::array<int, 6> hexes{};
  int count = 0;

  const int* begin() const { return hexes.data(); }
  const int* end() const { return hexes.data() + count; }
  int size() const { return count; }
  bool empty() const { return count == 0; }
  bool Contains(int hex) const {
    for (int n : *this)
      if (n == hex) return true;
    return false;
  }
  // Beyond six the hex is dropped: no hex has more neighbours.
  void push_back(int hex) {
    if (count < 6) hexes[std::size_t(count++)] = hex;
  }
};
