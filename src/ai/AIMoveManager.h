// The computer's land movement phase state shared by the whole computer opponent: move options per
// force, decided attacks and committed forces, forced-march paths and modifiers, garrison needs and
// hedgehogs.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <utility>
#include <vector>

#include "forces/LandForceGroup.h"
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
  // The side's forces with a combat step that may not move, shuffled.
  LandForceGroup StaticForces() const;
  void ClearMoveHexes() { newMoveHexes.clear(); }
  // Once, under the force's main nation.
  void AddMoveHex(const LandForce& force, int hex);

  HedgehogList Hedgehogs();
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
  tsl::ordered_map<std::shared_ptr<Leader>, double> leaderMajorScore;
  tsl::ordered_map<int, int> infantryStepsPerHex;
  tsl::ordered_map<int, std::vector<std::shared_ptr<Leader>>> assignedLeadersPerHex;
  tsl::ordered_map<int, std::vector<std::shared_ptr<Leader>>> reinforcementLeadersPerHex;
  std::vector<int> landAttackedHexes;
  std::vector<int> landAttackHexes;
  tsl::ordered_map<int, int> garrisonNeeds;
  HedgehogList hedgehogs;
  // Reachability searches run for the cache since the last reset: the costly part of the phase.
  int reachabilitySearches = 0;

 private:
  MoveOptionListPtr ComputeMoveHexes(LandForce& force, bool withForcedMarch);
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
  static HedgehogList Hedgehogs() { return I().Hedgehogs(); }
  static void SetHedgehogs(HedgehogList zones) { I().hedgehogs = std::move(zones); }
  static tsl::ordered_map<int, int>& GarrisonNeeds() { return I().garrisonNeeds; }
  static void SetGarrisonNeeds(tsl::ordered_map<int, int> needs) { I().garrisonNeeds = std::move(needs); }

 private:
  static AIMoveManagerSingleton& I() { return AIMoveManagerSingleton::Instance(); }
};
