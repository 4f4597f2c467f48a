// The battle judgement worker's tables and their clearing.
#include "ai/AIBattleManager.h"

#include "ai/SimulatedLandBattle.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

// Built on the first call; the constructor runs ClearCache, which also resets the scenario's
// caches if one is set by then.
AIBattleManagerSingleton& AIBattleManagerSingleton::Instance() {
  static AIBattleManagerSingleton instance;
  return instance;
}

void AIBattleManagerSingleton::ClearCache() {
  attackableHexesCache.clear();
  potentialAttackDefenseHexes.clear();
  potentialAttackedHexes.clear();
  threatenedHexes.clear();
  bestBattlePerEnemyForce.clear();
  if (auto scenario = GD::scenario()) {
    hooks::Computer(scenario)->ResetHedgehogCache();
    hooks::Computer(scenario)->ResetAICityValueCache();
  }
}

// Leaves the scenario's own caches alone, unlike ClearCache. Emptying the score tables makes
// HasSurveyed false again.
void AIBattleManagerSingleton::Reset() {
  leaderScores.clear();
  infantryStepsPerHex.clear();
  reinforcementLeadersPerHex.clear();
  potentialAttackDefenseHexes.clear();
  potentialAttackedHexes.clear();
  bestBattlePerEnemyForce.clear();
  bestAttackScorePerEnemyForce.clear();
  attackableHexesCache.clear();
  threatenedHexes.clear();
  globalThreatScore = 0;
  threatScorePerHex.clear();
}

double AIBattleManager::CachedEnemyThreatScore(int hex) {
  const auto& scores = AIBattleManagerSingleton::Instance().threatScorePerHex;
  // Looked up with find, since indexing would add an entry, and ThreatAdjustment takes a table
  // that is not empty as a sign of cached threat.
  auto found = scores.find(hex);
  return found == scores.end() ? 0 : found->second;
}
