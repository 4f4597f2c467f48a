// The in-game menu: resume, settings, rename or duplicate, surrender, quit to the main menu, quit.
#pragma once

#include "widgets/SubWindowViewController.h"

class InGameMenuViewController : public SubWindowViewController {
 public:
  // The menu with its buttons, hidden, under `parent`.
  static InGameMenuViewController* Build(engine::SceneObject* parent);
};
