// Radio buttons.
#include "widgets/UIRadioButtonGroup.h"

#include "engine/SceneObjectExtensions.h"

// Hooks the click of each radio button below the group, so that a press runs OnSelectButton, which
// calls Select and then onSelected. _Buttons and listeners_ are filled in step, and Unbind relies
// on their equal positions to match a listener id to its button. Buttons must be collected before
// a selection, as Select walks the collected list.
void UIRadioButtonGroup::Awake() {
  UpdateButtons();
  if (count() > 0) Select(defaultSelected);
}

void UIRadioButtonGroup::OnDestroy() {
  // Unbind finds the buttons through _Buttons, so it must run before the list is cleared.
  Unbind();
  _Buttons.clear();
  onSelected = nullptr;
}

void UIRadioButtonGroup::Unbind() {
  for (std::size_t i = 0; i < _Buttons.size() && i < listeners_.size(); ++i)
    if (UIRadioButton* button = _Buttons[i].Get()) button->onClick.Remove(listeners_[i]);
  listeners_.clear();
}

void UIRadioButtonGroup::UpdateButtons() {
  Unbind();
  _Buttons.clear();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  for (UIRadioButton* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIRadioButton>(Object())) {
    _Buttons.emplace_back(button);
    InterfaceRef<UIRadioButton> pressed(button);
    // A click invokes a copy of the listener list, so this may still run after Unbind; alive is
    // tested before the group is touched.
    listeners_.push_back(button->onClick.Add([this, alive, pressed] {
      if (alive && pressed) OnSelectButton(pressed.Get());
    }));
  }
}

UIRadioButton* UIRadioButtonGroup::Item(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return _Buttons[std::size_t(index)].Get();
}

std::vector<UIRadioButton*> UIRadioButtonGroup::buttons() const {
  std::vector<UIRadioButton*> all;
  for (const auto& button : _Buttons)
    if (button) all.push_back(button.Get());
  return all;
}

// An index outside the list, such as -1, leaves every collected button deselected.
void UIRadioButtonGroup::Select(int index) {
  for (int i = 0; i < count(); ++i)
    if (UIRadioButton* button = Item(i)) button->Select(i == index);
}

void UIRadioButtonGroup::SelectNone() {
  for (const auto& child : Object()->Children())
    if (auto* button = child->GetComponent<UIRadioButton>()) button->Select(false);
}

UIRadioButton* UIRadioButtonGroup::Selected() const {
  for (const auto& child : Object()->Children())
    if (auto* button = child->GetComponent<UIRadioButton>(); button && button->isSelected()) return button;
  return nullptr;
}

void UIRadioButtonGroup::OnSelectButton(UIRadioButton* button) {
  if (!button || !button->Object()) return;
  _SelectedIndex = button->Object()->GetSiblingIndex();
  Select(_SelectedIndex);
  if (onSelected) onSelected();
}
