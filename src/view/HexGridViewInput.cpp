// The map view's input: hover, press, tap, double tap, long press and drag over the hexes and the
// naval boxes, the hex picker's picks, and Tab cycling through the counters with something to do.
#include <algorithm>
#include <cmath>
#include <exception>

#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "view/ArrowPath.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/MapInputHud.h"
#include "view/MapPieceArrowPaths.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceStack.h"
#include "widgets/InputManager.h"
#include "widgets/ScreenUtil.h"

namespace {

// Button 0 is the left and button 1 the right one; press, release and hold are taken from both
// alike, and RightButtonUp tells afterwards which it was.
bool AnyButtonDown() { return engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1); }
bool AnyButtonUp() { return engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1); }
bool AnyButtonHeld() { return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1); }
bool RightButtonUp() { return engine::Input::GetMouseButtonUp(1); }

// Null for no container and for one that has no hex view, so comparing the result with a cell
// simply fails in those cases.
HexCellView* CellViewOf(IMapPieceContainer* container) {
  return container ? dynamic_cast<HexCellView*>(container->hexCellView()) : nullptr;
}

bool CameraPanning() {
  MapCamera* camera = CM::main();
  return camera && camera->isPanning();
}

}  // namespace

void HexGridView::SetInputHud(std::shared_ptr<IMapInputHud> hud) { inputHud_ = std::move(hud); }

// May be called repeatedly: the HUD, the phase event and the camera each have their own guard, so
// what is already connected is left alone. If the camera is not there yet, a later call connects
// it.
void HexGridView::SubscribeInput() {
  if (!inputHud_) inputHud_ = IMapInputHud::FromLiveHud();
  if (!playerPhaseSubscribed_) {
    GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Add(this, &HexGridView::ReactToPlayerPhase);
    playerPhaseSubscribed_ = true;
  }
  MapCamera* camera = CM::main();
  if (!camera || !camera->Object() || cameraObject_) return;
  cameraObject_ = camera->Object()->GetHandle();
  camera->SetMapPieceDragState(self_);
  cameraMoveListener_ = camera->onCameraMove.Add([this] { OnCameraMove(); });
}

void HexGridView::UnsubscribeInput() {
  if (playerPhaseSubscribed_) {
    // Get rather than GetOrCreate, so that unsubscribing does not bring the event into being.
    if (auto runtime = GE::Get<RuntimeGameEvent>())
      runtime->onPlayerPhase.Remove(this, &HexGridView::ReactToPlayerPhase);
    playerPhaseSubscribed_ = false;
  }
  // The camera is reached through its handle, as it may have been destroyed before the view lets
  // go of it.
  if (engine::SceneObject* object = cameraObject_.Get())
    if (auto* camera = object->GetComponent<MapCamera>()) camera->onCameraMove.Remove(cameraMoveListener_);
  cameraObject_ = {};
  cameraMoveListener_ = 0;
}

bool HexGridView::HexPickingRuns() const { return mapSelector_ && mapSelector_->Started(); }

// On a blocked map one of three permissions is enough to let input through. TouchCell later asks
// more narrowly: permission for the map selector alone does not let it click a cell.
bool HexGridView::MayActOnBlockedMap() const {
  if (!inputHud_ || !inputHud_->IsUIInteractionsBlocked()) return true;
  return inputHud_->IsActionAuthorized(HUDAuthorizationType::TFMove) ||
         inputHud_->IsActionAuthorized(HUDAuthorizationType::MapSelector) ||
         inputHud_->IsActionAuthorized(HUDAuthorizationType::TFSelection);
}

// The guards, in the order the HUD's panels claim the pointer; the tap state is left alone.
bool HexGridView::InputEndsHere() const {
  if (inputHud_) {
    if (inputHud_->IsWindowOpen()) return true;
    if (inputHud_->IsPointerInSubWindow()) return true;
    if (inputHud_->IsPointerInContextMenu()) return true;
    if (HexPickingRuns() && inputHud_->IsPointerOverMapSelector()) return true;
    // A counter being dragged may pass over the command panel; otherwise the drag would stall as
    // soon as the pointer reached it.
    if (inputHud_->IsPointerOverCommandPanel() && !IsMovingMapPiece()) return true;
  }
  if (!MayActOnBlockedMap()) return true;
  if (CameraPanning()) return true;
  if (InputManager::GetTouchZoom() != InputManager::ZoomDirection::None) return true;
  return engine::Input::TouchCount() > 1;
}

