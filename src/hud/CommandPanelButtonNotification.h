// The number badge of a command-panel or menu button: a red disc with the number.
#pragma once

#include "screens/menus/UIToolkit.h"

class CommandPanelButtonNotification : public UIElement {
 public:
  void Set(int number) { number_ = number; }
  void Show(bool state) {
    if (Object()) Object()->SetActive(state);
  }
  int number() const { return number_; }

  void Paint(UIPaintContext& context) override;

 private:
  int number_ = 0;
};
