// Ordered groups of land and of naval forces on a generic base, with the land group's filters and aggregates.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "infra/Color.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "state/NationType.h"
#include "state/SideType.h"
#include "state/LandUnitType.h"

class LandBattle;
class LandForce;
class LandUnit;
class LandUnitGroup;
class Leader;
class NavalForce;

// A group holds shared references to forces the game state owns; the same force may stand twice
// and order is kept by every operation. G is the group type built on it, which filters and copies
// answer.
template <class T, class G>
class UnitGroup {
 public:
  using Predicate = std::function<bool(const std::shared_ptr<T>&)>;

  UnitGroup() = default;
  explicit UnitGroup(std::vector<std::shared_ptr<T>> items) : _Units(std::move(items)) {}
  explicit UnitGroup(std::shared_ptr<T> item) {
    if (item) _Units.push_back(std::move(item));
  }

  // The item at the index, or null.
  std::shared_ptr<T> operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _Units[std::size_t(index)];
  }
  std::shared_ptr<T> Item(int index) const { return (*this)[index]; }
  int Count() const { return int(_Units.size()); }
  int count() const { return Count(); }
  std::vector<std::shared_ptr<T>>& ToList() { return _Units; }
  const std::vector<std::shared_ptr<T>>& ToList() const { return _Units; }
  // The very object is in the group.
  bool Contains(const std::shared_ptr<T>& item) const { return Contains(item.get()); }
  bool Contains(const T* item) const {
    for (const auto& held : _Units)
      if (held.get() == item) return true;
    return false;
  }
  // Appends; null and duplicates are accepted.
  void Add(std::shared_ptr<T> item) { _Units.push_back(std::move(item)); }
  void Add(const UnitGroup& other) { _Units.insert(_Units.end(), other._Units.begin(), other._Units.end()); }
  void AddUnique(const std::shared_ptr<T>& item) {
    if (!Contains(item)) _Units.push_back(item);
  }
  void AddUnique(const UnitGroup* other) {
    if (!other) return;
    for (const auto& item : other->_Units) AddUnique(item);
  }
  // The first occurrence.
  void Remove(const std::shared_ptr<T>& item) {
    for (auto it = _Units.begin(); it != _Units.end(); ++it)
      if (*it == item) {
        _Units.erase(it);
        return;
      }
  }
  // In place, from the last item to the first.
  void RemoveIf(const Predicate& predicate) {
    for (int i = Count() - 1; i >= 0; --i)
      if (predicate(_Units[std::size_t(i)])) _Units.erase(_Units.begin() + i);
  }
  void Clear() { _Units.clear(); }
  bool Has(const Predicate& predicate) const {
    for (const auto& item : _Units)
      if (predicate(item)) return true;
    return false;
  }
  void Shuffle() { ListExtensions::Shuffle(_Units); }
  // One item at random (DX of the count); null for an empty group.
  std::shared_ptr<T> RandomItem() const { return DiceUtil::RandomItemFromCollection(_Units); }
  // Every subgroup: subgroup i holds item k when bit k of i is set; none above 30 items.
  std::vector<UnitGroup> PowerSet() const {
    std::vector<UnitGroup> subsets;
    if (Count() > 30) return subsets;
    unsigned long long total = 1ull << Count();
    subsets.reserve(std::size_t(total));
    for (unsigned long long bits = 0; bits < total; ++bits) {
      UnitGroup subset;
      for (int k = 0; k < Count(); ++k)
        if (bits & (1ull << k)) subset._Units.push_back(_Units[std::size_t(k)]);
      subsets.push_back(std::move(subset));
    }
    return subsets;
  }

  // The forces the predicate accepts, in order.
  G With(const Predicate& predicate) const {
    G kept;
    for (const auto& item : _Units)
      if (predicate(item)) kept.Add(item);
    return kept;
  }
  // The forces of the side; every force for Both.
  G Side(SideType side) const {
    if (side == SideType::Both) return static_cast<const G&>(*this);
    return With([side](const std::shared_ptr<T>& item) { return item && item->side() == side; });
  }
  // A new group of copies of the forces and their units; null stays null.
  G CloneTheListAndContent() const {
    G copies;
    for (const auto& item : _Units) copies.Add(item ? item->Clone() : nullptr);
    return copies;
  }
  // From the last force to the first, each drops (or brings back) its units marked destroyed and
  // is cleaned up, which can take it out of play.
  void RemoveDestroyedUnits() {
    ForEachFromLast([](const std::shared_ptr<T>& item) {
      item->RemoveDestroyedUnits();
      item->CleanUp(true);
    });
  }
  void RessurectDestroyedUnits() {
    ForEachFromLast([](const std::shared_ptr<T>& item) {
      item->ResurrectDestroyedUnits();
      item->CleanUp(true);
    });
  }
  void CleanUp() {
    ForEachFromLast([](const std::shared_ptr<T>& item) { item->CleanUp(true); });
  }

  auto begin() const { return _Units.begin(); }
  auto end() const { return _Units.end(); }

 protected:
  // Over the non-null forces from the last to the first, so that the call may drop forces from
  // play while the walk goes on.
  template <class F>
  void ForEachFromLast(F&& f) const {
    for (int i = Count() - 1; i >= 0; --i)
      if (auto item = _Units[std::size_t(i)]) f(item);
  }

  std::vector<std::shared_ptr<T>> _Units;
};

using LandForcePtr = std::shared_ptr<LandForce>;

