// The in-game menu: resume, settings, rename or duplicate, surrender, quit to the main menu, quit.
#pragma once

#include "widgets/SubWindowViewController.h"

// The in-game menu's rulebook entry: the rulebook comes with the help, above the menus, and is
// found in the window stack by its kind.
class UIButtonShowRules : public engine::Component {
 public:
  void Start() override;
  void OnAction();
};

class InGameMenuViewController : public SubWindowViewController {
 public:
  // The menu with its buttons, hidden, under `parent`.
  static InGameMenuViewController* Build(engine::SceneObject* parent);
};
