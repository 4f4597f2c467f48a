// A toggle that stands for one value of a setting and shows it as its label; a row of them in one
// toggle group lets the player pick the setting's value.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/Enum.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

// What every value type shares: the sound, the label's colours and the group's switching.
class UIToggleButtonLook {
 public:
  // The label in the colour of the state: orange when selected, brown when not.
  static std::string ColouredLabel(const std::string& text, bool selected);
  static ::Color Tint(bool selected);
  static void PlayClick();
  // Turns the toggle on as a tap does: the other toggles of its group are turned off first, each
  // telling its own listeners, so every button that changes plays its click once.
  static void TapOn(Toggle& toggle);
  // The localised text of a value's name or number.
  static std::string Localised(const std::string& text);
};

template <class T>
class UIToggleButton : public engine::Component {
 public:
  static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a toggle stands for an int or an enumeration");

  T mode{};
  // The label; the first text element of the button when not set.
  UIButton* _Text = nullptr;
  Toggle* _Toggle = nullptr;
  std::function<void()> onSelected;
  UIElement* ImageUnselected = nullptr;
  UIElement* ImageSelected = nullptr;

  bool selected() const { return toggle() && toggle()->isOn(); }
  void Select() {
    if (Toggle* t = toggle()) t->SetIsOnWithoutNotify(true);
  }
  void UnSelect() {
    if (Toggle* t = toggle()) t->SetIsOnWithoutNotify(false);
  }
  void UpdateGraphics() {
    const bool on = selected();
    if (ImageSelected) ImageSelected->Object()->SetActive(on);
    if (ImageUnselected) ImageUnselected->Object()->SetActive(!on);
    if (UIButton* surface = text()) {
      surface->selectedState = on;
      surface->tint = UIToggleButtonLook::Tint(on);
    }
  }
  void SetText() {
    if (UIButton* label = text()) label->caption = UIToggleButtonLook::ColouredLabel(ValueToString(), selected());
  }
  virtual std::string ValueToString() const {
    if constexpr (std::is_enum_v<T>)
      return UIToggleButtonLook::Localised(EnumName(mode));
    else
      return UIToggleButtonLook::Localised(std::to_string(mode));
  }
  void OnValueChanged(bool value) {
    UIToggleButtonLook::PlayClick();
    if (value && onSelected) onSelected();
    UpdateGraphics();
    SetText();
  }
  // The player's tap: a selected button stays selected.
  void Tap() {
    if (Toggle* t = toggle(); t && !t->isOn()) UIToggleButtonLook::TapOn(*t);
  }

  void OnEnable() override {
    toggle();
    UpdateGraphics();
    SetText();
  }
  void OnDestroy() override {
    if (_Toggle && listener_) _Toggle->RemoveValueChangedListener(listener_);
    listener_ = 0;
    _Toggle = nullptr;
    _Text = nullptr;
    ImageSelected = ImageUnselected = nullptr;
    onSelected = nullptr;
  }

 private:
  Toggle* toggle() const {
    auto* self = const_cast<UIToggleButton*>(this);
    if (!self->_Toggle && Object()) {
      self->_Toggle = Object()->GetComponent<Toggle>();
      if (self->_Toggle)
        self->listener_ = self->_Toggle->AddValueChangedListener([self](bool value) { self->OnValueChanged(value); });
    }
    return _Toggle;
  }
  UIButton* text() const {
    auto* self = const_cast<UIToggleButton*>(this);
    if (!self->_Text && Object()) {
      self->_Text = Object()->GetComponent<UIButton>();
      if (!self->_Text)
        for (const auto& child : Object()->Children())
          if ((self->_Text = child->GetComponent<UIButton>())) break;
    }
    return _Text;
  }
  int listener_ = 0;
};

// A new toggle button of the value under the parent, drawn as a button that a tap turns on.
template <class Button>
Button* BuildToggleButton(engine::SceneObject* parent, const std::string& name, decltype(Button::mode) value,
                          Vector2 size = {120, 44}) {
  auto object = engine::SceneObject::Create(name, parent);
  auto* surface = object->AddComponent<UIButton>();
  surface->preferredSize = size;
  object->AddComponent<Toggle>();
  auto* button = object->AddComponent<Button>();
  button->mode = value;
  BindClick(surface, static_cast<UIToggleButton<decltype(Button::mode)>*>(button),
            &UIToggleButton<decltype(Button::mode)>::Tap);
  return button;
}
