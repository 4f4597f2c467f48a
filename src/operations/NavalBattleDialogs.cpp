// The rules the interception and blockade dialogs call: a stationary interception, a pursuit and the run of a blockade.
#include <memory>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/DiceUtil.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace {

void Advance() {
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

}  // namespace

bool NavalBattle::StationaryInterception(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return false;
  fleet->hasIntercepted = true;
  bool success = fleet->RollToIntercept(fleet->seaAreaName);
  auto entry = std::make_shared<InterceptionLogEvent>();
  entry->interceptingForce = fleet->Clone();
  entry->sea = fleet->seaAreaName;
  entry->hex = fleet->hexNumber();
  entry->success = success;
  entry->side = success ? SideType::Both : fleet->side();
  if (success) entry->readBySide = fleet->side();
  GD::AddLogEvent(entry);
  if (!success) return false;
  if (!Init(fleet, true)) return false;
  GD::Save();
  Advance();
  return true;
}

bool NavalBattle::Pursue(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return false;
  auto battle = fleet->CommittedBattle();
  bool success = fleet->RollToPursue();
  if (success && battle) {
    battle->IncreaseRound();
    battle->CleanBattleRound(true);
    // The cleaning forgets the leaders; the next round is fought under them again.
    battle->AssignLeaders();
    battle->pursuitAttempted = true;
    battle->pursuitFailed = false;
    battle->pursuingSide = fleet->side();
  }
  GD::Save();
  Advance();
  return success;
}

std::shared_ptr<NavalBattle> NavalBattle::RunTheBlockade(const std::shared_ptr<NavalForce>& runner,
                                                         const std::shared_ptr<NavalForce>& blockaders, int portHex,
                                                         RunTheBlockadeDirection direction, int* dieRoll) {
  if (!runner || !blockaders) return nullptr;
  int roll = DiceUtil::D6();
  if (dieRoll) *dieRoll = roll;
  if (BlocakdeTable::GetTable(*runner, *blockaders)[roll] == BlockadeResult::Escape) return nullptr;
  auto battle = Init(blockaders, runner, false);
  if (!battle) return nullptr;
  battle->hexNumber = portHex;
  battle->blockadedSide = runner->side();
  battle->blockadeRunDirection = direction;
  return battle;
}
