// The computer opponent's evaluator of a land battle: a battle never registered in the game, fought
// by groups of forces that need not stand where it would take place.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/AIFlatOrderedMap.h"
#include "ai/AIForceSupplyType.h"
#include "ai/SimulatedLandBattleState.h"
#include "forces/LandForceGroup.h"
#include "operations/LandBattle.h"
#include "state/NationType.h"

class LandUnitGroup;

class SimulatedLandBattle : public LandBattle {
 public:
  using SupportGroup = AIFlatOrderedMap<int, LandForceGroup>;
  using SupplyPlan = AIFlatOrderedMap<NationType, AIForceSupplyType>;

  // Battle rounds played out for one score.
  static constexpr int ROUNDS_MOUVEMENTSTEP = 2;

  // The groups and maps are kept as given; the factory below picks the leaders.
  SimulatedLandBattle(LandForceGroup attacking, LandForceGroup defending, int attackingHex, int defendingHex,
                      SideType attacker, SupplyPlan attackingSupplyPlan, SupportGroup attackingSupport,
                      SupportGroup defendingSupport);
  // The forces alone, attacking from the hex of the first of them (off the map when there is none).
  SimulatedLandBattle(LandForceGroup attacking, int defendingHex, SideType attacker);

  // Construction followed by the leaders of both sides and the approximation of the current segment.
  static std::shared_ptr<SimulatedLandBattle> Create(LandForceGroup attacking, LandForceGroup defending,
                                                     int attackingHex, int defendingHex, SideType attacker,
                                                     SupplyPlan attackingSupplyPlan = {},
                                                     SupportGroup attackingSupport = {},
                                                     SupportGroup defendingSupport = {});
  static std::shared_ptr<SimulatedLandBattle> Create(LandForceGroup attacking, int defendingHex, SideType attacker);
  // A battle of the game valued on deep copies of its fighting forces, with the supply the
  // attackers would have at their hex.
  static std::shared_ptr<SimulatedLandBattle> Create(const LandBattle& battle);

  LandForceGroup AttackingForces() const override { return attackingForces; }
  using LandBattle::AttackingForces;
  LandForceGroup DefendingForces() const override { return defendingForces; }
  bool IsAssault() const override { return isAssault; }

  // One hex taken by forces of a side that does not control it.
  bool IsCapture() const;
  // One hex held by forces of the side that controls it.
  bool IsDefense() const;
  void AssignLeader(std::shared_ptr<::Leader> leader, bool attack);
  // The score may come from the outcome table while the current segment says so (the movement
  // segment), or as set.
  void SetApproximation();
  void SetApproximation(bool state) { isApproximative = state; }

  // The battle's row key from its snapshot: the same strengths, rule modifier and morale as the
  // key built from it as a land battle, without copying its groups. A simulated battle is no
  // battle of the game, so no force of it is demoralised, entrenched or attacking in a pincer.
  AIBattleCacheEntry CacheEntry();

  // The outcome tree: the root, then the states of each round in the order made. Valid until the
  // next InitStates or Score of this battle.
  void InitStates(bool isCacheComputation);
  const std::vector<SimulatedLandBattleState>& States() const { return states; }
  // The score in loss value from the attacker's side: from the outcome table while approximating
  // (unless computing the table itself), else from the tree of ROUNDS_MOUVEMENTSTEP rounds.
  double Score(bool isCacheComputation);
  // Grows the tree round by round from a new root and folds it.
  double ExpectedSimplifiedLosses(int roundAhead, bool cacheComputation);
  // Folds the finished states of the tree into the score.
  double ExpectedValue() const;
  // The score from a row of the outcome table; the row is not changed.
  double ExpectedValue(const AIBattleCacheOutput& output);
  // The expected lost combat units, higher losses and chances to win of both sides over the
  // finished states, as a row of the outcome table writes them.
  std::string ExpectedValueString() const;
  static std::string ExpectedValueString(const AIBattleCacheOutput& output);
  // The value of the alliance points the winner can expect from this battle.
  double AllianceVPExpectedGainForTheWinner(SideType winnerSide) const;
  // The supply depots the forces committed to this battle put at stake.
  double SupplyDepotScore(double winningAtt) const;
  // All units of the defending forces.
  std::shared_ptr<LandUnitGroup> defendingUnits() const;

  // Force sizing (SimulatedLandBattleSizing.cpp), on LandBattle's ratio steps.
  bool SuperiorRatio() const;
  // Attacking steps beyond what the result needs.
  int OverKillAttackSP() const;
  int OverKillDefenseSP() const;
  int EssentialAttackSP() const;
  int EssentialDefenseSP() const;
  // The attacking forces of battle1 that also attack in battle2, in battle1's order.
  static LandForceGroup CommonAttackingForces(const SimulatedLandBattle& battle1, const SimulatedLandBattle& battle2);
  // The shared attackers hold more than 5 combat steps.
  static bool AreBattlesInterDepednant(const SimulatedLandBattle& battle1, const SimulatedLandBattle& battle2);
  // The shared attackers split at random into two disjoint groups, the first of them in group 1.
  static std::pair<LandForceGroup, LandForceGroup> ExcludedAttackingForcesForADoubleAttackSimulation(
      const SimulatedLandBattle& battle1, const SimulatedLandBattle& battle2);

