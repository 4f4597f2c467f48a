// What the 1812 computer opponent's hooks ask of the game again and again: the computer's side, the
// calendar, places by name and the steps standing on them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"

namespace russia_computer {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

inline SideType Computer() { return GD::AISide(); }

// 0 before the game's calendar exists.
inline int Turn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}
inline int TurnsLeft(SideType side) {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->TurnsLeft(side) : 0;
}

using early_scenario::IsAnyPlace;
using early_scenario::NationColor;
// -1 for a name the map does not know.
inline int HexOf(std::string_view place) { return early_scenario::PlaceHex(place); }
inline bool Controls(SideType side, int hex) {
  auto grid = GD::map();
  return grid && hex >= 0 && grid->ControllingSide(hex) == side;
}

// The combat steps, destroyed units counted, of the side's land forces in play on the hex.
inline int StepsOn(int hex, SideType side) {
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force && force->Count() > 0 && force->GetSide() == side) steps += force->CombatSteps(false);
  return steps;
}
// The same, whatever the side.
inline int StepsOn(int hex) { return StepsOn(hex, PFR) + StepsOn(hex, AFR); }

}  // namespace russia_computer
