// The panels of the map lessons that wait for the player's action.
#include "help/tutorials/TutorialMapLessonActionPanels.h"

#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Engine.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "help/RulePageViewController.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDManager.h"
#include "hud/HUDStatusWidgets.h"
#include "infra/LogUtil.h"
#include "scenario/TutorialGameEvent.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "view/counters/MapPiece.h"

namespace {

// A missing HUD reads as no open window, so a step that waits for a window to close can't tell the
// two apart.
BaseViewController* CurrentWindow() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->CurrentWindow() : nullptr;
}

// Casting a null pointer gives null, so a single test covers both no window and a window of
// another kind.
template <class W>
W* CurrentWindowAs() {
  return dynamic_cast<W*>(CurrentWindow());
}

// Sub-windows are held apart from full windows: the forced-march steps look here, the steps that
// wait for a full window use CurrentWindow.
SubWindowViewController* CurrentDialog() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->CurrentSubWindow() : nullptr;
}

std::shared_ptr<LandForce> Nicknamed(const char* nickName) {
  return GD::GetForce(std::optional<std::string>(nickName));
}

void CloseMapMenu() {
  if (HUDManager* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

}  // namespace

// --- Attrition ------------------------------------------------------------------------------------

void TutorialAttritionIntroComponent::UpDateTutorialStepUI() {
  // The panel can be played again, and a flag left true from an earlier play would end the step at
  // the first announcement that finds no window open.
  newTurnViewDisplayed = false;
  ButtonOn<CommandPanelMap>();
  // Four announcements share one reaction. It reads the window that is open rather than what was
  // announced, so hearing the same change twice does no harm.
  Watch(&HUDGameEvent::onShowOrHideView, &TutorialAttritionIntroComponent::ReactToPlayerAction);
  Watch(&RuntimeGameEvent::onNextSegment, &TutorialAttritionIntroComponent::ReactToPlayerAction);
  Watch(&RuntimeGameEvent::onPlayerPhase, &TutorialAttritionIntroComponent::ReactToPlayerAction);
  Watch(&RuntimeGameEvent::onBeginGame, &TutorialAttritionIntroComponent::ReactToPlayerAction);
}

void TutorialAttritionIntroComponent::UpDateUIBeforeGoingToNextStep() { ButtonOff<CommandPanelMap>(); }

// This works in two stages over separate announcements. The first one that finds the new-turn
// window raises the flag; a later one that finds no window ends the step. A different full window
// opened in between only prolongs the wait, because the second test asks for no window at all.
void TutorialAttritionIntroComponent::ReactToPlayerAction() {
  if (newTurnViewDisplayed) {
    if (!CurrentWindow()) GoToNextStep();
    return;
  }
  if (CurrentWindowAs<NewTurnViewController>()) newTurnViewDisplayed = true;
}

void TutorialAttritionSegmentComponent::UpDateTutorialStepUI() {
  ButtonOn<CommandPanelNextPhase>();
  Watch(&HUDGameEvent::onShowOrHideView, &TutorialAttritionSegmentComponent::ReactToPlayerAction);
}

void TutorialAttritionSegmentComponent::UpDateUIBeforeGoingToNextStep() { ButtonOff<CommandPanelNextPhase>(); }

// Showing and hiding both arrive here, so the window's kind is tested. The two table steps that
// follow look for this same loss-choice window.
void TutorialAttritionSegmentComponent::ReactToPlayerAction() {
  if (CurrentWindowAs<LossChoiceViewController>()) GoToNextStep();
}

void TutorialAttritionTableComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onLossChoiceViewControllerModeChanged, &TutorialAttritionTableComponent::ReactToPlayerAction);
}

void TutorialAttritionTableComponent::ReactToPlayerAction() {
  // The mode is read from the window itself, so a change to a mode other than Table leaves the
  // step waiting. Without a loss-choice window the cast gives null and nothing happens.
  if (auto* window = CurrentWindowAs<LossChoiceViewController>(); window && window->Mode() == LossChoiceMode::Table)
    GoToNextStep();
}

void TutorialAttritionLeaveTableComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onLossChoiceViewControllerModeChanged,
        &TutorialAttritionLeaveTableComponent::ReactToPlayerAction);
}

void TutorialAttritionLeaveTableComponent::ReactToPlayerAction() {
  // None is the mode with the table put away. It would also be true before the table was opened,
  // so this step has to follow the one that waits for Table.
  if (auto* window = CurrentWindowAs<LossChoiceViewController>(); window && window->Mode() == LossChoiceMode::None)
    GoToNextStep();
}

// --- Supply ---------------------------------------------------------------------------------------

// The flag is cleared before the button is decided, so that a second play of the tutorial starts
// the step without Next as the first did.
void TutorialSupplyPathComponent::OnNextTutorialStep() {
  auto step = CurrentStep();
  // Panels hear the announcements of other steps too. Comparing the step's kind with this panel's
  // own keeps the flag from being reset by a step that belongs to another panel.
  if (step && step->stepID == _stepID) actionDone = false;
  TutorialBaseComponent::OnNextTutorialStep();
}