// Entry point of the pointer input: turns the mouse position into a point on the ground and hands
// it to OverCell. Off the screen it stops, except while a counter is being dragged, which must
// still hear of its release.
void HexGridView::HandleInput() {
  SynchronizeNow();
  Vector2 mouse = InputManager::GetMousePosition();
  const engine::Camera& camera = engine::MainCamera();
  bool onScreen = mouse.x >= 0 && mouse.x <= float(camera.width) && mouse.y >= 0 && mouse.y <= float(camera.height);
  if (!onScreen && !IsMovingMapPiece()) return;
  auto hit = HitPointFromScreenHit({mouse.x, mouse.y});
  if (!hit) {
    // No ground under the pointer: no map input, but a counter let go of there goes back home
    // rather than staying on the pointer.
    MapPieceMoved* moved = mapPieceMoved();
    if (moved && moved->isDragging && AnyButtonUp()) OnPointerEndDrag(CellViewOf(moved->lastCellClicked.Get()));
    return;
  }
  OverCell(*hit);
}

// Takes one frame of pointer input in a fixed order: guards, targets under the pointer, hover, tap
// timing, the right-click flag, and last the press, release or drag. Both double taps and long
// presses are told by the time since clickStart_, where -1 means that no tap is being timed.
void HexGridView::OverCell(const engine::Vec3& hitPoint) {
  if (InputEndsHere()) return;
  // The cells lie in the map object's own frame, which is the map plane's.
  const engine::Vec3 localPoint = hitPoint;
  MapInputTargets targets;
  if (_HexGrid) {
    int hexNumber = HexNumberCorrespondingTohitPoint(localPoint);
    auto cell = _HexGrid->HexWithNumber(hexNumber);
    // HasView is asked first so that hovering over a hex without a view does not create one.
    if (cell && cell->HasView()) targets.cell = dynamic_cast<HexCellView*>(cell->GetOrCreateView().get());
  }
  targets.ports = boxes_->TargetPorts(hitPoint);
  targets.seaAreas = boxes_->TargetSeaAreas(hitPoint);
  UpdateCellOver(targets);

  const double now = engine::Engine::Instance().Time();
  const bool press = AnyButtonDown();
  // A tap brings the press and the release in one frame: the release is heard after the press.
  const bool release = AnyButtonUp() && !(press && AnyButtonHeld());
  MapCamera* camera = CM::main();
  const bool pinching = camera && camera->IsTouchZooming();
  bool rightClick = false;
  if (press) {
    // With a limit of 0.3 seconds, presses at 10.0 and 10.2 make a double tap. clickStart_ then
    // becomes -1, so a third press at 10.3 measures 11.3 seconds and begins a new tap.
    if (now - clickStart_ < doubleClickLimit && !pinching) {
      OnPointerDoubleClick(localPoint, targets.cell);
      releaseEndsDoubleTap_ = true;
      clicking_ = false;
      // The first tap of the pair may have reserved a hex for the picker. It is dropped here so
      // that the single pick does not follow the double one.
      mapSelectorReserveCell_ = {};
      clickStart_ = -1;
      LogUtil::LogMessage("OverCell double-click detection");
      return;
    }
    clickStart_ = now;
    // For a tap within one frame no release will follow, so the click is already over; left true,
    // it would keep the reserved pick below from being delivered.
    clicking_ = !release;
    releaseEndsDoubleTap_ = false;
    rightClick = RightButtonUp();
  } else if (release) {
    MapPieceMoved* moved = mapPieceMoved();
    bool dragging = moved && moved->isDragging;
    // On mobile a long press stands in for the right button. It is recognised at the release, and
    // not when a counter has been dragged meanwhile.
    if (ScreenUtil::IsMobile() && clicking_ && now - clickStart_ >= longClickLimit && !dragging) {
      mapSelectorReserveCell_ = {};
      clickStart_ = -1;
      rightClick = true;
    } else {
      rightClick = RightButtonUp();
    }
    clicking_ = false;
  } else {
    // A quiet frame after the double-tap time has run out: no second tap can join the first any
    // more, so the reserved hex is passed on as a single pick.
    if (!clicking_ && now - clickStart_ > doubleClickLimit) {
      HexCellView* reserve = mapSelectorReserveCell();
      if (reserve && mapSelector_) mapSelector_->SetSelectedObject(reserve->Object()->GetHandle(), false);
      clicking_ = false;
      clickStart_ = -1;
      mapSelectorReserveCell_ = {};
    }
    rightClick = RightButtonUp();
  }
  // Set before the pointer handlers below run, so that what they trigger finds this frame's value
  // and not the last one's.
  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetRightClick(rightClick);

  const bool mayDrag = !rightClick && (!inputHud_ || inputHud_->IsActionAuthorized(HUDAuthorizationType::TFMove)) &&
                       !_nextDragDisabledUntilPointerUp;
  if (press) OnPointerDown(localPoint, targets, rightClick);
  if (release) {
    // The flag swallows one release and clears itself, so the next release is handled as usual.
    if (_nextPointerUpDisabled) {
      _nextPointerUpDisabled = false;
    } else {
      OnPointerUp(localPoint, targets, rightClick);
      _nextDragDisabledUntilPointerUp = false;
    }
    releaseEndsDoubleTap_ = false;
  } else if (!press && mayDrag && engine::Input::GetMouseButton(0)) {
    OnPointerDrag(localPoint, targets.cell);
  }
}

