// One phase step of a game turn, for one side: the protocol every phase follows and the kinds of phase.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "state/GameEntityRulesData.h"
#include "state/SideType.h"

namespace engine {
class SceneObject;
}
class LandForceGroup;
class NavalBattle;
class Reinforcement;
class LandBattle;
class LandForce;
class LandUnit;

// The steps a segment records as done; the computer's movement phase runs one step per frame.
enum class SegmentStepType {
  None = 0,
  General = 1,
  End = 2,
  AIMove_SupplyCoverage = 3,
  AIMove_SplitForces = 4,
  AIMove_InitAttack = 5,
  AIMove_LandAttacks = 6,
  AIMove_MoveReserves = 7,
  AIMove_MoveLeaders = 8
};
PELLMOOR_ENUM_NAMES(SegmentStepType, None, General, End, AIMove_SupplyCoverage, AIMove_SplitForces, AIMove_InitAttack,
                    AIMove_LandAttacks, AIMove_MoveReserves, AIMove_MoveLeaders);

// Each kind of phase overrides the protocol's operations it needs; the others keep the defaults
// below, which let the sequence run on at once. A segment ends by calling Run of the game's
// sequence (itself, from a window, or through the player's next-phase command), which only
// queues the next one: no segment ever runs inside another.
class Segment {
 public:
  Segment() = default;
  explicit Segment(SideType side) : side(side) {}
  virtual ~Segment() = default;

  // The name of the segment's class: the title by default, and the technical log's name for it.
  virtual std::string ClassName() const { return "Segment"; }

  // A segment that works in steps shows its own completion (0 to 1) in the progress display.
  virtual bool IsUsingSteps() const { return false; }
  virtual float StepsCompletion() const { return 0; }
  // True: nothing at all happens, the sequence runs on.
  virtual bool Skip() { return false; }
  // Saves and checks what the phase needs; false means nothing to do, and the sequence runs on.
  virtual bool PrepareRun() { return true; }
  // The phase of a side played by the computer; it ends in Run (or Resume) of the sequence.
  virtual void AIRun();
  // The phase of a side played by a person; one that waits returns without running the sequence.
  virtual void PlayerRun();
  // The computer's battle simulation may use its precomputed outcomes in this segment.
  virtual bool UseBattleCache() const { return false; }
  // The segment's weight in the progress display.
  virtual int TimeValue() const { return 5; }
  // Called when the sequence leaves the segment, before the scenario's own.
  virtual void BeforeNextSegment() {}
  // The next-phase command asks for a confirmation, or refuses with a message.
  virtual bool ShouldAskConfirmationBeforeNextSegment() const { return false; }
  virtual std::string ConfirmationMessageBeforeNextSegment() const { return ""; }
  virtual bool BlockingWarningBeforeNextSegment() const { return false; }
  virtual std::string BlockingMessageBeforeNextSegment() const { return ""; }
  // What the player's confirmation does before the phase ends.
  virtual void AfterConfirmation() {}
  virtual bool ShouldShowStepIndicator() const { return false; }
  virtual std::string Title() const { return ClassName(); }
  virtual std::string Details() const { return ""; }
  // Above 0: the number to go to; 0: this number again (the next battle); -1: the next number.
  virtual int CustomNextSegment() { return -1; }
  // The rows of the rule checklist the loss windows show.
  virtual GameEntityRulesList RuleSet() { return {}; }
  // Whether the counter is one the player can act on in this segment (highlight, select-next).
  virtual bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject*) { return true; }

  // Runs the segment once; only the sequence's RunNextScheduledSegment calls it.
  void Run();
  // The hand-over of an online game: true when the turn has just passed to the other device,
  // which this one then waits for.
  bool SwitchSide();
  // Records a step once.
  void StepPerformed(SegmentStepType step);
  bool HasStepBeenPerformed(SegmentStepType step) const;
  void ClearSteps() { performedSteps.clear(); }
  // Brings every land counter, then every naval counter, in line with its force.
  void MapPiecesRefresh();
  // Every force of both sides gets its movement allowance back and its moved flags cleared.
  void MarkUnitsAsUnmoved();
  // The title, with the notice that the opponent plays while an online game is only watched.
  std::string DisplayTitle() const;
  // Runs the city control check; a fleet in a port that changed hands to the enemy surrenders
  // when enemy ships face it there and it is too weak to blockade them, else retreats.
  void CheckFleetsInPort();

  SideType side = SideType::None;
  std::vector<SegmentStepType> performedSteps;
};

