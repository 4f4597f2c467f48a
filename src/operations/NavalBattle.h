// A naval battle in progress: its sides, leaders, rounds, results, pursuit and blockade state, the fleets committed to
// it, and the static naval combat tables.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "forces/Force.h"
#include "forces/NavalForceGroup.h"
#include "infra/Enum.h"
#include "map/SeaArea.h"
#include "operations/Battle.h"
#include "state/SideType.h"

enum class BlockadeResult;

class Admiral;
class NavalForce;
class NavalUnitGroup;

// One side's result of a round.
enum class NavalCombatLossType { None = 0, C = 1, D = 2, K = 3, R = 4, C2 = 5, K2 = 6, AllK = 7, AllC = 8 };
PELLMOOR_ENUM_NAMES(NavalCombatLossType, None, C, D, K, R, C2, K2, AllK, AllC);

// Whether a fleet running a blockade was entering or leaving the port.
enum class RunTheBlockadeDirection { Entry = 0, Exit = 1 };
PELLMOOR_ENUM_NAMES(RunTheBlockadeDirection, Entry, Exit);

// The naval combat, damage and transport tables.
class NavalBattleTables {
 public:
  // The larger force's result first, then the smaller force's; the roll is held to -1..8 and a ratio
  // outside the three naval columns reads the 3 to 2 column.
  static std::pair<NavalCombatLossType, NavalCombatLossType> CombatResult(BattleRatioType ratio, int roll);
  // The units a result damages besides what it sinks or captures, read with the smaller force's steps.
  static int DamagedNavalUnits(NavalCombatLossType result, int steps);
  // The result of a side of unescorted transports; the roll is held to 1..6.
  static NavalCombatLossType TransportResult(int roll);
};

// The battle holds no list of its fleets: a fleet is committed while its battle number is the
// battle's number.
class NavalBattle : public Battle {
 public:
  // Numbers run from 1 to this; a battle of each number at most.
  static constexpr int kMaxBattleNumber = 100;

  NavalBattle();

  // Creates, registers and makes current a new battle of the attacking fleet against the defending
  // one, or against every enemy fleet in its place when the defender is null. Null, with a log
  // line, when no battle number is free or no attacker is given: a live battle is never replaced.
  static std::shared_ptr<NavalBattle> Init(const std::shared_ptr<NavalForce>& attackingForce,
                                           const std::shared_ptr<NavalForce>& defendingForce,
                                           bool isStationaryInterception);
  static std::shared_ptr<NavalBattle> Init(const std::shared_ptr<NavalForce>& attackingForce,
                                           bool isStationaryInterception) {
    return Init(attackingForce, nullptr, isStationaryInterception);
  }
  // The rules of the interception and blockade dialogs (NavalBattleDialogs.cpp). Each roll is
  // stored before the sequence moves on; a battle that cannot begin (no number free) leaves the
  // fleets as they are.
  // A stationary interception by the fleet against every enemy fleet in its sea area: true when
  // it succeeded and the battle began, and the sequence is advanced; a failure is logged.
  static bool StationaryInterception(const std::shared_ptr<NavalForce>& fleet);
  // The pursuit roll of the fleet in its battle: a success starts a new round; either way the
  // sequence is advanced.
  static bool Pursue(const std::shared_ptr<NavalForce>& fleet);
  // The run of a blockade: the die read on the blockade table; a Fight begins a battle of the
  // blockaders against the runner at the port hex, which is the answer (null on Escape).
  static std::shared_ptr<NavalBattle> RunTheBlockade(const std::shared_ptr<NavalForce>& runner,
                                                     const std::shared_ptr<NavalForce>& blockaders, int portHex,
                                                     RunTheBlockadeDirection direction, int* dieRoll = nullptr);
  // The two halves of each roll, for the dialogs that show the die between them. The face rolled
  // is judged by NavalForce::FaceIntercepts or BlockadeResultForFace; each Apply records the
  // result, logs it and saves before the sequence moves on, so a reload never loses it.
  // The attempt itself: the fleet's interception, or its battle's pursuit, counts as spent.
  static void RecordInterceptionAttempt(const std::shared_ptr<NavalForce>& fleet, bool stationary);
  // A success begins the battle against every enemy fleet in the fleet's place and advances the
  // sequence; a failure is logged for the fleet's side only and leaves the segment running.
  static bool ApplyStationaryInterception(const std::shared_ptr<NavalForce>& fleet, bool success);
  // A success raises the round and makes the fleet's side the pursuer; either way the sequence
  // is advanced.
  static bool ApplyPursuit(const std::shared_ptr<NavalForce>& fleet, bool success);
  // The blockade table's answer for a face; a face outside it fights.
  static BlockadeResult BlockadeResultForFace(const NavalForce& runner, const NavalForce& blockaders, int face);
  // An escape puts the runner on the blockaders' hex in port (an entry pays its move there); a
  // fight begins the battle the blockaders attack, and the sequence runs on to it.
  static std::shared_ptr<NavalBattle> ApplyBlockadeRun(const std::shared_ptr<NavalForce>& runner,
                                                       const std::shared_ptr<NavalForce>& blockaders,
                                                       RunTheBlockadeDirection direction, BlockadeResult result);
  // A new fleet, out of play, holding copies of the ships of every enemy fleet in the fleet's place.
  static std::shared_ptr<NavalForce> EnemiesInSamePlace(const NavalForce& fleet);
  // The lowest number of 1..100 no battle of the table uses; 0 when all are used.
  static int GetFreeBattleNumberForThisTurn();

  std::shared_ptr<Battle> Clone() const override;
  ::Color DieColor() const override;
  bool AttackersAreLargerOrEqual() const override;
  BattleRatioType LargerForceVSSmallerForceRatio() const override;
  int AttackerModifier() const override;

