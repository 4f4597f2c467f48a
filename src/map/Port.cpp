// Ports: their hex, found through their place name on the current map, their controller and their blockade.
#include "map/Port.h"

#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Side.h"

int Port::hexNumber() const {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

std::shared_ptr<Port> Port::GetPortAtHex(int hex) {
  auto grid = GD::map();
  if (!grid) return nullptr;
  for (const auto& port : grid->ports)
    if (port && port->hexNumber() == hex) return port;
  return nullptr;
}

SideType Port::ControllingSide() const {
  auto grid = GD::map();
  return grid ? grid->ControllingSide(hexNumber()) : SideType::None;
}
