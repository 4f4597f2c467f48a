// The dialog in which a player writes a message to the opponent, or changes one not yet read.
#pragma once

#include <memory>
#include <string>

#include "hud/SubWindowViewController.h"
#include "infra/Enum.h"

class MessageLogEvent;
class UIInputField;

enum class MessageSubwindowMode { LogToOpponent_Create = 0, LogToOpponent_Edit = 1 };
PELLMOOR_ENUM_NAMES(MessageSubwindowMode, LogToOpponent_Create, LogToOpponent_Edit);

class MessageSubwindowViewController : public SubWindowViewController {
 public:
  // The longest message a player may write.
  static constexpr std::size_t MAXMESSAGELENGTH = 500;

  // The HUD's message dialog; else the first one in the scene; null when there is none.
  static MessageSubwindowViewController* Find();
  static MessageSubwindowViewController* Build(engine::SceneObject* subWindows);

  // Any mode but editing forgets the message being edited.
  void SetMode(MessageSubwindowMode value);
  // Editing that message.
  void Set(const std::shared_ptr<MessageLogEvent>& message);
  MessageSubwindowMode mode() const { return mode_; }
  const std::shared_ptr<MessageLogEvent>& editedMessage() const { return edited_; }

  void OnEnableView() override;
  // Creates the message, or changes the text of the one being edited; then the log is refreshed.
  void OnConfirm() override;
  void OnDestroy() override;

  UIInputField* _Input = nullptr;

 private:
  MessageSubwindowMode mode_ = MessageSubwindowMode::LogToOpponent_Create;
  std::shared_ptr<MessageLogEvent> edited_;
};
