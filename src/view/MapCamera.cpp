// The camera over the hex map.
#include "view/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "channels/HUDGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

float Clamp01(float value) { return std::max(0.0f, std::min(value, 1.0f)); }
// Never undefined when the limits cross: the lower one wins.
float ClampSafe(float value, float low, float high) { return std::max(low, std::min(value, high)); }
float Lerp(Vector2 pair, float t) { return pair.x + (pair.y - pair.x) * t; }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
  Vector3 d = to - from;
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= maxDelta || length == 0) return to;
  return from + d * (maxDelta / length);
}

}  // namespace

void MapCameraProfil::Set(const MapCameraProfil& profil) {
  std::string name = std::move(profilName);
  *this = profil;
  profilName = std::move(name);
}

std::vector<NamedMapCameraProfil> MapCamera::DefaultProfils() {
  MapCameraProfil desktop;
  desktop.profilName = "2D";
  desktop.useKeyboardMove = true;
  desktop.useKeyboardZoom = true;
  desktop.useMouseMove = true;
  desktop.useMouseZoom = true;
  desktop.useScreenEdge = true;
  MapCameraProfil mobile;
  mobile.profilName = "Mobile";
  mobile.useTouchZoom = true;
  mobile.useMouseMove = true;
  MapCameraProfil small = desktop;
  small.profilName = EnumName(MapCameraProfilType::SmallMap);
  return {{"2D", desktop}, {"Mobile", mobile}, {small.profilName, small}};
}

MapCamera::MapCamera(engine::Camera* camera)
    : _Profils(DefaultProfils()), _Camera(camera ? camera : &engine::MainCamera()) {}

void MapCamera::Awake() {
  if (!_Profils.empty()) _CurrentProfil.Set(_Profils.front().profil);
  profilHighest_ = _CurrentProfil.zoomPerspMax;
  Vector2 size = ScreenSize();
  lastScreenWidth = size.x;
  lastScreenHeight = size.y;
  UpdateMapFrame();
}

void MapCamera::Start() { SetProfil(ScreenUtil::IsMobile() ? "Mobile" : "2D"); }

void MapCamera::OnEnable() {
  GE::GetOrCreate<HUDGameEvent>()->onHUDCommandPanelEnabled.Add(this, &MapCamera::UpdateMapFrame);
  GE::GetOrCreate<OptionGameEvent>()->onResolutionChanged.Add(this, &MapCamera::UpdateMapFrame);
  ListenToLoading(true);
}

void MapCamera::ListenToLoading(bool create) {
  // A new loading channel is put in place for every game chosen, after the camera was enabled: the
  // camera moves its two callbacks to the channel in place, or it never hears of a map after the first.
  std::shared_ptr<ScenarioLoadEvent> channel;
  if (!GE::TryGet(channel)) {
    if (!create) return;
    channel = GE::GetOrCreate<ScenarioLoadEvent>();
  }
  if (channel == loadChannel_.lock()) return;
  StopListeningToLoading();
  channel->onMapGridInitiated.Add(this, &MapCamera::OnMapCreated);
  channel->onMapCreated.Add(this, &MapCamera::SettleHeight);
  loadChannel_ = channel;
}

void MapCamera::StopListeningToLoading() {
  if (auto heard = loadChannel_.lock()) {
    heard->onMapGridInitiated.Remove(this, &MapCamera::OnMapCreated);
    heard->onMapCreated.Remove(this, &MapCamera::SettleHeight);
  }
  loadChannel_.reset();
}

void MapCamera::OnDisable() {
  GE::GetOrCreate<HUDGameEvent>()->onHUDCommandPanelEnabled.Remove(this, &MapCamera::UpdateMapFrame);
  GE::GetOrCreate<OptionGameEvent>()->onResolutionChanged.Remove(this, &MapCamera::UpdateMapFrame);
  StopListeningToLoading();
}

