// The panels of the map lessons that wait for the player's action: attrition, supply, movement,
// forced march, overrun, entrenchment, leader casualties, and the rules panel.
#pragma once

#include "channels/HUDGameEvent.h"
#include "help/tutorials/TutorialBaseComponent.h"

// Attrition (and the supply tutorial's first step): the step ends once the turn's new-turn window
// has been shown and closed.
class TutorialAttritionIntroComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
  bool newTurnViewDisplayed = false;
};

// The next phase taken to the attrition phase, whose loss-choice window opens.
class TutorialAttritionSegmentComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// The loss-choice window switched to its table, then back to its units.
class TutorialAttritionTableComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};
class TutorialAttritionLeaveTableComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};

// Supply: the Next button appears only once the player has shown a supply path from the map menu.
class TutorialSupplyPathComponent : public TutorialBaseComponent {
 public:
  void OnNextTutorialStep() override;
  void ShowHideButtonNext() override;
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
  bool actionDone = false;
};

// Movement: any force moved on the map.
class TutorialMoveDoComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerMove();
};

// Movement: the force organisation window opened and closed again.
class TutorialMoveDetachComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
  bool organizeForceOpen = false;
};

// Forced march: the force "LEADER" selected; hex 1624 chosen; the march window opened; its die
// rolled; the window closed.
class TutorialForcedMarchingSelectForceComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};
class TutorialForcedMarchingDestinationComponent : public TutorialBaseComponent {
 public:
  static constexpr int kDestinationHex = 1624;
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();

 private:
  bool endingSelection_ = false;
};
class TutorialForcedMarchingPathComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};
class TutorialForcedMarchingDieComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};
class TutorialForcedMarchingResultComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};

// Overrun: "BONAPARTE" moved until the force "OVERUNNABLE" is gone; a move that leaves it is undone.
class TutorialOverrunDoComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerMove();
};

// Entrenchment: the movement phase ended; the reaction unsubscribes itself before the step is left.
class TutorialNextPhase : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerPhase();
};

// A step that ends when a full window of the kind W is shown, opened from the command panel's
// button B, which is highlighted while the step lasts.
template <class B, class W>
class TutorialGoToWindowComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void OnViewChange();
};

class CommandPanelReinforcement;
class CommandPanelRules;
class ReinforcementViewController;
class RulePageViewController;
extern template class TutorialGoToWindowComponent<CommandPanelReinforcement, ReinforcementViewController>;
extern template class TutorialGoToWindowComponent<CommandPanelRules, RulePageViewController>;

// Leader casualties: the reinforcement window opened from the command panel.
class TutorialLeaderCasualtiesGoToReinforcementComponent
    : public TutorialGoToWindowComponent<CommandPanelReinforcement, ReinforcementViewController> {};
// A rule page opened from the command panel's rules button; no step list shows it.
class TutorialGotoRulespComponent : public TutorialGoToWindowComponent<CommandPanelRules, RulePageViewController> {};
