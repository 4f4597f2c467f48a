// The HUD's one confirmation box: a title, a message, a warning icon, validate and cancel.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/GameMessageBoxIconType.h"

class UIButtonCallbackBase;
class UIButtonCancel;
class UIButtonValidate;
class UIImage;
class UITextLabel;

class UIGameMessageBox : public engine::Component {
 public:
  // The box with its title bar, message, icon and two buttons, hidden, under `parent`.
  static UIGameMessageBox* Build(engine::SceneObject* parent);

  void OnDestroy() override;

  // A null title keeps the title shown before; an empty one hides the title and its background.
  // The cancel button shows only with a cancel callback, the icon only for Warning. The
  // callbacks replace those of a message still shown.
  void Show(std::optional<std::string> title, const std::string& message, std::function<void()> onValidate,
            std::function<void()> onCancel, GameMessageBoxIconType icon);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  // The box is hidden before the callback runs, so that the callback may show it again.
  void OnValidate();
  void OnCancel();

  InterfaceRef<UITextLabel> _Title;
  engine::Handle<engine::SceneObject> _TitleBg;
  InterfaceRef<UITextLabel> _Message;
  InterfaceRef<UIImage> _Icon;
  InterfaceRef<UIButtonValidate> _ValidateBtn;
  InterfaceRef<UIButtonCancel> _CancelBtn;
  std::function<void()> _OnValidateAction;
  std::function<void()> _OnCancelAction;
};
