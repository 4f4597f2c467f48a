// The engine's scenes: the game's scene list by build index and name, loaded scenes and their root objects, the active
// scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Single replaces every loaded scene; Additive adds the new scene to those loaded.
enum class LoadSceneMode { Single = 0, Additive = 1 };

// One load of a scene. The value stays meaningful after the scene was unloaded: it then
// answers isLoaded false and has no root objects.
class Scene {
 public:
  Scene() = default;
  // The scene of that handle, as the scene manager gives it out.
  explicit Scene(int handle) : handle_(handle) {}
  bool IsValid() const { return handle_ != 0; }
  // -1 for no scene.
  int buildIndex() const;
  std::string name() const;
  bool isLoaded() const;
  // The scene's root objects, in creation order; empty for a scene not loaded.
  std::vector<SceneObject*> GetRootGameObjects() const;
  // A new root object of the scene; null for a scene not loaded.
  std::shared_ptr<SceneObject> CreateRootObject(std::string name) const;
  int handle() const { return handle_; }
  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

// A scene the game can load: its name and what builds its objects when it is loaded.
struct SceneDefinition {
  std::string name;
  std::function<void(const Scene&)> build;
};

// Loading and unloading complete in the next frame; the notifications of a changed active
// scene, a loaded scene and an unloaded scene are delivered by the frame loop.
class SceneManager {
 public:
  // The scenes of the game; a scene's build index is its position here.
  static void SetBuildScenes(std::vector<SceneDefinition> scenes);
  static int sceneCountInBuildSettings();

  // The loaded scenes, in load order.
  static int sceneCount();
  // An invalid scene outside 0..sceneCount-1.
  static Scene GetSceneAt(int index);
  // The active scene: where the game's new objects belong; invalid when no scene is loaded.
  static Scene GetActiveScene();
  // False for a scene that is not loaded. A change is announced on the next frame.
  static bool SetActiveScene(const Scene& scene);

  // False, with an error in the platform log, when the game has no such scene.
  static bool LoadSceneAsync(int buildIndex, LoadSceneMode mode);
  static bool LoadSceneAsync(std::string_view name, LoadSceneMode mode);
  // False for a scene that is not loaded.
  static bool UnloadSceneAsync(const Scene& scene);

  // Each returns an id for RemoveListener.
  static int AddActiveSceneChanged(std::function<void(Scene oldScene, Scene newScene)> listener);
  static int AddSceneLoaded(std::function<void(Scene scene, LoadSceneMode mode)> listener);
  static int AddSceneUnloaded(std::function<void(Scene scene)> listener);
  static void RemoveListener(int id);

  // Forgets the scene list, the loaded scenes, the listeners and the loads under way (tests).
  static void ResetForTests();
};

}  // namespace engine