  // The outcome table's generator (SimulatedLandBattleCache.cpp): rows of the modifiers, morale
  // and strengths in the ranges, for the header first when withHeader. afterPass runs with the
  // text so far after each defender-morale pass.
  struct CacheRanges {
    int minDrm = -kMaxDrm, maxDrm = kMaxDrm;
    int minMoraleAtt = 0, maxMoraleAtt = 3;
    int minMoraleDef = 0, maxMoraleDef = 3;
    int minSP = 1, maxSP = 48;
    bool withHeader = true;
  };
  static std::string GenerateCachedBattles(const CacheRanges& ranges,
                                           const std::function<void(const std::string&)>& afterPass = {});
  // One force of quantity units of the kind that has the morale: 0 French P, 1 Italian I, 2 French
  // I, 3 French GI; empty for any other morale.
  static LandForceGroup GenerateDummyLandForceGroup(int morale, int quantity);
  // The leaders that give the modifier k with these morales, each in the first force of its side.
  static void GenerateDummyLeaders(int k, int moraleAtt, int moraleDef, bool assault, LandForceGroup& attacking,
                                   LandForceGroup& defending, std::shared_ptr<::Leader>& attackingLeader,
                                   std::shared_ptr<::Leader>& defendingLeader);

  // The table's strength rounding: exact below 25, multiples of 4 down to 24 up to 48, 48 above.
  static int RoundSPForCaching(int sp);
  static bool ProceedSPForCaching(int sp) { return RoundSPForCaching(sp) == sp; }

  LandForceGroup attackingForces;
  LandForceGroup defendingForces;
  SupportGroup attackingSupportGroup;
  SupportGroup defendingSupportGroup;
  SupplyPlan attackingSupply;
  bool isApproximative = false;
  bool isCacheComputation = false;
  bool isAssault = false;
  double computedScore = 0;

 private:
  friend class SimulatedLandBattleState;

  // What the rounds read of one combat unit, taken once per score.
  struct SimUnit {
    bool cavalry = false;
    bool destroyed = false;
    int morale = 0;
    double lossValue = 0;
  };
  // The main forces of a side (index 0) or one of its support groups: a run of the side's units.
  struct SimGroup {
    const LandForceGroup* forces = nullptr;
    int begin = 0;
    int end = 0;
    int steps = 0;
    int liveSteps = 0;
    int ownSupplied = 0;
    int bestLeaderShip = 0;
    std::array<int, 5> moraleCounts{};
  };
  struct SideSnapshot {
    std::vector<SimUnit> units;
    std::vector<SimGroup> groups;
    // Supplied steps by joined groups (bit i: support group i), -1 until asked.
    std::vector<int> suppliedByMask;
    int hex = kOutOfMapHex;
    // The loss value of the main forces' leaders.
    double leaderLossValue = 0;
  };
  // Support groups beyond this many per side never join a simulation.
  static constexpr int MAXSUPPORTGROUPS = 16;

  void InitAfterConstruction();
  void TakeSnapshot();
  void SnapshotSide(int side, const LandForceGroup& main, const SupportGroup& support, int hex);
  int SuppliedByModel(int side, std::uint32_t mask);
  SimulatedLandBattleState& NewState();
  void BuildStateFromPreviousRound(int parentIndex, std::array<CombatLossType, 2> losses, double chance);
  double ValueFromRow(const AIBattleCacheOutput& output);
  int RuleMorale(int side) const;
  // The morale most units hold, ties to the lower.
  static int MostCommonMorale(std::array<int, 5> counts, bool cityBonus);
  double PursuitTerm(std::array<double, 2> win, std::array<double, 2> higher) const;

  std::vector<SimulatedLandBattleState> states;
  std::array<SideSnapshot, 2> snapshot;
  // The lost-unit runs of every state, one after the other.
  std::vector<std::uint16_t> lostRuns;
  // Work lists of the picks, kept to spare their allocation on every round.
  std::array<std::vector<std::uint16_t>, 4> pickLists;
  std::shared_ptr<LandUnitGroup> scratchUnits;
  // The forces and unit counts the snapshot was read from.
  std::vector<std::uintptr_t> snapshotSignature;
  std::vector<std::uintptr_t> scratchSignature;
  bool snapshotTaken = false;
  // Segment facts of the current score.
  bool battleRoundSegment = false;
  int terrainModifier = 0;
  int leaderModifier = 0;
  double highestRatio = 4.0;
};
