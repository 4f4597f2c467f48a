// The HUD's stack of dialogs: one shown at a time, over a shared backdrop when it is modal.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/UIToolkit.h"

class GameSubWindowViewController : public engine::Component {
 public:
  // Collects the dialogs and hides them all, with the backdrop, whatever the layout says.
  void Awake() override;
  void OnDestroy() override { Clear(); }

  // Every dialog among the descendants, inactive ones included, in child order.
  void GetViews();
  int count() const { return int(_Views.size()); }
  SubWindowViewController* Item(int index) const;
  void Clear() { _Views.clear(); }

  // Hides every other visible dialog, then shows this one; modal switches the backdrop on.
  // A dialog not in the stack is not shown, but the others are hidden all the same.
  void Show(SubWindowViewController* view, bool modal);
  template <class T>
  T* Show(std::function<void()> onValidate, std::function<void()> onCancel, bool modal) {
    T* view = Get<T>();
    if (view) {
      view->onValidate = std::move(onValidate);
      view->onCancel = std::move(onCancel);
    }
    ShowExact(view, typeid(T), modal);
    return view;
  }
  // The first dialog of exactly that class; the dialogs are collected again when none are known.
  template <class T>
  T* Get() {
    if (_Views.empty()) GetViews();
    for (int i = 0; i < count(); ++i)
      if (SubWindowViewController* view = Item(i); view && typeid(*view) == typeid(T)) return static_cast<T*>(view);
    return nullptr;
  }
  // The first visible dialog in child order.
  SubWindowViewController* Current() const;
  void HideCurrent();
  void HideAll();
  bool isBackdropOn() const;

  // A dialog hid itself: the backdrop goes when no dialog shown as modal stays visible.
  void OnViewHidden(SubWindowViewController* view);

  engine::Handle<engine::SceneObject> _ModalPanel;

 private:
  void ShowExact(SubWindowViewController* view, const std::type_info& type, bool modal);
  void SetBackdrop(bool on);

  std::vector<InterfaceRef<SubWindowViewController>> _Views;
  // The dialogs shown as modal and not hidden since.
  std::vector<InterfaceRef<SubWindowViewController>> modalShown_;
};

// The backdrop behind a modal dialog: dims the game and takes the clicks meant for it.
class HUDModalBackdrop : public UIElement {
 public:
  float dim = 0.5f;
  void Paint(UIPaintContext& context) override;
};
