// The window stack under the HUD root: every full-screen window, at most one shown through it.
#pragma once

#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class BaseViewController;

class GameViewController : public engine::Component {
 public:
  // Collects the windows, joins the later-loaded ones, hides those hidden at start.
  void Awake() override;
  void OnDestroy() override;

  // Every window among the descendants, inactive ones included, in hierarchy order.
  void GetViews();
  // Null without a list and outside 0..count-1.
  BaseViewController* Item(int index) const;
  int count() const { return _Views ? int(_Views->size()) : 0; }
  void Clear() { _Views.reset(); }
  void InitData();
  // The given window is shown and every other visible one hidden; a window not in the list is
  // not shown, but the others are hidden all the same.
  void Show(BaseViewController* window, bool withAnimation);
  void HideCurrent();
  // The first visible window in list order, or null.
  BaseViewController* Current() const;
  void HideAll();

 private:
  std::optional<std::vector<InterfaceRef<BaseViewController>>> _Views;
  bool subscribed_ = false;
};
