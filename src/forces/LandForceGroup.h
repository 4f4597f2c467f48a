// Ordered groups of land forces on the base they share with fleets, with their filters and aggregates.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forces/ForceGroup.h"
#include "infra/Color.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandBattle;
class LandForce;
class LandUnit;
class LandUnitGroup;
class Leader;
class NavalForce;

using LandForcePtr = std::shared_ptr<LandForce>;

// Every rule that looks at several stacks at once works on one: the forces in play, a side's
// forces in a hex, the forces of a battle. Filters and views never change the forces they read.
class LandForceGroup : public ForceGroup<LandForce, LandForceGroup, LandUnit, LandUnitGroup> {
 public:
  using ForceGroup::ForceGroup;

  LandForceGroup CloneTheList() const { return *this; }

  std::shared_ptr<LandUnitGroup> LandUnits() const;
  std::vector<std::shared_ptr<Leader>> Leaders() const;
  // The leaders of ForEachKeep(keep), in its order, without making its views.
  std::vector<std::shared_ptr<Leader>> LeadersKept(const UnitPredicate& keep) const;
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
  // The same from the number of combat units at each morale from 0 to 4, counted already.
  static int Morale(std::array<int, 5> counts, int demoralizedLevel, bool cityBonus);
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
