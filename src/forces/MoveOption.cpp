// Move options: forced-march compatibility and the look-ups in option lists.
#include "forces/MoveOption.h"

#include <algorithm>

#include "map/HexGrid.h"
#include "state/GD.h"

// Turns a search's back-links into a route, and tells which extra depth an option needs from its
// status flags. ExtraMPNeeded tries IsCompatibleWithForcedMarching at rising depths, so the
// meaning of the flags stands in one place. The list look-ups accept null entries and pass over
// them, and ContainsHexNumber rests on GetOption.
MoveOption::MoveOption() {
  auto grid = GD::map();
  hex = grid ? grid->outOfMapMinimalHex : -1;
}

std::vector<int> MovePathTrail::PathTo(int entry) const {
  std::vector<int> path;
  // This also turns away every entry of an empty trail, so front() below has an element to read.
  if (entry < 0 || std::size_t(entry) >= steps_.size()) return path;
  // A way longer than the trail would be a loop; none is made.
  for (int at = entry; at > 0 && path.size() < steps_.size(); at = steps_[std::size_t(at)].second)
    path.push_back(steps_[std::size_t(at)].first);
  // The walk stops at index 0 without storing it, so the start is added here. With steps (5,0),
  // (6,0), (7,1), entry 2 collects 7, 6, 5 and is reversed to 5, 6, 7.
  path.push_back(steps_.front().first);
  std::reverse(path.begin(), path.end());
  return path;
}

bool MoveOption::IsCompatibleWithForcedMarching(int depth) const {
  if (HasMoveStatus(CellMoveStatusType::ForcedMarch1)) return depth >= 1;
  if (HasMoveStatus(CellMoveStatusType::ForcedMarch2)) return depth >= 2;
  if (HasMoveStatus(CellMoveStatusType::ForcedMarch3)) return depth == 3;
  return true;
}

std::shared_ptr<MoveOption> MoveOption::GetOption(const std::vector<std::shared_ptr<MoveOption>>& options,
                                                  int hexNumber) {
  for (const auto& option : options)
    if (option && option->hex == hexNumber) return option;
  return nullptr;
}

bool MoveOption::ContainsHexNumber(const std::vector<std::shared_ptr<MoveOption>>& options, int hexNumber) {
  return GetOption(options, hexNumber) != nullptr;
}

int MoveOption::ExtraMPNeeded() const {
  // Depths rise from 0, so the first match is the smallest: a ForcedMarch2 option fails at 0 and 1
  // and gives 2.
  for (int depth = 0; depth <= 3; ++depth)
    if (IsCompatibleWithForcedMarching(depth)) return depth;
  return -1;
}

std::vector<int> MoveOption::Hexes(const std::vector<std::shared_ptr<MoveOption>>& options) {
  std::vector<int> hexes;
  for (const auto& option : options)
    if (option) hexes.push_back(option->hex);
  return hexes;
}

bool ForcedMarchingMoveOption::ContainsHex(int hex) const {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

bool ForcedMarchingMoveOption::ContainsHexes(const std::vector<int>& selectedHexes) const {
  return std::all_of(selectedHexes.begin(), selectedHexes.end(), [this](int hex) { return ContainsHex(hex); });
}
