// The map view's side of the counter managers: every force's counter follows the model.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "infra/LogUtil.h"
#include "infra/PrefabManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "state/GD.h"
#include "state/Side.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/MapPieceUI.h"

namespace {

// Null, a component without an object and one whose object is already destroyed all count as not
// alive, so TakeOff quietly does nothing for them.
bool Alive(const engine::Component* component) {
  return component && component->Object() && !component->Object()->IsDestroyed();
}

// Takes the counter out of the hex's pile, which may destroy it already, then makes sure it is gone:
// the counter is reached through its object's handle, as its component may be freed on the way.
void TakeOff(HexCellView* view, MapPiece* piece) {
  if (!Alive(piece)) return;
  // The handle is taken while the piece is still there. After Remove the pointer may lead nowhere,
  // whereas the handle then simply gives null and the second destruction is skipped.
  engine::Handle<engine::SceneObject> handle = piece->Object()->GetHandle();
  if (view) view->Remove(piece);
  if (engine::SceneObject* object = handle.Get()) object->Destroy();
}

// Passing no view means that no pile is told of the removal; callers that need the counter taken
// out of its pile use TakeOff with the view.
void DestroyPiece(MapPiece* piece) { TakeOff(nullptr, piece); }

// Gives null for a null piece and for a counter that stands in no hex view, which the callers take
// to mean that there is no pile or cell status to bring up to date.
HexCellView* ViewOf(const MapPiece* piece) {
  return piece ? dynamic_cast<HexCellView*>(piece->HexCellView()) : nullptr;
}

}  // namespace

// The maps keep handles rather than component pointers, so an entry may outlive its counter. Null
// here means that the entry is stale and the force has to be treated as having no counter.
MapPieceForce* HexGridView::LandPiece(const engine::Handle<engine::SceneObject>& handle) {
  engine::SceneObject* object = handle.Get();
  return object ? object->GetComponent<MapPieceForce>() : nullptr;
}

MapPieceNavalForce* HexGridView::NavalPiece(const engine::Handle<engine::SceneObject>& handle) {
  engine::SceneObject* object = handle.Get();
  return object ? object->GetComponent<MapPieceNavalForce>() : nullptr;
}

// Drops the given object and, in the same pass, the handles whose object is gone. Called with null
// it therefore just sweeps out the dead ones, which is how the removal methods use it at their
// end.
void HexGridView::ForgetVisited(const engine::SceneObject* object) {
  std::erase_if(visitedMapPieces_, [object](const engine::Handle<engine::SceneObject>& handle) {
    return handle.Get() == object || !handle.Get();
  });
}

void HexGridView::RememberVisited(engine::SceneObject* object) {
  if (!object) return;
  // Counters destroyed under the list's feet (a stack emptied directly) leave it here.
  std::erase_if(visitedMapPieces_, [](const engine::Handle<engine::SceneObject>& handle) { return !handle.Get(); });
  // A counter already listed keeps its place, so synchronizing it again neither doubles it nor
  // changes the Tab order.
  for (const auto& handle : visitedMapPieces_)
    if (handle.Get() == object) return;
  visitedMapPieces_.push_back(object->GetHandle());
}

// An empty force or a dummy gets no counter. Synchronize turns this answer into action: a force
// with a count of 0 loses the counter it has, one with a count of 1 keeps or gets it.
bool HexGridView::ForceShouldBeVisibleOnMap(const LandForce& force) { return force.Count() >= 1 && !force.isDummy; }

bool HexGridView::NavalForceShouldBeVisibleOnMap(const NavalForce& fleet) {
  return fleet.Count() >= 1 && !fleet.isDummy;
}

// The flag tells whether the hex holds counters; land and naval counters both keep it, so a fleet
// leaving never clears the flag of the land counters that stay, nor the reverse.
void HexGridView::UpdateTFCellStatus(HexCellView* view) {
  if (!view) return;
  auto cell = view->GetCell();
  if (!cell) return;
  bool holds = false;
  if (MapPieceStack* pile = view->pieceStack())
    for (int i = 0; i < pile->count() && !holds; ++i) {
      MapPiece* piece = (*pile)[i];
      // A counter switched off by Hide does not count, nor does a piece of another kind. One
      // active land or naval counter is enough, and the loop stops there.
      holds = piece && piece->Object()->ActiveSelf() &&
              (dynamic_cast<MapPieceForce*>(piece) || dynamic_cast<MapPieceNavalForce*>(piece));
    }
  if (holds)
    cell->AddStatus(CellStatusType::LandForce);
  else
    cell->RemoveStatus(CellStatusType::LandForce);
  view->UpdateStatus(false);
}

