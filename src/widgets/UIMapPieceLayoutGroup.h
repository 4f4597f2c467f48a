// A grid of counters that relays its counters' pointer events to its owner.
#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class UIMapPieceLayoutGroup : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  // The counters not yet being destroyed.
  int count() const;
  // Null outside 0..count-1.
  engine::SceneObject* Item(int index) const;
  // Destroys every counter, the last first, at the end of the frame.
  void Clear();
  engine::SceneObject* focusedEntity() const { return _FocusedEntity.Get(); }

  // Each records the counter as focused, then tells the owner.
  void OnClickCallback(engine::SceneObject* counter);
  void OnPointerEnterCallback(engine::SceneObject* counter);
  void OnPointerExitCallback(engine::SceneObject* counter);
  void OnBeginDragCallback(engine::SceneObject* counter, const PointerEventData& data);
  void OnEndDragCallback(engine::SceneObject* counter, const PointerEventData& data);

  engine::SceneObject* _Transform = nullptr;
  InterfaceRef<UIGridLayout> _GridLayout;
  std::function<void()> onClickEntity;
  std::function<void()> onPointerEnterEntity;
  std::function<void()> onPointerExitEntity;
  std::function<void(const PointerEventData&)> onBeginDragEntity;
  std::function<void(const PointerEventData&)> onEndDragEntity;
  engine::Handle<engine::SceneObject> _FocusedEntity;

 private:
  std::vector<engine::SceneObject*> Counters() const;
  void Focus(engine::SceneObject* counter);
};
