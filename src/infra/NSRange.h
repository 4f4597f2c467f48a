// A run of consecutive integers, used to list a row of hex numbers in the territory tables.
#pragma once

struct NSRange {
  int location = 0;
  int length = 0;

  constexpr NSRange() = default;
  constexpr NSRange(int location, int length) : location(location), length(length) {}

  // location + index inside the run, 0 outside it.
  constexpr int Item(int index) const { return index >= 0 && index < length ? location + index : 0; }
  constexpr int operator[](int index) const { return Item(index); }
};
