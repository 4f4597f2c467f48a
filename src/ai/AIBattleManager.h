// The computer's battle judgement: the worker that keeps the attack survey's tables and its facade.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "state/SideType.h"

class LandForce;
class Leader;
class SimulatedLandBattle;

class AIBattleManagerSingleton {
 public:
  static AIBattleManagerSingleton& Instance();
  AIBattleManagerSingleton() { ClearCache(); }

  // Empties the survey's caches and the best battles found per enemy force (they hold forces of the
  // position they were found in), then the scenario's zone and city-value caches. Scores are kept.
  void ClearCache();
  // The forces of the battle's side that its result needs; the others may go elsewhere.
  LandForceGroup EssentialLandForces(const SimulatedLandBattle& battle);
  // Every table empty: a new game or a load must not see forces of the last game.
  void Reset();
  // The score table of the side, created on demand.
  tsl::ordered_map<std::shared_ptr<LandForce>, double>& BestAttackScorePerEnemyForce(SideType side) {
    return bestAttackScorePerEnemyForce[side];
  }

  tsl::ordered_map<std::shared_ptr<Leader>, double> leaderScores;
  tsl::ordered_map<int, int> infantryStepsPerHex;
  tsl::ordered_map<int, std::vector<std::shared_ptr<Leader>>> reinforcementLeadersPerHex;
  tsl::ordered_map<std::pair<int, int>, LandForceGroup, HexPairHash> potentialAttackDefenseHexes;
  tsl::ordered_map<int, LandForceGroup> potentialAttackedHexes;
  tsl::ordered_map<std::shared_ptr<LandForce>, std::shared_ptr<SimulatedLandBattle>> bestBattlePerEnemyForce;
  tsl::ordered_map<SideType, tsl::ordered_map<std::shared_ptr<LandForce>, double>> bestAttackScorePerEnemyForce;
  tsl::ordered_map<std::shared_ptr<LandForce>, std::vector<int>> attackableHexesCache;
  std::vector<int> threatenedHexes;
  double globalThreatScore = 0;
  tsl::ordered_map<int, double> threatScorePerHex;
};

class AIBattleManager {
 public:
  // Margin of the round decisions.
  static constexpr double EPSILON = 0.05;
  static constexpr double EPSILON_ATTACK = 0.15;
  static constexpr double EPSILON_DEFENSE = 1.0;
  static constexpr double ALPHA_SECONDSCORE = 0.3;
  static constexpr int SHAREATTACK_COMBINATIONS = 10;
  static constexpr int MAXATTACKS = 6;
  static constexpr bool USEATTACKSUPPORT = true;
  static constexpr bool USEDEFENSESUPPORT = true;

  static auto& PotentialAttackDefenseHexes() {
    return AIBattleManagerSingleton::Instance().potentialAttackDefenseHexes;
  }
  static auto& PotentialAttackedHexes() { return AIBattleManagerSingleton::Instance().potentialAttackedHexes; }
  static void ClearCache() { AIBattleManagerSingleton::Instance().ClearCache(); }
  static LandForceGroup EssentialLandForces(const SimulatedLandBattle& battle) {
    return AIBattleManagerSingleton::Instance().EssentialLandForces(battle);
  }
  // The threat score cached for the hex; 0 when none was computed.
  static double CachedEnemyThreatScore(int hex);
};
