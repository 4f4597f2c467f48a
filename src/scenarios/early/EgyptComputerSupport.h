// What the Egypt computer opponent's hooks ask of the game again and again: the computer's side,
// the calendar, places by name and the forces standing on them.
#pragma once

#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"

namespace egypt_computer {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The side the computer plays now.
inline SideType Computer() { return GD::AISide(); }
// The side the computer plays against.
inline SideType Enemy() { return Side::Opposite(GD::AISide()); }

inline int AbsoluteTurn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}
inline bool IsNow(int year, int month) {
  auto sequence = GD::GameSequence();
  return sequence && sequence->IsNow(year, month);
}
// The current month is that month or a later one.
inline bool FromOn(int year, int month) {
  auto sequence = GD::GameSequence();
  return sequence && sequence->IsYearMonthEqualOrGreaterThan(year, month);
}
inline int TurnsLeft(SideType side) {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->TurnsLeft(side) : 0;
}

// -1 for a name the map does not know.
inline int HexOf(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(place) : -1;
}
inline bool Controls(SideType side, int hex) {
  auto grid = GD::map();
  return grid && hex >= 0 && grid->ControllingSide(hex) == side;
}
inline int AirDistance(int from, int to) {
  auto grid = GD::map();
  return grid ? grid->AirDistance(from, to) : 9999;
}

// The combat steps, destroyed units left out, of the forces in the group.
inline int Steps(const LandForceGroup& forces) {
  int steps = 0;
  for (const auto& force : forces)
    if (force) steps += force->NonDestroyedCombatSteps();
  return steps;
}
// The combat steps in the nation's colour of the forces in the group.
inline int ColourSteps(const LandForceGroup& forces, NationType nationType) {
  auto nation = GD::GetNation(nationType);
  if (!nation) return 0;
  int steps = 0;
  for (const auto& force : forces)
    if (force) steps += force->CombatSteps(nation->color(), true);
  return steps;
}

// Some force of the side stands farther than `distance` from the hex.
inline bool AnyForceBeyond(SideType side, int hex, int distance) {
  for (const auto& force : LandForce::Forces(side))
    if (force && AirDistance(force->hexNumber(), hex) > distance) return true;
  return false;
}
// Some force of the side stands closer than `distance` to the hex.
inline bool AnyForceCloser(SideType side, int hex, int distance) {
  for (const auto& force : LandForce::Forces(side))
    if (force && AirDistance(force->hexNumber(), hex) < distance) return true;
  return false;
}

}  // namespace egypt_computer
