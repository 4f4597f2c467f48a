// An ordered group of naval units, with damage, cargo and capacity sums, stacks and the loss order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/LandUnitType.h"
#include "units/GroupOfUnits.h"
#include "units/NavalUnit.h"

class LandUnitGroup;
class Nation;

using NavalUnitGroupPtr = std::shared_ptr<NavalUnitGroup>;

// The naval group adds to what it shares with the land group: damage, cargo and capacity sums,
// and the naval loss stacks.
class NavalUnitGroup : public GroupOfUnits<NavalUnit, NavalUnitGroup> {
 public:
  using GroupOfUnits::GroupOfUnits;

  static NavalUnitGroupPtr BuildWithNIdenticalNavalUnit(int n, const NavalUnitPtr& aUnit) {
    return BuildWithNIdentical(n, aUnit);
  }

  int NbSimilarUnitsContained(const NavalUnitPtr& aUnit) const;

  // With useSimilar, the last similar unit; otherwise (or when none is similar) that very object.
  bool RemoveUnit(const NavalUnitPtr& aUnit, bool useSimilar);

  NavalUnitGroup& SortByLossValue();

  // Damage and losses.
  void MarkAllUnitsAsDamaged();
  // Sinks every unit not yet sunk; nothing is recorded or pooled.
  void DestroyAllUnits(LandUnitLossCause cause);
  // Drops the sunk units (into the force pool when the scenario keeps one) and commits the pools.
  void CleanDestroyedUnits();
  // The loss values of the sunk units.
  int LossValue() const;

  // Costs and cargo.
  double RepairCost() const;
  int CargoCapacity() const;
  int CargoLeaderCapacity() const;
  int CargoLeaderValue() const;
  int RemainingCargoCapacity() const { return CargoCapacity() - CargoValue(); }
  int RemainingCargoLeaderCapacity() const { return CargoLeaderCapacity() - CargoLeaderValue(); }
  bool HasCargo() const;
  // Every carried land unit, in unit order.
  std::shared_ptr<LandUnitGroup> Cargo() const;
  std::string MovementSoundClipName() const { return "SND_Movement_Naval_Sailships"; }

  // Nation and side. The first major nation in play wearing the most units' colour, else the
  // first unit's nation; an empty group answers a placeholder nation of type Undefined.
  std::shared_ptr<Nation> MainNation() const;
  SideType GetSide() const override;

  // Stacks. The save text writes one <NU> element per stack.
  using GroupOfUnits::AllStacks;
  std::vector<NavalUnitGroupPtr> AllStacksGroupingForLossPreComputation() const;
  std::vector<NavalUnitGroupPtr> AllStacks(OrganizeForceStackingType stackingType, int requiredStepLoss) const;
  // Half the size, rounded up.
  int StackSize(int totalSize) const { return (totalSize + 1) / 2; }
  bool LossChoiceToMake() const { return AllStacks().size() > 2; }

  // The comparers answer -1, 0 or 1.
  struct CompareNavalUnitByLossValue {
    static int Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2);
  };
  using CompareNavalUnitBydisplayOrder = CompareBydisplayOrder;
  using CompareNavalUnitByName = CompareBydisplayOrder;
};

// The operators change and return their left operand; a null left group is replaced by a new one.
NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitPtr& unit);
NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other);
NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitPtr& unit);
NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other);
