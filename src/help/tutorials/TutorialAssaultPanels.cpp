// The step panels of the assault tutorial.
#include "help/tutorials/TutorialAssaultPanels.h"

#include <memory>
#include <string>

#include "channels/BattleGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenarios/tutorials/AssaultTutorial.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "state/GD.h"

namespace {

// Runs each assault lesson step as a cycle: UpDateTutorialStepUI grants permissions, sets
// highlights and watches a game event, and the reaction to that event either adjusts a permission
// or calls GoToNextStep. Leaving through GoToNextStep runs UpDateUIBeforeGoingToNextStep, which
// undoes or restores what the step changed. The organisation panels share one pattern: the
// OrganizeForce_Validate permission follows the forces currently selected in the window, and the
// validation event ends the step.
void CloseTheMapMenu() {
  if (HUDManager* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

// Null without a HUD, so callers test the result. It is looked up at each use and not stored, as
// the window need not live as long as the panel.
BattleViewController* TheBattleWindow() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->GetWindow<BattleViewController>() : nullptr;
}

}  // namespace

// --- Into the cities -----------------------------------------------------------------------------

void TutorialAssaultInCityComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight(AssaultTutorial::CITY1);
  // The watch lasts until GoToNextStep drops it, so view changes that do not end the step are
  // still followed by later ones.
  Watch(&HUDGameEvent::onShowOrHideView, &TutorialAssaultInCityComponent::ReactToPlayerAction);
}

void TutorialAssaultInCityComponent::UpDateUIBeforeGoingToNextStep() {
  Clear(AssaultTutorial::CITY1);
  CloseTheMapMenu();
}

void TutorialAssaultInCityComponent::ReactToPlayerAction() {
  HUDManager* hud = HUDManager::Instance();
  // The event does not tell the reaction which view changed, so the current window's type decides.
  // Another window, or none, leaves the step running.
  if (hud && dynamic_cast<OrganizeTaskForceViewController*>(hud->CurrentWindow())) GoToNextStep();
}

// The first watch names the base class's ReactToPlayerAction, but that method is virtual: in
// TutorialAssaultDoSiegeComponent the same subscription runs the siege check instead of the
// empty-force check.
void TutorialAssaultAllInCityComponent::WatchTheOrganisation() {
  Watch(&OrganizeForceGameEvent::onUpdate, &TutorialAssaultAllInCityComponent::ReactToPlayerAction);
  Watch(&OrganizeForceGameEvent::onValidate, &TutorialAssaultAllInCityComponent::ReactToPlayerValidation);
}

void TutorialAssaultAllInCityComponent::UpDateTutorialStepUI() { WatchTheOrganisation(); }

void TutorialAssaultAllInCityComponent::UpDateUIBeforeGoingToNextStep() {
  // ReactToPlayerAction may have withdrawn this permission during the step, so it is given back
  // for whatever follows.
  Grant(HUDAuthorizationType::OrganizeForce_Validate);
}

// Asks the channel for the selected counter at every call, so the answer follows the player's
// latest selection. No counter gives null.
std::shared_ptr<LandForce> TutorialAssaultAllInCityComponent::LeftForce() {
  auto organize = GE::GetOrCreate<OrganizeForceGameEvent>();
  ILandForceCounter* counter = organize->selectedForceLeft();
  return counter ? counter->landForce() : nullptr;
}

std::shared_ptr<LandForce> TutorialAssaultAllInCityComponent::RightForce() {
  auto organize = GE::GetOrCreate<OrganizeForceGameEvent>();
  ILandForceCounter* counter = organize->selectedForceRight();
  return counter ? counter->landForce() : nullptr;
}

void TutorialAssaultAllInCityComponent::ReactToPlayerAction() {
  auto left = LeftForce();
  // With two units still on the left, validation is withdrawn; once the count reaches 0 it is
  // granted. A missing left force is treated like an empty one.
  if (left && left->Count() > 0)
    Withdraw(HUDAuthorizationType::OrganizeForce_Validate);
  else
    Grant(HUDAuthorizationType::OrganizeForce_Validate);
}

// The forces are not counted again here: the step relies on the permission having blocked
// validation until the transfer was complete.
void TutorialAssaultAllInCityComponent::ReactToPlayerValidation() { GoToNextStep(); }

