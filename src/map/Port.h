// A named coastal city where fleets lie; its hex is found through its name on the current map.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "infra/Vector.h"
#include "state/SideType.h"

class NavalForce;

// BlockadedBy walks the fleets, so it is defined with them (forces/MapForces.cpp).
class Port {
 public:
  Port() = default;
  // The position (x, z) is where the map view draws the box of the fleets lying in this port.
  Port(std::string name, float x, float z) : name(std::move(name)), position(x, z) {}

  // The hex bearing the port's name on the current game's map, looked up on every call; -1 when
  // the name is not on that map.
  int hexNumber() const;

  // The first port of the current map's list at that hex; null when none.
  static std::shared_ptr<Port> GetPortAtHex(int hex);
  SideType ControllingSide() const;
  // The first enemy fleet in the port when the enemy's squadrons there are at least as many as
  // the controller's; null otherwise. Fleets at sea never count.
  std::shared_ptr<NavalForce> BlockadedBy() const;
  bool IsBlockaded() const { return BlockadedBy() != nullptr; }

  std::string name;
  Vector2 position;
};