#define PELLMOOR_SEGMENT_CLASS_NAME(Name) \
  std::string ClassName() const override { return #Name; }

// The placement of a side's forces before the first turn (segments 40 and 50); it does nothing
// in later months.
class SetUpSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(SetUpSegment)
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;

  // In the first side's set-up only: every land force with set-up hexes is put on one of them
  // at random.
  void RandomPlacement();
  // A force of this side, or of a neutral nation this side sets up, has set-up hexes; without
  // one, only a side of the computer has something to do.
  bool SomethingToDoThisSegment() const;
};

// The opening of a side's half of the month (x100).
class BeginTurnSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(BeginTurnSegment)
  bool PrepareRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;

  // The month's force-pool units, once a month (at the pro-French begin-turn) and only when the
  // scenario uses a force pool.
  void ForcePoolAddition();
};

// The close of the month (9000): the wars off the map take their step, the calendar moves on and the
// next month starts at 0.
class EndOfTurnSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(EndOfTurnSegment)
  bool PrepareRun() override;
  // The month's step of every war off the map, in the scenario's order; defined with the other
  // segments' work in phases/EndOfTurnSegment.cpp.
  void ForeignWars();
};

// The segment run once the game is over; after it nothing is scheduled and the game rests.
class FinalSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(FinalSegment)
  bool PrepareRun() override;
  void AIRun() override {}
  void PlayerRun() override {}
};

// The month's attrition dice of a side's half (x500), stored on the scenario; it never waits.
class AttritionRollSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(AttritionRollSegment)
  bool PrepareRun() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
};

// Attrition of a side (x505): the map tidied, every land force checked against the die, naval
// attrition on a 6, and the loss window for a person; the computer keeps the pre-computed losses.
class AttritionSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(AttritionSegment)
  bool PrepareRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  GameEntityRulesList RuleSet() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;

  // Both sides' land forces lose their demoralisation.
  static void RemoveDemoralization();
  void OnLossChosen();
};

// The alliance roll of a side: while it runs, an owner's retaking of a city is reported but not
// written.
class AllianceSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(AllianceSegment)
  bool PrepareRun() override;
  void PlayerRun() override;
  // Commits the pools, clears the production die and tests every automatic victory.
  void BeforeNextSegment() override;
  // The side's alliance die, when the scenario's alliance rule lets it roll now.
  void Roll();
};

// The production phase of a side (x540): the force pool rebuilt with the month's points.
class ProductionSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(ProductionSegment)
  bool PrepareRun() override;
  void PlayerRun() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  // Some nation or producing minor group of the side has points this month, and the pool
  // holds units of the side.
  bool SomethingToDoThisSegment() const;

  // The production die of the current half: rolled by the first production segment after it was
  // cleared, kept through a save, and per game (a new or loaded game starts from 0).
  static int DieRoll() { return dieRoll; }
  static void SetDieRoll(int value) { dieRoll = value; }
  static void ResetDieRoll() { dieRoll = 0; }
  static inline int dieRoll = 0;
  // The month's reinforcements that offer the player a choice.
  std::vector<std::shared_ptr<Reinforcement>> choiceReinforcement;
};

// The reinforcement phase of a side (x550): what needs no decision arrives or goes at once; a
// person places the choices in the notification window; on leaving, the month's replacements are
// consumed and the map is tidied for movement.
class ReinforcementSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(ReinforcementSegment)
  bool PrepareRun() override;
  void AIRun() override { PlaceAutomaticReinforcement(); }
  void PlayerRun() override { PlaceAutomaticReinforcement(); }
  void BeforeNextSegment() override;
  bool ShouldAskConfirmationBeforeNextSegment() const override { return !allReinforcementPlaced; }
  std::string ConfirmationMessageBeforeNextSegment() const override;
  void AfterConfirmation() override { allReinforcementPlaced = true; }
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;

  void PlaceAutomaticReinforcement();
  // The reinforcements the side produced this turn.
  std::vector<std::shared_ptr<Reinforcement>> GenerateProduction();

  std::vector<std::shared_ptr<Reinforcement>> choiceReinforcement;
  bool allReinforcementPlaced = true;
};

// The removal phase of a side (x560): no player phase; on leaving, what the side still owes of
// the month's removals with a choice goes at random, and the forces are readied for movement.
class RemovalSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(RemovalSegment)
  bool PrepareRun() override;
  void BeforeNextSegment() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;

  // This month's removals of the side whose choice flag is withChoice, in reverse schedule order.
  std::vector<std::shared_ptr<Reinforcement>> Removals(bool withChoice) const;
  // One like unit on the map, not yet destroyed, destroyed at random without a loss.
  static void RemoveLandUnit(const std::shared_ptr<LandUnit>& unit);
};

