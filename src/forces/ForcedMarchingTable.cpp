// The forced-march table, its die modifier and the reading of its results.
#include "forces/ForcedMarchingTable.h"

#include <algorithm>
#include <cmath>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnit.h"

namespace {
// By modified roll (rows 1 to 6) and extra points tried (columns 1 to 3).
constexpr double kTable[6][3] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 2.1}, {1, 1.1, 1.1}, {1, 0, 0}, {0, 0, 0}};
}  // namespace

// With 3 points tried, a modified roll of 3 gives 2.1: two points gained and one step lost. A roll
// of 0 reads the first row and a roll of 8 the last.
double ForcedMarchingTable::Result(int extraMP, int modifiedRoll) {
  if (extraMP < 1 || extraMP > 3) return 0;
  int row = std::clamp(modifiedRoll, 1, 6);
  return kTable[row - 1][extraMP - 1];
}

std::array<double, 6> ForcedMarchingTable::Faces(int extraMP, const LandForce& force, bool useFrenchModifier,
                                                 bool useFrenchGuardModifier) {
  // One modifier serves all six faces. Trying for 2 points with a modifier of 1 yields 2, 2, 1.1,
  // 0, 0, 0, the last face being held at row 6.
  int modifier = Modifier(force, useFrenchModifier, useFrenchGuardModifier);
  std::array<double, 6> faces{};
  for (int roll = 1; roll <= 6; ++roll) faces[std::size_t(roll - 1)] = Result(extraMP, roll + modifier);
  return faces;
}

std::map<int, double> ForcedMarchingTable::GetTable(int extraMP, const LandForce& force, bool useFrenchModifier,
                                                    bool useFrenchGuardModifier) {
  const std::array<double, 6> faces = Faces(extraMP, force, useFrenchModifier, useFrenchGuardModifier);
  std::map<int, double> table;
  for (int roll = 1; roll <= 6; ++roll) table[roll] = faces[std::size_t(roll - 1)];
  return table;
}

int ForcedMarchingTable::Modifier(const LandForce& force, bool useFrenchModifier, bool useFrenchGuardModifier) {
  int modifier = 0;
  // Months 3 to 10 become 0 to 7 and add nothing. Month 11 becomes 8, and month 2 becomes -1,
  // which wraps to a huge unsigned number, so one comparison catches both ends of the year.
  if (auto sequence = GD::GameSequence()) {
    // November to February; the month before the first (0) counts as winter too.
    if (unsigned(sequence->month - 3) > 7u) ++modifier;
  }
  // This is the state recorded when the phase began, so supply gained or lost while moving does
  // not alter the modifier.
  if (force.outOfsupplyAtTheStartOfTheMovementPhase) ++modifier;
  if (auto grid = GD::map()) {
    int area = grid->GetMapArea(force.hexNumber());
    if (area == 1 || area == 4) ++modifier;
  }
  // The two modifiers do not add up: with both flags set only the Guard's -2 counts, not -3.
  if (useFrenchGuardModifier)
    modifier += kForcedMarchingFrenchGuardModifier;
  else if (useFrenchModifier)
    modifier += kForcedMarchingFrenchModifier;
  if (auto scenario = GD::scenario()) modifier += hooks::Movement(scenario)->ForcedMarchDRM(force);
  return modifier;
}

int ForcedMarchingTable::ExtraMP(double result) { return int(std::floor(result)); }

// The tenth is not exact in binary, so 2.1 less 2, times 10, need not be exactly 1. Rounding to
// the nearest whole number absorbs the difference.
int ForcedMarchingTable::StepLosses(double result) { return int(std::nearbyint((result - std::floor(result)) * 10)); }

// Gaining fewer points than tried for is no success. For 2 points with modifier 0 the faces give
// 2, 2, 2, 1.1, 0, 0, so the chance is 3/6.
double ForcedMarchingTable::ChanceToSuceed(int extraMP, const LandForce& force, bool useFrenchModifier,
                                           bool useFrenchGuardModifier) {
  int count = 0;
  for (double result : Faces(extraMP, force, useFrenchModifier, useFrenchGuardModifier))
    if (ExtraMP(result) == extraMP) ++count;
  return count / 6.0;
}

ForcedMarchingTableView FillForcedMarchingTable(int extraMP, const LandForce& force, int dieRoll,
                                                bool useFrenchModifier, bool useFrenchGuardModifier) {
  ForcedMarchingTableView view;
  bool result = dieRoll > 0;
  std::vector<LandUnitPtr> others, french, guard;
  if (result)
    for (const auto& unit : force.GetLandUnits()) {
      auto* combat = dynamic_cast<const CombatLandUnit*>(unit.get());
      if (!combat) continue;
      if (unit->nationType() != NationType::FR)
        others.push_back(unit);
      else if (combat->IsGuard())
        guard.push_back(unit);
      else
        french.push_back(unit);
    }
  if (!useFrenchModifier) french.clear();
  if (!useFrenchGuardModifier) guard.clear();
  bool counters = result && (useFrenchModifier || useFrenchGuardModifier);
  // A lower row stands in for the negative modifier: a roll of 4 puts the French on row 3 and the
  // Guard on row 2. Rows stop at 1, so a roll of 2 puts both on row 1.
  int frenchRow = std::max(1, dieRoll - 1), guardRow = std::max(1, dieRoll - 2);
  int shownCount = 0;
  // Both flags are false here because the shifted rows above already express the French modifiers;
  // passing them on would count them twice.
  for (const auto& [k, value] : ForcedMarchingTable::GetTable(extraMP, force, false, false)) {
    ForcedMarchingTableCell cell;
    cell.dieRoll = k;
    cell.result = value;
    cell.text = std::to_string(ForcedMarchingTable::ExtraMP(value));
    if (ForcedMarchingTable::StepLosses(value) > 0) cell.text += "<sup>*</sup>";
    cell.shown =
        !result || k == dieRoll || (useFrenchModifier && k == frenchRow) || (useFrenchGuardModifier && k == guardRow);
    if (counters && cell.shown) {
      // A later match replaces an earlier one: the Guard's row wins over the French row.
      if (k == dieRoll) cell.group = ForcedMarchingUnitsGroup::Others, cell.units = others;
      if (useFrenchModifier && k == frenchRow) cell.group = ForcedMarchingUnitsGroup::French, cell.units = french;
      if (useFrenchGuardModifier && k == guardRow)
        cell.group = ForcedMarchingUnitsGroup::FrenchGuard, cell.units = guard;
      // Once counters are in use, a cell whose group has no units is hidden again, even the face
      // rolled.
      cell.shown = !cell.units.empty();
    }
    if (cell.shown) ++shownCount;
    // Hidden cells are kept too, so the view has six cells whatever the roll, and readers must
    // test the shown flag.
    view.cells.push_back(std::move(cell));
  }
  // Before the roll all six faces get a column. Afterwards there is one column per shown cell, and
  // at least one even when every cell is hidden.
  view.columns = !result ? 6 : counters ? std::max(1, shownCount) : 1;
  return view;
}
