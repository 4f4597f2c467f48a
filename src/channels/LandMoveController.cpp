// The land move controller's moves: the player's drop and set-up placement, the computer's moves,
// overruns and the refresh after a move.
#include <string>

#include "channels/LandMoveGameEvent.h"
#include "channels/MapPieceInterfaces.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexCellView.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/Leader.h"

namespace {
// A status may carry one of three march grades; testing against all three at once tells only that
// some forced march is needed, not which.
constexpr CellMoveStatusType kForcedMarchFlags =
    CellMoveStatusType::ForcedMarch1 | CellMoveStatusType::ForcedMarch2 | CellMoveStatusType::ForcedMarch3;

// True when at least one of the flags is set, not necessarily all: ForcedMarch2 tested against
// kForcedMarchFlags gives true, BySea alone gives false.
bool HasAny(CellMoveStatusType status, CellMoveStatusType flags) {
  return (status & flags) != CellMoveStatusType::None;
}

std::shared_ptr<std::vector<int>> PathOf(const MoveOption& option) {
  return std::make_shared<std::vector<int>>(option.HexPath());
}
}  // namespace

void MoveManagerSingleton::MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp,
                                             const std::shared_ptr<IHexCellView>& cell) {
  MoveOnMapByPlayer(mp, cell, false, false);
}

void MoveManagerSingleton::SetUpMove(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell) {
  MoveOnMapByPlayer(mp, cell, true, false);
}

// The accepted flag skips the IsValidMove test, but the drop must still match an option of the
// search made anew in MoveOnMapByPlayer.
void MoveManagerSingleton::MoveDroppedByPlayer(InterfaceRef<ILandForceCounter> mp,
                                               const std::shared_ptr<IHexCellView>& cell, bool setUp) {
  MoveOnMapByPlayer(mp, cell, setUp, true);
}

// Hands only the counter to the cell. The force's own hex is changed elsewhere, by
// LandForce::Move, so this can put a counter back without making a move.
void MoveManagerSingleton::MovePieceForce(InterfaceRef<ILandForceCounter> mp,
                                          const std::shared_ptr<IHexCellView>& cell) {
  if (mp && cell) cell->Add(*mp.Get());
}

// Common path of the player's moves, set-up placements and drops. It first puts the counter back
// on the force's present hex, so each early return below leaves the map matching the force. A null
// counter or cell, or a force of the opposing side, ends it at once.
void MoveManagerSingleton::MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp,
                                             const std::shared_ptr<IHexCellView>& cell, bool setUp, bool accepted) {
  if (!mp || !cell) return;
  auto force = mp->landForce();
  if (!force || force->GetSide() == Side::Opposite(GD::SidePlayedByHumanPlayerOnThisDevice())) return;
  // A refused drop leaves the counter where it stood.
  if (auto view = GD::mapView()) MovePieceForce(mp, view->GetOrCreateHexCellView(force->hexNumber()));

  int hex = cell->hexNumber();
  // The search gives the path; a drop's status came from the same search when its hex was lit.
  auto option = MoveOption::GetOption(force->ReachableHexesByLandMovement(!setUp, false, true), hex);
  if (!option || (!accepted && !IsValidMove(option->status, *force))) return;
  // A forced march branches off before Move: the force stays where it is and only the march's
  // force and destination are noted, so no allowance is spent and no snapshot is taken here.
  if (HasAny(option->status, kForcedMarchFlags)) {
    StartForcedMarch(force, hex);
    return;
  }
  bool bySea = HasAny(option->status, CellMoveStatusType::BySea);
  if (!force->Move(hex, PathOf(*option), bySea)) return;
  // A set-up placement only marks the force as moved; it spends no allowance, leaves the undo flag
  // alone and does not enter the replay.
  if (setUp) {
    force->hasMoved = true;
  } else {
    force->mayUndoMove = true;
    force->ExpandMovementAllowance(option->distance, false);
    if (bySea) force->ExpandAllMovementAllowance(true);
    land_force_replay::UpdateReplayAfterMovement(*force);
    ComputerMovement::InitSupplySourcesForPlayerSide();
  }
  // The overrun comes after Move but before AfterMove, so that the supply check and the display
  // see the hex with the overrun enemies already gone.
  if (HasAny(option->status, CellMoveStatusType::Overrun)) Overrun(force, hex);
  AfterMove(force);
  GD::hud()->UpdateMoveBadge();
  // The snapshots come last among the changes of state, so that they hold the move together with
  // its overrun and supply. Taken earlier, an undo of the next move would bring back a
  // half-finished one.
  RecordMoveSnapshots();
  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetMovedForceOnMapByPlayer(mp);
}

