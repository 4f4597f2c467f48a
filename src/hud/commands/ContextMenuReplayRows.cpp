// The move replays: temporary counters on the start hexes, slid along the recorded paths inside the hex picking.
#include "hud/commands/ContextMenuReplayRows.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "hud/HUDManager.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "view/AnimationManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapSelector.h"
#include "view/counters/MapPiece.h"

namespace {

HexGridView* MapView() { return dynamic_cast<HexGridView*>(GD::mapView().get()); }

// Gives null for a counter that is gone or already marked for destruction, so callers must test
// the result before using it.
MapPieceForce* CounterOf(const engine::Handle<engine::SceneObject>& handle) {
  engine::SceneObject* object = handle.Get();
  return object && !object->IsPendingDestroy() ? object->GetComponent<MapPieceForce>() : nullptr;
}

}  // namespace

bool ContextMenuReplayRow::IsReplayable(const LandForce& force) {
  if (land_force_replay::UsefulReplays(force).empty()) return false;
  return force.GetSide() == Side::Opposite(GD::SidePlayedByHumanPlayerOnThisDevice()) || force.IsNeutral();
}

// Depends only on the state of the game, not on the force: no replay in a tutorial or during
// set-up.
bool ContextMenuReplayRow::ReplayAllowedNow() const {
  auto scenario = GD::scenario();
  return !ScenarioCore::IsTutorial(hooks::Core(scenario)) && !segment_rules::CurrentSegmentIs<SetUpSegment>();
}

std::vector<MapPieceForce*> ContextMenuReplayRow::TemporaryCounters() const {
  std::vector<MapPieceForce*> counters;
  for (const auto& [force, paths] : replayed_)
    for (const auto& [handle, path] : paths)
      if (MapPieceForce* counter = CounterOf(handle)) counters.push_back(counter);
  return counters;
}

// Empties the list without destroying the counters in it, so Clear must have run before, or the
// old counters would stay on the map with nothing left to find them by.
void ContextMenuReplayRow::Build() {
  ++*generation_;
  replayed_.clear();
  HexGridView* view = MapView();
  for (const auto& force : ForcesToReplay()) {
    if (!force) continue;
    Counters counters;
    for (const auto& replay : land_force_replay::UsefulReplays(*force)) {
      if (!replay) continue;
      // The path is checked before it is dereferenced and stored with the counter below.
      replay->CheckHexPath();
      // A move whose start hex has no cell view gets no counter; the force's other moves are still
      // built.
      HexCellView* cell = view ? view->CellView(replay->startHex) : nullptr;
      if (!cell) continue;
      auto drawn = replay->BuildLandForce();
      auto* counter = drawn ? PM::Get<MapPieceForce>(nullptr) : nullptr;
      if (!counter) continue;
      drawn->hideOutOfSupply = true;
      counter->Set(drawn);
      // The row holds its own reference to the drawn force, released in Clear together with the
      // counters.
      drawn_.push_back(drawn);
      counters.emplace_back(counter->Object()->GetHandle(), *replay->hexPath);
      cell->Add(counter);
    }
    // The force is entered even if none of its moves produced a counter, because its real counter
    // is hidden next and the stop finds the forces to show again through this list.
    replayed_.emplace_back(force, std::move(counters));
    ForceDisplayManager::Hide(force);
  }
}

// Leaves the entries of replayed_ in place: OnStopSelector still needs the forces to show their
// real counters, and Build empties the list for a restart.
void ContextMenuReplayRow::Clear() {
  ++*generation_;
  for (const auto& [force, counters] : replayed_) {
    for (const auto& [handle, path] : counters)
      if (MapPieceForce* counter = CounterOf(handle)) counter->Destroy();
    if (ShowsRealCountersOnClear()) ForceDisplayManager::Show(force);
  }
  drawn_.clear();
}

// The link captures the shared number, not the row, so it can be called after the row is gone. On
// a new row, a tap raises the number to 1 in Clear and 2 in Build; links made then carry 2, and a
// restart moves it to 4, so they do nothing.
std::function<void()> ContextMenuReplayRow::Guarded(std::function<void()> next) const {
  std::shared_ptr<int> generation = generation_;
  int built = *generation_;
  return [generation, built, next] {
    if (*generation == built && next) next();
  };
}

void ContextMenuReplayRow::Animate() {
  // Each force's counters move one after the other; the forces chain from the last added, so the
  // one added first moves last.
  std::function<void()> chain = Guarded([] {});
  for (const auto& [force, counters] : replayed_) {
    std::function<void()> next = chain;
    // Built from the back, so that each link knows its successor: with three counters the links
    // are made for 2, 1, 0 and run as 0, 1, 2. A force without counters passes the chain on
    // unchanged.
    for (std::size_t i = counters.size(); i-- > 0;)
      next =
          Guarded(AnimationManager::AnimateForceMove(CounterOf(counters[i].first), counters[i].second, int(i), next));
    chain = next;
  }
  chain();
}

