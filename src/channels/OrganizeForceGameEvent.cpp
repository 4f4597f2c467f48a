// The organise-force window's working state.
#include "channels/OrganizeForceGameEvent.h"

#include <algorithm>
#include <optional>

#include "channels/SelectedMapPieceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// Tells whether the slot really changed. The setters stop on false, so choosing the counter
// already shown keeps the picks made from it and raises nothing.
template <class Ref>
bool Store(Ref& slot, const Ref& value) {
  if (slot == value) return false;
  slot = value;
  return true;
}

// The list is made at the first pick and afterwards only emptied, never replaced, so a holder of
// the pointer keeps seeing the current picks. Duplicates are not looked for: the same group added
// twice takes two places.
template <class G>
void AddPick(std::shared_ptr<std::vector<std::shared_ptr<G>>>& picks, std::shared_ptr<G> group,
             const CallbackList& valueChanged, const CallbackList& newSelection) {
  if (!picks) picks = std::make_shared<std::vector<std::shared_ptr<G>>>();
  picks->push_back(std::move(group));
  valueChanged.Raise();
  // Tested after the push, so a size of 1 means the list was empty before. The first pick after a
  // clear therefore announces a new selection again, while a second pick raises valueChanged
  // alone. Land and naval lists are counted apart.
  if (picks->size() == 1) newSelection.Raise();
}

// Takes out the first match only; if a group was added twice, one entry stays. With no list yet,
// nothing is raised.
template <class G>
void RemovePick(const std::shared_ptr<std::vector<std::shared_ptr<G>>>& picks, const std::shared_ptr<G>& group,
                const CallbackList& valueChanged) {
  if (!picks) return;
  auto found = std::find(picks->begin(), picks->end(), group);
  if (found != picks->end()) picks->erase(found);
  valueChanged.Raise();
}

template <class List>
void Empty(const std::shared_ptr<List>& picks) {
  // Clears in place and raises nothing, so a caller whose listeners must know has to raise its own
  // event.
  if (picks) picks->clear();
}

// The hex of the force a counter shows; nullopt when no counter with a force is there.
std::optional<int> CounterHex(ILandForceCounter* counter) {
  // A null counter and a counter without a force give the same answer, which lets HexNumber go on
  // to its next source.
  auto force = counter ? counter->landForce() : nullptr;
  if (!force) return std::nullopt;
  return force->hexNumber();
}

}  // namespace

void OrganizeForceGameEvent::SetLeftForce(InterfaceRef<ILandForceCounter> force) {
  if (!Store(_SelectedForceLeft, force)) return;
  // The old picks belong to the previous counter. They go before the event is raised, so listeners
  // find the new counter with empty lists.
  ClearTransferUnitsFromLeft();
  onSelectedForceLeftChange.Raise();
}

void OrganizeForceGameEvent::SetRightForce(InterfaceRef<ILandForceCounter> force) {
  if (!Store(_SelectedForceRight, force)) return;
  ClearTransferUnitsFromRight();
  onSelectedForceRightChange.Raise();
}

// Raises the same event as the land setter and leaves the side's land and ship counters in place,
// so a listener has to look at the mode or at each slot to know which kind changed. The ship
// setters below work the same way.
void OrganizeForceGameEvent::SetLeftNavalForce(InterfaceRef<INavalForceCounter> force) {
  if (!Store(_SelectedNavalForceLeft, force)) return;
  ClearTransferUnitsFromLeft();
  onSelectedForceLeftChange.Raise();
}

void OrganizeForceGameEvent::SetRightNavalForce(InterfaceRef<INavalForceCounter> force) {
  if (!Store(_SelectedNavalForceRight, force)) return;
  ClearTransferUnitsFromRight();
  onSelectedForceRightChange.Raise();
}

void OrganizeForceGameEvent::SetLeftNavalUnit(InterfaceRef<INavalUnitCounter> unit) {
  if (!Store(_SelectedNavalUnitLeft, unit)) return;
  ClearTransferUnitsFromLeft();
  onSelectedForceLeftChange.Raise();
}

void OrganizeForceGameEvent::SetRightNavalUnit(InterfaceRef<INavalUnitCounter> unit) {
  if (!Store(_SelectedNavalUnitRight, unit)) return;
  ClearTransferUnitsFromRight();
  onSelectedForceRightChange.Raise();
}

