// The message dialog of online and hot-seat games.
#include "screens/eventlog/MessageSubwindowViewController.h"

#include "engine/SceneObjectExtensions.h"
#include "eventlog/LogEvent.h"
#include "hud/HUDManager.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "screens/eventlog/LogViewController.h"
#include "screens/menus/UIButtonActions.h"
#include "screens/menus/UILocalizedText.h"
#include "screens/menus/UIToolkit.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"

MessageSubwindowViewController* MessageSubwindowViewController::Find() {
  if (HUDManager* hud = HUDManager::Instance())
    if (auto* window = hud->GetSubWindow<MessageSubwindowViewController>()) return window;
  auto found = engine::SceneObjectExtensions::FindComponentsInScene<MessageSubwindowViewController>(true);
  return found.empty() ? nullptr : found.front();
}

void MessageSubwindowViewController::SetMode(MessageSubwindowMode value) {
  mode_ = value;
  if (mode_ != MessageSubwindowMode::LogToOpponent_Edit) edited_.reset();
}

void MessageSubwindowViewController::Set(const std::shared_ptr<MessageLogEvent>& message) {
  mode_ = MessageSubwindowMode::LogToOpponent_Edit;
  edited_ = message;
  if (_Input) _Input->text = message ? message->RawMessage() : std::string();
}

void MessageSubwindowViewController::OnEnableView() {
  if (_Input && mode_ == MessageSubwindowMode::LogToOpponent_Create) _Input->text.clear();
}

void MessageSubwindowViewController::OnConfirm() {
  std::string text = _Input ? _Input->text : std::string();
  if (text.size() > MAXMESSAGELENGTH) text.resize(MAXMESSAGELENGTH);
  if (mode_ == MessageSubwindowMode::LogToOpponent_Edit) {
    if (edited_) edited_->SetMessage(text);
  } else if (!text.empty()) {
    auto message = std::make_shared<MessageLogEvent>();
    message->SetMessage(text);
    SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
    message->sendingSide = local;
    message->readBySide = local;
    if (GD::ReadOnlyMode()) {
      message->isTemp = true;
      GD::AddTempMessage(message);
    } else {
      GD::AddLogEvent(message);
    }
  }
  auto runtime = GE::Get<RuntimeGameEvent>();
  if (runtime && (runtime->gameBegan() || runtime->gameEnded()))
    if (auto* log = LogViewController::Find()) log->UpdateLogs();
  SubWindowViewController::OnConfirm();
}

void MessageSubwindowViewController::OnDestroy() {
  _Input = nullptr;
  edited_.reset();
  SubWindowViewController::OnDestroy();
}

MessageSubwindowViewController* MessageSubwindowViewController::Build(engine::SceneObject* subWindows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("Message", subWindows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {720, 0};
  auto* window = object->AddComponent<MessageSubwindowViewController>();
  auto* band = SceneObject::Create("TitleBg", object.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 48;
  auto* title = SceneObject::Create("Title", band->Object())->AddComponent<UITextLabel>();
  title->fontSize = 24;
  title->bold = true;
  title->alignment = UITextAlignment::Centre;
  title->margin = 10;
  title->Object()->AddComponent<UILocalizedText>()->key = "Log_Messaging";
  auto* input = SceneObject::Create("Input", object.get())->AddComponent<UIInputField>();
  input->maxLength = MAXMESSAGELENGTH;
  window->_Input = input;
  auto row = SceneObject::Create("Buttons", object.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto button = [&](const char* name, const char* key) {
    auto object = SceneObject::Create(name, row.get());
    auto* widget = object->AddComponent<UIButton>();
    widget->preferredSize = {200, 48};
    object->AddComponent<UILocalizedText>()->key = key;
    return object;
  };
  button("Cancel", "Cancel")->AddComponent<UIButtonCancel>();
  button("Validate", "Validate")->AddComponent<UIButtonValidate>();
  object->SetActive(false);
  return window;
}
