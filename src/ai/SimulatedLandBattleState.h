// One node of a simulated battle's outcome tree: the losses, morale and joins of both sides after
// some rounds, the chance of getting there and, once the battle ends there, each side's chance to win.
#pragma once

#include <array>
#include <cstdint>

#include "operations/Battle.h"
#include "operations/LandBattleTables.h"

class SimulatedLandBattle;

// Pairs hold the attacker's value first, the defender's second. A state holds no forces of its
// own: it names the support groups that joined and a run of lost units in its battle's snapshot,
// so building one copies a few numbers and nothing a state does reaches the game's forces.
class SimulatedLandBattleState {
 public:
  static constexpr int ATTACKER = 0;
  static constexpr int DEFENDER = 1;

  // Strength and ratio.
  int RawAttackingSP() const { return RawSP(ATTACKER); }
  int RawDefendingSP() const { return RawSP(DEFENDER); }
  // Every step when the rounds ignore supply; in a battle round the forces' own supply; else the
  // computer's supply model at the side's hex.
  int SuppliedAttackingSP() const { return SuppliedSP(ATTACKER); }
  int SuppliedDefendingSP() const { return SuppliedSP(DEFENDER); }
  int UnSuppliedAttackingSP() const { return RawAttackingSP() - SuppliedAttackingSP(); }
  // Supplied steps and half the unsupplied ones, rounded up.
  int AttackingSP() const;
  // Doubled in an assault; supply does not count for the defender.
  int DefendingSP() const;
  bool AttackersAreLargerOrEqual() const { return AttackingSP() >= DefendingSP(); }
  bool DefendersAreLargerOrEqual() const { return DefendingSP() >= AttackingSP(); }
  int LargerForceCombatSteps() const;
  int SmallerForceCombatSteps() const;
  // The strength the loss table reads: the fewer raw steps of the two sides.
  int SmallerCombatStepsForLosses() const;
  // Infinite against no step, no number when neither side has one.
  double RawRatio() const;
  BattleRatioType LargerForceVSSmallerForceRatio() const;
  bool SuperiorRatio() const;

  // Modifier and morale.
  // Each side's morale after the morale it lost; the defender of an assault counts morale-0 units as 1.
  std::array<int, 2> Morale() const;
  int AttackerModifier() const;
  // The modifier as the larger side rolls it.
  int CombatTableModifier() const { return AttackersAreLargerOrEqual() ? AttackerModifier() : -AttackerModifier(); }
  bool TerrainTakenIntoAccount() const;

  // Round rules, run in this order on a new child.
  void ApplyLosses(std::array<CombatLossType, 2> losses);
  // sideOrder 1 is the attacker, 2 the defender.
  void PreComputeLosses(int sideOrder, int loss, int moraleLossThisRound);
  void JoinAttempts();
  void CheckIfBattleOver();

  // Reads of the snapshot through this state.
  int CombatSteps(int side) const { return RawSP(side); }
  int NonDestroyedCombatSteps(int side) const;
  // Lost combat units so far (a unit lost twice counts twice) and their loss value.
  int LostUnitCount(int side) const { return lostCount[std::size_t(side)]; }
  double LostLossValue(int side) const;
  // Index of the i-th lost unit in the side's snapshot.
  int LostUnit(int side, int i) const;
  bool HasJoined(int side, int supportGroupIndex) const {
    return (joined[std::size_t(side)] >> supportGroupIndex) & 1u;
  }

  // Bit i: support group i of the side's map fights in this state.
  std::array<std::uint32_t, 2> joined{};
  std::array<int, 2> moraleLoss{};
  std::array<int, 2> higherLoss{};
  std::array<double, 2> chanceToWin{};
  bool isOver = false;
  int round = 0;
  double chanceToOccur = 1;
  std::array<bool, 2> frenchImperialGuard{};
  std::array<bool, 2> cavalryCharge{};
  bool isAssault = false;
  bool isCacheComputation = false;
  bool isEnemyThreatComputation = false;

 private:
  friend class SimulatedLandBattle;
  int RawSP(int side) const;
  int SuppliedSP(int side) const;
  int MoraleOf(int side) const;

  SimulatedLandBattle* battle = nullptr;
  // The state's lost units: lostCount indices from lostBegin in the battle's run buffer.
  std::array<int, 2> lostBegin{};
  std::array<int, 2> lostCount{};
};
