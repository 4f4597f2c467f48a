// Small questions of the Peninsular War's rules that its schedule, set-ups and supply share.
#pragma once

#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace iberica {

// The side's forces on the hex have combat steps, destroyed ones counted.
inline bool HoldsCombatSteps(SideType side, int hex) {
  return LandForce::ForcesInHex(side, hex, false).CombatSteps(false) > 0;
}

// A new list of the nation's territory, empty for a nation the game lacks.
inline std::vector<int> Territory(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->Territory() : std::vector<int>{};
}

// New units of the entries added to the force pool, in their order.
inline void AddToPool(const std::vector<later_war::StackEntry>& entries) {
  GD::AddToForcePool(later_war::BuildEntries(entries));
}

}  // namespace iberica
