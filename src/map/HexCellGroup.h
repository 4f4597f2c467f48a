// An ordered set of hex cells: the common form of a set of hexes between the grid, forces and scenarios.
#pragma once

#include <memory>
#include <vector>

class HexCell;

// Adding refuses null cells and repeats; cells are compared by identity and never owned by the
// group in the model's sense (the grid makes them). A group made from a list keeps that list as
// it is, null entries and repeats included.
class HexCellGroup {
 public:
  HexCellGroup() = default;
  explicit HexCellGroup(std::shared_ptr<HexCell> cell);
  // The current grid's cell with that number; empty when there is none.
  explicit HexCellGroup(int hexNumber);
  HexCellGroup(std::vector<std::shared_ptr<HexCell>> list) : _Group(std::move(list)) {}
  // Copies through Add, so null entries and repeats are dropped.
  HexCellGroup(const HexCellGroup& other);
  HexCellGroup& operator=(const HexCellGroup& other);
  HexCellGroup(HexCellGroup&&) noexcept = default;
  HexCellGroup& operator=(HexCellGroup&&) noexcept = default;

  // The cell at index; null outside the group.
  std::shared_ptr<HexCell> Item(int index) const;
  std::shared_ptr<HexCell> operator[](int index) const { return Item(index); }
  int count() const { return int(_Group.size()); }
  int Count() const { return count(); }

  void Add(const std::shared_ptr<HexCell>& hexCell);
  // The current grid's cell with that number; nothing when there is none.
  void Add(int hexNumber);
  void Add(const std::vector<int>& hexNumbers);
  // Appends every entry as it comes, without the null and repeat filter.
  void Add(const std::vector<std::shared_ptr<HexCell>>& cells);
  void Remove(const std::shared_ptr<HexCell>& hexCell);
  // Removes the entry at index; nothing outside the group.
  void Remove(int index);
  void Clear() { _Group.clear(); }

  bool Contains(const std::shared_ptr<HexCell>& hexCell) const { return Contains(hexCell.get()); }
  bool Contains(const HexCell* hexCell) const;
  // Whether the current grid's cell with that number is in the group.
  bool Contains(int hexNumber) const;

  // The hex numbers of the entries in order; null entries of a wrapped list are skipped.
  std::vector<int> GetHexNumbers() const;
  std::vector<int> Hexes() const { return GetHexNumbers(); }

  auto begin() const { return _Group.begin(); }
  auto end() const { return _Group.end(); }
  // With the shuffle generator, in place.
  void Shuffle();

 private:
  std::vector<std::shared_ptr<HexCell>> _Group;
};
