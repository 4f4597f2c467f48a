// The computer's battle judgement: the worker that keeps the attack survey's tables and its facade.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/AIFlatOrderedMap.h"
#include "ai/AIForceSupplyType.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "map/HexPairHash.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandBattle;
class LandForce;
class Leader;
class SimulatedLandBattle;

// A hex and a side: the hexes a force of that side standing there may attack are the same for all.
struct HexSideHash {
  std::size_t operator()(const std::pair<int, SideType>& key) const noexcept {
    return HexPairHash{}({key.first, int(key.second)});
  }
};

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
  tsl::ordered_map<std::pair<int, SideType>, std::vector<int>, HexSideHash> attackableHexesCache;
  // Hexes the scenario values for the computer: first the computer's forces that could take or
  // attack the hex, then the opponent's that could move in or attack it.
  tsl::ordered_map<int, std::pair<LandForceGroup, LandForceGroup>> threatenedHexes;
  double globalThreatScore = 0;
  tsl::ordered_map<int, double> threatScorePerHex;

  // Attack survey and attack choice (AIAttackSurvey.cpp, AIAttackChoice.cpp, AIDefenseScores.cpp).
  using SupportGroup = AIFlatOrderedMap<int, LandForceGroup>;
  using SupplyPlan = AIFlatOrderedMap<NationType, AIForceSupplyType>;
  // Attack hex (-1 for none), attackers, attacking support, attacking supply, score, defending support.
  using AttackHexResult = std::tuple<int, std::shared_ptr<LandForceGroup>, std::shared_ptr<SupportGroup>, SupplyPlan,
                                     double, std::shared_ptr<SupportGroup>>;
  // Hex (-1 when the hex is not threatened), forces, support, supply, score.
  using HexBattleResult = std::tuple<int, LandForceGroup, std::shared_ptr<SupportGroup>, SupplyPlan, double>;

  // What every force of both sides could reach and attack this phase, and the valued hexes each
  // side could take or attack.
  void IdentifyForceAttackOpportunities();
  // Whether a survey filled the score tables since the game started.
  bool HasSurveyed() const { return !bestAttackScorePerEnemyForce.empty(); }
  double GlobalEnemyThreatScore(SideType enemySide, bool cache);
  double ComputeEnemyThreatScore(SideType enemySide, int hex, bool cache);
  // The best way for the side to attack the enemy force, left in the score tables under that force.
  AttackHexResult BestAttackHex(SideType side, const std::shared_ptr<LandForce>& enemyForce,
                                const LandForceGroup* excludedAttackingForces);
  // The next attack (or two sharing forces) of the side; targetHex >= 1 looks only at that hex.
  std::vector<std::shared_ptr<SimulatedLandBattle>> BestLandAttacks(SideType side, bool allowMultipleAttacks,
                                                                    int targetHex);
  HexBattleResult BestDefense(int hex, SideType side, const LandForceGroup* excludedDefendingForces);
  HexBattleResult BestCityGrabbing(int hex, SideType side, const LandForceGroup* excludedAttackingForces);
  // The value of besieging the battle's city instead of fighting, for the battle's attacker.
  double SiegeScore(const LandBattle& battle);

 private:
  // Credits the candidate's score with the drop in cached threat once the moved forces stand on
  // the target hex; nothing while no threat is cached.
  double ThreatAdjustment(SideType side, const LandForceGroup& moved, int targetHex,
                          const std::vector<int>& reevaluated, double score);
  const std::vector<int>& CachedAttackableHexes(const LandForce& force, int hex);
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

  // Attack survey and choice, and the battle-round decisions (AIBattleRound.cpp).
  static void IdentifyForceAttackOpportunities() { I().IdentifyForceAttackOpportunities(); }
  static double GlobalEnemyThreatScore(SideType enemySide, bool cache) {
    return I().GlobalEnemyThreatScore(enemySide, cache);
  }
  static double ComputeEnemyThreatScore(SideType enemySide, int hex, bool cache) {
    return I().ComputeEnemyThreatScore(enemySide, hex, cache);
  }
  static AIBattleManagerSingleton::AttackHexResult BestAttackHex(SideType side,
                                                                 const std::shared_ptr<LandForce>& enemyForce) {
    return I().BestAttackHex(side, enemyForce, nullptr);
  }
  static std::vector<std::shared_ptr<SimulatedLandBattle>> BestLandAttacks(SideType side, bool allowMultipleAttacks,
                                                                           int targetHex) {
    return I().BestLandAttacks(side, allowMultipleAttacks, targetHex);
  }
  static double SiegeScore(const LandBattle& battle) { return I().SiegeScore(battle); }
  static double AttackThreshold();
  // A null battle gets the scenario's threshold for no battle.
  static double AttackThreshold(const SimulatedLandBattle* battle);
  static bool DoesAIAttackThisRound(LandBattle& battle);
  static void AICityShelter(LandBattle& battle);
  static bool DoesAIFrenchImperialGuard(LandBattle& battle);
  static bool DoesAICavalryCharge(LandBattle& battle);
  static bool DoesAICounterAttack(LandBattle& battle);
  static void JoinBattle(LandBattle& battle);
  // False without a battle.
  static bool DoesAIVolontaryWithdraw(LandBattle* battle);
  static void Withdraw(LandBattle& battle);
  static void AdvanceAfterCombat(LandBattle& battle);

  // The improvement a cavalry charge or the Guard must bring to the computer's score.
  static constexpr double TACTICAL_GAIN = 0.1;
  // The rules the decisions apply to their scores, the score always the attacker's.
  static bool FightsAtScore(double score, bool computerAttacks);
  static bool ChargesAtGain(double gain, bool allCavalry);
  static bool JoinsAtScores(double before, double after, bool computerAttacks);

 private:
  static AIBattleManagerSingleton& I() { return AIBattleManagerSingleton::Instance(); }
};
