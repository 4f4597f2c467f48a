// The free camera.
#include "view/MainCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "widgets/InputManager.h"
#include "widgets/ScreenUtil.h"

namespace {

// Moves a camera over the ground by easing a pivot toward a target and adding a zoom-dependent
// offset to it. Input setters only record a wish; Step carries it out in a fixed order:
// animations, then, unless locked, zoom, pointer correction, drag and final placement. Timed moves
// share one list of tweens that write zoom, drag target or camera values as time passes. While a
// lock is held, only tweens move the camera, since Step returns before the parts that place it
// from the pivot.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
// Returns the target itself once it is within reach, so repeated steps arrive exactly and do not
// hover around it.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
  Vector3 d = to - from;
  float length = Length(d);
  if (length <= maxDelta || length == 0) return to;
  return from + d * (maxDelta / length);
}
float Clamp01(float v) { return std::max(0.0f, std::min(v, 1.0f)); }
// How far the value lies outside -bound..bound, with its sign.
float Beyond(float value, float bound) {
  if (value > bound) return value - bound;
  if (value < -bound) return value + bound;
  return 0;
}
float EaseInOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }

}  // namespace

MainCamera::MainCamera(engine::Camera* camera) : camera_(camera ? camera : &engine::MainCamera()) {}

void MainCamera::Start() {
  started_ = true;
  dragTargetPosition = cameraPivot;
  mapBoundaries = {10000, 1, 10000};
  // UnlockCamera, and LockCamera when given no field of view above 0, return to this value, so it
  // has to be read before a tween changes the camera.
  originFieldOfView = camera_->fieldOfView;
  zoomHeightRange = Length(cameraZoomHigh - cameraZoomLow);
  currentZoom = currentRealZoom = 0.5f;
  // Zoom is squared before it is used as a blend, as in Zoom: 0.5 places the camera a quarter of
  // the way from the low anchor to the high one.
  cameraLocalPosition = Lerp(cameraZoomLow, cameraZoomHigh, currentZoom * currentZoom);
  PlaceCamera();
  Animate(introZoomDuration, [this, from = currentZoom](float t) { currentZoom = from + (1 - from) * t; });
}

void MainCamera::Update() {
  auto& engine = engine::Engine::Instance();
  auto before = engine::MainCamera().position;
  Step(engine.Time(), float(engine.DeltaTime()));
  auto after = engine::MainCamera().position;
  // Asks for further frames only while something is still moving, so a resting camera does not
  // keep the drawing going.
  if (!tweens_.empty() || after.x != before.x || after.y != before.y || after.z != before.z) engine.RequestFrames();
}

void MainCamera::Animate(float duration, std::function<void(float)> apply, std::function<void()> done) {
  // The start is the time of the latest Step, not of the call, so Step must set now_ before it
  // runs the tweens.
  tweens_.push_back(Tween{now_, duration, std::move(apply), std::move(done)});
}

void MainCamera::RunTweens() {
  // The list is moved aside first because apply may add a tween; pushing into the vector being
  // walked could invalidate the loop.
  auto running = std::move(tweens_);
  tweens_.clear();
  std::vector<std::function<void()>> finished;
  for (auto& tween : running) {
    // A duration of 0 or less finishes on the first run. The clamp makes the last apply receive
    // exactly 1, so a move ends on its target even when a frame comes late.
    float t = tween.duration > 0 ? Clamp01(float(now_ - tween.start) / tween.duration) : 1.0f;
    tween.apply(t);
    if (t >= 1) {
      if (tween.done) finished.push_back(std::move(tween.done));
    } else {
      tweens_.push_back(std::move(tween));
    }
  }
  // A callback may start the next move; it runs once the finished ones are off the list.
  for (auto& done : finished) done();
}

Vector2 MainCamera::ScreenSize() const {
  auto screen = engine::Screen::Current();
  return {float(screen.width), float(screen.height)};
}

