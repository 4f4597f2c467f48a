// The base of the HUD's dialogs: shown and hidden at once, with their validate and cancel buttons.
#pragma once

#include "engine/SceneObject.h"

class SubWindowViewController : public engine::Component {
 public:
  void OnEnable() override;

  virtual void Show(bool withAnimation = true);
  virtual void Hide(bool withAnimation = true);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  bool isModal() const { return modal; }
  // What the validate and cancel buttons call; both hide the dialog unless a dialog says more.
  virtual void OnConfirm() { Hide(); }
  virtual void OnCancel() { Hide(); }
  // Every time the dialog is shown, once its buttons are bound.
  virtual void OnEnableView() {}

  bool modal = true;

 private:
  void BindButtons();
};
