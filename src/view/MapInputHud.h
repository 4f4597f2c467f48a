// What the map asks of the HUD and has it do: the panels that take the pointer before the map
// does, the tutorial gates, the panels hidden by a press or a drag, the context menu of a hex and
// what a hex pick puts away and brings back.
#pragma once

#include <memory>
#include <optional>

#include "state/SceneViews.h"

class BaseViewController;
class IMapPieceContainer;
class SubWindowViewController;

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

  // The live HUD's answers, asked anew at every call; without a HUD nothing is open, nothing is
  // blocked and nothing is hidden.
  static std::shared_ptr<IMapInputHud> FromLiveHud();
};

// The HUD as the map reaches it: the input's questions, and the requests of the hexes, the naval
// boxes and the hex picker. The HUD registers its port while it lives; without one the map opens
// no menu and a pick puts nothing away.
class IMapHud : public IMapInputHud {
 public:
  // The context menu on a hex view or a naval box; allowSelection hands a lone counter to a
  // running pick.
  virtual void ShowContextualMenu(IMapPieceContainer* region, bool allowSelection) = 0;
  virtual void HideContextualMenu() = 0;
  // The bar of the hex picker: true shows it while a pick runs; notifying announces the change.
  virtual void ShowMapSelector(bool state, bool notifying) = 0;
  virtual void HideStepIndicator() = 0;
  virtual void HideCommandPanel(bool withAnimation) = 0;
  // The window and the dialog shown now, which a pick puts away and shows again when it ends.
  virtual BaseViewController* CurrentWindow() const = 0;
  virtual SubWindowViewController* CurrentSubWindow() const = 0;
  virtual void ShowWindow(BaseViewController* window) = 0;
  virtual void ShowSubWindow(SubWindowViewController* dialog, bool modal) = 0;
  // A box on the window, in pixels from its top-left corner.
  struct WindowBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  // The banner the HUD lays over the map's top edge (the step indicator) as last drawn; nothing
  // while none shows.
  virtual std::optional<WindowBox> BannerOverMap() const { return std::nullopt; }

  static void Register(std::weak_ptr<IMapHud> hud);
  // The registered HUD, or null.
  static std::shared_ptr<IMapHud> Registered();
};
