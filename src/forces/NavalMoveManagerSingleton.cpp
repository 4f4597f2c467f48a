// The naval move controller: moves, retreats, surrender, undo and the blockade table.
#include "forces/NavalMoveManagerSingleton.h"

#include <algorithm>
#include <set>
#include <string>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/MoveOption.h"
#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/SceneViews.h"

namespace {

// Carries out fleet moves, retreats and undo on the current game. A move charges the movement
// allowance, places the fleet and finishes in EndMove, which records the snapshots that the undo
// methods restore. A retreat goes from sea to sea in RetreatWalk until a port turns up and ends in
// PortReached or Surrender. When the player has to choose a port, the walk returns with the map
// selector open, and the OnRetreat callbacks take over, with retreatingForce and selectablePorts
// carrying the state between them.
constexpr int MAXINTERCEPTIONATTEMPTS = 10;

std::shared_ptr<IMapSelector> Selector() {
  auto view = SceneViews::MapView();
  return view ? view->MapSelector_() : nullptr;
}

void CenterMapOn(const NavalForce& fleet) {
  if (!fleet.AtSea()) {
    if (auto view = SceneViews::MapView()) view->CenterOnBaryCenterHex({fleet.hexNumber()});
    return;
  }
  if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(fleet.seaAreaName);
}

void ResetAllMoveHexes() {
  if (auto view = SceneViews::MapView()) view->ResetAllMoveHexes();
}

}  // namespace

std::map<int, BlockadeResult> BlocakdeTable::GetTable(const NavalForce&, const NavalForce& blockadingForce) {
  auto sequence = GD::GameSequence();
  int modifier = sequence && sequence->IsWinter() ? 1 : 0;
  // Transports alone cannot stop a runner.
  if (blockadingForce.SquadronSteps() == 0) modifier += 10;
  std::map<int, BlockadeResult> table;
  // A modified roll of 5 or 6 escapes. With no modifier that means rolls 5 and 6, in winter 4 to
  // 6, and against a force without squadron steps the added 10 lifts every roll to the upper bound
  // of 6, so all escape.
  for (int roll = 1; roll <= 6; ++roll)
    table[roll] = std::clamp(roll + modifier, 1, 6) > 4 ? BlockadeResult::Escape : BlockadeResult::Fight;
  return table;
}

std::shared_ptr<NavalMoveManagerSingleton> NavalMoveManagerSingleton::Instance() {
  static auto instance = std::make_shared<NavalMoveManagerSingleton>();
  return instance;
}

void NavalMoveManagerSingleton::InstallIntoFacade() {
  Instance()->ClearRetreatData();
  NavalMoveManager::Install(Instance());
}

int NavalMoveManagerSingleton::MaxInterceptionAttempts() {
  auto header = GD::GameHeader();
  int attempts = header && header->IsMultiPlayerGame() ? header->navalInterception_MaxAttempts
                                                       : UD::shared()->navalInterception_MaxAttempts;
  // A stored 0 still gives one attempt, and a stored 50 gives 10.
  return std::clamp(attempts, 1, MAXINTERCEPTIONATTEMPTS);
}

void NavalMoveManagerSingleton::MoveToHex(const std::shared_ptr<NavalForce>& fleet, int hex) {
  // The cost doubles as the validity test: it is 0 for a null fleet, a missing map, a hex that is
  // not coastal or one out of reach, so the fleet can be dereferenced below. It is taken before
  // the fleet's state changes.
  int cost = MovementCostToHex(fleet, hex);
  if (cost <= 0) return;
  fleet->hasMoved = true;
  fleet->ExpandMovementAllowance(cost);
  fleet->seaAreaName = SeaAreaName::None;
  fleet->PlaceAtHex(hex);
  EndMove(fleet);
}

int NavalMoveManagerSingleton::MovementCostToHex(const std::shared_ptr<NavalForce>& fleet, int hex) const {
  if (!fleet) return 0;
  auto grid = GD::map();
  if (!grid || !grid->HasCoastalHex(hex)) return 0;
  auto options = fleet->ReachableCoastalHexesBySeaMovement();
  auto found = options.find(hex);
  if (found == options.end() || !found->second) return 0;
  return found->second->distance;
}

