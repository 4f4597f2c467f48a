// The selection channel: the hex and counter the player last picked on the map and in the interface.
#pragma once

#include <memory>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/CallbackList.h"
#include "infra/GameEvent.h"
#include "infra/InterfaceRef.h"
#include "map/HexCellView.h"

// The views, counters and widgets belong to the map view and the windows; the channel only
// refers to them, and one that was destroyed reads as none.
class SelectedMapPieceGameEvent : public GameEvent {
 public:
  // A hex view was clicked; a click on the hex already selected is announced again, because
  // the player may want its menu once more. Nothing for none (a sea-area box).
  void SetCurrentCell(const std::shared_ptr<IHexCellView>& cell);
  void SetCurrentOnMap(engine::Handle<engine::SceneObject> selected);
  // Nothing when the widget is the one already selected.
  void SetCurrentOnUI(engine::Handle<engine::SceneObject> selected);
  void SetMovedForceOnMapByPlayer(InterfaceRef<ILandForceCounter> mp);
  void SetRightClick(bool rightClick) { _RightClick = rightClick; }
  bool IsRightClick() const { return _RightClick; }
  // Only the right-click flag: selections survive from one game to the next.
  void Reset() override { _RightClick = false; }

  IHexCellView* selectedCell() const { return _SelectedCellOnMap.Get(); }
  IHexCellView* previousSelectedCell() const { return _PreviousSelectedCellOnMap.Get(); }
  engine::SceneObject* selectedOnMap() const { return _SelectedOnMap.Get(); }
  engine::SceneObject* previousSelectedOnMap() const { return _PreviousSelectedOnMap.Get(); }
  engine::SceneObject* selectedOnUI() const { return _SelectedOnUI.Get(); }
  engine::SceneObject* previousSelectedOnUI() const { return _PreviousSelectedOnUI.Get(); }
  ILandForceCounter* movedMPForce() const { return _MovedMPForce.Get(); }

  // The first T on the (previous) selected counter or below it, inactive ones included.
  template <class T>
  T* GetSelectedOnMapAs() const {
    return FirstBelow<T>(selectedOnMap());
  }
  template <class T>
  T* GetPreviousSelectedOnMapAs() const {
    return FirstBelow<T>(previousSelectedOnMap());
  }
  template <class T>
  T* GetSelectedOnMapUI() const {
    return FirstBelow<T>(selectedOnUI());
  }
  template <class T>
  T* GetPreviousSelectedOnUIAs() const {
    return FirstBelow<T>(previousSelectedOnUI());
  }

  CallbackList onValueChangedOnMap, onValueChangedOnUI, onTFMovedByPlayer;

 private:
  template <class T>
  static T* FirstBelow(const engine::SceneObject* object) {
    if (!object) return nullptr;
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(object);
    return found.empty() ? nullptr : found.front();
  }

  engine::Handle<IHexCellView> _SelectedCellOnMap;
  engine::Handle<IHexCellView> _PreviousSelectedCellOnMap;
  engine::Handle<engine::SceneObject> _SelectedOnMap;
  engine::Handle<engine::SceneObject> _PreviousSelectedOnMap;
  engine::Handle<engine::SceneObject> _SelectedOnUI;
  engine::Handle<engine::SceneObject> _PreviousSelectedOnUI;
  InterfaceRef<ILandForceCounter> _MovedMPForce;
  bool _RightClick = false;
};
