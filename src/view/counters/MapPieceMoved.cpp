// Carrying a dragged counter and turning its drop into a move request or a return.
#include "view/counters/MapPieceMoved.h"

#include "forces/MoveManager.h"
#include "view/counters/MapPiece.h"

void MapPieceMoved::OnDestroy() {
  lastCellOver = lastCellClicked = lastCellDoubleClicked = ContainerRef();
  _MovedPiece = {};
}

void MapPieceMoved::Set(MapPiece* piece) {
  if (!piece || !piece->Object() || !Object()) return;
  // Under this holder, the piece's HexCellView can climb to it and answer with the hex of
  // lastCellClicked.
  piece->Object()->SetParent(Object());
  piece->localPosition = {};
  piece->SetSortOrder(DraggedSortOrder);
  _MovedPiece = piece->Object()->GetHandle();
}

MapPiece* MapPieceMoved::Get() const {
  engine::SceneObject* held = _MovedPiece.Get();
  return held ? held->GetComponent<MapPiece>() : nullptr;
}

void MapPieceMoved::OnMove(const engine::Vec3& point) {
  if (MapPiece* held = Get()) held->localPosition = point;
}

// Only lowers the draw order from 300 to 0 and forgets the piece; its parent stays as it is.
void MapPieceMoved::Reset() {
  if (MapPiece* held = Get()) held->SetSortOrder(0);
  _MovedPiece = {};
}

void MapPieceMoved::Drop(IMapPieceContainer* target) {
  MapPiece* held = Get();
  // Without a target the drop ends before Reset, so the piece stays held.
  if (!target || !held) return;
  auto* force = dynamic_cast<MapPieceForce*>(held);
  // Stays true for any piece that is not a land force: such a drop goes to the target without
  // asking the move rules.
  bool valid = true;
  if (force) {
    auto shown = force->Get();
    // A counter whose force an undo replaced moves nowhere.
    valid = shown && MoveManager::IsValidMove(target->moveStatus(), *shown);
  }
  if (valid) {
    target->OnDrop(*held);
  } else {
    target->ResetDropStatus();
    if (IMapPieceContainer* from = lastCellClicked.Get()) from->Add(held);
  }
  Reset();
}
