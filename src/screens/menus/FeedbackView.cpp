// The feedback panel: the support e-mail, the links to the game's pages, the form's key; the feedback button and the
// survey.
#include "screens/menus/FeedbackView.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "online/CloudServices.h"
#include "online/HttpClient.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "screens/menus/FeedbackForm.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/IHudOperations.h"
#include "widgets/RichText.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// A plain address: one "@" between a local part and a domain of the usual characters, so that
// nothing but the address reaches the mail link.
bool IsMailAddress(const std::string& address) {
  // Checks the shape only: a domain without a dot passes, and nothing tests whether the mailbox
  // exists. UpdateLabels and MailLink both rely on this one function, so the address shown on the
  // panel and the address that can be mailed follow the same rule.
  std::size_t at = address.find('@');
  // Four refusals: no "@" at all, an empty local part, an empty domain, or a second "@". For
  // "name@", at is 4 and the size is 5, so at + 1 >= 5 refuses it. An empty string fails on the
  // first test.
  if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
    return false;
  // The parameter is unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  auto local = [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
  };
  auto domain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
  return std::all_of(address.begin(), address.begin() + std::ptrdiff_t(at), local) &&
         std::all_of(address.begin() + std::ptrdiff_t(at) + 1, address.end(), domain);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  // When the text is all white space the loop above has already emptied it, so this one stops at
  // once and substr(0) gives an empty string. start never passes the size, so substr cannot throw.
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// The label is returned without text; Build hands it to the view, and UpdateLabels fills it.
UITextLabel* Line(SceneObject* parent, const char* name) {
  auto* label = SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = 20;
  return label;
}

// The caption is set through a localization key rather than as text, and the click is bound later
// by Build, once the view exists.
UIButton* LinkButton(SceneObject* parent, const char* name, const char* key) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {250, 46};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

}  // namespace

// True only when the address passes the web check and the system call reports success. GoToPatreon
// and GoToSurvey depend on this result before they grant an achievement.
bool OpenWebAddress(const std::string& address) {
  if (!HttpClient::IsWebAddress(address)) {
    LogUtil::LogMessage("Feedback: no web address set for this link, not opened");
    return false;
  }
  return engine::Screen::OpenURL(address);
}