void HexGridView::UpdateCellOver(const MapInputTargets& targets) {
  MapPieceMoved* moved = mapPieceMoved();
  // Enter and exit are sent when the cell changes, not in each frame. Where there is no cell under
  // the pointer the last one stays noted, so coming back to it counts as no change.
  if (targets.cell && moved && CellViewOf(moved->lastCellOver.Get()) != targets.cell) {
    if (HexCellView* old = CellViewOf(moved->lastCellOver.Get())) old->OnPointerExit(moved);
    targets.cell->OnPointerEnter(targets.cell, moved);
    moved->lastCellOver = ContainerRef(targets.cell);
    hoveredHex_ = targets.cell->hexNumber();
    if (MapPiece* top = targets.cell->GetTop()) top->OnContainerPointerEnter();
  }
  // The boxes have no change tracking: they hear of the pointer in every frame it is over them.
  for (const auto* boxes : {&targets.ports, &targets.seaAreas})
    for (IMapPieceContainer* box : *boxes) {
      if (!box) continue;
      boxes_->OnPointerEnter(box);
      MapPieceStack* pile = box->stack();
      if (MapPiece* top = pile ? pile->GetTop() : nullptr) top->OnContainerPointerEnter();
    }
}

// Notes the place and the cell of the press, which the drag distance, the start of a drag and the
// way home after a failed drop are all measured from.
void HexGridView::OnPointerDown(const engine::Vec3& localPoint, const MapInputTargets& targets, bool rightClick) {
  if (targets.empty() || !MayActOnBlockedMap()) return;
  if (HexCellView* cell = targets.cell) {
    if (MapPieceMoved* moved = mapPieceMoved()) {
      moved->lastPosClicked = localPoint;
      moved->lastCellClicked = ContainerRef(cell);
      moved->lastCellDoubleClicked = ContainerRef();
      if (inputHud_) inputHud_->HidePanelsForPress();
      if (!HexPickingRuns()) {
        // With a counter on the pressed hex the pointer may be about to drag it, so the camera
        // must not follow the same movement.
        if (cell->GetTop()) CM::EnableCameraPointerDrag(false);
        if (ScreenUtil::IsMobile() && rightClick && CellViewOf(moved->lastCellClicked.Get()) == cell) TouchCell(cell);
      }
    }
  }
  for (IMapPieceContainer* port : targets.ports)
    if (port) boxes_->OnPortPointerDown(port, rightClick);
}