// The answer changes during the step: false when it starts, true after ReactToPlayerAction has
// raised the flag and called this again.
void TutorialSupplyPathComponent::ShowHideButtonNext() { ShowNext(CurrentStep() && actionDone); }

void TutorialSupplyPathComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight("BONAPARTE");
  Watch(&HUDGameEvent::onContextMenuSupplyPath, &TutorialSupplyPathComponent::ReactToPlayerAction);
}

void TutorialSupplyPathComponent::UpDateUIBeforeGoingToNextStep() {
  Clear("BONAPARTE");
  CancelEmphasize();
  Withdraw(HUDAuthorizationType::TFSelection);
  DisableButton<CommandPanelNextPhase>();
  CloseMapMenu();
}

// The step isn't left here. Next appears and the player decides when to go on, so the supply path
// can be studied first; UpDateUIBeforeGoingToNextStep then closes the map menu.
void TutorialSupplyPathComponent::ReactToPlayerAction() {
  actionDone = true;
  ShowHideButtonNext();
}

// --- Movement -------------------------------------------------------------------------------------

void TutorialMoveDoComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFMove);
  Highlight("LEADERINFANTRY");
  Watch(&SelectedMapPieceGameEvent::onTFMovedByPlayer, &TutorialMoveDoComponent::ReactToPlayerMove);
}

void TutorialMoveDoComponent::UpDateUIBeforeGoingToNextStep() {
  CancelEmphasize();
  DisableButton<CommandPanelNextPhase>();
  Clear("LEADERINFANTRY");
}

// The moved force isn't compared with the ringed LEADERINFANTRY, so moving another force ends the
// step as well.
void TutorialMoveDoComponent::ReactToPlayerMove() { GoToNextStep(); }

void TutorialMoveDetachComponent::UpDateTutorialStepUI() {
  Highlight("LEADERINFANTRY");
  Grant(HUDAuthorizationType::OrganizeForce_Validate);
  // Cleared before the watch begins, so closing some other window on a replay can't pass for
  // closing the organisation window.
  organizeForceOpen = false;
  Watch(&HUDGameEvent::onShowOrHideView, &TutorialMoveDetachComponent::ReactToPlayerAction);
}

void TutorialMoveDetachComponent::UpDateUIBeforeGoingToNextStep() { Clear("LEADERINFANTRY"); }

// The organisation window must have been seen open before an empty screen counts. Opening and
// closing the rules, for example, leaves the flag false and the step waiting.
void TutorialMoveDetachComponent::ReactToPlayerAction() {
  if (organizeForceOpen && !CurrentWindow()) {
    GoToNextStep();
    return;
  }
  if (CurrentWindowAs<OrganizeTaskForceViewController>()) organizeForceOpen = true;
}

// --- Forced march ---------------------------------------------------------------------------------

void TutorialForcedMarchingSelectForceComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFSelection);
  Highlight("LEADER");
  Watch(&SelectedMapPieceGameEvent::onValueChangedOnMap,
        &TutorialForcedMarchingSelectForceComponent::ReactToPlayerAction);
}

void TutorialForcedMarchingSelectForceComponent::ReactToPlayerAction() {
  auto selection = GE::GetOrCreate<SelectedMapPieceGameEvent>();
  auto* counter = selection->GetSelectedOnMapAs<MapPieceForce>();
  auto leader = Nicknamed("LEADER");
  // The leader is tested for null before the comparison. Otherwise a counter with no force would
  // equal a nickname that finds no force, and the step would end on the wrong selection.
  if (counter && leader && counter->Get() == leader) GoToNextStep();
}

void TutorialForcedMarchingDestinationComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFMove);
  Watch(&HUDGameEvent::onShowOrHideMapSelector, &TutorialForcedMarchingDestinationComponent::ReactToPlayerAction);
}

void TutorialForcedMarchingDestinationComponent::ReactToPlayerAction() {
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  // The bar's hiding is announced too, so a selector that isn't running is ignored. Object() is
  // needed further down for the handle of the delayed call.
  if (!selector || !selector->Started() || !Object()) return;
  // The selection being ended below announces its bar once more.
  if (endingSelection_) return;
  // Only a drop on hex 1624 with LEADER still present moves the lesson on. A drop on 1625 falls
  // through: the bar is hidden, the forces go back to the last snapshot and the selection is
  // stopped, ready for another try.
  if (Nicknamed("LEADER") && MoveManager::DestinationHex() == kDestinationHex) {
    GoToNextStep();
    return;
  }
  // The lesson's march goes to one hex only: any other is taken back and the step stays.
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowMapSelector(false, false);
  GD::RestoreForcesFromLastSnapshot();
  // A selection left running without its bar would take the next drop's paths silently, so that
  // drop would open no bar and announce nothing; it ends once the announcement that started it
  // is over.
  std::weak_ptr<IMapSelector> running = selector;
  // The flag goes up before the call is queued and comes down only inside it, so announcements
  // that arrive in between meet the early return above.
  endingSelection_ = true;
  engine::Engine::Instance().DelayedCall(Object()->GetHandle(), "EndWrongDestinationSelection", 0, [this, running] {
    // The selector is held weakly because it may be gone, or already stopped, when the call runs.
    // Stop comes before the flag is lowered so that the announcement it causes is still ignored.
    if (auto alive = running.lock(); alive && alive->Started()) alive->Stop();
    endingSelection_ = false;
  });
}

void TutorialForcedMarchingPathComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onShowOrHideSubView, &TutorialForcedMarchingPathComponent::ReactToPlayerAction);
}

// A dialog of another kind, or the closing of one, gives a null cast and leaves the step waiting.
void TutorialForcedMarchingPathComponent::ReactToPlayerAction() {
  if (dynamic_cast<ForcedMarchingSubWindow*>(CurrentDialog())) GoToNextStep();
}

void TutorialForcedMarchingDieComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onForcedMarchingDieRoll, &TutorialForcedMarchingDieComponent::ReactToPlayerAction);
}

void TutorialForcedMarchingDieComponent::ReactToPlayerAction() { GoToNextStep(); }

void TutorialForcedMarchingResultComponent::UpDateTutorialStepUI() {
  Watch(&HUDGameEvent::onShowOrHideSubView, &TutorialForcedMarchingResultComponent::ReactToPlayerAction);
}

// An announcement that finds no dialog open ends the step. It relies on the earlier steps having
// left the march window open; started without one, it would end at the first sub-window
// announcement.
void TutorialForcedMarchingResultComponent::ReactToPlayerAction() {
  if (!CurrentDialog()) GoToNextStep();
}

// --- Overrun --------------------------------------------------------------------------------------

void TutorialOverrunDoComponent::UpDateTutorialStepUI() {
  Grant(HUDAuthorizationType::TFMove);
  Highlight("BONAPARTE");
  Watch(&SelectedMapPieceGameEvent::onTFMovedByPlayer, &TutorialOverrunDoComponent::ReactToPlayerMove);
}

void TutorialOverrunDoComponent::UpDateUIBeforeGoingToNextStep() {
  CancelEmphasize();
  Withdraw(HUDAuthorizationType::TFMove);
  DisableButton<CommandPanelNextPhase>();
}

void TutorialOverrunDoComponent::ReactToPlayerMove() {
  auto bonaparte = Nicknamed("BONAPARTE");
  auto overrunnable = Nicknamed("OVERUNNABLE");
  // A force that can no longer be found and one with no combat steps left both count as
  // eliminated. If BONAPARTE moves and OVERUNNABLE still has 2 steps, the test fails and the move
  // is undone.
  if (!overrunnable || overrunnable->CombatSteps(false) == 0) {
    // The camera follows the force to where the overrun left it. A missing BONAPARTE only skips
    // this; the step still ends.
    if (bonaparte) CenterOnHex(bonaparte->hexNumber());
    Clear("BONAPARTE");
    GoToNextStep();
    return;
  }
  // The player tries again until the move eliminates the force.
  MoveManager::UndoAllMoves();
  // Done after the undo, so the ring and the camera go to the hex the force has returned to.
  Highlight("BONAPARTE");
}

// --- Entrenchment ---------------------------------------------------------------------------------

void TutorialNextPhase::UpDateTutorialStepUI() {
  ButtonOn<CommandPanelNextPhase>();
  Watch(&RuntimeGameEvent::onPlayerPhase, &TutorialNextPhase::ReactToPlayerPhase);
}

void TutorialNextPhase::UpDateUIBeforeGoingToNextStep() { ButtonOff<CommandPanelNextPhase>(); }

void TutorialNextPhase::ReactToPlayerPhase() {
  // Unsubscribing first keeps a phase announced while the step is being left from calling this
  // again and skipping a step.
  Unwatch(&RuntimeGameEvent::onPlayerPhase, &TutorialNextPhase::ReactToPlayerPhase);
  GoToNextStep();
}

// --- Windows opened from the command panel --------------------------------------------------------

template <class B, class W>
void TutorialGoToWindowComponent<B, W>::UpDateTutorialStepUI() {
  ButtonOn<B>();
  Watch(&HUDGameEvent::onShowOrHideView, &TutorialGoToWindowComponent::OnViewChange);
}

template <class B, class W>
void TutorialGoToWindowComponent<B, W>::UpDateUIBeforeGoingToNextStep() {
  ButtonOff<B>();
}

template <class B, class W>
void TutorialGoToWindowComponent<B, W>::OnViewChange() {
  // Opening a window of another kind keeps the step, and the button stays on until W is shown.
  if (CurrentWindowAs<W>()) GoToNextStep();
}

// The member bodies live in this file, so a new pair of button and window needs its own line here,
// below those bodies, and an extern declaration in the header. Without the instantiation the
// program would not link.
template class TutorialGoToWindowComponent<CommandPanelReinforcement, ReinforcementViewController>;
template class TutorialGoToWindowComponent<CommandPanelRules, RulePageViewController>;
