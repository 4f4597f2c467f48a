// The forced-march table: what a roll gives a force that tries for extra movement points.
#pragma once

#include <map>

class LandForce;

// A result X.Y: X extra movement points gained, Y steps lost. Low modified rolls are good.
class ForcedMarchingTable {
 public:
  static constexpr int FORCEDMARCHING_FRENCHMODIFIER = -1;
  static constexpr int FORCEDMARCHING_FRENCHGUARDMODIFIER = -2;

  // The result of each die face 1 to 6 for the force trying for extraMP points; every face
  // gives 0 for a number of points the table has no column for.
  static std::map<int, double> GetTable(int extraMP, const LandForce& force, bool useFrenchModifier,
                                        bool useFrenchGuardModifier);
  // Winter, being out of supply at the start of the phase and the difficult map areas make it
  // worse; the French or, better, the Guard modifier makes it better; the scenario adds its own.
  static int Modifier(const LandForce& force, bool useFrenchModifier, bool useFrenchGuardModifier);
  // The result read at a modified roll (held within 1 to 6).
  static double Result(int extraMP, int modifiedRoll);
  static int ExtraMP(double result);
  static int StepLosses(double result);
  // The share of the six faces that give exactly extraMP points.
  static double ChanceToSuceed(int extraMP, const LandForce& force, bool useFrenchModifier,
                               bool useFrenchGuardModifier);
};
