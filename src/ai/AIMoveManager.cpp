// The computer's move-option cache, decided attacks, forced-march choices and phase tables.
#include "ai/AIMoveManager.h"

#include <algorithm>
#include <cassert>

#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/Hedgehog.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

// Keeps the computer's working state for the movement phase in one instance: move options per
// force, decided attacks, new move hexes, hedgehogs and the tables of the leader step. A force's
// reach is searched once and then served from moveHexesPerForce until ResetMoveHexes or Reset
// drops it. Deciding an attack also records the forces it ties up on both sides. Questions about
// movable forces go to the registry, or to a list kept by the innermost open MovableForcesKept
// scope. The instance outlives a game, so Reset has to clear it between games.
AIMoveManagerSingleton& AIMoveManagerSingleton::Instance() {
  static AIMoveManagerSingleton instance;
  return instance;
}

void AIMoveManagerSingleton::Reset() {
  enemyForces = LandForceGroup();
  side = SideType::None;
  moveSegment.reset();
  moveHexesPerForce.clear();
  newMoveHexes.clear();
  landAttacks.clear();
  committedForcesToBattle = LandForceGroup();
  enemyCommittedForcesToBattle = LandForceGroup();
  potentialCityMoveHexes.clear();
  leaderMajorScore.clear();
  infantryStepsPerHex.clear();
  assignedLeadersPerHex.clear();
  reinforcementLeadersPerHex.clear();
  landAttackedHexes.clear();
  landAttackHexes.clear();
  garrisonNeeds.clear();
  hedgehogs.clear();
  reachabilitySearches = 0;
  AIMoveManager::round = 0;
  // A new game under a scope still open finds its own forces.
  for (MovableForcesKept* kept = movableKept_; kept; kept = kept->outer_) kept->found_ = false;
}

MoveOptionListPtr AIMoveManagerSingleton::ComputeMoveHexes(LandForce& force, bool withForcedMarch) {
  // Counts the searches actually made; answers taken from the cache do not pass here.
  ++reachabilitySearches;
  return std::make_shared<MoveOptionList>(
      withForcedMarch ? force.ReachableHexesByLandMovementWithExtraMP(AIMoveManager::FORCEDMARCHING_MAXDEPTH, false)
                      : force.ReachableHexesByLandMovement(false, false));
}

MoveOptionListPtr AIMoveManagerSingleton::MoveHexesPerForce(const LandForcePtr& force) {
  if (!force) return std::make_shared<MoveOptionList>();
  auto found = moveHexesPerForce.find(force);
  if (found != moveHexesPerForce.end()) return found->second;
  auto scenario = GD::scenario();
  // Reuse is also the rule when there is no scenario to ask.
  if (!scenario || hooks::Movement(scenario)->AIReuseReachableHexesByLandMovementBetweenForcesOnTheSameHex()) {
    const int hex = force->hexNumber();
    const int allowance = force->MovementAllowanceRemaining();
    for (const auto& [other, list] : moveHexesPerForce) {
      // Forces on one hex with the same allowance left are taken to reach the same hexes. They
      // then share one list object, so an option added for one shows up for the others.
      if (other->hexNumber() != hex || other->MovementAllowanceRemaining() != allowance) continue;
      moveHexesPerForce[force] = list;
      return list;
    }
  }
  // A force without combat steps, such as a lone leader, is searched without forced march.
  auto list = ComputeMoveHexes(*force, force->NonDestroyedCombatSteps() > 0);
  moveHexesPerForce[force] = list;
  return list;
}

void AIMoveManagerSingleton::ResetMoveHexes(const LandForce& force) {
  // Searched by address, because the caller has a reference and not the shared pointer that serves
  // as key. It returns straight after the erase, which ends the use of the iterator. Other forces
  // sharing the list keep it.
  for (auto entry = moveHexesPerForce.begin(); entry != moveHexesPerForce.end(); ++entry)
    if (entry->first.get() == &force) {
      moveHexesPerForce.erase(entry);
      return;
    }
}

std::shared_ptr<MoveOption> AIMoveManagerSingleton::MoveOptionToReach(const LandForcePtr& force, int hex) {
  if (!force) return nullptr;
  auto found = moveHexesPerForce.find(force);
  if (found == moveHexesPerForce.end()) {
    auto list = ComputeMoveHexes(*force, true);
    moveHexesPerForce[force] = list;
    return MoveOption::GetOption(*list, hex);
  }
  MoveOptionList& list = *found->second;
  if (auto scenario = GD::scenario())
    for (int bySea : hooks::Movement(scenario)->ForceReachHexesByNavalMove(*force))
      if (!MoveOption::ContainsHexNumber(list, bySea))
        list.push_back(
            std::make_shared<MoveOption>(bySea, force->MovementAllowanceRemaining(), CellMoveStatusType::BySea));
  return MoveOption::GetOption(list, hex);
}

