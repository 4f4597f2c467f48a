// The title screen: the background, the logo plate, and the in-app messages it pops up.
#pragma once

#include <memory>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class InAppMessage;

// The in-app message sub-window of online play, as the title screen reaches it.
class IInAppMessageView {
 public:
  virtual ~IInAppMessageView() = default;
  virtual void SetMessage(std::shared_ptr<InAppMessage> message) = 0;
  virtual void ShowWithAnimation() = 0;
};

// The logo plate: the picture "Logo" of the backgrounds bundle when there is one, else the
// game's name engraved on a plate drawn in its place.
class TitleScreenLogo : public UIElement {
 public:
  std::string picture = "Logo";
  void Paint(UIPaintContext& context) override;
};

class PresentationViewController : public engine::Component {
 public:
  // The screen with its pictures under `parent`, shown.
  static PresentationViewController* Build(engine::SceneObject* parent);

  void Awake() override;
  void OnDestroy() override;
  void NewMessage();

  static constexpr const char* BackgroundPicture = "Main_Load_Background";
  static constexpr const char* LogoPicture = "Logo";

  InterfaceRef<UIImage> _BackgroundImage;
  InterfaceRef<TitleScreenLogo> _MetalPlateImage;
  // The in-app message sub-window among the screen's children; null while there is none.
  IInAppMessageView* _MessageController();

 private:
  engine::Handle<engine::SceneObject> messageObject_;
  IInAppMessageView* message_ = nullptr;
  bool subscribed_ = false;
};

// An empty class.
class UIFont {};