// Decides what a release means, in this order: a pick for the running hex picker, the end of a
// drag, a click on the cell that was pressed, or nothing but giving the pointer back to the
// camera. Port and sea boxes under the pointer hear of it as well.
void HexGridView::OnPointerUp(const engine::Vec3& localPoint, const MapInputTargets& targets, bool rightClick) {
  MapPieceMoved* moved = mapPieceMoved();
  if (targets.empty()) {
    // Let go of off the map: the counter goes back to the hex it was picked up from.
    if (moved && moved->isDragging) OnPointerEndDrag(CellViewOf(moved->lastCellClicked.Get()));
    return;
  }
  if (HexCellView* cell = targets.cell) {
    if (HexPickingRuns() && !CameraPanning() && !rightClick) {
      // The release that ends a double tap would otherwise reserve the hex again, and the pick
      // the double tap replaced would follow it.
      if (!releaseEndsDoubleTap_) {
        // A click along an arrow chooses the arrow, though most of its length lies over hexes
        // that every path crosses.
        HexCellView* picked = ArrowPickAt(localPoint);
        // The pick is only reserved here; OverCell delivers it once the double-tap time has
        // passed, or drops it when a second tap comes.
        mapSelectorReserveCell_ = (picked ? picked : cell)->Object()->GetHandle();
      }
    } else if (!rightClick && moved && moved->isDragging) {
      // Asked before the click below, so a counter dropped on the hex it came from ends its drag
      // instead of clicking that hex.
      OnPointerEndDrag(cell);
    } else if (moved && CellViewOf(moved->lastCellClicked.Get()) == cell) {
      TouchCell(cell);
    } else {
      CM::EnableCameraPointerDrag(true);
    }
  }
  for (IMapPieceContainer* port : targets.ports)
    if (port) boxes_->OnPortPointerUp(port, rightClick);
  for (IMapPieceContainer* sea : targets.seaAreas)
    if (sea) boxes_->OnSeaAreaPointerUp(sea, rightClick);
}

// Finds the hex that stands for the arrow nearest to the point, or null when the pick should go to
// the hex under the pointer. It needs at least two visible arrows, since with one there is nothing
// to choose between.
HexCellView* HexGridView::ArrowPickAt(const engine::Vec3& point) const {
  MapPieceArrowPaths* layer = arrowPaths_.Get();
  if (!layer || !layer->Object() || !layer->Object()->ActiveInHierarchy()) return nullptr;
  std::vector<ArrowPath*> shown;
  for (ArrowPath* arrow : layer->Arrows())
    if (arrow->Object()->ActiveSelf() && !arrow->hexes.empty()) shown.push_back(arrow);
  if (shown.size() < 2) return nullptr;
  ArrowPath* nearest = nullptr;
  float best = 0;
  for (ArrowPath* arrow : shown) {
    // An arrow is hit within one and a half times its width; without a model the width is taken as
    // 5, which gives a reach of 7.5.
    float reach = 1.5f * (arrow->_ArrowModel ? arrow->_ArrowModel->width : 5.0f);
    std::vector<Vector3> points = arrow->Waypoints();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      float ax = points[i].x, az = points[i].z, dx = points[i + 1].x - ax, dz = points[i + 1].z - az;
      float length2 = dx * dx + dz * dz;
      // This is the nearest place on the segment, from 0 at its start to 1 at its end. For a
      // segment from (0, 0) to (10, 0) and the point (4, 3), t is 40 / 100 = 0.4, the nearest
      // place is (4, 0) and the distance 3. A segment without length uses its start and avoids
      // dividing by zero.
      float t = length2 > 0 ? std::clamp(((point.x - ax) * dx + (point.z - az) * dz) / length2, 0.0f, 1.0f) : 0;
      float ex = point.x - (ax + t * dx), ez = point.z - (az + t * dz);
      float distance = std::sqrt(ex * ex + ez * ez);
      if (distance <= reach && (!nearest || distance < best)) {
        nearest = arrow;
        best = distance;
      }
    }
  }
  if (!nearest) return nullptr;
  // The first hex that not all shown arrows cross tells the paths apart. For paths 1, 2, 3 and 1,
  // 4, 3 with the first one nearest, hex 1 is shared and hex 2 is returned. If all its hexes are
  // shared, the result is null.
  for (int hex : nearest->hexes) {
    bool shared = std::all_of(shown.begin(), shown.end(), [hex](const ArrowPath* arrow) {
      return std::find(arrow->hexes.begin(), arrow->hexes.end(), hex) != arrow->hexes.end();
    });
    if (!shared) return CellView(hex);
  }
  return nullptr;
}

void HexGridView::TouchCell(HexCellView* cell) {
  if (!cell) return;
  MapPieceMoved* moved = mapPieceMoved();
  if (moved && moved->isDragging) return;
  bool blocked = inputHud_ && inputHud_->IsUIInteractionsBlocked();
  // blocked can be true only when there is a HUD, so inputHud_ needs no further check here.
  if (!blocked || inputHud_->IsActionAuthorized(HUDAuthorizationType::TFMove) ||
      inputHud_->IsActionAuthorized(HUDAuthorizationType::TFSelection))
    cell->OnPointerClick();
}

