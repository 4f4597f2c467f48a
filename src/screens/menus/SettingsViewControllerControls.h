// The settings' own controls: a slider and a drop-down list, painted by the toolkit like the other controls.
#pragma once

#include <string>
#include <vector>

#include "widgets/UIToolkit.h"

// A horizontal slider from minValue to maxValue. With the keyboard focus on it, Page Up and Page
// Down move it by a tenth of its range.
class UISlider : public UIElement {
 public:
  float value() const { return value_; }
  // Clamped to the range; the listeners hear a value that changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // A tenth of the range up (steps > 0) or down, per step.
  void Step(int steps);

  float minValue = 0;
  float maxValue = 1;
  ListenerList<float> onValueChanged;

  void Paint(UIPaintContext& context) override;

 private:
  float Clamped(float value) const;
  float value_ = 0;
};

// A closed list showing the chosen entry; a click opens the entries. With the keyboard focus on
// it, Page Up and Page Down choose the entry before or after.
class UIDropdown : public UIElement {
 public:
  int value() const { return value_; }
  // Any index is kept (an empty list shows nothing chosen); the listeners hear an index that changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index) { value_ = index; }
  void ClearOptions() { options.clear(); }
  void AddOptions(const std::vector<std::string>& labels) {
    options.insert(options.end(), labels.begin(), labels.end());
  }
  // The entry before (steps < 0) or after; nothing beyond either end.
  void Step(int steps);

  std::vector<std::string> options;
  ListenerList<int> onValueChanged;

  void Paint(UIPaintContext& context) override;

 private:
  int value_ = 0;
};
