// The channel of the tutorial in progress and its guided steps. Declared beside the scenarios so that
// a tutorial starts its own steps; what it does lives with the other channels.
#pragma once

#include <memory>

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

class TutorialScenario;
class TutorialStep;

class TutorialGameEvent : public GameEvent {
 public:
  void SetScenario(std::shared_ptr<TutorialScenario> scenario) { _Scenario = std::move(scenario); }
  // A tutorial is set and it has steps.
  bool MayStart() const;
  void Start();
  // Past the last step the tutorial ends.
  void NextStep();
  void End();
  // The step at the current index; null outside the step list.
  std::shared_ptr<TutorialStep> GetCurrentStep() const;
  void Reset() override;

  bool isActive() const { return _IsActive; }
  bool didStart() const { return _DidStart; }
  int currentStepIndex() const { return _CurrentStepIndex; }

  CallbackList onStart, onEnd, onNextStep;

 private:
  bool _IsActive = false;
  bool _DidStart = false;
  std::shared_ptr<TutorialScenario> _Scenario;
  int _CurrentStepIndex = -1;
};
