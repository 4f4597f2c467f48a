// The attrition table: what each die face costs a land force in steps, the ships damaged by naval
// attrition, and the computer's estimate of attrition losses.
#pragma once

#include <array>
#include <map>

class LandForce;
class LandForceGroup;

// A table value X or X.1: X whole steps lost, the tenth marking that one of them must be a cavalry
// step when the force has cavalry. Two values added keep the reading (2.1 + 2.1 costs 4 steps).
class AttritionTable {
 public:
  // Die face 1..6 before modification to the value it costs the force, after the force's die
  // modifier (winter, scenario, supply, home country, map area, siege).
  static std::map<int, double> GetTable(const LandForce& force);
  // The same values in a plain array, face 1 first, for the callers that read it many times a phase.
  static std::array<double, 6> Faces(const LandForce& force);
  // The sum of the modifier's terms for the force.
  static int DieModifier(const LandForce& force);
  // The number of the force's units that may suffer attrition at its hex.
  static int AttritionSize(const LandForce& force);
  // The value of the printed table for that size and a face already bounded to 1..6.
  static double TableValue(int size, int face);
  // Ships damaged by attrition of a fleet of that many units.
  static int DamagedNavalUnits(int nbNavalUnits);
  // The computer's expected attrition cost over the six faces shifted by drm, plus, unless
  // besieging or led, the infantry beyond the hex's garrison need. Lower is better. The force's
  // attrition is 0 afterwards.
  static double AIScore(LandForce& force, int drm, bool siege);
  static double AIScore(const LandForceGroup& forces, int drm, bool siege);
};
