// The template manager PM: copies of interface and map templates, found by the component kind they carry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/AssetManager.h"
#include "infra/SceneSingleton.h"

class PrefabManager : public SceneSingleton<PrefabManager> {
 public:
  // The number of registered templates; 0 while none are loaded.
  std::size_t count() const { return _Prefabs ? _Prefabs->size() : 0; }
  // The templates of the built-in folder "AutoLoadPrefabs"; none found leaves the registry unloaded,
  // so that the next request looks again.
  void LoadResourcePrefabs();

  // The T of a copy, under `parent` (a root object when null), of the first registered template
  // that carries a T; else of the built-in template whose path is T's qualified class name.
  template <class T>
  T* Get(engine::SceneObject* parent) {
    auto prefab = Find(typeid(T), {}, engine::QualifiedTypeName(typeid(T)));
    engine::SceneObject* copy = prefab && prefab->make ? prefab->make(parent) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // The same with the component named by its class name (with or without namespace), and
  // `fullPath` as the built-in template to fall back on.
  engine::Component* GetComponent(const std::string& templateClass, const std::string& fullPath,
                                  engine::SceneObject* parent);

 private:
  std::shared_ptr<PrefabTemplate> Find(std::type_index type, const std::string& className,
                                       const std::string& fallbackPath);

  std::optional<std::vector<std::shared_ptr<PrefabTemplate>>> _Prefabs;
};

// The static facade over the one PrefabManager; every call answers none during shutdown.
class PM {
 public:
  template <class T>
  static T* Get(engine::SceneObject* parent) {
    PrefabManager* manager = PrefabManager::Instance();
    return manager ? manager->Get<T>(parent) : nullptr;
  }
  static engine::Component* GetComponent(const std::string& templateClass, const std::string& fullPath,
                                         engine::SceneObject* parent) {
    PrefabManager* manager = PrefabManager::Instance();
    return manager ? manager->GetComponent(templateClass, fullPath, parent) : nullptr;
  }
};
