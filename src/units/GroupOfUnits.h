// The base of the land and naval unit groups: everything a group of units does alike on land and at
// sea, from adding and removing to stacks and the save text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "state/GameEntity.h"
#include "state/LandUnitType.h"
#include "units/UnitGroup.h"

// A group refers to unit objects that it does not own: forces, pools, schedules and log entries
// hold them, and one object is often in several groups at once. Filters and copies share the unit
// objects; only Clone and Add (unit, quantity) make new units. Unlike a force group, a unit group
// never holds null, and ToList hands out a copy that stays valid while the group changes.
// T is the unit type, G the group type built on it; its nation is the main nation G computes. The
// members are written once in GroupOfUnits.cpp for land and naval units alike.
template <class T, class G>
class GroupOfUnits : public GameEntity, public UnitGroup<T, G> {
 public:
  using Ptr = std::shared_ptr<T>;
  using GroupPtr = std::shared_ptr<G>;
  using typename UnitGroup<T, G>::Predicate;
  using UnitGroup<T, G>::Contains;
  using UnitGroup<T, G>::Remove;

  GroupOfUnits() = default;
  explicit GroupOfUnits(Ptr unit);
  explicit GroupOfUnits(const std::vector<Ptr>& units);

  // A new group of clones of the units, in the group's order.
  GroupPtr Clone() const;
  std::vector<Ptr> ToList() const { return this->units_.get(); }

  // Reading.
  Ptr First() const { return (*this)[0]; }
  // A new group of the units the predicate accepts, in group order; every unit for a null one.
  GroupPtr GetAll(const Predicate& predicate) const;
  // Over a copy of the list, so that the action may change the group.
  void ForEach(const std::function<void(const Ptr&)>& action) const;
  // False for a null or empty group; else whether every unit object of it is held here.
  bool Contains(const GroupPtr& group) const;
  // Whether some unit is equal to the unit under unit equality.
  bool Matches(const Ptr& unit) const;
  Ptr GetRandomUnit() const { return this->RandomItem(); }
  // Groups of the units of each concrete class, in group order; empty for an empty group.
  std::map<std::type_index, GroupPtr> GetByType() const;

  // Adding; duplicates are allowed. Null arguments are ignored.
  void Add(Ptr unit);
  void Add(const GroupPtr& units) { Add(units.get()); }
  // The other group's count is taken first, so that a group added to itself doubles.
  void Add(const G* units);
  void Add(const std::vector<Ptr>& units);
  // Appends quantity new units like the unit: of the same kind and nation (a leader of the same name).
  void Add(const Ptr& unit, int quantity);
  // Inserts before the unit at that position; nothing when the index is outside the group
  // (an index equal to Count does not append).
  void AddAtIndex(Ptr unit, int index);

  // Removing.
  // The first occurrence of that very object; whether it was there.
  bool Remove(const Ptr& aUnit) { return RemoveFirst(aUnit); }
  // The first occurrence of each unit of the other group.
  void Remove(const GroupPtr& aUnits);
  void RemoveGroup(const GroupPtr& group) { RemoveGroup(group, true); }
  // RemoveUnit of each unit of the other group, from its last to its first.
  void RemoveGroup(const GroupPtr& group, bool useSimilar);
  // Ignored outside the group.
  void RemoveAt(int index);
  G& RemoveLastItemsFromIndex(int index);
  G& RemoveItemsAtRandom(int number);
  void Empty() { this->Clear(); }
  // The units themselves are not changed.
  void RemoveAllUnitsFromTheGame() { this->Clear(); }

  // Content equality: same count and equal units position by position.
  friend bool operator==(const G& a, const G& b) { return SameUnits(a, b); }
  // Both null or the same group, else content equality; a group never equals null.
  static bool Equal(const GroupPtr& a, const GroupPtr& b);

  // Order. The sorts are stable: units of equal keys keep their order.
  void Sort(const std::function<int(const Ptr&, const Ptr&)>& comparer);
  G& SortByDisplayOrder();
  // A new group of the same units sorted by display order.
  GroupPtr All() const;

  // Filters, each sorted by display order.
  GroupPtr Moved() const;
  GroupPtr Unmoved() const;
  GroupPtr DestroyedUnits() const;
  GroupPtr NonDestroyedUnits() const;
  bool ContainsAUnitWhichHasMoved() const;

  // Changes of all units.
  void MarkAllUnitsForForeignWar(ForeignWarType warType, bool state);
  // No loss is recorded.
  void MarkAllUnitsAsDestroyed(bool state);
  // All units when the number reaches those not yet destroyed; otherwise, that many times, one of
  // those not yet destroyed, in display order, at DX of their count: a land step with its loss
  // recorded, a ship sunk.
  void DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause);

  // Sums. The production cost is in production points.
  double ProductionCost() const;
  int CargoValue() const;

  NationType nationType() const override;
  std::shared_ptr<Nation> nation() const override;

  // Stacks.
  // Runs of units equal under unit equality, taken in display order.
  std::vector<GroupPtr> AllStacks() const;
  // The units in the group's own order, neighbours that write alike what the save element of the
  // first one writes sharing a stack: read back, the stacks give the same units in the same order.
  std::vector<GroupPtr> AllStacksForSaving() const;
  void SelectSubGroup(int quantity, std::vector<GroupPtr>& selection, int& remainingUnitsToSort,
                      std::vector<Ptr>& alreadySelected) const;
  GroupPtr SubGroup(int nbOfUnits, std::vector<Ptr>& alreadySelected) const;
  // Every subgroup, by position bits; empty above 30 units.
  std::vector<GroupPtr> PowerSet() const;

  // The save text: one element per stack of units that are alike and saved alike, a stack larger
  // than a reader takes in one element written as several; empty for an empty group.
  std::string ToXML() const;
  void AppendXML(std::string& text) const;

  // Answers -1, 0 or 1.
  struct CompareBydisplayOrder {
    static int Compare(const Ptr& a1, const Ptr& a2);
  };

 protected:
  // A new group of n new units like the unit.
  static GroupPtr BuildWithNIdentical(int n, const Ptr& aUnit);
  bool RemoveFirst(const Ptr& unit);
  // The last unit of the group similar to the unit; whether there was one.
  bool RemoveLastSimilar(const Ptr& unit);
  // The cut of a stacking type: Compact gives the compact stacks, Single one stack per unit, and
  // the other types cut each compact stack into the pieces of CutStack, with the q that `quantity`
  // answers for it; a q below 0 keeps the stack whole.
  std::vector<GroupPtr> CutByStacking(OrganizeForceStackingType stackingType,
                                      const std::function<int(const G& stack)>& quantity) const;

 private:
  static bool SameUnits(const G& a, const G& b);
  const G& Self() const { return static_cast<const G&>(*this); }
  G& Self() { return static_cast<G&>(*this); }
};
