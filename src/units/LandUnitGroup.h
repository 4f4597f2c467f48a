// An ordered group of land units; the same unit object may stand in it twice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/GroupOfUnits.h"
#include "units/LandUnit.h"

class Leader;
class LandUnitGroup;

using LandUnitGroupPtr = std::shared_ptr<LandUnitGroup>;

// The land group adds to what it shares with the naval group: the counts by kind and colour, the
// expeditionary nation, leaders, the movement sound and the loss values.
class LandUnitGroup : public GroupOfUnits<LandUnit, LandUnitGroup> {
 public:
  using GroupOfUnits::GroupOfUnits;
  explicit LandUnitGroup(const std::vector<std::shared_ptr<Leader>>& units);

  static LandUnitGroupPtr BuildWithNIdenticalLandUnit(int n, const LandUnitPtr& aUnit) {
    return BuildWithNIdentical(n, aUnit);
  }

  int NbSimilarUnitsContained(const LandUnitPtr& aUnit) const;

  // Adding that skips a unit object already held.
  void AddUnique(const LandUnitPtr& unit);
  void AddUnique(const LandUnitGroupPtr& group);

  // Removing.
  // By object (first occurrence), answering whether it was there; or the last similar unit in
  // group order, answering true even when no unit is similar and nothing is removed.
  bool RemoveUnit(const LandUnitPtr& aUnit, bool useSimilar);
  // The removed units, in the order removed.
  LandUnitGroupPtr RemoveUnitsAtRandom(int nbUnits);
  LandUnitGroupPtr RemoveAll() { return RemoveUnitsAtRandom(Count()); }

  LandUnitGroup& SortByLossValue();
  // The same order with the loss value of each combat unit given by the caller, asked once per unit.
  LandUnitGroup& SortByLossValue(const std::function<int(const CombatLandUnit&)>& lossValue);

  LandUnitGroupPtr Infantries() const;

  // Counts and sums.
  // The number of combat units; destroyed ones are left out when ignoreDestroyed.
  int CombatSteps(bool ignoreDestroyed) const;
  int NonDestroyedCombatSteps() const { return CombatSteps(true); }
  // Combat units of that counter colour, destroyed ones included.
  int CombatSteps(const ::Color& color) const;
  // The same count with destroyed units left out when ignoreDestroyed.
  int CombatSteps(const ::Color& color, bool ignoreDestroyed) const;
  // Units of that counter colour, of any kind.
  int UnitsOfColor(const ::Color& color) const;
  int CavalrySteps() const { return CavalrySteps(false); }
  int CavalrySteps(bool ignoreDestroyed) const;
  int NonDestroyedCavalrySteps() const { return CavalrySteps(true); }
  int InfantrySteps() const;
  int NbLeaders() const;
  int CargoLeaderValue() const { return NbLeaders(); }

  // Nation, side, colours and leaders. An empty group answers a placeholder nation of type
  // Undefined, side None, no colour and no leader.
  std::shared_ptr<Nation> MainNation() const { return Facts().mainNation; }
  SideType GetSide() const override;
  NationType ExpeditionaryForce() const { return Facts().expeditionaryForce; }
  void RemoveExpeditionaryForce();

