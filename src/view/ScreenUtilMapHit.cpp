// The screen's questions about the map plane: where a screen point meets it through the map
// camera. They belong to ScreenUtil but need the map's camera, which lies above the widgets.
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "widgets/InputManager.h"
#include "widgets/ScreenUtil.h"

std::optional<Vector3> ScreenUtil::HitPointFromScreenHit(Vector2 point, Vector3 planePoint) {
  MapCamera* camera = CM::main();
  if (!camera) return std::nullopt;
  return camera->GroundPoint(point, planePoint.y);
}

bool ScreenUtil::IsMouseOverTransform(Vector3 planePoint) {
  return HitPointFromScreenHit(InputManager::GetMousePosition(), planePoint).has_value();
}
