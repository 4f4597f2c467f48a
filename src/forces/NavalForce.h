// A naval force: a fleet at sea in a sea area or on a hex, its units and their cargo, and its <NF> element.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forces/Force.h"
#include "forces/NavalForceGroup.h"
#include "infra/Enum.h"
#include "map/HexCellGroup.h"
#include "map/SeaArea.h"
#include "state/GameEntityRulesData.h"
#include "units/NavalUnitGroup.h"

class LandUnit;
class LandUnitGroup;
class MoveOption;
class NavalBattle;

enum class NavalInterceptionMode { Always = 0, Conditional = 1, Never = 2 };
PELLMOOR_ENUM_NAMES(NavalInterceptionMode, Always, Conditional, Never);

enum class NavalRatioType { R1vs2 = 0, R2vs3 = 1, R1vs1 = 2, R3vs2 = 3, R2vs1 = 4, R3vs1 = 5 };
PELLMOOR_ENUM_NAMES(NavalRatioType, R1vs2, R2vs3, R1vs1, R3vs2, R2vs1, R3vs1);

enum class NavalInterceptionPriorityType { High = 0, Medium = 1, Low = 2 };
PELLMOOR_ENUM_NAMES(NavalInterceptionPriorityType, High, Medium, Low);

// A fleet at sea has its sea area and hex kAtSeaHex; a fleet on the map has no sea area. The
// fleet owns its unit group; the units pass from fleet to fleet by reference.
class NavalForce : public Force, public std::enable_shared_from_this<NavalForce> {
 public:
  static constexpr int kAtSeaHex = 0;
  static int MinNavalUnits() { return 1; }
  // The odds a ratio stands for; 0 for a value outside the enumeration.
  static double RatioValue(NavalRatioType ratio);

  NavalForce();
  // That very group (not copied) and the nick name.
  NavalForce(std::shared_ptr<::NavalUnitGroup> navalUnits, std::optional<std::string> nickName);
  explicit NavalForce(const NavalUnitPtr& navalUnit);
  virtual ~NavalForce() = default;
  void SetDefaultValues();

  // Copies the place, the flags, the nick name and the interception settings; not the number, the
  // sea area, the units or the loss rules.
  void ReplicateForce(const NavalForce& force);
  std::shared_ptr<NavalForce> CloneWithoutNavalUnits() const;
  // Copies of every unit, in display order.
  std::shared_ptr<NavalForce> Clone() const;

  // Units.
  const std::shared_ptr<::NavalUnitGroup>& navalUnits() const { return NavalUnits; }
  // A new group over a copy of the unit list.
  std::shared_ptr<::NavalUnitGroup> NavalUnitGroup() const;
  std::vector<NavalUnitPtr> GetNavalUnits() const;
  std::vector<NavalUnitPtr> GetAllNavalUnits(const NavalUnit::Predicate& predicate) const;
  std::shared_ptr<::NavalUnitGroup> GetAllNavalUnitsAsGroup(const NavalUnit::Predicate& predicate) const;
  NavalUnitPtr operator[](int index) const;
  int Count() const { return NavalUnits ? NavalUnits->Count() : 0; }
  int count() const { return Count(); }
  void AddNavalUnit(const NavalUnitPtr& unit);
  void AddNavalUnits(const std::vector<NavalUnitPtr>& units);
  void AddNavalUnits(const std::shared_ptr<::NavalUnitGroup>& units);
  void AddNavalUnits(const std::vector<std::shared_ptr<::NavalUnitGroup>>& groups);
  void RemoveNavalUnit(const NavalUnitPtr& unit);
  void RemoveNavalUnits(const std::vector<NavalUnitPtr>& units);
  void RemoveNavalUnits(const std::shared_ptr<::NavalUnitGroup>& units);
  void RemoveNavalUnits(const std::vector<std::shared_ptr<::NavalUnitGroup>>& groups);
  NavalUnitPtr RandomNavalUnit() const;
  void RemoveDestroyedUnits();
  void ResurrectDestroyedUnits();
  void RemoveAllUnitsFromTheGame();
  std::vector<NavalUnitGroupPtr> AllStacks() const;
  std::vector<NavalUnitGroupPtr> AllStacks(const NavalUnit::Predicate& predicate) const;
  std::vector<NavalUnitGroupPtr> AllStacks(const NavalUnit::Predicate& predicate,
                                           OrganizeForceStackingType stackingType, int requiredStepLoss) const;

