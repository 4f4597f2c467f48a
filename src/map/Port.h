// A named coastal city where fleets lie; its hex is found through its name on the current map.
#pragma once

#include <string>
#include <utility>

#include "infra/Vector.h"

class Port {
 public:
  Port() = default;
  // The position (x, z) is where the map view draws the box of the fleets lying in this port.
  Port(std::string name, float x, float z) : name(std::move(name)), position(x, z) {}

  // The hex bearing the port's name on the current game's map, looked up on every call; -1 when
  // the name is not on that map.
  int hexNumber() const;

  std::string name;
  Vector2 position;
};
