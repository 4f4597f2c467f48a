// What the windows and widgets ask of the HUD root: windows, the message box, the command panel, escape.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "widgets/GameMessageBoxIconType.h"
#include "widgets/LoadingScreenPostUnloadType.h"

class BaseViewController;
class SubWindowViewController;

// The HUD root implements these and registers itself while it lives; windows and buttons find
// it missing outside a game scene (main menu tests, the loading scene) and then do without.
class IHudOperations {
 public:
  virtual ~IHudOperations() = default;

  // Hides the tooltip, every sub-window and the context menu, makes the window the only
  // visible one through the window stack, refreshes the HUD and announces the change.
  virtual void ShowWindow(BaseViewController* window) = 0;
  virtual void HideCurrentWindow() = 0;
  virtual void HideAllWindows() = 0;
  virtual BaseViewController* CurrentWindow() const = 0;
  // The dialog shown now, or null.
  virtual SubWindowViewController* CurrentSubWindow() const = 0;

  // The HUD's one confirmation box. A title of nullopt keeps the title shown before.
  virtual void ShowMessage(std::optional<std::string> title, const std::string& message,
                           std::function<void()> onValidate, std::function<void()> onCancel,
                           GameMessageBoxIconType icon) = 0;

  virtual void ShowCommandPanel(bool withAnimation) = 0;
  virtual void HideCommandPanel(bool withAnimation) = 0;
  // The bottom command panel's width in pixels; 0 without a panel.
  virtual float CommandPanelWidth() const = 0;
  // A tutorial step has locked the interface: only emphasized buttons act.
  virtual bool isUIInteractionsBlocked() const = 0;

  // Hides whatever tooltip is shown.
  virtual void HideTooltip() = 0;
  virtual void HideAllSubWindows() = 0;
  // The escape order: the events pop-up, the current sub-window, the context menu, the current
  // window's own escape, and with nothing open the in-game menu.
  virtual void OnEscape() = 0;

  // Prepares the rename/duplicate dialog for the running game and shows it.
  virtual void ShowRenameDuplicateWindow() = 0;
  virtual void ShowSettingsWindow() = 0;
  // Sets where the loading screen goes afterwards and shows it; it unloads the running game.
  virtual void ShowLoadingScreen(LoadingScreenPostUnloadType postUnloadType) = 0;
  // Ends the map-selection mode of the map view when one runs.
  virtual void StopMapSelector() = 0;

  static void Register(std::weak_ptr<IHudOperations> hud) { Slot() = std::move(hud); }
  // The registered HUD root, or null.
  static std::shared_ptr<IHudOperations> Registered() { return Slot().lock(); }

 private:
  static std::weak_ptr<IHudOperations>& Slot() {
    static std::weak_ptr<IHudOperations> hud;
    return hud;
  }
};
