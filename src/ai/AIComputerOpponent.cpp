// The workers behind the computer opponent's interfaces, and their reset at each game.
#include "ai/AIComputerOpponent.h"

#include "ai/AIBattleDecisions.h"
#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace {
// Forces of the game are shared; a force that is not (a placeholder made on the stack) is asked
// without the cache.
std::shared_ptr<LandForce> Shared(LandForce& force) { return force.weak_from_this().lock(); }
}  // namespace

void AIComputerOpponent::StartGame() {
  // The three workers are reached through singletons that live on from game to game, so each has
  // to be emptied before the new game asks it anything.
  AIBattleManagerSingleton::Instance().Reset();
  AIMoveManagerSingleton::Instance().Reset();
  AISupplyManagerSingleton::Instance().Reset();
  // The workers hold the state, so the one installed serves every game; one installed in its
  // place (a test's) is kept.
  auto opponent = std::make_shared<AIComputerOpponent>();
  // The same object answers both the movement and the scenario interface. Each place is tested
  // separately, so one that is already filled does not keep the other from being set.
  if (!ComputerMovement::Installed()) ComputerMovement::Install(opponent);
  if (!ComputerOpponent::Installed()) ComputerOpponent::Install(opponent);
  if (!BattleDecisions::Installed()) BattleDecisions::Install(std::make_shared<AIBattleDecisions>());
}

void AIComputerOpponent::InitSupplySources(SideType side) { AISupplyManager::InitSupplySources(side); }

bool AIComputerOpponent::IsFullySupplied(const LandForce& force) { return AISupplyManager::IsFullySupplied(force); }

void AIComputerOpponent::UpdateSupplySources(NationType nationType, const std::vector<int>& newSources) {
  AISupplyManager::UpdateSupplySources(nationType, newSources);
}

// A force owned by a shared pointer is answered by the move manager. For any other force, the
// reachable hexes are worked out on the spot with the same extra depth, FORCEDMARCHING_MAXDEPTH,
// and the option for the hex is picked from them.
std::shared_ptr<MoveOption> AIComputerOpponent::MoveOptionToReach(LandForce& force, int hex) {
  if (auto shared = Shared(force)) return AIMoveManager::MoveOptionToReach(shared, hex);
  return MoveOption::GetOption(
      force.ReachableHexesByLandMovementWithExtraMP(AIMoveManager::FORCEDMARCHING_MAXDEPTH, false), hex);
}

std::vector<std::shared_ptr<MoveOption>> AIComputerOpponent::MoveHexesPerForce(LandForce& force) {
  // Returns a copy of the list, so a caller may reorder or shorten it without changing the shared
  // one. The options inside are still shared pointers to the same objects.
  return *SharedMoveHexesPerForce(force);
}

std::shared_ptr<std::vector<std::shared_ptr<MoveOption>>> AIComputerOpponent::SharedMoveHexesPerForce(
    LandForce& force) {
  // Passes on the manager's own pointer without copying the list, so a change made through it
  // reaches every other holder. A force outside shared ownership gets a fresh list that belongs to
  // the caller alone.
  if (auto shared = Shared(force)) return AIMoveManager::MoveHexesPerForce(shared);
  return std::make_shared<MoveOptionList>(
      force.ReachableHexesByLandMovementWithExtraMP(AIMoveManager::FORCEDMARCHING_MAXDEPTH, false));
}

void AIComputerOpponent::ResetMoveHexes(LandForce& force) { AIMoveManager::ResetMoveHexes(force); }

std::shared_ptr<ForcedMarchingMoveOption> AIComputerOpponent::ForcedMarchingPath(LandForce& force, int destinationHex,
                                                                                 int extraMP, bool stopAtOrigin) {
  auto shared = Shared(force);
  // Unlike the move lists above, this has no direct calculation to fall back on: a force not held
  // by a shared pointer gets a null path, which callers must be ready for.
  return shared ? AIMoveManager::ForcedMarchingPath(shared, destinationHex, extraMP, stopAtOrigin) : nullptr;
}

std::pair<bool, bool> AIComputerOpponent::ForcedMarchingUseFrenchModifiers(LandForce& force) {
  return AIMoveManager::ForcedMarchingUseFrenchModifiers(force);
}

void AIComputerOpponent::MoveLandForces(Segment& segment) { AIMoveManager::MoveLandForces(segment); }

int AIComputerOpponent::LandAttackRounds() const { return AIMoveManager::round; }

std::vector<std::shared_ptr<Hedgehog>> AIComputerOpponent::Hedgehogs() { return AIMoveManager::Hedgehogs(); }

double AIComputerOpponent::CachedEnemyThreatScore(int hex) { return AIBattleManager::CachedEnemyThreatScore(hex); }

ReserveMoveScore AIComputerOpponent::AIMoveReserveScore(LandForce& force, int hex) {
  auto shared = Shared(force);
  // A force without a shared owner gets a default score, and the move manager is not asked.
  if (!shared) return {};
  // The manager's pair is unpacked and repacked into the interface's own type, so the rules that
  // call this need not know the manager's.
  auto [score, battle] = AIMoveManager::AIMoveReserveScore(shared, hex);
  return {score, battle};
}

void AIComputerOpponent::MoveEnsuringSupply(const std::shared_ptr<LandForce>& force, int hex) {
  AIMoveManager::MoveEnsuringSupply(force, hex);
}

void AIComputerOpponent::JoinPlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force) {
  // The interface speaks of a LandBattle, but only a simulated one takes a planned attacker here.
  // For any other battle the cast gives null and nothing changes.
  if (auto* simulated = dynamic_cast<SimulatedLandBattle*>(&battle)) simulated->attackingForces.Add(force);
}

void AIComputerOpponent::ReplacePlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>& force,
                                              int attackHex) {
  auto* simulated = dynamic_cast<SimulatedLandBattle*>(&battle);
  if (!simulated) return;
  // The given force becomes the sole attacker, and whoever was planned before is discarded. The
  // attack hex is changed along with it, so the simulation does not pair the new force with the
  // old hex.
  simulated->attackingForces = LandForceGroup(std::vector<std::shared_ptr<LandForce>>{force});
  simulated->attackHexNumber = attackHex;
}
