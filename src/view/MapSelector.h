// Hex picking: the mode the rules start to have the player point at the map, and its callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "state/MapSelector.h"

class BaseViewController;
class Reinforcement;
class SubWindowViewController;

enum class MapSelectorType { None = 0, Reinforcement = 1 };
PELLMOOR_ENUM_NAMES(MapSelectorType, None, Reinforcement);

// While it runs, windows, dialogs, the command panel and the step indicator are put away and the
// bar tells the player what to pick; every pick goes to the caller's onSelect, and Stop restores
// what was open when the pick began.
class MapSelector : public IMapSelector {
 public:
  MapSelector();

  // IMapSelector.
  void Start(const std::string& message) override;
  void Stop() override;
  void Clear() override;
  bool Started() const override { return _Started; }
  void SetSelectedObject(engine::Handle<engine::SceneObject> obj, bool doubleClick) override {
    SetSelected(std::move(obj), doubleClick);
  }
  bool isDummy() const override { return _isDummy; }
  void SetDummy(bool state) override { _isDummy = state; }
  void OnGlobalUndo() override {
    if (onGlobalUndo) onGlobalUndo();
  }

  void Start();
  // Places a reinforcement: the type becomes Reinforcement; the message is left alone.
  void Start(std::shared_ptr<Reinforcement> reinforcement);
  // Ignored while the mode does not run.
  void SetSelected(engine::Handle<engine::SceneObject> obj, bool doubleClick);

  MapSelectorType type() const { return _type; }
  void SetType(MapSelectorType type) { _type = type; }
  engine::SceneObject* lastSelected() const { return _LastSelected.Get(); }
  bool running() const { return _Started; }
  void SetIsDummy(bool state) { _isDummy = state; }
  void SetMayCancel(bool state) override { mayCancel = state; }
  bool MayInspectMapPiecesOnMouseOver() const { return InspectMapPiecesOnMouseOverStacks; }
  void SetInspectMapPiecesOnMouseOver(bool state) { InspectMapPiecesOnMouseOverStacks = state; }
  bool MayInspectMapPiecesOnClick() const { return _InspectMapPiecesOnClick; }
  void SetInspectMapPiecesOnClick(bool state) { _InspectMapPiecesOnClick = state; }
  // The hex the camera centres on when the bar opens; -1 for none.
  int target() const { return _Target; }
  void SetTarget(int hexNumber) { _Target = hexNumber; }
  const std::shared_ptr<Reinforcement>& reinforcement() const { return _ReInforcement; }
  // A removal or a foreign war is being placed.
  bool IsRemoval() const;
  void OnEntryParametersUpdatedCallback() { OnEntryParametersUpdated(); }

  MapSelectorType _type = MapSelectorType::None;
  std::string messageHUD;
  bool mayCancel = true;
  bool mayUndo = false;
  bool _InspectMapPiecesOnClick = false;
  std::function<void()> onGlobalUndo;

  // The window and dialog open when the pick began, shown again when it ends.
  engine::Handle<engine::SceneObject> openView, openSubView;

 private:
  BaseViewController* OpenView() const;
  SubWindowViewController* OpenSubView() const;

  engine::Handle<engine::SceneObject> _LastSelected;
  int _Target = -1;
  bool _Started = false;
  bool _isDummy = false;
  std::shared_ptr<Reinforcement> _ReInforcement;
};
