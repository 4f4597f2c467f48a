// A step panel of a tutorial as the HUD sees it: the panels live above the HUD, which starts them
// all when it starts.
#pragma once

class HUDStepPanel {
 public:
  virtual ~HUDStepPanel() = default;
  // Hides the panel; the first call also readies it for the tutorial's steps.
  virtual void Init() = 0;
};
