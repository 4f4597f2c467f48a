// The rebuild of the computer's supply model that the player's actions ask for.
#include "forces/ComputerMovement.h"

#include "scenario/Scenario.h"
#include "state/GD.h"

void ComputerMovement::InitSupplySourcesForPlayerSide() {
  auto scenario = GD::scenario();
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  if (!scenario || !scenario->UseAISupplyCacheForPlayerMovement(mine)) return;
  if (auto computer = Installed()) computer->InitSupplySources(mine);
}
