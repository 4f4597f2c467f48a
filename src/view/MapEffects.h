// The map scene's listener of the map-effects setting.
#pragma once

#include "engine/SceneObject.h"

// The winter overlays read the setting whenever they update, so a change shows at their next update;
// this listener has nothing to redraw itself.
class MapEffects : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMap() { ++updates_; }
  // How many notifications reached the listener while it was enabled.
  int updates() const { return updates_; }

 private:
  int updates_ = 0;
};