void HexGridView::UpdateNavalTFCellStatus(HexCellView* view) { UpdateTFCellStatus(view); }

// ---- land ----

MapPieceForce* HexGridView::DisplayAtHex(const std::shared_ptr<LandForce>& force, HexCellView* view) {
  // Waiting requests go first so that this counter lands on top of a pile that is already up to
  // date. When the call comes from SynchronizeNow itself, the guard there makes this a no-op.
  SynchronizeNow();
  if (!force || !view) return nullptr;
  auto* piece = PM::Get<MapPieceForce>(nullptr);
  if (!piece) return nullptr;
  // The new counter is not entered in mapPiecesByForceNumber_ here; SynchronizeAtOnce does that
  // for the counter it gets back.
  piece->Set(force);
  view->Add(piece);
  UpdateTFCellStatus(view);
  return piece;
}

// Brings the counter of one force in line with the model, at once or, while a hold is in force, by
// a note that SynchronizeNow works through later. There is at most one note for a force, and it
// moves to the end of the list with each new request.
void HexGridView::Synchronize(const std::shared_ptr<LandForce>& force, bool refreshWholeUI) {
  if (!force) return;
  // Requests made while the notes are being worked through are carried out directly; noting them
  // would put them in a list that this run no longer reads.
  if (synchronizationHolds_ == 0 || synchronizingPending_) {
    SynchronizeAtOnce(force, refreshWholeUI, true);
    return;
  }
  // Every synchronisation puts the counter last in its hex's pile: following the forces in the order
  // of their last requests leaves each pile as the requests one by one would have.
  const int hex = force->VisibleHexNumberForSide(GD::SidePlayedByHumanPlayerOnThisDevice());
  const bool shown = ForceShouldBeVisibleOnMap(*force) && _HexGrid && _HexGrid->HexWithNumber(hex);
  // A request under which the force is not shown gets first = -1 and leftMeanwhile = true: its old
  // counter is lost, and so is its place in the Tab order.
  PendingSync note{force, refreshWholeUI, shown ? syncRequests_ : -1, !shown};
  ++syncRequests_;
  auto noted = std::find_if(pendingSyncs_.begin(), pendingSyncs_.end(),
                            [&force](const PendingSync& pending) { return pending.force == force; });
  if (noted != pendingSyncs_.end()) {
    note.refreshWholeUI = note.refreshWholeUI || noted->refreshWholeUI;
    // Requests 0 shown, 1 not shown, 2 shown end as one note with leftMeanwhile true and first =
    // 2, so the force gets a new counter that queues from request 2. With 0 shown and 2 shown,
    // first stays 0 and the counter is kept.
    if (shown) {
      note.leftMeanwhile = noted->leftMeanwhile;
      if (noted->first >= 0) note.first = noted->first;
    }
    pendingSyncs_.erase(noted);
  }
  pendingSyncs_.push_back(std::move(note));
}

// Holds are counted, so nested ones release the notes when the last is let go. The count does not
// fall below zero, even if there is one release too many.
void HexGridView::ReleaseSynchronization() {
  if (synchronizationHolds_ > 0) --synchronizationHolds_;
  if (synchronizationHolds_ == 0) SynchronizeNow();
}

// Nearly every public method here calls this first, so that it works on counters that match the
// model. It returns at once when nothing waits or when it is already running further up the call
// chain.
void HexGridView::SynchronizeNow() {
  if (pendingSyncs_.empty() || synchronizingPending_) return;
  std::vector<PendingSync> pending;
  // The list is emptied before the work starts, so the loop runs over a vector that no nested call
  // can change.
  pending.swap(pendingSyncs_);
  synchronizingPending_ = true;
  // Handles are kept because a later note in the same run may destroy a counter made by an earlier
  // one; RememberVisited then gets null and skips it.
  std::vector<std::pair<long, engine::Handle<engine::SceneObject>>> made;
  for (const PendingSync& sync : pending) {
    try {
      // A force that left the map meanwhile lost its counter then: one it is shown with again is new.
      if (sync.leftMeanwhile) SynchronizeAtOnce(sync.force, sync.refreshWholeUI, false, true);
      if (engine::SceneObject* object = SynchronizeAtOnce(sync.force, sync.refreshWholeUI, false))
        made.emplace_back(sync.first, object->GetHandle());
    } catch (const std::exception& e) {
      // One counter that cannot be drawn must not leave the others behind the model.
      LogUtil::LogException(e);
    }
  }
  synchronizingPending_ = false;
  // Tab visits the new counters in the order their forces first asked for one.
  std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [first, handle] : made) RememberVisited(handle.Get());
}

