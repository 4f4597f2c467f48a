// A value shown as text and edited on demand.
#include "widgets/UIEditText.h"

#include <exception>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "widgets/RichText.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

namespace {
// Builds and runs a field that switches between a shown value and an input. The toggle calls
// OnEdit, which flips the state through SetReadOnly; that fills the input when editing begins, and
// UpdateUI shows or hides the lock, input and buttons to match. OnValidate copies the input into
// the value, returns to read-only and runs the callback last. Leaving through the toggle skips
// that copy, so the typed text is dropped. OnEnable must have run once before SetReadOnly or
// OnValidate has any effect.
void ShowObject(engine::Component* component, bool state) {
  if (component && component->Object()) component->Object()->SetActive(state);
}
}  // namespace

UIEditText* UIEditText::Build(engine::SceneObject* parent, const std::string& titleKey) {
  auto root = engine::SceneObject::Create("EditText", parent);
  auto group = engine::SceneObject::Create("_ToggleGroup", root.get());
  auto* toggleGroup = group->AddComponent<ToggleGroupAdvanced>();

  auto titleObject = engine::SceneObject::Create("_Title", root.get());
  auto* title = titleObject->AddComponent<UITextLabel>();
  title->text = L::Str(titleKey);
  title->bold = true;

  auto row = engine::SceneObject::Create("Row", root.get());
  row->AddComponent<UIHorizontalLayout>()->spacing = 10;
  auto toggleObject = engine::SceneObject::Create("_ToggleEdit", row.get());
  auto* toggle = toggleObject->AddComponent<Toggle>();
  auto* toggleLook = toggleObject->AddComponent<UIToggleGraphic>();
  toggleLook->offPicture = "Icon_Edit";
  toggleLook->onPicture = "Icon_Edit";
  toggleLook->preferredSize = {40, 40};
  auto imageObject = engine::SceneObject::Create("_ToggleImage", row.get());
  auto* lockImage = imageObject->AddComponent<UIImage>();
  lockImage->picture = "Icon_Lock";
  lockImage->preferredSize = {28, 40};
  auto valueObject = engine::SceneObject::Create("_CurrentValue", row.get());
  auto* value = valueObject->AddComponent<UITextLabel>();
  value->wrap = false;
  value->preferredSize = {260, 40};
  auto inputObject = engine::SceneObject::Create("_Input", row.get());
  auto* input = inputObject->AddComponent<UIInputField>();
  input->preferredSize = {260, 40};
  auto validateObject = engine::SceneObject::Create("_ButtonValidate", row.get());
  auto* validate = validateObject->AddComponent<UIButton>();
  validate->caption = L::Str("Validate");
  validate->preferredSize = {90, 40};
  auto resetObject = engine::SceneObject::Create("_ButtonReset", row.get());
  auto* reset = resetObject->AddComponent<UIButton>();
  reset->picture = "Icon_Clear";
  reset->preferredSize = {44, 40};

  auto* field = root->AddComponent<UIEditText>();
  field->_Title = title;
  field->_CurrentValue = value;
  field->_Input = input;
  field->_ButtonValidate = validate;
  field->_ButtonReset = reset;
  field->_ToggleEdit = toggle;
  field->_ToggleGroup = toggleGroup;
  field->_ToggleImage = lockImage;
  BindClick(validate, field, &UIEditText::OnValidate);
  BindClick(reset, field, &UIEditText::ClearInput);
  // The toggle and the input hold the lambdas below, so each tests the handle before using the raw
  // field pointer.
  engine::Handle<engine::SceneObject> alive = root->GetHandle();
  toggle->AddValueChangedListener([field, alive](bool) {
    if (alive) field->OnEdit();
  });
  input->onSubmit.Add([field, alive](const std::string&) {
    if (alive) field->OnValidate();
  });
  // _Readonly starts as true, so this shows the lock and hides the input and both buttons.
  field->UpdateUI();
  return field;
}

void UIEditText::OnEnable() {
  if (!hasBeenInitialized) {
    if (Toggle* toggle = _ToggleEdit.Get()) toggle->group = _ToggleGroup.Get();
    hasBeenInitialized = true;
  }
  // Each enabling returns to read-only, so an edit cut short by disabling does not resume. The
  // toggle's listener calls OnEdit, which flips the state, so it must not be notified here.
  if (Toggle* toggle = _ToggleEdit.Get()) toggle->SetIsOnWithoutNotify(false);
  SetReadOnly(true);
}

void UIEditText::OnDestroy() {
  _Callback = nullptr;
  _Title = nullptr;
  _CurrentValue = nullptr;
  _Input = nullptr;
  _ButtonValidate = nullptr;
  _ButtonReset = nullptr;
  _ToggleEdit = nullptr;
  _ToggleGroup = nullptr;
  _ToggleImage = nullptr;
}

void UIEditText::SetReadOnly(bool state) {
  if (!hasBeenInitialized) return;
  _Readonly = state;
  if (!state) {
    // The input is filled from value_ rather than from the label, whose text has its mark-up
    // escaped.
    if (UIInputField* input = _Input.Get()) input->SetText(resetBeforeEdit ? std::string() : value_);
    // Sounds only when editing begins; OnValidate, which passes true, plays its own.
    PlayClickSound();
  }
  UpdateUI();
}

void UIEditText::UpdateUI() {
  ShowObject(_ToggleImage.Get(), _Readonly);
  ShowObject(_ButtonReset.Get(), !_Readonly);
  ShowObject(_ButtonValidate.Get(), !_Readonly);
  ShowObject(_Input.Get(), !_Readonly);
}

// Flips _Readonly without looking at the toggle's state, so one notification too many would
// reverse the mode.
void UIEditText::OnEdit() { SetReadOnly(!_Readonly); }

void UIEditText::ClearInput() {
  PlayClickSound();
  // Only the input is emptied; the value stays until OnValidate takes the input over.
  if (UIInputField* input = _Input.Get()) input->SetText("");
}

void UIEditText::SetValue(const std::string& value) {
  value_ = value;
  if (UITextLabel* label = _CurrentValue.Get()) label->text = RichText::Escape(value);
}

void UIEditText::OnValidate() {
  if (!hasBeenInitialized) return;
  PlayClickSound();
  if (UIInputField* input = _Input.Get()) SetValue(input->text);
  SetReadOnly(true);
  // A notification here would reach OnEdit and reopen the editing just ended.
  if (Toggle* toggle = _ToggleEdit.Get()) toggle->SetIsOnWithoutNotify(false);
  if (!_Callback) return;
  try {
    // By now text() gives the new value and the field is read-only, so the callback sees the
    // finished edit.
    _Callback();
  } catch (const std::exception& error) {
    LogUtil::LogMessage(std::string("UIEditText: the callback after an edit failed: ") + error.what(),
                        engine::LogType::Error);
  } catch (...) {
    // Catches thrown objects that do not derive from std::exception and so carry no what().
    LogUtil::LogMessage("UIEditText: the callback after an edit failed", engine::LogType::Error);
  }
}
