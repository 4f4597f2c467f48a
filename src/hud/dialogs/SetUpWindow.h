// The list of forces the player still places in the set-up turn, drawn as their counters.
#pragma once

#include <memory>
#include <vector>

#include "widgets/SubWindowViewController.h"

class LandForce;
class MapPieceUIForce;

class SetUpWindow : public SubWindowViewController {
 public:
  static constexpr float kCounterSide = 72;
  static constexpr int kCountersPerRow = 6;

  // The dialog, hidden, under the HUD's sub-windows.
  static SetUpWindow* Build(engine::SceneObject* subWindows);

  void OnEnableView() override;
  // Lists the forces again under the root, reusing its counters.
  void UpdateTFList();
  // The forces on the map that the scenario lets be set up and that this device places: its own
  // side's, and the neutral nations whose set-up the side of the segment handles.
  static std::vector<std::shared_ptr<LandForce>> ForcesToSetUp();
  // The counters shown, in the forces' order.
  std::vector<MapPieceUIForce*> ShownCounters() const;

  // The parent of the counters; the dialog itself when not set.
  engine::SceneObject* _RootList = nullptr;

 private:
  engine::SceneObject* Root() const { return _RootList ? _RootList : Object(); }
};
