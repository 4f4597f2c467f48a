// The step panels of the land-attack, land-combat, retreat and join-battle tutorials: each waits
// for the battle action its step teaches, or points at the forces its step talks about.
#pragma once

#include "help/tutorials/TutorialBaseComponent.h"

// Leaves its step once two attacks are pending: the lesson is that one force may attack while
// another attacks elsewhere.
class TutorialLandAttackDoComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};

// Exactly one attack, then the next phase: the next-phase button is offered only while one
// battle is pending.
class TutorialLandCombatDoComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
  void ReactToPlayerPhase();

  bool mayProceedFurther = false;
};

// Lets the battle die through until it is rolled.
class TutorialLandCombatDiceComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// Keeps the battle window's die and Next usable while its text is read; ends on its own Next.
class TutorialLandCombatGoToLossComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
};

class TutorialRetreatMandatoryComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
};

class TutorialRetreatDoRetreatComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// Hands the turn to the other side: the step ends when its player phase begins.
class TutorialRetreatSwitchSideComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerPhase();
};

class TutorialRetreatDoAdvanceComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// The selection it grants lasts until the case-2 step withdraws it.
class TutorialJoinBattleCase1Component : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
};

// Moves the game on to the next segment, where the free force may try to join.
class TutorialJoinBattleCase2Component : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
};

class TutorialJoinBattleMoraleComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
};

// Either join attempt ends its step, whatever the die says.
class TutorialJoinBattleDo1Component : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction();
};

class TutorialJoinBattleDo2Component : public TutorialJoinBattleDo1Component {
 public:
  void UpDateTutorialStepUI() override;
};
