// A land battle in progress: its hexes, sides, round flags and committed forces, as the force rules see it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "forces/LandForceGroup.h"
#include "operations/Battle.h"
#include "state/SideType.h"

class LandForce;
class Leader;

// The battle table of the game state owns the battles; forces refer to theirs only by number, so
// every committed-force list is computed afresh from the forces in play. The rounds, combat tables
// and saved element are not built yet; the fields they will need keep their names here. Joining,
// withdrawing, the counter-attack, calling off and the victory markers live in
// LandBattleParticipation.cpp, the leaders and the large-stack record in LandBattleStacksAndLeaders.cpp.
class LandBattle : public Battle {
 public:
  // The hex both battle hexes hold until the battle is set up.
  static constexpr int OUT_OF_MAP_HEX = -200;
  // Combat steps that make a large stack.
  static constexpr int LARGESTACKTHRESHOLD = 5;

  virtual ~LandBattle() = default;

  // The side opposite the attacker.
  SideType defenderSide() const;
  // Hexes and leaders read by side: the attacker's value for the attacking side, the defender's
  // for any other side.
  int Hex(SideType side) const { return side == attackerSide ? attackHexNumber : defenseHexNumber; }
  std::shared_ptr<::Leader> Leader(SideType side) const {
    return side == attackerSide ? attackingLeader : defendingLeader;
  }
  int StepLoss(SideType side) const { return side == attackerSide ? attackerLoss : defenderLoss; }
  int MoraleLoss(SideType side) const { return side == attackerSide ? attackerMoraleLoss : defenderMoraleLoss; }

  // Committed forces, in the game's force order.
  bool IsForceCommitted(const LandForce& force) const;
  LandForceGroup AllCommittedForces() const;
  LandForceGroup AllCommittedForces(SideType side) const;
  // The attacking forces for the attacker, the defending forces for any other side.
  LandForceGroup CommittedForces(SideType side) const;
  // The attacker's committed forces that fight: the field forces, or a besieged garrison sallying
  // alone; every one of them when both or neither kind attack.
  virtual LandForceGroup AttackingForces() const { return AttackingForces(false); }
  virtual LandForceGroup AttackingForces(bool takeThemAll) const;
  // The defender's committed forces that fight: a garrison alone when nobody of the defended hex
  // stands outside its walls, else the forces outside a city (all of them when none is).
  virtual LandForceGroup DefendingForces() const { return DefendingForces(false); }
  LandForceGroup DefendingForces(bool takeThemAll) const;
  // The first committed force of the side that opened the battle; null when none.
  std::shared_ptr<LandForce> MainForce(SideType side) const;

  // The defending forces all stand inside the city of the defended hex.
  virtual bool IsAssault() const;
  // Battle leaders: the attacker's with attack, else the defender's.
  virtual void AssignLeaders(bool attack);
  // Both leaders chosen afresh.
  void AssignLeaders();
  // Marks every leader of every committed force as having fought (or not) this combat phase.
  void CommitLeaders(bool state);
  // The side's battle morale: 3 less the main force's demoralisation for the pro-French side with
  // the Guard committed, else the morale of the side's fighting forces (with the city bonus for
  // the defender of an assault), lowered by the main force's demoralisation unless ignored.
  int Morale(SideType side, bool ignoreDemoralization) const;
  // The steps the odds count: defenders in a city twice, other defenders once, attackers their
  // supplied steps and half their unsupplied ones, rounded up.
  int RatioCombatSteps(const LandForceGroup& forces) const;
  // The larger side's ratio steps divided by the smaller's.
  double RawRatio() const;
  // Both the attacking and the defending forces hold combat steps.
  bool RequireADieRoll() const;
  // No force first into battle with a live combat step is left on the defending or the attacking side.
  bool ASideHasBeenEliminated() const;
  // The battle cannot go on after this round.
  bool IsLastRound() const;

  // Hexes vacated in this battle, per side; adding a listed hex or removing a missing one does nothing.
  void AddVacatedHex(int hex, SideType bySide);
  void RemoveVacatedHex(int hex, SideType bySide);
  std::vector<int> VacatedHexesBySide(SideType side) const;
  // The union of the side's lists over every battle of the table, in table order, without repeats.
  static std::vector<int> VacatedHexesBySideInAllBattles(SideType side);
  // Redraws the victory markers of the hexes the sides vacated: a side that left the hex of one of
  // its large stacks shows the enemy's victory there, and a large-stack hex no longer vacated loses
  // that marker. Nothing while the alliance rules are not played.
  virtual void UpdateVacatedHexStatus();