// The land movement phase of a side (x570): a person moves forces with undo; the computer moves
// in steps, one per frame, with a progress display.
class MovementSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(MovementSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool UseBattleCache() const override { return true; }
  bool IsUsingSteps() const override;
  float StepsCompletion() const override;
  // The first run saves, records General and queues the segment once more, so the phase runs twice.
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  // Entrenchment, supply flags and replays of the side's forces, the temporary losses, the
  // battle table and the fleets in ports that changed hands.
  void BeforeNextSegment() override;
  GameEntityRulesList RuleSet() override;
  // Only for a person who has moved no force of the side, nor a neutral one.
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;

  static std::string Force_Valid_MovementSteps_Key();
};

// x590: the active side's attacks become land battles.
class DeclareCombatSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(DeclareCombatSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  // Some force of the side has combat steps and may attack or make a pincer attack.
  bool SomethingToDoThisSegment() const;
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
  // The person's attack command: the force attacks the hex. False, with a log line, when the
  // battle could not be created.
  static bool DeclareAttack(const std::shared_ptr<LandForce>& force, int hex);
};

// The siege values of the enemy garrisons rise, and one die per besieged city is stored (x800).
class SiegeRollSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(SiegeRollSegment)
  bool PrepareRun() override;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
};

// The sieges of the active side are resolved against the stored dice (x805).
class SiegeSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(SiegeSegment)
  bool PrepareRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  std::string Title() const override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;

  // The enemy forces whose siege this pass resolved, rebuilt by each PrepareRun.
  std::shared_ptr<LandForceGroup> besiegedForces;
};

class StationaryInterceptionSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(StationaryInterceptionSegment)
  // The naval segments (phases/NavalMovementSegments.cpp).
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  // Whether a fleet of the side may intercept where it stands; the map is centred on the first.
  bool SomethingToDoThisSegment();
  bool PrepareRun() override { return SomethingToDoThisSegment(); }
  void PlayerRun() override;
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  // With no battle begun the naval battle segments are passed over.
  int CustomNextSegment() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
};

class NavalMovementSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(NavalMovementSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  void PlayerRun() override;
  void CenterMap();
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  // While a fleet of the side is at sea with cargo the phase cannot be left.
  bool BlockingWarningBeforeNextSegment() const override;
  std::string BlockingMessageBeforeNextSegment() const override;
  // An interception begun during a move sends the sequence back to the side's naval combat.
  int CustomNextSegment() override;
  void BeforeNextSegment() override;
};

class UnloadSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(UnloadSegment)
  // Saves, forces weak blockaders away and unloads; never waits for the player.
  bool PrepareRun() override;
  static void CheckBlockade();
  void AutoUnload();
};

// The base of the land battle-round segments (x600 to x790). The table sets at most one of the
// role flags, which restrict a segment to the battles where its side is, or is not, the active
// side and attacks or defends. The bodies live in phases/BattleRoundSegment.cpp and its neighbours.
class BattleRoundSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(BattleRoundSegment)
  int TimeValue() const override { return 5; }
  void BeforeNextSegment() override;
  int CustomNextSegment() override;
  // Whether the segment has work in the battle. Some kinds set title flags or let lone leaders
  // check for casualty on the way, so every call repeats that: only the segment's own protocol
  // calls it, never a title or a map test.
  virtual bool SomethingToDoThisSegment(LandBattle&) { return true; }
  virtual bool ForceMaySeekShelterInCity(const LandForce&) const { return false; }

  // The battles of the table, in table order, not over, not yet done by this number, with work.
  std::vector<std::shared_ptr<LandBattle>> ActiveBattlesForThisSegment();
  // The first of them, made the game's current battle; null, the current one kept, when none.
  std::shared_ptr<LandBattle> LandBattleToProcess();
  static std::vector<std::shared_ptr<LandBattle>> ActiveBattles();
  // Undo in a battle phase goes back at most to this point.
  static void CleanForLogsandUndo();
  // The role filter of the four flags; a segment without flag lets every battle pass.
  bool PassesRoleFilter(const LandBattle& battle) const;
  // The cell of the hex gets the battle highlight and redraws its selection.
  static void MarkBattleHex(int hex);

  bool activeSideAndAttacking = false;
  bool nonActiveSideAndDefending = false;
  bool activeSideAndDefending = false;
  bool nonActiveSideAndAttacking = false;
};

class StartOfBattleRoundSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(StartOfBattleRoundSegment)
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  int CustomNextSegment() override { return -1; }
};

class CityShelterSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(CityShelterSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool ForceMaySeekShelterInCity(const LandForce& force) const override;
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  int CustomNextSegment() override { return -1; }
  GameEntityRulesList RuleSet() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;

  bool maySeekShelterInCity = false;
  bool mayOpt = false;
};

class LandCombatSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(LandCombatSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool ForceMaySeekShelterInCity(const LandForce&) const override { return false; }
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  int CustomNextSegment() override;
};

class CombatLossSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(CombatLossSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  int CustomNextSegment() override;
  GameEntityRulesList RuleSet() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject*) override { return false; }
  // Vacated hexes, an assault's surrender, the round's lost units and their removal, in the
  // defender's loss segment only.
  void CleanLosses();

  // The loss rows of the side in the loss channel's battle (operations/CombatLossRuleSet.cpp):
  // built once per battle, side and round, pruned from the last row until the side's forces can
  // take the loss under them, then kept in ruleSetCache.
  static std::shared_ptr<GameEntityRulesList> RuleSet(SideType side);
  // The battle number followed by the side's name ("3ProFrench").
  static std::string RuleSetKey(int battleNumber, SideType side);
  // Emptied at the end of each battle round and when a game is cleared.
  static void ResetCache() { ruleSetCache.clear(); }
  static inline std::map<std::string, std::shared_ptr<GameEntityRulesList>> ruleSetCache;
};

// The two withdrawal kinds share how a battle's withdrawers and advancers are counted.
class WithdrawalSegmentBase : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  int CustomNextSegment() override { return -1; }
  GameEntityRulesList RuleSet() override;
  void PlayerRun() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
  // The force would leave its battle in this segment.
  virtual bool IsWithdrawer(LandForce& force) const = 0;
  // The force shows on the map as one to act on.
  virtual bool MarksOnMap(LandForce& force) const = 0;

  bool mayRetreat = false;
  bool mayAdvanceAfterBattle = false;

 protected:
  bool CountWithdrawersAndAdvancers(LandBattle& battle);
  virtual std::string RetreatKey() const = 0;
};

class VoluntaryWithdrawalSegment : public WithdrawalSegmentBase {
 public:
  using WithdrawalSegmentBase::WithdrawalSegmentBase;
  PELLMOOR_SEGMENT_CLASS_NAME(VoluntaryWithdrawalSegment)
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void AIRun() override;
  void BeforeNextSegment() override;
  bool IsWithdrawer(LandForce& force) const override;
  bool MarksOnMap(LandForce& force) const override;

 protected:
  std::string RetreatKey() const override { return "Step_VoluntaryWithdrawal"; }
};

class JoinBattleSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(JoinBattleSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  int CustomNextSegment() override { return -1; }
  GameEntityRulesList RuleSet() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
  // Both sides' committed steps of the active battles, for the morale boost on leaving.
  void TakePicture();

  bool mayJoin = false;
  bool mayAdvanceAfterBattle = false;
  // The battles whose steps were recorded as the phase began.
  std::vector<std::weak_ptr<LandBattle>> picture;
};

// The heaviest step of the round in the progress display.
class MandatoryWithdrawalSegment : public WithdrawalSegmentBase {
 public:
  using WithdrawalSegmentBase::WithdrawalSegmentBase;
  PELLMOOR_SEGMENT_CLASS_NAME(MandatoryWithdrawalSegment)
  int TimeValue() const override { return 10; }
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void AIRun() override;
  void BeforeNextSegment() override;
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  bool IsWithdrawer(LandForce& force) const override;
  bool MarksOnMap(LandForce& force) const override;
  // Defenders of a stormed city without morale give it up while the attacker still fights.
  static void SurrenderAssaultedCities();

 protected:
  std::string RetreatKey() const override { return "Step_MandatoryWithdrawal"; }
};

class CounterAttackSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(CounterAttackSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  int CustomNextSegment() override { return -1; }
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
};

