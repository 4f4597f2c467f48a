// Move options: forced-march compatibility and the look-ups in option lists.
#include "forces/MoveOption.h"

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
