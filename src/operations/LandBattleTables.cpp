// The land combat result, step loss and morale loss tables.
#include "operations/LandBattleTables.h"

#include <algorithm>

#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

namespace {

using CL = CombatLossType;
using Pair = std::array<CombatLossType, 2>;

// Rows 2 to 12 of the odds classes below 4 to 1, the larger force's letter first.
constexpr std::array<Pair, 11> R2vs1Table{{{CL::D1, CL::L},
                                           {CL::L, CL::None},
                                           {CL::L, CL::L},
                                           {CL::L, CL::L},
                                           {CL::L, CL::L},
                                           {CL::None, CL::L},
                                           {CL::L, CL::D1},
                                           {CL::L, CL::D2},
                                           {CL::L, CL::D3},
                                           {CL::L, CL::D3},
                                           {CL::None, CL::D3}}};
// The index is the roll less 2. A roll of 9 reads row 7 and gives L and D1 here, but L and D2 at 2
// to 1 and None and L at 1 to 1.
constexpr std::array<Pair, 11> R3vs2Table{{{CL::D2, CL::L},
                                           {CL::D1, CL::L},
                                           {CL::L, CL::None},
                                           {CL::L, CL::L},
                                           {CL::L, CL::L},
                                           {CL::L, CL::L},
                                           {CL::None, CL::L},
                                           {CL::L, CL::D1},
                                           {CL::L, CL::D2},
                                           {CL::L, CL::D3},
                                           {CL::L, CL::D3}}};
constexpr std::array<Pair, 11> R1vs1Table{{{CL::D3, CL::L},
                                           {CL::D2, CL::L},
                                           {CL::D1, CL::L},
                                           {CL::L, CL::None},
                                           {CL::L, CL::L},
                                           {CL::None, CL::None},
                                           {CL::L, CL::L},
                                           {CL::None, CL::L},
                                           {CL::L, CL::D1},
                                           {CL::L, CL::D2},
                                           {CL::L, CL::D3}}};

// The strength columns: 1-3, 4-5, 6-10, 11-15, 16-20, 21 or more.
int StrengthColumn(int strengthPoints) {
  // Zero or a negative strength also lands in column 0, so a letter such as L still costs one step
  // there.
  if (strengthPoints <= 3) return 0;
  if (strengthPoints <= 5) return 1;
  if (strengthPoints <= 10) return 2;
  if (strengthPoints <= 15) return 3;
  if (strengthPoints <= 20) return 4;
  return 5;
}

// These rows are indexed by StrengthColumn, so each needs six entries in the order of its columns.
constexpr std::array<int, 6> OneOrZeroRow{0, 1, 1, 1, 1, 1};
constexpr std::array<int, 6> LRow{1, 1, 1, 2, 2, 3};
constexpr std::array<int, 6> D1Row{1, 1, 2, 3, 4, 6};
// D2 and D3 cost the same steps; they differ only in MoraleLoss, 2 against 3.
constexpr std::array<int, 6> D2D3Row{1, 2, 3, 5, 6, 9};

}  // namespace

std::array<CombatLossType, 2> LandBattleTables::CombatResult(BattleRatioType ratio, int dieRoll) {
  // Clamping keeps the index within 0 to 10, so a modified roll of 14 reads the row of 12 and one
  // of 0 the row of 2.
  int row = std::clamp(dieRoll, 2, 12) - 2;
  switch (ratio) {
    case BattleRatioType::R4vs1:
      // At these odds the roll has no influence on the result.
      return {CL::OneOrZero, CL::D3};
    case BattleRatioType::R2vs1:
      return R2vs1Table[std::size_t(row)];
    case BattleRatioType::R3vs2:
      return R3vs2Table[std::size_t(row)];
    // Leaves the switch for the return below it, so that the method returns a value on every path.
    case BattleRatioType::R1vs1:
      break;
  }
  return R1vs1Table[std::size_t(row)];
}

int LandBattleTables::CombatLoss(const LandBattle* battle, SideType side, CombatLossType type, int strengthPoints) {
  int column = StrengthColumn(strengthPoints);
  int steps = 0;
  switch (type) {
    // Returns before the scenario is asked, so a side without a loss never reaches the reduction.
    case CL::None:
      return 0;
    case CL::OneOrZero:
      steps = OneOrZeroRow[std::size_t(column)];
      break;
    case CL::L:
      steps = LRow[std::size_t(column)];
      break;
    case CL::D1:
      steps = D1Row[std::size_t(column)];
      break;
    case CL::D2:
    case CL::D3:
      steps = D2D3Row[std::size_t(column)];
      break;
  }
  // Without a battle or a scenario the plain table value stands, which lets simulated rounds pass
  // null.
  if (battle)
    if (auto scenario = GD::scenario()) steps -= hooks::Battles(scenario)->SideLossReduction(*battle, side);
  // D1 at strength 12 reads column 3 and costs 3 steps, or 2 after a reduction of 1. L at strength
  // 4 costs 1 step, and a reduction of 2 would give -1, which becomes 0.
  return std::max(0, steps);
}

// L and OneOrZero fall under the default with None: they cost steps but no morale.
int LandBattleTables::MoraleLoss(CombatLossType type) {
  switch (type) {
    case CL::D1:
      return 1;
    case CL::D2:
      return 2;
    case CL::D3:
      return 3;
    default:
      return 0;
  }
}
