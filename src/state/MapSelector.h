// The map's hex picker: a prompt bar while the player picks hexes, and the callbacks of the rule that asked.
#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"

// The rules start a selection, and hear of each pick and of its end through the callbacks; the
// map view draws the prompt and turns clicks into picks.
class IMapSelector {
 public:
  virtual ~IMapSelector() = default;
  // Forgets the callbacks and the last pick, without calling onStop.
  virtual void Clear() = 0;
  // Starts a selection with the prompt bar, unless one runs already; calls onStart.
  virtual void Start(const std::string& prompt) = 0;
  // Ends the selection, calls onStop, then forgets the callbacks.
  virtual void Stop() = 0;
  virtual bool Started() const = 0;

  // A counter tapped while the selection runs: the picked object, for selections of counters.
  virtual void SetSelectedObject(engine::Handle<engine::SceneObject>, bool /*doubleClicked*/) {}
  // A dummy selection only shows the map; counters are not handed to it.
  virtual bool isDummy() const { return false; }

  std::function<void()> onStart;
  // The picked hex and whether the pick was a double click.
  std::function<void(int, bool)> onSelect;
  std::function<void()> onStop;
  // The hex of the last pick; -1 for none.
  int lastSelectedHex = -1;
  bool doubleClicked = false;
  // While false, hovering a stack does not open its inspection.
  bool InspectMapPiecesOnMouseOverStacks = true;

  // What the decision screens ask of a selection.
  // A screen that only shows a hex puts the selector in dummy mode; a selector without one ignores it.
  virtual void SetDummy(bool) {}
  // Takes back every placement of the running selection.
  virtual void OnGlobalUndo() {}
  // A selection the player must finish: its bar offers no cancel.
  virtual void SetMayCancel(bool) {}
  // The placement's reaction to a change of the counters picked in the bar.
  std::function<void()> onEntryParametersUpdated;
  void OnEntryParametersUpdated() {
    if (onEntryParametersUpdated) onEntryParametersUpdated();
  }
};
