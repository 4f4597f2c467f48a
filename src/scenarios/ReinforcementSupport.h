// What the removal rules of the reinforcements share: the removal kinds, and the units owed that
// the map lacks, taken from the force pool with placeholders for the player to choose.
#pragma once

#include <functional>
#include <memory>

#include "scenario/ReinforcementType.h"

class LandUnit;
class LandUnitGroup;

namespace reinforcement_support {

inline bool IsRemovalType(ReinforcementType type) {
  return type == ReinforcementType::Removal || type == ReinforcementType::ForeignWar;
}

// Up to `times` units of the group (stopping when it is empty) leave it, and a like unit leaves the
// land force pool for each. For the first n of them, n being the number of land forces holding
// combat steps of the unit's colour, a placeholder of that colour's major nation is handed to
// `placeholder`: the player then picks which unit on the map it stands for. Each unit that leaves
// the group is handed to `taken` when there is one.
void TakeFromForcePool(LandUnitGroup& group, int times,
                       const std::function<void(const std::shared_ptr<LandUnit>&)>& placeholder,
                       const std::function<void(const std::shared_ptr<LandUnit>&)>& taken = {});

}  // namespace reinforcement_support