// Does the work for one force in three ways: move and refresh the counter it has, take that
// counter away, or make a new one. Only a newly made counter is returned; null covers the other
// cases, so the caller knows what to add to the Tab order. With hidden set, the force is treated
// as not shown whatever the model says.
engine::SceneObject* HexGridView::SynchronizeAtOnce(const std::shared_ptr<LandForce>& force, bool refreshWholeUI,
                                                    bool rememberMade, bool hidden) {
  auto entry = mapPiecesByForceNumber_.find(force->number);
  MapPieceForce* counter = entry != mapPiecesByForceNumber_.end() ? LandPiece(entry->second) : nullptr;
  int hex = force->VisibleHexNumberForSide(GD::SidePlayedByHumanPlayerOnThisDevice());
  HexCellView* target = !hidden && ForceShouldBeVisibleOnMap(*force) ? CellView(hex) : nullptr;
  if (counter) {
    // The old view is read before the move, because afterwards the counter leads to its new hex
    // and the pile it left could no longer be found.
    HexCellView* old = ViewOf(counter);
    if (target) {
      MoveManager::MovePieceForce(counter->GetUI(), target->Shared());
      if (MapPieceUIForce* ui = counter->GetUI()) ui->UpdateUI(refreshWholeUI);
      mapPiecesByForceNumber_[force->number] = counter->Object()->GetHandle();
      // A counter that stays on its hex was laid out again by its pile as it was put back in it.
      if (old && old != target) UpdateTFCellStatus(old);
      UpdateTFCellStatus(target);
      if (old && old != target) old->RefreshStack();
    } else {
      // This has to come before TakeOff, which destroys the object that the list is searched for.
      ForgetVisited(counter->Object());
      TakeOff(old, counter);
      mapPiecesByForceNumber_.erase(force->number);
      if (old) {
        UpdateTFCellStatus(old);
        old->RefreshStack();
      }
    }
    return nullptr;
  }
  // The entry is there but its counter is gone. Without the erase, the count check below would
  // find the number taken and the new counter would never be registered.
  if (entry != mapPiecesByForceNumber_.end()) mapPiecesByForceNumber_.erase(entry);
  if (!target) return nullptr;
  MapPieceForce* made = DisplayAtHex(force, target);
  if (!made) return nullptr;
  engine::SceneObject* object = made->Object();
  if (!mapPiecesByForceNumber_.count(force->number)) {
    mapPiecesByForceNumber_[force->number] = object->GetHandle();
    // Now that the counter is registered, this second pass takes the branch for an existing
    // counter, refreshes its whole UI and returns from there, so the recursion goes one level
    // deep.
    SynchronizeAtOnce(force, true, true);
  }
  if (rememberMade) RememberVisited(object);
  return object;
}

// Works through the counter's own view, not the force's hex number, so a force without a counter
// on a hex is passed over.
void HexGridView::SetOnTop(const std::shared_ptr<LandForce>& force) {
  SynchronizeNow();
  if (!force) return;
  auto entry = mapPiecesByForceNumber_.find(force->number);
  MapPieceForce* counter = entry != mapPiecesByForceNumber_.end() ? LandPiece(entry->second) : nullptr;
  if (HexCellView* view = ViewOf(counter)) view->SetOnTop(force);
}

void HexGridView::DisplayAll() {
  SynchronizeNow();
  for (const auto& force : GD::GetForces(false))
    if (force) Synchronize(force, true);
}

