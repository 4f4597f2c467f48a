// The step panels of the land-attack, land-combat, retreat and join-battle tutorials.
#include "help/tutorials/TutorialBattlePanels.h"

#include <memory>

#include "channels/BattleGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "hud/CommandPanelButtons.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "scenarios/tutorials/JoinBattleTutorial.h"
#include "scenarios/tutorials/RetreatTutorial.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"

namespace {

// Turns battle, phase and die events into progress through four lessons. The attack panels recount
// the unfinished battles at each event instead of tallying events, so the count reflects the
// game's actual state. Most panels grant what their action needs, highlight a force or button, and
// watch for the event that ends the step. In the join-battle lesson one panel's setup also undoes
// the previous panel's highlight and permission, so the order of those steps matters.
int PendingLandBattles() {
  int pending = 0;
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && !battle->isOver) ++pending;
  return pending;
}

}  // namespace

// --- Land attack ---------------------------------------------------------------------------------

void TutorialLandAttackDoComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Watch(&BattleGameEvent::onLandBattleStart, &TutorialLandAttackDoComponent::ReactToPlayerAction);
}

void TutorialLandAttackDoComponent::ReactToPlayerAction() {
  // The first declared battle gives a count of 1 and the step stays; a second unfinished battle
  // makes it 2 and the step ends.
  if (PendingLandBattles() > 1) GoToNextStep();
}

// --- Land combat ---------------------------------------------------------------------------------

void TutorialLandCombatDoComponent::UpDateTutorialStepUI() {
  // Cleared at each showing, so that a permission to proceed left from an earlier run cannot let a
  // phase change end the step early.
  mayProceedFurther = false;
  Grant(HUDAuthorizationType::TFSelection);
  Watch(&BattleGameEvent::onLandBattleStart, &TutorialLandCombatDoComponent::ReactToPlayerAction);
  // A withdrawn attack changes the count as much as a new one.
  Watch(&BattleGameEvent::onLandBattleCancel, &TutorialLandCombatDoComponent::ReactToPlayerAction);
  // Progress needs two events: the battle count sets mayProceedFurther, and the phase change then
  // acts on it.
  Watch(&RuntimeGameEvent::onPlayerPhase, &TutorialLandCombatDoComponent::ReactToPlayerPhase);
}

void TutorialLandCombatDoComponent::UpDateUIBeforeGoingToNextStep() {
  Withdraw(HUDAuthorizationType::TFSelection);
  // Undoes the highlight and enabling that ReactToPlayerAction gave the button when the count was
  // right.
  ButtonOff<CommandPanelNextPhase>();
}

void TutorialLandCombatDoComponent::ReactToPlayerAction() {
  // Exactly one battle is wanted. Declaring one enables the button; a second makes the count 2 and
  // disables it; withdrawing either brings it back to 1 and enables it again. Withdrawing the last
  // gives 0, which disables it too.
  if (PendingLandBattles() == 1) {
    ButtonOn<CommandPanelNextPhase>();
    mayProceedFurther = true;
  } else {
    CancelEmphasize();
    DisableButton<CommandPanelNextPhase>();
    mayProceedFurther = false;
  }
}

void TutorialLandCombatDoComponent::ReactToPlayerPhase() {
  // A phase change with the wrong number of battles leaves the step, and its watches, in place.
  if (mayProceedFurther) GoToNextStep();
}

void TutorialLandCombatDiceComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::BattleDie);
  Watch(&BattleGameEvent::onDieRoll, &TutorialLandCombatDiceComponent::ReactToPlayerAction);
}

void TutorialLandCombatDiceComponent::UpDateUIBeforeGoingToNextStep() { Withdraw(HUDAuthorizationType::BattleDie); }

void TutorialLandCombatDiceComponent::ReactToPlayerAction() { GoToNextStep(); }

// The dice panel withdrew the die when its step ended, so it is granted again here. No event is
// watched by this setup.
void TutorialLandCombatGoToLossComponent::UpDateTutorialStepUI() { Grant(HUDAuthorizationType::BattleDie); }

