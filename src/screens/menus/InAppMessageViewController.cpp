// The in-app message sub-window.
#include "screens/menus/InAppMessageViewController.h"

#include "online/Versions.h"
#include "persistence/UserData.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

// One message at a time is held here: its title and text are escaped into the labels, and the link
// button shows only for a non-empty link. Following the link and closing both record the key
// first. A null message empties the labels and hides the button.
void InAppMessageViewController::SetMessage(std::shared_ptr<InAppMessage> message) {
  Message = std::move(message);
  if (UITextLabel* title = Title.Get()) title->text = Message ? RichText::Escape(Message->title) : std::string();
  if (UITextLabel* text = Text.Get()) text->text = Message ? RichText::Escape(Message->text) : std::string();
  if (UIButton* button = linkButton.Get()) button->Object()->SetActive(Message && !Message->link.empty());
}

void InAppMessageViewController::MarkSeen() {
  // A message with an empty key is shown like the others but leaves no record.
  if (Message && !Message->key.empty()) UD::AddAchievementAndSave(Message->key);
}

void InAppMessageViewController::OnLink() {
  if (!Message) return;
  MarkSeen();
  // The table's address comes from outside: the handler, which also clicks, opens web addresses only.
  GoToURLHandler opener;
  opener.URL = Message->link;
  opener.OnLinkClicked(true);
}

void InAppMessageViewController::OnClose() {
  MarkSeen();
  PlayClickOnce();
  Hide(true);
}

void InAppMessageViewController::OnDestroy() {
  // The window gives up its share of the message before the base class tears down.
  Message.reset();
  SubWindowViewController::OnDestroy();
}