  // What a force asks of its units over and over. The answers are kept until the unit list's
  // stamp moves (every writer of the list moves it), a watched fact of the model moves (a unit's
  // nation, owner or expeditionary nation, a nation's side, conqueror, standing or colour, the
  // scenario's events), the nation registry moves (a new game moves it too) or the scenario object
  // changes: a read compares four numbers. Leadership is read only where a tie between major powers
  // is broken by the best of two or more leaders; a scenario may derive it from anything, so only
  // those groups compare their leaders' leadership as well.
  struct DerivedFacts {
    std::shared_ptr<Nation> mainNation;
    NationType expeditionaryForce = NationType::Undefined;
    // The force's side: its expeditionary nation's, else its main nation's; None when empty.
    SideType side = SideType::None;
    int supplyUnits = 0;
    // The nations of its combat units, in numeric order.
    std::vector<NationType> combatNationTypes;
    // Each unit's counter colour, in group order: the supply and battle rules count units by
    // colour over and over.
    std::vector<::Color> unitColors;
    // The nation colours its combat units wear (CombatStepsColors).
    std::vector<::Color> combatColors;
  };
  const DerivedFacts& Facts() const;
  // The same answers worked out again, the kept ones left alone.
  DerivedFacts ComputeFacts() const;
  std::vector<::Color> Colors() const;
  std::vector<::Color> CombatStepsColors() const;
  // The leader of highest leadership; the first of equals wins.
  std::shared_ptr<Leader> BestLeader() const;
  int BestLeaderShip() const;

  // State changes of all units.
  // Each unit not yet destroyed is pooled (where the scenario keeps a pool), destroyed with its
  // loss recorded and announced to the scenario; the units stay in the group.
  void DestroyAllUnits(LandUnitLossCause cause);
  // Removes the destroyed units, settling each loss once, and commits the losses and the pool.
  void CleanDestroyedUnits();

  std::string MovementSoundClipName() const;

  // Stacks and the loss order (see LandUnitGroupStacks.cpp). The save text writes one <LU> element
  // per stack; units of one stack agree in what the element of its first unit writes for them
  // (points spent, expeditionary nation, a generic leader's state).
  using GroupOfUnits::AllStacks;
  std::vector<LandUnitGroupPtr> AllStacksGroupingForLossPreComputation() const;
  std::vector<LandUnitGroupPtr> AllStacks(OrganizeForceStackingType stackingType, int requiredStepLoss,
                                          bool cavalryLoss) const;
  int StackSize(int totalSize) const;
  bool LossChoiceToMake() const;
  int LossValue() const;
  double AILossValue(bool useMorale) const;
  double AIAverageLossValue(double cavLoss) const;
  double AILeaderLossValue() const;
  double AISmallerLossValue() const;
  std::string LandBattleSimulationKey() const;

  // The comparers answer -1, 0 or 1.
  struct CompareLandUnitByLossValue {
    static int Compare(const LandUnitPtr& a1, const LandUnitPtr& a2);
  };
  using CompareLandUnitBydisplayOrder = CompareBydisplayOrder;
  using CompareLandUnitByName = CompareBydisplayOrder;

 private:
  // What the kept facts were worked out from, compared on each read; a copied group works its
  // facts out afresh rather than copy the keys along.
  struct FactsCache {
    FactsCache() = default;
    FactsCache(const FactsCache&) {}
    FactsCache& operator=(const FactsCache&) {
      valid = false;
      return *this;
    }
    bool valid = false;
    // Whether the answers depend on which leader leads, and so on the leadership below.
    bool readsLeadership = false;
    std::uint64_t unitsStamp = 0;
    std::uint64_t factsVersion = 0;
    std::uint64_t registryVersion = 0;
    const void* scenario = nullptr;
    std::vector<std::pair<const Leader*, int>> leadership;
    DerivedFacts facts;
  };
  // The main nation; readsLeadership tells whether the best leader decided it.
  std::shared_ptr<Nation> ComputeMainNation(bool& readsLeadership) const;
  DerivedFacts ComputeFacts(bool& readsLeadership) const;
  const DerivedFacts& RecomputeFacts() const;
  bool LeadershipUnchanged() const;
  mutable FactsCache factsCache_;
};

// The operators change and return their left operand; a null left group is replaced by a new one.
LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitPtr& unit);
LandUnitGroupPtr operator+(const LandUnitPtr& unit, LandUnitGroupPtr group);
LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitGroupPtr& other);
LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitPtr& unit);
LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitGroupPtr& other);
// A new group of the two units; null when both are null.
LandUnitGroupPtr operator+(const LandUnitPtr& uA, const LandUnitPtr& uB);
