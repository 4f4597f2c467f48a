// The land rows of the context menu: the shared gates, the information, organisation, movement and undo rows.
#include "hud/commands/ContextMenuLandRows.h"

#include <string>

#include "channels/HUDGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveManagerSingleton.h"
#include "game/GameData.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/commands/ContextMenuReplayRows.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/Leader.h"
#include "view/HexGridView.h"
#include "widgets/WindowKinds.h"

using segment_rules::CurrentSegmentIs;

// --- Shared gates -----------------------------------------------------------------------------

void ContextMenuLandRow::Set(const std::shared_ptr<LandForce>& force) {
  // The force is stored first because ShouldBeVisible reads it through Force. Prepare runs even
  // when the row is not offered, which gives rows the chance to drop a die or a list of hexes from
  // an earlier force. Offer comes last, so a row is shown only after its content is ready.
  _Force = force;
  landForce_ = force;
  bool offer = ShouldBeVisible();
  if (force) Prepare(*force, offer);
  Offer(offer);
}

// The common gates are passed before the row's own rule is asked. Offered therefore gets a real
// force, and rows that change the game need not repeat the test for permission.
bool ContextMenuLandRow::ShouldBeVisible() const {
  auto force = Force();
  if (!force) return false;
  if (ChangesTheGame() && !MayChangeTheGame()) return false;
  return Offered(*force);
}

// Human means the side played on this device, so a side played by a person elsewhere does not
// count.
bool ContextMenuLandRow::IsHumanSide(const LandForce& force) {
  return force.GetSide() == GD::SidePlayedByHumanPlayerOnThisDevice();
}

// Asks who controls the movement of the force's main nation, which need not be the side of the
// force itself. The organisation and movement rows use this test where the battle rows use
// IsHumanSide. A force without a main nation fails it.
bool ContextMenuLandRow::MovementSideIsHuman(const LandForce& force) {
  auto nation = force.MainNation();
  return nation && nation->SideControllingMovement() == GD::SidePlayedByHumanPlayerOnThisDevice();
}

// True while the map selector runs, whichever row started it. Rows that would disturb a choice of
// hex use this to stay hidden meanwhile.
bool ContextMenuLandRow::Picking() {
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  return selector && selector->Started();
}

// Either of the two authorizations is enough. Without a HUD there is nothing to restrict the
// player, so the answer is yes.
bool ContextMenuLandRow::AuthorizedToOrganize() {
  auto hud = GD::hud();
  return !hud || hud->IsActionAuthorized(HUDAuthorizationType::OrganizeForce) ||
         hud->IsActionAuthorized(HUDAuthorizationType::OrganizeForce_Validate);
}

HUDManager* ContextMenuLandRow::Hud() { return HUDManager::Instance(); }

void ContextMenuLandRow::HideMenu() {
  if (HUDManager* hud = Hud()) hud->HideContextualMenu();
}

// The cast gives null both for a missing map view and for one of another class, so the call is
// harmless when there are no arrows to hide.
void ContextMenuLandRow::HideArrows() {
  if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) view->HideArrowPaths();
}

void ContextMenuLandRow::Redraw(const std::shared_ptr<LandForce>& force) {
  if (force) ForceDisplayManager::Synchronize(force, true);
}

// Goes through all forces the battle lists, since a decision about a battle affects more counters
// than the one whose menu is open.
void ContextMenuLandRow::RedrawCommitted(const LandBattle& battle) {
  for (const auto& force : battle.AllCommittedForces()) Redraw(force);
}

void ContextMenuLandRow::RefreshLandMenu() {
  if (auto hud = GD::hud()) hud->RefreshContextalMenuLand();
}

// The window takes its forces and mode from the channel, so the channel is emptied and filled
// before the window is shown. Forces left by an earlier opening would otherwise still be there.
void ContextMenuLandRow::OpenOrganize(OrganizeTFModeType mode, const std::shared_ptr<LandForce>& detaching) {
  auto channel = GE::GetOrCreate<OrganizeForceGameEvent>();
  channel->ClearForces();
  channel->SetMode(mode);
  // Only the three detaching modes name a force to take units from. In the merge modes the second
  // argument is ignored, and callers pass null.
  if (mode == OrganizeTFModeType::Detach || mode == OrganizeTFModeType::CityDetach ||
      mode == OrganizeTFModeType::SiegeDetach)
    channel->SetDetachingForce(detaching);
  if (HUDManager* hud = Hud()) hud->ShowWindow(hud->WindowOf<OrganizeTaskForceWindowKind>());
}

