// The HUD as the map reaches it: the map input's questions and the requests of the hexes, the
// naval boxes and the hex picker, answered by the HUD root that owns the port.
#pragma once

#include "view/MapInputHud.h"

class HUDManager;

class HUDMapPort : public IMapHud {
 public:
  explicit HUDMapPort(HUDManager& hud) : hud_(hud) {}

  bool IsWindowOpen() const override;
  bool IsPointerInSubWindow() const override;
  bool IsPointerInContextMenu() const override;
  bool IsPointerOverMapSelector() const override;
  bool IsPointerOverCommandPanel() const override;
  bool IsUIInteractionsBlocked() const override;
  bool IsActionAuthorized(HUDAuthorizationType auth) const override;
  void HidePanelsForPress() override;
  void ShowPanelsAroundDrag(bool show) override;

  void ShowContextualMenu(IMapPieceContainer* region, bool allowSelection) override;
  void HideContextualMenu() override;
  void ShowMapSelector(bool state, bool notifying) override;
  void HideStepIndicator() override;
  void HideCommandPanel(bool withAnimation) override;
  BaseViewController* CurrentWindow() const override;
  SubWindowViewController* CurrentSubWindow() const override;
  void ShowWindow(BaseViewController* window) override;
  void ShowSubWindow(SubWindowViewController* dialog, bool modal) override;
  std::optional<WindowBox> BannerOverMap() const override;

 private:
  HUDManager& hud_;
};
