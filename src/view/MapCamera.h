// The camera over the hex map of a running game: pans, zooms, tilts with its height, keeps within the
// map's limits, centres on request; its settings come from named profiles.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/Vector.h"
#include "widgets/InputManager.h"

class ScenarioLoadEvent;

// The tunable values of the map camera; a new profile holds the values given here.
struct MapCameraProfil {
  std::string profilName;
  bool useKeyboardMove = false;
  bool useKeyboardZoom = false;
  bool useMouseMove = false;
  bool useMouseZoom = false;
  bool useTouchZoom = false;
  bool useScreenEdge = false;
  bool centerOnTargetOnly = false;
  // Keyboard pan speed in world units per second at the lowest and at the highest height.
  float moveSpeedMin = 70;
  float moveSpeedMax = 200;
  float followingSpeed = 5;
  float zoomPerspMin = 50;
  float zoomPerspMax = 200;
  // Pitch in degrees at the lowest and at the highest height; 90 looks straight down.
  float angleZoomMin = 60;
  float angleZoomMax = 90;
  float keyboardZoomSensitivity = 2;
  float mouseZoomSensitivity = 25;
  float touchZoomSensitivity = 10;
  float zoomSpeed = 2;
  // 0 lowest (closest) to 1 highest; this field of the live profile is the camera's zoom.
  float zoomPos = 0;
  float screenEdgeSpeed = 25;
  float screenEdgeSizePercent = 1;
  std::string horizontalAxis_Keyboard = engine::Input::horizontalAxis;
  std::string verticalAxis_Keyboard = engine::Input::verticalAxis;
  std::string zoomingAxis = engine::Input::wheelAxis;
  engine::KeyCode kInputZoomIn = InputManager::keyShortcutZoomMapPlus;
  engine::KeyCode kInputZoomInAlt = InputManager::keyShortcutZoomMapPlusAlt;
  engine::KeyCode kInputZoomInAlt2 = InputManager::keyShortcutZoomMapPlusAlt2;
  engine::KeyCode kInputZoomOut = InputManager::keyShortcutZoomMapMinus;
  engine::KeyCode kInputZoomOutAlt = InputManager::keyShortcutZoomMapMinusAlt;

  // Copies every field but the name, the zoom position included.
  void Set(const MapCameraProfil& profil);
};

// A profile as the scene keeps it: selected by its asset name.
struct NamedMapCameraProfil {
  std::string assetName;
  MapCameraProfil profil;
};

// A rectangle in the ground plane: x from xMin, z from yMin.
struct MapRect {
  float xMin = 0, yMin = 0, width = 0, height = 0;
};

// A rectangle on the screen in pixels from the bottom-left corner; the far edges are outside.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Callbacks that can be added and removed by the id Add returns.
template <class... Args>
class CameraListeners {
 public:
  int Add(std::function<void(Args...)> callback) {
    listeners_.emplace_back(next_, std::move(callback));
    return next_++;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Raise(Args... args) const {
    auto snapshot = listeners_;
    for (auto& [id, callback] : snapshot) callback(args...);
  }
  std::size_t Count() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int next_ = 1;
};

// The map view's answer whether a counter is being dragged; "no" until the map view tells.
class IMapPieceDragState {
 public:
  virtual ~IMapPieceDragState() = default;
  virtual bool IsMovingMapPiece() const = 0;
};

class MapCamera : public engine::Component {
 public:
  static constexpr float panningThreshold = 1;
  static constexpr float panningEndLimit = 0.2f;
  static constexpr float panningEndReset = -1;
  static constexpr float leftScreenEdgeThreshold = 0.2f;
  static constexpr float leftScreenEdgeReset = 0;

  // Drives the given camera, or the one the frame is drawn with.
  explicit MapCamera(engine::Camera* camera = nullptr);
  // The game's profiles: "2D" for desktop, "Mobile" for phones and tablets, "SmallMap" for maps that ask.
  static std::vector<NamedMapCameraProfil> DefaultProfils();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // After every update of the frame: the zones follow a new screen size, then the camera update.
  void LateUpdate() override;

  // Copies the profile of that asset name into the live profile; an unknown name, or a profile whose
  // lowest height is not below its highest, changes nothing and is logged.
  void SetProfil(const std::string& profilName);
  const MapCameraProfil& currentProfil() const { return _CurrentProfil; }
  MapCameraProfil& currentProfil() { return _CurrentProfil; }
  std::vector<NamedMapCameraProfil> _Profils;

  void SetUseMouseMove(bool state) { _CurrentProfil.useMouseMove = state; }
  // The camera follows the target's position on the ground; a frame without a pinch drops it.
  void SetTarget(std::function<Vector3()> target) { _TargetFollow = std::move(target); }
  void SetTarget(Vector3 target) {
    _TargetFollow = [target] { return target; };
  }
  void ResetTarget() { _TargetFollow = nullptr; }
  bool followingTarget() const { return bool(_TargetFollow); }

