// The land move controller's forced march: the choice of the path on the map and the resolution of the roll.
#include <algorithm>
#include <map>
#include <string>

#include "channels/LandMoveGameEvent.h"
#include "channels/LossChoice.h"
#include "forces/ComputerMovement.h"
#include "forces/ForcedMarchingTable.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LossGameEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/Leader.h"

namespace {
// Null while no map view exists, so every user of it must test the result.
std::shared_ptr<IMapSelector> Selector() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}

void HidePaths() {
  if (auto view = GD::mapView()) view->HideForcedMarchPaths();
}

// Stops the selector only if it has started, so the calculation can call this on each pass,
// including when one path was found at once and no selection ever began.
void StopSelector() {
  auto selector = Selector();
  if (selector && selector->Started()) selector->Stop();
}

// Returns null for other nations and for units that are not combat units, leaders among them. The
// pointer is borrowed from the unit and lives no longer than it.
const CombatLandUnit* FrenchCombatUnit(const LandUnitPtr& unit) {
  if (!unit || unit->nationType() != NationType::FR) return nullptr;
  return dynamic_cast<const CombatLandUnit*>(unit.get());
}
}  // namespace

// Idempotent: subscribing again to the same live channel does nothing, so the roll is not resolved
// twice. The channel is held weakly, and a dead or replaced one fails the comparison and leads to
// a new registration.
void MoveManagerSingleton::Subscribe() {
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  // A channel replaced since (the hub reset) has never heard of this controller.
  if (subscriptionDone && subscribedChannel.lock() == channel) return;
  channel->onForcedMarchingAttempted.Add(this, &MoveManagerSingleton::OnForcedMarchingDone);
  subscribedChannel = channel;
  subscriptionDone = true;
}

// Leaves destinationHex and the subscription alone; callers set those themselves.
void MoveManagerSingleton::ClearForcedMarch() {
  forcedMarchPaths.clear();
  forcedMarchingSelectedHexes.clear();
  forcedMarchingExcludedHexes.clear();
  forceFM.reset();
  forcesFM.clear();
}

void MoveManagerSingleton::ResetForceDMarching() {
  Subscribe();
  ClearForcedMarch();
  auto grid = GD::map();
  destinationHex = grid ? grid->outOfMapMinimalHex : -1;
}

void MoveManagerSingleton::TearDownForcedMarching() {
  ClearForcedMarch();
  destinationHex = -1;
  if (auto channel = subscribedChannel.lock())
    channel->onForcedMarchingAttempted.Remove(this, &MoveManagerSingleton::OnForcedMarchingDone);
  subscribedChannel.reset();
  subscriptionDone = false;
}

// Unlike the teardown, this keeps the channel subscription.
void MoveManagerSingleton::ResetGameState() {
  ClearForcedMarch();
  destinationHex = -1;
  ClearRetreatData();
  InstallAsMoveController();
}

// Narrows the candidate paths in place. The grid is asked only when the list is empty; later calls
// filter what earlier clicks left. With three paths, a click on a hex shared by two leaves those
// two, and a double click on a hex of just one of them leaves the other, which opens the window.
void MoveManagerSingleton::ComputeForcedMarchingPaths() {
  auto force = forceFM.lock();
  if (!force) return;
  auto grid = GD::map();
  if (forcedMarchPaths.empty() && grid) forcedMarchPaths = grid->ForcedMarchingPaths(*force, destinationHex, false);
  // Runs backwards so that an erase does not shift the indices still to be visited.
  for (int i = int(forcedMarchPaths.size()) - 1; i >= 0; --i) {
    const auto& path = forcedMarchPaths[std::size_t(i)];
    bool excluded = std::any_of(forcedMarchingExcludedHexes.begin(), forcedMarchingExcludedHexes.end(),
                                [&path](int hex) { return path->ContainsHex(hex); });
    if (excluded || !path->ContainsHexes(forcedMarchingSelectedHexes))
      forcedMarchPaths.erase(forcedMarchPaths.begin() + i);
  }
  auto selector = Selector();
  if (forcedMarchPaths.size() == 1) {
    HidePaths();
    StopSelector();
    GD::hud()->ShowForcedMarchWindow(force, forcedMarchPaths.front());
  } else if (forcedMarchPaths.size() > 1) {
    // Set up only for the first pass with several paths; after later clicks the running selector
    // stays and only the drawn paths change. The callbacks hold a plain this, so the controller
    // must outlive the selection.
    if (selector && !selector->Started()) {
      selector->Clear();
      selector->InspectMapPiecesOnMouseOverStacks = false;
      selector->onStart = [this] { OnStartSelector(); };
      selector->onSelect = [this](int hex, bool doubleClicked) { OnSelect(hex, doubleClicked); };
      selector->onStop = [this] { OnStopSelector(); };
      selector->Start(L::Str("ForcedMarching_SelectPath"));
    }
    if (auto view = GD::mapView()) view->ShowForcedMarchPaths(forcedMarchPaths);
  } else {
    HidePaths();
    StopSelector();
  }
}

