// The rebuild of the computer's supply model that the player's actions ask for.
#include "forces/ComputerMovement.h"

#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

void ComputerMovement::InitSupplySourcesForPlayerSide() {
  auto scenario = GD::scenario();
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  if (!scenario || !hooks::Computer(scenario)->UseAISupplyCacheForPlayerMovement(mine)) return;
  if (auto computer = Installed()) computer->InitSupplySources(mine);
}