void MainCamera::PlaceCamera() {
  // The drawing camera always looks north: the pivot's turn is kept in pivotYaw but cannot be shown, and
  // turning the position alone would swing the view without turning it.
  Vector3 at = cameraPivot + cameraLocalPosition;
  camera_->position = {at.x, at.y, at.z};
}

std::optional<Vector3> MainCamera::GetScreenProjectionOnMap(Vector2 screenPoint) const {
  Vector2 size = ScreenSize();
  // Screen and camera may differ in pixel size: on a screen 1920 wide with a camera 960 wide, x =
  // 100 becomes 50 before the ray is cast.
  float sx = size.x > 0 ? float(camera_->width) / size.x : 1.0f;
  float sy = size.y > 0 ? float(camera_->height) / size.y : 1.0f;
  auto ground = camera_->ScreenPointToGround({screenPoint.x * sx, screenPoint.y * sy});
  if (!ground || !std::isfinite(ground->x) || !std::isfinite(ground->z)) return std::nullopt;
  return Vector3{ground->x, 0, ground->z};
}

bool MainCamera::IsPointInScreenBounds(Vector2 p) const {
  Vector2 size = ScreenSize();
  // The outermost pixel on each edge counts as outside, so a pointer resting at coordinate 0 does
  // not scroll the map in Drag.
  return p.x >= 1 && p.x <= size.x - 1 && p.y >= 1 && p.y <= size.y - 1;
}

void MainCamera::SetZoomDelta(float zoomDelta) {
  if (IsLocked() || !std::isfinite(zoomDelta)) return;
  // A positive delta zooms in, toward 0 and the low anchor: 0.5 with a delta of 0.1 becomes 0.4.
  currentZoom = Clamp01(currentZoom - zoomDelta);
  // Tells Aim to keep the ground under the pointer in place. The zoom keys do not set this, so
  // they alone zoom without that correction.
  isCurrentZoomAltered = true;
}

void MainCamera::SetDragDelta(Vector2 dragPosition, Vector2 dragDelta) {
  if (IsLocked()) return;
  auto from = GetScreenProjectionOnMap(dragPosition - dragDelta);
  auto to = GetScreenProjectionOnMap(dragPosition);
  // Old ground point minus new one, so the camera moves against the pointer and the ground appears
  // to stick to it. If either point misses the ground, the earlier delta stays.
  if (from && to) dragInputDelta = *from - *to;
}

void MainCamera::Step(double now, float dt) {
  if (!started_) Start();
  now_ = now;
  dt_ = std::isfinite(dt) && dt > 0 ? dt : 0.0f;
  // Tweens run before the lock test because the move that LockCamera starts has to continue while
  // the camera is locked.
  RunTweens();
  if (IsLocked()) return;
  // Taken before Zoom moves the camera; Aim compares it with the ground under the same pointer
  // afterwards.
  auto before = GetScreenProjectionOnMap(InputManager::GetMousePosition());
  Zoom();
  Aim(before);
  Drag();
  PlaceCamera();
}

void MainCamera::Zoom() {
  if (InputManager::GetKey(InputManager::keyShortcutZoomIn) || InputManager::GetKey(InputManager::keyShortcutZoomInAlt))
    currentZoom -= InputManager::zoomKeySensibility * dt_;
  else if (InputManager::GetKey(InputManager::keyShortcutZoomOut) ||
           InputManager::GetKey(InputManager::keyShortcutZoomOutAlt))
    currentZoom += InputManager::zoomKeySensibility * dt_;
  currentZoom = Clamp01(currentZoom);
  Vector3 wanted = Lerp(cameraZoomLow, cameraZoomHigh, std::min(currentZoom * currentZoom, 1.0f));
  Vector3 slow = MoveTowards(cameraLocalPosition, wanted, speedZoomSlowMoveTowards * 0.01f);
  Vector3 fast = Lerp(cameraLocalPosition, wanted, speedZoomFastLerp * 0.01f);
  // Takes the larger of a fixed step of 0.06 and 3 percent of the remaining way. With the default
  // speeds the percentage wins beyond 2 units; closer in, the fixed step takes over and reaches
  // the wanted point exactly.
  cameraLocalPosition = Length(slow - cameraLocalPosition) >= Length(fast - cameraLocalPosition) ? slow : fast;
  currentRealZoom = zoomHeightRange > 0 ? Length(cameraLocalPosition - cameraZoomLow) / zoomHeightRange : 0.0f;
  // Aim projects the pointer through the camera, so the new position has to be in place before it
  // runs.
  PlaceCamera();
}