void NavalMoveManagerSingleton::MoveToSeaArea(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea) {
  if (!fleet) return;
  auto reachable = fleet->ReachableSeaAreasBySeaMovement();
  if (reachable.find(sea) == reachable.end()) return;
  fleet->hasMoved = true;
  // The areas are entered one at a time because an interception may happen in each. The allowance
  // is charged on entry: with areas costing 1 and 2, a fleet intercepted in the second has paid 3
  // and stays there. An area the look-up does not find costs 1.
  for (SeaAreaName step : fleet->SeaAreaPath(sea)) {
    fleet->PlaceAtSea(step);
    auto area = SeaArea::GetSeaArea(step);
    fleet->ExpandMovementAllowance(area ? area->mouvementPoints : 1);
    // A battle drops the rest of the path. EndMove comes before Run, so the display and the
    // snapshots show the fleet where it was stopped before the sequence goes on.
    if (CheckInterception(fleet)) {
      EndMove(fleet);
      if (auto sequence = GD::GameSequence()) sequence->Run();
      return;
    }
  }
  EndMove(fleet);
}

void NavalMoveManagerSingleton::EndMove(const std::shared_ptr<NavalForce>& fleet) {
  NavalForce::ResetLastMoving();
  if (fleet) {
    fleet->SetLastMoving();
    NavalForceDisplayManager::Synchronize(fleet, false);
    if (auto display = SceneViews::NavalForceDisplay()) {
      display->SetOnTop(fleet);
      display->DisplayAll();
    }
  }
  // An undo restores land forces, fleets and log, so the end of a move records all three, even
  // when the fleet is null.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  GD::RecordLogsSnapshot();
}

// Works on whole snapshots and not on the fleet passed in. The scenario hook comes last, when the
// forces and the log are already restored.
void NavalMoveManagerSingleton::UndoMove(const std::shared_ptr<NavalForce>&) {
  ResetAllMoveHexes();
  GD::RestoreForcesFromLastSnapshot();
  GD::RestoreNavalForcesFromLastSnapshot();
  UpdateMoveBadge();
  GD::RestoreLogsFromLastSnapshot();
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->OnUndoMove();
}

void NavalMoveManagerSingleton::UndoAllMoves() {
  ResetAllMoveHexes();
  GD::RestoreForcesFromFirstSnapshot();
  GD::RestoreNavalForcesFromFirstSnapshot();
  UpdateMoveBadge();
  GD::RestoreLogsFromFirstSnapshot();
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->OnUndoMove();
}

void NavalMoveManagerSingleton::UpdateMoveBadge() {
  if (auto hud = GD::hud()) hud->UpdateMoveBadge();
}

void NavalMoveManagerSingleton::Retreat(const std::shared_ptr<NavalForce>& fleet) {
  ClearRetreatData();
  if (!fleet) return;
  CenterMapOn(*fleet);
  // Set before the walk, which may return with the selector open; OnRetreatSelect can find the
  // fleet only through this pointer.
  retreatingForce = fleet;
  RetreatWalk(fleet, false);
}

void NavalMoveManagerSingleton::AutoRetreat(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return;
  retreatingForce = fleet;
  // An automatic walk never opens the selector, so the fleet is in port or has surrendered when
  // this returns.
  RetreatWalk(fleet, true);
}

void NavalMoveManagerSingleton::RetreatWalk(const std::shared_ptr<NavalForce>& fleet, bool automatic) {
  // Each frame holds a sea area entered and its neighbours still to try, in random order.
  struct Frame {
    SeaAreaName sea;
    std::vector<SeaAreaName> untried;
  };
  // The walk is a depth-first search with its own stack: path holds the route from the start, and
  // visited keeps a dead end from being entered again by another route, which also guarantees that
  // the loop ends.
  std::set<SeaAreaName> visited;
  if (fleet->AtSea()) visited.insert(fleet->seaAreaName);
  std::vector<Frame> path;
  // Reads the neighbours from where the fleet now stands, so the fleet must be placed in a sea
  // before that sea's frame is built.
  auto untriedFrom = [&fleet, &visited]() {
    std::vector<SeaAreaName> seas;
    for (SeaAreaName sea : fleet->WithdrawalSeas())
      if (!visited.contains(sea)) seas.push_back(sea);
    ListExtensions::Shuffle(seas);
    return seas;
  };
  path.push_back({fleet->seaAreaName, untriedFrom()});
  while (true) {
    std::vector<int> ports = fleet->WithdrawalPorts();
    // A single port leaves nothing to choose, so the player is not asked for it either.
    if (ports.size() == 1 || (automatic && !ports.empty())) {
      RetreatTo(fleet, DiceUtil::RandomItemFromCollection(ports), SeaAreaName::None);
      return;
    }
    if (!ports.empty()) {
      selectablePorts = ports;
      auto selector = Selector();
      if (!selector) {
        // Without a map to pick on, the choice falls to chance rather than leaving the fleet stuck.
        RetreatTo(fleet, DiceUtil::RandomItemFromCollection(ports), SeaAreaName::None);
        return;
      }
      selector->Clear();
      selector->InspectMapPiecesOnMouseOverStacks = false;
      // These callbacks run after this function has returned, so they capture only the controller,
      // which Instance() keeps in a static, and reach the fleet and the ports through its members.
      selector->onStart = [this]() { OnRetreatStartSelector(); };
      selector->onSelect = [this](int hex, bool) { OnRetreatSelect(hex); };
      selector->onStop = [this]() { OnRetreatStopSelector(); };
      selector->Start(L::Str("MapSelector_Withdraw"));
      return;
    }
    // Backtracking: exhausted frames are dropped and the fleet goes back to the sea beneath. From
    // A with neighbours B and C, where B leads nowhere, the fleet enters B, returns to A and then
    // tries C. A frame without a sea area gives no place to return to, so the fleet is not moved
    // for it.
    while (!path.empty() && path.back().untried.empty()) {
      path.pop_back();
      if (!path.empty() && path.back().sea != SeaAreaName::None) PlaceAtSeaDuringRetreat(fleet, path.back().sea);
    }
    // Even the starting frame is used up, so no sea the fleet could enter offered a port.
    if (path.empty()) {
      Surrender(fleet);
      return;
    }
    SeaAreaName next = path.back().untried.back();
    path.back().untried.pop_back();
    // Both the visited set and the fleet's place must be up to date before untriedFrom() runs
    // below, as it reads both.
    visited.insert(next);
    PlaceAtSeaDuringRetreat(fleet, next);
    path.push_back({next, untriedFrom()});
  }
}

