// A land force: a stack of land units of one side on one hex, with its movement, morale and entrenchment.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forces/Force.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceTypes.h"
#include "infra/Color.h"
#include "map/HexCellGroup.h"
#include "map/HexesAround.h"
#include "state/GameEntityRulesData.h"
#include "state/LeaderName.h"
#include "units/LandUnitGroup.h"

class HexCell;
class HexGrid;
class LandBattle;
class LandForceReplay;
class LandSearchMemo;
class Leader;
class MoveOption;
class Nation;

// The game state holds every land force in play under its number. Units are held by reference:
// moving a unit between forces moves the same object; only Clone copies units. A force is created
// only while a map exists, since its off-map defaults come from the map.
// Its member functions are spread by concern: LandForce.cpp (state, units, leaders, entrenchment),
// and one source per section below, named in the section's heading. The concerns that ask the
// battles (battle questions, losses and attrition, sieges, withdrawal, and the battle morale,
// committed battle and clean-up of the state section) live in operations/, beside the battles.
// The computer opponent's handling of a stack (LandForceAI.h), the recording of move replays
// (LandForceReplay.h) and the writer of the saved element (LandForceXML.h) are free functions in
// headers of their own, so that a change there rebuilds only the files that use them.
class LandForce : public Force, public std::enable_shared_from_this<LandForce> {
 public:
  static constexpr int kStackingMinorCity = 4;
  static constexpr int kStackingMajorCity = 6;
  static constexpr int kExpeditionaryForceMaxDistance = 7;
  static constexpr int kSupplyCheckAirDistance = 3;
  static constexpr int kSupplyRange = 3;
  static constexpr int kLimitedSupplyRange = 2;
  static constexpr int kLimitedSupplyOrder = 99;
  static constexpr int kMaxDistanceCheckNearestSupply = 6;
  static constexpr int kMaxDistanceCheckNearestForce = 10;
  static constexpr int kLossCheckCombinationThreshold1 = 20000;
  static constexpr int kLossCheckCombinationThreshold10 = 5000;
  static constexpr int kLossCheckCombinationThreshold100 = 1000;
  // A search that has tried this many combinations without finding a valid one gives up, so that
  // rows no choice can meet cannot keep the game busy for hours; the caller then relaxes its rows.
  static constexpr int kLossCheckMaximumTrials = 20000;
  static int MinLandUnits() { return 1; }

  // Construction and copies.
  LandForce();
  // The group object itself becomes the force's unit group.
  LandForce(std::shared_ptr<LandUnitGroup> landUnits, std::optional<std::string> name);
  explicit LandForce(const LandUnitPtr& landUnit);
  virtual ~LandForce() = default;
  void SetDefaultValues();
  // Copies the state of another force; not its number, units, replays, supply order and limited
  // sources, caches, attrition, undo flag, loss checklist, retreat hex, dummy mark or display switches.
  void ReplicateForce(const LandForce& force);
  // A new force with this force's state, number -1 and no units; not in play.
  std::shared_ptr<LandForce> CloneWithoutLandUnits() const;
  // As CloneWithoutLandUnits, with clones of every unit.
  std::shared_ptr<LandForce> Clone() const;

  // The hex write also keeps the registry's index of forces by hex up to date.
  void SetHexNumber(int value) override;

  // Resets of single fields.
  void ClearPreferredReteatHex() { preferredRetreatHex = -1; }
  void ResetSupply();
  void ResetNearestSupplySourceCache() { distanceToNearestSupplysourceCache.clear(); }
  void Resetsiege() { siegeValue = 0; }
  void CleanUpBattleData();
  void ClearCache() { withDrawalOptionsCache.reset(); }
  static void GlobalClearCache();

  // Look-ups of the forces in play that hold units, in registry order.
  static LandForceGroup Forces(SideType side);
  // Every land force in play on the hex, of either side.
  static LandForceGroup ForcesInHex(int hexNumber);
  // The land forces in play of the side on the hex, or with adjacentHex on the land hexes around it.
  static LandForceGroup ForcesInHex(SideType side, int hexNumber, bool adjacentHex);
  // The forces of this force's side (friendly) or of the opposite side on its hex or around it.
  LandForceGroup ForcesInHex(bool friendly, bool adjacentHex) const;
  // The unit at that position, or null.
  LandUnitPtr operator[](int index) const;
  // The number of units in the force.
  int Count() const { return LandUnits ? LandUnits->Count() : 0; }
  int count() const { return Count(); }
  const std::shared_ptr<LandUnitGroup>& landUnits() const { return LandUnits; }
  // The first battle of the game's table in which the force is committed, or null.
  std::shared_ptr<LandBattle> CommittedBattle() const;
  // The force's hex, whatever the side asking.
  int VisibleHexNumberForSide(SideType) const { return hexNumber(); }

