// The game scene: the map camera, the drawn map with the map view over it and the names of the places
// counters stand on, the scene's music and the sound effects, the driver of the turn, put together in
// the order the map view's load expects.
#pragma once

#include <memory>

#include "engine/SceneObject.h"

class CameraManager;
class CityNamePlates;
class HexGridView;
class MapBackdrop;
class MapCamera;
class MapOverlayManager;
class MapPieceArrowPaths;
class MapSceneMusic;
class MusicManager;
class PortsView;
class SeaAreasView;
class SegmentScheduler;
class SoundManager;

class GameScene {
 public:
  // Builds the scene's objects under a new root and registers the map view with the game; the
  // game then draws its map with Create.
  static GameScene Build();

  std::shared_ptr<engine::SceneObject> root;
  CameraManager* cameras = nullptr;
  MapCamera* camera = nullptr;
  MapBackdrop* backdrop = nullptr;
  HexGridView* mapView = nullptr;
  MapOverlayManager* overlays = nullptr;
  MapPieceArrowPaths* arrows = nullptr;
  CityNamePlates* namePlates = nullptr;
  MapSceneMusic* music = nullptr;
  MusicManager* musicManager = nullptr;
  SoundManager* sounds = nullptr;
  PortsView* ports = nullptr;
  SeaAreasView* seaAreas = nullptr;
  SegmentScheduler* scheduler = nullptr;
};
