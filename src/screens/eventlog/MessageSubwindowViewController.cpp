// The message dialog of online and hot-seat games.
#include "screens/eventlog/MessageSubwindowViewController.h"

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "eventlog/LogEvent.h"
#include "hud/HUDManager.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "screens/eventlog/LogViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "widgets/Tooltips.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

// Lets the player write a new message or change one already in the log. The caller first chooses
// the case, with SetMode for a new message or Set for an existing entry, and then shows the
// window; OnEnableView fills the input from that choice. While the player types, the listener
// added by FindInput keeps the length display current. OnConfirm turns the text into a log entry,
// or writes it back into the edited one, and refreshes the log window.
MessageSubwindowViewController* MessageSubwindowViewController::Find() {
  if (HUDManager* hud = HUDManager::Instance())
    if (auto* window = hud->GetSubWindow<MessageSubwindowViewController>()) return window;
  auto found = engine::SceneObjectExtensions::FindComponentsInScene<MessageSubwindowViewController>(true);
  return found.empty() ? nullptr : found.front();
}

void MessageSubwindowViewController::Awake() { FindInput(); }

// Called from Awake and again from OnEnableView, because the input may not be there yet the first
// time: Build assigns it only after adding this component. A listener id other than 0 means both
// listeners are in place, so later calls do not add them twice.
void MessageSubwindowViewController::FindInput() {
  if (!_InputMessage && Object()) {
    auto fields = engine::SceneObjectExtensions::GetComponentsInChildren<UIInputField>(Object());
    if (!fields.empty()) _InputMessage = fields.front();
  }
  if (!_InputMessage || listener_ != 0) return;
  listener_ = _InputMessage->onValueChanged.Add([this](const std::string&) { OnValuesChanged(); });
  _InputMessage->onSubmit.Add([this](const std::string&) { OnEndEdit(); });
}

// The held entry survives only in edit mode; any other mode releases it, so an old message cannot
// be taken for the one being written.
void MessageSubwindowViewController::SetMode(MessageCommandType value) {
  _Mode = value;
  if (_Mode != MessageCommandType::LogToOpponent_Edit) _LogEvent.reset();
}

// Sets the edit mode by itself, so no SetMode is needed after it. With a null entry the input
// opens empty and confirming changes no message.
void MessageSubwindowViewController::Set(const std::shared_ptr<MessageLogEvent>& logEvent) {
  _LogEvent = logEvent;
  _Mode = MessageCommandType::LogToOpponent_Edit;
}

void MessageSubwindowViewController::OnEnableView() {
  FindInput();
  if (_InputMessage) {
    // Cleared in every mode, so text left from the last use does not come back; only an edit then
    // puts the raw message in.
    _InputMessage->text.clear();
    if (_Mode == MessageCommandType::LogToOpponent_Edit && _LogEvent) _InputMessage->text = _LogEvent->RawMessage();
  }
  UpdateView();
}

void MessageSubwindowViewController::UpdateView() {
  UpdateTitle();
  UpdateTextLength();
}

void MessageSubwindowViewController::UpdateTitle() {
  UITextLabel* title = _Title.Get();
  if (!title) return;
  // In any other mode the title is blanked and does not keep its earlier text.
  bool known = _Mode == MessageCommandType::LogToOpponent_Create || _Mode == MessageCommandType::LogToOpponent_Edit;
  title->text = known ? L::Str("Log_Title_Message") : std::string();
}

void MessageSubwindowViewController::UpdateTextLength() {
  UITextLabel* length = _LengthText.Get();
  if (!length || !_InputMessage) return;
  // The number before the slash is the length of the string in bytes, so "hello" shows 5.
  length->text = std::to_string(_InputMessage->text.size()) + "/" + std::to_string(_InputMessage->maxLength);
}

// Vertical tabs in the typed text become line feeds, "a\vb" turning into "a\nb". The length stays
// the same, and the input keeps its own text because the argument is a copy.
std::string MessageSubwindowViewController::MessageOf(std::string typed) {
  std::replace(typed.begin(), typed.end(), '\v', '\n');
  return typed;
}

void MessageSubwindowViewController::OnConfirm() {
  std::string text = MessageOf(_InputMessage ? _InputMessage->text : std::string());
  MessageLogEvent::HoldToLimit(text);
  // An edit may leave the message empty, whereas a new message without text creates no entry. The
  // limit has been applied to both by now.
  if (_Mode == MessageCommandType::LogToOpponent_Edit) {
    if (_LogEvent) _LogEvent->SetMessage(text);
  } else if (!text.empty()) {
    auto message = std::make_shared<MessageLogEvent>();
    message->SetMessage(text);
    SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
    message->sendingSide = local;
    // The entry belongs to both sides, so the opponent's log lists it too; the next line marks it
    // as read for the writer alone.
    message->side = SideType::Both;
    message->ThisHasJustBeenReadByThisSide(local);
    // In read-only mode the message is flagged as temporary and goes through AddTempMessage, not
    // into the log by AddLogEvent.
    if (GD::ReadOnlyMode()) {
      message->isTemp = true;
      GD::AddTempMessage(message);
    } else {
      GD::AddLogEvent(message);
    }
  }
  auto runtime = GE::Get<RuntimeGameEvent>();
  // The log window is refreshed only when a game has begun or ended, the same test it makes itself
  // on being enabled.
  if (runtime && (runtime->gameBegan() || runtime->gameEnded()))
    if (auto* log = LogViewController::Find()) log->UpdateLogs();
  // Reached in every case, also when nothing was written, so the base class completes each
  // confirmation.
  SubWindowViewController::OnConfirm();
}

void MessageSubwindowViewController::OnDestroy() {
  _InputMessage = nullptr;
  _LogEvent.reset();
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
  title->text = L::Str("Log_Title_Message");
  window->_Title = title;
  auto* input = SceneObject::Create("Input", object.get())->AddComponent<UIInputField>();
  input->maxLength = MessageLogEvent::MAXMESSAGELENGTH;
  input->placeholder = L::Str("Log_Message_Placeholder");
  window->_InputMessage = input;
  auto* length = SceneObject::Create("Length", object.get())->AddComponent<UITextLabel>();
  length->fontSize = 18;
  length->alignment = UITextAlignment::Right;
  length->margin = 6;
  window->_LengthText = length;
  auto row = SceneObject::Create("Buttons", object.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  // Gives back the button's object so that each caller can add the component that sets its action,
  // cancel or validate.
  auto button = [&](const char* name, const char* key, const char* tooltip) {
    auto object = SceneObject::Create(name, row.get());
    auto* widget = object->AddComponent<UIButton>();
    widget->preferredSize = {200, 48};
    object->AddComponent<UILocalizedText>()->key = key;
    UITooltipComponent::AttachTo(widget, tooltip, TooltipPositionType::Up);
    return object;
  };
  button("Cancel", "Cancel", "Log_Message_Cancel_Tooltip")->AddComponent<UIButtonCancel>();
  button("Validate", "Validate", "Log_Message_Send_Tooltip")->AddComponent<UIButtonValidate>();
  // Hidden last, once the whole tree is built; the dialog stays out of sight until it is shown.
  object->SetActive(false);
  return window;
}
