// The naval command rows of the map context menu.
#include "hud/commands/NavalCommands.h"

#include "channels/OrganizeForceGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManager.h"
#include "game/GameData.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/InterceptionSubWindow.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/Port.h"
#include "operations/NavalBattle.h"
#include "scenario/Scenario.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "view/HexGridView.h"
#include "widgets/WindowKinds.h"

namespace {

// Builds the command rows shown for a fleet in the map context menu, deciding which are offered
// and what a click on each does. AddRowsTo finds the fleet page and has AddRows put the rows under
// it. Binding a row to a fleet stores it in _Force, the state that the visibility tests and the
// clicks read. A click then hands the work on: to the organize window through a shared event, to a
// HUD window, to NavalMoveManager, or to a new battle or a foreign war. Clicks that change forces
// depend on order, such as snapshots before the organize window and reading a fleet's place before
// an undo.
template <class Kind>
bool SegmentIs() {
  auto segment = segment_rules::CurrentSegment();
  return segment && std::dynamic_pointer_cast<Kind>(segment) != nullptr;
}

// Without a game the count is 0, which is below both thresholds used by the undo rows, so neither
// is offered.
int NavalSnapshots() {
  auto game = GameData::Instance();
  return game ? game->navalForceSnapshotsCount() : 0;
}

// The undo rows change the game: only the side whose phase runs, on a device that plays, has them.
bool MayUndoNavalMoves(int snapshotsNeeded) {
  // The single undo asks for 2 snapshots and the full undo for 3. With exactly 2 recorded, only
  // the single undo is offered; with 3 or more, both can be. The set-up segment rules both out
  // whatever the count.
  return NavalSnapshots() >= snapshotsNeeded && !SegmentIs<SetUpSegment>() &&
         ContextMenuActionComponent::MayChangeTheGame() && ContextMenuActionComponent::PhaseSideIsHuman();
}

// The cast gives null both when there is no map view and when the view is of another kind, so the
// call then does nothing.
void HideArrows() {
  if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) view->HideArrowPaths();
}

}  // namespace

// --- Shared --------------------------------------------------------------------------------------

void NavalContextMenuAction::Set(const std::shared_ptr<NavalForce>& force) {
  // The fleet is stored before the base Set runs, because the visibility tests read _Force: a test
  // run from there would otherwise judge the fleet bound before.
  _Force = force;
  ContextMenuActionComponent::Set(force);
}

bool NavalContextMenuAction::HumanFleet() const {
  // False when no fleet is bound. The visibility tests that dereference _Force rely on this and
  // put HumanFleet() ahead of the dereference, so keep that order when adding conditions.
  return _Force && _Force->side() == GD::SidePlayedByHumanPlayerOnThisDevice();
}

bool NavalContextMenuAction::AuthorizedToOrganize() {
  auto hud = GD::hud();
  // A missing HUD blocks nothing: its authorization is asked only when there is one, while
  // MayChangeTheGame() is required either way.
  return MayChangeTheGame() && (!hud || hud->IsActionAuthorized(HUDAuthorizationType::OrganizeForce));
}

// True while a hex pick is under way on the map. The merge, pick-up and interception settings rows
// step aside during one; no view or no selector counts as no pick.
bool NavalContextMenuAction::Picking() {
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  return selector && selector->Started();
}

// The organize event is a shared object that may still hold forces from an earlier use, so it is
// cleared before the mode and the fleet are set.
void NavalContextMenuAction::OpenOrganize(OrganizeTFModeType mode) const {
  auto organize = GE::GetOrCreate<OrganizeForceGameEvent>();
  organize->ClearForces();
  // The mode forgets the fleet it carried, so the fleet is given after it.
  organize->SetMode(mode);
  organize->SetDetachingNavalForce(_Force);
  // The event is filled before the window is shown, so the window can read it on opening. Without
  // a HUD or such a window, the event is still set but nothing opens.
  auto* hud = HUDManager::Instance();
  if (auto* window = hud ? hud->WindowOf<OrganizeTaskForceWindowKind>() : nullptr) hud->ShowWindow(window);
}

