// Switching between the game's scenes: loaded scenes stay in memory and are only deactivated, through SM.
#pragma once

#include <functional>
#include <string>

#include "engine/Scenes.h"
#include "infra/SceneSingleton.h"

// The game's scenes, by build index and name.
struct GameScenes {
  static constexpr int MainMenu = 0;
  static constexpr int Loading = 1;
  static constexpr int Game = 2;
  static constexpr const char* MainMenuName = "MainMenu";
  static constexpr const char* LoadingName = "Loading";
  static constexpr const char* GameName = "Game";

  // Makes the three scenes the engine's scene list, each built by its function.
  static void Register(std::function<void(const engine::Scene&)> mainMenu,
                       std::function<void(const engine::Scene&)> loading,
                       std::function<void(const engine::Scene&)> game);
};

// Going to a loaded scene activates it at once; going to another starts its load. Every other
// loaded scene has its root objects deactivated, so that only the target runs and draws; the
// scene active before the request keeps running until the target took over.
class SceneLoadManager : public SceneSingleton<SceneLoadManager> {
 public:
  void Awake() override;
  void OnDestroy() override;

  void LoadScene(int sceneIndex, engine::LoadSceneMode mode);
  void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode);
  void UnloadScene(const engine::Scene& scene) { engine::SceneManager::UnloadSceneAsync(scene); }

  // Activates every root object and makes the scene the active one; a scene without root
  // objects does not become active.
  static void EnableScene(const engine::Scene& scene);
  static void DisableScene(const engine::Scene& scene);

  void SceneChanged(const engine::Scene& oldScene, const engine::Scene& newScene);
  void SceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  void SceneUnloaded(const engine::Scene&) {}

  // The scene that was active when the last request began.
  const engine::Scene& lastScene() const { return _LastScene; }

 private:
  void Switch(const std::function<bool(const engine::Scene&)>& matches, const std::function<void()>& startLoad);

  engine::Scene _LastScene;
  int changedListener_ = 0;
  int loadedListener_ = 0;
  int unloadedListener_ = 0;
};

class SM {
 public:
  static void LoadScene(int sceneIndex, engine::LoadSceneMode mode);
  static void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode);
  static void UnloadScene(const engine::Scene& scene);
  static engine::Scene ActiveScene() { return engine::SceneManager::GetActiveScene(); }
};
