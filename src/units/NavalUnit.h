// Naval unit steps: squadrons, transports, admirals and the port placeholder, with their cargo of land units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "state/GameEntity.h"
#include "state/LandUnitType.h"

class LandUnit;
class LandUnitGroup;
class NavalForce;
class NavalForceGroup;
class NavalUnit;
class NavalUnitGroup;

using NavalUnitPtr = std::shared_ptr<NavalUnit>;

// S: a squadron of warships; T: a transport; Port: the placeholder of land units waiting at a port.
enum class NavalUnitType { None = 0, S = 1, T = 2, Admiral = 3, Port = 4 };
PELLMOOR_ENUM_NAMES(NavalUnitType, None, S, T, Admiral, Port);

enum class NavalUnitDamageStatus { None = 0, Damaged = 1, Sunk = 2 };
PELLMOOR_ENUM_NAMES(NavalUnitDamageStatus, None, Damaged, Sunk);

enum class NavalUnitBuildStatus { None = 0, NotStarted = 1, LaidDown = 2, Completed = 3 };
PELLMOOR_ENUM_NAMES(NavalUnitBuildStatus, None, NotStarted, LaidDown, Completed);

enum class NavalUnitLossCause { None = 0, Attrition = 1, Combat = 2 };
PELLMOOR_ENUM_NAMES(NavalUnitLossCause, None, Attrition, Combat);

// Like land units, a naval unit knows neither its hex nor its fleet: the fleet is found by
// searching the fleets in play for this very object. The members that walk the fleets (FindForce,
// the likeness searches, Capture, CleanBeforeenteringForcePool, a dummy transport's cargo, and
// Admiral's KillIfAlone and RemoveFromMap) are defined above the fleets, in
// forces/NavalUnitInFleet.cpp. The ship owns its cargo group; the land
// units in it are shared objects.
class NavalUnit : public GameEntity, public std::enable_shared_from_this<NavalUnit> {
 public:
  using Predicate = std::function<bool(const NavalUnitPtr&)>;

  static constexpr int kMaxMorale = 3;

  NavalUnit() : NavalUnit(NavalUnitType::None) {}
  explicit NavalUnit(NavalUnitType type) : NavalUnit(type, "NavalUnit") {}

  NavalUnitType type() const { return type_; }
  bool isDestroyed() const { return damageStatus == NavalUnitDamageStatus::Sunk; }
  bool isDamaged() const { return damageStatus == NavalUnitDamageStatus::Damaged; }
  std::uintptr_t hashCode() const { return reinterpret_cast<std::uintptr_t>(this); }
  bool IsShip() const { return type_ == NavalUnitType::S || type_ == NavalUnitType::T; }
  bool MayCarryCargo() const { return IsShip(); }

  // Damage.
  NavalUnitDamageStatus DamageStatus() const { return damageStatus; }
  void SetDamageStatus(NavalUnitDamageStatus status) { damageStatus = status; }
  NavalUnitDamageStatus DamageStatusBeforeCasualty() const { return damageStatusBeforeCasualty; }
  void SetDamageStatusBeforeCasualty(NavalUnitDamageStatus status) { damageStatusBeforeCasualty = status; }
  // Marks the start of a casualty step, so that its losses show against the state before it.
  void ResetCasuatyStatus() { damageStatusBeforeCasualty = damageStatus; }
  void ClearDamage();
  // One hit: intact becomes damaged, damaged becomes sunk.
  void Damage();
  // Only a damaged ship is repaired.
  void Repair();
  int RepairCost() const;
  virtual void DestroyWithoutRecordingLoss(bool state);
  // Naval losses are not counted: the cause and the flag change nothing.
  void Destroy() { damageStatus = NavalUnitDamageStatus::Sunk; }
  void Destroy(NavalUnitLossCause) { Destroy(); }
  void DestroyRecordLoss(NavalUnitLossCause, bool) { Destroy(); }
  void Resurrect() { DestroyWithoutRecordingLoss(false); }
  void CleanBeforeenteringForcePool();

  // Where the unit stands: the fleet in play holding this very object; one at random when several.
  std::shared_ptr<NavalForce> FindForce() const;
  bool IsAdmiral() const;
  bool IsNeutral() const { return GetSide() == SideType::Neutral; }

  // Morale and the sort keys.
  int BaseMorale() const;
  int Morale() const;
  int MoraleBeforeCasualty() const;
  int LossValue() const;
  int DisplayOrder() const;

  // Per-kind answers.
  virtual bool MayMoveByItself() const { return true; }
  virtual int MovementAllowance() const;
  virtual bool MayStack() const { return true; }
  virtual bool StacksAside() const { return false; }
  virtual bool MayGoToForcePool() const { return true; }
  bool IsUnique() const { return false; }

  // Movement bookkeeping.
  int MovementAllowanceRemaining() const;
  void EndMove() { movementAllowanceUsed = MovementAllowance(); }
  void ResetMovementAllowance() { movementAllowanceUsed = 0; }
  void ExpandMovementAllowance(int pts) { movementAllowanceUsed += pts; }

  // Cargo. Null arguments are ignored; the same land unit may be added twice.
  const std::shared_ptr<LandUnitGroup>& Cargo() const { return cargo; }
  void SetCargo(const std::shared_ptr<LandUnitGroup>& units);
  virtual void AddCargo(const std::shared_ptr<LandUnit>& unit);
  void AddCargo(const std::shared_ptr<LandUnitGroup>& units);
  void AddCargo(const std::vector<std::shared_ptr<LandUnitGroup>>& groups);
  virtual void RemoveCargo(const std::shared_ptr<LandUnit>& unit);
  void RemoveCargo(const std::shared_ptr<LandUnitGroup>& units);
  void RemoveCargo(const std::vector<std::shared_ptr<LandUnitGroup>>& groups);
  void EmptyCargo();
  bool HasCargo() const;
  int CargoValue() const;
  int CargoLeaderValue() const;
  // Full once less than one cargo point is left.
  bool HasFullCargo() const;
  bool IsCargoCapacitySuperseded() const;
  // Whether the units would fit beside the cargo already carried.
  bool MayLoadCargo(const std::shared_ptr<LandUnitGroup>& units) const;
  virtual int CargoCapacity() const;
  virtual int CargoLeaderCapacity() const { return 100; }

