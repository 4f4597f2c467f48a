// Ports: their hex, found through their place name on the current map, their controller and their blockade.
#include "map/Port.h"

#include "forces/NavalForce.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Side.h"
#include "forces/LandForceGroup.h"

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

std::shared_ptr<NavalForce> Port::BlockadedBy() const {
  int hex = hexNumber();
  SideType controller = ControllingSide();
  SideType enemy = Side::Opposite(controller);
  std::shared_ptr<NavalForce> firstEnemy;
  int enemySquadrons = 0;
  int ownSquadrons = 0;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || fleet->hexNumber() != hex) continue;
    SideType side = fleet->side();
    if (side == enemy) {
      if (!firstEnemy) firstEnemy = fleet;
      enemySquadrons += fleet->SquadronSteps();
    } else if (side == controller) {
      ownSquadrons += fleet->SquadronSteps();
    }
  }
  if (enemySquadrons < ownSquadrons) return nullptr;
  return firstEnemy;
}