// The mode, the detaching forces and the port are kept; only counters and picks go.
void OrganizeForceGameEvent::ClearForces() {
  _SelectedForceLeft = nullptr;
  _SelectedNavalForceLeft = nullptr;
  _SelectedNavalUnitLeft = nullptr;
  ClearTransferUnitsFromLeft();
  _SelectedForceRight = nullptr;
  _SelectedNavalForceRight = nullptr;
  _SelectedNavalUnitRight = nullptr;
  ClearTransferUnitsFromRight();
}

void OrganizeForceGameEvent::AddTransferLandUnitFromLeft(std::shared_ptr<LandUnitGroup> group) {
  AddPick(_LeftTransferLandUnits, std::move(group), onLandUnitFromLeftValueChanged, onNewSelectionLeft);
}

void OrganizeForceGameEvent::AddTransferLandUnitFromRight(std::shared_ptr<LandUnitGroup> group) {
  AddPick(_RightTransferLandUnits, std::move(group), onLandUnitFromRightValueChanged, onNewSelectionRight);
}

// Naval picks go to their own list but raise the lists named for land units, so one subscription
// per side hears both kinds.
void OrganizeForceGameEvent::AddTransferNavalUnitFromLeft(std::shared_ptr<NavalUnitGroup> group) {
  AddPick(_LeftTransferNavalUnits, std::move(group), onLandUnitFromLeftValueChanged, onNewSelectionLeft);
}

void OrganizeForceGameEvent::AddTransferNavalUnitFromRight(std::shared_ptr<NavalUnitGroup> group) {
  AddPick(_RightTransferNavalUnits, std::move(group), onLandUnitFromRightValueChanged, onNewSelectionRight);
}

void OrganizeForceGameEvent::RemoveTransferLandUnitFromLeft(const std::shared_ptr<LandUnitGroup>& group) {
  RemovePick(_LeftTransferLandUnits, group, onLandUnitFromLeftValueChanged);
}

void OrganizeForceGameEvent::RemoveTransferLandUnitFromRight(const std::shared_ptr<LandUnitGroup>& group) {
  RemovePick(_RightTransferLandUnits, group, onLandUnitFromRightValueChanged);
}

void OrganizeForceGameEvent::RemoveTransferNavalnitFromLeft(const std::shared_ptr<NavalUnitGroup>& group) {
  RemovePick(_LeftTransferNavalUnits, group, onLandUnitFromLeftValueChanged);
}

void OrganizeForceGameEvent::RemoveTransferNavalUnitFromRight(const std::shared_ptr<NavalUnitGroup>& group) {
  RemovePick(_RightTransferNavalUnits, group, onLandUnitFromRightValueChanged);
}

void OrganizeForceGameEvent::ClearTransferUnitsFromLeft() {
  Empty(_LeftTransferLandUnits);
  Empty(_LeftTransferNavalUnits);
}

void OrganizeForceGameEvent::ClearTransferUnitsFromRight() {
  Empty(_RightTransferLandUnits);
  Empty(_RightTransferNavalUnits);
}

void OrganizeForceGameEvent::ConfirmTransfertFromLeft() {
  onTransferFromLeft.Raise();
  ClearTransferUnitsFromLeft();
}

void OrganizeForceGameEvent::ConfirmTransfertFromRight() {
  onTransferFromRight.Raise();
  ClearTransferUnitsFromRight();
}

void OrganizeForceGameEvent::SetMode(OrganizeTFModeType mode) {
  _mode = mode;
  // Only the three land detach modes keep the detaching land force; any other mode drops it before
  // the listeners hear of the change.
  if (mode != OrganizeTFModeType::Detach && mode != OrganizeTFModeType::CityDetach &&
      mode != OrganizeTFModeType::SiegeDetach)
    _DetachingForce = nullptr;
  // Dropped in every mode, even when the same mode is set again. SetDetachingNavalForce therefore
  // has to come after SetMode, or GetAllNavalForces finds no fleet and returns an empty group.
  _DetachingNavalForce = nullptr;
  onModeChanged.Raise();
}

