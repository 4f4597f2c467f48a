// The engine's scenes.
#include "engine/Scenes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/PlatformLog.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

struct SceneRecord {
  int handle = 0;
  int buildIndex = -1;
  std::string name;
  bool loaded = false;
  // The root objects of a scene are the children of one engine root object that stands for
  // the scene; destroying it unloads everything in the scene.
  Handle<SceneObject> container;
};

template <class F>
struct Listener {
  int id;
  F call;
};

struct State {
  std::vector<SceneDefinition> build;
  std::vector<SceneRecord> records;
  int active = 0;
  int nextHandle = 1;
  int nextListener = 1;
  // Loads under way when the state was reset must not complete into the new state.
  int generation = 0;
  std::vector<Listener<std::function<void(Scene, Scene)>>> changed;
  std::vector<Listener<std::function<void(Scene, LoadSceneMode)>>> loaded;
  std::vector<Listener<std::function<void(Scene)>>> unloaded;
};

State& S() {
  static State state;
  return state;
}

SceneRecord* Find(int handle) {
  for (auto& record : S().records)
    if (record.handle == handle) return &record;
  return nullptr;
}

// A scene whose objects went away without an unload (the engine was reset) counts as unloaded.
bool IsLive(SceneRecord& record) {
  if (record.loaded && !record.container) record.loaded = false;
  return record.loaded;
}

std::vector<SceneRecord*> LoadedRecords() {
  std::vector<SceneRecord*> loaded;
  for (auto& record : S().records)
    if (IsLive(record)) loaded.push_back(&record);
  return loaded;
}

SceneRecord* GetActiveSceneRecord() {
  auto* record = Find(S().active);
  return record && IsLive(*record) ? record : nullptr;
}

template <class L, class... Args>
void Notify(const L& listeners, Args... args) {
  auto snapshot = listeners;
  for (auto& listener : snapshot)
    if (listener.call) listener.call(args...);
}

// Runs `call` on the next frame unless the scenes were reset meanwhile.
void OnNextFrame(std::function<void()> call) {
  int generation = S().generation;
  Engine::Instance().DelayedCall(0, [generation, call = std::move(call)] {
    if (generation == S().generation) call();
  });
}

// A change asked for by game code is announced on the next frame; one made while a load or
// unload completes is announced at once, since that already runs in the frame loop.
void MakeActive(int handle, bool announceNow) {
  int old = S().active;
  if (old == handle) return;
  S().active = handle;
  if (announceNow)
    Notify(S().changed, Scene(old), Scene(handle));
  else
    OnNextFrame([old, handle] { Notify(S().changed, Scene(old), Scene(handle)); });
}

void CompleteUnload(SceneRecord& record) {
  if (!IsLive(record)) return;
  record.loaded = false;
  if (auto* container = record.container.Get()) container->Destroy();
  int handle = record.handle;
  if (S().active == handle) {
    auto loaded = LoadedRecords();
    MakeActive(loaded.empty() ? 0 : loaded.front()->handle, true);
  }
  Notify(S().unloaded, Scene(handle));
}

void CompleteLoad(int buildIndex, LoadSceneMode mode) {
  const SceneDefinition definition = S().build[std::size_t(buildIndex)];
  if (mode == LoadSceneMode::Single) {
    // The active scene changes once, from the old scene to the new one, not through each
    // scene that goes away.
    int previousActive = S().active;
    S().active = 0;
    for (auto* other : LoadedRecords()) CompleteUnload(*other);
    S().active = previousActive;
  }
  SceneRecord record;
  record.handle = S().nextHandle++;
  record.buildIndex = buildIndex;
  record.name = definition.name;
  record.loaded = true;
  record.container = SceneObject::Create("[Scene] " + definition.name)->GetHandle();
  int handle = record.handle;
  S().records.push_back(std::move(record));
  // A Single load, or the first scene, becomes the active scene before its objects are built.
  if (mode == LoadSceneMode::Single || !GetActiveSceneRecord()) MakeActive(handle, true);
  if (definition.build) definition.build(Scene(handle));
  Notify(S().loaded, Scene(handle), mode);
}

bool StartLoad(int buildIndex, LoadSceneMode mode) {
  OnNextFrame([buildIndex, mode] { CompleteLoad(buildIndex, mode); });
  return true;
}

}  // namespace

int Scene::buildIndex() const {
  auto* record = Find(handle_);
  return record ? record->buildIndex : -1;
}

std::string Scene::name() const {
  auto* record = Find(handle_);
  return record ? record->name : std::string();
}

bool Scene::isLoaded() const {
  auto* record = Find(handle_);
  return record && IsLive(*record);
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  std::vector<SceneObject*> roots;
  auto* record = Find(handle_);
  if (!record || !IsLive(*record)) return roots;
  for (const auto& child : record->container.Get()->Children())
    if (!child->IsDestroyed()) roots.push_back(child.get());
  return roots;
}

std::shared_ptr<SceneObject> Scene::CreateRootObject(std::string name) const {
  auto* record = Find(handle_);
  if (!record || !IsLive(*record)) return nullptr;
  return SceneObject::Create(std::move(name), record->container.Get());
}

void SceneManager::SetBuildScenes(std::vector<SceneDefinition> scenes) { S().build = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return int(S().build.size()); }

int SceneManager::sceneCount() { return int(LoadedRecords().size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto loaded = LoadedRecords();
  if (index < 0 || index >= int(loaded.size())) return Scene();
  return Scene(loaded[std::size_t(index)]->handle);
}

Scene SceneManager::GetActiveScene() {
  auto* record = GetActiveSceneRecord();
  return record ? Scene(record->handle) : Scene();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
  auto* record = Find(scene.handle());
  if (!record || !IsLive(*record)) return false;
  MakeActive(record->handle, false);
  return true;
}

bool SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    PlatformLog::Error("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: no such scene");
    return false;
  }
  return StartLoad(buildIndex, mode);
}

bool SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const auto& build = S().build;
  for (std::size_t i = 0; i < build.size(); ++i)
    if (build[i].name == name) return StartLoad(int(i), mode);
  PlatformLog::Error("Scene '" + std::string(name) + "' cannot be loaded: no such scene");
  return false;
}

bool SceneManager::UnloadSceneAsync(const Scene& scene) {
  auto* record = Find(scene.handle());
  if (!record || !IsLive(*record)) return false;
  int handle = record->handle;
  OnNextFrame([handle] {
    if (auto* target = Find(handle)) CompleteUnload(*target);
  });
  return true;
}

int SceneManager::AddActiveSceneChanged(std::function<void(Scene, Scene)> listener) {
  int id = S().nextListener++;
  S().changed.push_back({id, std::move(listener)});
  return id;
}

int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener) {
  int id = S().nextListener++;
  S().loaded.push_back({id, std::move(listener)});
  return id;
}

int SceneManager::AddSceneUnloaded(std::function<void(Scene)> listener) {
  int id = S().nextListener++;
  S().unloaded.push_back({id, std::move(listener)});
  return id;
}

void SceneManager::RemoveListener(int id) {
  auto drop = [id](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& l) { return l.id == id; }), list.end());
  };
  drop(S().changed);
  drop(S().loaded);
  drop(S().unloaded);
}

void SceneManager::ResetForTests() {
  for (auto& record : S().records)
    if (auto* container = record.container.Get()) container->Destroy();
  int generation = S().generation + 1;
  S() = State();
  S().generation = generation;
}

}  // namespace engine
