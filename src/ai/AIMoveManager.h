// The computer's land movement phase state shared by the whole computer opponent: move options per
// force, decided attacks and committed forces, forced-march paths and modifiers, garrison needs and
// hedgehogs.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "forces/LandForceGroup.h"
#include "map/HexPairHash.h"
#include "map/HexesAround.h"
#include "state/NationType.h"
#include "state/SideType.h"

class ForcedMarchingMoveOption;
class Hedgehog;
class LandForce;
class Leader;
class MoveOption;
class Segment;
class SimulatedLandBattle;

using MoveOptionList = std::vector<std::shared_ptr<MoveOption>>;
// Forces that share a hex and an allowance share one list object.
using MoveOptionListPtr = std::shared_ptr<MoveOptionList>;
using LandForcePtr = std::shared_ptr<LandForce>;
using HedgehogList = std::vector<std::shared_ptr<Hedgehog>>;

// A hex and a nation: the leader moves count infantry and leaders per nation at each hex.
using HexNation = std::pair<int, NationType>;
struct HexNationHash {
  std::size_t operator()(const HexNation& key) const noexcept {
    return MixedHash((std::uint64_t(std::uint32_t(key.first)) << 8) ^ std::uint64_t(key.second));
  }
};
// A hex, a leadership and a nation: leaders alike in these score alike at an attack.
struct LeaderScoreKey {
  int hex = 0;
  int leadership = 0;
  NationType nation = NationType::Undefined;
  bool operator==(const LeaderScoreKey&) const = default;
};
struct LeaderScoreKeyHash {
  std::size_t operator()(const LeaderScoreKey& key) const noexcept {
    return MixedHash((std::uint64_t(std::uint32_t(key.hex)) << 16) ^
                     (std::uint64_t(std::uint32_t(key.leadership)) << 8) ^ std::uint64_t(key.nation));
  }
};
// A leader move combination of the minor stage: hex to the leaders sent there.
using LeaderCombo = tsl::ordered_map<int, std::vector<std::shared_ptr<Leader>>>;

class AIMoveManagerSingleton {
 public:
  static AIMoveManagerSingleton& Instance();

  // Every table of the phase replaced by an empty one: a new game or a load must not see plans,
  // forces or zones of the last game.
  void Reset();