class EndOfBattleRoundSegment : public BattleRoundSegment {
 public:
  using BattleRoundSegment::BattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(EndOfBattleRoundSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegment(LandBattle& battle) override;
  bool PrepareRun() override;
  void AIRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
  // Back to the round's start while a battle goes on; after the last round the alliance points,
  // the leaders and the emptied table, once per call.
  int CustomNextSegment() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
  static void EndBattle(LandBattle& battle);
  static void RecordAllianceVictories(SideType side);
  static void ManageLeaders();

  bool mayAdvanceAfterBattle = false;
};

// The base of the naval battle segments (x220 to x320), under the campaign naval rules.
class NavalBattleRoundSegment : public Segment {
 public:
  using Segment::Segment;
  PELLMOOR_SEGMENT_CLASS_NAME(NavalBattleRoundSegment)
  // The naval battle segments (phases/NavalBattleSegments.cpp).
  virtual bool SomethingToDoThisSegment(const NavalBattle&) { return true; }
  // The battles of the table not over that this segment has something to do with, in table order.
  std::vector<std::shared_ptr<NavalBattle>> ActiveBattlesForThisSegment();
  std::shared_ptr<NavalBattle> NavalBattleToProcess();
  // Records the segment in the current battle, then makes the first battle to process current
  // when none is.
  void BeforeNextSegment() override;
  int CustomNextSegment() override { return -1; }
  // The nearest naval combat segment below the current number, of any side.
  int NextBattleSegmentNumber() const;
};

class NavalCombatSegment : public NavalBattleRoundSegment {
 public:
  using NavalBattleRoundSegment::NavalBattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(NavalCombatSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  bool PrepareRun() override;
  void PlayerRun() override;
  void BeforeNextSegment() override;
};

class NavalCombatLossSegment : public NavalBattleRoundSegment {
 public:
  using NavalBattleRoundSegment::NavalBattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(NavalCombatLossSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  // The casualties were pre-selected with the round; a person whose scenario lets him choose
  // combat losses may change them in the loss window while his side has ships to sink or damage.
  bool PrepareRun() override;
  // The loss window on one fleet holding the side's ships of the battle, with the round's rows.
  void PlayerRun() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject*) override { return false; }
  void BeforeNextSegment() override;
  // Removes the round's losses, in the opposite side's segment only.
  void CleanLosses();
  // The battle's result leaves the side ships to sink or damage, and which ones is not settled
  // by the result alone (ships left after the sunk and the taken).
  bool AChoiceToMake(SideType side);
  GameEntityRulesList RuleSet() override;

  // The loss rows of the side in the loss channel's naval battle (operations/NavalBattleRuleSet.cpp):
  // built once per battle and side, pruned from the last row until the side's fleets can take the
  // losses under them, then kept in ruleSetCache.
  static std::shared_ptr<GameEntityRulesList> RuleSet(SideType side);
  // The battle number followed by the side's name ("3ProFrench").
  static std::string CacheKey(int battleNumber, SideType side);
  static void ResetCache() { ruleSetCache.clear(); }
  static inline std::map<std::string, std::shared_ptr<GameEntityRulesList>> ruleSetCache;
};

class PursuitSegment : public NavalBattleRoundSegment {
 public:
  using NavalBattleRoundSegment::NavalBattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(PursuitSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  // Marks the pursuit failed when none is allowed.
  bool SomethingToDoThisSegment(const NavalBattle& battle) override;
  bool PrepareRun() override;
  void PlayerRun() override;
  // A pursuit under way by the round's winner sends the battle back to its combat segment.
  int CustomNextSegment() override;
};

class NavalRetreatSegment : public NavalBattleRoundSegment {
 public:
  using NavalBattleRoundSegment::NavalBattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(NavalRetreatSegment)
  bool ShouldShowStepIndicator() const override { return true; }
  std::string Title() const override;
  std::string Details() const override;
  bool SomethingToDoThisSegment(const NavalBattle& battle) override;
  bool PrepareRun() override;
  void PlayerRun() override;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override;
  bool ShouldAskConfirmationBeforeNextSegment() const override;
  std::string ConfirmationMessageBeforeNextSegment() const override;
  void AfterConfirmation() override;
};

class EndOfNavalBattleSegment : public NavalBattleRoundSegment {
 public:
  using NavalBattleRoundSegment::NavalBattleRoundSegment;
  PELLMOOR_SEGMENT_CLASS_NAME(EndOfNavalBattleSegment)
  bool PrepareRun() override { return false; }
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject*) override { return false; }
  void BeforeNextSegment() override;
  void EndBattles();
  // Always the next number: the table has been cleared by then, so the sequence goes on to naval
  // movement, also after the battles of a stationary interception.
  int CustomNextSegment() override;

  bool stationaryInterception = false;
};

#undef PELLMOOR_SEGMENT_CLASS_NAME
