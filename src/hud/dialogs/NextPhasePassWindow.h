// The next-phase button's menu and the map-filter dialog: two dialogs whose content is their layout.
#pragma once

#include "widgets/SubWindowViewController.h"
#include "widgets/WindowKinds.h"

// The ways to end the phase, opened by the next-phase button's menu.
class NextPhasePassWindow : public SubWindowViewController, public NextPhasePassWindowKind {
 public:
  static NextPhasePassWindow* Build(engine::SceneObject* subWindows);

  void OnEnableView() override;
  // A larger part of the screen on a phone, where the buttons must stay large enough to touch.
  void AdaptToMobileFormat();
  // Ends the phase as the next-phase button does.
  void PassPhase();
};

// The five map filters in a dialog: on a mobile device the filters change only here.
class MapFilterWindow : public SubWindowViewController, public MapFilterWindowKind {
 public:
  static MapFilterWindow* Build(engine::SceneObject* subWindows);
};
