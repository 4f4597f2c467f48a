// The dialog in which a player writes a message to the opponent, or changes one not yet read.
#pragma once

#include <memory>
#include <string>

#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "widgets/SubWindowViewController.h"

class MessageLogEvent;
class UIInputField;
class UITextLabel;

enum class MessageCommandType { LogToOpponent_Create = 0, LogToOpponent_Edit = 1 };
PELLMOOR_ENUM_NAMES(MessageCommandType, LogToOpponent_Create, LogToOpponent_Edit);

class MessageSubwindowViewController : public SubWindowViewController {
 public:
  // The HUD's message dialog; else the first one in the scene; null when there is none.
  static MessageSubwindowViewController* Find();
  static MessageSubwindowViewController* Build(engine::SceneObject* subWindows);

  void Awake() override;
  void OnDestroy() override;
  // Any mode but editing forgets the message being edited.
  void SetMode(MessageCommandType value);
  // Editing that message.
  void Set(const std::shared_ptr<MessageLogEvent>& logEvent);
  MessageCommandType mode() const { return _Mode; }
  const std::shared_ptr<MessageLogEvent>& editedMessage() const { return _LogEvent; }

  // The input emptied, or holding the edited message's text.
  void OnEnableView() override;
  void UpdateView();
  void UpdateTitle();
  // The input's length over its limit.
  void UpdateTextLength();
  void OnValuesChanged() { UpdateTextLength(); }
  void OnEndEdit() { UpdateTextLength(); }
  // Creates the message, or changes the text of the one being edited; then the log is refreshed.
  void OnConfirm() override;
  // Typing a message must not reach the game's shortcuts.
  bool AllowsKeyShortcuts() const override { return false; }

  // The message as it is kept: every vertical tab becomes a line break.
  static std::string MessageOf(std::string typed);

  InterfaceRef<UITextLabel> _Title;
  InterfaceRef<UITextLabel> _LengthText;
  UIInputField* _InputMessage = nullptr;

 private:
  void FindInput();
  MessageCommandType _Mode = MessageCommandType::LogToOpponent_Create;
  std::shared_ptr<MessageLogEvent> _LogEvent;
  int listener_ = 0;
};
