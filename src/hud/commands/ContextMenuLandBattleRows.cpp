// The battle rows of a land force's page, and the hex picking four of them start.
#include <algorithm>
#include <string>

#include "channels/BattleGameEvent.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/dialogs/BattleEntryDialogs.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "view/HexGridView.h"
#include "view/MapSelector.h"
#include "widgets/ScreenUtil.h"

using segment_rules::CurrentSegmentIs;

namespace {

// With no current segment this is false, so the rows that test it are not offered when nothing is
// running.
bool SegmentSideIs(SideType side) {
  auto segment = segment_rules::CurrentSegment();
  return segment && segment->side == side;
}

// The null test must come first, since the hooks are reached through the scenario; without a
// scenario an option counts as not played.
bool OptionPlayed(OptionType option) {
  auto scenario = GD::scenario();
  return scenario && hooks::Core(scenario)->IsOptionPlayed(option);
}

// Gives null when there is no map view, so each caller tests the result before using it.
std::shared_ptr<IMapSelector> MapSelectorOfTheMap() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}

// Dialog picks the sub window by its type. The dialog is filled through Set before it is shown, so
// it never appears with the force and battle of an earlier use. A null force or battle ends the
// call quietly, which lets the rows pass on the result of a lookup without testing it themselves.
template <class Dialog>
void OpenEntryDialog(const std::shared_ptr<LandForce>& force, const std::shared_ptr<LandBattle>& battle) {
  HUDManager* hud = HUDManager::Instance();
  Dialog* dialog = hud ? hud->GetSubWindow<Dialog>() : nullptr;
  if (!dialog || !force || !battle) return;
  dialog->Set(force, battle);
  hud->ShowSubWindow(dialog, true);
}

}  // namespace

// --- Hex picking -------------------------------------------------------------------------------

std::string ContextMenuLandPickingRow::StopSound() const {
  // Without a force the name is empty, and OnStopSelector takes an empty name to mean that no
  // sound is played.
  auto force = Force();
  return force ? force->MovementSoundClipName() : std::string();
}

// Takes over the map's one selector for this row. It is cleared before the row's own settings and
// callbacks go in, and started last, so that onStart already finds its callback and can mark the
// candidate hexes.
void ContextMenuLandPickingRow::StartPicking() {
  auto selector = MapSelectorOfTheMap();
  if (!selector) return;
  selector->Clear();
  selector->InspectMapPiecesOnMouseOverStacks = false;
  // The callbacks capture a raw this but are held by the selector, which can outlive the row. Each
  // one tests this handle before it touches the row. A row without an object gets an empty handle,
  // so its callbacks do nothing.
  engine::Handle<engine::SceneObject> alive = Object() ? Object()->GetHandle() : engine::Handle<engine::SceneObject>{};
  selector->onStart = [this, alive] {
    if (alive) OnStartSelector();
  };
  selector->onSelect = [this, alive](int hex, bool) {
    if (alive) OnSelect(hex);
  };
  selector->onStop = [this, alive] {
    if (alive) OnStopSelector();
  };
  // SetType is called on the concrete class, hence the cast; any other implementation of the
  // interface is started with the type it has.
  if (auto* picker = dynamic_cast<MapSelector*>(selector.get())) picker->SetType(MapSelectorType::None);
  selector->Start(L::Str(MessageKey()));
}

void ContextMenuLandPickingRow::OnStartSelector() {
  auto grid = GD::map();
  if (!grid) return;
  // The candidates are only highlighted here. Whether a clicked hex counts is decided separately
  // by Accepts, so a row that changes one of the two must keep the other in step.
  for (int hex : Candidates()) {
    auto cell = grid->HexWithNumber(hex);
    if (!cell) continue;
    cell->AddMoveStatus(CellMoveStatusType::Battle);
    // The select status is derived from the same move status as the line above, so the two marks
    // on the cell agree.
    cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(CellMoveStatusType::Battle));
    // A cell may have no view; its statuses are still set, and only the drawing is skipped.
    if (auto view = cell->view()) view->UpdateSelectStatus();
  }
}