  // Rolls the round's die and gives both sides their results. When both sides hold transports
  // only, the round has no result and no winner; the sequence is left to the segment.
  void ResolveRound();
  // The round as the battle window plays it: the roll, the segment recorded, both sides cleaned up
  // and their losses pre-selected, the log entry and the save; the window then raises the die-roll event.
  void PlayRound();
  void ResolveSquadronsRound();
  void ResolveRoundUnescortedTransports(SideType side);
  void SegmentDone(bool doNotGoBackInSequence);
  void CleanBattleRound(bool clearCache);
  // Frees every committed fleet and takes the battle out of the table; the object is left with
  // its defaults.
  void Cancel();
  // The copy kept in the naval battle log entry.
  std::shared_ptr<NavalBattle> CloneForLogs() const;
  // Points the loss channel to this battle and installs the side's loss rows, which pre-selects
  // the side's casualties.
  void PreComputeLosses(SideType side);

  bool IsForceCommitted(const Force& force) const { return force.battleNumber == number; }
  NavalForceGroup AttackingForces() const { return AllCommittedForces(attackerSide); }
  NavalForceGroup DefendingForces() const { return AllCommittedForces(defenderSide()); }
  NavalForceGroup AllCommittedForces() const;
  // The fleets in play of that side committed to this battle.
  NavalForceGroup AllCommittedForces(SideType side) const;
  NavalForceGroup CommittedForces(SideType side) const {
    return side == attackerSide ? AttackingForces() : DefendingForces();
  }
  // The side's squadrons in the battle when it has any, else its transports; never admirals.
  std::shared_ptr<NavalUnitGroup> NavalUnitScope(SideType side) const;
  // The morale most of the scope's units hold (ties to the lower value).
  int Morale(SideType side) const;
  // The attacker's morale for the attacking side, the defender's for any other side.
  int MoraleUsedDuringBattleRound(SideType side) const {
    return side == attackerSide ? attackerMorale : defenderMorale;
  }
  int Damage(SideType side) const { return side == attackerSide ? attackerDamage : defenderDamage; }
  NavalCombatLossType Result(SideType side) const { return side == attackerSide ? attackerResult : defenderResult; }
  std::shared_ptr<Admiral> Leader(SideType side) const {
    return side == attackerSide ? attackingLeader : defendingLeader;
  }
  int Casualties(SideType side) const;
  int NbUnitsDestroyed(NavalCombatLossType result, SideType side) const;
  int NbUnitsCaptured(NavalCombatLossType result, SideType side) const;
  // A side whose committed fleets exist but hold no squadron: the attacker's, the defender's,
  // Both or None.
  SideType SideWithUnescortedTransports() const;
  bool PursuitAllowed() const;
  bool IsPursuitOngoing() const { return pursuitAttempted && !pursuitFailed; }
  bool MaySideAttack(SideType side) const { return side == attackerSide; }
  bool SideMustWithdraw(SideType side) const;
  std::shared_ptr<NavalForce> RetreatingForce(SideType side) const;
  std::shared_ptr<NavalForce> RetreatingForce() const;
  // The larger sum of squadron steps over the smaller; infinity or not-a-number when a side has none.
  double RawRatio() const;
  static int RatioCombatSteps(const NavalForceGroup& forces) { return forces.SquadronSteps(); }
  NavalForceGroup LargerForce() const { return AttackersAreLargerOrEqual() ? AttackingForces() : DefendingForces(); }
  NavalForceGroup SmallerForce() const { return AttackersAreLargerOrEqual() ? DefendingForces() : AttackingForces(); }
  bool IsBlockadeRun() const { return blockadedSide != SideType::None; }
  SideType WinnerSide() const { return winnerSide; }
  void SetWinnerSide(SideType side) { winnerSide = side; }
  void AssignLeaders();
  std::shared_ptr<NavalForce> MainForce(SideType side) const;
  NavalForceGroup WithdrawnNavalForces(SideType side) const;
  void WithdrawForce(const std::shared_ptr<NavalForce>& force);
  bool ASideHasBeenEliminated() const;
  bool RequireADieRoll() const;
  bool IsLastRound() const;
  void ClearResult();
  bool DefenderReadyOnly() const { return false; }

  bool IsNavalBattle() const override { return true; }

  // The saved <NB> element (NavalBattleXML.cpp).
  std::string ToXML() const;
  // The common attributes, then the naval ones.
  std::string ToXMLWithOutHeader() const;
  // The <NavalBattles> element of the game's table.
  static std::string NavalBattlesToXML();

  bool isStationaryInterception = false;
  // 0 at sea.
  int hexNumber = 0;
  SeaAreaName seaAreaName = SeaAreaName::None;
  std::shared_ptr<Admiral> attackingLeader;
  std::shared_ptr<Admiral> defendingLeader;
  SideType blockadedSide = SideType::None;
  RunTheBlockadeDirection blockadeRunDirection = RunTheBlockadeDirection::Exit;
  SideType pursuingSide = SideType::None;
  bool pursuitFailed = false;
  bool pursuitAttempted = false;
  NavalCombatLossType attackerResult = NavalCombatLossType::None;
  NavalCombatLossType defenderResult = NavalCombatLossType::None;
  int attackerDamage = 0;
  int defenderDamage = 0;
  // The morale each side fired with in the current round.
  int attackerMorale = 0;
  int defenderMorale = 0;
  // The winner of the last round; None before any.
  SideType winnerSide = SideType::None;
  // The die of the round has been rolled.
  bool diceRolled = false;

 private:
  void SetDefaultValues();
};
