// The sub-window of an in-app message: its title, its text and, when it has one, the button to its link.
#pragma once

#include <memory>

#include "infra/InterfaceRef.h"
#include "widgets/SubWindowViewController.h"

class InAppMessage;
class UIButton;
class UITextLabel;

class InAppMessageViewController : public SubWindowViewController {
 public:
  void SetMessage(std::shared_ptr<InAppMessage> message);
  // Records the message as seen and opens its link; the window stays.
  void OnLink();
  // Records the message as seen and closes.
  void OnClose() override;
  void OnCancel() override { OnClose(); }
  void OnDestroy() override;

  std::shared_ptr<InAppMessage> message() const { return Message; }

  InterfaceRef<UIButton> linkButton;
  InterfaceRef<UITextLabel> Title, Text;

 private:
  void MarkSeen();
  std::shared_ptr<InAppMessage> Message;
};
