// The computer opponent's handling of one land stack: its detachments, its objective hex, its
// shelter guess and the log line of its moves. Apart from LandForce.h, so that a file that only
// moves or fights with a force does not rebuild when the computer's part changes.
#pragma once

#include <string>
#include <vector>

class LandForce;

namespace land_force_ai {

// A split that lessens attrition tries this many random spreads of the stack.
inline constexpr int kAIAttritionMaxCombi = 1000;
// Below this many combat steps a supply depot is not split; a scenario may set its own threshold.
inline constexpr int kAIAttritionThresold = 6;

// Each cavalry unit of a stack of two combat steps or more becomes a force of its own.
void AIDetachCavalery(LandForce& force);
// The first infantry units up to the hex's garrison need stay behind with their movement spent.
void AIDetachGarrison(LandForce& force);
// The infantry is dealt out to the stack's leaders, each made a force of his own; a better leader
// is likelier to receive each unit, and one whose capacity is used up receives no more.
void AIDetachInfantry(LandForce& force);
// Of kAIAttritionMaxCombi random spreads of the stack over the hexes (its own among them), the
// one with the lowest expected attrition is put in play; with advanceAfterCombat the forces bound
// elsewhere advance into their hexes. A small supply depot is not split: it may advance whole.
void AIDetachToLessenAttrition(LandForce& force, const std::vector<int>& hexes, bool advanceAfterCombat);
// The objective is the hex of that place (-1 when no place bears the name), or the hex itself.
void SetAIObjective(LandForce& force, const std::string& cityName);
void SetAIObjective(LandForce& force, int hex);
void ClearAIObjective(LandForce& force);
// The force stands on a city of its side that would take it in, were it to seek shelter there.
bool AIMightSeekShelterInCity(const LandForce& force);
// One technical-log line on a computer or scripted move of the force.
void LogMove(const LandForce& force, int toHex, const std::string& context);

}  // namespace land_force_ai