ContextMenuRowDie ContextMenuLandRow::DieFor(const LandForce& force, int neededRoll) {
  // The die takes the colour of the force's main nation, and white when there is none.
  auto nation = force.MainNation();
  return ContextMenuRowDie::For(neededRoll, nation ? nation->color() : ::Color(1, 1, 1, 1));
}

// --- Information and organisation -------------------------------------------------------------

bool ContextMenuActionTFName::Offered(LandForce& force) const { return IsHumanSide(force); }

// Builds the caption as who and where, each with fallbacks. The leader's name comes before the
// nation's, and the hex's name before its number: a leader A on the unnamed hex 1204 gives "A -
// 1204".
std::string ContextMenuActionTFName::Caption() const {
  auto force = Force();
  if (!force) return "";
  std::string who;
  if (auto leader = force->LeaderOnCounter())
    who = leader->DisplayedName();
  else if (auto nation = force->MainNation())
    who = nation->DisplayName();
  // This also catches a leader or a nation whose name is empty, not only the case where both are
  // missing.
  if (who.empty()) who = EnumName(force->nationType());
  std::string where;
  if (auto grid = GD::map()) where = grid->GetNameAtHex(force->hexNumber());
  if (where.empty()) where = std::to_string(force->hexNumber());
  return who.empty() ? where : who + " - " + where;
}

bool ContextMenuActionDemoralized::Offered(LandForce& force) const { return force.demoralizedLevel > 0; }

// The title is built anew for each force because it contains the level: level 2 gives the morale
// label with " -2" on the line below. At level 0 the text is written too, but Offered keeps the
// row hidden.
void ContextMenuActionDemoralized::Prepare(LandForce& force, bool) {
  _Title = L::Str("LandUnit_Morale") + "\n -" + std::to_string(force.demoralizedLevel);
}

bool ContextMenuActionFlip::Offered(LandForce& force) const { return IsHumanSide(force); }

void ContextMenuActionFlip::OnClick() {
  PlayClick();
  // The counters belong to the page and not to the row, so the parents are climbed to the nearest
  // page. A row outside a page does nothing.
  for (engine::SceneObject* at = Object(); at; at = at->Parent())
    if (auto* page = at->GetComponent<HUDContextMenuMapDetailsLand>()) {
      page->FlipCounters();
      return;
    }
}

// Detaching is closed while a hex is being picked, since it would change the force the pick is
// meant for.
bool ContextMenuActionDetach::Offered(LandForce& force) const {
  return !Picking() && MovementSideIsHuman(force) && force.MayDetach() && AuthorizedToOrganize();
}

void ContextMenuActionDetach::OnClick() {
  PlayClick();
  OpenOrganize(OrganizeTFModeType::Detach, Force());
}

bool ContextMenuActionMerge::Offered(LandForce& force) const {
  if (Picking() || !MovementSideIsHuman(force) || !force.MayMerge()) return false;
  // Merging takes at least two forces of the same side in the hex that may merge. A count of 1
  // fails the test below and 2 passes it.
  int mergeable = 0;
  for (const auto& other : LandForce::ForcesInHex(force.GetSide(), force.hexNumber(), false))
    if (other && other->MayMerge()) ++mergeable;
  return mergeable > 1 && AuthorizedToOrganize();
}

void ContextMenuActionMerge::OnClick() {
  PlayClick();
  OpenOrganize(OrganizeTFModeType::Merge, nullptr);
}

// The voluntary withdrawal step is ruled out by name, because the test for a battle round is not
// relied on to exclude it.
bool ContextMenuActionCity::Offered(LandForce& force) const {
  return CurrentSegmentIs<BattleRoundSegment>() && !CurrentSegmentIs<VoluntaryWithdrawalSegment>() &&
         IsHumanSide(force) && force.MaySeekShelterInCity();
}