// The entries stay in the map while the loop runs over it and are cleared together afterwards;
// erasing them one by one would upset the iteration.
void HexGridView::RemoveAll() {
  SynchronizeNow();
  for (auto& [number, handle] : mapPiecesByForceNumber_) {
    MapPieceForce* counter = LandPiece(handle);
    if (!counter) continue;
    HexCellView* view = ViewOf(counter);
    TakeOff(view, counter);
    UpdateTFCellStatus(view);
  }
  mapPiecesByForceNumber_.clear();
  visitedMapPieces_.clear();
}

void HexGridView::RebuildAll() {
  RemoveAll();
  DisplayAll();
}

void HexGridView::Remove(const std::shared_ptr<LandForce>& force) {
  SynchronizeNow();
  if (!force) return;
  auto entry = mapPiecesByForceNumber_.find(force->number);
  if (entry == mapPiecesByForceNumber_.end()) return;
  // A stale entry has no counter to take off, but it is still erased below.
  if (MapPieceForce* counter = LandPiece(entry->second)) {
    HexCellView* view = ViewOf(counter);
    ForgetVisited(counter->Object());
    TakeOff(view, counter);
    UpdateTFCellStatus(view);
  }
  mapPiecesByForceNumber_.erase(force->number);
  ForgetVisited(nullptr);
}

// Switches the object off and leaves its entry in place, so Show can find the same counter again.
// Hide and Show both pass over a force that has no entry.
void HexGridView::Hide(const std::shared_ptr<LandForce>& force) {
  SynchronizeNow();
  if (!force) return;
  auto entry = mapPiecesByForceNumber_.find(force->number);
  if (entry == mapPiecesByForceNumber_.end()) return;
  if (auto* object = entry->second.Get()) object->SetActive(false);
}

void HexGridView::Show(const std::shared_ptr<LandForce>& force) {
  SynchronizeNow();
  if (!force) return;
  auto entry = mapPiecesByForceNumber_.find(force->number);
  if (entry == mapPiecesByForceNumber_.end()) return;
  if (auto* object = entry->second.Get()) object->SetActive(true);
}

void HexGridView::SetEmphasize(int forceNumber, bool state) {
  SynchronizeNow();
  auto entry = mapPiecesByForceNumber_.find(forceNumber);
  if (entry == mapPiecesByForceNumber_.end()) return;
  if (MapPieceForce* counter = LandPiece(entry->second))
    if (MapPieceUIForce* ui = counter->GetUI()) ui->SetSelected(state);
}

void HexGridView::CleanUpForceMapPieces() {
  SynchronizeNow();
  if (!_HexGrid) return;
  // Counters are collected first and handled afterwards, since destroying them during the walk
  // could change the piles being counted through. Inactive counters, such as those switched off by
  // Hide, are not collected.
  std::vector<MapPieceForce*> found;
  for (HexCellView* view : ExistingViews())
    if (MapPieceStack* pile = view->pieceStack())
      for (int i = 0; i < pile->count(); ++i)
        if (auto* piece = dynamic_cast<MapPieceForce*>((*pile)[i]); piece && piece->Object()->ActiveInHierarchy())
          found.push_back(piece);
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    MapPieceForce* piece = *it;
    auto force = piece->Get();
    if (force && force->Count() > 0) {
      // A living counter that is not registered is adopted. The walk goes backwards, so of two
      // such counters for the same force the one found last gets the entry.
      if (!mapPiecesByForceNumber_.count(force->number))
        mapPiecesByForceNumber_[force->number] = piece->Object()->GetHandle();
      continue;
    }
    HexCellView* view = ViewOf(piece);
    ForgetVisited(piece->Object());
    // DestroyPiece does not tell the pile, so the counter is switched off first: if it is still
    // listed there, UpdateTFCellStatus does not count it.
    piece->Object()->SetActive(false);
    DestroyPiece(piece);
    UpdateTFCellStatus(view);
  }
}

// Stray counters are cleared or adopted first, so the forces' own clean-up meets a consistent map
// of counters.
void HexGridView::MapPiecesRefresh() {
  CleanUpForceMapPieces();
  for (const auto& force : GD::GetForces(false))
    if (force) force->CleanUp(true);
}

// ---- fleets ----