void MainCamera::Aim(const std::optional<Vector3>& before) {
  if (!isCurrentZoomAltered) return;
  auto after = GetScreenProjectionOnMap(InputManager::GetMousePosition());
  // Without ground under the pointer there is nothing to keep under it this frame.
  if (!before || !after) return;
  Vector3 shift = *before - *after;
  cameraPivot = cameraPivot + shift;
  // The target moves along with the pivot; otherwise Drag would pull the pivot back and undo the
  // correction.
  dragTargetPosition = dragTargetPosition + shift;
  PlaceCamera();
  // The zoom glides over many frames, so the correction stays on until a step hardly shifts the
  // ground any more.
  if (Length(shift) < 1e-5f) isCurrentZoomAltered = false;
}

void MainCamera::Drag() {
  Vector2 size = ScreenSize();
  auto centre = GetScreenProjectionOnMap({size.x * 0.5f, size.y * 0.5f});
  // Tests the boundaries at the ground in the middle of the screen, which lies away from the pivot
  // when the camera is tilted.
  Vector3 probe = (centre ? *centre : cameraPivot) + dragInputDelta;
  Vector3 overshoot{Beyond(probe.x, mapBoundaries.x), 0, Beyond(probe.z, mapBoundaries.z)};
  float overshootLength = Length(overshoot);
  float follow = Clamp01(dt_ * dragSpeed);

  if (Length(dragInputDelta) > 0) {
    Vector3 delta = dragInputDelta;
    // A drag gets shorter the further the view is outside, but never below 10: with an overshoot
    // of 30 a drag of 200 is cut to 70, and with 95 it is cut to 10.
    float longest = std::max(100 - overshootLength, 10.0f);
    if (Length(delta) > longest) delta = delta * (longest / Length(delta));
    dragTargetPosition = dragTargetPosition + delta;
    // The delta is used up here, so one drag event moves the target once. Keys and screen borders
    // count only in steps without a drag.
    dragInputDelta = {};
  } else if (!ScreenUtil::IsMobile()) {
    float h = InputManager::GetAxis(engine::Input::horizontalAxis);
    float v = InputManager::GetAxis(engine::Input::verticalAxis);
    if (h != 0 || v != 0) {
      dragTargetPosition =
          dragTargetPosition + Vector3(h, 0, v) * (dt_ * dragArrowKeysSpeed * std::max(currentZoom, 0.4f));
    } else {
      Vector2 mouse = InputManager::GetMousePosition();
      if (IsPointInScreenBounds(mouse) && dt_ > 0) {
        float b = dragMouseBorderSize;
        // The pull grows linearly from 0 at the inner edge of the border strip: with a strip of 14
        // and a width of 800, x = 7 gives -0.5 and x = 793 gives 0.5.
        float x = mouse.x < b ? -(b - mouse.x) / b : mouse.x > size.x - b ? (mouse.x - (size.x - b)) / b : 0.0f;
        float z = mouse.y < b ? -(b - mouse.y) / b : mouse.y > size.y - b ? (mouse.y - (size.y - b)) / b : 0.0f;
        Vector3 border{x, 0, z};
        // In a screen corner both axes add up, so the vector is cut to length 1 to keep diagonal
        // scrolling no faster than straight.
        if (Length(border) > 1) border = border * (1 / Length(border));
        dragTargetPosition = dragTargetPosition + border * (dragMouseBorderSpeed * std::max(currentZoom, 0.3f));
      }
    }
  }
  // Pulls the target back by a share of the overshoot, which makes the boundary soft: at 60 frames
  // per second and speed 6 the share is 0.1, so an overshoot of 30 shrinks by 3.
  if (overshootLength > 0) dragTargetPosition = dragTargetPosition - overshoot * follow;
  // Easing alone would creep toward the target without end; stopping within 0.1 lets the camera
  // come to rest, and Update can then stop asking for frames.
  if (Length(cameraPivot - dragTargetPosition) > 0.1f) cameraPivot = Lerp(cameraPivot, dragTargetPosition, follow);
  pivotYaw = -dragRotationStrength * cameraPivot.x;
}

