// Drawing hand-off and pointer gestures of the counter views.
#include "view/counters/MapPieceUI.h"

#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"
#include "view/counters/MapPieceContainer.h"

namespace {

// Hands an entity to the parts that draw its counter, and turns raw pointer events into clicks,
// long clicks and drags. Pressing arms a delayed call under this name; releasing, dragging or
// destroying the view cancels it. A left release goes to the container when that has a hex view,
// and otherwise to the view's own OnLeftClick and callbacks. Drag, drop and hover callbacks
// likewise run just for views outside a hex.
constexpr const char* kLongClick = "OnLongClick";

// The search begins at the object itself, so a match there wins over one further up. On one object
// the first matching component is taken.
template <class I>
I* NearestAncestor(const engine::SceneObject* object) {
  for (const engine::SceneObject* at = object; at; at = at->Parent())
    for (const auto& component : at->Components())
      if (auto* found = dynamic_cast<I*>(component.get())) return found;
  return nullptr;
}

bool IsSecondary(const engine::InputEvent& event) { return event.button == 1; }

}  // namespace

void MapPieceUIBase::OnDestroy() {
  // The pending call holds a bare pointer to this view, so it has to go before the view does.
  // Dropping the callbacks below also releases whatever they captured.
  CancelLongClick();
  _Components.clear();
  onPointerUp = onBeginDragCallback = onDragCallback = onEndDragCallback = onDropCallback = nullptr;
  onPointerEnterCallback = onPointerExitCallback = nullptr;
}

// The parts are collected on first use and kept as plain pointers, so they should be in place
// before the first call. While none are found, each call searches again.
const std::vector<MapPieceComponent*>& MapPieceUIBase::components() {
  if (_Components.empty() && Object())
    _Components = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponent>(Object());
  return _Components;
}

void MapPieceUIBase::UpdateUI() { HandTo(GetEntity()); }

void MapPieceUIBase::HandTo(const std::shared_ptr<GameEntity>& entity) {
  // A view whose entity is gone leaves its parts as they are; the painter draws nothing for it.
  if (!entity) return;
  for (MapPieceComponent* part : components()) part->Set(entity, _FriendlyDisplay, backSide);
}

void MapPieceUIBase::UpdateLayout() {
  for (MapPieceComponent* part : components()) part->UpdateLayout();
}

void MapPieceUIBase::Flip() {
  // The side is passed to the parts with the entity, so turning the counter over needs a full
  // UpdateUI to show.
  backSide = !backSide;
  UpdateUI();
}