MapPieceNavalForce* HexGridView::DisplayAtHex(const std::shared_ptr<NavalForce>& fleet, MapPieceNavalForce* m) {
  SynchronizeNow();
  if (!fleet) return nullptr;
  if (!m) {
    m = PM::Get<MapPieceNavalForce>(nullptr);
    if (!m) return nullptr;
    m->Set(fleet);
  }
  int hex = fleet->hexNumber();
  auto port = Port::GetPortAtHex(hex);
  if (fleet->AtSea()) {
    boxes_->AddToSeaArea(m, fleet->seaAreaName);
  } else if (port && _HexGrid && _HexGrid->ControllingSide(hex) == Side::Opposite(fleet->GetSide())) {
    boxes_->AddToPort(m, port->name);
  } else {
    AddForce(m, hex);
    UpdateTFCellStatus(CellView(hex));
  }
  // A counter that no box or pile took in is destroyed, even if the caller passed it in.
  // Synchronize therefore checks its handle after the call instead of trusting its pointer.
  if (!m->Container()) {
    DestroyPiece(m);
    return nullptr;
  }
  return m;
}

// Lifts the counter from where it may have stood before and lets DisplayAtHex place it anew. For a
// fleet now at sea, its hex number decides between the port boxes and the hex pile; for one not at
// sea, the sea boxes are cleared.
void HexGridView::UpdateNaval(MapPieceNavalForce* m, const std::shared_ptr<NavalForce>& fleet) {
  if (!m || !fleet) return;
  int hex = fleet->hexNumber();
  if (fleet->AtSea()) {
    auto port = Port::GetPortAtHex(hex);
    if (port && _HexGrid && _HexGrid->ControllingSide(hex) == Side::Opposite(fleet->GetSide()))
      boxes_->RemoveFromPorts(m);
    else
      RemoveForce(m);
  } else {
    boxes_->RemoveFromSeaAreas(m, false);
  }
  DisplayAtHex(fleet, m);
}

// Unlike the land version this one does not wait under a hold: it works off the waiting land notes
// and then acts at once.
void HexGridView::Synchronize(const std::shared_ptr<NavalForce>& fleet, bool refreshWholeUI) {
  SynchronizeNow();
  if (!fleet) return;
  auto entry = mapPiecesByNavalForceNumber_.find(fleet->number);
  MapPieceNavalForce* counter = entry != mapPiecesByNavalForceNumber_.end() ? NavalPiece(entry->second) : nullptr;
  if (counter) {
    // Noted before the counter moves or goes, as the hex it leaves needs its status and pile
    // brought up to date in either case.
    HexCellView* old = ViewOf(counter);
    if (!NavalForceShouldBeVisibleOnMap(*fleet)) {
      RemoveNavalForce(fleet);
      if (old) {
        UpdateTFCellStatus(old);
        old->RefreshStack();
      }
      return;
    }
    engine::SceneObject* object = counter->Object();
    auto handle = object->GetHandle();
    UpdateNaval(counter, fleet);
    if (!handle.Get()) {
      // The counter found no container and is gone.
      mapPiecesByNavalForceNumber_.erase(fleet->number);
      ForgetVisited(nullptr);
    } else {
      if (MapPieceUINavalForce* ui = counter->GetUI()) ui->UpdateUI(refreshWholeUI);
      mapPiecesByNavalForceNumber_[fleet->number] = handle;
      UpdateTFCellStatus(ViewOf(counter));
    }
    if (old) {
      UpdateTFCellStatus(old);
      old->RefreshStack();
    }
    return;
  }
  if (entry != mapPiecesByNavalForceNumber_.end()) mapPiecesByNavalForceNumber_.erase(entry);
  if (!NavalForceShouldBeVisibleOnMap(*fleet)) return;
  MapPieceNavalForce* made = DisplayAtHex(fleet, nullptr);
  if (!made) return;
  engine::SceneObject* object = made->Object();
  if (!mapPiecesByNavalForceNumber_.count(fleet->number)) {
    mapPiecesByNavalForceNumber_[fleet->number] = object->GetHandle();
    // As with land forces, the registered counter is now found and refreshed by a second pass that
    // goes no deeper.
    Synchronize(fleet, true);
  }
  if (object && !object->IsDestroyed()) RememberVisited(object);
}

// Tries the ports, the sea areas and the hex pile in turn without asking where the counter stands,
// so it also works when the fleet's model has already moved on.
void HexGridView::RemoveMPForce(MapPieceNavalForce* m) {
  if (!m) return;
  boxes_->RemoveFromPorts(m);
  boxes_->RemoveFromSeaAreas(m, false);
  RemoveForce(m);
}

