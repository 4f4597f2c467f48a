// The tutorial channel's steps.
#include "channels/TutorialGameEvent.h"

#include "infra/LogUtil.h"
#include "scenario/TutorialScenario.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/SceneViews.h"

// Walks through a scenario's steps by index and announces each through callbacks. Start puts the
// index at -1 and lets NextStep raise it to 0; the call that passes the last step goes on to End.
bool TutorialGameEvent::MayStart() const { return _Scenario && !_Scenario->tutorialSteps.empty(); }

void TutorialGameEvent::Start() {
  LogUtil::LogMessage("TutorialGameEvent Start");
  if (!MayStart()) {
    LogUtil::LogMessage("TutorialGameEvent ends because scenario null or without steps");
    End();
    return;
  }
  // NextStep returns at once while this is false, so it has to be set before that call.
  _IsActive = true;
  _DidStart = true;
  _CurrentStepIndex = -1;
  onStart.Raise();
  NextStep();
}

void TutorialGameEvent::NextStep() {
  LogUtil::LogMessage("TutorialGameEvent Next Step");
  if (!_IsActive) return;
  ++_CurrentStepIndex;
  int count = _Scenario ? int(_Scenario->tutorialSteps.size()) : 0;
  LogUtil::LogMessage("TutorialGameEvent step index / count=" + std::to_string(_CurrentStepIndex) + "/" +
                      std::to_string(count));
  if (onNextStep.Empty()) LogUtil::LogMessage("onNextStep is null");
  // With 3 steps, indices 0 to 2 are announced and the call that reaches 3 ends the tutorial.
  if (_CurrentStepIndex < count)
    onNextStep.Raise();
  else
    End();
}

// Start also comes here when there is nothing to play, so onEnd can be raised without an onStart
// before it.
void TutorialGameEvent::End() {
  LogUtil::LogMessage("TutorialGameEvent End");
  _IsActive = false;
  _DidStart = false;
  GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame();
  onEnd.Raise();
  if (auto quit = SceneViews::QuitCurrentGame()) quit->ReactToEndTutorial();
}

std::shared_ptr<TutorialStep> TutorialGameEvent::GetCurrentStep() const {
  if (!_Scenario || _CurrentStepIndex < 0 || _CurrentStepIndex >= int(_Scenario->tutorialSteps.size())) return nullptr;
  return _Scenario->tutorialSteps[std::size_t(_CurrentStepIndex)];
}

void TutorialGameEvent::Reset() {
  _Scenario.reset();
  _CurrentStepIndex = -1;
  _IsActive = false;
  _DidStart = false;
}
