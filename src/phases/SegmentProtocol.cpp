// The protocol's operations that reach the forces, the event log and online play: the hand-over of
// an online game, the counters and moves of every force, and the fleets in ports that changed hands.
#include <algorithm>

#include "channels/GameGameEvent.h"
#include "eventlog/EnemyTurnLogEvent.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "forces/NavalMoveManager.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"

// The header names the side to play; the device that just played its side's segment before this
// one logs the change, sends the turn e-mail and posts the game, then only watches.
bool Segment::SwitchSide() {
  if (!GD::IsMultiPlayerGame()) return false;
  auto header = GD::GameHeader();
  SideType previous = header->activeSide;
  header->activeSide = side;
  if (previous == side) return false;
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  if (mine == header->activeSide || mine == side) return false;
  auto entry = std::make_shared<EnemyTurnLogEvent>();
  entry->side = Side::Opposite(side);
  GD::AddLogEvent(entry);
  GE::GetOrCreate<GameGameEvent>()->OpponentToPlay();
  GD::Save();
  GM::RefreshMyOnlineGames(header->gameName);
  GD::hud()->ShowStepIndicator();
  return true;
}

void Segment::MapPiecesRefresh() {
  LogUtil::LogMessage("Map Piecefresh Forces ");
  for (const auto& force : GD::GetForces(false)) ForceDisplayManager::Synchronize(force, true);
  for (const auto& fleet : GD::GetNavalForces(false)) NavalForceDisplayManager::Synchronize(fleet, true);
  LogUtil::LogMessage("Map Piecefresh Forces end");
}

void Segment::MarkUnitsAsUnmoved() {
  for (const auto& force : GD::GetForces(false)) force->ResetMovementAllowance();
  for (const auto& fleet : GD::GetNavalForces(false)) fleet->ResetMovementAllowance();
}

void Segment::CheckFleetsInPort() {
  auto grid = GD::map();
  if (!grid) return;
  std::vector<int> changed = grid->GlobalControlCheck();
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || fleet->AtSea()) continue;
    int hex = fleet->hexNumber();
    if (std::find(changed.begin(), changed.end(), hex) == changed.end()) continue;
    if (grid->ControllingSide(hex) == fleet->side()) continue;
    // Enemy ships face it in the port and it cannot blockade them.
    if (fleet->IsBlockadingAPort(false) && !fleet->IsBlockadingAPort(true)) {
      auto entry = std::make_shared<NavalWithdrawLogEvent>();
      entry->side = SideType::Both;
      entry->force = fleet->Clone();
      entry->force->battleNumber = -1;
      entry->surrender = true;
      GD::AddLogEvent(entry);
      fleet->Surrender();
    } else {
      NavalMoveManager::AutoRetreat(fleet);
    }
  }
  NavalForceDisplayManager::DisplayAll();
}