// Closing steps shared by the player's and the computer's moves. Entrenchment and supply are
// settled before the display is synchronized, so that the counter shows their result.
void MoveManagerSingleton::AfterMove(const std::shared_ptr<LandForce>& force) {
  force->CheckEntrenchment();
  if (ShouldUpdateSupplyAfterMove(*force)) force->CheckSupplyAndPropagate();
  ForceDisplayManager::Synchronize(force, true);
  ForceDisplayManager::SetOnTop(force);
}

// The old march is reset before the new force and hex are stored, and both must be set before the
// paths are computed, since that call takes no arguments.
void MoveManagerSingleton::StartForcedMarch(const std::shared_ptr<LandForce>& force, int hex) {
  ResetForceDMarching();
  forceFM = force;
  destinationHex = hex;
  ComputeForcedMarchingPaths();
}

void MoveManagerSingleton::MoveOnMapByAIBySea(const std::shared_ptr<LandForce>& force, int destinationHexNumber) {
  MoveOnMapByAI(force, destinationHexNumber, false, true);
}

// Finds the option from one of three sources: the computer's cache, the naval hexes or the land
// search. The cache comes first, so bySea counts only when useCache is false or no computer is
// installed. An early return means nothing moved, and AfterMove is then skipped.
void MoveManagerSingleton::MoveOnMapByAI(const std::shared_ptr<LandForce>& force, int destination, bool useCache,
                                         bool bySea) {
  if (!force) return;
  auto computer = ComputerMovement::Installed();
  std::shared_ptr<MoveOption> option;
  if (useCache && computer) {
    option = computer->MoveOptionToReach(*force, destination);
  } else if (bySea) {
    // The naval rules give bare hexes, so each is wrapped as an option carrying the whole
    // remaining allowance and the BySea status that the move below tests.
    std::vector<std::shared_ptr<MoveOption>> options;
    if (auto scenario = GD::scenario())
      for (int hex : hooks::Movement(scenario)->ForceReachHexesByNavalMove(*force))
        options.push_back(
            std::make_shared<MoveOption>(hex, force->MovementAllowanceRemaining(), CellMoveStatusType::BySea));
    option = MoveOption::GetOption(options, destination);
  } else {
    // Without the computer's cache the search it would have cached answers the same.
    option = MoveOption::GetOption(
        computer ? computer->MoveHexesPerForce(*force) : force->ReachableHexesByLandMovement(true, false, true),
        destination);
  }
  if (!option) {
    LogUtil::LogMessage("No move option");
    return;
  }
  if (option->RequiredForcedMarching()) {
    LogUtil::LogMessage("MoveManager forced marching");
    ResetForceDMarching();
    auto path = computer ? computer->ForcedMarchingPath(*force, destination, option->ExtraMPNeeded(), false) : nullptr;
    LogUtil::LogMessage("MoveManager forced marching ForcedMarchingPath done");
    if (!path) {
      LogUtil::LogMessage("MoveManager forced marching: no path to hex " + std::to_string(destination));
      return;
    }
    auto modifiers = computer ? computer->ForcedMarchingUseFrenchModifiers(*force) : std::make_pair(false, false);
    // The march is not carried out here: the d6 and the path go out on the channel, and its
    // listeners act on them. The path's distance is sent as the extra movement points attempted.
    GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(path->distance, DiceUtil::DX(6), force, path,
                                                                   modifiers.first, modifiers.second);
  } else {
    bool viaSea = HasAny(option->status, CellMoveStatusType::BySea);
    if (!force->Move(destination, PathOf(*option), viaSea)) {
      LogUtil::LogMessage("MoveManager: force " + std::to_string(force->number) + " may not move");
      return;
    }
    force->ExpandMovementAllowance(option->distance, false);
    force->hasMoved = true;
    land_force_replay::UpdateReplayAfterMovement(*force);
    if (viaSea) {
      force->ExpandAllMovementAllowance(true);
      // No forced march after a move by sea.
      force->hasForcedMarch = true;
    }
    // The hexes cached for this force were found from its old position, so they are dropped once
    // it has moved.
    if (computer) computer->ResetMoveHexes(*force);
    if (HasAny(option->status, CellMoveStatusType::Overrun)) Overrun(force, destination);
  }
  AfterMove(force);
}

