// Radio buttons: a group of buttons of which one is selected.
#pragma once

#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class UIRadioButton : public UIButton {
 public:
  void OnDestroy() override { _TargetBckUp = {}; }
  // Shows the button selected or not, in the toolkit's selected look.
  void Select(bool state) { selectedState = state; }
  bool isSelected() const { return selectedState; }

  engine::Handle<engine::SceneObject> _TargetBckUp;
};

class UIRadioButtonGroup : public engine::Component {
 public:
  // The group is added once its buttons stand: it collects them and selects the default.
  void Awake() override;
  void OnDestroy() override;

  // Collects every radio button below the group, inactive ones included; a press of one
  // selects it.
  void UpdateButtons();
  int count() const { return int(_Buttons.size()); }
  UIRadioButton* Item(int index) const;
  std::vector<UIRadioButton*> buttons() const;
  void Select(int index);
  void SelectNone();
  // The first direct child whose radio button is selected, or null.
  UIRadioButton* Selected() const;
  void OnSelectButton(UIRadioButton* button);
  int selectedIndex() const { return _SelectedIndex; }

  int defaultSelected = 0;
  std::vector<InterfaceRef<UIRadioButton>> _Buttons;
  int _SelectedIndex = -1;
  std::function<void()> onSelected;

 private:
  void Unbind();
  std::vector<int> listeners_;
};