  MoveOptionListPtr MoveHexesPerForce(const LandForcePtr& force);
  void ResetMoveHexes(const LandForce& force);
  std::shared_ptr<MoveOption> MoveOptionToReach(const LandForcePtr& force, int hex);
  std::shared_ptr<ForcedMarchingMoveOption> ForcedMarchingPath(const LandForcePtr& force, int destinationHex,
                                                               int extraMPAllowed, bool fromOrigin);
  static std::pair<bool, bool> ForcedMarchingUseFrenchModifiers(const LandForce& force);
  void AddLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle);

  // The side's forces with a combat step that have not moved and may move, shuffled.
  LandForceGroup MovableForces() const;
  // While one is alive, MovableForces finds the forces at its first call only and answers the
  // same forces after, shuffled anew at every call as before, so that the dice drawn stay the
  // same. Asking which forces may move walks the whole side; a question that asks it once per
  // hex it weighs opens one over the hexes, where no force moves, arrives or changes.
  class MovableForcesKept {
   public:
    MovableForcesKept();
    ~MovableForcesKept();
    MovableForcesKept(const MovableForcesKept&) = delete;
    MovableForcesKept& operator=(const MovableForcesKept&) = delete;

   private:
    friend class AIMoveManagerSingleton;
    MovableForcesKept* outer_ = nullptr;
    std::vector<LandForcePtr> forces_;  // in the registry's order, before the shuffle
    SideType side_ = SideType::None;
    bool found_ = false;
  };
  // The side's forces with a combat step that may not move, shuffled.
  LandForceGroup StaticForces() const;
  void ClearMoveHexes() { newMoveHexes.clear(); }
  // Once, under the force's main nation.
  void AddMoveHex(const LandForce& force, int hex);

  // The scenario's zones, asked once per game; kept by the manager until it is reset.
  const HedgehogList& Hedgehogs();
  const tsl::ordered_map<int, int>& GarrisonNeeds() const { return garrisonNeeds; }

  LandForceGroup enemyForces;
  SideType side = SideType::None;
  std::weak_ptr<Segment> moveSegment;
  tsl::ordered_map<LandForcePtr, MoveOptionListPtr> moveHexesPerForce;
  tsl::ordered_map<NationType, std::vector<int>> newMoveHexes;
  std::vector<std::shared_ptr<SimulatedLandBattle>> landAttacks;
  LandForceGroup committedForcesToBattle;
  LandForceGroup enemyCommittedForcesToBattle;
  tsl::ordered_map<int, LandForceGroup> potentialCityMoveHexes;
  tsl::ordered_map<LeaderScoreKey, double, LeaderScoreKeyHash> leaderMajorScore;
  tsl::ordered_map<HexNation, int, HexNationHash> infantryStepsPerHex;
  tsl::ordered_map<HexNation, int, HexNationHash> assignedLeadersPerHex;
  tsl::ordered_map<HexNation, std::vector<std::shared_ptr<Leader>>, HexNationHash> reinforcementLeadersPerHex;
  std::vector<int> landAttackedHexes;
  std::vector<int> landAttackHexes;
  tsl::ordered_map<int, int> garrisonNeeds;
  HedgehogList hedgehogs;
  // Reachability searches run for the cache since the last reset: the costly part of the phase.
  int reachabilitySearches = 0;

 private:
  MoveOptionListPtr ComputeMoveHexes(LandForce& force, bool withForcedMarch);

  // The movement phase (AIMovePhase.cpp): one step, or one land-attack round, per call.
 public:
  void MoveLandForces(Segment& segment);
  void StartPhase(Segment& segment);
  void SplitForces();
  // True when the land-attack step is over.
  bool LandAttackRound();
  int MoveEnsuringSupply(const LandForcePtr& force, int finalHex);
  void ForceDetachSupplyDepot(const LandForcePtr& force, int dropHex);

  // Reserve moves (AIReserveMoves.cpp).
  void MoveReserves();
  std::pair<double, std::shared_ptr<SimulatedLandBattle>> AIMoveReserveScore(const LandForcePtr& force, int hex);
  LandForceGroup ReserveForces() const { return MovableForces(); }
  // What joining a supplied friendly stack adds: steps is the stack with the force, threat the enemy
  // steps near the hex.
  static double ReserveReinforcementTerm(int steps, int threat, bool cavalry);
  // How far the hex lies beyond the side's stacks of more than 2 steps: eastward for the pro-French
  // side, westward for the anti-French side, and by rows for both.
  static int FrontExcess(SideType ownSide, int hex);

  // Leader moves (AILeaderMoves.cpp).
  void DetachAllLeaders();
  void RemoveAttackingLeadersFromBattles();
  void MoveLeaders();
  double LeaderMajorScore(int hex, const std::shared_ptr<Leader>& leader);
  double LeaderMinorScore(LeaderCombo& combo);
  // The times a minor hex enters its nation's draw: more infantry, more entries, fewer for the
  // leaders the major stage already sent there.
  static int MinorWeightEntries(int infantry, int assigned);
  int NbLeadersInHex(int hex, NationType nationType) const;

 private:
  // Where a probe of the leader with one infantry unit could go from the hex. While one set of
  // minor combinations is scored nothing moves, and the same leaders come back at the same hexes
  // combination after combination: the answers are kept for that scoring only.
  const HexesAround& MinorProbeReach(const std::shared_ptr<Leader>& leader, int hex);
  struct MinorProbe {
    int hex = 0;
    const Leader* leader = nullptr;
    HexesAround next;
  };
  std::vector<MinorProbe> minorProbes;
  bool keepMinorProbes = false;

  // The registry's forces MovableForces answers, in the registry's order.
  std::vector<LandForcePtr> FindMovableForces() const;
  // The innermost MovableForcesKept alive, null for none.
  MovableForcesKept* movableKept_ = nullptr;

  // The land-attack stages of one battle; false when the battle was cancelled, which ends the round.
  bool HandleLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle);
  void SupplyAttack(SimulatedLandBattle& battle, bool& cancel);
  void CancelLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle, const LandForceGroup& essential);
  // The weighted lists of the minor stage, per major nation.
  tsl::ordered_map<NationType, std::vector<int>> MinorWeights(
      const tsl::ordered_map<NationType, std::vector<int>>& minorHexes) const;
  // The stages of MoveLeaders, in its order (their dice come in that order): the infantry each
  // major has to spare per hex, the men and leaders arriving next month, the leaders sent to the
  // planned attacks, then those sent to the infantry left without one; the last answers how many
  // such hexes stay uncovered.
  void CountSpareInfantry(const std::vector<NationType>& majors);
  void CountArrivingMen(const std::vector<NationType>& majors);
  void MoveMajorLeaders();
  int MoveMinorLeaders(const std::vector<NationType>& majors);
  // Leader-only copies of the forces whose leaders may move: the leaders a force would take along,
  // asked where they may go; a copy for the major stage starts unmoved.
  LandForceGroup LeaderCopies(bool clearMoved) const;
  // Where a leader copy may go, its own hex included.
  MoveOptionListPtr LeaderOptions(const LandForcePtr& copy);
};

