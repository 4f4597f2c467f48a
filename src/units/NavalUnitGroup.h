// An ordered group of naval units, with damage, cargo and capacity sums, stacks and the loss order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "state/GameEntity.h"
#include "state/LandUnitType.h"
#include "units/NavalUnit.h"

class LandUnitGroup;
class Nation;

using NavalUnitGroupPtr = std::shared_ptr<NavalUnitGroup>;

// As a land unit group, the group refers to unit objects that fleets, pools and schedules hold;
// only Clone, BuildWithNIdenticalNavalUnit and Add (unit, quantity) make new units.
class NavalUnitGroup : public GameEntity {
 public:
  using Predicate = NavalUnit::Predicate;

  NavalUnitGroup() = default;
  explicit NavalUnitGroup(NavalUnitPtr unit);
  explicit NavalUnitGroup(const std::vector<NavalUnitPtr>& units);

  static NavalUnitGroupPtr BuildWithNIdenticalNavalUnit(int n, const NavalUnitPtr& aUnit);
  // A new group of clones of the units, in display order.
  NavalUnitGroupPtr Clone() const;
  std::vector<NavalUnitPtr> ToList() const { return _Units; }

  // Reading.
  int Count() const { return int(_Units.size()); }
  int count() const { return Count(); }
  // The unit at that position, or null.
  NavalUnitPtr operator[](int index) const;
  NavalUnitPtr First() const { return (*this)[0]; }
  auto begin() const { return _Units.begin(); }
  auto end() const { return _Units.end(); }
  NavalUnitGroupPtr GetAll(const Predicate& predicate) const;
  void ForEach(const std::function<void(const NavalUnitPtr&)>& action) const;
  bool Contains(const NavalUnitPtr& unit) const { return Contains(unit.get()); }
  bool Contains(const NavalUnit* unit) const;
  // False for a null or empty group; else whether every unit object of it is held here.
  bool Contains(const NavalUnitGroupPtr& group) const;
  // Whether some unit is equal to the unit under unit equality.
  bool Matches(const NavalUnitPtr& unit) const;
  int NbSimilarUnitsContained(const NavalUnitPtr& aUnit) const;
  NavalUnitPtr GetRandomUnit() const;
  std::map<std::type_index, NavalUnitGroupPtr> GetByType() const;

  // Adding; null arguments are ignored, duplicates allowed.
  void Add(NavalUnitPtr unit);
  void Add(const NavalUnitGroupPtr& units) { Add(units.get()); }
  void Add(const NavalUnitGroup* units);
  void Add(const std::vector<NavalUnitPtr>& units);
  // Appends quantity new units like the unit.
  void Add(const NavalUnitPtr& unit, int quantity);
  // Inserts before the unit at that position; nothing outside the group.
  void AddAtIndex(NavalUnitPtr unit, int index);

  // Removing.
  // With useSimilar, the last similar unit; otherwise (or when none is similar) that very object.
  bool RemoveUnit(const NavalUnitPtr& aUnit, bool useSimilar);
  bool Remove(const NavalUnitPtr& aUnit) { return RemoveUnit(aUnit, false); }
  void Remove(const NavalUnitGroupPtr& aUnits);
  void RemoveGroup(const NavalUnitGroupPtr& group) { RemoveGroup(group, true); }
  void RemoveGroup(const NavalUnitGroupPtr& group, bool useSimilar);
  void RemoveAt(int index);
  NavalUnitGroup& Remove(const Predicate& predicate);
  NavalUnitGroup& RemoveLastItemsFromIndex(int index);
  NavalUnitGroup& RemoveItemsAtRandom(int number);
  void Clear() { _Units.clear(); }
  void Empty() { Clear(); }
  void RemoveAllUnitsFromTheGame() { _Units.clear(); }

  // Content equality: same count and equal units position by position.
  bool operator==(const NavalUnitGroup& other) const;
  static bool Equal(const NavalUnitGroupPtr& a, const NavalUnitGroupPtr& b);

  // Order. The sorts are not stable.
  void Sort(const std::function<int(const NavalUnitPtr&, const NavalUnitPtr&)>& comparer);
  NavalUnitGroup& SortByDisplayOrder();
  NavalUnitGroup& SortByLossValue();
  NavalUnitGroupPtr All() const;
  void Shuffle();

  // Filters, each in display order.
  NavalUnitGroupPtr Moved() const;
  NavalUnitGroupPtr Unmoved() const;
  NavalUnitGroupPtr DestroyedUnits() const;
  NavalUnitGroupPtr NonDestroyedUnits() const;
  bool ContainsAUnitWhichHasMoved() const;
  void MarkAllUnitsForForeignWar(ForeignWarType warType, bool state);

  // Damage and losses.
  void MarkAllUnitsAsDestroyed(bool state);
  void MarkAllUnitsAsDamaged();
  // Sinks every unit not yet sunk; nothing is recorded or pooled.
  void DestroyAllUnits(LandUnitLossCause cause);
  void DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause);
  // Drops the sunk units (into the force pool when the scenario keeps one) and commits the pools.
  void CleanDestroyedUnits();
  // The loss values of the sunk units.
  int LossValue() const;

  // Costs and cargo.
  double ProductionCost() const;
  double RepairCost() const;
  int CargoCapacity() const;
  int CargoLeaderCapacity() const;
  int CargoValue() const;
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
  NationType nationType() const override;
  std::shared_ptr<Nation> nation() const override { return MainNation(); }
  SideType GetSide() const override;

  // Stacks.
  // Runs of equal units, in display order.
  std::vector<NavalUnitGroupPtr> AllStacks() const;
  // As AllStacks, but the units of a stack also write the same <NU> attributes.
  std::vector<NavalUnitGroupPtr> AllStacksForSaving() const;
  std::vector<NavalUnitGroupPtr> AllStacksGroupingForLossPreComputation() const;
  std::vector<NavalUnitGroupPtr> AllStacks(OrganizeForceStackingType stackingType, int requiredStepLoss) const;
  // Half the size, rounded up.
  int StackSize(int totalSize) const { return (totalSize + 1) / 2; }
  void SelectSubGroup(int quantity, std::vector<NavalUnitGroupPtr>& selection, int& remainingUnitsToSort,
                      std::vector<NavalUnitPtr>& alreadySelected) const;
  NavalUnitGroupPtr SubGroup(int nbOfUnits, std::vector<NavalUnitPtr>& alreadySelected) const;
  // Every subgroup, by position bits; empty above 30 units.
  std::vector<NavalUnitGroupPtr> PowerSet() const;
  bool LossChoiceToMake() const { return AllStacks().size() > 2; }

  // One <NU> element per stack; empty for an empty group.
  std::string ToXML() const;

  // The comparers answer -1, 0 or 1.
  struct CompareNavalUnitByLossValue {
    static int Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2);
  };
  struct CompareNavalUnitBydisplayOrder {
    static int Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2);
  };
  struct CompareNavalUnitByName {
    static int Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2) {
      return CompareNavalUnitBydisplayOrder::Compare(a1, a2);
    }
  };

 private:
  std::vector<NavalUnitPtr> _Units;
};

// The operators change and return their left operand; a null left group is replaced by a new one.
NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitPtr& unit);
NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other);
NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitPtr& unit);
NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other);
