// The feedback form: a report of titled sections and named attachments, the form's fields, its window, and the zip it
// leaves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class UIInputField;
class UITextLabel;

struct FeedbackSection {
  std::string title;
  int sortOrder = 0;
  std::string text;
};

struct FeedbackAttachment {
  std::string name;
  std::string data;
};

class FeedbackReport {
 public:
  // A file larger than this is left out of the report.
  static constexpr std::size_t MaximumAttachmentBytes = 32u << 20;

  // Null when the report has no section of that title.
  FeedbackSection* GetSection(const std::string& title);
  // Placed after the sections of a lower or equal sort order.
  FeedbackSection& AddSection(const std::string& title, int sortOrder);
  // False, with a log line, when the file cannot be read or is too large.
  bool AttachFile(const std::string& name, const std::string& path);
  void AttachText(const std::string& name, std::string data);
  const FeedbackAttachment* Attachment(const std::string& name) const;

  std::vector<FeedbackSection> sections;
  std::vector<FeedbackAttachment> attachments;
};

class FeedbackFormViewController;

// A field of the form: the form calls it when it opens, when it is submitted and when it closes.
class FeedbackFormField : public engine::Component {
 public:
  virtual void OnFormOpened() {}
  virtual void OnFormSubmitted() {}
  virtual void OnFormClosed() {}
  // The field's section in the report being written, added at the field's sort order when missing.
  FeedbackSection& Section();
  FeedbackReport& Report();

  FeedbackFormViewController* form = nullptr;
  std::string sectionTitle;
  int sortOrder = 0;

 private:
  FeedbackReport spare_;
};

class FeedbackAppVersionField : public FeedbackFormField {
 public:
  void OnFormSubmitted() override;
};

class FeedbackContactField : public FeedbackFormField {
 public:
  void OnFormOpened() override;
  void OnFormSubmitted() override;

  InterfaceRef<UIInputField> _Contact;
};

// The player's own words: the facility's field for the message.
class FeedbackMessageField : public FeedbackFormField {
 public:
  void OnFormOpened() override;
  void OnFormSubmitted() override;

  InterfaceRef<UIInputField> _Message;
};

class FeedbackSubmitField : public FeedbackFormField {
 public:
  // Attaches the save, the settings, the back-up saves and the technical logs; nothing reaches
  // the player, whatever fails.
  void OnFormSubmitted() override;

  // The settings file's text without the sign-in tokens, any other credential, and the e-mail
  // addresses of the other players; nullopt when it is not a settings document.
  static std::optional<std::string> SettingsWithoutSecrets(const std::string& settingsXml);
  // The text with every secret this device holds (the sign-in tokens) replaced.
  static std::string WithoutKnownSecrets(std::string text);
};

// The modal window of the form: the message, the contact address, the version, send and close.
class FeedbackFormViewController : public engine::Component {
 public:
  // The form under `parent`, hidden, with its fields.
  static FeedbackFormViewController* Build(engine::SceneObject* parent);
  // Shows the form and tells its fields.
  static void Open(FeedbackFormViewController* form);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Close();
  // A new report from the fields, kept as a zip in the game folder and posted to the feedback
  // address when one is set.
  void Submit();
  // The report being written (the last one after a submission).
  FeedbackReport& report() { return report_; }
  const std::string& lastZipPath() const { return lastZipPath_; }
  const std::string& status() const { return status_; }

  // Writes the sections, one text each, and the attachments into a new zip in the folder;
  // the zip's path, or empty when it could not be written.
  static std::string WriteZip(const FeedbackReport& report, const std::string& folder);

  InterfaceRef<UITextLabel> _Status;

 private:
  std::vector<FeedbackFormField*> Fields() const;
  void SetStatus(std::string text);

  FeedbackReport report_;
  std::string lastZipPath_;
  std::string status_;
  int shortcut_ = 0;
};
