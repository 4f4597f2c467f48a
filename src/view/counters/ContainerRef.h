// A non-owning reference to a counter container that answers none once the container is destroyed.
#pragma once

#include "engine/SceneObject.h"
#include "view/counters/MapPieceContainer.h"

class ContainerRef {
 public:
  ContainerRef() = default;
  // Containers are components of the map's object tree; anything else reads as none.
  explicit ContainerRef(IMapPieceContainer* container) {
    auto* component = dynamic_cast<engine::Component*>(container);
    if (component && component->Object()) {
      object_ = component->Object()->GetHandle();
      target_ = container;
    }
  }
  IMapPieceContainer* Get() const { return object_.Get() ? target_ : nullptr; }
  IMapPieceContainer* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Handle<engine::SceneObject> object_;
  IMapPieceContainer* target_ = nullptr;
};
