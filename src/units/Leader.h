// Leaders: the land units that lend a force their leadership, with their casualties and replacements.
#pragma once

#include <memory>
#include <string>

#include "state/LeaderName.h"
#include "units/Commander.h"
#include "units/LandUnit.h"

// A leader's nation follows from his name. Generic ("Lambda") leaders are interchangeable and may
// stand several times on the map; every other leader is unique.
class Leader : public LandUnit, public Commander {
 public:
  static constexpr int kCasualtyThreshold = 12;

  explicit Leader(LeaderName name);
  // The generic leader Lambda.
  explicit Leader(LandUnitType type);

  void SetDefaultValues() override;

  // The nation of a leader name; Poniatowski serves France while Poland is unformed.
  static NationType GetNationType(LeaderName name);
  static bool IsUnNamed(LeaderName name);
  bool IsLambda() const { return IsUnNamed(leaderName); }
  bool IsRandom() const;
  bool IsForeignWar() const;
  bool IsSimu() const;

  // The value printed on the counter.
  int PrintedLeaderShip() const;
  // 0 while redeployed; otherwise the scenario's leadership of the leader (by default the printed one).
  int LeaderShip() const;
  int MaximumMovableCombatSteps() const;

  LandUnitPtr Clone() const override;
  std::string Symbol() const override;
  std::string DisplayedName() const override;
  bool IsUnique() const override { return !IsLambda(); }
  bool MayMoveByItself() const override { return true; }
  int MovementAllowance() const override;
  void Surrender() override;
  double AILossValue(bool useMorale) const override;
  void AppendXMLWithoutHeaders(std::string& text) const override;

  // Two dice after a battle round: on 12 a named leader may be injured (or killed on a further 6)
  // and leaves the map; otherwise he may be redeployed. Answers the resulting status.
  LeaderStatus CheckCasualty(bool mayRedeploy);
  // Moves the leader to a random nearest friendly force of his colour; with none he surrenders.
  void Redeploy();
  using LandUnit::RemoveFromMap;
  // Leaves the map, possibly replaced in his force by an available generic leader, and records
  // his fate (captured, injured or killed).
  void RemoveFromMap(bool mayBeReplacedByGenericLeader, bool demote = false);
  void Demote();

  // The leader placed in a simulated battle force of that nation and leadership; null when none.
  static std::shared_ptr<Leader> BuildLeaderForSimulation(NationType nationType, int leadership);
  static std::shared_ptr<Leader> BuildRandomLeader(NationType nationType);

  // The name is `name` of the rules; the entity's name text stays the class name.
  LeaderName leaderName = LeaderName::Lambda;
  // The absolute turn of the last loyalty test; -1 for never.
  int lastloyaltyCheck = -1;

 private:
  void ResetLeaderValues();
};

// Whether the unit is a leader of any kind, named or generic; false for null.
bool IsLeader(const LandUnitPtr& unit);
// The unit as a leader, or null when it is none; no cast is tried.
inline const Leader* AsLeader(const LandUnit* unit) {
  return unit && unit->IsLeaderUnit() ? static_cast<const Leader*>(unit) : nullptr;
}
inline std::shared_ptr<Leader> AsLeader(const LandUnitPtr& unit) {
  return unit && unit->IsLeaderUnit() ? std::static_pointer_cast<Leader>(unit) : nullptr;
}
