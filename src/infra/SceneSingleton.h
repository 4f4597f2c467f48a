// The base of single-instance scene components: the one instance found in the tree, or created on its own object.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/PlatformLog.h"
#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"

// Everything runs on the main thread, so finding or creating the instance needs no lock.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  // The one T: the one remembered while its object lives, else the first live T in the tree,
  // else a new T on a new root object. Null once the application has begun to quit.
  static T* Instance() {
    if (applicationIsQuitting) {
      engine::PlatformLog::Warning("[Singleton] Instance '" + TypeName() +
                                   "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    if (_instanceObject) return _instance;

    auto found = engine::SceneObjectExtensions::FindComponentsInScene<T>();
    if (!found.empty()) {
      if (found.size() > 1)
        engine::PlatformLog::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
      Remember(found.front());
      engine::PlatformLog::Log("[Singleton] Using instance already created: " + found.front()->Object()->Name());
      return _instance;
    }

    auto object = engine::SceneObject::Create("(singleton) " + TypeName());
    Remember(object->template AddComponent<T>());
    engine::PlatformLog::Log("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                             object->Name() + "' was created.");
    return _instance;
  }

  // From now on this type answers no instance.
  void OnApplicationQuit() override { applicationIsQuitting = true; }
  void OnDestroy() override {}

  // Forgets the instance and the quit notice (tests).
  static void ResetForTests() {
    _instance = nullptr;
    _instanceObject = {};
    applicationIsQuitting = false;
  }

 private:
  static std::string TypeName() { return engine::QualifiedTypeName(typeid(T)); }
  static void Remember(T* instance) {
    _instance = instance;
    _instanceObject = instance->Object()->GetHandle();
  }

  // Valid while `_instanceObject` answers: components live exactly as long as their object.
  static inline T* _instance = nullptr;
  static inline engine::Handle<engine::SceneObject> _instanceObject;
  static inline bool applicationIsQuitting = false;
};
