// The base of the HUD's dialogs: shown and hidden at once, with their validate and cancel buttons and callbacks.
#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"

class SubWindowViewController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;

  virtual void Show(bool withAnimation = true);
  virtual void Hide(bool withAnimation = true);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  virtual void Log(const std::string& text);
  virtual void OnClose() { Hide(true); }
  // The click, the caller's callback, then the closing; the callback may show the dialog again.
  virtual void OnCancel();
  virtual void OnConfirm();
  virtual void ToggleSound();
  // Whether the HUD's keyboard shortcuts may act while the dialog is shown.
  virtual bool AllowsKeyShortcuts() const { return true; }
  // Every time the dialog is shown, once its buttons are bound.
  virtual void OnEnableView() {}
  // Whether the pointer lies in the rectangle of the dialog's anchors on the screen; the map
  // ignores clicks there. False while hidden.
  bool IsMousePositionInRect() const;

  // Set by whoever shows the dialog; kept after closing until replaced.
  std::function<void()> onValidate;
  std::function<void()> onCancel;
  bool isModal = true;
  bool isHandlingTextInput = false;
  bool hasBeenInitialized = false;

 protected:
  // The click of a confirm or cancel: once per press.
  void PlayClickOnce();

 private:
  void BindButtons();
  bool clickPlayed_ = false;
};