// Chooses between joining a force in the city and sending a new one in. The loop counts the forces
// of this side in the hex and notes whether one is already inside.
void ContextMenuActionCity::OnClick() {
  PlayClick();
  auto force = Force();
  if (!force) return;
  int count = 0;
  bool oneInCity = false;
  for (const auto& other : GD::GetForces(false)) {
    if (!other || other->hexNumber() != force->hexNumber() || other->GetSide() != force->GetSide()) continue;
    ++count;
    oneInCity = oneInCity || other->inCity;
  }
  // Two forces with one in the city open the merge window. Two forces that are both outside, or a
  // single force wherever it stands, open the detach window with this force as the source.
  if (count > 1 && oneInCity)
    OpenOrganize(OrganizeTFModeType::CityMerge, nullptr);
  else
    OpenOrganize(OrganizeTFModeType::CityDetach, force);
}

bool ContextMenuActionSiege::Offered(LandForce& force) const {
  auto scenario = GD::scenario();
  // The scenario is tested before its hooks are asked, and it has a say of its own: a force that
  // may besiege gets no row if the city in its hex may not be besieged.
  return force.MaySiege() && IsHumanSide(force) && scenario &&
         hooks::Battles(scenario)->CityMayBeBesieged(force.hexNumber());
}

void ContextMenuActionSiege::OnClick() {
  PlayClick();
  OpenOrganize(OrganizeTFModeType::SiegeDetach, Force());
}

bool ContextMenuActionEndMove::Offered(LandForce& force) const {
  return !Picking() && MovementSideIsHuman(force) && force.MightMove() && CurrentSegmentIs<MovementSegment>();
}

void ContextMenuActionEndMove::OnClick() {
  PlayClick();
  auto force = Force();
  if (!force) return;
  // Ending the move also releases the leaders, so the counter is redrawn afterwards to show what
  // is left.
  force->EndMoveAndDetachAllLeaders();
  Redraw(force);
}

bool ContextMenuActionMobilize::Offered(LandForce& force) const {
  auto segment = segment_rules::CurrentSegment();
  // The segment must belong to the force's own side, so the row stays away during the other side's
  // mobilization and when no segment runs.
  return IsHumanSide(force) && segment && segment->side == force.GetSide() && force.MayMobilize();
}

void ContextMenuActionMobilize::Prepare(LandForce& force, bool offered) {
  die = offered ? DieFor(force, force.MinimumRollToMobilize()) : ContextMenuRowDie{};
}

// A die is rolled, so the dice sound replaces the usual click. The result may change the force,
// and the menu is closed instead of being refreshed.
void ContextMenuActionMobilize::OnClick() {
  PlaySound("battle_dice");
  if (auto force = Force()) force->Mobilize();
  HideMenu();
}

namespace {

bool IsFriendlyDisplay(const LandForce& force) {
  // Without shared data no force counts as friendly, which hides the rows that depend on it.
  auto data = GD::shared();
  return data && data->IsFriendlyDisplay(force);
}

// One unit of type P is enough, and the search stops there; null entries are passed over.
bool HoldsPartisans(const LandForce& force) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && unit->type() == LandUnitType::P) return true;
  return false;
}

// A step of the uninterrupted clicks that finds an object missing: the technical log hears of it and the
// remaining steps are skipped.
bool Missing(const char* click, const std::string& what) {
  LogUtil::LogMessage(std::string(click) + ": " + what + " is missing; the remaining steps are skipped",
                      engine::LogType::Warning);
  // The result is always true so that callers can write the failed condition, then && and this
  // call. The message is logged only if the condition holds, and the same expression then leads to
  // the return.
  return true;
}

}  // namespace

bool ContextMenuActionDisband::Offered(LandForce& force) const {
  return !GD::ReadOnlyMode() && IsFriendlyDisplay(force) && HoldsPartisans(force) &&
         CurrentSegmentIs<MovementSegment>();
}

