// The HUD's one confirmation box.
#include "widgets/UIGameMessageBox.h"

#include "engine/SceneObjectExtensions.h"
#include "infra/ImageUtil.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {
// Builds a confirmation box as a hidden object tree that can be filled again for one message after
// another. Build makes the panel, title band, icon, message and two buttons, and gives the box
// component references to the parts it will change. Show writes into those parts, stores the two
// callbacks and activates the object; OnValidate, OnCancel or the panel's escape handler hides it
// again and runs the matching callback. Whether a cancel callback was given decides both the
// cancel button's visibility and which answer Escape stands for.
UIButton* AddButton(engine::SceneObject* row, const char* name, const char* key) {
  auto object = engine::SceneObject::Create(name, row);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {160, 44};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}
}  // namespace

// The box component is added after the parts, since it is handed references to them. The two
// button references stay unset here: the first Show finds them.
UIGameMessageBox* UIGameMessageBox::Build(engine::SceneObject* parent) {
  auto box = engine::SceneObject::Create("GameMessageBox", parent);
  auto* panel = box->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  // The height of 0 leaves a centred panel free to grow with the length of the message.
  panel->preferredSize = {600, 0};

  auto titleBg = engine::SceneObject::Create("_TitleBg", box.get());
  auto* band = titleBg->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 46;
  auto title = engine::SceneObject::Create("_Title", titleBg.get());
  auto* titleText = title->AddComponent<UITextLabel>();
  titleText->alignment = UITextAlignment::Centre;
  titleText->bold = true;
  titleText->fontSize = 24;
  titleText->margin = 10;

  auto body = engine::SceneObject::Create("Body", box.get());
  body->AddComponent<UIHorizontalLayout>()->spacing = 14;
  auto icon = engine::SceneObject::Create("_Icon", body.get());
  auto* iconImage = icon->AddComponent<UIImage>();
  iconImage->picture = "Icon_Warning";
  iconImage->preferredSize = {56, 56};
  auto message = engine::SceneObject::Create("_Message", body.get());
  auto* messageText = message->AddComponent<UITextLabel>();
  messageText->margin = 6;

  auto buttons = engine::SceneObject::Create("Buttons", box.get());
  auto* row = buttons->AddComponent<UIHorizontalLayout>();
  row->centred = true;
  row->spacing = 24;
  UIButton* validate = AddButton(buttons.get(), "_ValidateBtn", "Validate");
  validate->tint = {0.16f, 0.42f, 0.22f, 1};
  UIButton* cancel = AddButton(buttons.get(), "_CancelBtn", "Cancel");
  cancel->tint = {0.45f, 0.16f, 0.14f, 1};
  // Show finds each button by this extra component, not by its name; without it the button would
  // be drawn but never wired to an answer.
  validate->Object()->AddComponent<UIButtonValidate>();
  cancel->Object()->AddComponent<UIButtonCancel>();

  auto* messageBox = box->AddComponent<UIGameMessageBox>();
  messageBox->_Title = titleText;
  messageBox->_TitleBg = titleBg->GetHandle();
  messageBox->_Message = messageText;
  messageBox->_Icon = iconImage;
  // Escape answers the box as its cancel button does; a box with only the confirm button is
  // dismissed by it, as the other windows are by Escape. Left to the HUD, the key would open the
  // game's menu under the box.
  engine::Handle<engine::SceneObject> alive = box->GetHandle();
  // The handle is tested before messageBox is touched, because the raw pointer cannot tell whether
  // the box's object still exists.
  panel->onEscape = [messageBox, alive] {
    if (!alive) return;
    if (messageBox->_OnCancelAction)
      messageBox->OnCancel();
    else
      messageBox->OnValidate();
  };
  box->SetActive(false);
  return messageBox;
}

// Releases whatever the callbacks' captures hold on to.
void UIGameMessageBox::OnDestroy() {
  _OnValidateAction = nullptr;
  _OnCancelAction = nullptr;
}

void UIGameMessageBox::Show(std::optional<std::string> title, const std::string& message,
                            std::function<void()> onValidate, std::function<void()> onCancel,
                            GameMessageBoxIconType icon) {
  // The search and the wiring are done on the first Show; later calls skip them unless one of the
  // two references is empty.
  if (!_ValidateBtn || !_CancelBtn) {
    auto validates = engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonValidate>(Object());
    auto cancels = engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonCancel>(Object());
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    if (!validates.empty()) {
      _ValidateBtn = validates.front();
      // The handler reads the stored callback at the time of the click, so one wiring serves the
      // messages that follow.
      _ValidateBtn->onPointerClick = [this, alive] {
        if (alive) OnValidate();
      };
    }
    if (!cancels.empty()) {
      _CancelBtn = cancels.front();
      _CancelBtn->onPointerClick = [this, alive] {
        if (alive) OnCancel();
      };
    }
  }
  if (title) {
    bool shown = !title->empty();
    if (UITextLabel* label = _Title.Get()) {
      label->Object()->SetActive(shown);
      label->text = *title;
    }
    if (auto* background = _TitleBg.Get()) background->SetActive(shown);
  }
  if (UITextLabel* label = _Message.Get()) label->text = message;
  if (UIImage* image = _Icon.Get()) image->Object()->SetActive(icon == GameMessageBoxIconType::Warning);
  if (_CancelBtn) _CancelBtn->Object()->SetActive(onCancel != nullptr);
  // Moved only now, after onCancel was compared with null for the button: once moved from, it no
  // longer tells whether a callback was given.
  _OnValidateAction = std::move(onValidate);
  _OnCancelAction = std::move(onCancel);
  Object()->SetActive(true);
  // The confirm button is the box's default: Return presses it, Tab moves to the cancel button.
  if (_ValidateBtn)
    if (auto* button = _ValidateBtn->Object()->GetComponent<UIButton>())
      UINavigation::Instance().FocusWhenPainted(button, 0);
}

// The callback stays stored after the answer, until the next Show or OnDestroy replaces it.
void UIGameMessageBox::OnValidate() {
  Object()->SetActive(false);
  // The stored callback may be replaced by a message it shows: run a copy.
  auto action = _OnValidateAction;
  // Empty when Show was given no callback: the box then simply closes.
  if (action) action();
}

void UIGameMessageBox::OnCancel() {
  Object()->SetActive(false);
  // A copy for the same reason as in OnValidate: a Show inside the callback assigns
  // _OnCancelAction while the old function is still running.
  auto action = _OnCancelAction;
  if (action) action();
}
