// The map input's questions to the live HUD.
#include "view/MapInputHud.h"

#include "hud/HUDManager.h"
#include "widgets/SubWindowViewController.h"

namespace {

class LiveHud : public IMapInputHud {
 public:
  bool IsWindowOpen() const override {
    HUDManager* hud = HUDManager::Instance();
    return hud && hud->CurrentWindow();
  }
  bool IsPointerInSubWindow() const override {
    HUDManager* hud = HUDManager::Instance();
    SubWindowViewController* sub = hud ? hud->CurrentSubWindow() : nullptr;
    return sub && sub->IsMousePositionInRect();
  }
  bool IsPointerInContextMenu() const override {
    // The context menu has no rectangle of its own yet: visible means under the pointer.
    HUDManager* hud = HUDManager::Instance();
    return hud && hud->IsContextMenuVisible();
  }
  bool IsPointerOverMapSelector() const override {
    HUDManager* hud = HUDManager::Instance();
    return hud && hud->IsMousePositionOverMapSelector();
  }
  bool IsPointerOverCommandPanel() const override {
    HUDManager* hud = HUDManager::Instance();
    return hud && hud->IsCommandPanelVisible() && hud->IsMousePositionOverCommandPanel();
  }
  bool IsUIInteractionsBlocked() const override {
    HUDManager* hud = HUDManager::Instance();
    return hud && hud->isUIInteractionsBlocked();
  }
  bool IsActionAuthorized(HUDAuthorizationType auth) const override {
    HUDManager* hud = HUDManager::Instance();
    return !hud || hud->IsActionAuthorized(auth);
  }
  void HidePanelsForPress() override {
    HUDManager* hud = HUDManager::Instance();
    if (!hud) return;
    hud->HideHUDInGameEvents();
    hud->HideContextualMenu();
    hud->HideAllSubWindows();
  }
  void ShowPanelsAroundDrag(bool show) override {
    HUDManager* hud = HUDManager::Instance();
    if (!hud) return;
    if (show) {
      hud->ShowStepIndicator();
      hud->ShowCommandPanelAnimated(true);
    } else {
      hud->HideStepIndicator();
      hud->HideCommandPanel(true);
    }
  }
};

}  // namespace

std::shared_ptr<IMapInputHud> IMapInputHud::FromLiveHud() { return std::make_shared<LiveHud>(); }