void MoveManagerSingleton::OnStartSelector() { GD::hud()->ShowCommandPanel(false); }

void MoveManagerSingleton::OnStopSelector() {
  if (auto selector = Selector()) selector->Clear();
  HidePaths();
  GD::hud()->ShowCommandPanel(true);
}

// A click narrows the choice to paths through the hex, a double click to paths avoiding it. Hexes
// on no remaining path are ignored, since selecting one would erase every candidate.
void MoveManagerSingleton::OnSelect(int hex, bool doubleClicked) {
  bool onAPath = std::any_of(forcedMarchPaths.rbegin(), forcedMarchPaths.rend(),
                             [hex](const auto& path) { return path->ContainsHex(hex); });
  if (!onAPath) return;
  (doubleClicked ? forcedMarchingExcludedHexes : forcedMarchingSelectedHexes).push_back(hex);
  ComputeForcedMarchingPaths();
}

// Resolves the attempt held by the channel in a fixed order: split the force by result, take
// losses, walk the path, then settle supply, snapshots and the save. Nothing changes on the map if
// the force may not march or the path is empty.
void MoveManagerSingleton::OnForcedMarchingDone() {
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  auto force = channel->force;
  forceFM = force;
  if (!force || !force->MayForcedMarch()) return;
  auto path = channel->forcedMarchingPath;
  if (!path || path->hexes.empty()) {
    LogUtil::LogMessage("Forced march of force " + std::to_string(force->number) + " without a path");
    return;
  }
  // Allowance, origin and reachable hexes are read while the force is still whole and in place;
  // the split and the walk below rely on these starting values.
  int allowance = force->MovementAllowanceRemaining();
  int origin = force->hexNumber();
  auto options = force->ReachableHexesByLandMovement(true, false, true);
  // The origin gets its own entry at distance 0 so that a path listing it finds a cost for it.
  options.push_back(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin));

  int roll = channel->dieRoll;
  int extra = channel->extraMPAttempted;
  // One die serves all three results; only the modifier differs. With a roll of 4, a modifier of
  // -1 would look up 3 while an unmodified part looks up 4.
  auto resultWith = [&](bool french, bool guard) {
    return ForcedMarchingTable::Result(extra, roll + ForcedMarchingTable::Modifier(*force, french, guard));
  };
  double frenchResult = resultWith(true, false);
  double guardResult = resultWith(false, true);
  double normalResult = resultWith(false, false);

  auto frenchPart = std::make_shared<LandForce>();
  auto guardPart = std::make_shared<LandForce>();
  for (const auto& unit : force->GetLandUnits()) {
    const CombatLandUnit* french = FrenchCombatUnit(unit);
    if (!french) continue;
    std::shared_ptr<LandForce> part;
    // A unit leaves the force only if its modifier changes the outcome. If the normal result is 0
    // and both French and Guard results are 1, Guard units go with the French part when that
    // modifier is on, which avoids a needless third force.
    if (channel->useFrenchGuardModifier && french->IsGuard() && guardResult != normalResult &&
        guardResult != frenchResult)
      part = guardPart;
    else if (channel->useFrenchModifier && frenchResult != normalResult)
      part = frenchPart;
    if (!part) continue;
    force->RemoveLandUnit(unit);
    part->AddLandUnit(unit);
  }
  // Leaders follow the Guard part, else the French part.
  auto leaderPart = guardPart->Count() > 0 ? guardPart : frenchPart->Count() > 0 ? frenchPart : nullptr;
  if (leaderPart)
    for (const auto& leader : force->Leaders()) {
      force->RemoveLandUnit(leader);
      leaderPart->AddLandUnit(leader);
    }

  struct Part {
    std::shared_ptr<LandForce> force;
    double result;
    int spent = 0;
  };
  std::vector<Part> parts;
  LandForceGroup detached;
  for (auto [part, result] : {std::pair{frenchPart, frenchResult}, std::pair{guardPart, guardResult}}) {
    if (part->Count() == 0) continue;
    parts.push_back({part, result});
    detached.Add(part);
  }
  // The original force may be empty by now, its units all moved to the detached parts; it then
  // takes no part in losses or movement.
  if (force->Count() > 0) parts.push_back({force, normalResult});
  force->DetachTaskForces(detached);
  for (auto& part : parts) part.force->previousHexNumber = origin;
  forcesFM.clear();
  for (const auto& part : parts) forcesFM.push_back(part.force);

  auto loss = GE::GetOrCreate<LossGameEvent>();
  loss->Clear();
  bool anyLoss = false;
  // Guard first, then French, then the normal part.
  for (const auto& which : {guardPart, frenchPart, force})
    for (auto& part : parts) {
      if (part.force != which) continue;
      int steps = ForcedMarchingTable::StepLosses(part.result);
      // Parts without step losses leave the loss channel as the previous part set it.
      if (steps <= 0) continue;
      anyLoss = true;
      loss->lossToTake = steps;
      auto rules = std::make_shared<GameEntityRulesList>();
      rules->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesData::LossStepsDefaultRule(steps)));
      loss->SetRules(rules);
      if (!part.force->PreComputeLosses(steps, false))
        LogUtil::LogMessage("Forced march: no loss of " + std::to_string(steps) + " found for force " +
                            std::to_string(part.force->number));
    }

  std::vector<Part*> walking;
  // These pointers aim into parts, which must not grow or be reordered from here on.
  for (auto& part : parts) walking.push_back(&part);
  std::map<LandForce*, std::vector<int>> walked;
  for (int hex : path->hexes) {
    auto option = MoveOption::GetOption(options, hex);
    // A hex without a move option counts as distance 0, so it stops nobody.
    int d = option ? option->distance : 0;
    // Each part stops on its own. With 3 points left and 1 extra won, it enters a hex at distance
    // 4 and drops out before one at distance 5, while a part with a better result walks on.
    walking.erase(
        std::remove_if(walking.begin(), walking.end(),
                       [&](Part* part) { return allowance + ForcedMarchingTable::ExtraMP(part->result) < d; }),
        walking.end());
    if (walking.empty()) break;
    LandForceGroup group;
    for (Part* part : walking) group.Add(part->force);
    bool overrun = option && option->HasMoveStatus(CellMoveStatusType::Overrun);
    if (overrun && !group.MayOverrun(hex)) continue;
    for (Part* part : walking) {
      part->force->SetHexNumber(hex);
      // The charge is the larger of the two distances: 5 for a hex at 2 on a path of distance 5, 6
      // for a hex at 6. A part that enters no hex keeps 0.
      part->spent = std::max(d, path->distance);
      walked[part->force.get()].push_back(hex);
    }
    // Runs after the whole group has been placed on the hex.
    if (overrun) Overrun(group, hex);
  }

  auto computer = ComputerMovement::Installed();
  LandForceGroup supplyGroup;
  for (auto& part : parts) {
    auto& moved = part.force;
    // Applies to parts that never left the origin too: the die has been rolled, so the march
    // counts and cannot be undone.
    moved->hasMoved = true;
    moved->mayUndoMove = false;
    moved->hasForcedMarch = true;
    // For a part that entered no hex the lookup creates an empty list, so the replay path is empty
    // but never null.
    moved->replayMoveHexPath = std::make_shared<std::vector<int>>(walked[moved.get()]);
    land_force_replay::UpdateReplayAfterMovement(*moved);
    moved->ExpandMovementAllowance(part.spent, true);
    moved->ExpandAllMovementAllowance(false);
    moved->CheckEntrenchment();
    ForceDisplayManager::Synchronize(moved, true);
    if (computer && GD::IsSidePlayedByComputer(moved->GetSide())) computer->ResetMoveHexes(*moved);
    // Parts with no surviving combat steps are left out of the supply check.
    if (moved->NonDestroyedCombatSteps() > 0) supplyGroup.Add(moved);
  }
  // Waits until every part has its final hex and state, because supply is propagated from those
  // positions.
  if (ShouldUpdateSupplyAfterMove(*force))
    for (const auto& supplied : supplyGroup) supplied->CheckSupplyAndPropagate();

  ReplaceMoveSnapshots();
  if (!GD::IsSidePlayedByComputer(force->GetSide())) GD::Save();

  auto scenario = GD::scenario();
  if (anyLoss && scenario && hooks::Battles(scenario)->MayChooseLosses()) {
    auto losing = std::make_shared<LandForceGroup>();
    for (auto& part : parts)
      if (part.force->DestroyedUnits() && part.force->DestroyedUnits()->Count() > 0) {
        part.force->attrition = 1;
        losing->Add(part.force);
      }
    auto sequence = GD::GameSequence();
    if (losing->Count() > 0 && sequence && GD::IsSidePlayedByHuman(sequence->ActiveSide())) {
      auto request = std::make_shared<LossChoiceRequest>();
      request->forces = losing;
      request->onValidate = [this] { OnForcedMarchLossChosen(); };
      request->mayCancel = false;
      request->destroyLosses = true;
      request->globalRules = false;
      GD::hud()->ShowLossChoice(request);
    }
  }
  ComputerMovement::InitSupplySourcesForPlayerSide();
}

// Snapshots and save are made again because those of the march were taken before the player chose
// the losses.
void MoveManagerSingleton::OnForcedMarchLossChosen() {
  ReplaceMoveSnapshots();
  GD::Save();
  GD::hud()->HideCurrentWindow();
}
