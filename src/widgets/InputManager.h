// The game's one access to input beyond clicks on interface elements: axes, the pointer, the pinch
// direction and the keyboard shortcuts.
#pragma once

#include <string>

#include "engine/Input.h"
#include "infra/Enum.h"
#include "infra/Vector.h"

class InputManager {
 public:
  enum class ZoomDirection { ZoomIn = 0, ZoomOut = 1, None = 2 };

  static inline engine::KeyCode keyShortcutZoomIn = engine::KeyCode::Plus;
  static inline engine::KeyCode keyShortcutZoomInAlt = engine::KeyCode::KeypadPlus;
  static inline engine::KeyCode keyShortcutZoomOut = engine::KeyCode::Minus;
  static inline engine::KeyCode keyShortcutZoomOutAlt = engine::KeyCode::KeypadMinus;
  static inline engine::KeyCode keyShortcutZoomMapPlus = engine::KeyCode::Plus;
  static inline engine::KeyCode keyShortcutZoomMapPlusAlt = engine::KeyCode::KeypadPlus;
  static inline engine::KeyCode keyShortcutZoomMapPlusAlt2 = engine::KeyCode::Equals;
  static inline engine::KeyCode keyShortcutZoomMapMinus = engine::KeyCode::Minus;
  static inline engine::KeyCode keyShortcutZoomMapMinusAlt = engine::KeyCode::KeypadMinus;
  // While the user is signed in and the online game on screen waits for the opponent: refresh now.
  static inline engine::KeyCode keyShortcutMyGamesRefresh = engine::KeyCode::F5;
  // The map's own move keys; the map camera reads them through the two keyboard axes.
  static inline engine::KeyCode keyShortcutMoveMapLeft = engine::KeyCode::A;
  static inline engine::KeyCode keyShortcutMoveMapRight = engine::KeyCode::D;
  static inline engine::KeyCode keyShortcutMoveMapUp = engine::KeyCode::W;
  static inline engine::KeyCode keyShortcutMoveMapDown = engine::KeyCode::S;
  static inline engine::KeyCode keyShortcutMoveMapLeftAlt = engine::KeyCode::LeftArrow;
  static inline engine::KeyCode keyShortcutMoveMapRightAlt = engine::KeyCode::RightArrow;
  static inline engine::KeyCode keyShortcutMoveMapUpAlt = engine::KeyCode::UpArrow;
  static inline engine::KeyCode keyShortcutMoveMapDownAlt = engine::KeyCode::DownArrow;
  static inline engine::KeyCode keyShortcutScreenshot = engine::KeyCode::F10;
  // Zoom of the free camera per second while a zoom key is held.
  static inline float zoomKeySensibility = 1.0f;

  static float GetAxis(const std::string& axisName) { return engine::Input::GetAxis(axisName); }
  static bool GetKey(engine::KeyCode key) { return engine::Input::GetKey(key); }
  static Vector2 GetMousePosition();
  static bool GetMouseButton(int pos) { return engine::Input::GetMouseButton(pos); }
  static bool GetMouseButtonDown(int pos) { return engine::Input::GetMouseButtonDown(pos); }
  static bool GetMouseButtonUp(int pos) { return engine::Input::GetMouseButtonUp(pos); }
  // The pinch of two fingers in this frame: fingers moving apart by more than 10 pixels give ZoomOut
  // (the map camera comes closer), together ZoomIn; reversed while the HUD shows a full window.
  // Without two fingers down, the desktop's pinch below.
  static ZoomDirection GetTouchZoom();
  // The same from two touches, for a HUD that does or does not show a full window.
  static ZoomDirection TouchZoom(const std::vector<engine::Touch>& touches, bool windowShown);
  // The desktop's pinch: the touchpad's gesture spread, then Ctrl with the wheel over a full window
  // (on the map the wheel alone zooms the camera); a wheel turned forward enlarges the content.
  static ZoomDirection DesktopZoom(float pinchSpread, bool control, float wheel, bool windowShown);
};

PELLMOOR_ENUM_NAMES(InputManager::ZoomDirection, ZoomIn, ZoomOut, None);