namespace {
// Either occupies a city or destroys the enemies in the hex, never both. Occupation needs the
// scenario's consent and a force of another side present; otherwise each enemy force is logged,
// stripped of its leaders and units, and removed. loggedForce serves only the log.
void OverrunFor(const std::shared_ptr<LandForce>& force, int hex, const std::shared_ptr<LandForce>& loggedForce) {
  auto scenario = GD::scenario();
  SideType side = force->GetSide();
  bool otherSideThere = false;
  for (const auto& other : LandForce::ForcesInHex(hex))
    if (other && other->GetSide() != side) otherSideThere = true;
  if (scenario && hooks::Movement(scenario)->MayOccupyCity(side, hex) && otherSideThere) {
    hooks::Movement(scenario)->OccupyCity(hex);
  } else {
    SideType enemy = Side::Opposite(side);
    for (const auto& overrun : LandForce::ForcesInHex(hex)) {
      if (!overrun || overrun->GetSide() != enemy) continue;
      LogUtil::LogMessage("Overrun OK");
      auto entry = std::make_shared<OverrunLogEvent>();
      entry->hex = hex;
      // Both forces are cloned before any unit is lost, so the log entry keeps them as they stood
      // at the overrun.
      entry->overruningForce = loggedForce->Clone();
      entry->overrunForce = overrun->Clone();
      entry->side = SideType::Both;
      GD::AddLogEvent(entry);
      for (const auto& leader : overrun->Leaders()) leader->Redeploy();
      for (const auto& unit : overrun->GetLandUnits()) {
        // Units already destroyed are passed over, so that they are not pooled or reported to the
        // battle rules a second time.
        if (unit->isDestroyed()) continue;
        if (scenario && hooks::Reinforcements(scenario)->MayLandUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
        if (scenario) hooks::Battles(scenario)->OnLandUnitDestroyed(unit);
      }
      GD::ApplyTempLossAndForcePool();
      GD::RemoveForceFromPlay(overrun);
    }
  }
  SceneViews::PlayAudioClip("SND_Order_Overrun", -1);
}
}  // namespace

void MoveManagerSingleton::Overrun(const std::shared_ptr<LandForce>& force, int hex) {
  if (force) OverrunFor(force, hex, force->Clone());
}

// The first force gives the side that overruns, while the log shows one merged force. Units are
// added from clones to a clone, so the live forces keep their own. An empty group or a null first
// force does nothing; later null forces are skipped.
void MoveManagerSingleton::Overrun(const LandForceGroup& byForces, int hex) {
  if (byForces.Count() == 0 || !byForces[0]) return;
  auto first = byForces[0];
  auto logged = first->Clone();
  for (int i = 1; i < byForces.Count(); ++i)
    if (byForces[i])
      for (const auto& unit : byForces[i]->Clone()->GetLandUnits()) logged->AddLandUnit(unit);
  OverrunFor(first, hex, logged);
}
