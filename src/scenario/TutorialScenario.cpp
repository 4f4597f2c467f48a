// The start of a tutorial's steps.
#include "scenario/TutorialScenario.h"

#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "scenario/TutorialGameEvent.h"

void TutorialScenario::StartSteps(bool logLoading) {
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  // Later segments of the start class, also in later turns, leave running steps alone.
  if (channel->didStart()) return;
  if (logLoading) LogUtil::LogMessage("Load tutorial steps");
  auto self = std::static_pointer_cast<TutorialScenario>(weak_from_this().lock());
  if (!self) return;
  channel->SetScenario(self);
  LoadTutorialSteps();
  channel->Start();
}