void MapCamera::LateUpdate() {
  ListenToLoading(false);
  Vector2 size = ScreenSize();
  if (size.x != lastScreenWidth || size.y != lastScreenHeight) {
    lastScreenWidth = size.x;
    lastScreenHeight = size.y;
    UpdateMapFrame();
    FitHighestHeight();
  }
  UpdateCamera();
}

void MapCamera::OnMapCreated() {
  // The game scene outlives its games: a new map is seen from the platform's profile and its zoom,
  // as the first one was, not from where the last game left the camera.
  SetProfil(ScreenUtil::IsMobile() ? "Mobile" : "2D");
  auto map = GD::map();
  if (map && map->mapCameraProfilType != MapCameraProfilType::None) SetProfil(EnumName(map->mapCameraProfilType));
}

void MapCamera::SetProfil(const std::string& profilName) {
  const NamedMapCameraProfil* chosen = nullptr;
  for (const auto& named : _Profils)
    if (named.assetName == profilName) chosen = &named;
  if (!chosen) {
    LogUtil::LogMessage("MapCamera: no camera profile named " + profilName + "; the live profile stays",
                        engine::LogType::Warning);
    return;
  }
  // Every height step divides by the range, so a range that is empty or reversed is refused whole.
  if (!(chosen->profil.zoomPerspMin < chosen->profil.zoomPerspMax)) {
    LogUtil::LogMessage("MapCamera: camera profile " + profilName + " has its lowest height not below its highest",
                        engine::LogType::Warning);
    return;
  }
  _CurrentProfil.Set(chosen->profil);
  profilHighest_ = chosen->profil.zoomPerspMax;
  FitHighestHeight();
}

void MapCamera::SetLimits(MapRect limits, Vector2 ratioZoomMin_X, Vector2 ratioZoomMax_X, Vector2 ratioZoomMin_Z,
                          Vector2 ratioZoomMax_Z) {
  _MapLimits = limits;
  _RatioZoomMin_X = ratioZoomMin_X;
  _RatioZoomMax_X = ratioZoomMax_X;
  _RatioZoomMin_Z = ratioZoomMin_Z;
  _RatioZoomMax_Z = ratioZoomMax_Z;
  FitHighestHeight();
}

float MapCamera::HeightShowingTheLimits() const {
  Vector2 screen = ScreenSize();
  if (!(_MapLimits.width > 0) || !(_MapLimits.height > 0) || !(screen.x > 0) || !(screen.y > 0)) return 0;
  // Looking straight down, as the camera does at its highest, the view is fieldOfView high.
  float halfTan = std::tan(_Camera->fieldOfView * 0.5f * kDegrees);
  if (!(halfTan > 0)) return 0;
  float aspect = screen.x / screen.y;
  return std::max(_MapLimits.height / (2 * halfTan), _MapLimits.width / (2 * halfTan * aspect));
}

void MapCamera::FitHighestHeight() {
  // The furthest zoom shows the whole map, on a small window as on a large one.
  _CurrentProfil.zoomPerspMax = std::max(profilHighest_, HeightShowingTheLimits());
}

Vector3 MapCamera::position() const { return {_Camera->position.x, _Camera->position.y, _Camera->position.z}; }

void MapCamera::SetPosition(Vector3 position) { _Camera->position = {position.x, position.y, position.z}; }

Vector2 MapCamera::ScreenSize() const {
  auto screen = engine::Screen::Current();
  return {float(screen.width), float(screen.height)};
}

bool MapCamera::IsInScreen(Vector2 p) const {
  Vector2 size = ScreenSize();
  return p.x >= 0 && p.x <= size.x && p.y >= 0 && p.y <= size.y;
}

