// Adding, removing and reading the cells of a hex set.
#include "map/HexCellGroup.h"

#include <algorithm>
#include <unordered_set>

#include "infra/ListExtensions.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "state/GD.h"

namespace {
// Asks the grid anew on each call, so the same number can give another cell after the grid is
// replaced.
std::shared_ptr<HexCell> CurrentCell(int hexNumber) {
  auto grid = GD::map();
  return grid ? grid->HexWithNumber(hexNumber) : nullptr;
}
}  // namespace

HexCellGroup::HexCellGroup(std::shared_ptr<HexCell> cell) { Add(cell); }

HexCellGroup::HexCellGroup(int hexNumber) { Add(hexNumber); }

// The copy can be shorter than its source: A, null, A, B becomes A, B, with first appearances kept
// in order.
HexCellGroup::HexCellGroup(const HexCellGroup& other) {
  // A set lookup rather than Add's scan, so that copying a large group stays linear.
  std::unordered_set<const HexCell*> seen;
  _Group.reserve(other._Group.size());
  for (const auto& cell : other._Group)
    if (cell && seen.insert(cell.get()).second) _Group.push_back(cell);
}

HexCellGroup& HexCellGroup::operator=(const HexCellGroup& other) {
  // The temporary does the filtering and is then moved in, which picks the move assignment and so
  // does not call this operator again.
  if (this != &other) *this = HexCellGroup(other);
  return *this;
}

std::shared_ptr<HexCell> HexCellGroup::Item(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return _Group[std::size_t(index)];
}

void HexCellGroup::Add(const std::shared_ptr<HexCell>& hexCell) {
  // Scans the whole group each time, so building a large group cell by cell costs quadratic time.
  if (hexCell && !Contains(hexCell.get())) _Group.push_back(hexCell);
}

void HexCellGroup::Add(int hexNumber) { Add(CurrentCell(hexNumber)); }

void HexCellGroup::Add(const std::vector<int>& hexNumbers) {
  for (int hexNumber : hexNumbers) Add(hexNumber);
}

void HexCellGroup::Add(const std::vector<std::shared_ptr<HexCell>>& cells) {
  // Cells added this way can break the no-repeats rule until the group is next copied.
  _Group.insert(_Group.end(), cells.begin(), cells.end());
}

void HexCellGroup::Remove(const std::shared_ptr<HexCell>& hexCell) {
  if (!hexCell) return;
  auto found = std::find(_Group.begin(), _Group.end(), hexCell);
  // Removes the first match only; a repeat from a wrapped list stays in the group.
  if (found != _Group.end()) _Group.erase(found);
}

void HexCellGroup::Remove(int index) {
  if (index < 0 || index >= count()) return;
  // Later entries move down by one, so a loop removing by index should run from the end.
  _Group.erase(_Group.begin() + index);
}

bool HexCellGroup::Contains(const HexCell* hexCell) const {
  if (!hexCell) return false;
  return std::any_of(_Group.begin(), _Group.end(), [hexCell](const auto& cell) { return cell.get() == hexCell; });
}

bool HexCellGroup::Contains(int hexNumber) const {
  // Compares the current grid's cell, not the number: a group holding cells of an earlier grid
  // answers false even for a matching number.
  auto cell = CurrentCell(hexNumber);
  return cell && Contains(cell.get());
}

// Can be shorter than count() when null entries are skipped, so its positions need not match those
// of Item.
std::vector<int> HexCellGroup::GetHexNumbers() const {
  std::vector<int> hexes;
  hexes.reserve(_Group.size());
  for (const auto& cell : _Group)
    if (cell) hexes.push_back(cell->hexNumber);
  return hexes;
}

void HexCellGroup::Shuffle() { ListExtensions::Shuffle(_Group); }