  // Side and nation. A force without units has side None and nation Undefined; an expeditionary
  // unit gives the force the side of its expeditionary nation.
  SideType GetSide() const override;
  SideType side() const override { return GetSide(); }
  bool IsNeutral() const { return side() == SideType::Neutral; }
  std::shared_ptr<Nation> MainNation() const;
  std::shared_ptr<Nation> nation() const override { return MainNation(); }
  NationType nationType() const override;
  NationType ExpeditionaryForce() const;
  bool IsExpedtionaryForce() const { return ExpeditionaryForce() != NationType::Undefined; }
  void RemoveExpeditionaryForce();
  // The nation types, in numeric order, of which the force holds a combat unit.
  std::vector<NationType> CombatStepsNationTypes() const;
  // The nation of the force's combat units when they all belong to one; null otherwise.
  std::shared_ptr<Nation> SingleNation() const;
  // A group holding this force alone.
  LandForceGroup landForceGroup() const;
  std::vector<::Color> MainColors() const;
  std::vector<::Color> CombatStepsColors() const;
  // Adds one infantry step of the major power of each main colour in which it holds no combat unit.
  void FillWithSingleColoredSP();

  // Units. Every change first gives a force without a unit group an empty one.
  std::vector<LandUnitPtr> GetLandUnits() const;
  // The units where they are kept, for a walk that changes none of them: no copy is made. An
  // empty group for a force without one.
  const ::LandUnitGroup& UnitsInPlace() const;
  std::vector<LandUnitPtr> GetAllLandUnits(const ::LandUnitGroup::Predicate& predicate) const;
  std::shared_ptr<::LandUnitGroup> GetAllLandUnitsAsGroup(const ::LandUnitGroup::Predicate& predicate) const;
  std::shared_ptr<::LandUnitGroup> GetAll(const ::LandUnitGroup::Predicate& predicate) const {
    return GetAllLandUnitsAsGroup(predicate);
  }
  std::vector<LandUnitGroupPtr> AllStacks() const;
  std::vector<LandUnitGroupPtr> AllStacks(const ::LandUnitGroup::Predicate& predicate) const;
  // Appends the unit, unless the force already holds that very unique unit; null is ignored.
  void AddLandUnit(const LandUnitPtr& unit);
  void AddLandUnits(const std::vector<LandUnitPtr>& units);
  void AddLandUnits(const LandUnitGroupPtr& units);
  void AddLandUnits(const std::vector<LandUnitGroupPtr>& groups);
  // Removes the first occurrence of that very unit.
  void RemoveLandUnit(const LandUnitPtr& unit);
  void RemoveLandUnits(const std::vector<LandUnitPtr>& units);
  void RemoveLandUnits(const LandUnitGroupPtr& units);
  void RemoveLandUnits(const ::LandUnitGroup::Predicate& predicate);
  void RemoveAllLandUnits();
  void TransferLandUnit(const LandUnitPtr& unit, const std::shared_ptr<LandForce>& targetForce);
  void TransferLandUnits(const LandUnitGroupPtr& group, const std::shared_ptr<LandForce>& targetForce);
  LandUnitPtr RandomLandUnit() const;
  LandUnitPtr RandomLandUnit(const ::LandUnitGroup::Predicate& predicate) const;
  void RemoveDestroyedUnits();
  void ResurrectDestroyedUnits();
  void RemoveAllUnitsFromTheGame();
  // Each unit surrenders, from the last to the first.
  void Surrender();
  void Disband();

  // Step counts; with ignoreDestroyed false, units marked destroyed count too.
  virtual int CombatSteps(bool ignoreDestroyed) const {
    return LandUnits ? LandUnits->CombatSteps(ignoreDestroyed) : 0;
  }
  int NonDestroyedCombatSteps() const { return CombatSteps(true); }
  int CavalrySteps(bool ignoreDestroyed) const { return LandUnits ? LandUnits->CavalrySteps(ignoreDestroyed) : 0; }
  int InfantrySteps(bool ignoreDestroyed) const;
  // Units of any class of that kind (leaders too).
  int CombatSteps(LandUnitType unitType, bool ignoreDestroyed) const;
  std::shared_ptr<::LandUnitGroup> DestroyedUnits() const;

