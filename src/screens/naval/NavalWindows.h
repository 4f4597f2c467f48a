// The naval windows and dialogs the HUD holds.
#pragma once

#include "engine/SceneObject.h"

class NavalWindows {
 public:
  // The naval move and naval battle windows.
  static void BuildWindows(engine::SceneObject* windows);
  // The interception, run-the-blockade and interception settings dialogs.
  static void BuildSubWindows(engine::SceneObject* subWindows);
};