FeedbackView* FeedbackView::Build(SceneObject* parent, FeedbackFormViewController* form) {
  auto panelObject = SceneObject::Create("FeedbackView", parent);
  // The panel starts hidden; Open is what makes it active.
  panelObject->SetActive(false);
  panelObject->AddComponent<RectTransform>();
  auto* panel = panelObject->AddComponent<UIPanel>();
  panel->padding = 28;
  panel->backgroundPicture = "UI_Fond_OptionsMenu";

  auto titleBg = SceneObject::Create("TitleBg", panelObject.get());
  auto* band = titleBg->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 54;
  auto title = SceneObject::Create("Title", titleBg.get());
  auto* titleText = title->AddComponent<UITextLabel>();
  titleText->bold = true;
  titleText->fontSize = 30;
  titleText->margin = 10;
  titleText->alignment = UITextAlignment::Centre;
  title->AddComponent<UILocalizedText>()->key = "Feedback_Title";

  UITextLabel* email = Line(panelObject.get(), "_TextEmail");
  auto mailRow = SceneObject::Create("Mail", panelObject.get());
  mailRow->AddComponent<UIHorizontalLayout>()->spacing = 16;
  UIButton* mail = LinkButton(mailRow.get(), "EmailUs", "Feedback_EmailUs");
  UIButton* formButton = LinkButton(mailRow.get(), "Form", "Feedback_OpenForm");
  UITextLabel* key = Line(panelObject.get(), "_TextF10");

  auto linkRow = SceneObject::Create("Links", panelObject.get());
  auto* grid = linkRow->AddComponent<UIGridLayout>();
  grid->cellSize = {250, 46};
  grid->spacing = {16, 12};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  // The seven entries of the table fill a row of four and a row of three. Four columns take 4 ×
  // 250 + 3 × 16 = 1048 units of width, so a wider cell or another column needs a wider panel.
  grid->constraintCount = 4;
  // One row per link: the object's name, its caption key, the UserData member holding the address,
  // and the click handler. A new link needs a row here and a handler that opens the same member.
  struct Link {
    const char* name;
    const char* key;
    std::string UserData::*address;
    void (FeedbackView::*operation)();
  };
  const Link table[] = {
      {"Forum", "Feedback_Forum", &UserData::forumAddress, &FeedbackView::OpenForum},
      {"Community", "Feedback_Community", &UserData::communityAddress, &FeedbackView::GoToDiscord},
      {"Donation", "Feedback_Donation", &UserData::donationAddress, &FeedbackView::GoToPatreon},
      {"Survey", "Feedback_Survey", &UserData::surveyAddress, &FeedbackView::GoToSurvey},
      {"MailingList", "Feedback_MailingList", &UserData::mailingListAddress,
       &FeedbackView::GoToMailingListSubscription},
      {"Facebook", "Feedback_Facebook", &UserData::facebookAddress, &FeedbackView::GoToFaceBook},
      {"Twitter", "Feedback_Twitter", &UserData::twitterAddress, &FeedbackView::GoToTwitter},
  };
  // The buttons are kept with their rows because the view they are bound to is only added further
  // down.
  std::vector<std::pair<UIButton*, Link>> made;
  for (const Link& link : table) made.emplace_back(LinkButton(linkRow.get(), link.name, link.key), link);
  UIButton* back = LinkButton(panelObject.get(), "Back", "Settings_Back");

  auto* view = panelObject->AddComponent<FeedbackView>();
  view->_TextEmail = email;
  view->_TextF10 = key;
  view->_Form = form;
  BindClick(mail, view, &FeedbackView::EmailUs);
  BindClick(formButton, view, &FeedbackView::OpenFeedbackForm);
  BindClick(back, view, &FeedbackView::OnMainMenu);
  for (auto& [button, link] : made) {
    // Stores the pointer to the member, not the address itself, so UpdateLinks reads the current
    // value each time.
    view->links.emplace_back(button, link.address);
    BindClick(button, view, link.operation);
  }
  // The labels are assigned after AddComponent, so any earlier UpdateLabels on this view had
  // nothing to write to; this call gives them their first text.
  view->UpdateLabels();
  return view;
}

void FeedbackView::Open(FeedbackView* view) {
  if (!view || !view->Object()) return;
  view->Object()->SetActive(true);
}

void FeedbackView::Awake() {
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &FeedbackView::UpdateLabels);
  subscribed_ = true;
  UpdateLabels();
}

void FeedbackView::OnEnable() {
  UpdateLabels();
  UpdateLinks();
}

void FeedbackView::OnDestroy() {
  // TryGet rather than GetOrCreate, so that tearing down the panel does not create the event
  // object anew. The flag skips the removal when Awake never ran.
  std::shared_ptr<OptionGameEvent> options;
  if (subscribed_ && GE::TryGet(options)) options->onLanguageChanged.Remove(this, &FeedbackView::UpdateLabels);
  subscribed_ = false;
  _TextEmail = nullptr;
  _TextF10 = nullptr;
}

void FeedbackView::UpdateLabels() {
  const std::string& support = UD::shared()->supportEmail;
  if (UITextLabel* line = _TextEmail.Get())
    line->text = IsMailAddress(support) ? L::Str("Feedback_Email") + " (" + RichText::Escape(support) + ")"
                                        : L::Str("Feedback_NoSupportAddress");
  if (UITextLabel* line = _TextF10.Get())
    line->text = L::Str(ScreenUtil::IsMobile() ? "Feedback_F12_Mobile" : "Feedback_F12");
}

void FeedbackView::UpdateLinks() {
  auto settings = UD::shared();
  // Only an empty address hides its button. Whether a filled one is a web address is decided on
  // the click, in OpenWebAddress.
  for (auto& [button, address] : links)
    if (UIButton* shown = button.Get()) shown->Object()->SetActive(!((*settings).*address).empty());
}

std::string FeedbackView::MyEscapeURL(std::string_view text) { return FileManager::MyEscapeURL(text); }

std::string FeedbackView::DeviceModel() {
  // Linux names the machine's model in its firmware tables; a machine without them is a desktop.
  if (auto model = PathUtil::ReadFile("/sys/class/dmi/id/product_name")) {
    // At most 200 characters of the model name are kept, then the trailing line break is trimmed.
    // A blank name falls through to "Desktop".
    std::string trimmed = Trimmed(model->substr(0, 200));
    if (!trimmed.empty()) return trimmed;
  }
  return "Desktop";
}