  // Leaders.
  bool HasLeader() const;
  bool HasLeader(LeaderName name) const;
  // In unit order.
  std::vector<std::shared_ptr<Leader>> Leaders() const;
  int LeaderCount() const;
  std::shared_ptr<Leader> BestLeader() const;
  // The leader whose leadership counts for the force in battle: the battle's prevailing leader,
  // else the first of the highest leadership among the leaders of the main colours.
  std::shared_ptr<Leader> BattleLeader() const;
  // The leader the counter shows.
  std::shared_ptr<Leader> LeaderOnCounter() const;
  int LeaderSPCapacity() const;
  // The capacity left once the combat units that may not move by themselves are carried; not below 0.
  int RemainingLeaderSPCapacity() const;

  ForceType GetForceType() const;

  // Home country.
  bool AreAllStepsInInHomeCountry() const;
  // Every unit bound to its home country would stand in it at hex (the force's own hex when hex
  // is below 1).
  bool AreUnitsWhichCannotLeaveThierNationInInHomeCountry(int hex) const;

  // Adjacency: the neighbours of hexNumber that the force may enter from there. Asked for a force
  // standing on standingHex (its own hex unless given): nothing is found around a hex across water
  // from where it stands.
  HexCellGroup AdjacentLandHexes(int hexNumber, bool supplyCheck, bool ignoreBorders) const;
  HexCellGroup AdjacentLandHexes(int standingHex, int hexNumber, bool supplyCheck, bool ignoreBorders,
                                 LandSearchMemo& memo) const;
  std::vector<int> AdjacentLandHexesAsInt(int hexNumber, bool supplyCheck, bool ignoreBorders) const;
  std::vector<int> AdjacentLandHexesAsInt(bool supplyCheck, bool ignoreBorders) const;
  std::vector<int> AdjacentLandHexesAsInt(int standingHex, int hexNumber, bool supplyCheck, bool ignoreBorders,
                                          LandSearchMemo& memo) const;
  // The same numbers held in place, for callers that keep none of them.
  HexesAround EnterableLandHexes(int hexNumber, bool supplyCheck, bool ignoreBorders) const;

  // Morale.
  int DemoralizedLevel() const { return demoralizedLevel; }
  bool IsDemoralized() const { return demoralizedLevel > 0; }
  // Adds the level, the result capped at 3.
  void Demoralize(int level);
  void UnDemoralize() { demoralizedLevel = 0; }
  // The battle's morale for the force's side when committed, else its own.
  int Morale(bool cityBonus) const;
  int DisplayedMorale() const { return Morale(false); }

  // Entrenchment: three steps or more of a side that stayed on their hex this phase dig in.
  void BuildEntrenchment();
  void Entrench(int hex) { entrenchmentHex = hex; }
  void Disentrench();
  bool IsEntrenched() const { return entrenchmentHex >= 1 && entrenchmentHex == hexNumber(); }
  // Clears the mark once the force stands elsewhere.
  void CheckEntrenchment();

  // Attrition read-outs: the whole steps to lose, and whether one more cavalry step is due.
  int attritionLoss() const;
  bool cavalryAttrition() const;

  // Drops destroyed units and checks entrenchment; a force left without units leaves play.
  void CleanUp(bool synchView);
  static void GlobalCleanUp();

  // Sieges: shut in its city (or holding a siege value) while an enemy army with combat units
  // stands outside the walls on its hex.
  bool InBesiegedPosition() const;
  bool IsBesieged() const { return Count() > 0 && siegeValue > 0 && InBesiegedPosition(); }

  // The odds of this force against the enemy in a hex.
  int OddsRatio(int hex) const;