std::optional<Vector3> MapCamera::GroundPoint(Vector2 screenPoint, float planeHeight) const {
  // Screen points are in the window's pixels, the camera's rays in the drawn frame's.
  Vector2 size = ScreenSize();
  float sx = size.x > 0 ? float(_Camera->width) / size.x : 1.0f;
  float sy = size.y > 0 ? float(_Camera->height) / size.y : 1.0f;
  // A plane at another height is the map plane seen from a camera lowered by that height.
  engine::Camera eye = *_Camera;
  eye.position.y -= planeHeight;
  auto ground = eye.ScreenPointToGround({screenPoint.x * sx, screenPoint.y * sy});
  if (!ground || !std::isfinite(ground->x) || !std::isfinite(ground->z)) return std::nullopt;
  return Vector3{ground->x, planeHeight, ground->z};
}

float MapCamera::HeightFraction() const {
  return (_Camera->position.y - _CurrentProfil.zoomPerspMin) /
         (_CurrentProfil.zoomPerspMax - _CurrentProfil.zoomPerspMin);
}

void MapCamera::FullZoomIn() {
  _CurrentProfil.zoomPos = 0;
  UpdateCamera();
}

void MapCamera::FullZoomOut() {
  _CurrentProfil.zoomPos = 1;
  UpdateCamera();
}

void MapCamera::StartPanning() {
  _isPanning = true;
  // A new pan cancels an end that was pending, so that the end always comes 0.2 s after the last pan.
  panningEndTime = panningEndReset;
}

void MapCamera::StopPanning() {
  if (!_isPanning) return;
  if (panningEndTime == panningEndReset) panningEndTime = now_;
  if (now_ - panningEndTime >= panningEndLimit) {
    panningEndTime = panningEndReset;
    _isPanning = false;
  }
}

void MapCamera::StartTouchZoom(Vector3 anchor) {
  _isTouchZooming = true;
  _touchZoomInitialMiddlePoint3D = anchor;
}

void MapCamera::StopTouchZooming() {
  _isTouchZooming = false;
  _touchZoomInitialMiddlePoint3D.reset();
  ResetTarget();
}

void MapCamera::UpdateCamera() {
  auto& engine = engine::Engine::Instance();
  Vector3 before = position();
  UpdateCamera(engine.Time(), float(engine.DeltaTime()));
  // A camera still moving (gliding, following a drag) draws its next frame too.
  Vector3 after = position();
  if (after.x != before.x || after.y != before.y || after.z != before.z) engine.RequestFrames();
}

void MapCamera::UpdateCamera(double now, float dt) {
  now_ = now;
  dt_ = std::isfinite(dt) && dt > 0 ? dt : 0.0f;

  // The camera follows two fingers on the ground; a desktop's pinch without fingers on the screen
  // zooms the windows, and the wheel alone zooms the map.
  pinch_ = engine::Input::TouchCount() == 2 ? InputManager::GetTouchZoom() : InputManager::ZoomDirection::None;
  if (pinch_ == InputManager::ZoomDirection::None) {
    StopTouchZooming();
    if (InputManager::GetMouseButtonDown(0)) {
      _LastClickedMousePosition = InputManager::GetMousePosition();
      _LastSavedMousePosition = _LastClickedMousePosition;
    }
  } else {
    const auto& touches = engine::Input::Touches();
    Vector2 middle{(touches[0].position.x + touches[1].position.x) * 0.5f,
                   (touches[0].position.y + touches[1].position.y) * 0.5f};
    _LastClickedMousePosition = middle;
    _LastSavedMousePosition = middle;
    // Without ground under the fingers the pinch of this frame is skipped.
    if (auto ground = GroundPoint(middle)) {
      if (_isTouchZooming && _touchZoomInitialMiddlePoint3D) {
        // A plain shift on the ground: the pitch offset of CenterOn would push the anchor away from the fingers.
        if (dt_ > 0) {
          Vector3 shift = *_touchZoomInitialMiddlePoint3D - *ground;
          Vector3 p = position();
          SetPosition({p.x + shift.x, p.y, p.z + shift.z});
          UpdateLimits();
        }
      } else {
        StartTouchZoom(*ground);
      }
    }
  }

  if (engine::Input::PointerOverInterface()) return;
  const auto& touches = engine::Input::Touches();
  for (std::size_t i = 0; i < touches.size() && i < 2; ++i)
    if (touches[i].overInterface) return;

  UpdateHeight();
  UpdateAngle();
  if (_TargetFollow)
    FollowTarget();
  else
    UpdateMove();
  UpdateLimits();
}