  // Identity and display.
  SideType GetSide() const override;
  SideType side() const override { return GetSide(); }
  std::shared_ptr<Nation> MainNation() const;
  std::shared_ptr<Nation> nation() const override { return MainNation(); }
  NationType nationType() const override;
  // The nation types present, in enumeration order.
  std::vector<NationType> NationTypes() const;
  // The one nation present, or null.
  std::shared_ptr<Nation> SingleNation() const;
  // The first admiral, when he is a named admiral.
  NavalUnitPtr AdmiralOnCounter() const;
  int VisibleHexNumberForSide(SideType) const { return hexNumber(); }
  std::string DisplayedLocation() const;
  std::string MovementSoundClipName() const { return "SND_Movement_Naval_Sailships"; }
  std::shared_ptr<NavalForceGroup> navalForceGroup() const;
  int Morale() const;
  int DisplayedMorale() const { return Morale(); }
  // The same sea area and the same hex: two fleets at sea in one area, or two fleets on one hex.
  bool InSamePlaceAs(const NavalForce& other) const;

  // Steps: squadrons and transports; admirals are no steps.
  int Steps(NavalUnitType unitType) const { return Steps(unitType, false); }
  int Steps(NavalUnitType unitType, bool ignoreDestroyed) const;
  int Steps() const { return SquadronSteps() + TransportSteps(); }
  int SquadronSteps() const { return Steps(NavalUnitType::S); }
  int TransportSteps() const { return Steps(NavalUnitType::T); }
  int NonDestroyedSquadronSteps() const { return Steps(NavalUnitType::S, true); }
  int NonDestroyedTransportSteps() const { return Steps(NavalUnitType::T, true); }
  int NonDestroyedSteps() const { return NonDestroyedSquadronSteps() + NonDestroyedTransportSteps(); }
  bool HasCombatShips() const { return SquadronSteps() > 0; }

  // Battle bookkeeping (StartBattle, CommittedBattle and CleanUp, which cancels the battle of a
  // fleet emptied while combat is declared, are in operations/NavalForceBattle.cpp).
  void StartBattle(const NavalBattle& battle);
  void CleanUpBattleData();
  static void ResetCasuatyStatus();
  std::shared_ptr<NavalBattle> CommittedBattle() const;
  bool HasLossToChoose(bool ignoreSingleChoice) const;
  // The odds of the group of this fleet alone against the enemy fleets in the hex.
  int OddsRatio(int hex) const;
  // Every unit surrenders, from the last to the first, then the fleet is cleaned up.
  void Surrender();

  // Life in play.
  bool IsInPlay() const;
  // Drops the sunk units; a fleet left without units leaves play.
  void CleanUp(bool synchView);

  // Places and movement points (NavalForceMovement.cpp holds the rules of moving).
  bool AtSea() const { return seaAreaName != SeaAreaName::None; }
  // Not at sea, on a port whose hex its side controls.
  bool AtPort() const;
  void PlaceAtSea(SeaAreaName name);
  void PlaceAtHex(int hex);
  // The smallest of the units' values; 99999 for a fleet without units.
  int MovementAllowance() const;
  int MovementAllowanceRemaining() const;
  void ExpandMovementAllowance(int points);
  // Every unit ends its move.
  void ExpandAllMovementAllowance();
  // Also clears the move and blockade flags of the phase.
  void ResetMovementAllowance();

