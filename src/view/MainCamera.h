// The free camera: a pivot sliding over a flat ground, the camera between two anchors to zoom toward the
// pointer, panned by drags, keys and screen borders, softly held inside wide boundaries, and lockable.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Vector.h"

class MainCamera : public engine::Component {
 public:
  // Drives the given camera, or the one the frame is drawn with.
  explicit MainCamera(engine::Camera* camera = nullptr);

  // Set with the scene: where the pivot stands and the camera's positions relative to it at zoom 0 and 1.
  Vector3 cameraPivot{0, 0, 0};
  Vector3 cameraZoomLow{0, 40, -25};
  Vector3 cameraZoomHigh{0, 240, -140};

  float speedZoomSlowMoveTowards = 6;
  float speedZoomFastLerp = 3;
  float introZoomDuration = 1;
  float dragSpeed = 6;
  float dragArrowKeysSpeed = 4;
  float dragMouseBorderSpeed = 4;
  float dragMouseBorderSize = 14;
  float dragRotationStrength = 0.004f;
  float animationDuration = 0.4f;
  std::array<bool, 2> isPositionLocked{false, false};
  float originFieldOfView = 60;
  float zoomHeightRange = 0;
  float currentZoom = 0.5f;
  float currentRealZoom = 0.5f;
  bool isCurrentZoomAltered = false;
  Vector3 dragInputDelta;
  Vector3 dragTargetPosition;
  Vector3 mapBoundaries{10000, 1, 10000};
  // The camera's position relative to the pivot, and the pivot's turn about the vertical axis in degrees
  // (the drawing camera cannot turn so; the value is kept for those who read it).
  Vector3 cameraLocalPosition;
  float pivotYaw = 0;

  void Start() override;
  void Update() override;
  // One frame with a given time since start and frame duration.
  void Step(double now, float dt);

  void SetZoomDelta(float zoomDelta);
  float GetZoomDelta() const { return currentRealZoom; }
  void SetDragDelta(Vector2 dragPosition, Vector2 dragDelta);
  // Moves the camera in 1.5 s to the target and its field of view (the original one when not above 0).
  void LockCamera(int lockPosition, Vector3 targetPosition, float targetPitch, float fieldOfView);
  void UnlockCamera(int lockPosition);
  bool IsLocked() const { return isPositionLocked[0] || isPositionLocked[1]; }
  // Brings movePosition under the screen centre along an in-and-out ease, then calls back.
  void MoveTo(Vector3 movePosition, std::function<void()> callback);
  void LookAt(Vector3 worldPos, bool withAnim);
  // Where the ray through the screen point meets the ground plane; none when it never meets it ahead.
  std::optional<Vector3> GetScreenProjectionOnMap(Vector2 screenPoint) const;
  bool IsPointInScreenBounds(Vector2 mousePos) const;

  engine::Camera* gameCamera() const { return camera_; }

 private:
  struct Tween {
    double start = 0;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<void()> done;
  };
  void Animate(float duration, std::function<void(float)> apply, std::function<void()> done = nullptr);
  void RunTweens();
  void PlaceCamera();
  void Zoom();
  void Aim(const std::optional<Vector3>& before);
  void Drag();
  Vector2 ScreenSize() const;

  engine::Camera* camera_;
  std::vector<Tween> tweens_;
  double now_ = 0;
  float dt_ = 0;
  bool started_ = false;
};