int MapCamera::ZoomDirectionOfKeys() const {
  // A "+" typed in a text field is a letter of the text.
  if (engine::Input::TypingInInterface()) return 0;
  const auto& p = _CurrentProfil;
  bool in = InputManager::GetKey(p.kInputZoomIn) || InputManager::GetKey(p.kInputZoomInAlt) ||
            InputManager::GetKey(p.kInputZoomInAlt2);
  bool out = InputManager::GetKey(p.kInputZoomOut) || InputManager::GetKey(p.kInputZoomOutAlt);
  if (in && !out) return -1;
  if (out && !in) return 1;
  return 0;
}

void MapCamera::UpdateHeight() {
  auto& p = _CurrentProfil;
  Vector3 at = position();
  // The ray straight down meets the map plane only from above it.
  if (!(at.y > 0)) return;
  float startHeight = at.y;
  if (p.useTouchZoom) {
    if (pinch_ == InputManager::ZoomDirection::ZoomOut) p.zoomPos -= p.touchZoomSensitivity * dt_;
    if (pinch_ == InputManager::ZoomDirection::ZoomIn) p.zoomPos += p.touchZoomSensitivity * dt_;
  }
  if (p.useMouseZoom) {
    float wheel = InputManager::GetAxis(p.zoomingAxis);
    if (std::isfinite(wheel)) p.zoomPos -= wheel * dt_ * p.mouseZoomSensitivity;
  }
  if (p.useKeyboardZoom) p.zoomPos += float(ZoomDirectionOfKeys()) * dt_ * p.keyboardZoomSensitivity;
  p.zoomPos = Clamp01(p.zoomPos);
  float target = p.zoomPerspMin + p.zoomPos * (p.zoomPerspMax - p.zoomPerspMin);
  at.y += (target - at.y) * std::min(std::max(dt_ * p.zoomSpeed, 0.0f), 1.0f);
  SetPosition(at);
  CheckY();
  if (_Camera->position.y != startHeight) onCameraZoom.Raise(HeightFraction());
}

void MapCamera::SettleHeight() {
  const auto& p = _CurrentProfil;
  Vector3 at = position();
  if (!(at.y > 0)) return;
  const float target = p.zoomPerspMin + Clamp01(p.zoomPos) * (p.zoomPerspMax - p.zoomPerspMin);
  if (at.y == target) return;
  // Where the glide ends: its height and pitch, over the same point of the map.
  at.y = target;
  SetPosition(at);
  CheckY();
  UpdateAngle();
  UpdateLimits();
  onCameraZoom.Raise(HeightFraction());
}

void MapCamera::CheckY() {
  if (_Camera->position.y < 0) _Camera->position.y = 0;
}

void MapCamera::UpdateAngle() {
  const auto& p = _CurrentProfil;
  float t = Clamp01(HeightFraction());
  _Camera->pitch = p.angleZoomMin + (p.angleZoomMax - p.angleZoomMin) * t;
}

float MapCamera::MoveSpeed() const {
  const auto& p = _CurrentProfil;
  return p.moveSpeedMin + (p.moveSpeedMax - p.moveSpeedMin) * Clamp01(p.zoomPos);
}

