// The rules the interception and blockade dialogs call: a stationary interception, a pursuit and the run of a blockade.
#include <memory>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManager.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/DiceUtil.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"

namespace {

// Settles the die rolls of interceptions, pursuits and blockade runs and turns a success, or a
// fight, into a battle or a new round. A roll has two halves: the attempt is recorded and the die
// judged, then an Apply method changes the fleets or the battle, logs the outcome and saves.
// StationaryInterception and Pursue join both halves in one call, while the Apply methods can be
// called alone with a known result. Advance comes last in them, after the save, so the sequence
// never runs on from an unsaved result.
void Advance() {
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

}  // namespace

bool NavalBattle::StationaryInterception(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return false;
  // Spent before the die is rolled, so a failure uses up the attempt too.
  RecordInterceptionAttempt(fleet, true);
  bool success = NavalForce::FaceIntercepts(DiceUtil::D6(), fleet->MinimumRollToIntercept(fleet->seaAreaName));
  // A successful roll still gives false when no battle could begin.
  return ApplyStationaryInterception(fleet, success) && success;
}

bool NavalBattle::Pursue(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return false;
  RecordInterceptionAttempt(fleet, false);
  bool success = NavalForce::FaceIntercepts(DiceUtil::D6(), fleet->MinimumRollToIntercept(fleet->seaAreaName));
  ApplyPursuit(fleet, success);
  return success;
}

void NavalBattle::RecordInterceptionAttempt(const std::shared_ptr<NavalForce>& fleet, bool stationary) {
  if (!fleet) return;
  if (stationary) {
    fleet->hasIntercepted = true;
  } else if (auto battle = fleet->CommittedBattle()) {
    battle->pursuitAttempted = true;
  }
}

std::shared_ptr<NavalForce> NavalBattle::EnemiesInSamePlace(const NavalForce& fleet) {
  auto enemies = std::make_shared<NavalForce>();
  SideType enemySide = Side::Opposite(fleet.side());
  for (const auto& other : GD::GetNavalForces(false))
    if (other && other.get() != &fleet && other->side() == enemySide && other->InSamePlaceAs(fleet))
      // Copies, as for the intercepting fleet: the entry shows the ships as they were.
      enemies->AddNavalUnits(other->Clone()->GetNavalUnits());
  // The group is built from loose units, so it needs the place set by hand for the log to show
  // where it was.
  enemies->PlaceAtHex(fleet.hexNumber());
  enemies->seaAreaName = fleet.seaAreaName;
  return enemies;
}

bool NavalBattle::ApplyStationaryInterception(const std::shared_ptr<NavalForce>& fleet, bool success) {
  if (!fleet) return false;
  auto entry = std::make_shared<InterceptionLogEvent>();
  // The clones are taken before Init, which cleans and commits the real fleets; later they would
  // show them already in battle.
  entry->interceptingForce = fleet->Clone();
  entry->interceptedForce = EnemiesInSamePlace(*fleet);
  entry->sea = fleet->seaAreaName;
  entry->hex = fleet->hexNumber();
  entry->success = success;
  // A failure goes to the fleet's own side only, so the enemy does not learn of the attempt from
  // the log.
  entry->side = success ? SideType::Both : fleet->side();
  entry->readBySide = fleet->side();
  GD::AddLogEvent(entry);
  // The order of the test keeps a failed roll from creating a battle. Init may still return null,
  // and the sequence then stays where it is.
  bool begun = success && Init(fleet, true) != nullptr;
  // Saved on every outcome, so that a reload finds the attempt and its result together.
  GD::Save();
  if (begun) Advance();
  return begun;
}

bool NavalBattle::ApplyPursuit(const std::shared_ptr<NavalForce>& fleet, bool success) {
  if (!fleet) return false;
  auto battle = fleet->CommittedBattle();
  auto entry = std::make_shared<PursuitLogEvent>();
  if (battle) {
    if (success) {
      // Only a success opens a round. After a failure the last round's results stay in the battle.
      battle->IncreaseRound();
      battle->CleanBattleRound(true);
      // The cleaning forgets the leaders; the next round is fought under them again.
      battle->AssignLeaders();
    }
    // Must follow the cleaning, which resets all three pursuit fields, including the mark set by
    // RecordInterceptionAttempt. A failure leaves attempted and failed both true, which makes
    // IsLastRound true.
    battle->pursuitAttempted = true;
    battle->pursuitFailed = !success;
    battle->pursuingSide = success ? fleet->side() : SideType::None;
    // Read after the increase, so a successful pursuit is logged under the round it opens.
    entry->battleRound = battle->logRound;
    entry->battleNumber = battle->number;
    entry->isAttacking = fleet->side() == battle->attackerSide;
  }
  entry->force = fleet->Clone();
  entry->hex = fleet->hexNumber();
  entry->sea = fleet->seaAreaName;
  entry->success = success;
  entry->side = success ? SideType::Both : fleet->side();
  entry->readBySide = fleet->side();
  GD::AddLogEvent(entry);
  GD::Save();
  Advance();
  return success && battle;
}

BlockadeResult NavalBattle::BlockadeResultForFace(const NavalForce& runner, const NavalForce& blockaders, int face) {
  auto table = BlocakdeTable::GetTable(runner, blockaders);
  // Uses find so that a face missing from the table can be told apart and answered with Fight.
  auto found = table.find(face);
  return found == table.end() ? BlockadeResult::Fight : found->second;
}

std::shared_ptr<NavalBattle> NavalBattle::ApplyBlockadeRun(const std::shared_ptr<NavalForce>& runner,
                                                           const std::shared_ptr<NavalForce>& blockaders,
                                                           RunTheBlockadeDirection direction, BlockadeResult result) {
  if (!runner || !blockaders) return nullptr;
  // The port is wherever the blockaders stand, and it is read before any fleet is changed.
  const int portHex = blockaders->hexNumber();
  auto entry = std::make_shared<RunTheBlockadeLogEvent>();
  entry->hex = portHex;
  entry->side = SideType::Both;
  entry->readBySide = runner->side();
  // Copied before the move is paid and the runner placed, so the log keeps the fleet as it was
  // when it tried. The cost is likewise worked out from the old position.
  entry->force = runner->Clone();
  entry->success = result == BlockadeResult::Escape;
  // Only a fleet coming in from the sea has a move to pay; one leaving was already on the hex.
  if (direction == RunTheBlockadeDirection::Entry)
    runner->ExpandMovementAllowance(NavalMoveManager::MovementCostToHex(runner, portHex));
  std::shared_ptr<NavalBattle> battle;
  if (result == BlockadeResult::Escape) {
    runner->hasFailedToRunTheBlockade = false;
    // A fleet in port belongs to a hex, not to a sea area, so the old area is cleared.
    runner->seaAreaName = SeaAreaName::None;
    runner->PlaceAtHex(portHex);
    if (auto display = SceneViews::NavalForceDisplay()) display->Synchronize(runner, true);
  } else {
    runner->hasFailedToRunTheBlockade = true;
    // The blockaders are the attackers here and the runner the defender.
    battle = Init(blockaders, runner, false);
    if (battle) {
      // Init took the runner's own place, which for an entry is still at sea. The port hex has to
      // replace it, because ResolveRound moves the runner there if its side wins.
      battle->hexNumber = portHex;
      battle->blockadedSide = runner->side();
      battle->blockadeRunDirection = direction;
    }
  }
  GD::AddLogEvent(entry);
  GD::Save();
  // An escape, or a fight for which no number was free, leaves the sequence where it is.
  if (battle) Advance();
  return battle;
}

// Only rolls and begins the battle: moving the runner, logging, saving and advancing are found in
// ApplyBlockadeRun.
std::shared_ptr<NavalBattle> NavalBattle::RunTheBlockade(const std::shared_ptr<NavalForce>& runner,
                                                         const std::shared_ptr<NavalForce>& blockaders, int portHex,
                                                         RunTheBlockadeDirection direction, int* dieRoll) {
  if (!runner || !blockaders) return nullptr;
  int roll = DiceUtil::D6();
  // Handed out before the result is read, so the caller knows the face even when null is returned.
  // Null can mean an escape, but also a missing fleet or no free number.
  if (dieRoll) *dieRoll = roll;
  if (BlocakdeTable::GetTable(*runner, *blockaders)[roll] == BlockadeResult::Escape) return nullptr;
  auto battle = Init(blockaders, runner, false);
  if (!battle) return nullptr;
  battle->hexNumber = portHex;
  battle->blockadedSide = runner->side();
  battle->blockadeRunDirection = direction;
  return battle;
}