void NavalMoveManagerSingleton::PlaceAtSeaDuringRetreat(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea) {
  fleet->PlaceAtSea(sea);
  NavalForceDisplayManager::Synchronize(fleet, false);
}

void NavalMoveManagerSingleton::RetreatTo(const std::shared_ptr<NavalForce>& fleet, int hex, SeaAreaName sea) {
  if (!fleet) return;
  if (sea != SeaAreaName::None) {
    PlaceAtSeaDuringRetreat(fleet, sea);
    // If the remembered fleet is gone, the one passed in carries on. The new walk starts from this
    // sea with an empty record of visited areas, and the player may be asked again.
    auto retreating = RetreatingForce();
    RetreatWalk(retreating ? retreating : fleet, false);
    return;
  }
  PortReached(fleet, hex);
}

void NavalMoveManagerSingleton::PortReached(const std::shared_ptr<NavalForce>& fleet, int hex) {
  fleet->seaAreaName = SeaAreaName::None;
  fleet->PlaceAtHex(hex);
  fleet->hasWithdrawn = true;
  NavalForceDisplayManager::Synchronize(fleet, false);
  auto entry = WithdrawalEntry(*fleet);
  entry->hex = hex;
  GD::AddLogEvent(entry);
  UpdateMoveBadge();
  // Recorded after the fleet is placed and the entry added, so both snapshots hold the finished
  // retreat.
  GD::RecordNavalForceSnapshot();
  GD::RecordLogsSnapshot();
  if (auto hud = GD::hud()) hud->HideCurrentWindow();
}

void NavalMoveManagerSingleton::Surrender(const std::shared_ptr<NavalForce>& fleet) {
  auto entry = WithdrawalEntry(*fleet);
  entry->surrender = true;
  // The place is noted before the fleet surrenders, as the surrender may change it.
  entry->sea = fleet->seaAreaName;
  entry->hex = fleet->hexNumber();
  fleet->Surrender();
  GD::AddLogEvent(entry);
}

void NavalMoveManagerSingleton::OnRetreatStartSelector() {
  if (auto hud = GD::hud()) hud->ShowCommandPanel(false);
  auto grid = GD::map();
  for (int hex : selectablePorts) {
    auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
    if (!cell) continue;
    cell->AddMoveStatus(CellMoveStatusType::Battle);
    cell->AddMoveStatus(CellMoveStatusType::MoveOK);
  }
}

void NavalMoveManagerSingleton::OnRetreatSelect(int hex) {
  // Held weakly, so this is null if the fleet is gone or the retreat data was cleared while the
  // selector was open; the click then has no effect.
  auto fleet = RetreatingForce();
  if (!fleet) return;
  // A click on any other hex is ignored and leaves the selector running, so the player can pick
  // again.
  if (std::find(selectablePorts.begin(), selectablePorts.end(), hex) == selectablePorts.end()) return;
  if (auto selector = Selector()) selector->Stop();
  RetreatTo(fleet, hex, SeaAreaName::None);
}

void NavalMoveManagerSingleton::OnRetreatStopSelector() {
  SceneViews::PlayAudioClip("SND_Movement_Naval_Sailships", -1);
  if (auto selector = Selector()) selector->Clear();
  if (auto hud = GD::hud()) hud->ShowCommandPanel(true);
  ResetAllMoveHexes();
}