class AIMoveManager {
 public:
  static constexpr double EPSILON = 0.5;
  static constexpr int LEADERMOVE_COMBINATIONS = 50;
  static constexpr int MOVEATTACK_COMBINATIONS = 100;
  // Extra movement of the forced-march options kept in the cache.
  static constexpr int FORCEDMARCHING_MAXDEPTH = 1;
  static constexpr int STRATEGICMOVE_MAXDISTANCE = 25;
  // Land-attack rounds run in the current phase.
  static inline int round = 0;

  static SideType Side() { return I().side; }
  static std::vector<std::shared_ptr<SimulatedLandBattle>>& LandAttacks() { return I().landAttacks; }
  // Records an attack decided outside the phase's attack rounds; nothing is de-duplicated.
  static void AddLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle) { I().AddLandAttack(battle); }
  static LandForceGroup& CommittedForcesToBattle(bool enemy) {
    return enemy ? I().enemyCommittedForcesToBattle : I().committedForcesToBattle;
  }
  static tsl::ordered_map<LandForcePtr, MoveOptionListPtr>& MoveHexesPerForce() { return I().moveHexesPerForce; }
  // The force's options, computed on the first request; forces on one hex with the same remaining
  // allowance share the list when the scenario allows it.
  static MoveOptionListPtr MoveHexesPerForce(const LandForcePtr& force) { return I().MoveHexesPerForce(force); }
  static void ResetMoveHexes(const LandForce& force) { I().ResetMoveHexes(force); }
  static tsl::ordered_map<int, LandForceGroup>& PotentialCityMoveHexes() { return I().potentialCityMoveHexes; }
  // The cached option for the hex, after adding the hexes the force reaches by sea; null for none.
  static std::shared_ptr<MoveOption> MoveOptionToReach(const LandForcePtr& force, int hex) {
    return I().MoveOptionToReach(force, hex);
  }
  // A random one of the force's forced-march paths to the destination within extraMPAllowed; null
  // for none.
  static std::shared_ptr<ForcedMarchingMoveOption> ForcedMarchingPath(const LandForcePtr& force, int destinationHex,
                                                                      int extraMPAllowed, bool fromOrigin) {
    return I().ForcedMarchingPath(force, destinationHex, extraMPAllowed, fromOrigin);
  }
  // (French, Guard) modifiers of the forced-march roll, from the force's combat units.
  static std::pair<bool, bool> ForcedMarchingUseFrenchModifiers(const LandForce& force) {
    return AIMoveManagerSingleton::ForcedMarchingUseFrenchModifiers(force);
  }
  // The stored zones; asks the scenario when none are stored.
  static const HedgehogList& Hedgehogs() { return I().Hedgehogs(); }
  static void SetHedgehogs(HedgehogList zones) { I().hedgehogs = std::move(zones); }
  static tsl::ordered_map<int, int>& GarrisonNeeds() { return I().garrisonNeeds; }
  // The movement phase and the moves that keep a force supplied.
  static void MoveLandForces(Segment& segment) { I().MoveLandForces(segment); }
  // The hex aimed at, or -1 when nothing moved.
  static int MoveEnsuringSupply(const LandForcePtr& force, int toHex) { return I().MoveEnsuringSupply(force, toHex); }
  // The value of the hex for a reserve force, and the planned attack the move helps most (null for none).
  static std::pair<double, std::shared_ptr<SimulatedLandBattle>> AIMoveReserveScore(const LandForcePtr& force,
                                                                                    int hex) {
    return I().AIMoveReserveScore(force, hex);
  }
  static void SetGarrisonNeeds(tsl::ordered_map<int, int> needs) { I().garrisonNeeds = std::move(needs); }

 private:
  static AIMoveManagerSingleton& I() { return AIMoveManagerSingleton::Instance(); }
};