  // Supply (LandForceSupply.cpp). Supply is reckoned per major nation colour; the tables are keyed
  // by the colour's major nation.
  int SupplyPoints() const;
  int SupplyPoints(const ::Color& color) const;
  int CombatSteps(const ::Color& color, bool ignoreDestroyed) const;
  bool IsOutOfSupply(NationType type) const;
  virtual bool IsOutOfSupply(const ::Color& color) const;
  // Whether the force is in supply in that nation's colour whatever its path: a supply point, a
  // lone neutral nation, the scenario's automatic or after-sea-move supply. Out of supply is the
  // path's emptiness otherwise.
  bool IsSuppliedWithoutPath(NationType type) const;
  bool HasSupplyPath(NationType type) const;
  bool IsSupplied(const ::Color& color) const { return !IsOutOfSupply(color); }
  bool IsSupplied(NationType type) const { return !IsOutOfSupply(type); }
  int SuppliedCombatSteps() const;
  int OutOfSupplyCombatSteps() const { return CombatSteps(false) - SuppliedCombatSteps(); }
  bool IsFullySupplied() const;
  bool IsPartyiallySupplied() const;
  // The path length minus 1 when traced (-1 for an empty path), else the stored order, else 100.
  int SupplyOrder(NationType type) const;
  bool SupplyPathGoesThroughHex(int hex) const;
  // Some force of this side, this one included, draws its supply through this force's hex.
  bool ActAsSupplyDepot() const;
  void SetSupplyPath(std::vector<int> hexes, NationType type) { supplyPath[type] = std::move(hexes); }
  void SetSupplyOrder(int order, NationType type) { supplyOrder[type] = order; }
  void AppendSupplyPath(int hex, NationType type);
  void AppendSupplyPath(const std::vector<int>& hexes, NationType type);
  void ResetSupply(NationType type);
  // Drops the path of the first nation colour without a live combat step; at most one per call.
  void RemoveSupplyForLoneLeader();
  // Traces one colour, or every nation colour; with limitedSupply only limited sources count.
  void SupplyCheckInternal(const ::Color& color, bool limitedSupply);
  void SupplyCheckInternal(bool limitedSupply);
  // The supply points drawn from each limited source ("FR2516"-style keys) until the next reset,
  // and the enemy forces per hex, side and test; both belong to the current game.
  static tsl::ordered_map<std::string, int>& usedSupplyPoints();
  // The order in which a trace tries the six neighbour slots and the force's own hex (slot 6):
  // the rank of each slot, a permutation drawn uniformly with one shuffle draw. A trace draws it
  // once and reads every hex's candidates in that order.
  static std::array<int, 7> DrawSupplySlotRanks();
  static void ResetLimitedSupplySourceCache();

  // The supply check (LandForceSupplyCheck.cpp). Each returns the forces that were out of supply
  // in some colour before it and are supplied afterwards. A null group means every force in play;
  // the side never narrows the scope.
  static LandForceGroup GlobalSupplyCheck(SideType side, const LandForceGroup* forces);
  static LandForceGroup GlobalSupplyCheck() { return GlobalSupplyCheck(SideType::Both, nullptr); }
  static LandForceGroup GlobalSupplyCheck(SideType side) { return GlobalSupplyCheck(side, nullptr); }
  static LandForceGroup GlobalSupplyCheck(const LandForceGroup& forces) {
    return GlobalSupplyCheck(SideType::Both, &forces);
  }
  static LandForceGroup GlobalSupplyCheck(int hex) { return GlobalSupplyCheck(std::vector<int>{hex}); }
  // The forces around the hexes and those whose supply depends on them.
  static LandForceGroup GlobalSupplyCheck(const std::vector<int>& hexes);
  // Traces the scope pass after pass until a pass supplies nobody new.
  static void SupplyLoopCheck(const LandForceGroup& forceScope);
  LandForceGroup CheckSupply();
  void CheckSupplyAndPropagate();
  LandForceGroup ForcesWithPotentialSupplyImpactFollowingAChangeOnThisForce(bool supplyCheckAlreadyDoneForCurrentForce,
                                                                            bool onlyForUnsuppliedForces);

  // Distances and neighbours (LandForceNearest.cpp).
  // For the force's hex and each land neighbour: the cost to the nearest source or supplied friend
  // within 6 points, else the air distance from the force's hex (99999 when there is none).
  tsl::ordered_map<int, int> DistanceToNearestsupplySource(int ignoringHex, bool ignoreWithdrawingforcesFromsameBattle,
                                                           bool mayGoThroughenemyLines);
  tsl::ordered_map<int, int> DistanceToNearestsupplySource(const ::Color& color, int ignoringHex,
                                                           bool ignoreWithdrawingforcesFromsameBattle,
                                                           bool mayGoThroughenemyLines);
  // As the first, for the force taken to stand on standingHex: a withdrawal measures its
  // candidates so, the force staying where it is.
  tsl::ordered_map<int, int> DistanceToNearestsupplySourceFrom(int standingHex, int ignoringHex,
                                                               bool ignoreWithdrawingforcesFromsameBattle,
                                                               bool mayGoThroughenemyLines);
  // The nearest forces with combat units of the side (or the enemy's) within 10 points, else the
  // nearest by air.
  virtual std::shared_ptr<LandForceGroup> NearestForces(bool enemy, bool sameColor, bool leaderRedployment) const;
  // Leaders left alone on a hex held by enemy combat units rejoin their army.
  static void HandleLoneLeaders();

