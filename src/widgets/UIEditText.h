// A value shown as text and edited on demand: an edit toggle, an input, validate and reset buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class Toggle;
class ToggleGroupAdvanced;
class UIButton;
class UIImage;
class UIInputField;
class UITextLabel;

using UIEditTextCallback = std::function<void()>;

class UIEditText : public engine::Component {
 public:
  // The field with its title, value, edit toggle, input and buttons under `parent`, bound.
  static UIEditText* Build(engine::SceneObject* parent, const std::string& titleKey);

  void OnEnable() override;
  void OnDestroy() override;

  // Ignored before the field was first enabled. Editing starts from the current value, or from
  // an empty input with `resetBeforeEdit`.
  virtual void SetReadOnly(bool state);
  virtual void ClearInput();
  // Takes the input as the new value, ends editing and runs the callback; a callback that
  // throws is logged, and the field stays usable.
  virtual void OnValidate();
  virtual void OnEdit();

  void UpdateUI();
  void SetCallBack(UIEditTextCallback callback) { _Callback = std::move(callback); }
  // The value as typed; the label shows it exactly so, mark-up included.
  void SetValue(const std::string& value);
  const std::string& text() const { return value_; }
  bool isReadOnly() const { return _Readonly; }

  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UITextLabel> _CurrentValue;
  InterfaceRef<UIInputField> _Input;
  InterfaceRef<UIButton> _ButtonValidate;
  InterfaceRef<UIButton> _ButtonReset;
  InterfaceRef<Toggle> _ToggleEdit;
  InterfaceRef<ToggleGroupAdvanced> _ToggleGroup;
  InterfaceRef<UIImage> _ToggleImage;
  bool resetBeforeEdit = false;
  UIEditTextCallback _Callback;
  bool _Readonly = true;
  bool hasBeenInitialized = false;

 private:
  std::string value_;
};