void TutorialLandCombatGoToLossComponent::UpDateUIBeforeGoingToNextStep() { Withdraw(HUDAuthorizationType::BattleDie); }

// --- Retreat -------------------------------------------------------------------------------------

void TutorialRetreatMandatoryComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight(RetreatTutorial::MANDATORY);
}

// Only the highlight is removed; the selection permission is left as it is.
void TutorialRetreatMandatoryComponent::UpDateUIBeforeGoingToNextStep() { Clear(RetreatTutorial::MANDATORY); }

void TutorialRetreatDoRetreatComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight(RetreatTutorial::VOLUNTARY);
  // The highlight guides the player, but the reaction does not check which force withdrew: the
  // event alone ends the step.
  Watch(&BattleGameEvent::onWithdrawal, &TutorialRetreatDoRetreatComponent::ReactToPlayerAction);
}

void TutorialRetreatDoRetreatComponent::UpDateUIBeforeGoingToNextStep() { Clear(RetreatTutorial::VOLUNTARY); }

void TutorialRetreatDoRetreatComponent::ReactToPlayerAction() { GoToNextStep(); }

void TutorialRetreatSwitchSideComponent::UpDateTutorialStepUI() {
  // The button has to be enabled before the player can bring about the phase change watched below.
  ButtonOn<CommandPanelNextPhase>();
  Watch(&RuntimeGameEvent::onPlayerPhase, &TutorialRetreatSwitchSideComponent::ReactToPlayerPhase);
}

void TutorialRetreatSwitchSideComponent::UpDateUIBeforeGoingToNextStep() { ButtonOff<CommandPanelNextPhase>(); }

void TutorialRetreatSwitchSideComponent::ReactToPlayerPhase() { GoToNextStep(); }

void TutorialRetreatDoAdvanceComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight(RetreatTutorial::ADVANCE);
  Watch(&BattleGameEvent::onAdvanceAfterCombat, &TutorialRetreatDoAdvanceComponent::ReactToPlayerAction);
}

// The ring goes but the camera stays, since Clear does not move it.
void TutorialRetreatDoAdvanceComponent::UpDateUIBeforeGoingToNextStep() { Clear(RetreatTutorial::ADVANCE); }

void TutorialRetreatDoAdvanceComponent::ReactToPlayerAction() { GoToNextStep(); }

// --- Join battle ---------------------------------------------------------------------------------

void TutorialJoinBattleCase1Component::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  // This ring is removed by the setup of TutorialJoinBattleCase2Component, which clears the same
  // force.
  Highlight(JoinBattleTutorial::INVOLVED);
}

void TutorialJoinBattleCase2Component::UpDateTutorialStepUI() {
  // The following steps are played in the segment after this one.
  if (auto sequence = GD::GameSequence()) sequence->Run();
  Withdraw(HUDAuthorizationType::TFSelection);
  Highlight(JoinBattleTutorial::FREE);
  // Clearing last does not disturb the view: the camera stays on the force highlighted just
  // before.
  Clear(JoinBattleTutorial::INVOLVED);
}

// Centres the map on the force as well as ringing it, and leaves the permissions unchanged.
void TutorialJoinBattleMoraleComponent::UpDateTutorialStepUI() { Highlight(JoinBattleTutorial::MORALE); }

void TutorialJoinBattleDo1Component::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onJoinBattleDieRoll, &TutorialJoinBattleDo1Component::ReactToPlayerAction);
}

void TutorialJoinBattleDo1Component::ReactToPlayerAction() { GoToNextStep(); }

void TutorialJoinBattleDo2Component::UpDateTutorialStepUI() {
  // The selection was withdrawn in TutorialJoinBattleCase2Component, so it has to be granted
  // again.
  Grant(HUDAuthorizationType::TFSelection);
  // Reuses the first panel's watch, so the join-battle die roll leads to the same reaction and
  // ends this step too.
  TutorialJoinBattleDo1Component::UpDateTutorialStepUI();
}
