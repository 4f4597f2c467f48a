// A non-owning reference to an interface implemented by a component of the object tree.
#pragma once

#include <concepts>

#include "engine/SceneObject.h"

// Interface objects (counters, window rows) are components; a channel refers to one through
// its object's handle, so the reference answers none once the object is destroyed and never
// keeps it alive. A component lives exactly as long as its object, so the pointer is valid
// while the handle answers.
template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT: "none" converts freely
  // The reference to a component that implements I; none for null or an unattached component.
  template <class C>
  requires std::derived_from<C, I> && std::derived_from<C, engine::Component> InterfaceRef(
      C* component) {  // NOLINT: components convert freely
    if (component && component->Object() && !component->Object()->IsDestroyed()) {
      object_ = component->Object()->GetHandle();
      target_ = component;
    }
  }

  // The interface, or null once its object is destroyed.
  I* Get() const { return object_.Get() ? target_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The object that carries the component; null once destroyed.
  engine::SceneObject* Object() const { return object_.Get(); }
  // Two references are equal when they name the same live component; all that are none are equal.
  bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }

 private:
  engine::Handle<engine::SceneObject> object_;
  I* target_ = nullptr;
};
