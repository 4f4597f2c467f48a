// An ordered group of land units; the same unit object may stand in it twice.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "state/GameEntity.h"
#include "units/LandUnit.h"

class Leader;
class LandUnitGroup;

using LandUnitGroupPtr = std::shared_ptr<LandUnitGroup>;

// A group refers to unit objects that it does not own: forces, pools, schedules and log entries
// hold them, and one object is often in several groups at once. Filters and copies share the unit
// objects; only Clone, BuildWithNIdenticalLandUnit and Add (unit, quantity) make new units.
// Its nation is its main nation, computed from its units.
class LandUnitGroup : public GameEntity {
 public:
  using Predicate = std::function<bool(const LandUnitPtr&)>;

  LandUnitGroup() = default;
  explicit LandUnitGroup(LandUnitPtr unit);
  explicit LandUnitGroup(const std::vector<LandUnitPtr>& units);
  explicit LandUnitGroup(const std::vector<std::shared_ptr<Leader>>& units);

  static LandUnitGroupPtr BuildWithNIdenticalLandUnit(int n, const LandUnitPtr& aUnit);
  // A new group of clones of the units, in display order.
  LandUnitGroupPtr Clone() const;
  std::vector<LandUnitPtr> ToList() const { return _Units; }

  // Reading.
  int Count() const { return int(_Units.size()); }
  int count() const { return Count(); }
  // The unit at that position, or null.
  LandUnitPtr operator[](int index) const;
  LandUnitPtr First() const { return (*this)[0]; }
  auto begin() const { return _Units.begin(); }
  auto end() const { return _Units.end(); }
  LandUnitGroupPtr GetAll(const Predicate& predicate) const;
  void ForEach(const std::function<void(const LandUnitPtr&)>& action) const;
  // Whether the group holds that very unit object.
  bool Contains(const LandUnitPtr& unit) const { return Contains(unit.get()); }
  bool Contains(const LandUnit* unit) const;
  // False for a null or empty group; else whether every unit object of it is held here.
  bool Contains(const LandUnitGroupPtr& group) const;
  // Whether some unit is equal to the unit under unit equality.
  bool Matches(const LandUnitPtr& unit) const;
  int NbSimilarUnitsContained(const LandUnitPtr& aUnit) const;
  LandUnitPtr GetRandomUnit() const;
  // Groups of the units of each concrete class, in group order; empty for an empty group.
  std::map<std::type_index, LandUnitGroupPtr> GetByType() const;

  // Adding; duplicates are allowed except by AddUnique. Null arguments are ignored.
  void Add(LandUnitPtr unit);
  void Add(const LandUnitGroupPtr& units) { Add(units.get()); }
  void Add(const LandUnitGroup* units);
  void Add(const std::vector<LandUnitPtr>& units);
  // Appends quantity new units like the unit.
  void Add(const LandUnitPtr& unit, int quantity);
  // Inserts before the unit at that position; nothing when the index is outside the group
  // (an index equal to Count does not append).
  void AddAtIndex(LandUnitPtr unit, int index);
  void AddUnique(const LandUnitPtr& unit);
  void AddUnique(const LandUnitGroupPtr& group);

  // Removing.
  // By object (first occurrence), answering whether it was there; or the last similar unit in
  // group order, answering true even when no unit is similar and nothing is removed.
  bool RemoveUnit(const LandUnitPtr& aUnit, bool useSimilar);
  bool Remove(const LandUnitPtr& aUnit) { return RemoveUnit(aUnit, false); }
  void Remove(const LandUnitGroupPtr& aUnits);
  void RemoveGroup(const LandUnitGroupPtr& group) { RemoveGroup(group, true); }
  void RemoveGroup(const LandUnitGroupPtr& group, bool useSimilar);
  // Ignored outside the group.
  void RemoveAt(int index);
  LandUnitGroup& Remove(const Predicate& predicate);
  LandUnitGroup& RemoveLastItemsFromIndex(int index);
  LandUnitGroup& RemoveItemsAtRandom(int number);
  // The removed units, in the order removed.
  LandUnitGroupPtr RemoveUnitsAtRandom(int nbUnits);
  LandUnitGroupPtr RemoveAll() { return RemoveUnitsAtRandom(Count()); }
  void Clear() { _Units.clear(); }
  void Empty() { Clear(); }
  void RemoveAllUnitsFromTheGame();

  // Content equality: same count and equal units position by position.
  bool operator==(const LandUnitGroup& other) const;
  // Both null or the same group, else content equality; a group never equals null.
  static bool Equal(const LandUnitGroupPtr& a, const LandUnitGroupPtr& b);

  // Order. The sorts are not stable.
  void Sort(const std::function<int(const LandUnitPtr&, const LandUnitPtr&)>& comparer);
  LandUnitGroup& SortByDisplayOrder();
  LandUnitGroup& SortByLossValue();
  // A new group of the same units sorted by display order.
  LandUnitGroupPtr All() const;
  void Shuffle();

