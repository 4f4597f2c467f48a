// Hands the scene's map camera to the rest of the interface: the manager, and CM, its static facade.
#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "infra/Vector.h"

class MapCamera;

class CameraManager : public engine::Component {
 public:
  // The scene's manager, looked up once and kept while it lives; null in a scene without one.
  static CameraManager* Instance();
  // The map camera; looked up again on each request while none is known.
  MapCamera* Main();
  // Finds the scene's map camera.
  void Init();
  void EnableCameraPointerDrag(bool state);
  void Awake() override;
  void OnDestroy() override;

 private:
  // Valid while the camera's object answers: components live exactly as long as their object.
  MapCamera* _Camera = nullptr;
  engine::Handle<engine::SceneObject> cameraObject_;
};

class CM {
 public:
  // The scene's map camera, or null.
  static MapCamera* main();
  static void EnableCameraPointerDrag(bool state);
  static void SetTarget(std::function<Vector3()> target);
};
