// Short, failure-free helpers over the object tree: find, add, show, hide and destroy objects and components.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

// The demangled class name with its namespaces ("engine::SceneObject"), and without them ("SceneObject").
std::string QualifiedTypeName(std::type_index type);
std::string SimpleTypeName(std::type_index type);

// Helpers on an object seen as a node of the tree (its parent and ordered children).
class TransformExtensions {
 public:
  // Destroys every child at the end of the frame, from the last child to the first; nothing for null.
  static void DestroyChilds(SceneObject* self);
  // The same, each child destroyed at once.
  static void DestroyImmediateChilds(SceneObject* self);
  // The T of the child at `index`; null when that child carries none or there is no such child.
  template <class T>
  static T* GetComponentAtChild(const SceneObject* self, std::size_t index) {
    SceneObject* child = self ? self->Child(index) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
  }
};

class SceneObjectExtensions {
 public:
  // The direct child named `childName`; else a new empty child of that name. Null for a null
  // or destroyed parent.
  static SceneObject* GetOrAddChild(SceneObject* parentGo, std::string_view childName);
  // The parent; null for null and for a root object.
  static SceneObject* GetParent(const SceneObject* child) { return child ? child->Parent() : nullptr; }
  // True for a reference that once named an object now destroyed; false for none and for a live object.
  static bool IsDestroyed(const Handle<SceneObject>& self) { return self.IsDestroyed(); }
  static bool IsDestroyed(const std::shared_ptr<SceneObject>& self) { return self && self->IsDestroyed(); }
  // Destroys the object at the end of the frame when `destroyNextFrame`, else at once; false for
  // none and for an object already destroyed.
  static bool Destroy(SceneObject* self, bool destroyNextFrame);
  static bool Destroy(const Handle<SceneObject>& self, bool destroyNextFrame) {
    return Destroy(self.Get(), destroyNextFrame);
  }

  // The T of the first direct child, in child order, that carries one; neither the object's own
  // components nor deeper descendants are searched.
  template <class T>
  static T* GetComponentInChildrenOnly(const SceneObject* self) {
    if (!self) return nullptr;
    for (const auto& child : self->Children())
      if (!child->IsDestroyed())
        if (T* found = child->GetComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  static T* GetComponentInChildrenOnly(const Component* self) {
    return self ? GetComponentInChildrenOnly<T>(self->Object()) : nullptr;
  }

  // The object's T; a new T added to it when it has none. Null for a null or destroyed object.
  template <class T>
  static T* GetOrAddComponent(SceneObject* self) {
    if (!self || self->IsDestroyed()) return nullptr;
    if (T* found = self->GetComponent<T>()) return found;
    return self->AddComponent<T>();
  }

  // Every component that is a T in the tree, roots in creation order, each object before its
  // children; only live ones (enabled, on an active object) unless `includeInactive`.
  template <class T>
  static std::vector<T*> FindComponentsInScene(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& root : Roots()) Collect(root.get(), includeInactive, found);
    return found;
  }
  // Every component under `self` (itself included) that is a T, active or not, in tree order.
  template <class T>
  static std::vector<T*> GetComponentsInChildren(const SceneObject* self) {
    std::vector<T*> found;
    if (self) Collect(self, true, found);
    return found;
  }

  // Tells every component of the tree that the application is quitting.
  static void NotifyApplicationQuit();

 private:
  static std::vector<std::shared_ptr<SceneObject>> Roots();
  template <class T>
  static void Collect(const SceneObject* object, bool includeInactive, std::vector<T*>& found) {
    if (object->IsDestroyed()) return;
    for (const auto& component : object->Components())
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && (includeInactive || component->IsLive()))
        found.push_back(typed);
    for (const auto& child : object->Children()) Collect(child.get(), includeInactive, found);
  }
};

class SceneComponentExtensions {
 public:
  // Activates the object that carries the component when `state`, else deactivates it.
  static void Show(Component* self, bool state) {
    if (self && self->Object()) self->Object()->SetActive(state);
  }
};

// The first live T among those registered, remembered while its object lives: the one-instance
// look-up of the players and managers that the scenes carry. Each T registers itself when it is
// added and leaves when destroyed, so that a look-up inside a frame never walks the scene, even
// while there is no such T at all.
template <class T>
class RememberedComponent {
 public:
  static T* Find() {
    if (object_) return instance_;
    T* first = nullptr;
    std::erase_if(registered_, [](const Entry& entry) { return !entry.object; });
    for (const Entry& entry : registered_)
      if (entry.instance->IsLive()) {
        first = entry.instance;
        break;
      }
    if (!first) return nullptr;
    Remember(first);
    return instance_;
  }
  static void Remember(T* instance) {
    instance_ = instance;
    object_ = instance->Object()->GetHandle();
  }
  static bool Is(const T* instance) { return instance_ == instance; }
  static void Forget() {
    instance_ = nullptr;
    object_ = {};
  }
  // Called by a T as it is added to its object, and as it is destroyed.
  static void Register(T* instance) {
    if (!instance || !instance->Object()) return;
    Unregister(instance);
    registered_.push_back({instance, instance->Object()->GetHandle()});
  }
  static void Unregister(const T* instance) {
    std::erase_if(registered_, [instance](const Entry& entry) { return entry.instance == instance; });
    if (Is(instance)) Forget();
  }

 private:
  struct Entry {
    T* instance;
    // An entry whose object is gone is dropped unread: components live exactly as long as their object.
    Handle<SceneObject> object;
  };
  // Valid while `object_` answers: components live exactly as long as their object.
  static inline T* instance_ = nullptr;
  static inline Handle<SceneObject> object_;
  static inline std::vector<Entry> registered_;
};

}  // namespace engine