void MapPieceUIBase::Show(bool state) {
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

// A counter without a selection part ignores the request, and IsSelected then reads false.
void MapPieceUIBase::SetSelected(bool state) {
  if (auto* part = GetMapPieceComponent<MapPieceComponentSelection>()) part->Set(state);
}

bool MapPieceUIBase::IsSelected() {
  auto* part = GetMapPieceComponent<MapPieceComponentSelection>();
  return part && part->isSelected();
}

void MapPieceUIBase::SetDashed(bool state) {
  if (auto* part = GetMapPieceComponent<MapPieceComponentDashed>()) part->Set(state);
}

bool MapPieceUIBase::IsDashed() {
  auto* part = GetMapPieceComponent<MapPieceComponentDashed>();
  return part && part->isSelected();
}

void MapPieceUIBase::SetInteractable(bool state) {
  _Interactable = state;
  alpha = state ? 1.0f : 0.5f;
  raycastTarget = state;
}

void MapPieceUIBase::SetDragged(bool state) {
  // The view has one uniform scale, so just the x of _DragScale counts. With the defaults a
  // dragged counter shrinks to 0.8 and fades to 0.6.
  scale = state ? _DragScale.x : 1.0f;
  alpha = state ? _DragAlpha : 1.0f;
  // The drop target under the dragged counter must receive the pointer.
  raycastTarget = !state;
}

IMapPieceContainer* MapPieceUIBase::Container() const {
  return Object() ? NearestAncestor<IMapPieceContainer>(Object()) : nullptr;
}

IHexCellView* MapPieceUIBase::HexCellView() const {
  IMapPieceContainer* container = Container();
  return container ? container->hexCellView() : nullptr;
}

bool MapPieceUIBase::AcceptsPress() const {
  return _Interactable && Valid() && Object() && Object()->ActiveInHierarchy() && GD::mapView() != nullptr;
}

void MapPieceUIBase::CancelLongClick() {
  if (Object()) engine::Engine::Instance().CancelDelayedCalls(Object(), kLongClick);
}

void MapPieceUIBase::OnPointerDown(const engine::InputEvent&) {
  if (!AcceptsPress()) return;
  // Cancelling first leaves at most one long click pending, even when two presses arrive without a
  // release between them.
  CancelLongClick();
  engine::Engine::Instance().DelayedCall(Object()->GetHandle(), kLongClick, longClickLimit, [this] { OnLongClick(); });
}

void MapPieceUIBase::OnPointerUp(const engine::InputEvent& event) {
  // Cancelled before the check below, so that a view which stopped accepting presses since the
  // pointer went down does not fire its long click afterwards.
  CancelLongClick();
  if (!AcceptsPress()) return;
  auto selection = GE::GetOrCreate<SelectedMapPieceGameEvent>();
  // The flag is shared through the event channel and outlives this click, so each accepted release
  // clears it first. NavalAreaCellView::OnClick reads it to tell a right click from a left one.
  selection->SetRightClick(false);
  if (IsSecondary(event)) {
    selection->SetRightClick(true);
    OnRightClick();
    return;
  }
  // The selection is published before the container or the callbacks run, so that they find this
  // counter as the current one.
  selection->SetCurrentOnUI(Object()->GetHandle());
  if (auto map = GD::mapView())
    if (auto selector = map->MapSelector_(); selector && selector->Started())
      selector->SetSelectedObject(Object()->GetHandle(), false);
  // On a hex the container handles the click alone: neither OnLeftClick nor onPointerUp runs.
  if (IMapPieceContainer* container = Container(); container && container->hexCellView()) {
    container->OnPointerClick(event);
    return;
  }
  OnLeftClick();
  if (onPointerUp) onPointerUp(event);
}

// By default a long click lands here too, while the pointer is still down, so the map is told not
// to take the rest of that gesture as a drag.
void MapPieceUIBase::OnRightClick() {
  if (auto map = GD::mapView()) map->DisableNextDragUntilPointerUp();
}

void MapPieceUIBase::OnBeginDrag(const engine::InputEvent& event) {
  if (!_Interactable || !Valid()) return;
  // Once the pointer drags, the press can no longer become a long click. This holds on a hex as
  // well, although the drag callbacks are skipped there.
  CancelLongClick();
  if (!HexCellView() && onBeginDragCallback) onBeginDragCallback(event);
}

void MapPieceUIBase::OnDrag(const engine::InputEvent& event) {
  if (!_Interactable || !Valid()) return;
  CancelLongClick();
  if (!HexCellView() && onDragCallback) onDragCallback(event);
}

void MapPieceUIBase::OnEndDrag(const engine::InputEvent& event) {
  if (_Interactable && Valid() && !HexCellView() && onEndDragCallback) onEndDragCallback(event);
}

void MapPieceUIBase::OnDrop(const engine::InputEvent& event) {
  if (_Interactable && Valid() && !HexCellView() && onDropCallback) onDropCallback(event);
}

void MapPieceUIBase::OnPointerEnter(const engine::InputEvent& event) {
  if (!_Interactable || !Valid()) return;
  // Hovering marks the counter as current even on a hex; just the callback is limited to views
  // outside one.
  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentOnUI(Object()->GetHandle());
  if (!HexCellView() && onPointerEnterCallback) onPointerEnterCallback(event);
}

void MapPieceUIBase::OnPointerExit(const engine::InputEvent& event) {
  if (_Interactable && Valid() && !HexCellView() && onPointerExitCallback) onPointerExitCallback(event);
}

namespace {

template <class View>
void PartialUpdate(View& view, bool refreshWholeUI) {
  // Holding the entity for the whole loop keeps it alive until the last part has been set.
  auto entity = view.GetEntity();
  if (!entity) return;
  for (MapPieceComponent* part : view.components()) {
    if (!refreshWholeUI && part->KeptByPartialRedraw()) continue;
    part->Set(entity, view._FriendlyDisplay);
  }
}

}  // namespace

void MapPieceUIForce::UpdateUI(bool refreshWholeUI) { PartialUpdate(*this, refreshWholeUI); }

void MapPieceUINavalForce::UpdateUI(bool refreshWholeUI) { PartialUpdate(*this, refreshWholeUI); }

void MapPieceUIForce::OnRightClick() {
  // The base call comes first, so the map drag is held back even for an empty or vanished force
  // that has no details to show.
  MapPieceUIBase::OnRightClick();
  auto force = Get();
  if (!force || force->Count() == 0) return;
  if (auto hud = GD::hud()) hud->ShowForceInfo(force);
}

void MapPieceUINavalForce::OnRightClick() {
  MapPieceUIBase::OnRightClick();
  auto fleet = Get();
  if (!fleet || fleet->Count() == 0) return;
  if (auto hud = GD::hud()) hud->ShowNavalForceInfo(fleet);
}

void MapPieceUINavalForce::OnLeftClick() {
  auto map = GD::mapView();
  auto selector = map ? map->MapSelector_() : nullptr;
  if (selector && selector->Started() && !selector->isDummy())
    selector->SetSelectedObject(Object()->GetHandle(), false);
}
