// The credits panel.
#include "screens/menus/CreditsView.h"

#include "infra/ImageUtil.h"
#include "screens/menus/FeedReaderGUI.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Builds the credits panel and switches it between the credits text and the privacy text, while
// the news view opens and closes independently of that mode. Build makes the tree inactive and
// gives the view its handles; Open activates it, and OnEnable then closes the news and refreshes.
// Tab clicks reach SetMode, which stores the mode and lets UpdateView set buttons and panels.
// FindNamed searches depth first below the given object, without testing that object itself, and
// returns null when no name matches; newsReader keeps its result in a handle.
SceneObject* FindNamed(SceneObject* object, std::string_view name) {
  if (!object) return nullptr;
  for (const auto& child : object->Children()) {
    if (child->Name() == name) return child.get();
    if (SceneObject* found = FindNamed(child.get(), name)) return found;
  }
  return nullptr;
}

// The label is given as a localisation key, not as text. The click is bound later in Build, since
// the view does not exist yet when the tabs are made.
UIButton* Tab(SceneObject* parent, const char* name, const char* key) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {240, 46};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

// Returns the outer object, the one UpdateView switches; the text sits in a child and goes with
// it.
SceneObject* TextPanel(SceneObject* parent, const char* name, const char* key) {
  auto panel = SceneObject::Create(name, parent);
  auto text = SceneObject::Create("Text", panel.get());
  text->AddComponent<UITextLabel>()->fontSize = 20;
  text->AddComponent<UILocalizedText>()->key = key;
  return panel.get();
}

}  // namespace

CreditsView* CreditsView::Build(SceneObject* parent) {
  auto panelObject = SceneObject::Create("CreditsView", parent);
  // Made inactive before any component is added; Open is what activates it.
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
  title->AddComponent<UILocalizedText>()->key = "Credits_Title";

  auto tabs = SceneObject::Create("Tabs", panelObject.get());
  tabs->AddComponent<UIHorizontalLayout>()->spacing = 16;
  UIButton* credits = Tab(tabs.get(), "_CreditsButton", "Credits_Credits");
  UIButton* privacy = Tab(tabs.get(), "_PrivacyButton", "Credits_Privacy");
  UIButton* news = Tab(tabs.get(), "News", "Credits_News");
  UIButton* back = Tab(tabs.get(), "Back", "Settings_Back");

  SceneObject* creditPanel = TextPanel(panelObject.get(), "_CreditPanel", "Credits_Text");
  SceneObject* privacyPanel = TextPanel(panelObject.get(), "_PrivacyPanel", "Credits_PrivacyText");
  // Hidden from the start, so that opening the credits downloads nothing until the news is asked for.
  FeedReaderGUI::Build(panelObject.get(), NewsReaderName);

  // Added after the children, because the handles below and the click bindings need both sides to
  // exist.
  auto* view = panelObject->AddComponent<CreditsView>();
  view->_CreditsButton = credits;
  view->_PrivacyButton = privacy;
  view->_CreditPanel = creditPanel->GetHandle();
  view->_PrivacyPanel = privacyPanel->GetHandle();
  BindClick(credits, view, &CreditsView::OnCredits);
  BindClick(privacy, view, &CreditsView::OnPrivacy);
  BindClick(news, view, &CreditsView::OnNews);
  BindClick(back, view, &CreditsView::OnMainMenu);
  return view;
}

void CreditsView::Open(CreditsView* view) {
  // The mode is not reset: a panel left on the privacy text opens on the privacy text again.
  if (view && view->Object()) view->Object()->SetActive(true);
}

SceneObject* CreditsView::newsReader() {
  // Searches only while the handle is empty, so the tree is not walked at each click.
  if (!_NewsReader)
    if (SceneObject* found = FindNamed(Object(), NewsReaderName)) _NewsReader = found->GetHandle();
  return _NewsReader.Get();
}

void CreditsView::OnEnable() {
  // The news view starts closed at every opening, even if it was open when the panel was last
  // hidden.
  if (SceneObject* news = newsReader()) news->SetActive(false);
  UpdateView();
}

void CreditsView::OnDestroy() {
  _CreditsButton = nullptr;
  _PrivacyButton = nullptr;
  _CreditPanel = {};
  _PrivacyPanel = {};
  _NewsReader = {};
}

void CreditsView::SetMode(CreditMode mode) {
  _Mode = mode;
  UpdateView();
}

void CreditsView::UpdateView() {
  // The current mode's button is hidden and its panel shown: in Privacy mode that leaves
  // _CreditsButton and _PrivacyPanel.
  if (UIButton* button = _CreditsButton.Get()) button->Object()->SetActive(_Mode != CreditMode::Credits);
  if (UIButton* button = _PrivacyButton.Get()) button->Object()->SetActive(_Mode != CreditMode::Privacy);
  if (SceneObject* panel = _CreditPanel.Get()) panel->SetActive(_Mode == CreditMode::Credits);
  if (SceneObject* panel = _PrivacyPanel.Get()) panel->SetActive(_Mode == CreditMode::Privacy);
}

void CreditsView::OnCredits() {
  PlayClickSound();
  SetMode(CreditMode::Credits);
}

void CreditsView::OnPrivacy() {
  PlayClickSound();
  SetMode(CreditMode::Privacy);
}

void CreditsView::OnNews() {
  PlayClickSound();
  // _Mode stays as it is, so closing the news brings back the same text. Showing the view is also
  // what makes the feed reader start its download.
  if (SceneObject* news = newsReader()) news->SetActive(!news->ActiveSelf());
}

void CreditsView::OnMainMenu() {
  PlayClickSound();
  // With a callback set, hiding this panel is left entirely to the callback.
  if (onMainMenu)
    onMainMenu();
  else if (Object())
    Object()->SetActive(false);
}
