// Hands the scene's map camera to the rest of the interface.
#include "view/CameraManager.h"

#include "engine/SceneObjectExtensions.h"
#include "view/MapCamera.h"

// Keeps the scene's map camera at hand for code that holds no reference to it. The static facade
// asks for the manager, the manager for the camera, and both pass null on, so the calls do nothing
// in a scene that lacks either one.
CameraManager* CameraManager::Instance() { return engine::RememberedComponent<CameraManager>::Find(); }

void CameraManager::Awake() { engine::RememberedComponent<CameraManager>::Register(this); }

MapCamera* CameraManager::Main() {
  // The raw pointer stays set after the camera's object is gone, so the handle is tested with it:
  // once it stops answering, the scene is searched again.
  if (!_Camera || !cameraObject_) Init();
  return _Camera;
}

void CameraManager::Init() {
  _Camera = nullptr;
  cameraObject_ = {};
  auto found = engine::SceneObjectExtensions::FindComponentsInScene<MapCamera>();
  if (found.empty()) return;
  _Camera = found.front();
  cameraObject_ = _Camera->Object()->GetHandle();
}

void CameraManager::EnableCameraPointerDrag(bool state) {
  if (MapCamera* camera = Main()) camera->SetUseMouseMove(state);
}

void CameraManager::OnDestroy() {
  _Camera = nullptr;
  cameraObject_ = {};
  engine::RememberedComponent<CameraManager>::Unregister(this);
}

MapCamera* CM::main() {
  CameraManager* manager = CameraManager::Instance();
  return manager ? manager->Main() : nullptr;
}

void CM::EnableCameraPointerDrag(bool state) {
  if (CameraManager* manager = CameraManager::Instance()) manager->EnableCameraPointerDrag(state);
}

void CM::SetTarget(std::function<Vector3()> target) {
  if (MapCamera* camera = main()) camera->SetTarget(std::move(target));
}
