// The layouts of the alliance window and of its two dialogs, and the counters they show.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"

class LandUnitGroup;
class NavalUnitGroup;

class DiplomacyLayout {
 public:
  // The alignment and expeditionary-force dialogs under the HUD's dialog stack, hidden.
  static void BuildDialogs(engine::SceneObject* subWindows);
  // Shows the stacks as counters under root, land stacks first, reusing the views already
  // there and hiding the rest; answers how many are shown.
  static int ShowStacks(engine::SceneObject* root, const std::vector<std::shared_ptr<LandUnitGroup>>& land,
                        const std::vector<std::shared_ptr<NavalUnitGroup>>& naval);
  static constexpr float kCounterSide = 56;
};
