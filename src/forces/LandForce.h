// A land force: a stack of land units of one side on one hex, with its movement, morale and entrenchment.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forces/Force.h"
#include "infra/Color.h"
#include "map/HexCellGroup.h"
#include "units/LandForceGroup.h"
#include "units/LandUnitGroup.h"
#include "units/LeaderName.h"

class HexCell;
class HexGrid;
class LandBattle;
class LandForceReplay;
class Leader;
class MoveOption;
class Nation;

// The kind of counter drawn for a force.
enum class ForceType { Leader, Cavalry, SingleCavalry, Infantry, SingleInfantry, Mixed, SingleSupply, Token, Empty };
PELLMOOR_ENUM_NAMES(ForceType, Leader, Cavalry, SingleCavalry, Infantry, SingleInfantry, Mixed, SingleSupply, Token,
                    Empty);

// The game state holds every land force in play under its number. Units are held by reference:
// moving a unit between forces moves the same object; only Clone copies units. A force is created
// only while a map exists, since its off-map defaults come from the map.
// Its member functions are spread by concern: LandForce.cpp (state, units, leaders, morale,
// entrenchment), LandForceMovement.cpp (entering hexes, allowance, moves).
class LandForce : public Force, public std::enable_shared_from_this<LandForce> {
 public:
  static constexpr int STACKING_MINORCITY = 4;
  static constexpr int STACKING_MAJORCITY = 6;
  static constexpr int EXPEDITIONARYFORCE_MAXDISTANCE = 7;
  static constexpr int SUPPLYCHECK_AIRDISTANCE = 3;
  static constexpr int AI_ATTRITION_MAXCOMBI = 1000;
  static constexpr int AI_ATTRITION_THRESOLD = 6;
  static constexpr int SUPPLYRANGE = 3;
  static constexpr int LIMITEDSUPPLYRANGE = 2;
  static constexpr int LIMITEDSUPPLYORDER = 99;
  static constexpr int MAXDISTANCE_CHECK_NEARESTSUPPLY = 6;
  static constexpr int MAXDISTANCE_CHECK_NEARESTFORCE = 10;
  static constexpr int LOSSCHECK_COMBINATIONTHRESHOLD_1 = 20000;
  static constexpr int LOSSCHECK_COMBINATIONTHRESHOLD_10 = 5000;
  static constexpr int LOSSCHECK_COMBINATIONTHRESHOLD_100 = 1000;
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
  void ClearAIObjective() { objectiveHex = -1; }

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
  int CombatSteps(LandUnitType unitType, bool ignoreDestroyed) const;
  std::shared_ptr<::LandUnitGroup> DestroyedUnits() const;

  // Leaders.
  bool HasLeader() const;
  bool HasLeader(LeaderName name) const;
  // In unit order.
  std::vector<std::shared_ptr<Leader>> Leaders() const;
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

  // Adjacency: the neighbours of hexNumber that the force may enter from there.
  HexCellGroup AdjacentLandHexes(int hexNumber, bool supplyCheck, bool ignoreBorders);
  std::vector<int> AdjacentLandHexesAsInt(int hexNumber, bool supplyCheck, bool ignoreBorders);
  std::vector<int> AdjacentLandHexesAsInt(bool supplyCheck, bool ignoreBorders);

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
  static void ResetEnemyCache();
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
  // The nearest forces with combat units of the side (or the enemy's) within 10 points, else the
  // nearest by air.
  virtual std::shared_ptr<LandForceGroup> NearestForces(bool enemy, bool sameColor, bool leaderRedployment) const;
  // Leaders left alone on a hex held by enemy combat units rejoin their army.
  static void HandleLoneLeaders();

  // Movement (LandForceMovement.cpp).
  // Whether the force may enter hex from its current hex; with supplyCheck the stacking and home
  // tests are skipped, with ignoreBorders the home test.
  virtual bool MayMoveIntoHex(int hex, bool supplyCheck, bool ignoreBorders);
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovement(bool useForcedMarching, bool onlyOneHex);
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovement(bool useForcedMarching, bool onlyOneHex,
                                                                        bool scenarioEndCleaning);
  // The hexes of a chosen forced-march depth (0: no forced march).
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovementWithExtraMP(int extraMP, bool onlyOneHex);
  // The computer's estimate of the turns needed to reach the hex.
  int TurnsToReach(int hex);
  bool WouldReach(int hex, int turns) { return turns >= TurnsToReach(hex); }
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
  void AIMove() {}
  virtual bool MayOverrun(int hex) const;
  virtual int OverrunCost(int hex) const;
  bool AIMightSeekShelterInCity() const;
  bool IsInPlay() const;
  std::string MovementSoundClipName() const;
  // Over all forces in play: the combat steps of that nation that spent movement this turn,
  // expeditionary forces left out.
  static int NbMovedSPPerNationExceptExpForce(NationType nationType);

  // Losses and attrition (LandForceLosses.cpp).

  // Battle questions (LandForceBattle.cpp).

  // Sieges (LandForceSiege.cpp).

  // Withdrawal (LandForceWithdrawal.cpp).

  // Merging, splitting and regrouping (LandForceOrganize.cpp).

  // Move replays (LandForceReplay.cpp).

  // Save element (LandForceXML.cpp).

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

 private:
  // The map's off-map hex, or -1 without a map.
  static int OffMapHex();
  // The shared pointer that holds this force, or a non-owning one for a force no pointer holds.
  std::shared_ptr<LandForce> Self() const;
  void EnsureUnits();
};

// Keeps, for the length of one reachability search, the answers that cannot change while it runs:
// the owner of each hex asked and the side and main nation of each force asked. A search opens one
// scope; a search run inside another shares the outer one. Without an open scope every answer is
// computed afresh.
class ForceSearchScope {
 public:
  ForceSearchScope();
  ~ForceSearchScope();
  ForceSearchScope(const ForceSearchScope&) = delete;
  ForceSearchScope& operator=(const ForceSearchScope&) = delete;

  static std::shared_ptr<HexGrid> Map();
  static std::shared_ptr<Nation> OwningNation(int hex);
  static SideType SideOf(const LandForce& force);
  static NationType NationTypeOf(const LandForce& force);

 private:
  bool owner_ = false;
};

// Writes a force's hex for the length of a scope and puts the old hex back however it is left.
class ForceHexScope {
 public:
  ForceHexScope(LandForce& force, int hex) : force_(force), saved_(force.hexNumber()) { force.SetHexNumber(hex); }
  ~ForceHexScope() { force_.SetHexNumber(saved_); }
  ForceHexScope(const ForceHexScope&) = delete;
  ForceHexScope& operator=(const ForceHexScope&) = delete;

 private:
  LandForce& force_;
  int saved_;
};
