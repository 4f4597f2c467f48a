// The highlighting panels of the map lessons.
#include "help/tutorials/TutorialHighlightPanels.h"

#include "hud/CommandPanelButtons.h"
#include "hud/HUDManager.h"
#include "map/HexGrid.h"
#include "state/GD.h"

// Marks come before highlights, so the camera's last move belongs to the highlight list. The depot
// step, with DEPOT highlighted and SOURCE3MP only marked, ends centred on DEPOT.
void TutorialHighlightComponent::UpDateTutorialStepUI() {
  if (plan_.grant) Grant(*plan_.grant);
  for (const std::string& nickName : plan_.mark) Mark(nickName);
  for (const std::string& nickName : plan_.highlight) Highlight(nickName);
}

void TutorialHighlightComponent::UpDateUIBeforeGoingToNextStep() {
  if (plan_.disableNextPhaseOnLeave) DisableButton<CommandPanelNextPhase>();
  for (const std::string& nickName : plan_.highlight) Clear(nickName);
  for (const std::string& nickName : plan_.mark) Clear(nickName);
}

void TutorialSupplySourceComponent::UpDateTutorialStepUI() {
  // Without a map the hex is -1, and a negative hex leaves the camera where it is.
  auto map = GD::map();
  int hex = map ? map->GetHexFromName("Toulon") : -1;
  if (hex >= 0) CenterOnHex(hex);
}

void TutorialLeaderCasualtiesReinforcementComponent::UpDateUIBeforeGoingToNextStep() {
  if (HUDManager* hud = HUDManager::Instance()) hud->HideCurrentWindow();
}
