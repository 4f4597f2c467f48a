// What holds a pile of counters on the map: a hex view or a naval box.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Input.h"
#include "map/HexGridTypes.h"

class IHexCellView;
class MapPiece;
class MapPieceStack;

class IMapPieceContainer {
 public:
  virtual ~IMapPieceContainer() = default;
  // The pile of the container; null while no counter was ever added to it.
  virtual MapPieceStack* stack() const = 0;
  // Where the container stands in the map plane.
  virtual engine::Vec3 WorldPosition() const = 0;
  // The hex view behind the container; null for a naval box.
  virtual IHexCellView* hexCellView() { return nullptr; }
  // A click on one of its counters: the hex selects itself and opens its menu.
  virtual void OnPointerClick(const engine::InputEvent&) {}
  // The move status a dragged counter would drop into; None for a naval box.
  virtual CellMoveStatusType moveStatus() const { return CellMoveStatusType::None; }
  // A drop the holder of the dragged counter took (for a land force, after asking IsValidMove of
  // moveStatus): the hex hands it to the move controller with that answer.
  virtual void OnDrop(MapPiece&) {}
  // Clears the hex's marks of a refused or finished drop.
  virtual void ResetDropStatus() {}
  // Takes a piece back into the container's pile.
  virtual void Add(MapPiece*) {}
  // Recomputes the movement highlight for the counter now on top.
  virtual void UpdateMoveHexes() {}

  // The container's counters of kind T that pass the predicate; none without a stack.
  template <class T>
  std::optional<std::vector<T*>> GetAll(const std::function<bool(T*)>& predicate = {}) const;
};