  // Filters, each sorted by display order.
  LandUnitGroupPtr Moved() const;
  LandUnitGroupPtr Unmoved() const;
  LandUnitGroupPtr DestroyedUnits() const;
  LandUnitGroupPtr NonDestroyedUnits() const;
  LandUnitGroupPtr Infantries() const;
  bool ContainsAUnitWhichHasMoved() const;

  // Counts and sums.
  // The number of combat units; destroyed ones are left out when ignoreDestroyed.
  int CombatSteps(bool ignoreDestroyed) const;
  int NonDestroyedCombatSteps() const { return CombatSteps(true); }
  // Combat units of that counter colour, destroyed ones included.
  int CombatSteps(const ::Color& color) const;
  int CavalrySteps() const { return CavalrySteps(false); }
  int CavalrySteps(bool ignoreDestroyed) const;
  int NonDestroyedCavalrySteps() const { return CavalrySteps(true); }
  int InfantrySteps() const;
  int NbLeaders() const;
  int CargoLeaderValue() const { return NbLeaders(); }
  int CargoValue() const;
  double ProductionCost() const;

  // Nation, side, colours and leaders. An empty group answers a placeholder nation of type
  // Undefined, side None, no colour and no leader.
  std::shared_ptr<Nation> MainNation() const;
  NationType nationType() const override;
  std::shared_ptr<Nation> nation() const override { return MainNation(); }
  SideType GetSide() const override;
  NationType ExpeditionaryForce() const;
  void RemoveExpeditionaryForce();
  std::vector<::Color> Colors() const;
  std::vector<::Color> CombatStepsColors() const;
  // The leader of highest leadership; the first of equals wins.
  std::shared_ptr<Leader> BestLeader() const;
  int BestLeaderShip() const;

  // State changes of all units.
  void MarkAllUnitsAsDestroyed(bool state);
  void MarkAllUnitsForForeignWar(ForeignWarType warType, bool state);
  void DestroyAllUnits(LandUnitLossCause cause);
  void DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause);
  // Removes the destroyed units, settling each loss once, and commits the losses and the pool.
  void CleanDestroyedUnits();

  std::string MovementSoundClipName() const;
  // The save text: one <LU> element per stack of units that are alike and saved alike.
  std::string ToXML() const;

  // Stacks and the loss order (see LandUnitGroupStacks.cpp).
  // Runs of units equal under unit equality, taken in display order.
  std::vector<LandUnitGroupPtr> AllStacks() const;
  // As AllStacks, but units of one stack also agree in what the <LU> element of its first unit
  // would write for them (points spent, expeditionary nation, a generic leader's state).
  std::vector<LandUnitGroupPtr> AllStacksForSaving() const;
  std::vector<LandUnitGroupPtr> AllStacksGroupingForLossPreComputation() const;
  std::vector<LandUnitGroupPtr> AllStacks(OrganizeForceStackingType stackingType, int requiredStepLoss,
                                          bool cavalryLoss) const;
  int StackSize(int totalSize) const;
  void SelectSubGroup(int quantity, std::vector<LandUnitGroupPtr>& selection, int& remainingUnitsToSort,
                      std::vector<LandUnitPtr>& alreadySelected) const;
  LandUnitGroupPtr SubGroup(int nbOfUnits, std::vector<LandUnitPtr>& alreadySelected) const;
  bool LossChoiceToMake() const;
  int LossValue() const;
  double AILossValue(bool useMorale) const;
  double AIAverageLossValue(double cavLoss) const;
  double AILeaderLossValue() const;
  double AISmallerLossValue() const;
  // Every subgroup, by position bits; empty above 30 units.
  std::vector<LandUnitGroupPtr> PowerSet() const;
  std::string LandBattleSimulationKey() const;

  // The comparers answer -1, 0 or 1.
  struct CompareLandUnitByLossValue {
    static int Compare(const LandUnitPtr& a1, const LandUnitPtr& a2);
  };
  struct CompareLandUnitBydisplayOrder {
    static int Compare(const LandUnitPtr& a1, const LandUnitPtr& a2);
  };
  struct CompareLandUnitByName {
    static int Compare(const LandUnitPtr& a1, const LandUnitPtr& a2) {
      return CompareLandUnitBydisplayOrder::Compare(a1, a2);
    }
  };

 private:
  std::vector<LandUnitPtr> _Units;
};

// The operators change and return their left operand; a null left group is replaced by a new one.
LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitPtr& unit);
LandUnitGroupPtr operator+(const LandUnitPtr& unit, LandUnitGroupPtr group);
LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitGroupPtr& other);
LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitPtr& unit);
LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitGroupPtr& other);
// A new group of the two units; null when both are null.
LandUnitGroupPtr operator+(const LandUnitPtr& uA, const LandUnitPtr& uB);
