// The HUD of the game scene as the game lays it out: windows, command column, banner, chronometer, events, dialogs.
#pragma once

#include "engine/SceneObject.h"

class HUDManager;

class HUDScene {
 public:
  // The whole HUD under a new canvas object (a root when parent is null), its dialogs hidden.
  static HUDManager* Build(engine::SceneObject* parent = nullptr);
};
