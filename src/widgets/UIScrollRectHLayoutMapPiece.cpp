// A sideways-scrolling row of counters.
#include "widgets/UIScrollRectHLayoutMapPiece.h"

#include <cmath>

#include "engine/SceneObjectExtensions.h"
#include "widgets/ScreenUtil.h"

// Decides at the start of a gesture whether it scrolls the row or drags a counter out, and keeps
// to that choice until the gesture ends. OnBeginDrag records the choice in _IsDragging; OnDrag and
// OnEndDrag read it and either call the item callbacks or pass the movement to Scroll. The scroll
// view and its content are looked up on first need and cached, so the other methods reach them
// through ScrollView and Content.
UIScrollRect* UIScrollRectHLayoutMapPiece::ScrollView() {
  if (!_ScrollRect) _ScrollRect = Object()->GetComponent<UIScrollRect>();
  return _ScrollRect.Get();
}

engine::SceneObject* UIScrollRectHLayoutMapPiece::Content() {
  if (!_ContentTransform)
    if (UIScrollRect* view = ScrollView()) _ContentTransform = view->content;
  return _ContentTransform.Get();
}

void UIScrollRectHLayoutMapPiece::OnEnable() {
  if (!ScreenUtil::IsMobile()) return;
  auto grids = engine::SceneObjectExtensions::GetComponentsInChildren<UIGridLayout>(Object());
  // Only the first grid found gets the wider spacing.
  if (!grids.empty()) grids.front()->spacing.x = 15;
}

void UIScrollRectHLayoutMapPiece::OnDestroy() {
  _ScrollRect = nullptr;
  _ContentTransform = {};
  onDropItem = nullptr;
  onBeginDragItem = nullptr;
  onDragItem = nullptr;
  onEndDragItem = nullptr;
}

void UIScrollRectHLayoutMapPiece::SetRows(int rows) {
  if (auto* grid = Object()->GetComponent<UIGridLayout>()) {
    grid->constraint = UIGridLayout::Constraint::FixedRowCount;
    grid->constraintCount = rows;
    if (ScreenUtil::IsMobile()) grid->spacing.x = 15;
  } else if (auto* row = Object()->GetComponent<UIHorizontalLayout>()) {
    DeviceScreenType device = ScreenUtil::GetDeviceType();
    if (device == DeviceScreenType::Tablet)
      row->spacing = 15;
    else if (device == DeviceScreenType::Phone)
      row->spacing = 22;
  }
}

int UIScrollRectHLayoutMapPiece::ActiveCount() {
  engine::SceneObject* content = Content();
  if (!content) return 0;
  int active = 0;
  for (const auto& child : content->Children())
    if (child->ActiveSelf()) ++active;
  return active;
}

float UIScrollRectHLayoutMapPiece::AdaptedMapPieceSize() const {
  return MapPieceSize * ScreenUtil::MapPieceIncreaseRatio();
}

void UIScrollRectHLayoutMapPiece::Clear() {
  if (engine::SceneObject* content = Content()) engine::TransformExtensions::DestroyChilds(content);
}

engine::SceneObject* UIScrollRectHLayoutMapPiece::ContentGetChild(int index) {
  engine::SceneObject* content = Content();
  // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
  return content && index >= 0 ? content->Child(std::size_t(index)) : nullptr;
}

int UIScrollRectHLayoutMapPiece::contentChildCount() {
  engine::SceneObject* content = Content();
  return content ? int(content->ChildCount()) : 0;
}

void UIScrollRectHLayoutMapPiece::Scroll(const PointerEventData& data) {
  UIScrollRect* view = ScrollView();
  engine::SceneObject* content = Content();
  if (!view || !content) return;
  auto* rect = content->GetComponent<RectTransform>();
  float width = rect ? rect->sizeDelta().x : 0.0f;
  // Content without a width cannot be scrolled; dividing by it would make the position infinite.
  if (!(width > 0)) return;
  // Moving the pointer right lowers the position, so the content follows it: 40 pixels over a
  // width of 800 take off 0.05. The result is not clamped here.
  view->horizontalNormalizedPosition -= data.delta.x / width;
}

void UIScrollRectHLayoutMapPiece::OnBeginDrag(const PointerEventData& data) {
  // a stays 0 when activateDrag is off, when the pointer has hardly moved, or when the movement is
  // straight up or down; each of these goes to the item callbacks below.
  float a = 0;
  float ratio = 0;
  if (activateDrag) {
    Vector2 d = data.position - data.pressPosition;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.00001f) {
      a = -d.x / length;
      // The ratio of the shares is that of the raw movement; taken from it, a gesture of exactly
      // one in five meets the threshold itself instead of a rounding of the unit direction.
      ratio = a != 0 ? std::fabs(d.y / d.x) : 0.0f;
    }
  }
  int count = ActiveCount();
  // With the default limits and four active counters, a movement of 100 across and 19 down has a
  // ratio of 0.19 and scrolls, while 100 across and 20 down reaches 0.2 and drags.
  if (a == 0 || count < _MapPieceScrollThreshold || ratio >= _DragRatioThreshold) {
    _IsDragging = true;
    if (onBeginDragItem) onBeginDragItem(data);
    return;
  }
  // The first movement is applied at once, so the distance covered before the gesture was
  // recognised as a scroll is not dropped from this event.
  Scroll(data);
}

void UIScrollRectHLayoutMapPiece::OnDrag(const PointerEventData& data) {
  if (_IsDragging) {
    if (onDragItem) onDragItem(data);
    return;
  }
  Scroll(data);
}

void UIScrollRectHLayoutMapPiece::OnEndDrag(const PointerEventData& data) {
  if (_IsDragging) {
    // The callback runs before the flag is cleared, so isDragging() can still report the drag
    // inside it.
    if (onEndDragItem) onEndDragItem(data);
    _IsDragging = false;
    return;
  }
  Scroll(data);
}

void UIScrollRectHLayoutMapPiece::OnDrop(const PointerEventData& data) {
  if (onDropItem) onDropItem(data);
}
