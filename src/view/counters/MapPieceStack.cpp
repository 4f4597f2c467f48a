// Laying out a pile of counters, finding its top, and bringing a counter to the top.
#include "view/counters/MapPieceStack.h"

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "state/GameEntity.h"
#include "view/counters/Constants.h"
#include "view/counters/MapPieceUI.h"

// Keeps a pile of counters whose content is read from the live children of the stack's object on
// every call, so child order is the single source of truth. Add, Remove and RemoveAll change
// parentage or destroy objects, then lay the pile out again. Laying out numbers the pieces from
// the last child, which gets 0, up to the first, which gets the highest order. SetOnTop swaps draw
// orders without touching child order, so its effect lasts until the next unsorted layout.
std::vector<MapPiece*> MapPieceStack::Pieces() const {
  std::vector<MapPiece*> pieces;
  if (!Object()) return pieces;
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed())
      if (auto* piece = child->GetComponent<MapPiece>()) pieces.push_back(piece);
  return pieces;
}

int MapPieceStack::count() const { return int(Pieces().size()); }

// An index outside 0 to count - 1 gives null. Index 0 is the first child, which after a plain
// layout is the top piece.
MapPiece* MapPieceStack::operator[](int index) const {
  auto pieces = Pieces();
  return index >= 0 && index < int(pieces.size()) ? pieces[std::size_t(index)] : nullptr;
}

void MapPieceStack::Add(MapPiece* piece) {
  if (!piece || !piece->Object() || !Object()) return;
  piece->Object()->SetParent(Object());
  // The child count is read after re-parenting and so includes the new piece: its index is the
  // last one, and the layout below gives it order 0, the bottom of the pile.
  piece->Object()->SetSiblingIndex(int(Object()->ChildCount()) - 1);
  piece->localPosition = {};
  UpdateMapPieceView(false);
}

void MapPieceStack::Remove(MapPiece* piece, bool forcedRemoval) {
  if (!piece) return;
  auto pieces = Pieces();
  // Looking the piece up here first means that one belonging to another stack is neither destroyed
  // nor detached.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    if (*it != piece) continue;
    if (piece->ShouldBeDestroyedWhenRemovedFromHexGrid() || forcedRemoval)
      piece->Object()->Destroy();
    else
      piece->Object()->SetParent(nullptr);
    break;
  }
  UpdateMapPieceView(false);
}

void MapPieceStack::RemoveAll() {
  // Destroying works from this copied list of pointers, so changes to the children cannot disturb
  // the walk.
  auto pieces = Pieces();
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) (*it)->Object()->Destroy();
  UpdateMapPieceView(false);
}

void MapPieceStack::UpdateMapPieceView(bool keepSorting) {
  auto pieces = Pieces();
  int i = 0;
  // With three children the last gets order 0 and no offset, the middle one order 1, and the first
  // order 2 with an offset of minus two gaps on x and z. With keepSorting the orders stay and just
  // the offsets are recomputed from them.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it, ++i) {
    MapPiece* piece = *it;
    int order = keepSorting ? piece->SortOrder() : i;
    if (!keepSorting) piece->SetSortOrder(order);
    float step = -float(order) * Constants::MapPieceStack_Gap;
    piece->SetPositionOffset(step, 0, step);
  }
  localPosition = {};
}

MapPiece* MapPieceStack::GetTop() const {
  auto pieces = Pieces();
  if (pieces.size() == 1) return pieces.front();
  MapPiece* best = nullptr;
  // Order 0 must be able to win, hence the start at -1. An empty pile gives null, while a single
  // piece is returned above whatever its order.
  int bestOrder = -1;
  // On equal orders the piece met first from the end, the higher child index, wins.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    int order = (*it)->SortOrder();
    if (order > bestOrder) {
      best = *it;
      bestOrder = order;
    }
  }
  return best;
}

// Matches by identity of the entity, not by equal content. The walk starts at the last child, so
// if two counters show the same force this returns the later one, where GetFirst returns the
// earlier.
MapPiece* MapPieceStack::Get(const std::shared_ptr<GameEntity>& entity) const {
  bool land = bool(std::dynamic_pointer_cast<LandForce>(entity));
  bool naval = bool(std::dynamic_pointer_cast<NavalForce>(entity));
  if (!land && !naval) return nullptr;
  auto pieces = Pieces();
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    if (land)
      if (auto* force = dynamic_cast<MapPieceForce*>(*it); force && force->Get() == entity) return force;
    if (naval)
      if (auto* fleet = dynamic_cast<MapPieceNavalForce*>(*it); fleet && fleet->Get() == entity) return fleet;
  }
  return nullptr;
}

MapPieceForce* MapPieceStack::GetFirst(const std::shared_ptr<LandForce>& force) const {
  if (!force) return nullptr;
  for (MapPiece* piece : Pieces())
    if (auto* shown = dynamic_cast<MapPieceForce*>(piece); shown && shown->Get() == force) return shown;
  return nullptr;
}

MapPieceNavalForce* MapPieceStack::GetFirst(const std::shared_ptr<NavalForce>& force) const {
  if (!force) return nullptr;
  for (MapPiece* piece : Pieces())
    if (auto* shown = dynamic_cast<MapPieceNavalForce*>(piece); shown && shown->Get() == force) return shown;
  return nullptr;
}

void MapPieceStack::SetOnTop(const std::shared_ptr<GameEntity>& entity) {
  if (!entity) return;
  MapPiece* chosen = Get(entity);
  if (!chosen) return;
  // Offsets are recomputed from the current orders before any order changes.
  UpdateMapPieceView(true);
  int top = count() - 1;
  int previous = chosen->SortOrder();
  // The piece holding the top order takes the chosen one's old order, which keeps the orders
  // distinct. From orders 2, 1, 0, raising the last piece gives 0, 1, 2.
  for (MapPiece* piece : Pieces())
    if (piece != chosen && piece->SortOrder() == top) piece->SetSortOrder(previous);
  // The offsets stay as they are: the chosen counter is drawn above the others at its old place
  // until the stack is next laid out, which gives the orders back by child order.
  chosen->SetSortOrder(top);
  if (IMapPieceContainer* container = chosen->Container(); container && container->hexCellView())
    container->UpdateMoveHexes();
}

std::vector<engine::Handle<engine::SceneObject>> MapPieceStack::MapPieces() const {
  std::vector<engine::Handle<engine::SceneObject>> handles;
  for (MapPiece* piece : Pieces()) handles.push_back(piece->Object()->GetHandle());
  return handles;
}

engine::Handle<engine::SceneObject> MapPieceStack::TopMapPiece() const {
  MapPiece* top = GetTop();
  return top ? top->Object()->GetHandle() : engine::Handle<engine::SceneObject>{};
}