// Every rule that looks at several stacks at once works on one: the forces in play, a side's
// forces in a hex, the forces of a battle. Filters and views never change the forces they read.
class LandForceGroup : public UnitGroup<LandForce, LandForceGroup> {
 public:
  using UnitPredicate = std::function<bool(const std::shared_ptr<LandUnit>&)>;
  using UnitGroup::UnitGroup;

  LandForceGroup& Remove(const Predicate& predicate) {
    RemoveIf(predicate);
    return *this;
  }
  using UnitGroup::Remove;
  // One unit-less clone per force, in reverse group order, with the force's number and the very
  // unit objects that satisfy the predicate; empty clones are kept.
  LandForceGroup ForEachKeep(const UnitPredicate& unitPredicate) const;
  LandForceGroup Clone() const;
  LandForceGroup CloneTheList() const { return *this; }

  std::shared_ptr<LandUnitGroup> LandUnits() const;
  std::vector<std::shared_ptr<Leader>> Leaders() const;
  std::shared_ptr<LandUnitGroup> DestroyedUnits() const;
  int CombatSteps(bool ignoreDestroyed) const;
  int NonDestroyedCombatSteps() const { return CombatSteps(true); }
  int InfantrySteps(bool ignoreDestroyed) const;
  int CavalrySteps(bool ignoreDestroyed) const;
  int CombatSteps(LandUnitType unitType, bool ignoreDestroyed) const;
  int LeaderSPCapacity() const;
  int RemainingLeaderSPCapacity() const;
  int LandUnitCountByNation(NationType nationType) const;
  std::shared_ptr<LandUnitGroup> PotentialCargoNonLeaderUnits() const;
  int CargoValue() const;
  bool MatchesLandUnit(const std::shared_ptr<LandUnit>& unit) const;
  // Combat units of that colour; destroyed ones left out only when ignoreDestroyed.
  int CombatSteps(const ::Color& color) const { return CombatSteps(color, false); }
  int CombatSteps(const ::Color& color, bool ignoreDestroyed) const;
  // The nation colours, in nation-colour order, of which the group holds a combat unit.
  std::vector<::Color> CombatStepsColors() const;
  // Each force reduced to its combat units marked destroyed.
  LandForceGroup StepLosses() const;
  // The colours holding the most combat steps (ties kept in nation-colour order); without combat
  // steps, the colours holding the most units.
  std::vector<::Color> MainColors() const;
  NationType MainNationType() const;
  SideType side() const;
  LandForceGroup SortedForcesByColor() const;
  int BestPrintedLeaderShip() const;
  int BestLeaderShip() const;
  // The leader who commands the group in battle; ties are drawn at random.
  std::shared_ptr<Leader> BattleLeader() const { return BattleLeader(nullptr, false); }
  std::shared_ptr<Leader> BattleLeader(bool simulation) const { return BattleLeader(nullptr, simulation); }
  std::shared_ptr<Leader> BattleLeader(const LandBattle* battle) const { return BattleLeader(battle, false); }
  std::shared_ptr<Leader> BattleLeader(const LandBattle* battle, bool simulation) const;
  // The most common morale of the combat units (ties to the lower), less the demoralisation.
  int Morale(int demoralizedLevel, bool cityBonus) const;
  std::vector<int> MoraleGroups() const;
  // Own live steps over all enemy steps in the hex, rounded down; 99999 without a live enemy step
  // or for an empty group.
  int OddsRatio(int hex) const;
  // Whether the group may overrun the enemy in the hex; never for an empty group.
  bool MayOverrun(int hex) const;
  LandForceGroup& SortBySPDesc();
  LandForceGroup& SortBySP();
  void Surrender(bool cleanup);
  void SetAIObjective(int hex);
  void ClearAIObjective();
  // Gathers the units of every force (those that stack aside excepted) and their replays into the
  // first force with live combat steps, else the first force, then combines the forces' state.
  // A group of fewer than two forces is left alone.
  void Merge() const;
  // Some force may leave a supply depot of one of the group's main colours.
  bool CanDetachSupplyDepots() const;
  // The computer's siege split (LandForceGroupSiege.cpp), on the attacking forces of an assault:
  // of 1000 random spreads of their units over a new force in the defended hex and the attackers'
  // hexes, the one with the lowest expected attrition whose besieging force, counting only colours
  // supplied outside the hex, matches the garrison's steps. False, with nothing changed, when no
  // spread qualifies. The emptied attackers stay filed until RemoveEmptyForcesFromPlay.
  bool AIDetachForSiege(const LandBattle& battle) const;
  // Takes the forces of the group left without units out of play; a caller runs it once its walk
  // over the forces is over.
  void RemoveEmptyForcesFromPlay() const;

  struct CompareBySPDesc {
    int Compare(const LandForcePtr& a, const LandForcePtr& b) const;
  };
  struct CompareBySP {
    int Compare(const LandForcePtr& a, const LandForcePtr& b) const;
  };

 private:
  std::shared_ptr<CompareBySPDesc> compareBySPDesc;
  std::shared_ptr<CompareBySP> compareBySP;
};

// The operators change and return their left operand; a null left operand is replaced by a new
// group, and a null right operand leaves the left one as it is.
std::shared_ptr<LandForceGroup> operator+(std::shared_ptr<LandForceGroup> uA,
                                          const std::shared_ptr<LandForceGroup>& uB);
std::shared_ptr<LandForceGroup> operator-(std::shared_ptr<LandForceGroup> uA,
                                          const std::shared_ptr<LandForceGroup>& uB);

// Code that reached the fleet group through this header still does.
#include "forces/NavalForceGroup.h"