  // Moving (NavalForceMovement.cpp). Only the fleet moved last may continue its move.
  void SetLastMoving();
  static void ResetLastMoving();
  // Moves onto the hex when the fleet may move; the sea area is left as it is.
  bool Move(int destinationHex);
  bool CanMove() const;
  bool MoveStepOver() const;
  bool MayMove(bool allowDetachPossiiblities = false) const;
  bool MightMove() const { return MayMove(false); }
  // Whether the fleet may enter hex from fromHex (from its own hex unless given).
  bool MayMoveIntoHex(int hex) const;
  bool MayMoveIntoHex(int fromHex, int hex) const;
  // The neighbours of that hex the fleet could enter were it standing there; none at sea.
  std::vector<int> AdjacentCoastalHexes(int hexNumber) const;
  HexCellGroup AdjacentLandHexes(int hexNumber) const;
  // At sea, its sea area's neighbours; on a hex, the sea areas on whose coast the hex lies.
  std::vector<SeaAreaName> AdjacentSeaAreaNames() const;
  // Every sea area within the points left, with its cheapest cost; the adjacent ones are listed
  // whatever the points. A fleet with cargo keeps only seas from which it could still land.
  tsl::ordered_map<SeaAreaName, int> ReachableSeaAreasBySeaMovement() const;
  // The sea areas entered in turn, the destination last; empty when it is out of reach.
  std::vector<SeaAreaName> SeaAreaPath(SeaAreaName destination) const;
  // Hex to its option: distance in points and status (Battle where an enemy fleet stands).
  tsl::ordered_map<int, std::shared_ptr<MoveOption>> ReachableCoastalHexesBySeaMovement() const;

  // Blockade (NavalForceMovement.cpp). With counting, the enemy's squadrons must be at least as
  // many as the own ones there.
  bool IsBlockadedAtPort(bool countShips) const;
  bool IsBlockadingAPort(bool countShips) const;
  bool MayRunTheBlockade() const;

  // Interception and pursuit (NavalForceMovement.cpp; CanPursue, MayPursue and RollToPursue, which
  // ask the battle, in operations/NavalForceBattle.cpp).
  bool MayIntercept(bool stationary) const;
  // Whether this fleet may intercept the moving fleet.
  bool MayInterceptDuringNavalMove(const NavalForce& movingForce) const;
  // Draws from the best admiral's leadership when the fleet has admirals.
  int InterceptionModifier(SeaAreaName sea) const;
  int MinimumRollToIntercept(SeaAreaName sea) const;
  // Whether a rolled face reaches the minimum roll; a minimum above 6 is reached by no face.
  static bool FaceIntercepts(int face, int minimumRoll) { return face >= 1 && face <= 6 && face >= minimumRoll; }
  // One six-sided die against MinimumRollToIntercept of the sea: true intercepts.
  bool RollToIntercept(SeaAreaName sea) const;
  bool CanPursue() const;
  bool MayPursue() const;
  // One six-sided die against MinimumRollToIntercept of the fleet's own sea area, recorded in
  // its battle: a success makes its side the pursuer, a failure ends the pursuit.
  bool RollToPursue() const;

  // Losses, withdrawal and regrouping (operations/NavalForceLosses.cpp).
  // Marks which ships are sunk, damaged and captured so that every rule of the loss channel
  // holds at the lowest loss value; captures are carried out when the losses are confirmed.
  bool PreComputeLosses(int lossToTake, int damageToTake, int captured);
  // The ships the last pre-selection marked to be captured, until the next one.
  const std::vector<NavalUnitPtr>& UnitsToCapture() const { return unitsToCapture; }
  // Surrenders the marked ships; the marks of a later pre-selection replace them.
  void ConfirmCaptures();
  // A mark read back from a saved game, on a ship of this fleet not marked yet.
  void MarkToCapture(const NavalUnitPtr& ship);
  // For a fleet made only to choose the losses of several: each of those fleets is marked to give
  // up the marked ships it holds, and loses any older marks; this fleet keeps none.
  void HandOverCaptures(const NavalForceGroup& fleets);
  int CheckAttrition();
  // One NavalDamage row for the ships attrition damages.
  void BuildAttritionRules();
  void ResetLossRules() { lossRules_ = std::make_shared<GameEntityRulesList>(); }
  const std::shared_ptr<GameEntityRulesList>& lossRules() const { return lossRules_; }
  bool MayAttack() const;
  bool ShouldWithdraw() const;
  bool MustWithdraw() const;
  // At most one port.
  std::vector<int> WithdrawalPorts() const;
  std::vector<SeaAreaName> WithdrawalSeas() const;
  bool SatistyMergeRequirement() const;
  bool MayMerge() const { return SatistyMergeRequirement(); }
  bool MayPickUp(const NavalForce& other) const;
  NavalForceGroup PickableNavalForces() const;
  bool MayPickUp() const { return PickableNavalForces().Count() > 0; }
  void MergeTaskForcesIntoThisOne(const NavalForceGroup& fleets);
  // Cleans up each fleet in order: the emptied ones leave play.
  static void MergeNavalForcesCleanUp(const NavalForceGroup& fleets);
  // Afterwards the side has one fleet per hex and per sea area, units that stack aside excepted.
  static void RegroupAllForces(SideType side);
  // The fleets blockading one port become one fleet.
  static void RegroupAllBlocakingForces();
  void DetachTaskForces(const NavalForceGroup& fleets);
  void SplitByColor();
  bool MayDetach() const;

