// The naval move rules that ask the battles: the interception of a fleet's move, with the attempts of the enemy
// fleets at each sea area entered, their log entries and the battle begun by a success; and the withdrawal entry.
#include <string>
#include <vector>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/DiceUtil.h"
#include "operations/NavalBattle.h"
#include "state/GD.h"

namespace {

int InterceptionScore(const NavalForce& candidate, const NavalForce& movingForce) {
  int score = DiceUtil::D100();
  if (candidate.navalInterceptionPriority == NavalInterceptionPriorityType::High) score += 400;
  if (candidate.navalInterceptionPriority == NavalInterceptionPriorityType::Medium) score += 200;
  // Against transports alone the weakest squadrons are sent; transports are never sent first.
  if (movingForce.SquadronSteps() == 0) score -= 100 * candidate.SquadronSteps();
  score -= 50 * candidate.TransportSteps();
  return score;
}

}  // namespace

std::shared_ptr<NavalBattle> NavalMoveManagerSingleton::CheckInterception(
    const std::shared_ptr<NavalForce>& movingForce) {
  if (!movingForce) return nullptr;
  std::vector<std::shared_ptr<NavalForce>> candidates;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet != movingForce && fleet->MayInterceptDuringNavalMove(*movingForce)) candidates.push_back(fleet);
  int attempts = MaxInterceptionAttempts();
  for (int attempt = 0; attempt < attempts && !candidates.empty(); ++attempt) {
    std::size_t chosen = 0;
    int best = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      int score = InterceptionScore(*candidates[i], *movingForce);
      if (i == 0 || score > best) {
        best = score;
        chosen = i;
      }
    }
    auto interceptor = candidates[chosen];
    candidates.erase(candidates.begin() + std::ptrdiff_t(chosen));
    interceptor->hasIntercepted = true;
    bool success = interceptor->RollToIntercept(movingForce->seaAreaName);

    auto entry = std::make_shared<InterceptionLogEvent>();
    entry->interceptedForce = movingForce->Clone();
    entry->interceptingForce = interceptor->Clone();
    entry->hex = movingForce->hexNumber();
    entry->sea = movingForce->seaAreaName;
    entry->success = success;
    entry->side = success ? SideType::Both : interceptor->side();
    if (success) entry->readBySide = interceptor->side();
    GD::AddLogEvent(entry);

    // With every battle number taken no battle begins (Init says so in the log), and the move goes on.
    if (success) return NavalBattle::Init(interceptor, movingForce, false);
  }
  return nullptr;
}

std::shared_ptr<NavalWithdrawLogEvent> NavalMoveManagerSingleton::WithdrawalEntry(const NavalForce& fleet) {
  auto entry = std::make_shared<NavalWithdrawLogEvent>();
  if (auto battle = fleet.CommittedBattle()) {
    entry->battleRound = battle->logRound;
    entry->isAttacking = fleet.side() == battle->attackerSide;
    entry->battleNumber = battle->number;
  }
  entry->side = SideType::Both;
  // The copy describes the fleet as it was, out of play.
  entry->force = fleet.Clone();
  entry->force->battleNumber = -1;
  entry->sea = fleet.seaAreaName;
  entry->hex = fleet.hexNumber();
  return entry;
}