void MainCamera::LockCamera(int lockPosition, Vector3 targetPosition, float targetPitch, float fieldOfView) {
  if (lockPosition < 0 || lockPosition > 1) return;
  isPositionLocked[std::size_t(lockPosition)] = true;
  // Drops running moves so that none competes with the lock's own. Their completion callbacks are
  // dropped too, so a pending MoveTo never calls back.
  tweens_.clear();
  engine::Vec3 fromPosition = camera_->position;
  float fromPitch = camera_->pitch;
  // Start values are captured by copy and blended by t, so the path does not depend on the frame
  // rate. The position is written straight to the camera, bypassing the pivot.
  Animate(1.5f, [this, fromPosition, fromPitch, targetPosition, targetPitch](float t) {
    camera_->position = {fromPosition.x + (targetPosition.x - fromPosition.x) * t,
                         fromPosition.y + (targetPosition.y - fromPosition.y) * t,
                         fromPosition.z + (targetPosition.z - fromPosition.z) * t};
    camera_->pitch = fromPitch + (targetPitch - fromPitch) * t;
  });
  float wanted = fieldOfView > 0 ? fieldOfView : originFieldOfView;
  if (wanted != camera_->fieldOfView) {
    float from = camera_->fieldOfView;
    Animate(1.5f, [this, from, wanted](float t) { camera_->fieldOfView = from + (wanted - from) * t; });
  }
}

void MainCamera::UnlockCamera(int lockPosition) {
  if (lockPosition < 0 || lockPosition > 1) return;
  // A lock move still under way writes the camera position, which would clash with PlaceCamera
  // once Step follows the pivot again.
  tweens_.clear();
  float from = camera_->fieldOfView;
  float to = originFieldOfView;
  Animate(1.5f, [this, from, to](float t) { camera_->fieldOfView = from + (to - from) * t; });
  // Frees this slot only; the camera stays locked while the other one is held.
  isPositionLocked[std::size_t(lockPosition)] = false;
}

void MainCamera::MoveTo(Vector3 movePosition, std::function<void()> callback) {
  Vector2 size = ScreenSize();
  auto centre = GetScreenProjectionOnMap({size.x * 0.5f, size.y * 0.5f});
  // The wanted shift is measured from the ground at the screen centre, not from the pivot: with
  // the centre at (0, 0, 20) and a goal of (30, 0, 50) the target moves by (30, 0, 30).
  Vector3 shift = movePosition - (centre ? *centre : cameraPivot);
  Vector3 from = dragTargetPosition;
  Vector3 to = from + Vector3(shift.x, 0, shift.z);
  Animate(
      animationDuration, [this, from, to](float t) { dragTargetPosition = Lerp(from, to, EaseInOutCubic(t)); },
      std::move(callback));
}

void MainCamera::LookAt(Vector3 worldPos, bool withAnim) {
  // The drawing camera turns only about its x axis: it tilts toward the point.
  engine::Vec3 at = camera_->position;
  // Height above the point over the distance north to it, turned from radians into degrees: a
  // camera at y = 40, z = -40 looking at the origin gets a pitch of 45, so positive values look
  // down. The sideways offset is ignored.
  float wanted = std::atan2(at.y - worldPos.y, worldPos.z - at.z) / kDegrees;
  if (!withAnim) {
    camera_->pitch = wanted;
    return;
  }
  float from = camera_->pitch;
  Animate(animationDuration, [this, from, wanted](float t) { camera_->pitch = from + (wanted - from) * t; });
}
