// The holder of the counter being dragged on the map: it carries the piece, checks the drop, and
// hands it to the target hex or puts it back where it came from.
#pragma once

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "view/counters/ContainerRef.h"
#include "view/counters/MapPiece.h"

class MapPieceMoved : public engine::Component {
 public:
  // Above every stack of the map.
  static constexpr int DraggedSortOrder = 300;

  ContainerRef lastCellOver;
  ContainerRef lastCellClicked;
  ContainerRef lastCellDoubleClicked;
  engine::Vec3 lastPosClicked;
  float draggingDistance = 5.0f;
  bool isDragging = false;

  void OnDestroy() override;

  // Takes the piece out of its stack, keeping its world position, and draws it above the stacks.
  void Set(MapPiece* piece);
  MapPiece* Get() const;
  template <class C>
  C* GetAs() const {
    MapPiece* held = Get();
    return held && held->Object() ? held->Object()->GetComponent<C>() : nullptr;
  }
  void OnMove(const engine::Vec3& point);
  void Reset();
  // A land force's drop is valid only for a hex whose move status the move rules accept, asked here
  // once for the whole way of the move; a refused one goes back, unmoved, to the hex it was picked
  // up from.
  void Drop(IMapPieceContainer* target);

 private:
  engine::Handle<engine::SceneObject> _MovedPiece;
};