// A negative hex, a refused hex or a lost force is ignored without stopping the selector, so the
// player can try another hex. Act runs only after these tests and may rely on them.
void ContextMenuLandPickingRow::OnSelect(int hex) {
  if (!Force() || hex < 0 || !Accepts(hex)) return;
  Act(hex);
}

// Puts the screen back after picking: the selector and the hex marks are cleared, the command
// panel returns and the menu is refreshed. The Act methods get here by stopping the selector, so
// they need not undo the highlighting themselves.
void ContextMenuLandPickingRow::OnStopSelector() {
  std::string sound = StopSound();
  if (!sound.empty()) PlaySound(sound);
  if (auto selector = MapSelectorOfTheMap()) selector->Clear();
  if (auto hud = GD::hud()) hud->ShowCommandPanel(true);
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  // The row sits somewhere below its page, so the parents are climbed until the first page is
  // found. That page is given the force again because an accepted hex may have changed what its
  // rows should offer.
  for (engine::SceneObject* at = Object(); at; at = at->Parent())
    if (auto* page = at->GetComponent<HUDContextMenuMapDetailsLand>()) {
      if (auto force = Force()) page->Set(force);
      break;
    }
  RefreshLandMenu();
}

namespace {

// Stopping leads to OnStopSelector through the onStop callback, so whatever that method should see
// must be done before this call.
void StopTheSelector() {
  if (auto selector = MapSelectorOfTheMap()) selector->Stop();
}

}  // namespace

// --- Attack ------------------------------------------------------------------------------------

bool ContextMenuActionLandAttack::Offered(LandForce& force) const {
  // The side is compared with the sequence's active side here, not with the side of the current
  // segment as in the option rows below.
  auto sequence = GD::GameSequence();
  return IsHumanSide(force) && sequence && sequence->ActiveSide() == force.GetSide() && force.MayAttack();
}

// There are three outcomes. A battle already started from this hex is joined at once, a single
// target is attacked at once, and anything else goes to hex picking. With targets 1204 and 1205,
// for example, the size is 2 and the player must choose.
void ContextMenuActionLandAttack::OnClick() {
  PlayClick();
  auto force = Force();
  if (!force) return;
  auto started = LandBattle::GetBattleStartedFromHex(force->hexNumber());
  // The battle found must have this very hex as its attack hex; otherwise the click goes on as a
  // new attack.
  if (started && started->attackHexNumber == force->hexNumber()) {
    force->StartBattle(*started);
    RedrawCommitted(*started);
    RefreshLandMenu();
    return;
  }
  auto hexes = force->AttackableHexes();
  if (hexes.size() == 1) {
    auto battle = LandBattle::Init(force, hexes.front());
    // All committed forces are redrawn, not just the attacker, because the battle also changes how
    // the other forces in it stand.
    if (battle) RedrawCommitted(*battle);
    RefreshLandMenu();
    GE::GetOrCreate<BattleGameEvent>()->SendStartLandBattle();
    return;
  }
  StartPicking();
}

std::vector<int> ContextMenuActionLandAttack::Candidates() const {
  auto force = Force();
  return force ? force->AttackableHexes() : std::vector<int>{};
}

// The rule is asked again at the moment of the click and not read from the highlighted list.
bool ContextMenuActionLandAttack::Accepts(int hex) const {
  auto force = Force();
  return force && force->MayAttackHex(hex);
}

// The battle is set up before the selector stops, so the page that OnStopSelector fills again
// already shows the force as committed. The event goes out last, when battle and menu are both up
// to date.
void ContextMenuActionLandAttack::Act(int hex) {
  auto force = Force();
  auto battle = LandBattle::Init(force, hex);
  if (battle) RedrawCommitted(*battle);
  RefreshLandMenu();
  StopTheSelector();
  GE::GetOrCreate<BattleGameEvent>()->SendStartLandBattle();
}

