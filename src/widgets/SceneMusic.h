// A scene's music: started once on the scene's first frame, stopped when the scene's music component is disabled.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "state/SideType.h"

class SceneMusic : public engine::Component {
 public:
  void Awake() override { readyToStart = true; }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartMusic() { readyToStart = true; }
  void ResetVolume();
  // The clip names of this scene's music for the side played on this device.
  virtual std::vector<std::string> MusicPlayList(SideType side);

  bool init = false;
  bool readyToStart = false;

 private:
  bool subscribed_ = false;
};

// Always opens with the same march, then plays the others in an order drawn anew each time.
class MainMenuMusic : public SceneMusic {
 public:
  std::vector<std::string> MusicPlayList(SideType side) override;
};

// The map plays the current scenario's marches for the side, in an order drawn anew each time;
// nothing without a scenario.
class MapSceneMusic : public SceneMusic {
 public:
  std::vector<std::string> MusicPlayList(SideType side) override;
};
