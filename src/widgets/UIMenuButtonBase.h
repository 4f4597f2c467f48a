// Menu buttons with a number badge, and the badge of a count text over a background.
#pragma once

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class CommandPanelButtonNotification;
class UITextLabel;

class UIMenuButtonBase : public engine::Component {
 public:
  void Awake() override { initView(); }

  virtual void UpdateView() { initView(); }
  // The badge at 0.
  virtual void initView() { SetNotification(0); }
  void SetNotification(int count);
  // Shows or hides the first badge below the button, inactive ones included.
  void ShowNotification(bool state);

  InterfaceRef<CommandPanelButtonNotification> _Notification;
  InterfaceRef<UITextLabel> _Text;
};

class UIMenuButtonBaseNotification : public engine::Component {
 public:
  // Needs both the count text and the background: above 0 shows the background, 0 hides it, a
  // negative count leaves it as it is.
  void Set(int count);

  InterfaceRef<UITextLabel> _Count;
  engine::Handle<engine::SceneObject> _Background;
};