void ContextMenuReplayRow::OnClick() {
  PlayClick();
  if (auto* view = MapView()) view->HideArrowPaths();
  HideMenu();
  // Must come before Build, which forgets the counters of a replay still running.
  Clear();
  Build();
  if (auto* view = MapView()) view->DisableNextPointerUp(true);
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  if (!selector) return;
  // Asked before the selector is cleared, so it tells the state the tap found; Start is called
  // only if the selector was not yet running.
  bool running = selector->Started();
  selector->Clear();
  selector->InspectMapPiecesOnMouseOverStacks = false;
  // The selector keeps these callbacks and the row may be destroyed meanwhile, so each one tests
  // the handle before it touches the row.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  selector->onStart = [this, alive] {
    if (alive) OnStartSelector();
  };
  // Picking a hex has no effect during a replay; the selector serves only to start, restart and
  // stop it.
  selector->onSelect = [](int, bool) {};
  selector->onStop = [this, alive] {
    if (alive) OnStopSelector();
  };
  std::string message = L::Str("MapSelector_ReplayLandMove");
  if (auto* picker = dynamic_cast<MapSelector*>(selector.get())) {
    picker->mayUndo = true;
    picker->onGlobalUndo = [this, alive] {
      if (alive) OnGlobalUndoSelector();
    };
    picker->SetType(MapSelectorType::None);
    picker->messageHUD = message;
  }
  if (!running) selector->Start(message);
}

void ContextMenuReplayRow::OnStartSelector() {
  std::vector<int> hexes;
  for (const auto& [force, counters] : replayed_) {
    hexes.push_back(force->hexNumber());
    // Start hexes already listed are skipped: a force on 12 with moves from 10, 12 and 10 adds 12
    // and 10.
    for (const auto& replay : land_force_replay::UsefulReplays(*force))
      if (replay && std::find(hexes.begin(), hexes.end(), replay->startHex) == hexes.end())
        hexes.push_back(replay->startHex);
  }
  if (auto grid = GD::map())
    for (int hex : hexes)
      if (auto cell = grid->HexWithNumber(hex)) {
        cell->AddMoveStatus(CellMoveStatusType::Battle);
        cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(CellMoveStatusType::Battle));
        if (auto cellView = cell->view()) cellView->UpdateSelectStatus();
      }
  if (auto view = GD::mapView()) view->CenterOnBaryCenterHex(hexes);
  Animate();
}

// Hexes marked at the start stay marked, as only the counters are renewed. Clear comes first so
// that the old chain is cut and its counters are gone before new ones appear.
void ContextMenuReplayRow::OnGlobalUndoSelector() {
  Clear();
  Build();
  Animate();
}

void ContextMenuReplayRow::OnStopSelector() {
  // Takes the sound from the first force, so it has to come before the list is emptied.
  if (!replayed_.empty() && replayed_.front().first) PlaySound(replayed_.front().first->MovementSoundClipName());
  if (auto view = GD::mapView()) {
    if (auto selector = view->MapSelector_()) selector->Clear();
    view->ResetAllMoveHexes();
  }
  if (auto hud = GD::hud()) hud->ShowCommandPanel(true);
  Clear();
  // For the single-force row this is the only place that shows the real counter again, since its
  // Clear does not. The list may be emptied only afterwards.
  for (const auto& [force, counters] : replayed_) ForceDisplayManager::Show(force);
  replayed_.clear();
}

void ContextMenuReplayRow::OnDestroy() {
  // Links still waiting in an animation find a changed number and do nothing.
  ++*generation_;
  replayed_.clear();
  drawn_.clear();
}

// --- The two rows ---------------------------------------------------------------------------------

bool ContextMenuActionReplayLandMove::Offered(LandForce& force) const {
  return ReplayAllowedNow() && IsReplayable(force);
}

void ContextMenuActionReplayLandMove::Prepare(LandForce& force, bool) {
  // Goes by the force alone and ignores the offer, so the force can be set while the row is not
  // offered. The force must be owned by a shared pointer for shared_from_this to work.
  forceAfter = IsReplayable(force) ? force.shared_from_this() : nullptr;
}

std::vector<std::shared_ptr<LandForce>> ContextMenuActionReplayLandMove::ForcesToReplay() const {
  if (!forceAfter) return {};
  return {forceAfter};
}

std::vector<std::shared_ptr<LandForce>> ContextMenuActionReplayAllLandMoves::ReplayableForces() {
  std::vector<std::shared_ptr<LandForce>> forces;
  for (const auto& force : GD::GetForces(false))
    if (force && IsReplayable(*force)) forces.push_back(force);
  return forces;
}

bool ContextMenuActionReplayAllLandMoves::Offered(LandForce&) const {
  // One replayable force is not enough; the row needs at least two.
  return ReplayAllowedNow() && ReplayableForces().size() > 1;
}

void ContextMenuActionReplayAllLandMoves::Prepare(LandForce&, bool offered) {
  // The list is fixed at the bind and the tap replays exactly that list. Without an offer it is
  // emptied, which also releases the forces of an earlier bind.
  forcesAfter = offered ? ReplayableForces() : std::vector<std::shared_ptr<LandForce>>{};
}
