// Small questions of the Peninsular War's rules that its schedule, set-ups and supply share.
#pragma once

#include <vector>

#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "state/NationType.h"
#include "state/SideType.h"

namespace iberica {

// The side's forces on the hex have combat steps, destroyed ones counted.
bool HoldsCombatSteps(SideType side, int hex);

// A new list of the nation's territory, empty for a nation the game lacks.
std::vector<int> Territory(NationType type);

// Whether the hex is of the nation's territory; the answer of Nation::TerritoryContains, kept
// until a territory of the game changes, as the rules ask it for every hex a search meets.
bool InTerritory(NationType type, int hex);

// New units of the entries added to the force pool, in their order.
void AddToPool(const std::vector<later_war::StackEntry>& entries);

}  // namespace iberica
