// Menu buttons with a number badge.
#include "widgets/UIMenuButtonBase.h"

#include <string>

#include "engine/SceneObjectExtensions.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/UIToolkit.h"

namespace {
// Puts a count on the first badge found below a menu button. SetNotification keeps that badge,
// gives it the number and shows it only for counts above 0, while ShowNotification searches afresh
// at each call. UIMenuButtonBaseNotification is a badge of its own kind, which writes the number
// and switches its background.
CommandPanelButtonNotification* FirstBadge(engine::SceneObject* object) {
  auto badges = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelButtonNotification>(object);
  return badges.empty() ? nullptr : badges.front();
}
}  // namespace

void UIMenuButtonBase::SetNotification(int count) {
  if (!_Notification) _Notification = FirstBadge(Object());
  if (CommandPanelButtonNotification* badge = _Notification.Get()) badge->Set(count);
  ShowNotification(count > 0);
}

void UIMenuButtonBase::ShowNotification(bool state) {
  if (CommandPanelButtonNotification* badge = FirstBadge(Object())) badge->Show(state);
}

void UIMenuButtonBaseNotification::Set(int count) {
  UITextLabel* text = _Count.Get();
  engine::SceneObject* background = _Background.Get();
  if (!text || !background) return;
  text->text = std::to_string(count);
  // The present state is compared first, so SetActive is called only when the background really
  // changes.
  if (count > 0 && !background->ActiveSelf())
    background->SetActive(true);
  else if (count == 0 && background->ActiveSelf())
    background->SetActive(false);
}