// The partisans are first split off into a force of their own, because disbanding works on a whole
// force. The rest of the original force is left standing.
void ContextMenuActionDisband::OnClick() {
  PlaySound("SND_Order_Overrun");
  auto force = Force();
  if (!force && Missing("Disband", "the force")) return;
  auto partisans = force->GetAll([](const LandUnitPtr& unit) { return unit && unit->type() == LandUnitType::P; });
  // The selection may come back null or empty, and both end the click before the force is split.
  if ((!partisans || partisans->Count() == 0) && Missing("Disband", "the partisans")) return;
  auto detached = force->DetachSubForce(partisans);
  if (!detached && Missing("Disband", "the detached partisans")) return;
  detached->Disband();
  detached->CleanUp(true);
  // Both forces are cleaned up: the detached one has been disbanded, and the original has lost
  // units and may have none left.
  force->CleanUp(true);
  // The partisans are gone for good: no undo may bring them back.
  MoveManagerSingleton::StartUndoFromHere();
  HideMenu();
}

bool ContextMenuActionFlightToParis::Offered(LandForce& force) const {
  auto scenario = GD::scenario();
  // The cast gives null for a missing scenario as well as for another one, so the hooks on the
  // next line are reached only with a scenario. The event key makes the flight a single chance per
  // game, and a force that has already moved cannot use it.
  return !GD::ReadOnlyMode() && IsFriendlyDisplay(force) && dynamic_cast<TheGrandCampaign*>(scenario.get()) &&
         !hooks::Core(scenario)->events.contains(kEventKey) && force.HasLeader(LeaderName::Napoleon) &&
         CurrentSegmentIs<MovementSegment>() && !force.hasMoved;
}

// Everything the flight needs, from the force to the hex of Paris, is looked up before the first
// change to the game. A missing piece found in these checks thus leaves the army as it was.
void ContextMenuActionFlightToParis::OnClick() {
  PlaySound("SND_Elimination_Leader");
  auto force = Force();
  if (!force && Missing("Flight to Paris", "the force")) return;
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  if ((!scenario || !sequence || !grid) && Missing("Flight to Paris", "the game")) return;
  int paris = grid->GetHexFromName("Paris");
  // A negative number means that the map has no hex of that name.
  if (paris < 0 && Missing("Flight to Paris", "the hex of Paris")) return;
  // Only the leader Napoleon is selected. Units that are not leaders fail the cast, and other
  // leaders stay with the army.
  auto napoleon = force->GetAll([](const LandUnitPtr& unit) {
    auto leader = std::dynamic_pointer_cast<Leader>(unit);
    return leader && leader->leaderName == LeaderName::Napoleon;
  });
  if ((!napoleon || napoleon->Count() == 0) && Missing("Flight to Paris", "Napoleon")) return;
  // The presence of this key is what Offered tests to hide the row from now on. The value records
  // when it happened: turn 12 is stored as "12".
  hooks::Core(scenario)->events[kEventKey] = std::to_string(sequence->AbsoluteTurn());
  auto fled = force->DetachSubForce(napoleon);
  if (!fled && Missing("Flight to Paris", "the force of Napoleon")) return;
  // Napoleon is put on the hex directly, without a path, and his move is ended at once so that he
  // cannot travel on from Paris in the same movement.
  fled->SetHexNumber(paris);
  fled->EndMove(true);
  // The flight stands: no undo may bring Napoleon back to his army.
  MoveManagerSingleton::StartUndoFromHere();
  // Both counters have changed: the army has lost its leader, and a new force stands in Paris.
  Redraw(force);
  Redraw(fled);
  HideMenu();
}

// Makes one path for each of the force's combat step colours, by turning the colour into a major
// nation and looking up that nation's supply path. A colour without a stored path is skipped, so
// the result can be shorter than the list of colours or empty.
std::vector<std::vector<int>> ContextMenuActionSupplyPath::PathsToDraw(const LandForce& force) {
  std::vector<std::vector<int>> paths;
  for (const auto& color : force.CombatStepsColors()) {
    auto found = force.supplyPath.find(Nation::MajorNationTypeFromColor(color));
    if (found == force.supplyPath.end()) continue;
    // The stored path is copied before the force's own hex is added, so drawing leaves the supply
    // data unchanged. A path of 101, 102 for a force in 103 is drawn as 101, 102, 103.
    std::vector<int> path = found->second;
    path.push_back(force.hexNumber());
    paths.push_back(std::move(path));
  }
  return paths;
}

