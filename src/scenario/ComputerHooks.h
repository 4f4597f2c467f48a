// The scenario's hooks of the computer opponent: garrisons, attacks, leader and reserve moves, strategies.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario/AIStrategy.h"
#include "scenario/ScenarioCore.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Hedgehog;
class LandBattle;
class LandForce;
class LandForceGroup;
class LandUnitGroup;
class Leader;
class Reinforcement;
namespace pugi {
class xml_node;
}

// What the computer opponent asks of the scenario, and the strategy list, garrison scaling,
// reserve move and strength estimates it keeps (scenarios/ScenarioAIHooks.cpp).
class ComputerHooks : public virtual ScenarioCore {
 public:
  virtual ~ComputerHooks() = default;

  // True: the player's supply checks use the computer's supply cache.
  virtual bool UseAISupplyCacheForPlayerMovement(SideType) const { return false; }
  // The number of units the computer leaves behind as a supply depot.
  virtual int AISupplyDepotSize(SideType) const { return 1; }
  virtual bool AIEveryManCounts() const { return false; }
  // May cavalry alone go for cities.
  virtual bool AICavalryCityGrabbing() const { return true; }
  virtual int AICityValue(int /*hex*/, SideType /*grabbingSide*/, bool /*siege*/) const { return 0; }
  // Combat steps the computer keeps as garrison, by hex.
  virtual tsl::ordered_map<int, int> AIGarrisonNeeds() const { return {}; }
  virtual std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const { return {}; }
  virtual void AIMobilize() {}
  virtual int MaxLandAttacks() const { return 6; }
  // 1.0 while the computer defends, else 0.15.
  virtual double AIAttackThreshold() const;
  virtual double AIAttackThreshold(const LandBattle& battle) const;
  virtual double AISecondAttackThreshold(SideType) const { return 0.3; }
  virtual double AILeaderMoveMinorScore(const Leader&, int /*hex*/) const { return 0; }
  virtual double AILeaderMoveMajorScore(const Leader&, int /*hex*/) const { return 0; }
  virtual bool AILeaderMoveUseReinforcement() const { return true; }
  virtual bool AILeaderMoveUseReinforcement(int /*arrivalHex*/) const { return true; }
  // -1 for none.
  virtual int AILeaderStrategicMoveDestination(const Leader&) const { return -1; }
  virtual bool AILeaderCacheEffectsOnBattle(const Leader&) const { return true; }
  virtual bool AIMayLeadersMove() const { return true; }
  virtual bool AIMayLeaderMove(const Leader&) const { return true; }
  virtual bool AIMayForcesMove() const { return true; }
  virtual bool AIMayForceMove(const LandForce&) const { return true; }
  virtual double AIStrategicMoveScore(const LandForce&, int /*hex*/) const { return 0; }
  virtual double AIAttritionWeight(SideType) const { return 1; }
  virtual void AIScriptedMoves() {}
  // One of the stacks drawn at random; null when it has none.
  virtual std::shared_ptr<LandUnitGroup> AIChooseReinforcementStack(const Reinforcement& reinforcement) const;
  // The computer's forces of the battle advance after combat, or split to lessen attrition.
  virtual void AIAdvanceAfterCombat(const LandBattle* battle);
  // The combat steps from which the computer splits a stack, even one that acts as a supply
  // depot, rather than advance with it.
  virtual int AIAttritonThreshold() const { return 6; }
  // Every force of the hexes of the computer's forces in the battle retreats by land.
  virtual void AIWithdrawal(const LandBattle& battle);
  virtual double AIVolontaryWithdrawThreshold(const LandBattle&) const { return 0; }
  // Recomputes aiStrategies at the start of every turn; by default the computer follows none.
  virtual void UpdateAIStrategy() { aiStrategies.clear(); }
  virtual double AIStrategicMove_TooFarRatio(const LandForce&) const { return 3; }
  virtual std::vector<int> AIStrategicMove_DestinationHexes(const LandForce&) const { return {}; }
  // 200 on the destination itself, else 100 less the distance and a roll of DX(2).
  virtual double AIStrategicMoveObjectiveScore(const LandForce& force, int hex, int distance) const;
  virtual void AIBeforeReserveMove() {}
  virtual std::vector<std::shared_ptr<Reinforcement>> AIGenerateProduction() { return {}; }
  // Strength points the computer expects to raise by production, per production city and nation.
  virtual std::map<std::pair<int, NationType>, int> AIPotentialSPFromProduction() const { return {}; }
  // The combat steps the computer leaves as garrison on the hex: its entry in the computer's table
  // of the phase, which an empty table first takes from AIGarrisonNeeds; else 0. By city name, the
  // hex of it.
  int AIGarrisonNeedAtHex(int hex) const;
  int AIGarrisonNeedAtHex(std::string_view cityName) const;

  // Adds the strategy once and drops its opposite (Attack and Defense, North and South, Draw and Win).
  void AddAIStrategy(AIStrategy strategy);
  void RemoveAIStrategy(AIStrategy strategy);
  bool AIHasStrategy(AIStrategy strategy) const;
  // The strategy that adding this one removes; None when it has no opposite.
  static AIStrategy OppositeAIStrategy(AIStrategy strategy);
  bool AILeaderStrategicMove(const Leader& leader) const { return AILeaderStrategicMoveDestination(leader) > 0; }
  // Each entry scaled by the one-hex rule below; unchanged on the game's first turn.
  void AIAdjustedGarrisonNeed(tsl::ordered_map<int, int>& garrison) const;
  // The garrison the hex needs while the human side can still threaten it: 0 without turns left
  // or without a human leader or cavalry within reach, the whole value under a real threat,
  // else 0 on the last turn and half (rounded down) before it.
  int AIAdjustedGarrisonNeed(int hex, int value) const;
  // The hexes of the human side's forces with a leader or cavalry, and the rule above with them.
  static std::vector<int> HumanRaiderHexes();
  int AdjustedGarrisonNeed(int hex, int value, const std::vector<int>& raiders) const;
  // A scenario that keeps more of its city-value work between questions drops it here too.
  virtual void ResetAICityValueCache() { aiCityValueCache.clear(); }
  // Such work, for the saved game: its answers stay until the computer clears them, so a game read
  // back must find those it had found. The elements go inside the computer's saved tables.
  virtual std::string AICachesToXML() const { return ""; }
  virtual void ReadAICaches(const pugi::xml_node& /*element*/) {}
  void ResetHedgehogCache() { hedgehogCache.reset(); }
  // Moves one reserve force towards the best of its strategic destinations.
  void AIStrategicMove(const std::shared_ptr<LandForce>& force);
  // The side's land forces, but excludeForce, that would reach the hex within turnOffset turns.
  LandForceGroup ForcesAbleToReachObjectiveOnTime(SideType side, int hex, int turnOffset,
                                                  const LandForce* excludeForce) const;
  // Their combat steps, a fifth more (halves to even) on a hex the side controls.
  int SPConcentration(SideType side, int hex, int turnOffset, const LandForce* excludeForce) const;
  // Whether the side can still gather enough strength at the city named obj within turnsleft
  // turns (the side's turns left when 0 or beyond them).
  bool MaySideGrabObjective(SideType side, std::string_view obj, int turnsleft) const;
  void ResetAIStrategy() { aiStrategies.clear(); }
};