std::shared_ptr<ForcedMarchingMoveOption> AIMoveManagerSingleton::ForcedMarchingPath(const LandForcePtr& force,
                                                                                     int destinationHex,
                                                                                     int extraMPAllowed,
                                                                                     bool fromOrigin) {
  auto grid = GD::map();
  if (!force || !grid) return nullptr;
  auto paths = grid->ForcedMarchingPaths(*force, destinationHex, fromOrigin);
  // Walks from the back so that an erase does not shift the paths still to be looked at.
  for (int i = int(paths.size()) - 1; i >= 0; --i) {
    const auto& path = paths[std::size_t(i)];
    // A path with no hexes does not count as ending elsewhere and is judged by its distance alone.
    bool endsElsewhere = !path->hexes.empty() && path->hexes.back() != destinationHex;
    if (endsElsewhere || path->distance > extraMPAllowed) paths.erase(paths.begin() + i);
  }
  return DiceUtil::RandomItemFromCollection(paths);
}

// The first flag means all combat units are French and at least one is not Guard, the second that
// all are French Guard. Two French line units with one Guard give true, false; a single foreign
// combat unit gives false for both. Units that are not combat units are passed over.
std::pair<bool, bool> AIMoveManagerSingleton::ForcedMarchingUseFrenchModifiers(const LandForce& force) {
  bool allFrench = true;
  bool anyNonGuard = false;
  bool allGuard = true;
  for (const auto& unit : force.UnitsInPlace()) {
    auto* combat = dynamic_cast<const CombatLandUnit*>(unit.get());
    if (!combat) continue;
    if (combat->nationType() != NationType::FR) allFrench = false;
    if (combat->IsGuard()) continue;
    anyNonGuard = true;
    allGuard = false;
  }
  // A force without combat units counts as all Guard; it is never offered a forced march.
  if (allFrench && anyNonGuard) return {true, false};
  if (allFrench && allGuard) return {false, true};
  return {false, false};
}

void AIMoveManagerSingleton::AddLandAttack(const std::shared_ptr<SimulatedLandBattle>& battle) {
  if (!battle) return;
  for (const auto& force : battle->AttackingForces()) committedForcesToBattle.Add(force);
  landAttacks.push_back(battle);
  const SideType defender = battle->defenderSide();
  // On the defending side all forces on the attacked hex are tied up, whether or not the battle
  // lists them.
  for (const auto& force : GD::RegisteredForcesAtHex(battle->defenseHexNumber))
    if (force && force->hexNumber() == battle->defenseHexNumber && force->GetSide() == defender)
      enemyCommittedForcesToBattle.Add(force);
}

std::vector<LandForcePtr> AIMoveManagerSingleton::FindMovableForces() const {
  // Asked many times a phase: one allocation for the list, whatever the number of forces.
  std::vector<LandForcePtr> forces;
  forces.reserve(GD::RegisteredForces().size());
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->GetSide() == side && !force->hasMoved && force->NonDestroyedCombatSteps() > 0 &&
        force->MayMove(false))
      forces.push_back(force);
  return forces;
}

LandForceGroup AIMoveManagerSingleton::MovableForces() const {
  MovableForcesKept* kept = movableKept_;
  if (!kept) {
    std::vector<LandForcePtr> forces = FindMovableForces();
    ListExtensions::Shuffle(forces);
    return LandForceGroup(std::move(forces));
  }
  // A kept list is good for one side only, so a change of side has it gathered again.
  if (!kept->found_ || kept->side_ != side) {
    kept->forces_ = FindMovableForces();
    kept->side_ = side;
    kept->found_ = true;
  }
  // A kept list that no longer matches means a scope was opened over a question that changes
  // the game; the debug builds every test runs in find it at the first such call.
  assert(kept->forces_ == FindMovableForces());
  // The copy is shuffled and not the kept list, so each call has a fresh order while the kept one
  // stays in registry order, as the assertion above needs.
  std::vector<LandForcePtr> forces = kept->forces_;
  ListExtensions::Shuffle(forces);
  return LandForceGroup(std::move(forces));
}

AIMoveManagerSingleton::MovableForcesKept::MovableForcesKept() {
  auto& manager = AIMoveManagerSingleton::Instance();
  // Scopes form a chain through outer_. An inner one starts without a list of its own, and its
  // destructor puts the outer one back, so scopes must end in the reverse order of their opening.
  outer_ = manager.movableKept_;
  manager.movableKept_ = this;
}

AIMoveManagerSingleton::MovableForcesKept::~MovableForcesKept() {
  AIMoveManagerSingleton::Instance().movableKept_ = outer_;
}

LandForceGroup AIMoveManagerSingleton::StaticForces() const {
  std::vector<LandForcePtr> forces;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->GetSide() == side && force->NonDestroyedCombatSteps() > 0 && !force->MayMove(false))
      forces.push_back(force);
  ListExtensions::Shuffle(forces);
  return LandForceGroup(std::move(forces));
}

void AIMoveManagerSingleton::AddMoveHex(const LandForce& force, int hex) {
  auto nation = force.MainNation();
  // Hexes are grouped by the force's main nation, with Undefined for a force that has none, and a
  // hex is entered once per nation.
  auto& hexes = newMoveHexes[nation ? nation->nationType() : NationType::Undefined];
  if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
}

const HedgehogList& AIMoveManagerSingleton::Hedgehogs() {
  // Fetched at the first question and kept until Reset. An empty answer is not remembered as such,
  // so the scenario is asked again next time.
  if (hedgehogs.empty())
    if (auto scenario = GD::scenario()) hedgehogs = hooks::Computer(scenario)->Hedgehogs();
  return hedgehogs;
}