  // Fleets by place: the fleets in play that hold units.
  static NavalForceGroup NavalForces(SideType side);
  static NavalForceGroup NavalForcesInHex(SideType side, int hexNumber, bool adjacentHex);
  NavalForceGroup NavalForcesInHex(bool friendly, bool adjacentHex) const;
  // Every fleet on the hex; for hex 0 every fleet at sea.
  static NavalForceGroup NavalForcesInHex(int hexNumber);

  // Cargo.
  bool HasCargo() const { return NavalUnits && NavalUnits->HasCargo(); }
  int CargoValue() const { return NavalUnits ? NavalUnits->CargoValue() : 0; }
  int CargoLeaderValue() const { return NavalUnits ? NavalUnits->CargoLeaderValue() : 0; }
  std::shared_ptr<LandUnitGroup> Cargo() const;
  // Loading and unloading in the naval movement segment.
  bool MayLoad() const;
  // In a port of its own nation that its side controls, an English-coloured transport may carry
  // the production the scenario lets the nation lend by sea.
  bool MayLoadProduction() const;
  bool MayUnload() const;
  // Which of the two actions the interface offers.
  bool DisplayUnloadActionRatherLoadAction() const;
  // Puts every carried land unit ashore on the fleet's hex; nothing at sea.
  void Unload();
  // Puts a land unit ashore on the hex: into the first land force of its side there, else into a
  // new force put in play there. A unit already standing in a land force stays where it is.
  static void UnloadAtHex(const std::shared_ptr<LandUnit>& unit, int hex);

  // The <NF> element.
  std::string ToXML() const;

  SeaAreaName seaAreaName = SeaAreaName::None;
  // Only the fleet moved last may continue a move it began.
  bool lastMoving = false;
  int hexBeforePlayerMove = -1;
  std::shared_ptr<::NavalUnitGroup> NavalUnits;
  NavalInterceptionMode navalInterceptionMode = NavalInterceptionMode::Conditional;
  NavalRatioType navalInterceptionMinRatio = NavalRatioType::R1vs1;
  NavalRatioType navalInterceptionMaxRatio = NavalRatioType::R2vs1;
  bool navalInterception_ExtendRatioAgainstWeakTarget = true;
  NavalInterceptionPriorityType navalInterceptionPriority = NavalInterceptionPriorityType::Medium;
  bool hasIntercepted = false;
  bool hasRunTheBlockade = false;
  bool hasFailedToRunTheBlockade = false;
  // Damage steps to take for naval attrition this turn.
  int attrition = 0;

 private:
  // The loss rows built for this fleet; the loss channel shares the list.
  std::shared_ptr<GameEntityRulesList> lossRules_ = std::make_shared<GameEntityRulesList>();
  std::vector<NavalUnitPtr> unitsToCapture;

  // Installs an empty group when the group is missing.
  ::NavalUnitGroup& Units();
};