// A force with supply points of its own has no path worth showing. The row is for forces that have
// none and are still supplied, at least in part.
bool ContextMenuActionSupplyPath::Offered(LandForce& force) const {
  return force.SupplyPoints() == 0 && (force.IsFullySupplied() || force.IsPartyiallySupplied());
}

void ContextMenuActionSupplyPath::OnClick() {
  PlayClick();
  auto force = Force();
  if (!force) return;
  if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) view->ShowArrowPaths(PathsToDraw(*force));
  // The event is sent even when there is no map view to draw on, so listeners learn of the click
  // in any case.
  GE::GetOrCreate<HUDGameEvent>()->SendContextMenuSupplyPath();
}

void ContextMenuActionSupplyCheck::OnClick() {
  PlayClick();
  auto force = Force();
  if (!force) return;
  force->CheckSupply();
  Redraw(force);
}

namespace {

bool SetUpOrNoSegment() { return CurrentSegmentIs<SetUpSegment>(); }

// Missing data counts as no snapshots, which keeps both undo rows hidden.
int LandSnapshots() {
  auto data = GD::shared();
  return data ? data->forceSnapshotsCount() : 0;
}

}  // namespace

bool ContextMenuActionUndoMove::Offered(LandForce& force) const {
  // A single snapshot is not enough to undo a move; there must be at least two. With exactly two
  // only this row appears, and from three on the row for all moves joins it.
  return IsFriendlyDisplay(force) && PhaseSideIsHuman() && LandSnapshots() >= 2 && !SetUpOrNoSegment();
}

// The force is taken from the page the row sits on, and the row's own force serves only when there
// is no page above it. The undo therefore follows what the player is looking at.
std::shared_ptr<LandForce> ContextMenuActionUndoMove::PageForce() const {
  for (engine::SceneObject* at = Object(); at; at = at->Parent())
    if (auto* page = at->GetComponent<HUDContextMenuMapDetailsLand>()) return page->force();
  return Force();
}

// The force is read before the menu is hidden. The arrows are removed because they were drawn for
// a position that the undo has just changed.
void ContextMenuActionUndoMove::OnClick() {
  PlayClick();
  MoveManager::UndoMove(PageForce());
  HideArrows();
  HideMenu();
}

// The force is not looked at, because this undo concerns all moves and not just those of the force
// on the page.
bool ContextMenuActionUndoAllMoves::Offered(LandForce&) const {
  return PhaseSideIsHuman() && LandSnapshots() >= 3 && !SetUpOrNoSegment();
}

void ContextMenuActionUndoAllMoves::OnClick() {
  PlayClick();
  MoveManager::UndoAllMoves();
  HideArrows();
  HideMenu();
}

// --- The page's rows ------------------------------------------------------------------------------

