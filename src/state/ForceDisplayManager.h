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

  static void Remove(const std::shared_ptr<LandForce>& force) {
    if (auto display = SceneViews::LandForceDisplay(); display && force) display->Remove(force);
  }
  static void Hide(const std::shared_ptr<LandForce>& force) {
    if (auto display = SceneViews::LandForceDisplay(); display && force) display->Hide(force);
  }
  static void Show(const std::shared_ptr<LandForce>& force) {
    if (auto display = SceneViews::LandForceDisplay(); display && force) display->Show(force);
  }
  static void DisplayAll() {
    if (auto display = SceneViews::LandForceDisplay()) display->DisplayAll();
  }
  static void RemoveAll() {
    if (auto display = SceneViews::LandForceDisplay()) display->RemoveAll();
  }
  static void SetEmphasize(int forceNumber, bool state) {
    if (auto display = SceneViews::LandForceDisplay()) display->SetEmphasize(forceNumber, state);
  }
  static void MapPiecesRefresh() {
    if (auto display = SceneViews::LandForceDisplay()) display->MapPiecesRefresh();
  }
  // Every force is synchronised: the game state asks before it adds or removes one.
  static bool ShouldSynchronize(const std::shared_ptr<LandForce>&) { return true; }
};

// Holds the land counters' synchronisation over a span of game logic (a segment's run): however many
// times a force changes within it, its counter follows once, as the span ends.
class HeldForceDisplay {
 public:
  HeldForceDisplay() : display_(SceneViews::LandForceDisplay()) {
    if (auto display = display_.lock()) display->HoldSynchronization();
  }
  // The display held, not the one registered now: a view that went away meanwhile is let go of nothing.
  ~HeldForceDisplay() {
    if (auto display = display_.lock()) display->ReleaseSynchronization();
  }
  HeldForceDisplay(const HeldForceDisplay&) = delete;
  HeldForceDisplay& operator=(const HeldForceDisplay&) = delete;

 private:
  std::weak_ptr<ILandForceDisplay> display_;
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

  static void Synchronize(const std::shared_ptr<NavalForce>& fleet) { Synchronize(fleet, true); }
  static void RebuildAll() {
    if (auto display = SceneViews::NavalForceDisplay()) display->RebuildAll();
  }
  static void RemoveNavalForce(const std::shared_ptr<NavalForce>& fleet) {
    if (auto display = SceneViews::NavalForceDisplay(); display && fleet) display->RemoveNavalForce(fleet);
  }
  static void SetEmphasize(int forceNumber, bool state) {
    if (auto display = SceneViews::NavalForceDisplay()) display->SetEmphasize(forceNumber, state);
  }
  static void MapPiecesRefresh() {
    if (auto display = SceneViews::NavalForceDisplay()) display->MapPiecesRefresh();
  }
};