  // Movement (LandForceMovement.cpp).
  // Whether the force may enter hex from fromHex (from its own hex unless given); with
  // supplyCheck the stacking and home tests are skipped, with ignoreBorders the home test.
  bool MayMoveIntoHex(int hex, bool supplyCheck, bool ignoreBorders) const;
  virtual bool MayMoveIntoHex(int fromHex, int hex, bool supplyCheck, bool ignoreBorders, LandSearchMemo& memo) const;
  // The tests of that past the map's: stacking with the own side's forces there and, without
  // ignoreBorders, the home test.
  bool MayStackIn(int hex, bool ignoreBorders, LandSearchMemo& memo) const;
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovement(bool useForcedMarching, bool onlyOneHex);
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovement(bool useForcedMarching, bool onlyOneHex,
                                                                        bool scenarioEndCleaning);
  // The hexes of a chosen forced-march depth (0: no forced march).
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovementWithExtraMP(int extraMP, bool onlyOneHex);
  // The computer's estimate of the turns needed to reach the hex.
  int TurnsToReach(int hex);
  bool WouldReach(int hex, int turns) { return turns >= TurnsToReach(hex); }
  // A bound TurnsToReach never answers below while the side has turns left beyond it: no land
  // path is shorter than the air distance and no turn gains more than the best progress. It lets
  // a question over many forces skip the searches of those that cannot arrive in time.
  int TurnsToReachByAirAtLeast(const HexGrid& grid, int hex) const;
  // The smallest of the units' values; 99999 for an empty force.
  int MovementAllowance() const;
  virtual int MovementAllowanceRemaining() const;
  void ExpandMovementAllowance(int points, bool leaderOnly);
  void ExpandAllMovementAllowance(bool includingLeaders);
  void EndMove(bool includingLeaders);
  void EndMoveAndDetachAllLeaders();
  // Every leader (or only the one of that name unless it is None) becomes a force of its own on the hex.
  void DetachLeader(LeaderName leaderName);
  void ResetMovementAllowance();
  int MaximumNumberOfCombatStepsTheForceMayMoveWithALeader() const;
  bool MoveStepOver() const;
  virtual bool MayForcedMarch() const;
  bool CanMove() const;
  bool MayLandMove(bool allowDetachPossiiblities) const;
  bool MayMove(bool allowDetachPossiiblities) const;
  // The cell is not looked at.
  bool MayMove(const std::shared_ptr<HexCell>& hexCell) const;
  bool MightMove() const { return MayMove(true); }
  virtual bool ContainsAUnitWhichCannotMove() const;
  // Moves without checking the destination or spending allowance; false, with nothing changed,
  // when the force may not move.
  bool Move(int destinationHexNumber, std::shared_ptr<std::vector<int>> hexPath, bool bySea);
  virtual bool MayOverrun(int hex) const;
  virtual int OverrunCost(int hex) const;
  bool IsInPlay() const;
  std::string MovementSoundClipName() const;
  // Over all forces in play: the combat steps of that nation that spent movement this turn,
  // expeditionary forces left out.
  static int NbMovedSPPerNationExceptExpForce(NationType nationType);

  // Losses and attrition (operations/LandForceLosses.cpp). A proposed loss is written as destroyed marks on
  // the force's own units; the loss window shows and changes them.
  // Combat units of that counter colour, destroyed ones included.
  int CombatSteps(const ::Color& color) const;
  // Combat units of that kind, destroyed ones included.
  int CombatSteps(LandUnitType unitType) const;
  int NonDestroyedCavalrySteps() const { return CavalrySteps(true); }
  int SupplyUnits() const;
  int SupplyUnits(const ::Color& color) const;
  // The units other than leaders that may be carried by sea, in unit order.
  std::shared_ptr<::LandUnitGroup> PotentialCargoNonLeaderUnits() const;
  int CargoValue() const;
  // Some combat unit carries the destroyed mark; the flag changes nothing.
  bool HasLossToChoose(bool ignoreSingleChoice) const;
  // Marks the cheapest combination of lossTotake units that satisfies every row of the loss
  // channel; false, with no unit left marked, when there is none.
  bool PreComputeLosses(int lossTotake, bool combat);
  // The steps lost to attrition on that die face (1 to 6; any other roll is refused and costs
  // nothing); fills the loss channel and marks a proposal.
  int CheckAttrition(int dieRoll);
  // The attrition rows: the steps to lose, and a cavalry step when one is due.
  void BuildAttritionRules();
  // The units among which PreComputeLosses searches, cheapest first: each loss stack gives at most
  // lossTotake units (fewer, in a battle, for a stack of another morale than the battle's), and a
  // cavalry-charge or Guard row brings in every cavalry or French Guard infantry unit.
  std::shared_ptr<::LandUnitGroup> LossCandidatePool(int lossTotake, bool combat) const;
  // The loss value of each of the force's combat units, the supply of each colour asked once.
  using LossValueTable = std::unordered_map<const LandUnit*, int>;
  LossValueTable LossValues() const;
  // The same pool, a force in play sorting it by the values given (LossValues of this force).
  std::shared_ptr<::LandUnitGroup> LossCandidatePool(int lossTotake, bool combat, const LossValueTable& values) const;
  // The walk over the combinations of lossTotake units of the pool, in lexicographic order of
  // positions: each is marked, checked by isValid and unmarked, and the search stops early on
  // large counts (see kLossCheckCombinationThreshold*) and gives up after kLossCheckMaximumTrials
  // combinations without a valid one. Leaves the chosen combination marked; answers whether a valid
  // one was found.
  static bool ChooseLossCombination(const std::vector<LandUnitPtr>& pool, int lossTotake,
                                    const std::function<bool()>& isValid,
                                    const std::function<int(const LandUnitPtr&)>& lossValue);
  // The attrition rows built for this force; the loss channel shares the list.
  std::shared_ptr<GameEntityRulesList> lossRules;