  void SetLimits(MapRect limits, Vector2 ratioZoomMin_X, Vector2 ratioZoomMax_X, Vector2 ratioZoomMin_Z,
                 Vector2 ratioZoomMax_Z);
  void CenterOn(Vector3 worldPosition);
  void FullZoomIn();
  void FullZoomOut();

  bool isPanning() const { return _isPanning; }
  bool IsPanning() const { return _isPanning; }
  void StartPanning();
  void StopPanning();
  bool IsTouchZooming() const { return _isTouchZooming; }
  void StartTouchZoom(Vector3 anchor);
  void StopTouchZooming();

  engine::Camera* camera() const { return _Camera; }
  Vector3 position() const;
  void SetPosition(Vector3 position);
  float pitch() const { return _Camera->pitch; }

  void UpdateMapFrame();
  // The camera update of this frame with the engine's clock.
  void UpdateCamera();
  // The same with a given time since start and frame duration; a duration of 0 or NaN moves nothing.
  void UpdateCamera(double now, float dt);
  float OffsetZDueToCameraAngle() const;
  float CameraAngleInRadians() const;
  float MoveSpeed() const;
  bool IsInScreen(Vector2 screenPoint) const;
  // The point under a screen point on the map plane, or on the horizontal plane at that height; none
  // when the ray through it runs parallel to the plane or meets it behind the camera.
  std::optional<Vector3> GroundPoint(Vector2 screenPoint, float planeHeight = 0) const;
  // (height - lowest) / (highest - lowest).
  float HeightFraction() const;

  // Moves the camera so that the ground follows a pointer moved by the screen delta, keeping the ground
  // point under the screen centre inside the bounds.
  void OnDragMap(Vector2 deltaScreenPoint, Vector2 mousePosition, MapRect bounds, bool horizontalLoop);
  // Moves the camera along its view by delta / 5, undone when the height would leave the profile's
  // range, keeping the ground point under the screen centre inside the bounds.
  void OnZoom(float delta, Vector2 mousePosition, MapRect bounds, bool horizontalLoop);

  // The zones of the screen edges, rebuilt with the screen size and the command panel.
  ScreenRect leftScreenRect() const { return _LeftScreenRect; }
  ScreenRect rightScreenRect() const { return _RightScreenRect; }
  ScreenRect upScreenRect() const { return _UpScreenRect; }
  ScreenRect downScreenRect() const { return _DownScreenRect; }
  bool screenEdgeScrollingAllowed() const { return screenEdgeScrolllignAllowed; }

  // Where the map view answers whether a counter is dragged; none answers "no".
  void SetMapPieceDragState(std::weak_ptr<IMapPieceDragState> state) { dragState_ = std::move(state); }

  CameraListeners<float> onCameraZoom;
  CameraListeners<> onCameraMove;

 private:
  void OnMapCreated();
  // The map's two load callbacks, on the loading channel in place; `create` makes one where none is.
  void ListenToLoading(bool create);
  void StopListeningToLoading();
  // A map just made (under the loading screen) is first seen from the height its zoom asks: the
  // camera's glide towards it would otherwise come in the first frames in view, with every label of
  // the map made anew in each of them.
  void SettleHeight();
  void UpdateHeight();
  void UpdateAngle();
  void UpdateMove();
  void UpdateScreenEdge();
  void UpdatePointerDrag();
  void UpdateLimits();
  void FollowTarget();
  void CheckY();
  int ZoomDirectionOfKeys() const;
  bool IsMovingMapPiece() const;
  void KeepCentreInside(const MapRect& bounds);
  Vector2 ScreenSize() const;
  // The height from which the camera, looking straight down, sees the whole limit rectangle; 0 without limits.
  float HeightShowingTheLimits() const;
  void FitHighestHeight();

  engine::Camera* _Camera;
  MapCameraProfil _CurrentProfil;
  // The highest height of the profile chosen; the live one rises above it when the map needs it.
  float profilHighest_ = 0;
  bool _isPanning = false;
  double panningEndTime = panningEndReset;
  bool _isTouchZooming = false;
  std::optional<Vector3> _touchZoomInitialMiddlePoint3D;
  ScreenRect _LeftScreenRect, _RightScreenRect, _UpScreenRect, _DownScreenRect;
  double leftScreenEdgeStart = leftScreenEdgeReset;
  bool screenEdgeScrolllignAllowed = false;
  float lastScreenWidth = 0, lastScreenHeight = 0;
  std::function<Vector3()> _TargetFollow;
  MapRect _MapLimits;
  Vector2 _RatioZoomMin_X{1, 1}, _RatioZoomMax_X{1, 1}, _RatioZoomMin_Z{1, 1}, _RatioZoomMax_Z{1, 1};
  Vector2 _LastClickedMousePosition, _LastSavedMousePosition;
  std::weak_ptr<IMapPieceDragState> dragState_;
  std::weak_ptr<ScenarioLoadEvent> loadChannel_;
  InputManager::ZoomDirection pinch_ = InputManager::ZoomDirection::None;
  double now_ = 0;
  float dt_ = 0;
};