void HexGridView::RemoveNavalForce(const std::shared_ptr<NavalForce>& fleet) {
  SynchronizeNow();
  if (!fleet) return;
  auto entry = mapPiecesByNavalForceNumber_.find(fleet->number);
  if (entry == mapPiecesByNavalForceNumber_.end()) return;
  if (MapPieceNavalForce* counter = NavalPiece(entry->second)) {
    ForgetVisited(counter->Object());
    // Leaving its container may already destroy the counter, so the handle decides whether there
    // is still something to destroy.
    engine::Handle<engine::SceneObject> handle = counter->Object()->GetHandle();
    RemoveMPForce(counter);
    if (engine::SceneObject* object = handle.Get()) object->Destroy();
  }
  mapPiecesByNavalForceNumber_.erase(fleet->number);
  ForgetVisited(nullptr);
}

// The choice of place repeats the one in DisplayAtHex; if the two differed, the fleet would be
// looked for in a pile where its counter does not stand.
void HexGridView::SetOnTop(const std::shared_ptr<NavalForce>& fleet) {
  SynchronizeNow();
  if (!fleet) return;
  int hex = fleet->hexNumber();
  if (fleet->AtSea()) {
    boxes_->SetOnTopInSeaAreas(fleet);
    return;
  }
  // A fleet in the box of a port the enemy holds is put on top there; one on the hex of a port its
  // own side or nobody holds stands in the hex's pile and is put on top there.
  auto port = Port::GetPortAtHex(hex);
  if (port && _HexGrid && _HexGrid->ControllingSide(hex) == Side::Opposite(fleet->GetSide())) {
    boxes_->SetOnTopInPorts(fleet);
    return;
  }
  if (HexCellView* view = CellView(hex)) view->SetOnTop(fleet);
}

void HexGridView::DisplayAllNaval() {
  SynchronizeNow();
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet) Synchronize(fleet, true);
}

void HexGridView::RemoveAllNaval() {
  SynchronizeNow();
  for (auto& [number, handle] : mapPiecesByNavalForceNumber_) {
    MapPieceNavalForce* counter = NavalPiece(handle);
    if (!counter) continue;
    // Read before RemoveMPForce, after which the counter may be gone and could no longer name its
    // hex.
    HexCellView* view = ViewOf(counter);
    engine::Handle<engine::SceneObject> kept = counter->Object()->GetHandle();
    RemoveMPForce(counter);
    if (engine::SceneObject* object = kept.Get()) object->Destroy();
    UpdateTFCellStatus(view);
  }
  mapPiecesByNavalForceNumber_.clear();
  visitedMapPieces_.clear();
}

void HexGridView::SetNavalEmphasize(int forceNumber, bool state) {
  SynchronizeNow();
  auto entry = mapPiecesByNavalForceNumber_.find(forceNumber);
  if (entry == mapPiecesByNavalForceNumber_.end()) return;
  if (MapPieceNavalForce* counter = NavalPiece(entry->second))
    if (MapPieceUINavalForce* ui = counter->GetUI()) ui->SetSelected(state);
}

// Follows the land clean-up with another test: a counter that has a fleet stays, whatever the
// fleet's count, and one without a fleet is taken off. The walk covers the hex piles, not the sea
// and port boxes.
void HexGridView::CleanUpNavalForceMapPieces() {
  SynchronizeNow();
  std::vector<MapPieceNavalForce*> found;
  for (HexCellView* view : ExistingViews())
    if (MapPieceStack* pile = view->pieceStack())
      for (int i = 0; i < pile->count(); ++i)
        if (auto* piece = dynamic_cast<MapPieceNavalForce*>((*pile)[i]); piece && piece->Object()->ActiveInHierarchy())
          found.push_back(piece);
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    MapPieceNavalForce* piece = *it;
    auto fleet = piece->Get();
    if (fleet) {
      if (!mapPiecesByNavalForceNumber_.count(fleet->number))
        mapPiecesByNavalForceNumber_[fleet->number] = piece->Object()->GetHandle();
      continue;
    }
    HexCellView* view = ViewOf(piece);
    ForgetVisited(piece->Object());
    TakeOff(view, piece);
    UpdateTFCellStatus(view);
  }
}

void HexGridView::NavalMapPiecesRefresh() {
  CleanUpNavalForceMapPieces();
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet) fleet->CleanUp(true);
}