std::string FeedbackView::OperatingSystem() {
  // uname gives the kernel's name and release, not the name of the distribution. If the call
  // fails, the mail still carries a plain "Linux".
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release;
}

// The text is left unescaped here; MailLink escapes the body as a whole, so escaping a part of it
// here would do it twice.
std::string FeedbackView::MailBody() {
  return "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + DeviceModel() +
         "\n\nOS: " + OperatingSystem() + "\n\nApp Version " + VersionManager::DisplayedVersionString() +
         "\n\n________";
}

std::string FeedbackView::MailLink() {
  const std::string& support = UD::shared()->supportEmail;
  // An empty result tells EmailUs that there is nothing to open.
  if (!IsMailAddress(support)) return {};
  return "mailto:" + support + "?subject=" + MyEscapeURL(MailSubject) + "&body=" + MyEscapeURL(MailBody());
}

void FeedbackView::EmailUs() {
  PlayClickSound();
  std::string link = MailLink();
  if (link.empty()) {
    LogUtil::LogMessage("Feedback: no support address set, no e-mail opened");
    return;
  }
  // The one place a mail link is opened; every other link must be a web address.
  engine::Screen::OpenURL(link);
}

void FeedbackView::OpenForum() {
  PlayClickSound();
  OpenWebAddress(UD::shared()->forumAddress);
}

void FeedbackView::GoToDiscord() {
  PlayClickSound();
  OpenWebAddress(UD::shared()->communityAddress);
}

void FeedbackView::GoToFaceBook() {
  PlayClickSound();
  OpenWebAddress(UD::shared()->facebookAddress);
}

void FeedbackView::GoToTwitter() {
  PlayClickSound();
  OpenWebAddress(UD::shared()->twitterAddress);
}

void FeedbackView::GoToPatreon() {
  PlayClickSound();
  // The achievement stands for the page having opened; nothing here knows whether a donation was
  // made.
  if (OpenWebAddress(UD::shared()->donationAddress)) UD::AddAchievementAndSave("Patreon");
}

void FeedbackView::GoToSurvey() {
  PlayClickSound();
  if (OpenWebAddress(UD::shared()->surveyAddress)) UD::AddAchievementAndSave(UserData::Achievement_SURVEY);
}

void FeedbackView::GoToMailingListSubscription() { OpenWebAddress(UD::shared()->mailingListAddress); }

void FeedbackView::OpenFeedbackForm() {
  PlayClickSound();
  FeedbackFormViewController::Open(_Form.Get());
}

void FeedbackView::OnMainMenu() {
  PlayClickSound();
  // A set callback replaces the default, so it must hide the panel itself if that is wanted.
  if (onMainMenu)
    onMainMenu();
  else if (Object())
    Object()->SetActive(false);
}

// --- Feedback button and survey ----------------------------------------------------------------------

CommandPanelButtonNotification* FeedbackButton::badge() {
  // Looked up on first use and kept. While no badge is found the search repeats on each call and
  // null is returned, which both callers check.
  if (!badge_) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelButtonNotification>(Object());
    if (!found.empty()) badge_ = found.front();
  }
  return badge_.Get();
}

void FeedbackButton::Start() {
  GE::GetOrCreate<UserGameEvent>()->onAchievement.Add(this, &FeedbackButton::UpdateNotification);
  subscribed_ = true;
}

void FeedbackButton::OnEnable() { ShowNotification(false); }

void FeedbackButton::OnDestroy() {
  std::shared_ptr<UserGameEvent> user;
  if (subscribed_ && GE::TryGet(user)) user->onAchievement.Remove(this, &FeedbackButton::UpdateNotification);
  subscribed_ = false;
}

// Runs on every achievement event, whichever achievement it was, and only ever turns the badge
// off.
void FeedbackButton::UpdateNotification() { ShowNotification(false); }

void FeedbackButton::ShowNotification(bool state) {
  if (CommandPanelButtonNotification* shown = badge()) shown->Show(state);
}

void FeedbackButton::SetNotification(int number) {
  if (CommandPanelButtonNotification* shown = badge()) shown->Set(number);
}
