// The number badge of a command-panel or menu button: a disc with a number or a short text.
#pragma once

#include <string>

#include "infra/Color.h"
#include "widgets/UIToolkit.h"

class CommandPanelButtonNotification : public UIElement {
 public:
  void Set(int number) {
    number_ = number;
    text_ = std::to_string(number);
  }
  void SetText(std::string text) { text_ = std::move(text); }
  void Show(bool state) {
    if (Object()) Object()->SetActive(state);
  }
  void SetColor(const Color& color) { color_ = color; }
  void SetTextColor(const Color& color) { textColor_ = color; }
  int number() const { return number_; }
  const std::string& text() const { return text_; }
  const Color& color() const { return color_; }
  const Color& textColor() const { return textColor_; }

  void Paint(UIPaintContext& context) override;

 private:
  int number_ = 0;
  std::string text_ = "0";
  Color color_{0.80f, 0.12f, 0.10f, 1};
  Color textColor_{1, 1, 1, 1};
};
