// A naval force: a fleet at sea in a sea area or on a hex, its units and their cargo, and its <NF> element.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forces/Force.h"
#include "infra/Enum.h"
#include "map/SeaArea.h"
#include "units/LandForceGroup.h"
#include "units/NavalUnitGroup.h"

class LandUnit;
class LandUnitGroup;
class NavalBattle;
class NavalForceGroup;

enum class NavalInterceptionMode { Always = 0, Conditional = 1, Never = 2 };
PELLMOOR_ENUM_NAMES(NavalInterceptionMode, Always, Conditional, Never);

enum class NavalRatioType { R1vs2 = 0, R2vs3 = 1, R1vs1 = 2, R3vs2 = 3, R2vs1 = 4, R3vs1 = 5 };
PELLMOOR_ENUM_NAMES(NavalRatioType, R1vs2, R2vs3, R1vs1, R3vs2, R2vs1, R3vs1);

enum class NavalInterceptionPriorityType { High = 0, Medium = 1, Low = 2 };
PELLMOOR_ENUM_NAMES(NavalInterceptionPriorityType, High, Medium, Low);

// A fleet at sea has its sea area and hex ATSEAHEX; a fleet on the map has no sea area. The
// fleet owns its unit group; the units pass from fleet to fleet by reference.
class NavalForce : public Force, public std::enable_shared_from_this<NavalForce> {
 public:
  static constexpr int ATSEAHEX = 0;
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

  // Battle bookkeeping.
  void StartBattle(const NavalBattle& battle);
  void CleanUpBattleData();
  static void ResetCasuatyStatus();
  std::shared_ptr<NavalBattle> CommittedBattle() const;
  bool HasLossToChoose(bool ignoreSingleChoice) const;
  // Every unit surrenders, from the last to the first, then the fleet is cleaned up.
  void Surrender();

  // Life in play.
  bool IsInPlay() const;
  // Drops the sunk units; a fleet left without units leaves play.
  void CleanUp(bool synchView);

  // Places and movement points.
  bool AtSea() const { return seaAreaName != SeaAreaName::None; }
  // Not at sea, on a port whose hex its side controls.
  bool AtPort() const;
  void PlaceAtSea(SeaAreaName name);
  void PlaceAtHex(int hex);
  // The smallest of the units' values; 99999 for a fleet without units.
  int MovementAllowance() const;
  int MovementAllowanceRemaining() const;
  void ExpandMovementAllowance(int points);
  void ResetMovementAllowance();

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
  // Installs an empty group when the group is missing.
  ::NavalUnitGroup& Units();
};
