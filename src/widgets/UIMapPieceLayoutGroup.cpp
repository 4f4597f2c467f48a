// A grid of counters.
#include "widgets/UIMapPieceLayoutGroup.h"

#include "widgets/ScreenUtil.h"

// Manages a grid whose counters are simply the living children of its object, and relays their
// pointer events. No list is stored: Counters gathers one from the children at each call, and
// count, Item and Clear all work on it. The callbacks to the owner carry no counter, so the focus
// is recorded before each of them and the owner can read it from focusedEntity.
void UIMapPieceLayoutGroup::Start() {
  if (!_Transform) _Transform = Object();
  if (!_GridLayout) _GridLayout = Object()->GetComponent<UIGridLayout>();
  if (ScreenUtil::IsMobile())
    if (UIGridLayout* grid = _GridLayout.Get()) {
      float ratio = ScreenUtil::MapPieceIncreaseRatio();
      // The ratio counts twice for each side: 1.2 makes a cell 1.44 times as wide and as high. The
      // size is changed in place, so a second run would enlarge it again.
      grid->cellSize = grid->cellSize * (ratio * ratio);
    }
}

void UIMapPieceLayoutGroup::OnDestroy() {
  onClickEntity = nullptr;
  onPointerEnterEntity = nullptr;
  onPointerExitEntity = nullptr;
  onBeginDragEntity = nullptr;
  onEndDragEntity = nullptr;
  _GridLayout = nullptr;
  _FocusedEntity = {};
  _Transform = nullptr;
}

std::vector<engine::SceneObject*> UIMapPieceLayoutGroup::Counters() const {
  std::vector<engine::SceneObject*> counters;
  // A counter marked for destruction may still be among the children; leaving it out keeps count
  // and Item from reporting it.
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed() && !child->IsPendingDestroy()) counters.push_back(child.get());
  return counters;
}

int UIMapPieceLayoutGroup::count() const { return int(Counters().size()); }

engine::SceneObject* UIMapPieceLayoutGroup::Item(int index) const {
  auto counters = Counters();
  if (index < 0 || index >= int(counters.size())) return nullptr;
  return counters[std::size_t(index)];
}

void UIMapPieceLayoutGroup::Clear() {
  // A counter's own click may clear the grid: the counters go at the end of the frame, not
  // under the call that is still running on one of them.
  auto counters = Counters();
  for (auto it = counters.rbegin(); it != counters.rend(); ++it) (*it)->Destroy(true);
}

void UIMapPieceLayoutGroup::Focus(engine::SceneObject* counter) {
  // Kept as a handle, since the counter may be destroyed while it is focused. Null clears the
  // focus.
  _FocusedEntity = counter ? counter->GetHandle() : engine::Handle<engine::SceneObject>();
}

void UIMapPieceLayoutGroup::OnClickCallback(engine::SceneObject* counter) {
  Focus(counter);
  if (onClickEntity) onClickEntity();
}

void UIMapPieceLayoutGroup::OnPointerEnterCallback(engine::SceneObject* counter) {
  Focus(counter);
  if (onPointerEnterEntity) onPointerEnterEntity();
}

void UIMapPieceLayoutGroup::OnPointerExitCallback(engine::SceneObject* counter) {
  Focus(counter);
  if (onPointerExitEntity) onPointerExitEntity();
}

void UIMapPieceLayoutGroup::OnBeginDragCallback(engine::SceneObject* counter, const PointerEventData& data) {
  Focus(counter);
  if (onBeginDragEntity) onBeginDragEntity(data);
}

void UIMapPieceLayoutGroup::OnEndDragCallback(engine::SceneObject* counter, const PointerEventData& data) {
  Focus(counter);
  if (onEndDragEntity) onEndDragEntity(data);
}
