// The game's map observed without sharing it, for reads asked thousands of times a pass.
#pragma once

class HexGrid;

namespace observed_map {

// Inside a Pin, the pinned map at the cost of a load; elsewhere GD::map()'s.
HexGrid* Get();
// The innermost pin's map; null outside every pin.
HexGrid* Pinned();

// Lends its map to Get while a pass that never replaces the game's map runs; pins nest.
class Pin {
 public:
  explicit Pin(HexGrid* grid);
  ~Pin();
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;

 private:
  HexGrid* previous_;
};

}  // namespace observed_map
