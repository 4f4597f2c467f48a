// The decision screens the HUD holds: built into its window stack and its sub-windows.
#pragma once

#include "engine/SceneObject.h"

class DecisionScreens {
 public:
  // The schedule, siege, organise, battle and loss windows, under the HUD's windows (before their stack is made).
  static void BuildWindows(engine::SceneObject* windows);
  // The forced-march, join-battle and pincer-attack dialogs, under the HUD's sub-windows.
  static void BuildSubWindows(engine::SceneObject* subWindows);
};
