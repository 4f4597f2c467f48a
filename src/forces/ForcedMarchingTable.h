// The forced-march table: what a roll gives a force that tries for extra movement points.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"

class LandForce;
class LandUnit;

// A result X.Y: X extra movement points gained, Y steps lost. Low modified rolls are good.
class ForcedMarchingTable {
 public:
  static constexpr int kForcedMarchingFrenchModifier = -1;
  static constexpr int kForcedMarchingFrenchGuardModifier = -2;

  // The result of each die face 1 to 6 for the force trying for extraMP points; every face
  // gives 0 for a number of points the table has no column for.
  static std::map<int, double> GetTable(int extraMP, const LandForce& force, bool useFrenchModifier,
                                        bool useFrenchGuardModifier);
  // The same results in a plain array, face 1 first, for the callers that read it many times a phase.
  static std::array<double, 6> Faces(int extraMP, const LandForce& force, bool useFrenchModifier,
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

// The units a cell of the forced-march window's table speaks for once the die is rolled: the
// French modifiers read the table one or two rows higher for their own units.
enum class ForcedMarchingUnitsGroup { None = 0, Others = 1, French = 2, FrenchGuard = 3 };
PELLMOOR_ENUM_NAMES(ForcedMarchingUnitsGroup, None, Others, French, FrenchGuard);

// One die face of the window's table.
struct ForcedMarchingTableCell {
  int dieRoll = 0;
  double result = 0;
  // The extra points gained, with a raised star when the result costs steps.
  std::string text;
  bool shown = false;
  // The group whose counter the cell shows (None: no counter) and its units to draw one from.
  ForcedMarchingUnitsGroup group = ForcedMarchingUnitsGroup::None;
  std::vector<std::shared_ptr<LandUnit>> units;
};

struct ForcedMarchingTableView {
  std::vector<ForcedMarchingTableCell> cells;
  int columns = 6;
};

// What the forced-march window shows of the table: every face before the roll (dieRoll 0), after
// it the face rolled and the faces the claimed modifiers read. The flags are those really claimed
// (offered and ticked), so a modifier the force cannot use never hides a cell.
ForcedMarchingTableView FillForcedMarchingTable(int extraMP, const LandForce& force, int dieRoll,
                                                bool useFrenchModifier, bool useFrenchGuardModifier);
