// A land battle in progress: its hexes, forces, leaders, odds, modifier, round and saved form.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forces/LandForceGroup.h"
#include "operations/Battle.h"
#include "state/SideType.h"

class LandForce;
class LandUnitGroup;
class Leader;

// The battle table of the game state owns the battles; forces refer to theirs only by number, so
// every committed-force list is computed afresh from the forces in play. Every rule reads the
// fighting forces through AttackingForces, DefendingForces and IsAssault, which the computer's
// simulated battle replaces, so that the same rules run on its battles. Joining, withdrawing, the
// counter-attack, calling off and the victory markers live in LandBattleParticipation.cpp.
class LandBattle : public Battle {
 public:
  // The hex both battle hexes hold until the battle is set up.
  static constexpr int kOutOfMapHex = -200;
  // Combat steps that make a large stack.
  static constexpr int kLargeStackThreshold = 5;
  // Bound of the die modifier in both directions.
  static constexpr int kMaxDrm = 4;
  // Land battle numbers run from 1 to this.
  static constexpr int kMaxBattleNumber = 100;

  LandBattle() { SetDefaultValues(); }
  virtual ~LandBattle() = default;

  bool IsLandBattle() const override { return true; }

  // Creates the battle of the force attacking the hex, commits both sides' forces and leaders and
  // enters it in the table (not in simulation mode). Null, with nothing committed and a log line,
  // when all battle numbers are in use: the caller skips that attack.
  static std::shared_ptr<LandBattle> Init(const std::shared_ptr<LandForce>& attackingForce, int hexNumber);
  // The lowest number from 1 to 100 that no battle of the table uses; 0 when none is left.
  static int GetFreeBattleNumberForThisTurn();

  // Hexes and leaders read by side: the attacker's value for the attacking side, the defender's
  // for any other side.
  int Hex(SideType side) const { return side == attackerSide ? attackHexNumber : defenseHexNumber; }
  std::shared_ptr<::Leader> Leader(SideType side) const {
    return side == attackerSide ? attackingLeader : defendingLeader;
  }
  int StepLoss(SideType side) const { return side == attackerSide ? attackerLoss : defenderLoss; }
  int MoraleLoss(SideType side) const { return side == attackerSide ? attackerMoraleLoss : defenderMoraleLoss; }
  int MoraleUsedDuringBattleRound(SideType side) const {
    return side == attackerSide ? attackerMorale : defenderMorale;
  }
  // The units the side lost this round; a new empty group for a side that is neither.
  std::shared_ptr<LandUnitGroup> LostUnitsThisRound(SideType side) const;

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
  // 1 when the defender's main force is entrenched and the round is no assault, else 0.
  int EntranchmentInUse() const;
  // Round 1 with a successful pincer attack among the attacking forces.
  bool IsPincerAttack() const;
  bool TerrainTakenIntoAccount() const { return !IsAssault(); }

  // The steps the odds count: defenders in a city twice, other defenders once, attackers their
  // supplied steps and half their unsupplied ones, rounded up.
  int RatioCombatSteps(const LandForceGroup& forces) const;
  // The larger side's ratio steps divided by the smaller's: infinite against no step, no number
  // when neither side has one.
  double RawRatio() const;
  // Ties make the attacker the larger force.
  bool AttackersAreLargerOrEqual() const override;
  SideType LargerSide() const;
  SideType SmallerSide() const;
  LandForceGroup LargerForce() const;
  LandForceGroup SmallerForce() const;
  int LargerForceCombatSteps() const;
  int SmallerForceCombatSteps() const;
  // The fewer plain combat steps of the two fighting groups: the strength the loss table reads.
  int SmallerCombatSteps() const;
  // The odds class, the raw ratio capped by the scenario's highest ratio.
  BattleRatioType LargerForceVSSmallerForceRatio() const override;
  // The odds class of the two ratio-step counts; against no step at all the cap is reached, and
  // two empty sides fight at even odds.
  static BattleRatioType RatioClass(int largerSteps, int smallerSteps, double highestRatio);
  // The die modifier from the attacker's side, bounded to kMaxDrm both ways.
  int AttackerModifier() const override;
  // The bound of a sum of modifier terms.
  static int BoundedModifier(int terms);
  // The larger side's battle leader's colour, else one of the larger force's main colours.
  ::Color DieColor() const override;

