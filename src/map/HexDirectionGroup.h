// A set of neighbour directions with set equality and a hash, so that it can key a dictionary.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "map/HexGridTypes.h"

// Directions in insertion order, each at most once. The map view keys its hex outlines by the
// group of a cell's featured sides.
class HexDirectionGroup {
 public:
  HexDirectionGroup() = default;
  HexDirectionGroup(std::initializer_list<HexDirection> directions);
  explicit HexDirectionGroup(const std::vector<HexDirection>& directions);

  void Add(HexDirection direction);
  void Add(const HexDirectionGroup& group);
  void Remove(HexDirection direction);
  void Remove(const HexDirectionGroup& group);
  void RemoveAt(int index);
  void Empty() { _Directions.clear(); }

  int count() const { return int(_Directions.size()); }
  // The direction at index; None outside the group.
  HexDirection Item(int index) const;
  HexDirection operator[](int index) const { return Item(index); }
  bool Contains(HexDirection direction) const;
  // How many of the six real directions the group holds (None does not count).
  int NumberOfRealDirections() const;
  std::vector<HexDirection> ToList() const { return _Directions; }
  auto begin() const { return _Directions.begin(); }
  auto end() const { return _Directions.end(); }

  // All seven values, None included.
  static HexDirectionGroup DummyDirection();
  static HexDirectionGroup NoDirection();

  // Each changes and returns its left operand.
  HexDirectionGroup& operator+=(HexDirection direction);
  HexDirectionGroup& operator+=(const HexDirectionGroup& group);
  HexDirectionGroup& operator-=(HexDirection direction);
  HexDirectionGroup& operator-=(const HexDirectionGroup& group);

  // Same directions, in any order.
  bool operator==(const HexDirectionGroup& other) const;
  // A bit per real direction held: NE 1, E 2, SE 4, SW 8, W 16, NW 32; None adds nothing.
  int GetHashCode() const;

 private:
  std::vector<HexDirection> _Directions;
};

template <>
struct std::hash<HexDirectionGroup> {
  std::size_t operator()(const HexDirectionGroup& group) const noexcept { return std::size_t(group.GetHashCode()); }
};