// Centres the map on the cell and then either picks it at once, with no wait for a further tap, or
// notes it as the cell last clicked and double-clicked.
void HexGridView::OnPointerDoubleClick(const engine::Vec3& localPoint, HexCellView* cell) {
  if (!cell) return;
  if (MapCamera* camera = CM::main()) camera->CenterOn(cell->position());
  if (HexPickingRuns() && !CameraPanning()) {
    mapSelector_->SetSelectedObject(cell->Object()->GetHandle(), true);
    return;
  }
  MapPieceMoved* moved = mapPieceMoved();
  if (!moved) return;
  moved->lastPosClicked = localPoint;
  moved->lastCellClicked = ContainerRef(cell);
  // Set after the camera has been sent to the cell; a camera move heard from then on clears it
  // again through OnCameraMove.
  moved->lastCellDoubleClicked = ContainerRef(cell);
  if (inputHud_) inputHud_->HidePanelsForPress();
}

void HexGridView::OnPointerDrag(const engine::Vec3& localPoint, HexCellView* cell) {
  if (!cell || HexPickingRuns()) return;
  MapPieceMoved* moved = mapPieceMoved();
  if (!moved) return;
  if (moved->isDragging) {
    moved->OnMove(localPoint);
    return;
  }
  // The distance is measured from the point of the press, so a shaky click does not become a drag.
  // An offset of 3 and 4 is a distance of 5 and starts a drag if draggingDistance is 5 or less.
  float dx = localPoint.x - moved->lastPosClicked.x, dz = localPoint.z - moved->lastPosClicked.z;
  if (std::sqrt(dx * dx + dz * dz) < moved->draggingDistance) return;
  IMapPieceContainer* pressed = moved->lastCellClicked.Get();
  MapPieceStack* pile = pressed ? pressed->stack() : nullptr;
  if (!pile || pile->count() < 1) return;
  OnPointerBeginDrag(localPoint, cell);
}

// Picks the counter to drag from the hex that was pressed, not from the one the pointer has
// reached by now; the latter may already be a neighbour.
void HexGridView::OnPointerBeginDrag(const engine::Vec3& localPoint, HexCellView* cell) {
  MapPieceMoved* moved = mapPieceMoved();
  if (!cell || !moved) return;
  HexCellView* pressed = CellViewOf(moved->lastCellClicked.Get());
  MapPieceForce* counter = nullptr;
  if (_ForceVisible && pressed) {
    // A single land counter is taken even if a fleet lies on top of it. With several, the top one
    // is taken, and if that is no land counter nothing is dragged.
    auto lands = pressed->GetAll<MapPieceForce>().value_or(std::vector<MapPieceForce*>{});
    if (lands.size() == 1)
      counter = lands.front();
    else if (lands.size() > 1)
      counter = dynamic_cast<MapPieceForce*>(pressed->GetTop());
  }
  if (!counter) {
    // OnPointerDown took the pointer from the camera because of the pile; with nothing to drag,
    // the camera gets it back and the movement can pan the map.
    CM::EnableCameraPointerDrag(true);
    return;
  }
  moved->isDragging = true;
  if (inputHud_) inputHud_->ShowPanelsAroundDrag(false);
  moved->Set(counter);
  if (auto origin = pressed->GetCell()) origin->AddMoveStatus(CellMoveStatusType::MoveOrigin);
  cell->OnPointerExit(nullptr);
  moved->OnMove(localPoint);
}

// Ends the drag on the given cell, which is the pressed one when the counter was let go of off the
// map. It reverses what the start of the drag did to the panels, the flag and the camera.
void HexGridView::OnPointerEndDrag(HexCellView* cell) {
  MapPieceMoved* moved = mapPieceMoved();
  if (!cell || !moved) return;
  if (inputHud_) inputHud_->ShowPanelsAroundDrag(true);
  // Cleared before Drop, so that code reached from there no longer sees a drag in progress;
  // TouchCell, for one, refuses to act during a drag.
  moved->isDragging = false;
  if (moved->Get()) moved->Drop(cell);
  ResetAllMoveHexes();
  CM::EnableCameraPointerDrag(true);
}