// An attack can be taken back only while combat is being declared. Pincer battles are excluded,
// and so is a force that has already attempted a pincer attack, even if its present battle is an
// ordinary one.
bool ContextMenuActionCancelLandAttack::Offered(LandForce& force) const {
  if (!CurrentSegmentIs<DeclareCombatSegment>()) return false;
  auto battle = force.CommittedBattle();
  return battle && !battle->IsPincerAttack() && !force.hasAttemptedAPincerAttack;
}

void ContextMenuActionCancelLandAttack::OnClick() {
  PlayClick();
  auto force = Force();
  auto battle = force ? force->CommittedBattle() : nullptr;
  if (!battle) return;
  battle->Cancel();
  GE::GetOrCreate<BattleGameEvent>()->SendCancelLandBattle();
}

// --- Join and pincer ---------------------------------------------------------------------------

std::vector<std::shared_ptr<LandBattle>> ContextMenuActionJoinLandBattle::JoinableBattles() const {
  // OnClick and Candidates both use this list, so the number of battles that decides whether to
  // pick matches the hexes that get highlighted.
  std::vector<std::shared_ptr<LandBattle>> battles;
  auto force = Force();
  if (!force) return battles;
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && force->MayJoinBattle(*battle)) battles.push_back(battle);
  return battles;
}

bool ContextMenuActionJoinLandBattle::Offered(LandForce& force) const {
  return IsHumanSide(force) && force.MayJoinABattle();
}

// A row that is not offered gets an empty die, so a roll worked out for an earlier force does not
// linger.
void ContextMenuActionJoinLandBattle::Prepare(LandForce& force, bool offered) {
  die = offered ? DieFor(force, force.MinimumRollToJoinBattle()) : ContextMenuRowDie{};
}

// Nothing is joined here: the click only leads to the dialog. One battle opens it directly; with
// none or several the hex picking starts.
void ContextMenuActionJoinLandBattle::OnClick() {
  PlayClick();
  auto battles = JoinableBattles();
  if (battles.size() == 1) {
    OpenEntryDialog<JoinBattleSubWindow>(Force(), battles.front());
    return;
  }
  StartPicking();
}

// Each battle is represented by its defence hex. Two joinable battles defended in 310 and 415 give
// the list 310, 415.
std::vector<int> ContextMenuActionJoinLandBattle::Candidates() const {
  std::vector<int> hexes;
  for (const auto& battle : JoinableBattles()) hexes.push_back(battle->defenseHexNumber);
  return hexes;
}

bool ContextMenuActionJoinLandBattle::Accepts(int hex) const {
  return LandBattle::GetBattleFromInitialHexes(hex) != nullptr;
}

// The selector is stopped before the dialog opens, so that the command panel and the menu are
// restored first and the dialog comes up on top of the finished screen.
void ContextMenuActionJoinLandBattle::Act(int hex) {
  auto battle = LandBattle::GetBattleFromInitialHexes(hex);
  StopTheSelector();
  OpenEntryDialog<JoinBattleSubWindow>(Force(), battle);
}

// Besides the option and the running segment, the force must be on the ProFrench side; the other
// side never gets this row.
bool ContextMenuActionManoeuvreSurLesArrieres::Offered(LandForce& force) const {
  return OptionPlayed(OptionType::ManoeuvreSurLesArrieres) && IsHumanSide(force) && SegmentSideIs(force.GetSide()) &&
         force.GetSide() == SideType::ProFrench && force.MayPincerAttack();
}

// The modifier is taken off the needed roll, so a positive one makes the attempt easier: a minimum
// of 5 with a modifier of 1 shows a 4.
void ContextMenuActionManoeuvreSurLesArrieres::Prepare(LandForce& force, bool offered) {
  die =
      offered ? DieFor(force, force.MinimumRollForAPincerAttack() - force.PincerAttackModifier()) : ContextMenuRowDie{};
}