  // Large stacks and victory hexes, recorded only while the scenario uses alliances.
  static bool AllianceMarkersInUse();
  // A force of LARGESTACKTHRESHOLD combat steps or more records its hex as a large stack of its
  // side; with Napoleon it also marks napoleonHex.
  void CheckLargeStack(const LandForce& force);
  void AddLargeStack(int hex, SideType bySide);
  std::vector<int> LargeStacksBySide(SideType side) const;
  void AddVictoryHex(int hex, SideType bySide);
  std::vector<int> VictoryHexesBySide(SideType side) const;
  // Every side's victory hexes.
  const std::map<SideType, std::vector<int>>& VictoryHexesBySide() const { return victoryHexesPerSide; }
  // New empty large-stack and victory maps, and no Napoleon hex.
  void ClearVictoryHexes();
  int NapoleonHex() const { return napoleonHex; }
  void SetNapoleonHex(int hex) { napoleonHex = hex; }

  // The first battle of the table defending, or attacking from, the hex; null when none.
  static std::shared_ptr<LandBattle> GetBattleAtHex(int hex);
  static std::shared_ptr<LandBattle> GetBattleStartedFromHex(int hex);
  // Joining and withdrawing (LandBattleParticipation.cpp).
  // Commits the force to the battle as a joining force (not first into battle); outside a
  // simulation its large stack is recorded and the leaders of the battle are committed.
  static void ForceJoinBattle(const std::shared_ptr<LandBattle>& battle, const std::shared_ptr<LandForce>& force,
                              bool simu);
  // Re-checks the supply around the force, then commits it as a joining force.
  static void ForcePincerAttackInBattle(const std::shared_ptr<LandBattle>& battle,
                                        const std::shared_ptr<LandForce>& force);
  // The combat steps of both sides, destroyed units counted, as the join-battle segment starts.
  void RecordStepsBeforeJoinSegment();
  // A side whose fighting steps at least doubled by joining is no longer demoralised.
  void CheckMoraleBoostAfterJoining(SideType side);
  // A joining force leaves the battle; a force that opened it stays committed.
  void WithdrawForce(const std::shared_ptr<LandForce>& force);
  // The committed forces outside a city that have withdrawn, of a side or on a hex.
  LandForceGroup WithdrawnFieldForces(SideType side) const;
  LandForceGroup WithdrawnFieldForcesFromHex(int hex) const;

  // Counter-attack and calling off (LandBattleParticipation.cpp).
  // The sides exchange attacker and defender, and their hexes, and choose their leaders again;
  // with cancel the same exchange puts a declared counter-attack back. Either is logged.
  void CounterAttack(bool cancel);
  // Calls the battle off: every committed force leaves it and its counter is redrawn, the battle
  // leaves the table and is reset, and the land part of an open context menu is rebuilt.
  void Cancel();
  void SetDefaultValues();

  // Fields, in declaration order.
  bool isOver = false;
  SideType attackerSide = SideType::None;
  // The dice were rolled in this round.
  bool combatOccuredThisRound = false;
  // 1 in the first round; a counter-attack starts the count again.
  int round = 0;
  // Rounds fought, as the players and the log entries count them.
  int logRound = 0;
  // The hex the attack came from.
  int attackHexNumber = OUT_OF_MAP_HEX;
  // The defended hex.
  int defenseHexNumber = OUT_OF_MAP_HEX;
  std::shared_ptr<::Leader> attackingLeader;
  std::shared_ptr<::Leader> defendingLeader;
  // Committed combat steps of each side before the join-battle segment.
  int attackingStepsBeforeJoinSegment = 0;
  int defendingStepsBeforeJoinSegment = 0;
  // The pro-French side commits the Imperial Guard in this round.
  bool frenchImperialGuard = false;
  // The sides that charge with cavalry in this round.
  std::vector<SideType> cavalryCharge;
  // A counter-attack is declared for the next round.
  bool counterAttack = false;
  // Combat steps and morale each side must lose in this round.
  int attackerLoss = 0;
  int defenderLoss = 0;
  int attackerMoraleLoss = 0;
  int defenderMoraleLoss = 0;
  std::map<SideType, std::vector<int>> vacatedHexesPerSide;
  std::map<SideType, std::vector<int>> largeStacksPerSide;
  // The hex of the large stack led by Napoleon.
  int napoleonHex = OUT_OF_MAP_HEX;
  std::map<SideType, std::vector<int>> victoryHexesPerSide;
};