  // Battle questions (operations/LandForceBattle.cpp). A missing battle, segment or option answers false or
  // an empty list; read-only mode answers false where it is named.
  // Attack: a hex not under attack yet, next to the force (or a landing hex of the scenario),
  // across land, holding enemy combat units; a force on the attack hex of a battle attacks only it.
  bool MayAttackHex(int hexNumber) const;
  // In the declare-combat step (or the computer's movement): the own hex when besieging, the
  // landing hexes, then the attackable neighbours; a besieged force attacks only its own hex.
  std::vector<int> AttackableHexes() const;
  // The same for the force standing on standingHex, asked without moving it there: outside a city
  // it is not besieged there, and it besieges the hex when every enemy on it is shut in.
  std::vector<int> AttackableHexes(int standingHex) const;
  bool MayAttack() const;
  void StartBattle(const LandBattle& battle);
  // Joining a battle in progress.
  bool MayJoinABattle();
  bool MayJoinBattle(const LandBattle& battle);
  bool IsAdjacentOrSameHex(int hexNumber) const;
  // False when an enemy of that battle already stands next to the force.
  bool NeedToMoveAfterJoiningBattle(int battleNumber);
  // The hexes next to the battle the force may move to in order to join it.
  std::vector<std::shared_ptr<MoveOption>> MovementOptionsAfterJoiningBattle(int battleNumber);
  int JoinBattleModifier() const;
  int MinimumRollToJoinBattle() const;
  // A die outside 1 to 6 is refused (logged) and fails the attempt.
  bool JoinBattleRollSucceeds(int dieRoll) const;
  void JoinBattle(const std::shared_ptr<LandBattle>& battle);
  // Pincer attacks on the rear of a battle at most one friendly force fights.
  std::vector<int> PincerAttackHexes() const;
  bool MayPincerAttack() const { return !PincerAttackHexes().empty(); }
  bool MayPincerAttackAt(int hex) const;
  int PincerAttackModifier() const { return JoinBattleModifier(); }
  int MinimumRollForAPincerAttack() const { return 5; }
  // The die plus the modifier reaches the minimum; a die outside 1 to 6 is refused (logged).
  bool PincerAttackRollSucceeds(int dieRoll, int modifier) const;
  void PincerAttack(const std::shared_ptr<LandBattle>& battle);
  // Tactical choices of a battle round.
  bool MayCounterAttack();
  bool MayCavalryCharge() const;
  bool MayCommitFrenchGuard() const;
  // The force, committed to defend its own hex before any combat this round, may go inside its
  // side's city there, when the current battle segment lets it.
  bool MaySeekShelterInCity() const;
  // Advance after combat into the hexes the enemy vacated.
  bool MayAdvanceAfterCombat(bool allowDetachPossiiblities) const;
  std::vector<int> AdvanceAfterCombatOptions();
  // Withdrawal from battle.
  bool ShouldWithdrawFromBattle() const;
  bool MustWithdrawFromBattle() const;
  bool MightVoluntaryWithdrawFromBattle() const;
  bool MayWithDrawFromBattle() const;
  bool MayWithdrawBeforeBattleRound() const;
  bool MightWithdrawBeforeBattleRound() const;
  bool MayWithDrawBySea() const;

