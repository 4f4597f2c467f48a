// The map input's questions to the live HUD.
#include "view/MapInputHud.h"

namespace {

std::weak_ptr<IMapHud>& Registration() {
  static std::weak_ptr<IMapHud> hud;
  return hud;
}

// Asks the HUD registered at the time of each question, so that a map made before its HUD, or
// one that outlives it, answers as the HUD of the moment would.
class LiveHud : public IMapInputHud {
 public:
  bool IsWindowOpen() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsWindowOpen();
  }
  bool IsPointerInSubWindow() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsPointerInSubWindow();
  }
  bool IsPointerInContextMenu() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsPointerInContextMenu();
  }
  bool IsPointerOverMapSelector() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsPointerOverMapSelector();
  }
  bool IsPointerOverCommandPanel() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsPointerOverCommandPanel();
  }
  bool IsUIInteractionsBlocked() const override {
    auto hud = IMapHud::Registered();
    return hud && hud->IsUIInteractionsBlocked();
  }
  bool IsActionAuthorized(HUDAuthorizationType auth) const override {
    auto hud = IMapHud::Registered();
    return !hud || hud->IsActionAuthorized(auth);
  }
  void HidePanelsForPress() override {
    if (auto hud = IMapHud::Registered()) hud->HidePanelsForPress();
  }
  void ShowPanelsAroundDrag(bool show) override {
    if (auto hud = IMapHud::Registered()) hud->ShowPanelsAroundDrag(show);
  }
};

}  // namespace

std::shared_ptr<IMapInputHud> IMapInputHud::FromLiveHud() { return std::make_shared<LiveHud>(); }

void IMapHud::Register(std::weak_ptr<IMapHud> hud) { Registration() = std::move(hud); }

std::shared_ptr<IMapHud> IMapHud::Registered() { return Registration().lock(); }