void NavalContextMenuAction::HideMenu() {
  if (auto* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

// --- Moving and organising -------------------------------------------------------------------------

bool ContextMenuActionNavalMove::ShouldBeVisible() const {
  // Among the rows that organise or move fleets, this one is tied to the naval movement segment
  // here; detach, merge, pick-up and load leave timing to the fleet's own May... tests.
  return HumanFleet() && MayChangeTheGame() && _Force->MayMove(false) && SegmentIs<NavalMovementSegment>();
}

void ContextMenuActionNavalMove::OnClick() {
  PlayClick();
  auto* hud = HUDManager::Instance();
  if (hud && _Force) hud->ShowNavalMoveWindow(_Force);
}

bool ContextMenuActionNavalDetach::ShouldBeVisible() const {
  return HumanFleet() && _Force->MayDetach() && AuthorizedToOrganize();
}

void ContextMenuActionNavalDetach::OnClick() {
  PlayClick();
  OpenOrganize(OrganizeTFModeType::NavalDetach);
}

bool ContextMenuActionNavalMerge::ShouldBeVisible() const {
  // The cheap refusals come first, so the fleets are walked only when the bound fleet could merge
  // at all.
  if (Picking() || !HumanFleet() || !_Force->MayMerge() || !AuthorizedToOrganize()) return false;
  int mergeable = 0;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->side() == _Force->side() && fleet->InSamePlaceAs(*_Force) && fleet->MayMerge()) ++mergeable;
  // The bound fleet is counted too when it is in the list, so one is not enough. A fleet alone in
  // port gives 1 and no row; with one other mergeable fleet of its side in the same place the
  // count is 2 and the row appears.
  return mergeable > 1;
}

void ContextMenuActionNavalMerge::OnClick() {
  PlayClick();
  OpenOrganize(OrganizeTFModeType::NavalMerge);
}

bool ContextMenuActionNavalEnRoutePickUp::ShouldBeVisible() const {
  return !Picking() && HumanFleet() && _Force->MayPickUp() && AuthorizedToOrganize();
}

void ContextMenuActionNavalEnRoutePickUp::OnClick() {
  // A pick-up takes fleets first: the fleets' snapshot before the land forces'.
  GD::RecordNavalForceSnapshot();
  // Both snapshots are taken before the organize window opens, so they hold the forces as they
  // were before the player changes anything there.
  GD::RecordForceSnapshot();
  PlayClick();
  OpenOrganize(OrganizeTFModeType::NavalMergePickUp);
}

bool ContextMenuActionLoad::ShouldBeVisible() const {
  // A fleet for which unloading is to be displayed instead does not get the load row, even if it
  // may still load.
  return HumanFleet() && _Force->MayLoad() && !_Force->DisplayUnloadActionRatherLoadAction() && AuthorizedToOrganize();
}

void ContextMenuActionLoad::OnClick() {
  PlayClick();
  // A load takes land forces aboard: their snapshot before the fleets'.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  OpenOrganize(OrganizeTFModeType::Load);
}

void ContextMenuActionUnload::OnClick() {
  PlayClick();
  // Same order as in the load click, land forces first and fleets second, and both before the
  // window opens.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  OpenOrganize(OrganizeTFModeType::Unload);
}

// --- Interception, pursuit, retreat ----------------------------------------------------------------

bool ContextMenuActionNavalInterceptionSettings::ShouldBeVisible() const {
  // This row asks for the Interception authorization instead of the OrganizeForce one, so the
  // interface can block one and leave the other. As elsewhere, no HUD means no block.
  auto hud = GD::hud();
  return !Picking() && HumanFleet() && MayChangeTheGame() &&
         (!hud || hud->IsActionAuthorized(HUDAuthorizationType::Interception));
}

void ContextMenuActionNavalInterceptionSettings::OnClick() {
  PlayClick();
  if (auto* hud = HUDManager::Instance()) hud->ShowNavalInterceptionSettings(_Force);
}

void NavalInterceptionRollAction::Set(const std::shared_ptr<NavalForce>& force) {
  NavalContextMenuAction::Set(force);
  // The die is reset on each binding, so a row that is not offered for this fleet does not keep
  // the number of the previous one. The base Set must run first: offered() and _Force are read
  // just below.
  die = ContextMenuRowDie{};
  if (offered() && _Force) {
    auto nation = _Force->MainNation();
    // The roll is computed for the sea area the fleet is in, and the die takes the colour of its
    // main nation, or white when it has none.
    die = ContextMenuRowDie::For(_Force->MinimumRollToIntercept(_Force->seaAreaName),
                                 nation ? nation->color() : ::Color{1, 1, 1, 1});
  }
}

bool ContextMenuActionStationaryInterception::ShouldBeVisible() const {
  return HumanFleet() && MayChangeTheGame() && _Force->MayIntercept(true);
}

void ContextMenuActionStationaryInterception::OnClick() {
  PlayClick();
  if (auto hud = GD::hud()) hud->ShowInterceptionWindow(_Force);
  HideMenu();
}

bool ContextMenuActionPursuit::ShouldBeVisible() const {
  return HumanFleet() && MayChangeTheGame() && _Force->MayPursue();
}

void ContextMenuActionPursuit::OnClick() {
  PlayClick();
  // The map is brought to the fleet before the interception window opens. A fleet at sea is looked
  // up by sea area in the sea boxes view, any other by its hex on the main map. The else branch is
  // also reached with no fleet, hence the second test of _Force.
  if (_Force && _Force->AtSea()) {
    if (auto boxes = SceneViews::SeaAreasView()) boxes->CenterMapOn(_Force->seaAreaName);
  } else if (auto view = GD::mapView(); view && _Force) {
    view->CenterOnBaryCenterHex({_Force->hexNumber()});
  }
  if (auto hud = GD::hud()) hud->ShowInterceptionWindow(_Force);
  HideMenu();
}

bool ContextMenuActionNavalRetreat::ShouldBeVisible() const {
  // Offered on an obligation, not an option: the fleet must withdraw, as opposed to the may-tests
  // of the other rows.
  return HumanFleet() && MayChangeTheGame() && _Force->MustWithdraw();
}

void ContextMenuActionNavalRetreat::OnClick() {
  PlayClick();
  NavalMoveManager::Retreat(_Force);
  HideMenu();
}

// --- Blockade --------------------------------------------------------------------------------------

bool ContextMenuActionRunTheBlockade::ShouldBeVisible() const {
  // These tests also guard the port lookup, which dereferences _Force.
  if (!HumanFleet() || !MayChangeTheGame() || !_Force->MayRunTheBlockade()) return false;
  // Without a blockading fleet there is nothing to run past: the row is not offered.
  auto port = Port::GetPortAtHex(_Force->hexNumber());
  return port && port->BlockadedBy();
}

void ContextMenuActionRunTheBlockade::OnClick() {
  PlaySound("SND_Movement_Naval_Sailships");
  // The port and its blockaders are looked up again instead of being kept from the visibility
  // test, since a const test stores nothing and the click needs the fleet itself.
  auto port = _Force ? Port::GetPortAtHex(_Force->hexNumber()) : nullptr;
  auto blockaders = port ? port->BlockadedBy() : nullptr;
  if (!blockaders) {
    LogUtil::LogMessage("ContextMenuActionRunTheBlockade.OnClick: no fleet blockades the port on hex " +
                        std::to_string(_Force ? _Force->hexNumber() : -1) + "; nothing to run");
    // Leaves before HideMenu, so the menu stays open when there is nothing to run. The attack row
    // closes it before this check.
    return;
  }
  // The HUD gives the direction: out of the port for a fleet in it, into it from the sea.
  if (auto hud = GD::hud()) hud->ShowBlockadeWindow(_Force, blockaders);
  HideMenu();
}

bool ContextMenuActionAttackTheBlockade::ShouldBeVisible() const {
  // Stricter than running the blockade: the fleet must also have squadron steps and be blockaded
  // at port. A fleet with 0 squadron steps may therefore be offered the run but not the attack.
  if (!HumanFleet() || !MayChangeTheGame() || !_Force->MayRunTheBlockade() || _Force->SquadronSteps() <= 0 ||
      !_Force->IsBlockadedAtPort(true))
    return false;
  auto port = Port::GetPortAtHex(_Force->hexNumber());
  return port && port->BlockadedBy();
}

void ContextMenuActionAttackTheBlockade::OnClick() {
  PlaySound("SND_Movement_Naval_Sailships");
  HideMenu();
  auto port = _Force ? Port::GetPortAtHex(_Force->hexNumber()) : nullptr;
  auto blockaders = port ? port->BlockadedBy() : nullptr;
  if (!blockaders) {
    LogUtil::LogMessage("ContextMenuActionAttackTheBlockade.OnClick: no fleet blockades the port on hex " +
                        std::to_string(_Force ? _Force->hexNumber() : -1) + "; no battle");
    return;
  }
  auto battle = NavalBattle::Init(_Force, blockaders, false);
  // No battle means there is nothing to fill in, and the sequence is not run.
  if (!battle) return;
  // The blockaded side and the direction are set before the sequence runs, so that whatever it
  // starts finds the battle complete. The direction is Exit because the row is offered to a fleet
  // blockaded in its port.
  battle->blockadedSide = _Force->side();
  battle->blockadeRunDirection = RunTheBlockadeDirection::Exit;
  // With a naval battle now current, the naval movement segment hands over to the side's combat.
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

// --- The Irish landing -----------------------------------------------------------------------------

namespace {

// Decides which cargo can land: French land units, except tokens. The visibility test and the
// click share it, so the row is offered only when the click would find a unit to put ashore. A
// null unit is refused.
bool LandsInIreland(const std::shared_ptr<LandUnit>& unit) {
  return unit && unit->nationType() == NationType::FR && !std::dynamic_pointer_cast<TokenUnit>(unit);
}

}  // namespace

bool ContextMenuActionIrishRebellion::ShouldBeVisible() const {
  auto campaign = std::dynamic_pointer_cast<TheGrandCampaign>(GD::scenario());
  if (!campaign || !_Force) return false;
  auto war = campaign->ForeignWar(ForeignWarType::IrishRebellion);
  // The rebellion must still be at peace, so the row disappears once the war has another status.
  if (!war || war->status != ForeignWarStatus::Peace || !SegmentIs<NavalMovementSegment>()) return false;
  // The fleet must be in the Atlantic with some movement left; an allowance of exactly 0 is
  // refused.
  if (!HumanFleet() || !MayChangeTheGame() || _Force->seaAreaName != SeaAreaName::AtlanticOcean ||
      _Force->MovementAllowanceRemaining() <= 0)
    return false;
  auto cargo = _Force->Cargo();
  if (!cargo) return false;
  // One unit able to land is enough; the rest of the cargo does not matter here.
  for (const auto& unit : cargo->ToList())
    if (LandsInIreland(unit)) return true;
  return false;
}

void ContextMenuActionIrishRebellion::OnClick() {
  PlayClick();
  auto campaign = std::dynamic_pointer_cast<TheGrandCampaign>(GD::scenario());
  auto war = campaign ? campaign->ForeignWar(ForeignWarType::IrishRebellion) : nullptr;
  if (!war || !_Force) {
    LogUtil::LogMessage("ContextMenuActionIrishRebellion.OnClick: no Irish rebellion to land in; nothing landed");
    return;
  }
  // The landing goes ship by ship, not through the fleet's combined cargo, because each ship has
  // to give up its own units. A ship with two French units and a token lands the two and keeps the
  // token.
  for (const auto& ship : _Force->GetNavalUnits()) {
    if (!ship || !ship->Cargo()) continue;
    auto landed = std::make_shared<LandUnitGroup>();
    for (const auto& unit : ship->Cargo()->ToList())
      if (LandsInIreland(unit)) landed->Add(unit);
    if (landed->Count() == 0) continue;
    // Units leave the ship before they join the war, so they are not held in both places at once.
    // The group is gathered first, which keeps the removal out of the loop over the cargo.
    ship->RemoveCargo(landed);
    war->AddLandUnits(landed);
  }
  // Called once after the loop, when the troops of the whole fleet have been handed over.
  war->Prepare();
  war->AddLogEvent(0, 0, "ForeignWar_IrishRebellion_Landing", true);
  // The fleet's cargo has changed, so its display is brought up to date.
  if (auto display = SceneViews::NavalForceDisplay()) display->Synchronize(_Force, true);
  HideMenu();
}

// --- Undo ------------------------------------------------------------------------------------------

bool ContextMenuActionUndoNavalMove::ShouldBeVisible() const { return MayUndoNavalMoves(2); }

void ContextMenuActionUndoNavalMove::OnClick() {
  PlayClick();
  // The local copy keeps the fleet object alive through the undo, even if the row is bound to
  // something else meanwhile.
  auto fleet = _Force;
  if (!fleet) return;
  // The undo rebuilds every fleet as a new object: the place is read before it.
  const SeaAreaName sea = fleet->seaAreaName;
  const int hex = fleet->hexNumber();
  NavalMoveManager::UndoMove(fleet);
  HideArrows();
  HideMenu();
  // The map centres on the place read before the undo, where the fleet stood at the click, not on
  // where the undo puts it back. A sea area of None means the fleet is on a hex.
  if (sea != SeaAreaName::None) {
    if (auto boxes = SceneViews::SeaAreasView()) boxes->CenterMapOn(sea);
  } else if (auto view = GD::mapView()) {
    view->CenterOnBaryCenterHex({hex});
  }
}

// The fleet is ignored and not stored, so _Force must not be relied on in this class. The row is
// offered from the snapshot count and the phase alone.
void ContextMenuActionUndoAllNavalMoves::Set(const std::shared_ptr<NavalForce>&) { Offer(ShouldBeVisible()); }

bool ContextMenuActionUndoAllNavalMoves::ShouldBeVisible() const { return MayUndoNavalMoves(3); }

void ContextMenuActionUndoAllNavalMoves::OnClick() {
  PlayClick();
  // Concerns every fleet, so unlike the single undo it has no place to centre the map on.
  NavalMoveManager::UndoAllMoves();
  HideArrows();
  HideMenu();
}

// --- The rows ------------------------------------------------------------------------------------

void NavalCommands::AddRows(engine::SceneObject* actions) {
  using C = ContextMenuActionComponent;
  // Each row takes a label key and a tooltip key. Some labels use the general Force_Menu_ keys
  // while their tooltips have the naval ones, so changing such a label's text can reach beyond
  // this menu.
  C::AddRow<ContextMenuActionNavalMove>(actions, "NavalForce_Menu_Move", "NavalForce_Menu_Move_Tooltip");
  C::AddRow<ContextMenuActionNavalDetach>(actions, "Force_Menu_Detach", "NavalForce_Menu_Detach_Tooltip");
  C::AddRow<ContextMenuActionNavalMerge>(actions, "NavalForce_Menu_Merge", "NavalForce_Menu_Merge_Tooltip");
  C::AddRow<ContextMenuActionNavalEnRoutePickUp>(actions, "NavalForce_Menu_PickUp", "NavalForce_Menu_PickUp_Tooltip");
  C::AddRow<ContextMenuActionLoad>(actions, "Force_Menu_Load", "NavalForce_Menu_Load_Tooltip");
  C::AddRow<ContextMenuActionUnload>(actions, "NavalForce_Menu_Unload", "NavalForce_Menu_Unload_Tooltip");
  C::AddRow<ContextMenuActionNavalInterceptionSettings>(actions, "NavalForce_Menu_Interception",
                                                        "NavalForce_Menu_Interception_Tooltip");
  C::AddRow<ContextMenuActionStationaryInterception>(actions, "NavalForce_Menu_StationaryInterception",
                                                     "NavalForce_Menu_StationaryInterception_Tooltip");
  C::AddRow<ContextMenuActionPursuit>(actions, "NavalForce_Menu_Pursuit", "NavalForce_Menu_Pursuit_Tooltip");
  C::AddRow<ContextMenuActionNavalRetreat>(actions, "NavalForce_Menu_Retreat", "NavalForce_Menu_Retreat_Tooltip");
  C::AddRow<ContextMenuActionRunTheBlockade>(actions, "Force_Menu_RunTheBlockade",
                                             "NavalForce_Menu_RunTheBlockade_Tooltip");
  C::AddRow<ContextMenuActionAttackTheBlockade>(actions, "NavalForce_Menu_AttackTheBlockade",
                                                "NavalForce_Menu_AttackTheBlockade_Tooltip");
  C::AddRow<ContextMenuActionIrishRebellion>(actions, "NavalForce_Menu_IrishRebellion",
                                             "NavalForce_Menu_IrishRebellion_Tooltip");
  C::AddRow<ContextMenuActionUndoNavalMove>(actions, "NavalForce_Menu_Undo", "NavalForce_Menu_Undo_Tooltip");
  C::AddRow<ContextMenuActionUndoAllNavalMoves>(actions, "NavalForce_Menu_UndoAll", "NavalForce_Menu_UndoAll_Tooltip");
}

void NavalCommands::AddRowsTo(HUDContextMenuMap* menu) {
  if (!menu) return;
  auto pages = engine::SceneObjectExtensions::GetComponentsInChildren<HUDContextMenuMapDetailsSea>(menu->Object());
  // Only the first sea page found is used. A menu without one, or with no actions object, is left
  // as it is.
  if (pages.empty() || !pages.front()->_Actions) return;
  auto* actions = pages.front()->_Actions.Get();
  AddRows(actions->Object());
  // The rows must exist before they are collected, so this comes after AddRows.
  actions->CollectRows();
}