  // Sieges (operations/LandForceSiege.cpp). Positions are judged against the forces of other sides on the
  // force's hex; "inside" means inCity.
  static constexpr int kMaximumSiegeValue = 5;
  // A city hex where every enemy combat unit is shut in (inside or in a besieged position) and at
  // least one is.
  bool InBeSiegingPosition() const;
  // Besieging position held with at least as many supplied combat steps of the side on the hex as
  // the enemy has shut in.
  bool IsBesieging() const;
  // The besieging enemy forces on the hex while the force is in a besieged position.
  LandForceGroup BesiegedBy() const;
  // Whether the force may lay siege instead of assaulting the city of its battle.
  bool MaySiege() const;
  // One more siege turn endured, at most kMaximumSiegeValue.
  void IncreaseSiege();
  // Out of the walls where there is no city; in the siege segment, inside exactly when besieged.
  void CheckInCityStatus();
  // Keeps the siege value consistent with the forces on the hex: raises a garrison's value in the
  // enemy's siege-roll segment, resets it when no siege holds, and breaks the siege of an army
  // outside the walls that no longer besieges (logged; the army's side retreats).
  void CheckBesiegedState();

  // Withdrawal (operations/LandForceWithdrawal.cpp).
  static constexpr int kWithdrawalMaximumRange = 10;
  // The hexes the force may withdraw to: the options of the nearest ring (1 to 10) that has any;
  // a force shut in its city withdraws into it. Kept in withDrawalOptionsCache until cleared.
  std::vector<std::shared_ptr<MoveOption>> WithdrawalOptions();
  // The options of the one ring at that air distance (ring 1 holds the force's hex too). A
  // candidate must be reachable from the force by land within the range, through hexes it could
  // withdraw into. Hexes no farther from supply than the force's own are preferred; their option
  // distance is then the supply distance, else the range.
  std::vector<std::shared_ptr<MoveOption>> WithdrawalOptions(int range);

  // Merging, splitting and regrouping (LandForceOrganize.cpp).
  // Whether the stack may merge with others of its hex now: never while watching, in the segments
  // of attrition, reinforcement, combat, city shelter, turn start and counter-attack, after it has
  // moved in the movement segment, or while committed; in the movement segment only with another
  // stack of its colour.
  bool MayMerge() const { return SatistyMergeRequirement(); }
  bool SatistyMergeRequirement() const;
  // Combines the state of stacks whose units were just gathered: the worst demoralisation, any
  // entrenchment, the battle flags and one supply path per nation spread to every stack; emptied
  // stacks leave play.
  static void MergeForcesCleanUp(const LandForceGroup& forces);
  // Puts the task forces of the group in play on this stack's hex with its state. A task force
  // standing on another hex is refused: its units come back here. This stack leaves play when
  // nothing is left in it.
  void DetachTaskForces(const LandForceGroup& forces);
  // A new force of the stack's first unit similar to each of the given units; returned even when
  // empty (and then not in play).
  std::shared_ptr<LandForce> DetachSubForce(const std::shared_ptr<::LandUnitGroup>& detachingUnits);
  // Half the leaders and half the combat units, picked at random, form a new force; only for a
  // stack with two leaders or more (else an empty force not in play is returned).
  std::shared_ptr<LandForce> SplitInTwo();
  // The stack's combat units of that colour as a new force; null when it holds none.
  std::shared_ptr<LandForce> DetachAllUnitsFromColor(const ::Color& color);
  // One force per nation colour, the expeditionary units of a colour apart from the others;
  // nothing for a stack that would give a single part.
  void SplitByColor();
  // The units that may withdraw before a battle round leave a committed stack as a force of their
  // own, not first into battle.
  void DetachUnitsWhichMayWithdrawBeforeBattleRound();
  static void GlobalDetachUnitsWhichMayWithdrawBeforeBattleRound();
  // Whether the player may split the stack now; unlike merging, also after it has moved.
  bool MayDetach() const;
  // The computer's supply depots: a few infantry or cavalry steps of one colour left behind.
  bool CanDetachSupplyDepot(const ::Color& color) const;
  bool CanDetachSupplyDepots() const;
  // The depot in play on the stack's hex, or on dropHex when above 0; null when refused.
  std::shared_ptr<LandForce> DetachSupplyDepot(const ::Color& color, int dropHex);
  // One stack per hex and side; stacks in their city stay apart when asked, and stacks that came
  // by sea stay apart while the active side's movement segment is still to come.
  static void RegroupAllLandForcesPerHexAndPerSide(bool separateForcesInCities);
  // One stack of the side per hex, colour and expeditionary status; with seaAside stacks that
  // came by sea stay apart.
  static void RegroupAllLandForcesPerHexAndColor(SideType side, bool seaAside = false);

