// The main menu's feedback panel, its feedback button and the survey element.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class CommandPanelButtonNotification;
class FeedbackFormViewController;
class UIButton;
class UITextLabel;
class UserData;

class FeedbackView : public engine::Component {
 public:
  // The panel with its lines and link buttons under `parent`, hidden; `form` is the feedback
  // form its button opens.
  static FeedbackView* Build(engine::SceneObject* parent, FeedbackFormViewController* form);
  // Shows the panel through the HUD's window stack when it is a window there, else by itself.
  static void Open(FeedbackView* view);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void UpdateLabels();
  // Each link button shows only while its address is set.
  void UpdateLinks();
  void EmailUs();
  static std::string MyEscapeURL(std::string_view text);
  // The support e-mail with its subject and body; empty without a usable support address.
  static std::string MailLink();
  static std::string MailBody();
  void OpenForum();
  void GoToDiscord();
  void GoToFaceBook();
  void GoToTwitter();
  void GoToPatreon();
  void GoToSurvey();
  void GoToMailingListSubscription();
  void OpenFeedbackForm();
  void OnMainMenu();

  // The device model and the operating system the mail names.
  static std::string DeviceModel();
  static std::string OperatingSystem();

  static constexpr const char* MailSubject = "Pellmoor - Feedback";

  InterfaceRef<UITextLabel> _TextEmail;
  InterfaceRef<UITextLabel> _TextF10;
  InterfaceRef<FeedbackFormViewController> _Form;
  // The link buttons, each with the settings field of its address.
  std::vector<std::pair<InterfaceRef<UIButton>, std::string UserData::*>> links;
  // What the main menu does to come back in its home mode; without it the panel only hides.
  std::function<void()> onMainMenu;

 private:
  bool subscribed_ = false;
};

// Opens a web address of the settings; false, with a log line, for an empty or unusable one.
bool OpenWebAddress(const std::string& address);

class FeedbackButton : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateNotification();
  void ShowNotification(bool state);
  void SetNotification(int number);

  CommandPanelButtonNotification* badge();

 private:
  InterfaceRef<CommandPanelButtonNotification> badge_;
  bool subscribed_ = false;
};

class FeedbackSurvey : public engine::Component {
 public:
  void OnEnable() override {}

  InterfaceRef<CommandPanelButtonNotification> _Notification;
};
