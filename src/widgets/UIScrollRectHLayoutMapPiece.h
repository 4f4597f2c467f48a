// A sideways-scrolling row of counters, from which a counter can be dragged out while a swipe scrolls.
#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class UIScrollRectHLayoutMapPiece : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;

  void SetRows(int rows);
  // The counters of the content whose objects are active.
  int ActiveCount();
  bool isDragging() const { return activateDrag && _IsDragging; }
  float AdaptedMapPieceSize() const;
  virtual void Clear();
  engine::SceneObject* ContentGetChild(int index);
  int contentChildCount();

  // A gesture within about 11.3 degrees of the row scrolls a row of 4 or more counters; any
  // other drags the counter out.
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);
  void OnDrop(const PointerEventData& data);

  bool activateDrag = false;
  float MapPieceSize = 80;
  int _MapPieceScrollThreshold = 4;
  float _DragRatioThreshold = 0.2f;
  bool _IsDragging = false;
  InterfaceRef<UIScrollRect> _ScrollRect;
  engine::Handle<engine::SceneObject> _ContentTransform;
  std::function<void(const PointerEventData&)> onDropItem;
  std::function<void(const PointerEventData&)> onBeginDragItem;
  std::function<void(const PointerEventData&)> onDragItem;
  std::function<void(const PointerEventData&)> onEndDragItem;

 private:
  UIScrollRect* ScrollView();
  engine::SceneObject* Content();
  void Scroll(const PointerEventData& data);
};