// A pincer attack enters a battle that already exists, so the single hex is turned into its battle
// and not into a new one. If the lookup finds none, the dialog stays closed.
void ContextMenuActionManoeuvreSurLesArrieres::OnClick() {
  PlayClick();
  auto hexes = Candidates();
  if (hexes.size() == 1) {
    OpenEntryDialog<PincerAttackSubWindow>(Force(), GD::GetLandBattleByHex(hexes.front()));
    return;
  }
  StartPicking();
}

std::vector<int> ContextMenuActionManoeuvreSurLesArrieres::Candidates() const {
  auto force = Force();
  return force ? force->PincerAttackHexes() : std::vector<int>{};
}

bool ContextMenuActionManoeuvreSurLesArrieres::Accepts(int hex) const {
  auto force = Force();
  return force && force->MayPincerAttackAt(hex);
}

void ContextMenuActionManoeuvreSurLesArrieres::Act(int hex) {
  auto battle = GD::GetLandBattleByHex(hex);
  StopTheSelector();
  OpenEntryDialog<PincerAttackSubWindow>(Force(), battle);
}

// --- Counter-attack ------------------------------------------------------------------------------

bool ContextMenuActionCounterAttack::Offered(LandForce& force) const {
  return force.MayCounterAttack() && IsHumanSide(force);
}

// The false passed to CounterAttack makes the decision, and the cancel row passes true to take it
// back. The menu closes afterwards, whereas the cancel row keeps it open and refreshes it.
void ContextMenuActionCounterAttack::OnClick() {
  PlayClick();
  auto force = Force();
  auto battle = force ? force->CommittedBattle() : nullptr;
  if (!battle) return;
  battle->CounterAttack(false);
  RedrawCommitted(*battle);
  HideMenu();
}

// Offered to the side that turned its battle into a counter-attack, while its own counter-attack
// step runs, so that it can take the decision back.
bool ContextMenuActionCancelCounterAttack::Offered(LandForce& force) const {
  if (!IsHumanSide(force)) return false;
  auto battle = force.CommittedBattle();
  if (!battle || !battle->counterAttack) return false;
  return CurrentSegmentIs<CounterAttackSegment>() && SegmentSideIs(force.GetSide());
}

void ContextMenuActionCancelCounterAttack::OnClick() {
  PlayClick();
  auto force = Force();
  auto battle = force ? force->CommittedBattle() : nullptr;
  if (!battle) return;
  battle->CounterAttack(true);
  RedrawCommitted(*battle);
  RefreshLandMenu();
}

// --- Toggles -------------------------------------------------------------------------------------

void ContextMenuLandBattleToggle::Prepare(LandForce& force, bool) {
  auto battle = force.CommittedBattle();
  // The state is read from the battle each time the row is set. Without a battle it is false,
  // which also clears the value left by an earlier force.
  state_ = battle && BattleState(force, *battle);
}

// The value handed in by the widget is ignored. The battle is switched and then read back, so the
// battle remains the one source of the state, and Show brings the widget into line with it.
void ContextMenuLandBattleToggle::OnValueChanged(bool) {
  auto force = Force();
  if (!force) return;
  PlayClick();
  if (auto battle = force->CommittedBattle()) {
    Toggle(*force, *battle);
    state_ = BattleState(*force, *battle);
  }
  Show(offered());
}

bool ContextMenuActionCavalryCharge::Offered(LandForce& force) const {
  return OptionPlayed(OptionType::CavalryCharge) && IsHumanSide(force) && SegmentSideIs(force.GetSide()) &&
         force.MayCavalryCharge();
}

// The battle keeps a list of charging sides, so both sides can charge in the same battle and each
// sees only its own choice.
bool ContextMenuActionCavalryCharge::BattleState(const LandForce& force, const LandBattle& battle) const {
  return std::find(battle.cavalryCharge.begin(), battle.cavalryCharge.end(), force.GetSide()) !=
         battle.cavalryCharge.end();
}