  // A round (LandBattleRound.cpp).
  // Resolves the round, applies it, logs it and saves the game, so that the roll cannot be repeated.
  void RollDice() override;
  // The dice, modifier, odds, losses and morale losses of the round; changes only the battle.
  void ResolveRound();
  // Demoralises both sides, drops their destroyed units and prepares both sides' losses.
  void SetDamage() override;
  // Prepares the loss channel with the side's step loss and loss rules.
  virtual void PreComputeLosses(SideType side);
  // Both the attacking and the defending forces hold combat steps.
  bool RequireADieRoll() const;
  bool MaySideAttack(SideType side) const;
  bool MaySideAssault(SideType side) const;
  bool MaySideDeclineCombat(SideType side) const;
  // Logs the declined round; not rolling is the caller's.
  void Decline();
  bool DefenderReadyOnly() const;
  // Records the current segment as done with this battle; with doNotGoBackInSequence a later
  // segment already recorded stays.
  void SegmentDone(bool doNotGoBackInSequence);
  // No force first into battle with a live combat step is left on the defending or the attacking side.
  bool ASideHasBeenEliminated() const;
  // The battle cannot go on after this round.
  bool IsLastRound() const;
  // Leaders left without troops facing enemy steps check for casualty; survivors redeploy once.
  void HandleLoneLeaders();
  // The first of attacker and defender that suffers cavalry inferiority; None when neither.
  SideType SideWithCavalryInferiority() const;

  // Per-round reset: dice, modifier, leaders, losses, morale, tactical choices, counter-attack,
  // vacated hexes; the odds class stays.
  void CleanBattleRound();
  void ClearSPLoss();
  // A copy of the round's figures for the event log; no forces, lost units or hex maps.
  std::shared_ptr<LandBattle> CloneForLogs() const;
  void SetDefaultValues();

  // Hexes vacated in this battle, per side; adding a listed hex or removing a missing one does nothing.
  void AddVacatedHex(int hex, SideType bySide);
  void RemoveVacatedHex(int hex, SideType bySide);
  std::vector<int> VacatedHexesBySide(SideType side) const;
  // The side's vacated hexes lose their victory markers and the side's list is emptied.
  void ClearVacatedHexes(SideType side);
  // The same for every side of the scenario.
  void ClearVacatedHexes();
  // The union of the side's lists over every battle of the table, in table order, without repeats.
  static std::vector<int> VacatedHexesBySideInAllBattles(SideType side);
  // Redraws the victory markers of the hexes the sides vacated: a side that left the hex of one of
  // its large stacks shows the enemy's victory there, and a large-stack hex no longer vacated loses
  // that marker. Nothing while the alliance rules are not played.
  virtual void UpdateVacatedHexStatus();

  // Large stacks and victory hexes, recorded only while the scenario uses alliances.
  static bool AllianceMarkersInUse();
  // A force of kLargeStackThreshold combat steps or more records its hex as a large stack of its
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
  // The battle at the hex, else the battle started from it.
  static std::shared_ptr<LandBattle> GetBattleFromInitialHexes(int hex);
  // Commits the force to the battle as a joining force (not first into battle).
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

  // The saved element (LandBattleXML.cpp): one <LB> and its attributes.
  std::string ToXML() const;
  std::string ToXMLWithOutHeader() const;
  // The <LandBattles> element of the whole table, in table order.
  static std::string LandBattlesToXML();

  // Fields, in declaration order.
  // The hex the attack came from.
  int attackHexNumber = kOutOfMapHex;
  // The defended hex.
  int defenseHexNumber = kOutOfMapHex;
  // Carried by the saved form only.
  std::vector<int> reinforcementHexes;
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
  // Combat steps each side must lose in this round.
  int attackerLoss = 0;
  int defenderLoss = 0;
  // The units each side lost in this round.
  std::shared_ptr<LandUnitGroup> attackerLostUnits;
  std::shared_ptr<LandUnitGroup> defenderLostUnits;
  // Morale each side loses in this round, and the morale it fought with.
  int attackerMoraleLoss = 0;
  int defenderMoraleLoss = 0;
  int attackerMorale = 0;
  int defenderMorale = 0;
  std::map<SideType, std::vector<int>> vacatedHexesPerSide;
  std::map<SideType, std::vector<int>> largeStacksPerSide;
  // The hex of the large stack led by Napoleon.
  int napoleonHex = kOutOfMapHex;
  std::map<SideType, std::vector<int>> victoryHexesPerSide;
  // A withdrawing force already lost a step to enemy cavalry in this battle; not saved.
  bool lossDuetoEnemyCav = false;

  // While one question of the round is answered (the modifier, the odds, the round itself), the
  // battle's forces, their sides and their ratio steps cannot change: each is worked out once for
  // the whole question instead of once per look-up. A caller asking several questions in a row
  // without changing the game (the computer weighing an attack) may hold one scope over all of them.
  class QueryScope {
   public:
    explicit QueryScope(const LandBattle& battle);
    ~QueryScope();
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

   private:
    const LandBattle& battle;
  };

 private:
  struct CommittedForce {
    std::shared_ptr<LandForce> force;
    SideType side;
    // The force's ratio steps; -1 until asked.
    int ratioSteps = -1;
  };
  using CommittedList = std::vector<CommittedForce>;
  // The committed forces with their sides, in registry order, walked afresh outside a question.
  const CommittedList& Committed() const;
  SideType SideOf(const LandForce& force) const;
  int RatioCombatSteps(const LandForce& force) const;

  mutable CommittedList committedMemo;
  mutable bool committedMemoValid = false;
  mutable int queryDepth = 0;
};
