// The HUD's answers to the map.
#include "hud/HUDMapPort.h"

#include <imgui.h>

#include <algorithm>

#include "engine/Screen.h"
#include "hud/HUDManager.h"
#include "hud/HUDStatusWidgets.h"
#include "widgets/SubWindowViewController.h"

// Passes the map's questions and requests on to the HUD root through the reference the port was
// built with; the port holds no other state, so an answer reflects the HUD at the moment of the
// call. The pointer queries pair a hit test with a check that the piece is there where one is
// needed. BannerOverMap is the one answer worked out here, from the rectangle the step banner
// stored when it was last painted.
bool HUDMapPort::IsWindowOpen() const { return hud_.CurrentWindow() != nullptr; }

bool HUDMapPort::IsPointerInSubWindow() const {
  SubWindowViewController* sub = hud_.CurrentSubWindow();
  // With no sub-window open the answer is false, and the hit test is not reached.
  return sub && sub->IsMousePositionInRect();
}

// Only the menu's panels claim the pointer: the map around an open force page still takes a press,
// and a drag of the counter whose page is open.
bool HUDMapPort::IsPointerInContextMenu() const {
  return hud_.IsContextMenuVisible() && hud_.IsMousePositionInContextMenu();
}

bool HUDMapPort::IsPointerOverMapSelector() const { return hud_.IsMousePositionOverMapSelector(); }

bool HUDMapPort::IsPointerOverCommandPanel() const {
  // Visibility is asked first, so a hidden panel does not claim the pointer over the place it
  // would occupy.
  return hud_.IsCommandPanelVisible() && hud_.IsMousePositionOverCommandPanel();
}

bool HUDMapPort::IsUIInteractionsBlocked() const { return hud_.isUIInteractionsBlocked(); }

bool HUDMapPort::IsActionAuthorized(HUDAuthorizationType auth) const { return hud_.IsActionAuthorized(auth); }

void HUDMapPort::HidePanelsForPress() {
  hud_.HideHUDInGameEvents();
  hud_.HideContextualMenu();
  hud_.HideAllSubWindows();
}

void HUDMapPort::ShowPanelsAroundDrag(bool show) {
  if (show) {
    hud_.ShowStepIndicator();
    hud_.ShowCommandPanelAnimated(true);
  } else {
    hud_.HideStepIndicator();
    hud_.HideCommandPanel(true);
  }
}

void HUDMapPort::ShowContextualMenu(IMapPieceContainer* region, bool allowSelection) {
  hud_.ShowContextualMenu(region, allowSelection);
}

void HUDMapPort::HideContextualMenu() { hud_.HideContextualMenu(); }

void HUDMapPort::ShowMapSelector(bool state, bool notifying) { hud_.ShowMapSelector(state, notifying); }

void HUDMapPort::HideStepIndicator() { hud_.HideStepIndicator(); }

void HUDMapPort::HideCommandPanel(bool withAnimation) { hud_.HideCommandPanel(withAnimation); }

BaseViewController* HUDMapPort::CurrentWindow() const { return hud_.CurrentWindow(); }

SubWindowViewController* HUDMapPort::CurrentSubWindow() const { return hud_.CurrentSubWindow(); }

void HUDMapPort::ShowWindow(BaseViewController* window) { hud_.ShowWindow(window); }

void HUDMapPort::ShowSubWindow(SubWindowViewController* dialog, bool modal) { hud_.ShowSubWindow(dialog, modal); }

std::optional<IMapHud::WindowBox> HUDMapPort::BannerOverMap() const {
  HUDStepIndicator* banner = hud_._StepIndicator.Get();
  // No box is given for a banner that is missing, inactive in the hierarchy or without a drawn
  // width. The context is checked here because GetIO below needs a current one.
  if (!banner || !banner->Object() || !banner->Object()->ActiveInHierarchy() || banner->drawnWidth <= 0 ||
      !ImGui::GetCurrentContext())
    return std::nullopt;
  // The banner is drawn in the interface's units, the map in the window's pixels.
  float display = ImGui::GetIO().DisplaySize.x;
  // Window pixels per interface unit: a window 2560 wide over a display of 1280 gives 2, so a
  // banner at x 400 and 300 wide becomes 800 to 1400. A display width of zero falls back to 1
  // rather than dividing by it.
  float scale = display > 0 ? float(std::max(1, engine::Screen::Current().width)) / display : 1.0f;
  return WindowBox{banner->drawnX * scale, banner->drawnY * scale, (banner->drawnX + banner->drawnWidth) * scale,
                   (banner->drawnY + banner->drawnHeight) * scale};
}