bool HexGridView::IsMovingMapPiece() const {
  MapPieceMoved* moved = mapPieceMoved();
  return moved && moved->lastCellClicked && moved->isDragging;
}

// Forgets a tap that is under way together with a reserved pick, so neither a double tap nor a
// late single pick can come of it.
void HexGridView::ResetClickInput() {
  clicking_ = false;
  clickStart_ = -1;
  mapSelectorReserveCell_ = {};
}

// Null when nothing is reserved and also when the reserved view has been destroyed since, so
// OverCell then delivers no pick.
HexCellView* HexGridView::mapSelectorReserveCell() const {
  engine::SceneObject* object = mapSelectorReserveCell_.Get();
  return object ? object->GetComponent<HexCellView>() : nullptr;
}

void HexGridView::SetMovedPiece(MapPiece* mapPiece) {
  if (MapPieceMoved* moved = mapPieceMoved()) moved->Set(mapPiece);
}

MapPiece* HexGridView::GetMovedPiece() const {
  MapPieceMoved* moved = mapPieceMoved();
  return moved ? moved->Get() : nullptr;
}

void HexGridView::OnCameraMove() {
  if (MapPieceMoved* moved = mapPieceMoved()) moved->lastCellDoubleClicked = ContainerRef();
}

// ---- Tab cycling ----

namespace {

// The counter still stands on a hex, the game goes on, and the segment has something for the player to do with it.
bool Activable(const engine::Handle<engine::SceneObject>& handle) {
  engine::SceneObject* object = handle.Get();
  auto* piece = object ? object->GetComponent<MapPiece>() : nullptr;
  if (!piece || !piece->HexCellView()) return false;
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->GameEnds()) return false;
  auto segment = sequence->CurrentSegment();
  return segment && segment->SomethingToDoThisSegmentOnMapByThePlayer(object);
}

}  // namespace

// Looks for the next counter worth visiting, starting after the last one visited and going round
// once. With 3 counters and index 2 it tries 2, 0 and 1; if none qualifies, the selection and the
// index stay as they are.
void HexGridView::SelectNextMapPiece() {
  SynchronizeNow();
  const int count = int(visitedMapPieces_.size());
  if (count == 0) return;
  // The index is one past the last visit and may equal the count, and the list may also have
  // shrunk since; in both cases the search starts again at the front.
  if (indexVisitedMapPieces >= count || indexVisitedMapPieces < 0) indexVisitedMapPieces = 0;
  const int start = indexVisitedMapPieces;
  for (int step = 0; step < count; ++step) {
    int at = (start + step) % count;
    if (!Activable(visitedMapPieces_[std::size_t(at)])) continue;
    indexVisitedMapPieces = at + 1;
    SelectNextMapPiece(visitedMapPieces_[std::size_t(at)].Get()->GetComponent<MapPiece>());
    return;
  }
}

void HexGridView::SelectNextMapPiece(MapPiece* mp) {
  SynchronizeNow();
  if (!mp) return;
  HexCellView* target = nullptr;
  if (auto* naval = dynamic_cast<MapPieceNavalForce*>(mp)) {
    auto fleet = naval->Get();
    if (!fleet) return;
    // A fleet at sea stands in no hex pile, so the map is centred on its sea area and there is
    // nothing to put on top here.
    if (fleet->AtSea()) {
      if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(fleet->seaAreaName);
      return;
    }
    CenterOnBaryCenterHex({fleet->hexNumber()});
    target = CellView(fleet->hexNumber());
  } else {
    target = dynamic_cast<HexCellView*>(mp->HexCellView());
  }
  if (!target) return;
  if (MapCamera* camera = CM::main()) camera->CenterOn(target->position());
  // The counter is raised first, so that the move hexes are worked out with it on top of its pile.
  target->SetOnTop(mp->GetEntity());
  target->UpdateMoveHexes();
}

int HexGridView::CountActivableMapPieces() const {
  FollowTheModel();
  int count = 0;
  for (const auto& handle : visitedMapPieces_) {
    // A counter whose check throws is logged and not counted; the ones after it are still looked
    // at.
    try {
      if (Activable(handle)) ++count;
    } catch (const std::exception& e) {
      LogUtil::LogMessage(std::string("CountActivableMapPieces: a counter left out: ") + e.what(),
                          engine::LogType::Warning);
    }
  }
  return count;
}
