// The land move controller's undo: the snapshots pushed after each move, and the undo of the last move or of all.
#include <string>

#include "forces/ComputerMovement.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/LogUtil.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace {
std::string BattleCount() { return std::to_string(GD::landBattles().size()); }
}  // namespace

void MoveManagerSingleton::RecordMoveSnapshots() {
  GD::RecordForceSnapshot();
  GD::RecordLogsSnapshot();
  GD::RecordLandForcePoolSnapshot();
}

// Nothing before a forced march can be undone: the present state becomes the only snapshot.
void MoveManagerSingleton::ReplaceMoveSnapshots() {
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
  GD::EmptyLandForcePoolSnapshots();
  GD::RecordLandForcePoolSnapshot();
}

// The battles' list starts afresh too: an undo restores the battles from their own list, which
// would otherwise still hold the retreats of the last combat phase.
void MoveManagerSingleton::StartPhaseSnapshots() {
  GD::EmptyForceSnapshots();
  GD::EmptyNavalForceSnapshots();
  GD::EmptyLandBattlesSnapshots();
  GD::EmptyLogsSnapshots();
  GD::EmptyLandForcePoolSnapshots();
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  GD::RecordLandBattlesSnapshot();
  GD::RecordLogsSnapshot();
  GD::RecordLandForcePoolSnapshot();
}

void MoveManagerSingleton::UndoMove(const std::shared_ptr<LandForce>&) {
  LogUtil::LogMessage("Undo move start battles.Count=" + BattleCount());
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  GD::RestoreForcesFromLastSnapshot();
  GD::hud()->UpdateMoveBadge();
  GD::RestoreLandBattlesFromLastSnapshot();
  GD::RestoreLogsFromLastSnapshot();
  GD::RestoreLandForcePoolFromLastSnapshot();
  AfterUndo();
  LogUtil::LogMessage("Undo move end battles.Count=" + BattleCount());
}

void MoveManagerSingleton::UndoAllMoves() {
  LogUtil::LogMessage("Undoallmoves start battles.Count=" + BattleCount());
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  GD::RestoreForcesFromFirstSnapshot();
  GD::hud()->UpdateMoveBadge();
  GD::RestoreLandBattlesFromFirstSnapshot();
  GD::RestoreLogsFromFirstSnapshot();
  GD::RestoreLandForcePoolFromFirstSnapshot();
  AfterUndo();
  LogUtil::LogMessage("Undoallmoves end battles.Count=" + BattleCount());
}

void MoveManagerSingleton::AfterUndo() {
  auto scenario = GD::scenario();
  if (scenario) hooks::Movement(scenario)->OnUndoMove();
  ComputerMovement::InitSupplySourcesForPlayerSide();
}
