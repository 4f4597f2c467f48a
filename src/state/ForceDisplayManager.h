// The managers through which game logic has the counters on the map follow the forces it changed.
#pragma once

#include <memory>

#include "state/SceneViews.h"

// Game logic never moves a counter itself: it changes a force, then synchronises it. Without a
// registered display (no map drawn: games of the computer, tests) nothing is drawn.
class ForceDisplayManager {
 public:
  static void Synchronize(const std::shared_ptr<LandForce>& force, bool refreshWholeUI) {
    if (auto display = SceneViews::LandForceDisplay(); display && force) display->Synchronize(force, refreshWholeUI);
  }
  // Puts the force's counter on top of its hex's stack.
  static void SetOnTop(const std::shared_ptr<LandForce>& force) {
    if (auto display = SceneViews::LandForceDisplay(); display && force) display->SetOnTop(force);
  }
  static void RebuildAll() {
    if (auto display = SceneViews::LandForceDisplay()) display->RebuildAll();
  }
};

class NavalForceDisplayManager {
 public:
  static void Synchronize(const std::shared_ptr<NavalForce>& fleet, bool refreshWholeUI) {
    if (auto display = SceneViews::NavalForceDisplay(); display && fleet) display->Synchronize(fleet, refreshWholeUI);
  }
  // Puts the fleet's counter on top of its box or stack.
  static void SetOnTop(const std::shared_ptr<NavalForce>& fleet) {
    if (auto display = SceneViews::NavalForceDisplay(); display && fleet) display->SetOnTop(fleet);
  }
  static void DisplayAll() {
    if (auto display = SceneViews::NavalForceDisplay()) display->DisplayAll();
  }
  static void RemoveAll() {
    if (auto display = SceneViews::NavalForceDisplay()) display->RemoveAll();
  }
};
