// The feedback form: its report, its fields, what a submission attaches, its zip and its sending.
#include "screens/menus/FeedbackForm.h"

#include <SDL.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/SceneObjectExtensions.h"
#include "game/GameData.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "infra/SafeFileName.h"
#include "online/CloudServices.h"
#include "online/HttpClient.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/GD.h"
#include "widgets/RichText.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Opens the feedback window, collects a report from its fields, writes it as a zip and posts that
// to the configured address. Submit starts an empty report and calls OnFormSubmitted on each field
// under the window: some write a section, the submit field attaches the save, settings, back-ups
// and logs. WriteZip turns sections and attachments into entries, and the zip stays on disk
// whether or not the sending succeeds. Settings and logs pass through the secret-removing helpers
// before they are attached. ReadBounded checks the size first, so a file found past its limit is
// not loaded.
std::optional<std::string> ReadBounded(const std::string& path, std::size_t limit) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > limit) return std::nullopt;
  return PathUtil::ReadFile(path);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// An attribute that may hold a credential, whatever the element.
bool IsSecretName(std::string_view name) {
  // Matching is by part of the name and ignores case: TokenId contains "token" and cloudWebAPIKey
  // contains "apikey".
  std::string lower = Lower(name);
  for (const char* word : {"token", "password", "secret", "credential", "apikey", "api_key", "privatekey"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

// Walks the element tree and removes attributes and elements by name. insidePlayer is passed down,
// so an email attribute goes at any depth below a Player element but stays elsewhere.
void DropSecrets(pugi::xml_node node, bool insidePlayer) {
  bool player = insidePlayer || std::string_view(node.name()) == "Player";
  for (pugi::xml_attribute attribute = node.first_attribute(); attribute;) {
    // Fetched before a possible removal, because a removed attribute can no longer lead to its
    // neighbour. The child loop below does the same.
    pugi::xml_attribute next = attribute.next_attribute();
    std::string lower = Lower(attribute.name());
    if (IsSecretName(attribute.name()) || (player && lower == "email")) node.remove_attribute(attribute);
    attribute = next;
  }
  for (pugi::xml_node child = node.first_child(); child;) {
    pugi::xml_node next = child.next_sibling();
    // An element with a secret name goes with its whole subtree; other elements are searched in
    // turn.
    if (child.type() == pugi::node_element && IsSecretName(child.name()))
      node.remove_child(child);
    else if (child.type() == pugi::node_element)
      DropSecrets(child, player);
    child = next;
  }
}

// UTC, as eight digits, a hyphen and six digits: 15 characters, well within the buffer. Names
// built with it sort by time.
std::string TimeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

// --- Report ---------------------------------------------------------------------------------------

FeedbackSection* FeedbackReport::GetSection(const std::string& title) {
  // The pointer looks into the vector, so it holds only until a section is added.
  for (auto& section : sections)
    if (section.title == title) return &section;
  return nullptr;
}

// Inserts before the first section with a greater order. With orders 0, 1 and 3, a new 2 goes
// before the 3, and a second 1 goes after the first.
FeedbackSection& FeedbackReport::AddSection(const std::string& title, int sortOrder) {
  auto at = std::find_if(sections.begin(), sections.end(),
                         [sortOrder](const FeedbackSection& section) { return section.sortOrder > sortOrder; });
  // The reference is good until the next insertion; the fields write their text through it at
  // once.
  return *sections.insert(at, FeedbackSection{title, sortOrder, {}});
}

// Returns false, with a log entry, when the file is missing, unreadable or past the limit; the
// report is then unchanged.
bool FeedbackReport::AttachFile(const std::string& name, const std::string& path) {
  auto data = ReadBounded(path, MaximumAttachmentBytes);
  if (!data) {
    LogUtil::LogMessage("Feedback: " + name + " could not be attached from " + path);
    return false;
  }
  AttachText(name, std::move(*data));
  return true;
}

void FeedbackReport::AttachText(const std::string& name, std::string data) {
  // Attaching under a name already used replaces the data, so each name stands once in the report.
  for (auto& attachment : attachments)
    if (attachment.name == name) {
      attachment.data = std::move(data);
      return;
    }
  attachments.push_back({name, std::move(data)});
}

const FeedbackAttachment* FeedbackReport::Attachment(const std::string& name) const {
  for (const auto& attachment : attachments)
    if (attachment.name == name) return &attachment;
  return nullptr;
}

// --- Fields ---------------------------------------------------------------------------------------

FeedbackReport& FeedbackFormField::Report() { return form ? form->report() : spare_; }

FeedbackSection& FeedbackFormField::Section() {
  FeedbackReport& report = Report();
  // Found by title first, so fields with the same title share one section and a repeated call
  // makes no second one.
  if (FeedbackSection* section = report.GetSection(sectionTitle)) return *section;
  return report.AddSection(sectionTitle, sortOrder);
}

void FeedbackAppVersionField::OnFormSubmitted() { Section().text = VersionManager::AppVersion(); }

void FeedbackContactField::OnFormOpened() {
  const std::string& stored = UD::shared()->email;
  // With no stored address the input is left alone, so a contact typed earlier survives a
  // reopening.
  if (UIInputField* input = _Contact.Get(); input && !stored.empty()) input->SetText(stored);
}

void FeedbackContactField::OnFormSubmitted() {
  // An empty input leaves the stored address untouched, and the section is still written, with
  // empty text.
  std::string contact;
  if (UIInputField* input = _Contact.Get(); input && !input->text.empty()) {
    contact = input->text;
    auto settings = UD::shared();
    settings->email = contact;
    // The address goes in the report even when the settings cannot be written.
    settings->Save();
  }
  Section().text = contact;
}

void FeedbackMessageField::OnFormOpened() {
  // Unlike the contact, the message starts empty at each opening.
  if (UIInputField* input = _Message.Get()) input->SetText("");
}

void FeedbackMessageField::OnFormSubmitted() {
  UIInputField* input = _Message.Get();
  Section().text = input ? input->text : std::string();
}

std::optional<std::string> FeedbackSubmitField::SettingsWithoutSecrets(const std::string& settingsXml) {
  pugi::xml_document document;
  // Text that is not XML, or whose root is not UserData, yields nothing at all, so the caller
  // never attaches it unfiltered.
  if (!document.load_buffer(settingsXml.data(), settingsXml.size()) ||
      std::string_view(document.document_element().name()) != "UserData")
    return std::nullopt;
  DropSecrets(document.document_element(), false);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  // The second pass works by value where DropSecrets works by name: it catches a known token
  // standing under a harmless name.
  return WithoutKnownSecrets(out.str());
}

std::string FeedbackSubmitField::WithoutKnownSecrets(std::string text) {
  auto settings = UD::shared();
  // The values come from the settings in memory, not from the text being filtered, so the same
  // pass serves the logs.
  std::vector<std::string> secrets = {settings->TokenId, settings->cloudWebAPIKey, settings->betaCloudWebAPIKey,
                                      settings->EmailAPIKey()};
  if (auto refresh = settings->RefreshToken()) secrets.push_back(*refresh);
  for (const std::string& secret : secrets) {
    // A very short value would blot out ordinary text; tokens are long.
    if (secret.size() < 8) continue;
    // The search resumes where the replacement was put, so further copies in the text are replaced
    // as well.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
      text.replace(at, secret.size(), "[removed]");
  }
  return text;
}

void FeedbackSubmitField::OnFormSubmitted() {
  FeedbackReport& report = Report();
  // Nothing thrown while gathering files may leave this method, or Submit would never write the
  // zip. The logs have their own block below, so they are still tried after a failure here.
  try {
    auto settings = UD::shared();
    auto header = GD::GameHeader();
    // The header of an open multiplayer game decides first; without one, LastGameWas2P chooses
    // between Online and Solo.
    GameType gameType = GameType::Solo;
    if (GD::IsMultiPlayerGame() && header)
      gameType = header->gameType;
    else if (settings->LastGameWas2P())
      gameType = GameType::Online;

    int slot = 0;
    std::string gameName;
    std::string savePath;
    if (gameType == GameType::Solo) {
      auto game = GameData::Instance();
      slot = game ? game->saveSlot1P : 0;
      // Slots count from 1. The current game's slot is preferred, then the last one played; if
      // neither is valid, savePath stays empty and the back-ups are skipped too.
      if (slot < 1) slot = settings->lastGameID_1P;
      if (slot >= 1) {
        savePath = FileManager::PathForSaveSlot(slot);
        if (PathUtil::FileExists(savePath)) report.AttachFile(FileManager::SaveNameForSlot(slot), savePath);
      }
    } else {
      // The open game's name, else the last one remembered; an empty name means there is no save
      // to look for.
      gameName = header && GD::IsMultiPlayerGame() ? header->gameName : settings->lastGameID_2P.value_or("");
      if (!gameName.empty()) {
        savePath = FileManager::PathForMultiPlayerGame(GameType::Online, gameName);
        // Caught on the spot, so that a failure with this save still lets the settings and
        // back-ups follow.
        try {
          if (!report.AttachFile(FileManager::SaveNameForMultiPlayerGame(gameName), savePath))
            LogUtil::LogMessage("Feedback: the online game's save is not attached");
        } catch (const std::exception& e) {
          LogUtil::LogException(e);
        }
      }
    }

    std::string settingsPath = FileManager::PathForUserData();
    if (PathUtil::FileExists(settingsPath)) {
      // The settings file has its own size limit, taken from UserData.
      auto text = ReadBounded(settingsPath, UserData::MaximumFileSize);
      // An unreadable file and a failed filtering both end in an empty result, and then nothing is
      // attached.
      auto cleaned = text ? SettingsWithoutSecrets(*text) : std::nullopt;
      if (cleaned)
        report.AttachText(FileManager::UserDataFileName(), std::move(*cleaned));
      else
        LogUtil::LogMessage("Feedback: the settings file could not be read, not attached");
    }

    // Back-ups are looked for only beside a save that exists: no folder is made for them.
    bool hasGame = !savePath.empty() && PathUtil::DirExists(PathUtil::DirName(savePath));
    if (hasGame) {
      std::string prefix = gameType == GameType::Solo ? FileManager::PrefixSaveNameForSlot(slot)
                                                      : FileManager::PrefixSaveNameForMultiPlayerGame(gameName);
      int steps = VersionManager::IsBetaVersion() ? 80 : 40;
      // Goes down from the number of files found. With three files it tries numbers 3, 2, 1 and 0,
      // then stops; with a hundred and 40 steps it covers 100 down to 61.
      for (int i = 0; i < steps; ++i) {
        // Inside the loop, so one back-up that fails does not cost the others.
        try {
          std::string folder = FileManager::SaveDataBackUpDocDirectory(slot, gameName, gameType);
          auto files = PathUtil::GetAllFilesNameFromPath(folder, false);
          int n = files ? int(files->size()) : 0;
          if (i > n) break;
          std::string file = PathUtil::Combine(folder, PathData::TempSaveFilePrefix + std::to_string(n - i) + ".xml");
          // Gaps in the numbering are passed over. The number goes into the attachment name, since
          // a repeated name would replace the earlier back-up.
          if (PathUtil::FileExists(file)) report.AttachFile(prefix + "-" + std::to_string(n - i) + ".xml", file);
        } catch (const std::exception& e) {
          LogUtil::LogException(e);
        }
      }
    }
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
  try {
    for (auto [path, name] : {std::pair{FileManager::PathForTechnicalLog(), "Technical.log"},
                              std::pair{FileManager::PathForTechnicalLogPrevious(), "PreviousTechnical.log"}}) {
      if (!PathUtil::FileExists(path)) continue;
      // A log past the limit is left out whole, not shortened.
      if (auto text = ReadBounded(path, FeedbackReport::MaximumAttachmentBytes))
        report.AttachText(name, WithoutKnownSecrets(std::move(*text)));
    }
  } catch (...) {
  }
}

// --- The window -------------------------------------------------------------------------------------

namespace {

// Makes two siblings, a localised heading and the input beneath it, and returns the input so that
// the field component can refer to it.
UIInputField* FormInput(SceneObject* parent, const char* name, const char* key) {
  auto title = SceneObject::Create(std::string(name) + "Title", parent);
  auto* label = title->AddComponent<UITextLabel>();
  label->fontSize = 18;
  title->AddComponent<UILocalizedText>()->key = key;
  auto* input = SceneObject::Create(name, parent)->AddComponent<UIInputField>();
  input->preferredSize = {600, 40};
  input->maxLength = 2000;
  return input;
}

// The click is left unbound because the form component does not exist yet when the buttons are
// made.
UIButton* FormButton(SceneObject* parent, const char* name, const char* key) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {220, 46};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

}  // namespace

FeedbackFormViewController* FeedbackFormViewController::Build(SceneObject* parent) {
  auto window = SceneObject::Create("FeedbackForm", parent);
  // Show does nothing on an active window, so the form has to start inactive for its first opening
  // to prepare the fields.
  window->SetActive(false);
  auto* panel = window->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {660, 0};

  auto titleBg = SceneObject::Create("TitleBg", window.get());
  auto* band = titleBg->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 46;
  auto title = SceneObject::Create("Title", titleBg.get());
  auto* titleText = title->AddComponent<UITextLabel>();
  titleText->alignment = UITextAlignment::Centre;
  titleText->bold = true;
  titleText->fontSize = 24;
  titleText->margin = 10;
  title->AddComponent<UILocalizedText>()->key = "Feedback_Form_Title";

  // The field components share this one object below the window, where Fields() finds them.
  auto fields = SceneObject::Create("Fields", window.get());
  auto* message = fields->AddComponent<FeedbackMessageField>();
  message->sectionTitle = "Message";
  // The sort orders fix the sequence of sections in the report, independently of the order in
  // which the fields are called.
  message->sortOrder = 0;
  message->_Message = FormInput(fields.get(), "_Message", "Feedback_Form_Message");
  auto* contact = fields->AddComponent<FeedbackContactField>();
  contact->sectionTitle = "Contact";
  contact->sortOrder = 1;
  contact->_Contact = FormInput(fields.get(), "_Contact", "Feedback_Form_Contact");
  auto* version = fields->AddComponent<FeedbackAppVersionField>();
  version->sectionTitle = "Version";
  version->sortOrder = 2;
  auto* versionText = SceneObject::Create("Version", fields.get())->AddComponent<UITextLabel>();
  versionText->text = VersionManager::DisplayedVersionString();
  versionText->fontSize = 16;
  auto* submit = fields->AddComponent<FeedbackSubmitField>();
  submit->sectionTitle = "Attachments";
  submit->sortOrder = 3;

  auto status = SceneObject::Create("_Status", window.get());
  auto* statusText = status->AddComponent<UITextLabel>();
  statusText->fontSize = 17;
  statusText->color = {0.95f, 0.80f, 0.45f, 1};

  auto buttons = SceneObject::Create("Buttons", window.get());
  buttons->AddComponent<UIHorizontalLayout>()->spacing = 16;
  UIButton* send = FormButton(buttons.get(), "Send", "Feedback_Form_Send");
  UIButton* close = FormButton(buttons.get(), "Close", "Feedback_Form_Close");

  // Comes after the fields and buttons, as the bindings below need the finished form. The fields
  // learn of it later, through Fields().
  auto* form = window->AddComponent<FeedbackFormViewController>();
  form->_Status = statusText;
  BindClick(send, form, &FeedbackFormViewController::Submit);
  BindClick(close, form, &FeedbackFormViewController::Close);
  // The panel and the form share one object: the panel withdraws this before the form goes.
  panel->onEscape = [form] { form->Close(); };
  return form;
}

void FeedbackFormViewController::Open(FeedbackFormViewController* form) {
  if (form) form->Show();
}

void FeedbackFormViewController::Awake() {
  // The key the feedback panel names opens the form wherever shortcuts act.
  engine::Handle<SceneObject> alive = Object()->GetHandle();
  // The id returned here is what OnDestroy needs to withdraw the shortcut.
  shortcut_ = UIKeyShortcuts::Add(SDL_SCANCODE_F12, [this, alive] {
    if (alive) Show();
  });
}

void FeedbackFormViewController::OnDestroy() {
  if (shortcut_) UIKeyShortcuts::Remove(shortcut_);
  // Zero means no shortcut is registered, so a second call removes nothing.
  shortcut_ = 0;
}

std::vector<FeedbackFormField*> FeedbackFormViewController::Fields() const {
  auto fields = engine::SceneObjectExtensions::GetComponentsInChildren<FeedbackFormField>(Object());
  // Each lookup links the fields to this form. Without the link a field's Report() would be its
  // own spare one, and what it writes would never reach the zip.
  for (FeedbackFormField* field : fields) field->form = const_cast<FeedbackFormViewController*>(this);
  return fields;
}

void FeedbackFormViewController::SetStatus(std::string text) {
  // The text is kept here as well, so the status is known even when the label is gone.
  status_ = std::move(text);
  if (UITextLabel* label = _Status.Get()) label->text = status_;
}

void FeedbackFormViewController::Show() {
  // Pressing the shortcut while the form is open must not run the opening again, which would empty
  // a half-written message.
  if (Object()->ActiveSelf()) return;
  report_ = FeedbackReport();
  SetStatus("");
  Object()->SetActive(true);
  for (FeedbackFormField* field : Fields()) field->OnFormOpened();
}

void FeedbackFormViewController::Close() {
  PlayClickSound();
  // The fields are told while the window is still active. The window is only hidden, and Show
  // prepares it anew.
  for (FeedbackFormField* field : Fields()) field->OnFormClosed();
  Object()->SetActive(false);
}

void FeedbackFormViewController::Submit() {
  PlayClickSound();
  // Started afresh at each submission, so a second try does not carry over attachments from the
  // first.
  report_ = FeedbackReport();
  for (FeedbackFormField* field : Fields()) field->OnFormSubmitted();
  // Written before the address is even looked at, so the player has a file to pass on if nothing
  // can be sent.
  lastZipPath_ = WriteZip(report_, PathUtil::GameFolder());
  if (lastZipPath_.empty()) {
    SetStatus(L::Str("Feedback_Form_NotWritten"));
    return;
  }
  std::string address = UD::shared()->feedbackUploadAddress;
  if (address.empty() || !HttpClient::IsWebAddress(address)) {
    // The path is escaped because the label reads markup, and a folder name may contain its
    // special characters.
    SetStatus(L::Str("Feedback_Form_NotConfigured") + "\n" + RichText::Escape(lastZipPath_));
    return;
  }
  auto zip = PathUtil::ReadFile(lastZipPath_);
  if (!zip) {
    SetStatus(L::Str("Feedback_Form_NotWritten"));
    return;
  }
  SetStatus(L::Str("Feedback_Form_Sending"));
  engine::Handle<SceneObject> alive = Object()->GetHandle();
  // Copied for the callback, since another submission may change lastZipPath_ before the answer
  // arrives.
  std::string path = lastZipPath_;
  HttpClient::Post(address, std::move(*zip), "application/zip", [this, alive, path](const HttpClient::Response& r) {
    // Uses only the response and the captured path, so a failure is logged even when the form no
    // longer exists.
    if (!r.ok())
      LogUtil::LogMessage("Feedback: the report could not be sent (" +
                          (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error) + "), kept as " + path);
    // From here on members are used, which needs the form to be alive.
    if (!alive) return;
    if (r.ok())
      SetStatus(L::Str("Feedback_Form_Sent"));
    else
      SetStatus(L::Str("Feedback_Form_SendFailed") + "\n" + RichText::Escape(path));
  });
}

std::string FeedbackFormViewController::WriteZip(const FeedbackReport& report, const std::string& folder) {
  PathUtil::CreateDir(folder);
  std::string path = PathUtil::Combine(folder, "Feedback-" + TimeStamp() + ".zip");
  int error = 0;
  // Creates the file if it is missing and discards the contents of one already there.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    LogUtil::LogMessage("Feedback: the zip " + path + " could not be opened (" + std::to_string(error) + ")");
    return {};
  }
  // An entry that cannot be added is logged; the others still go in.
  auto add = [&](const std::string& name, const std::string& data) {
    // The final 0 tells libzip not to free the buffer: the strings still belong to the report.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // libzip takes over the source only when the entry is added, so after a failure it has to be
      // freed here.
      if (source) zip_source_free(source);
      LogUtil::LogMessage("Feedback: " + name + " could not be added to the zip");
    }
  };
  // The report's texts stay alive until the archive is closed, which is when libzip reads them.
  for (const FeedbackSection& section : report.sections) add(ToSafeFileName(section.title) + ".txt", section.text);
  // Attachments follow the sections. An entry whose name is already in the archive is overwritten.
  for (const FeedbackAttachment& attachment : report.attachments) add(ToSafeFileName(attachment.name), attachment.data);
  // A failed close leaves the archive open: its error text must be read first, and then
  // zip_discard releases it without writing.
  if (zip_close(archive) != 0) {
    LogUtil::LogMessage(std::string("Feedback: the zip could not be written: ") + zip_strerror(archive));
    zip_discard(archive);
    return {};
  }
  return path;
}
