// Creation of child objects that carry a new component.
#pragma once

#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"

class SceneUtil {
 public:
  // A new child of `parent`, named after T's class name without namespace, carrying a new T;
  // null, and nothing created, for a null or destroyed parent.
  template <class T>
  static T* AddChildObject(engine::SceneObject* parent) {
    if (!parent || parent->IsDestroyed()) return nullptr;
    auto child = engine::SceneObject::Create(engine::SimpleTypeName(typeid(T)), parent);
    return child->template AddComponent<T>();
  }
};