// Adds the side if it is absent and removes it if present. Because it is added only when absent, a
// side is listed once and a single erase is enough: an empty list becomes one entry, and the next
// click empties it again.
void ContextMenuActionCavalryCharge::Toggle(const LandForce& force, LandBattle& battle) {
  auto found = std::find(battle.cavalryCharge.begin(), battle.cavalryCharge.end(), force.GetSide());
  if (found != battle.cavalryCharge.end())
    battle.cavalryCharge.erase(found);
  else
    battle.cavalryCharge.push_back(force.GetSide());
}

bool ContextMenuActionFrenchImperialGuard::Offered(LandForce& force) const {
  return OptionPlayed(OptionType::FrenchImperialGuard) && IsHumanSide(force) && SegmentSideIs(force.GetSide()) &&
         force.MayCommitFrenchGuard();
}

// The guard is one flag for the whole battle, so the force is not consulted here, unlike with the
// cavalry charge.
bool ContextMenuActionFrenchImperialGuard::BattleState(const LandForce&, const LandBattle& battle) const {
  return battle.frenchImperialGuard;
}

void ContextMenuActionFrenchImperialGuard::Toggle(const LandForce&, LandBattle& battle) {
  battle.frenchImperialGuard = !battle.frenchImperialGuard;
}

// --- Withdrawal and advance ------------------------------------------------------------------------

bool ContextMenuActionWithdraw::Offered(LandForce& force) const {
  // The segment decides which rule applies. City shelter and voluntary withdrawal have their own
  // tests; in any other segment the row appears only for a force that is obliged to withdraw.
  if (!IsHumanSide(force) || force.hasWithdrawn) return false;
  if (CurrentSegmentIs<CityShelterSegment>()) return force.MayWithdrawBeforeBattleRound();
  if (CurrentSegmentIs<VoluntaryWithdrawalSegment>())
    return force.MayWithDrawFromBattle() && force.MightVoluntaryWithdrawFromBattle();
  return force.MustWithdrawFromBattle();
}

namespace {

// The steps of a withdrawal click run in one go; a missing object ends them with a line in the
// technical log.
void Withdraw(const std::shared_ptr<LandForce>& force, bool bySea, bool resetClicks) {
  const char* click = bySea ? "Withdraw by sea" : "Withdraw";
  if (!force) {
    LogUtil::LogMessage(std::string(click) + ": the force is missing; the remaining steps are skipped",
                        engine::LogType::Warning);
    return;
  }
  // The cast also accepts a null map view and then gives null. The input steps are skipped in that
  // case, but the retreat still goes ahead.
  auto* view = dynamic_cast<HexGridView*>(GD::mapView().get());
  // The two callers treat the click differently: by land the click input is reset, while by sea
  // the next pointer release is disabled, and that only on mobile.
  if (resetClicks && view) view->ResetClickInput();
  if (!resetClicks && view && ScreenUtil::IsMobile()) view->DisableNextPointerUp(true);
  ContextMenuActionComponent::PlayClick();
  MoveManager::RetreatAllForcesFromHex(force->hexNumber(), force, bySea);
  if (HUDManager* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

}  // namespace

void ContextMenuActionWithdraw::OnClick() { Withdraw(Force(), false, true); }

bool ContextMenuActionWithdrawBySea::Offered(LandForce& force) const {
  auto scenario = GD::scenario();
  if (!IsHumanSide(force) || !scenario || !hooks::Movement(scenario)->MayForceWithdrawBySea(force)) return false;
  // In the movement segment a besieged position is enough. A force that is not besieged falls
  // through to the last line and needs an obligation to withdraw.
  if (CurrentSegmentIs<MovementSegment>() && force.InBesiegedPosition()) return true;
  if (CurrentSegmentIs<VoluntaryWithdrawalSegment>()) return force.MayWithDrawBySea();
  return force.MustWithdrawFromBattle();
}

void ContextMenuActionWithdrawBySea::OnClick() { Withdraw(Force(), true, false); }

bool ContextMenuActionAdvanceAfterCombat::Offered(LandForce& force) const {
  return IsHumanSide(force) && force.MayAdvanceAfterCombat(false) && !force.AdvanceAfterCombatOptions().empty();
}

// The hexes are stored when the row is prepared, and Accepts tests clicks against this stored
// list. Clearing it when the row is not offered makes Accepts refuse every hex.
void ContextMenuActionAdvanceAfterCombat::Prepare(LandForce& force, bool offered) {
  options = offered ? force.AdvanceAfterCombatOptions() : std::vector<int>{};
}

void ContextMenuActionAdvanceAfterCombat::OnClick() {
  // Picking starts from this same tap, so on mobile the next pointer release is disabled to keep
  // the lifted finger from passing for a click on the map.
  if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get()); view && ScreenUtil::IsMobile())
    view->DisableNextPointerUp(true);
  PlayClick();
  // Even a single hex is picked: the player confirms where the force goes.
  StartPicking();
}