void MapCamera::UpdateMove() {
  const auto& p = _CurrentProfil;
  // While a text field has the keyboard, its letters and arrows are the field's.
  if (p.useKeyboardMove && !engine::Input::TypingInInterface()) {
    StopPanning();
    float h = InputManager::GetAxis(p.horizontalAxis_Keyboard);
    float v = InputManager::GetAxis(p.verticalAxis_Keyboard);
    // The camera never turns about the vertical axis, so its heading leaves the step as it is.
    if (h * h + v * v >= 1e-10f && dt_ > 0) {
      float s = MoveSpeed();
      Vector3 at = position();
      SetPosition({at.x + h * s * dt_, at.y, at.z + v * s * dt_});
      onCameraMove.Raise();
    }
  }
  if (p.useScreenEdge) UpdateScreenEdge();
  if (p.useMouseMove) UpdatePointerDrag();
}

bool MapCamera::IsMovingMapPiece() const {
  auto state = dragState_.lock();
  return state && state->IsMovingMapPiece();
}

void MapCamera::UpdateScreenEdge() {
  Vector2 mouse = InputManager::GetMousePosition();
  if (!IsInScreen(mouse)) return;
  StopPanning();
  float x = 0;
  if (screenEdgeScrolllignAllowed && _LeftScreenRect.Contains(mouse)) {
    // While a counter is dragged toward the command panel the map waits, so that the drop is not spoilt.
    double delay = IsMovingMapPiece() ? leftScreenEdgeThreshold : 0.0;
    if (now_ - leftScreenEdgeStart >= delay) {
      x = -1;
      leftScreenEdgeStart = leftScreenEdgeReset;
    }
  } else {
    leftScreenEdgeStart = now_;
    x = _RightScreenRect.Contains(mouse) ? 1.0f : 0.0f;
  }
  float z = _UpScreenRect.Contains(mouse) ? 1.0f : _DownScreenRect.Contains(mouse) ? -1.0f : 0.0f;
  if (screenEdgeScrolllignAllowed && (x != 0 || z != 0) && dt_ > 0) {
    float step = _CurrentProfil.screenEdgeSpeed * dt_;
    Vector3 at = position();
    SetPosition({at.x + x * step, at.y, at.z + z * step});
    onCameraMove.Raise();
  }
  if (!screenEdgeScrolllignAllowed && !_LeftScreenRect.Contains(mouse) && !_RightScreenRect.Contains(mouse) &&
      !_UpScreenRect.Contains(mouse) && !_DownScreenRect.Contains(mouse))
    screenEdgeScrolllignAllowed = true;
}

void MapCamera::UpdatePointerDrag() {
  Vector2 mouse = InputManager::GetMousePosition();
  if (!IsInScreen(mouse) || !InputManager::GetMouseButton(0) || engine::Input::TouchCount() >= 2) return;
  if (std::abs(mouse.x - _LastSavedMousePosition.x) < 1e-5f && std::abs(mouse.y - _LastSavedMousePosition.y) < 1e-5f)
    return;
  auto a = GroundPoint(mouse);
  auto b = GroundPoint(_LastSavedMousePosition);
  _LastSavedMousePosition = mouse;
  // A ray that misses the ground gives no displacement to follow.
  if (!a || !b || dt_ <= 0) return;
  if (std::abs(a->x - b->x) >= panningThreshold || std::abs(a->z - b->z) >= panningThreshold) {
    StartPanning();
    Vector3 at = position();
    SetPosition({at.x + b->x - a->x, at.y, at.z + b->z - a->z});
  } else {
    StopPanning();
  }
}

void MapCamera::UpdateLimits() {
  float z = Clamp01(_CurrentProfil.zoomPos);
  // The ratios narrow the limits toward the map's middle, wherever the map lies in the plane: taken
  // about the origin they would shift the limits of a map drawn away from it to one side.
  float cx = _MapLimits.xMin + _MapLimits.width * 0.5f;
  float cz = _MapLimits.yMin + _MapLimits.height * 0.5f;
  float minX = cx + Lerp(_RatioZoomMin_X, z) * (_MapLimits.xMin - cx);
  float maxX = cx + Lerp(_RatioZoomMax_X, z) * (_MapLimits.xMin + _MapLimits.width - cx);
  float minZ = cz + Lerp(_RatioZoomMin_Z, z) * (_MapLimits.yMin - cz);
  float maxZ = cz + Lerp(_RatioZoomMax_Z, z) * (_MapLimits.yMin + _MapLimits.height - cz);
  Vector3 at = position();
  SetPosition({ClampSafe(at.x, minX, maxX), std::min(at.y, _CurrentProfil.zoomPerspMax), ClampSafe(at.z, minZ, maxZ)});
  CheckY();
}

