// Switching between the game's scenes.
#include "infra/SceneLoadManager.h"

#include "engine/SceneObject.h"

// Registers the game's scenes and switches between them without unloading the ones left behind. A
// request through SM reaches Switch, which notes the active scene, activates the target if it is
// already loaded or else starts its load, and deactivates the other loaded scenes. The scene noted
// in _LastScene is spared there and deactivated later by the SceneChanged or SceneLoaded handler.
// Awake must have attached these handlers for that second half to happen.
void GameScenes::Register(std::function<void(const engine::Scene&)> mainMenu,
                          std::function<void(const engine::Scene&)> loading,
                          std::function<void(const engine::Scene&)> game) {
  // The entries stand in the order of the constants MainMenu 0, Loading 1 and Game 2; keep both in
  // step.
  engine::SceneManager::SetBuildScenes(
      {{MainMenuName, std::move(mainMenu)}, {LoadingName, std::move(loading)}, {GameName, std::move(game)}});
}

// The handlers are attached once: attaching them at each request would only repeat the same
// deactivation.
void SceneLoadManager::Awake() {
  changedListener_ = engine::SceneManager::AddActiveSceneChanged(
      [this](engine::Scene oldScene, engine::Scene newScene) { SceneChanged(oldScene, newScene); });
  loadedListener_ = engine::SceneManager::AddSceneLoaded(
      [this](engine::Scene scene, engine::LoadSceneMode mode) { SceneLoaded(scene, mode); });
  unloadedListener_ = engine::SceneManager::AddSceneUnloaded([this](engine::Scene scene) { SceneUnloaded(scene); });
}

// The listeners capture this, so they have to be gone before the object is.
void SceneLoadManager::OnDestroy() {
  engine::SceneManager::RemoveListener(changedListener_);
  engine::SceneManager::RemoveListener(loadedListener_);
  engine::SceneManager::RemoveListener(unloadedListener_);
}

void SceneLoadManager::Switch(const std::function<bool(const engine::Scene&)>& matches,
                              const std::function<void()>& startLoad) {
  // Must be noted before anything is loaded or activated, because the handlers read it to learn
  // which scene to turn off.
  _LastScene = engine::SceneManager::GetActiveScene();
  int count = engine::SceneManager::sceneCount();
  if (count == 0) {
    startLoad();
    return;
  }
  // The list is taken first: enabling a scene does not change which scenes are loaded.
  std::vector<engine::Scene> loaded;
  for (int i = 0; i < count; ++i) loaded.push_back(engine::SceneManager::GetSceneAt(i));
  bool found = false;
  for (const auto& scene : loaded) {
    // With MainMenu active, Loading also loaded and Game requested, MainMenu is left running,
    // Loading is deactivated, and startLoad runs after the loop because nothing matched.
    if (matches(scene)) {
      EnableScene(scene);
      found = true;
    } else if (scene.buildIndex() != _LastScene.buildIndex()) {
      DisableScene(scene);
    }
  }
  if (!found) startLoad();
}

void SceneLoadManager::LoadScene(int sceneIndex, engine::LoadSceneMode mode) {
  Switch([sceneIndex](const engine::Scene& scene) { return scene.buildIndex() == sceneIndex; },
         [sceneIndex, mode] { engine::SceneManager::LoadSceneAsync(sceneIndex, mode); });
}

void SceneLoadManager::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode) {
  // Capturing the name by reference holds because Switch calls both functions before it returns.
  Switch([&sceneName](const engine::Scene& scene) { return scene.name() == sceneName; },
         [&sceneName, mode] { engine::SceneManager::LoadSceneAsync(sceneName, mode); });
}

void SceneLoadManager::EnableScene(const engine::Scene& scene) {
  for (auto* root : scene.GetRootGameObjects()) {
    root->SetActive(true);
    engine::SceneManager::SetActiveScene(scene);
  }
}

void SceneLoadManager::DisableScene(const engine::Scene& scene) {
  for (auto* root : scene.GetRootGameObjects()) root->SetActive(false);
}

void SceneLoadManager::SceneChanged(const engine::Scene&, const engine::Scene&) {
  // The noted scene may have been unloaded in the meantime, or never set if no request was made
  // yet.
  if (_LastScene.isLoaded()) DisableScene(_LastScene);
}

void SceneLoadManager::SceneLoaded(const engine::Scene&, engine::LoadSceneMode mode) {
  // For a load in another mode this handler leaves the previous scene alone.
  if (mode == engine::LoadSceneMode::Additive) DisableScene(_LastScene);
}

void SM::LoadScene(int sceneIndex, engine::LoadSceneMode mode) {
  // Instance is null once the application has begun to quit; the request is then dropped.
  if (auto* manager = SceneLoadManager::Instance()) manager->LoadScene(sceneIndex, mode);
}

void SM::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode) {
  if (auto* manager = SceneLoadManager::Instance()) manager->LoadScene(sceneName, mode);
}

void SM::UnloadScene(const engine::Scene& scene) {
  if (auto* manager = SceneLoadManager::Instance()) manager->UnloadScene(scene);
}