// Covers both halves of the garrison move in one step: the player selects the force on the map and
// organises it, and only the validation ends the step, not the opening of the window.
void TutorialAssaultInCity2Component::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  WatchTheOrganisation();
  Highlight(AssaultTutorial::CITY2);
}

void TutorialAssaultInCity2Component::UpDateUIBeforeGoingToNextStep() {
  Clear(AssaultTutorial::CITY2);
  CloseTheMapMenu();
  // The base class's clean-up is not called from this override, so its grant is repeated here.
  Grant(HUDAuthorizationType::OrganizeForce_Validate);
}

// --- The assaults --------------------------------------------------------------------------------

void TutorialAssaultGoToBattleComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onNextPhase, &TutorialAssaultGoToBattleComponent::ReactToPlayerAction);
  ButtonOn<CommandPanelNextPhase>();
}

// Removes every highlight of the command panel as well as disabling the button.
void TutorialAssaultGoToBattleComponent::UpDateUIBeforeGoingToNextStep() { ButtonOff<CommandPanelNextPhase>(); }

void TutorialAssaultGoToBattleComponent::ReactToPlayerAction() { GoToNextStep(); }

void TutorialAssaultDieRollComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::BattleDie);
  Watch(&BattleGameEvent::onDieRoll, &TutorialAssaultDieRollComponent::ReactToPlayerAction);
}

// The die is taken back after the roll, so a later step that needs it must grant it again, as
// TutorialAssaultNextBattleComponent does.
void TutorialAssaultDieRollComponent::UpDateUIBeforeGoingToNextStep() { Withdraw(HUDAuthorizationType::BattleDie); }

void TutorialAssaultDieRollComponent::ReactToPlayerAction() { GoToNextStep(); }

void TutorialAssaultNextBattleComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::BattleDie);
  if (BattleViewController* window = TheBattleWindow()) window->SetEmphasizeOnNextButton(true);
  Watch(&BattleGameEvent::onNextBattleSegment, &TutorialAssaultNextBattleComponent::ReactToPlayerAction);
}

void TutorialAssaultNextBattleComponent::UpDateUIBeforeGoingToNextStep() {
  Withdraw(HUDAuthorizationType::BattleDie);
  // The window is fetched anew because it may have closed since the emphasis was set; then there
  // is nothing to reset.
  if (BattleViewController* window = TheBattleWindow()) window->SetEmphasizeOnNextButton(false);
}

void TutorialAssaultNextBattleComponent::ReactToPlayerAction() { GoToNextStep(); }

// --- The siege -----------------------------------------------------------------------------------

void TutorialAssaultSiegeComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::BattleSiege);
  Watch(&BattleGameEvent::onLaySiege, &TutorialAssaultSiegeComponent::ReactToPlayerAction);
}

void TutorialAssaultSiegeComponent::UpDateUIBeforeGoingToNextStep() { Withdraw(HUDAuthorizationType::BattleSiege); }

void TutorialAssaultSiegeComponent::ReactToPlayerAction() { GoToNextStep(); }

void TutorialAssaultDoSiegeComponent::UpDateTutorialStepUI() {
  WatchTheOrganisation();
  // The siege window is already open with the confirmation granted by the city steps: checked now,
  // an empty siege force could be confirmed before the first transfer.
  ReactToPlayerAction();
}

void TutorialAssaultDoSiegeComponent::ReactToPlayerAction() {
  auto battle = GD::currentLandBattle();
  if (!battle) {
    // Without the battle there are no defenders to match: the siege cannot be checked, so it
    // cannot be confirmed either.
    LogUtil::LogMessage("TutorialAssaultDoSiegeComponent: no current land battle, the siege force is not checked");
    // The return matters as much as the withdrawal: the comparison below reads the battle's
    // defenders.
    Withdraw(HUDAuthorizationType::OrganizeForce_Validate);
    return;
  }
  auto siege = RightForce();
  const int siegeSteps = siege ? siege->CombatSteps(false) : 0;
  // Equal steps are enough: against 4 defending steps, a siege force of 3 withdraws the permission
  // and one of 4 grants it. No force on the right counts as 0.
  if (siegeSteps < battle->DefendingForces().CombatSteps(false))
    Withdraw(HUDAuthorizationType::OrganizeForce_Validate);
  else
    Grant(HUDAuthorizationType::OrganizeForce_Validate);
}