float MapCamera::CameraAngleInRadians() const {
  float degrees = std::fmod(_Camera->pitch, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees * kDegrees;
}

float MapCamera::OffsetZDueToCameraAngle() const {
  // Straight down, cos(90°) in single precision is not quite 0: the camera is not shifted.
  float offset = _Camera->position.y * std::cos(CameraAngleInRadians());
  return std::abs(offset) < 1e-4f ? 0.0f : offset;
}

void MapCamera::CenterOn(Vector3 worldPosition) {
  Vector3 at = position();
  SetPosition({worldPosition.x, at.y, worldPosition.z - OffsetZDueToCameraAngle()});
  UpdateLimits();
}

void MapCamera::FollowTarget() {
  Vector3 target = _TargetFollow();
  float step = _CurrentProfil.followingSpeed * dt_;
  Vector3 at = position();
  at = MoveTowards(at, {target.x, at.y, target.z}, step);
  at = MoveTowards(at, {target.x, at.y, target.z - OffsetZDueToCameraAngle()}, step);
  SetPosition(at);
  if (_CurrentProfil.centerOnTargetOnly && at.x == target.x && at.z == target.z) {
    _CurrentProfil.centerOnTargetOnly = false;
    ResetTarget();
  }
}

void MapCamera::UpdateMapFrame() {
  screenEdgeScrolllignAllowed = false;
  Vector2 size = ScreenSize();
  float w = _CurrentProfil.screenEdgeSizePercent * size.x * 0.01f;
  float h = _CurrentProfil.screenEdgeSizePercent * size.y * 0.02f;
  auto hud = IHudOperations::Registered();
  float left = hud ? hud->CommandPanelWidth() : 0.0f;
  _LeftScreenRect = {left, 0, w, size.y};
  _RightScreenRect = {size.x - w, 0, w, size.y};
  _DownScreenRect = {0, 0, size.x, h};
  _UpScreenRect = {0, size.y - h, size.x, h};
}

void MapCamera::KeepCentreInside(const MapRect& bounds) {
  Vector2 size = ScreenSize();
  auto centre = GroundPoint({size.x * 0.5f, size.y * 0.5f});
  if (!centre) return;
  float x = ClampSafe(centre->x, bounds.xMin, bounds.xMin + bounds.width);
  float z = ClampSafe(centre->z, bounds.yMin, bounds.yMin + bounds.height);
  Vector3 at = position();
  SetPosition({at.x + x - centre->x, at.y, at.z + z - centre->z});
}

void MapCamera::OnDragMap(Vector2 deltaScreenPoint, Vector2 mousePosition, MapRect bounds, bool) {
  auto a = GroundPoint(mousePosition);
  auto b = GroundPoint(mousePosition - deltaScreenPoint);
  if (!a || !b) return;
  Vector3 at = position();
  SetPosition({at.x + b->x - a->x, at.y, at.z + b->z - a->z});
  KeepCentreInside(bounds);
}

void MapCamera::OnZoom(float delta, Vector2, MapRect bounds, bool) {
  if (!std::isfinite(delta)) return;
  Vector3 before = position();
  float p = _Camera->pitch * kDegrees;
  Vector3 forward{0, -std::sin(p), std::cos(p)};
  Vector3 after = before + forward * (delta / 5.0f);
  if (after.y < _CurrentProfil.zoomPerspMin || after.y > _CurrentProfil.zoomPerspMax) return;
  SetPosition(after);
  KeepCentreInside(bounds);
}
