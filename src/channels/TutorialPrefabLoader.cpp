// The tutorial screen template: loaded once per run of the steps, kept when they end.
#include "channels/TutorialPrefabLoader.h"

#include <memory>

#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "infra/PathData.h"
#include "infra/PrefabManager.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "state/GD.h"

// Places the screen template named by the current tutorial scenario under this component's object,
// with loaded blocking repeats until onEnd clears it. Awake tries once before subscribing, so a
// tutorial that is already the current scenario is served without waiting for onStart.
void TutorialPrefabLoader::Awake() {
  ReactToStart();
  auto channel = GE::GetOrCreate<TutorialGameEvent>();
  channel->onStart.Add(this, &TutorialPrefabLoader::ReactToStart);
  channel->onEnd.Add(this, &TutorialPrefabLoader::ReactToEnd);
  subscribed_ = true;
  awoken_ = true;
}

void TutorialPrefabLoader::OnEnable() {
  // The first enabling follows the creation, which has already reacted.
  if (!awoken_) return;
  if (Object() && !loaded) ReactToStart();
}

void TutorialPrefabLoader::OnDestroy() {
  std::shared_ptr<TutorialGameEvent> channel;
  if (subscribed_ && GE::TryGet(channel)) {
    channel->onStart.Remove(this, &TutorialPrefabLoader::ReactToStart);
    channel->onEnd.Remove(this, &TutorialPrefabLoader::ReactToEnd);
  }
  subscribed_ = false;
}

void TutorialPrefabLoader::ReactToStart() {
  if (loaded) return;
  auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(GD::scenario());
  if (!tutorial || tutorial->prefabName.empty()) return;
  // ReactToEnd clears the flag but removes no template, so this search keeps the next start from
  // placing a second one beside it.
  if (!engine::SceneObjectExtensions::GetComponentsInChildren<TutorialPrefab>(Object()).empty()) return;
  // The flag is set only on success, so a failed load is tried again at the next start or
  // enabling.
  if (PM::GetComponent(tutorial->prefabName, PathData::PathToTuto(tutorial->prefabName), Object())) loaded = true;
}

void TutorialPrefabLoader::ReactToEnd() { loaded = false; }