void OrganizeForceGameEvent::SetStackingMode(OrganizeForceStackingType type) {
  _stackingType = type;
  // Raised before the picks are cleared, unlike in the counter setters: listeners here still see
  // the picks made under the former stacking.
  onStackingChanged.Raise();
  ClearTransferUnitsFromRight();
  ClearTransferUnitsFromLeft();
}

// The sources are tried in order and the first that knows a hex wins. In SiegeDetach that is the
// defended hex of the detaching force's battle, then the right counter, then the left; otherwise
// the detaching force's own hex, then left, then right. With no detaching force, left on 1204 and
// right on 1305, SiegeDetach gives 1305 and every other mode 1204.
int OrganizeForceGameEvent::HexNumber() const {
  bool siege = _mode == OrganizeTFModeType::SiegeDetach;
  if (siege && _DetachingForce)
    if (auto battle = _DetachingForce->CommittedBattle()) return battle->defenseHexNumber;
  if (_DetachingForce && !siege) return _DetachingForce->hexNumber();
  if (siege)
    if (auto hex = CounterHex(selectedForceRight())) return *hex;
  if (auto hex = CounterHex(selectedForceLeft())) return *hex;
  if (auto hex = CounterHex(selectedForceRight())) return *hex;
  return -1;
}

// The two merge modes gather from the hex selected on the map; every other mode gives the
// detaching force alone, or an empty group when none is set. The result is never null.
std::shared_ptr<LandForceGroup> OrganizeForceGameEvent::GetAllForces() const {
  if (_mode != OrganizeTFModeType::Merge && _mode != OrganizeTFModeType::CityMerge) {
    auto group = std::make_shared<LandForceGroup>();
    if (_DetachingForce) group->Add(_DetachingForce);
    return group;
  }
  return ForcesOfSelectedHex(&LandForce::MayMerge);
}

std::shared_ptr<LandForceGroup> OrganizeForceGameEvent::ForcesOfSelectedHex(bool (LandForce::*test)() const) {
  auto group = std::make_shared<LandForceGroup>();
  std::shared_ptr<SelectedMapPieceGameEvent> selection;
  if (!GE::TryGet(selection) || !selection->selectedCell()) return group;
  // The stack is known here by another interface, so the cast asks whether it can also list its
  // counters. A null stack casts to null and ends in the same empty group.
  auto contents = std::dynamic_pointer_cast<IMapPieceStackContents>(selection->selectedCell()->stack());
  if (!contents) return group;
  SideType played = GD::SidePlayedByHumanPlayerOnThisDevice();
  for (const auto& piece : contents->MapPieces()) {
    // A handle may be empty, and an object may carry no land counter, as a fleet's may not; each
    // step passes null on and the piece is skipped.
    auto* object = piece.Get();
    auto* counter = object ? object->GetComponent<ILandForceCounter>() : nullptr;
    auto force = counter ? counter->landForce() : nullptr;
    // The force is checked for null first, because the test is called through a member pointer on
    // the object itself.
    if (force && ((*force).*test)() && force->side() == played && force->Count() > 0) group->Add(force);
  }
  return group;
}

std::shared_ptr<NavalForceGroup> OrganizeForceGameEvent::GetAllNavalForces() const {
  auto group = std::make_shared<NavalForceGroup>();
  if (IsLand() || !_DetachingNavalForce) return group;
  if (_mode != OrganizeTFModeType::NavalMerge && _mode != OrganizeTFModeType::NavalMergePickUp) {
    group->Add(_DetachingNavalForce);
    return group;
  }
  bool withItself = _mode == OrganizeTFModeType::NavalMerge;
  SideType side = _DetachingNavalForce->side();
  for (const auto& fleet : GD::GetNavalForces(false)) {
    // With A detaching, B of its side in the same place and C elsewhere, NavalMerge gives A and B,
    // NavalMergePickUp gives B alone.
    if (!fleet || (fleet == _DetachingNavalForce && !withItself)) continue;
    if (fleet->side() == side && fleet->InSamePlaceAs(*_DetachingNavalForce)) group->Add(fleet);
  }
  return group;
}

void OrganizeForceGameEvent::ClearPort() {
  if (!_port) return;
  // The cargo is removed while the port is still held: this may be the last reference to it.
  _port->RemoveDummyCargo();
  _port = nullptr;
}