void ContextMenuLandRows::AddTo(engine::SceneObject* actions) {
  using Row = ContextMenuActionComponent;
  // All rows are created once for the page, and each decides in Set whether it is shown. This row
  // and the next have an empty label because they write their own text, one in Caption and the
  // other in Prepare.
  Row::AddRow<ContextMenuActionTFName>(actions, "", "Force_Menu_TFName_Tooltip");
  Row::AddRow<ContextMenuActionDemoralized>(actions, "", "Force_Demoralized");
  Row::AddRow<ContextMenuActionLandAttack>(actions, "Force_Menu_Attack", "Force_Menu_Attack_Tooltip");
  Row::AddRow<ContextMenuActionCancelLandAttack>(actions, "Force_Menu_CancelAttack", "Force_Menu_CancelAttack_Tooltip");
  Row::AddRow<ContextMenuActionJoinLandBattle>(actions, "Force_Menu_JoinBattle", "Force_Menu_JoinBattle_Tooltip");
  // Rows that depend on a game option are added like the others; their Offered hides them when the
  // option is not played.
  Row::AddRow<ContextMenuActionManoeuvreSurLesArrieres>(actions, "Force_Menu_Pincer", "Force_Menu_Pincer_Tooltip");
  Row::AddRow<ContextMenuActionCounterAttack>(actions, "Force_Menu_CounterAttack", "Force_Menu_CounterAttack_Tooltip");
  Row::AddRow<ContextMenuActionCancelCounterAttack>(actions, "Force_Menu_CancelCounterAttack",
                                                    "Force_Menu_CancelCounterAttack_Tooltip");
  Row::AddRow<ContextMenuActionCavalryCharge>(actions, "Force_Menu_CavalryCharge", "Force_Menu_CavalryCharge_Tooltip");
  Row::AddRow<ContextMenuActionFrenchImperialGuard>(actions, "Force_Menu_ImperialGuard",
                                                    "Force_Menu_ImperialGuard_Tooltip");
  Row::AddRow<ContextMenuActionWithdraw>(actions, "Force_Menu_Withdraw", "Force_Menu_Withdraw_Tooltip");
  Row::AddRow<ContextMenuActionWithdrawBySea>(actions, "Force_Menu_WithdrawBySea", "Force_Menu_WithdrawBySea_Tooltip");
  Row::AddRow<ContextMenuActionAdvanceAfterCombat>(actions, "Force_Menu_AdvanceAfterCombat",
                                                   "Force_Menu_AdvanceAfterCombat_Tooltip");
  Row::AddRow<ContextMenuActionLossChoice>(actions, "Force_Menu_LossChoice", "Force_Menu_LossChoice_Tooltip");
  Row::AddRow<ContextMenuActionLandBattleResult>(actions, "Force_Menu_BattleResult", "Force_Menu_BattleResult_Tooltip");
  Row::AddRow<ContextMenuActionDetach>(actions, "Force_Menu_Detach", "Force_Menu_Detach_Tooltip");
  Row::AddRow<ContextMenuActionMerge>(actions, "Force_Menu_Merge", "Force_Menu_Merge_Tooltip");
  Row::AddRow<ContextMenuActionCity>(actions, "Force_Menu_City", "Force_Menu_City_Tooltip");
  Row::AddRow<ContextMenuActionSiege>(actions, "Force_Menu_Siege", "Force_Menu_Siege_Tooltip");
  Row::AddRow<ContextMenuActionEndMove>(actions, "Force_Menu_EndMove", "Force_Menu_EndMove_Tooltip");
  Row::AddRow<ContextMenuActionMobilize>(actions, "Force_Menu_Mobilize", "Force_Menu_Mobilize_Tooltip");
  Row::AddRow<ContextMenuActionDisband>(actions, "Force_Menu_Disband", "Force_Menu_Disband_Tooltip");
  Row::AddRow<ContextMenuActionFlightToParis>(actions, "Force_Menu_FlightToParis", "Force_Menu_FlightToParis_Tooltip");
  Row::AddRow<ContextMenuActionSupplyPath>(actions, "Force_Menu_SupplyPath", "Force_Menu_SupplyPath_Tooltip");
  Row::AddRow<ContextMenuActionSupplyCheck>(actions, "Force_Menu_SupplyCheck", "Force_Menu_SupplyCheck_Tooltip");
  Row::AddRow<ContextMenuActionFlip>(actions, "Force_Menu_Flip", "Force_Menu_Flip_Tooltip");
  Row::AddRow<ContextMenuActionUndoMove>(actions, "Force_Menu_UndoMove", "Force_Menu_UndoMove_Tooltip");
  Row::AddRow<ContextMenuActionUndoAllMoves>(actions, "Force_Menu_UndoAllMoves", "Force_Menu_UndoAllMoves_Tooltip");
  // The two replay rows are declared in their own header but are added here, so this list remains
  // the one place that fills the land page.
  Row::AddRow<ContextMenuActionReplayLandMove>(actions, "Force_Menu_ReplayLandMove",
                                               "Force_Menu_ReplayLandMove_Tooltip");
  Row::AddRow<ContextMenuActionReplayAllLandMoves>(actions, "Force_Menu_ReplayAllLandMoves",
                                                   "Force_Menu_ReplayAllLandMoves_Tooltip");
}
