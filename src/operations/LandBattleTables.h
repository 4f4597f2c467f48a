// The land combat tables: the result of a roll at given odds, the steps a result letter costs and its morale loss.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "infra/Enum.h"
#include "operations/Battle.h"
#include "state/SideType.h"

class LandBattle;
class SimulatedLandBattle;

// The result letter of one side: D1 to D3 also cost morale, L costs steps only, OneOrZero costs
// one step when the strength that scales the loss is more than three steps.
enum class CombatLossType { None = 0, OneOrZero = 1, L = 2, D1 = 3, D2 = 4, D3 = 5 };
PELLMOOR_ENUM_NAMES(CombatLossType, None, OneOrZero, L, D1, D2, D3);

// The tables are pure but for the scenario's loss reduction; the computer's simulated rounds call
// them with strengths of their own.
class LandBattleTables {
 public:
  // Two letters, the larger force's first; the roll is read within 2 to 12.
  static std::array<CombatLossType, 2> CombatResult(BattleRatioType ratio, int dieRoll);
  // The steps the letter costs a side, scaled by strengthPoints; with a battle the scenario's
  // reduction for that side is taken off, never below 0.
  static int CombatLoss(const LandBattle* battle, SideType side, CombatLossType type, int strengthPoints);
  static int MoraleLoss(CombatLossType type);

  // The computer's estimates (ai/LandBattleTablesAI.cpp).
  // Of the 36 rolls of two dice, how many give each pair of letters (the larger force's first).
  struct Outcome {
    int count = 0;
    std::array<CombatLossType, 2> losses{};
  };
  // The results of one column for the simulated rounds: 12 is the column of odds of 4 to 1, 1 to 11
  // the shifted scale capped at the low end by the odds; one outcome per result in scale order,
  // none for any other number.
  static std::vector<Outcome> ExpectedCombatResult(int tableNumber, BattleRatioType ratio);
  // The same outcomes from a table made once, for the computer's hot path.
  static std::span<const Outcome> ExpectedCombatResultView(int tableNumber, BattleRatioType ratio);
  // Plays the simulated battle's rounds through these outcomes and answers its expected value.
  static double ExpectedSimplifiedLosses(SimulatedLandBattle& battle, int roundAhead, bool isCacheComputation);
  // A coarse value of attacking at that strength ratio.
  static double RatioAIAttackValue(double ratio);
  // A city halves the attacker's ratio.
  static double RatioAIAttackValueAgainstCity(double ratio) { return RatioAIAttackValue(ratio * 0.5); }
};
