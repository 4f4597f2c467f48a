// What the channels read of the counters the interface draws: the force or ship shown, and a hex's counters.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"

class LandForce;
class NavalForce;
class NavalUnit;

// A counter of a land force, on the map or in a window. The interface's counter components
// implement these beside their engine component base.
class ILandForceCounter {
 public:
  virtual ~ILandForceCounter() = default;
  virtual std::shared_ptr<LandForce> landForce() const = 0;
  // The counter shows one of its move-status marks: the map view marks forces that may still move.
  virtual bool ShowsMoveStatus() const { return false; }
};

// A counter of a fleet.
class INavalForceCounter {
 public:
  virtual ~INavalForceCounter() = default;
  virtual std::shared_ptr<NavalForce> navalForce() const = 0;
};

// A counter of one ship (loading and unloading).
class INavalUnitCounter {
 public:
  virtual ~INavalUnitCounter() = default;
  virtual std::shared_ptr<NavalUnit> navalUnit() const = 0;
};

// The counters drawn on one hex, as the selection channels read them; the map view's counter
// stacks implement it beside IMapPieceStack.
class IMapPieceStackContents {
 public:
  virtual ~IMapPieceStackContents() = default;
  // The objects of the counters, in stack order.
  virtual std::vector<engine::Handle<engine::SceneObject>> MapPieces() const = 0;
  // The counter shown on top; none for an empty hex.
  virtual engine::Handle<engine::SceneObject> TopMapPiece() const = 0;
};