  // Move replays: the replays of the current movement phase. Recording, merging and pruning them
  // are in LandForceReplay.h.
  std::vector<std::shared_ptr<LandForceReplay>>& Replays() { return replays; }

  // Mobilisation (LandForceAI.cpp); the computer's own handling of a stack is in LandForceAI.h.
  // Once a turn in the movement segment, for a stack that has not moved and is not besieged, where
  // the scenario offers it.
  bool MayMobilize() const;
  int MinimumRollToMobilize() const;
  // The scenario rolls and applies the outcome; the game is saved at once so the roll stands.
  void Mobilize();

  // Fields, in declaration order.
  int previousHexNumber = -200;
  int hexBeforePlayerMove = -200;
  int previousHexBeforePlayerMove = -200;
  int lastKnownHex = 0;
  int previousLastKnowHex = 0;
  // Inside the walls of the city of its hex.
  bool inCity = false;
  std::vector<std::shared_ptr<LandForceReplay>> replays;
  // The hex path of the last move; the force's replay holds the same list object.
  std::shared_ptr<std::vector<int>> replayMoveHexPath = std::make_shared<std::vector<int>>();
  bool firstIntoBattle = false;
  bool hasAdvancedAfterCombat = false;
  bool hasAttemptedToJoinBattle = false;
  bool hasAttemptedAPincerAttack = false;
  bool hasAttemptedAPincerAttackWithSucess = false;
  int entrenchmentHex = -200;
  // Per nation, in the order traced: the hexes of its supply path, its supply order and whether
  // it draws on a limited source.
  tsl::ordered_map<NationType, std::vector<int>> supplyPath;
  tsl::ordered_map<NationType, int> supplyOrder;
  tsl::ordered_map<NationType, bool> useLimitedsupplySource;
  bool outOfsupplyAtTheStartOfTheMovementPhase = false;
  std::map<std::pair<int, bool>, int> distanceToNearestSupplysourceCache;
  // Whole part: steps to lose this turn; a fractional part: one more cavalry step may be due.
  double attrition = 0;
  bool hasForcedMarch = false;
  bool hasMovedBySea = false;
  // The computer's objective hex; -1 for none.
  int objectiveHex = -1;
  bool hasMobilized = false;
  std::shared_ptr<::LandUnitGroup> LandUnits;
  // 0 to 3.
  int demoralizedLevel = 0;
  // Siege turns endured, 0 to 5; 0 when not besieged.
  int siegeValue = 0;
  int preferredRetreatHex = -1;
  // Not computed while empty.
  std::optional<std::vector<std::shared_ptr<MoveOption>>> withDrawalOptionsCache;
  bool willGetDoubleAttrition = false;
  bool showMovementAllowance = false;
  bool showMovementStatusTop = false;
  bool hideOutOfSupply = false;
  bool showAttackingHex = false;
  bool showDefendingHex = false;
  bool showEntrenched = false;
  bool showSiegeValue = false;

  // The shared pointer that holds this force, or a non-owning one for a force no pointer holds.
  std::shared_ptr<LandForce> Self() const;

 private:
  // The map's off-map hex, or -1 without a map.
  static int OffMapHex();
  // The supply traces with the answers of one memo, which a supply check shares over its forces.
  static void SupplyLoopCheck(const LandForceGroup& forceScope, LandSearchMemo& memo);
  // What the loop over one colour tells a trace, and learns from it: a trace whose earlier full
  // search failed, none of the hexes it tested having gained a supplied force since, fails again
  // without searching.
  struct SupplyTraceNote {
    bool failureHolds = false;
    // Set by the loop when it knows them, so that the trace need not ask again: whether the force
    // is in supply whatever its path, and whether the scenario supplies it.
    bool loopKnows = false;
    bool suppliedWithoutPath = false;
    bool automatic = false;
    // Set by the trace: it searched everything and found nothing.
    bool failed = false;
    // The array indices of the hexes holding forces that the failed search tested as depots; -1
    // for such a hex without a cell.
    std::vector<int> depotCells;
  };
  void SupplyCheckInternal(const ::Color& color, bool limitedSupply, LandSearchMemo& memo,
                           SupplyTraceNote* note = nullptr);
  // The search behind DistanceToNearestsupplySource, for the force taken to stand on standingHex.
  tsl::ordered_map<int, int> NearestSupplySourceSearch(int standingHex, const ::Color& color, int ignoringHex,
                                                       bool mayGoThroughenemyLines);
  void EnsureUnits();
};