bool ContextMenuActionAdvanceAfterCombat::Accepts(int hex) const {
  return std::find(options.begin(), options.end(), hex) != options.end();
}

// The force advances before the selector stops, so OnStopSelector fills the page with the force as
// it stands after the move.
void ContextMenuActionAdvanceAfterCombat::Act(int hex) {
  MoveManager::AdvanceAfterCombat(Force(), hex);
  StopTheSelector();
}

// --- Information on the battle ---------------------------------------------------------------------

bool ContextMenuActionLossChoice::Offered(LandForce& force) const {
  // This row only informs, so it has no test for the human side: a loss to be taken by either
  // side's force brings it up.
  if (!CurrentSegmentIs<VoluntaryWithdrawalSegment>()) return false;
  auto battle = force.CommittedBattle();
  return battle && battle->StepLoss(force.GetSide()) > 0;
}

bool ContextMenuActionLandBattleResult::Offered(LandForce& force) const {
  auto battle = force.CommittedBattle();
  auto scenario = GD::scenario();
  // The tutorial never shows the result row, whatever the state of the battle.
  if (!battle || ScenarioCore::IsTutorial(hooks::Core(scenario))) return false;
  auto segment = segment_rules::CurrentSegment();
  if (!segment || !std::dynamic_pointer_cast<LandCombatSegment>(segment)) return true;
  // Only a running round of the player's own hides the result: his side's segment, this battle as
  // the current one, and a game that is not read-only. If one of the three fails, for example
  // because another battle is being fought, the row stays.
  bool ownRoundRunning = segment->side == GD::SidePlayedByHumanPlayerOnThisDevice() &&
                         GD::currentLandBattle() == battle && !GD::ReadOnlyMode();
  return !ownRoundRunning;
}

void ContextMenuActionLandBattleResult::OnClick() {
  // Read before anything is hidden, because the calls below change the state of the selector and
  // the callback needs to know how things stood at the click.
  bool wasPicking = Picking();
  PlayClick();
  HideArrows();
  HideMenu();
  HUDManager* hud = Hud();
  if (hud) hud->ShowMapSelector(false, false);
  auto force = Force();
  auto battle = force ? force->CommittedBattle() : nullptr;
  if (!battle || !hud) return;
  GD::SetCurrentLandBattle(battle);
  // Only the flag is captured. The replay may end much later, so the callback fetches the HUD anew
  // and does nothing if it is gone.
  hud->ShowBattleReplay(battle, [wasPicking] {
    HUDManager* live = HUDManager::Instance();
    if (!live) return;
    // A picking interrupted by the replay gets its selector back; otherwise there is nothing to
    // resume and the current window is closed.
    if (wasPicking)
      live->ShowMapSelector(true, false);
    else
      live->HideCurrentWindow();
  });
}
