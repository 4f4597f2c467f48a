// The selection channel.
#include "channels/SelectedMapPieceGameEvent.h"

namespace {
// The top counter of a view's stack; none for an empty hex or a view without stack.
engine::Handle<engine::SceneObject> TopCounter(const IHexCellView& cell) {
  auto contents = std::dynamic_pointer_cast<IMapPieceStackContents>(cell.stack());
  return contents ? contents->TopMapPiece() : engine::Handle<engine::SceneObject>();
}
}  // namespace

void SelectedMapPieceGameEvent::SetCurrentCell(const std::shared_ptr<IHexCellView>& cell) {
  if (!cell) return;
  _PreviousSelectedCellOnMap = _SelectedCellOnMap;
  _SelectedCellOnMap = cell;
  _PreviousSelectedOnMap = _SelectedOnMap;
  _SelectedOnMap = TopCounter(*cell);
  onValueChangedOnMap.Raise();
}

void SelectedMapPieceGameEvent::SetCurrentOnMap(engine::Handle<engine::SceneObject> selected) {
  _PreviousSelectedOnMap = _SelectedOnMap;
  _SelectedOnMap = std::move(selected);
  onValueChangedOnMap.Raise();
}

void SelectedMapPieceGameEvent::SetCurrentOnUI(engine::Handle<engine::SceneObject> selected) {
  // A destroyed widget reads as none, so pressing none after it changes nothing either.
  if (selected.Get() == _SelectedOnUI.Get()) return;
  _PreviousSelectedOnUI = _SelectedOnUI;
  _SelectedOnUI = std::move(selected);
  onValueChangedOnUI.Raise();
}

void SelectedMapPieceGameEvent::SetMovedForceOnMapByPlayer(InterfaceRef<ILandForceCounter> mp) {
  _MovedMPForce = mp;
  onTFMovedByPlayer.Raise();
}
