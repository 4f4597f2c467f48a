// The step panels of the assault tutorial: the garrisons go into their cities, the attack is
// fought as an assault, then declined for a siege whose force must match the defenders.
#pragma once

#include "help/tutorials/TutorialBaseComponent.h"

class LandForce;

// Leaves its step when the force organisation window opens for the first city's garrison.
class TutorialAssaultInCityComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// The organisation may be validated only once every unit of the left-hand force has moved across.
class TutorialAssaultAllInCityComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  // After a transfer: validate exists only while the left-hand force is empty.
  virtual void ReactToPlayerAction();
  void ReactToPlayerValidation();

 protected:
  void WatchTheOrganisation();
  // The forces the organisation window shows on each side, or null.
  static std::shared_ptr<LandForce> LeftForce();
  static std::shared_ptr<LandForce> RightForce();
};

class TutorialAssaultInCity2Component : public TutorialAssaultAllInCityComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
};

// The player's next-phase command takes the game to the assaults.
class TutorialAssaultGoToBattleComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

class TutorialAssaultDieRollComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// Points at the battle window's Next, which takes the game to the second assault.
class TutorialAssaultNextBattleComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

class TutorialAssaultSiegeComponent : public TutorialBaseComponent {
 public:
  void UpDateTutorialStepUI() override;
  void UpDateUIBeforeGoingToNextStep() override;
  void ReactToPlayerAction();
};

// The siege force must count at least the combat steps of the defenders it besieges.
class TutorialAssaultDoSiegeComponent : public TutorialAssaultAllInCityComponent {
 public:
  void UpDateTutorialStepUI() override;
  void ReactToPlayerAction() override;
};
