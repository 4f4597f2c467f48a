// The game's access to input.
#include "widgets/InputManager.h"

#include <cmath>

#include "widgets/IHudOperations.h"

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Vector2 InputManager::GetMousePosition() {
  engine::Vec2 at = engine::Input::MousePosition();
  return {at.x, at.y};
}

InputManager::ZoomDirection InputManager::GetTouchZoom() {
  auto hud = IHudOperations::Registered();
  bool windowShown = hud && hud->CurrentWindow() != nullptr;
  const auto& touches = engine::Input::Touches();
  if (touches.size() == 2) return TouchZoom(touches, windowShown);
  bool control =
      engine::Input::GetKey(engine::KeyCode::LeftControl) || engine::Input::GetKey(engine::KeyCode::RightControl);
  return DesktopZoom(engine::Input::PinchSpread(), control, engine::Input::GetAxis(engine::Input::wheelAxis),
                     windowShown);
}

InputManager::ZoomDirection InputManager::DesktopZoom(float pinchSpread, bool control, float wheel, bool windowShown) {
  // A touchpad reports spreads of a few thousandths of its diagonal; less is a resting hand.
  constexpr float kPinchThreshold = 0.002f;
  if (pinchSpread > kPinchThreshold) return windowShown ? ZoomDirection::ZoomIn : ZoomDirection::ZoomOut;
  if (pinchSpread < -kPinchThreshold) return windowShown ? ZoomDirection::ZoomOut : ZoomDirection::ZoomIn;
  if (!control || !windowShown || wheel == 0) return ZoomDirection::None;
  return wheel > 0 ? ZoomDirection::ZoomIn : ZoomDirection::ZoomOut;
}

InputManager::ZoomDirection InputManager::TouchZoom(const std::vector<engine::Touch>& touches, bool windowShown) {
  if (touches.size() != 2) return ZoomDirection::None;
  const engine::Touch& t0 = touches[0];
  const engine::Touch& t1 = touches[1];
  float change =
      Distance(t0.position, t1.position) - Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
  // In a window the same spread enlarges the content (the event log) instead of bringing the map closer.
  if (windowShown) change = -change;
  if (change > 10) return ZoomDirection::ZoomOut;
  if (change < -10) return ZoomDirection::ZoomIn;
  return ZoomDirection::None;
}