  // Capture.
  virtual void Surrender() { Capture(); }
  // The ship changes sides and enters the naval force pool, laid down.
  void Capture();

  // Production.
  double ProductionCost() const;
  // Turns until a ship in production is ready; an unfinished ship rolls dice.
  int ProductionTime() const;

  // Likeness: same nation, kind and build state, and no cargo on either ship.
  virtual bool IsSimilar(const NavalUnitPtr& unit) const;
  bool IsSimilarForLosscomputation(const NavalUnitPtr& unit) const;
  // Unit equality: the same object, or the same class, similar, with the same build and damage
  // states. Null equals only null.
  static bool Equal(const NavalUnitPtr& uA, const NavalUnitPtr& uB);

  // Searches of the fleets in play for units similar to this one (copies of the fleets that hold
  // only those units, which are the map's own objects).
  std::shared_ptr<NavalForceGroup> FindForcesWithSimilarUnitsOnMap() const;
  std::shared_ptr<NavalForceGroup> FindForcesWithSimilarUnitsOnMap(NavalUnitDamageStatus status) const;
  std::shared_ptr<NavalForceGroup> FindForcesWithSimilarUnitsOnMap(const Predicate& predicate) const;
  std::shared_ptr<NavalUnitGroup> FindSimilarUnitsOnMap() const;
  std::shared_ptr<NavalUnitGroup> FindSimilarUnitsOnMap(const Predicate& predicate) const;

  // Counter pictures and texts.
  virtual std::string Symbol() const;
  virtual std::string DisplayedType() const { return EnumName(type_); }
  virtual std::string DisplayedName() const { return name(); }
  ::Color CounterForegroundColor() const;

  // A new group holding only this unit.
  std::shared_ptr<NavalUnitGroup> Group() const;
  virtual NavalUnitPtr Clone() const;
  // Copies nation, name, moved, points spent, the three states and the foreign war; not the
  // owning nation, not the cargo.
  void CopyAttributes(NavalUnit& clone) const;

  // Factories: kind Port gives a dummy (not started); any other kind a completed unit.
  static NavalUnitPtr BuildNavalUnit(NavalUnitType type);
  static NavalUnitPtr BuildNavalUnit(NationType nationType, NavalUnitType type);
  // A unit of the same class, kind and nation.
  static NavalUnitPtr BuildNavalUnit(const NavalUnitPtr& aUnit);
  static std::shared_ptr<NavalUnitGroup> BuildNavalUnits(NationType nationType, NavalUnitType type, int quantity);
  static std::vector<NavalUnitType> NonTokenNavalUnitTypes() { return {NavalUnitType::S, NavalUnitType::T}; }

  // The <NU> element of a stack of `quantity` units like this one, with this unit's cargo.
  std::string ToXML(int quantity) const;
  // The attributes from t to the admiral's fields, each followed by one blank.
  virtual std::string ToXMLWithoutHeaders() const;

  int movementAllowanceUsed = 0;
  bool moved = false;
  int displayOrder = 0;
  NavalUnitBuildStatus buildStatus = NavalUnitBuildStatus::NotStarted;
  NavalUnitDamageStatus damageStatus = NavalUnitDamageStatus::None;
  NavalUnitDamageStatus damageStatusBeforeCasualty = NavalUnitDamageStatus::None;
  // A placeholder whose counter hides its details.
  bool isDummy = false;
  ForeignWarType foreignWarType = ForeignWarType::None;
  std::shared_ptr<LandUnitGroup> cargo;

 protected:
  NavalUnit(NavalUnitType type, std::string className);
  // The constructor defaults of every class.
  void SetDefaultValues();
  // The shared pointer holding this unit; null when no shared pointer holds it.
  NavalUnitPtr Self() const;

  NavalUnitType type_ = NavalUnitType::None;

 private:
  std::string className_;
};

// The port placeholder of the task-force screen: its cargo stands ashore at its hex.
class NavalDummyUnit : public NavalUnit {
 public:
  NavalDummyUnit() : NavalDummyUnit(NavalUnitType::None) {}
  explicit NavalDummyUnit(NavalUnitType type);

  std::string Symbol() const override { return type_ == NavalUnitType::Port ? "Port" : ""; }
  bool MayMoveByItself() const override { return false; }
  int MovementAllowance() const override { return 0; }
  bool StacksAside() const override { return true; }
  bool MayGoToForcePool() const override { return false; }
  // For a port, the unit is also put ashore at the dummy's hex; one already in a land force stays.
  void AddCargo(const std::shared_ptr<LandUnit>& unit) override;
  // For a port, the unit also leaves the land force holding it.
  void RemoveCargo(const std::shared_ptr<LandUnit>& unit) override;
  int CargoCapacity() const override { return 1000; }
  int CargoLeaderCapacity() const override { return 1000; }
  // Takes the supply and production tokens out, cleaning up the land forces they leave.
  void RemoveDummyCargo();
};

// A new group of the two units; a null unit is left out, and both null give null.
std::shared_ptr<NavalUnitGroup> operator+(const NavalUnitPtr& uA, const NavalUnitPtr& uB);
