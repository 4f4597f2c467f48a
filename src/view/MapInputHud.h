// What the map input asks of the HUD and has it do: the panels that take the pointer before the
// map does, the tutorial gates, and the panels hidden by a press or a drag.
#pragma once

#include <memory>

#include "state/SceneViews.h"

class IMapInputHud {
 public:
  virtual ~IMapInputHud() = default;
  // A full window is open.
  virtual bool IsWindowOpen() const = 0;
  // A sub-window is open and the pointer lies in its rectangle.
  virtual bool IsPointerInSubWindow() const = 0;
  // The context menu is visible and the pointer is in it.
  virtual bool IsPointerInContextMenu() const = 0;
  // The pointer is over the bar of the hex picker.
  virtual bool IsPointerOverMapSelector() const = 0;
  // The command panel is visible and the pointer is over it.
  virtual bool IsPointerOverCommandPanel() const = 0;
  virtual bool IsUIInteractionsBlocked() const = 0;
  virtual bool IsActionAuthorized(HUDAuthorizationType auth) const = 0;
  // A press on the map: the in-game event panel, the context menu and every sub-window go.
  virtual void HidePanelsForPress() = 0;
  // A drag hides the step indicator and the command panel; its end shows them again.
  virtual void ShowPanelsAroundDrag(bool show) = 0;

  // The live HUD's answers; without a HUD nothing is open, nothing is blocked and nothing is hidden.
  static std::shared_ptr<IMapInputHud> FromLiveHud();
};
