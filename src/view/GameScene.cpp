// Putting the game scene together.
#include "view/GameScene.h"

#include "sequence/SegmentScheduler.h"
#include "view/CameraManager.h"
#include "view/CityNamePlates.h"
#include "view/HexGridView.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "view/MapOverlay.h"
#include "view/MapPieceArrowPaths.h"
#include "view/counters/PortsView.h"
#include "widgets/MusicManager.h"
#include "widgets/SceneMusic.h"
#include "widgets/SoundManager.h"

GameScene GameScene::Build() {
  GameScene scene;
  scene.root = engine::SceneObject::Create("Game scene");
  engine::SceneObject* root = scene.root.get();
  scene.cameras = engine::SceneObject::Create("Cameras", root)->AddComponent<CameraManager>();
  scene.camera = engine::SceneObject::Create("Map camera", root)->AddComponent<MapCamera>();
  // The drawn map comes first among the map's children, so that the cells and counters draw over it.
  auto map = engine::SceneObject::Create("Map", root);
  scene.backdrop = engine::SceneObject::Create("Map backdrop", map.get())->AddComponent<MapBackdrop>();
  scene.mapView = engine::SceneObject::Create("HexGridView", map.get())->AddComponent<HexGridView>();
  scene.mapView->SetBackdrop(scene.backdrop);
  scene.overlays = MapOverlayManager::Build(map.get());
  scene.mapView->SetOverlays(scene.overlays);
  scene.arrows = engine::SceneObject::Create("MapPieceArrowPaths", map.get())->AddComponent<MapPieceArrowPaths>();
  scene.mapView->SetArrowPaths(scene.arrows);
  scene.namePlates = engine::SceneObject::Create("City name plates", map.get())->AddComponent<CityNamePlates>();
  scene.namePlates->SetSources(scene.mapView, scene.backdrop);
  scene.mapView->Register();
  // The naval boxes stand at the map's origin, so that their places are places on the map.
  scene.ports = engine::SceneObject::Create("PortsView", map.get())->AddComponent<PortsView>();
  scene.seaAreas = engine::SceneObject::Create("SeaAreasView", map.get())->AddComponent<SeaAreasView>();
  scene.ports->Register();
  scene.seaAreas->Register();
  scene.mapView->SetNavalBoxes(std::make_shared<NavalBoxes>(scene.ports, scene.seaAreas));
  scene.namePlates->SetPorts(scene.ports);
  auto audio = engine::SceneObject::Create("Audio", root);
  scene.musicManager = audio->AddComponent<MusicManager>();
  scene.sounds = audio->AddComponent<SoundManager>();
  scene.music = engine::SceneObject::Create("Map scene music", root)->AddComponent<MapSceneMusic>();
  // The turn runs one queued segment a frame while the scene lives; without it a game started from
  // the menu would wait at its first segment for ever.
  scene.scheduler = engine::SceneObject::Create("SegmentScheduler", root)->AddComponent<SegmentScheduler>();
  return scene;
}
