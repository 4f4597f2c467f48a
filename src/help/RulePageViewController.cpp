// The rulebook window.
#include "help/RulePageViewController.h"

#include <algorithm>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/Input.h"
#include "engine/SceneObjectExtensions.h"
#include "help/RulePages.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/SceneViews.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/LinkHandlers.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// The light colour of the text on the dark grounds: the title band and the page counter of the
// left menu.
const Color kParchment{0.95f, 0.90f, 0.78f, 1};

// True from the start of a game and also once it is over. OnEnable and UpdateView use it to keep
// the tutorials out of reach in both cases.
bool GameBegunOrEnded() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  return runtime->gameBegan() || runtime->gameEnded();
}

void SetShown(const engine::Handle<SceneObject>& object, bool state) {
  // An empty handle is passed over, and an object already in the wanted state is left alone, so
  // repeated calls from UpdateView do not switch it again. The object's own flag is compared, not
  // whether its parents are visible.
  if (object && object->ActiveSelf() != state) object->SetActive(state);
}

template <class T>
T* FindAbove(const engine::Component* component) {
  // The search starts at the component's own object and climbs to the root, so the nearest match
  // wins. The result is null when nothing above carries a T.
  for (SceneObject* object = component->Object(); object; object = object->Parent())
    if (auto* found = object->GetComponent<T>()) return found;
  return nullptr;
}

UIButton* Button(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = size;
  button->fontSize = 19;
  button->tint = ImageUtil::colorMainThemeBrown;
  // With an empty key no UILocalizedText is added, and the button gets no text from here.
  if (!key.empty()) object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

// Ties a section to the object names of its panel and its bottom button and to the text key of
// that button.
struct SectionLayout {
  RuleModeType mode;
  const char* panel;
  const char* button;
  const char* buttonKey;
};

// The order is that of the bottom buttons, and Build pairs each entry by index with a handler in
// its goTo array. Reordering one without the other would make a button open the wrong section.
constexpr SectionLayout kSections[5] = {
    {RuleModeType::Basics, "_basePanel", "_buttonBase", "Help_Menu_BasicRules"},
    {RuleModeType::Tutorial, "_tutoPanel", "_buttonTuto", "Help_Menu_Tutorial"},
    {RuleModeType::Tables, "_tablePanel", "_buttonTables", "Help_Menu_Tables"},
    {RuleModeType::Naval, "_navalPanel", "_buttonNaval", "Help_Menu_Naval"},
    {RuleModeType::Campaign, "_campaignPanel", "_buttonCampaign", "Help_Menu_CampaignRules"},
};

// Which chapters stand in which panel, in the order of their buttons.
std::vector<RuleType> ChaptersOf(RuleModeType mode) {
  using R = RuleType;
  // Tutorial falls to the default and gives an empty list, because its buttons start scenarios and
  // Build takes them from kTutorials.
  switch (mode) {
    case RuleModeType::Basics:
      return {R::Rule_LandUnits,
              R::Rule_Map,
              R::Rule_Move,
              R::Rule_Overrun,
              R::Rule_ForcedMarching,
              R::Rule_Supply,
              R::Rule_Attrition,
              R::Rule_LandAttack,
              R::Rule_RetreatAdvance,
              R::Rule_JoinBattle,
              R::Rule_Entrenchment,
              R::Rule_AssaultSiege,
              R::Rule_LeaderCasualties,
              R::Rule_Prison,
              R::Rule_Optional,
              R::Rule_MultiPlayer,
              R::Rule_Mobile};
    case RuleModeType::Tables:
      return {R::Table_LandCombat, R::Table_ForcedMarching, R::Table_Attrition, R::Table_TerrainEffects,
              R::Table_NavalCombat};
    case RuleModeType::Naval:
      return {R::Rule_NavalUnits,  R::Rule_NavalMove,      R::Rule_Transport,         R::Rule_NavalBattle,
              R::Rule_NavalDamage, R::Rule_NavalAttrition, R::Rule_NavalInterception, R::Rule_Blockade,
              R::Rule_Nelson,      R::Rule_OverseasSupply};
    case RuleModeType::Campaign:
      return {R::Rule_Production, R::Rule_Conquest,   R::Rule_Nation, R::Rule_Diplomacy,
              R::Rule_Alliance,   R::Rule_ForeignWar, R::Rule_France};
    default:
      return {};
  }
}

// The tutorials in the order they teach.
constexpr ScenarioTitle kTutorials[12] = {
    ScenarioTitle::Tutorial_Movement,   ScenarioTitle::Tutorial_Overrun,      ScenarioTitle::Tutorial_ForcedMarching,
    ScenarioTitle::Tutorial_Supply,     ScenarioTitle::Tutorial_Attrition,    ScenarioTitle::Tutorial_LandAttack,
    ScenarioTitle::Tutorial_LandCombat, ScenarioTitle::Tutorial_Retreat,      ScenarioTitle::Tutorial_JoinBattle,
    ScenarioTitle::Tutorial_Assault,    ScenarioTitle::Tutorial_Entrenchment, ScenarioTitle::Tutorial_LeaderCasualties};

SceneObject* SectionPanel(SceneObject* list, const char* name) {
  auto panel = SceneObject::Create(name, list);
  // Three fixed columns, so the 17 chapters of Basics make six rows, the last with two buttons.
  // The width comes to 3 x 390 + 2 x 14 = 1198.
  auto* grid = panel->AddComponent<UIGridLayout>();
  grid->cellSize = {390, 58};
  grid->spacing = {14, 10};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  return panel.get();
}

RuleSectionButton* SectionButton(SceneObject* panel, const std::string& name, const std::string& key) {
  // The key serves as the button's text key. The caller sets ruleType or scenarioTitle on the
  // returned component, and GoToRule reads them when the button is clicked.
  UIButton* button = Button(panel, name, key, {380, 54});
  // The badge starts hidden; RuleSectionButton::OnEnable decides whether to show it and with what
  // number.
  SceneObject::Create("Badge", button->Object())->AddComponent<CommandPanelButtonNotification>()->Show(false);
  auto* section = button->Object()->AddComponent<RuleSectionButton>();
  BindClick(button, section, &RuleSectionButton::GoToRule);
  return section;
}

}  // namespace

// --- The window -----------------------------------------------------------------------------------

void RulePageViewController::OnEscape() {
  // During a game the base class handles the key. Otherwise the window goes back to the main menu,
  // if there is a HUD to show it.
  if (GE::GetOrCreate<RuntimeGameEvent>()->gameBegan()) {
    BaseViewController::OnEscape();
    return;
  }
  PlayClickSound();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowWindow<MainMenuViewController>();
}

RulePageViewController* RulePageViewController::Build(SceneObject* windows) {
  auto window = SceneObject::Create("RulePageViewController", windows);
  // Hidden before any component comes alive: the first showing is the one that picks the section.
  window->SetActive(false);
  window->AddComponent<RectTransform>();
  auto* ground = window->AddComponent<UIPanel>();
  ground->background = {0.12f, 0.09f, 0.06f, 1};
  ground->padding = 20;
  // Room above for the step banner, which a game keeps over its windows.
  auto* room = SceneObject::Create("BannerRoom", window.get())->AddComponent<UIBackground>();
  // Fully transparent: it only takes up 44 units of height above the rest of the window.
  room->color = {0, 0, 0, 0};
  room->height = 44;
  auto* controller = window->AddComponent<RulePageViewController>();
  // The rulebook covers the whole screen, the command panel's column included: its own left menu stands there.
  controller->_HideCommandPanel = true;
  auto* main = window->AddComponent<RuleMainPage>();

  // The chapter list.
  auto list = SceneObject::Create("_rulesList", window.get());
  auto* band = SceneObject::Create("TitleBg", list.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 64;
  auto* title = SceneObject::Create("_Title", band->Object())->AddComponent<UITextLabel>();
  title->fontSize = 34;
  title->bold = true;
  title->alignment = UITextAlignment::Centre;
  title->margin = 12;
  title->color = kParchment;
  main->_Title = title;
  main->_rulesList = list->GetHandle();
  // Makes one panel per section, all under the chapter list; UpdateView later shows just the panel
  // of the current mode.
  for (const SectionLayout& section : kSections) {
    SceneObject* panel = SectionPanel(list.get(), section.panel);
    if (section.mode == RuleModeType::Tutorial) {
      for (ScenarioTitle tutorial : kTutorials) {
        std::string name(EnumName(tutorial));
        // The enumerator's name is used both as the object name and, after Scenario_, as the text
        // key. The title is set only after the component has been added, which works because the
        // window is still inactive.
        SectionButton(panel, name, "Scenario_" + name)->scenarioTitle = tutorial;
      }
    } else {
      for (RuleType chapter : ChaptersOf(section.mode)) {
        std::string name(EnumName(chapter));
        // For a chapter the name is also the text key, without a prefix.
        // RuleSectionButton::OnEnable reads ruleType, so it has to be set before the window is
        // first shown.
        SectionButton(panel, name, name)->ruleType = chapter;
      }
    }
    engine::Handle<SceneObject> handle = panel->GetHandle();
    switch (section.mode) {
      case RuleModeType::Basics:
        main->_basePanel = handle;
        break;
      case RuleModeType::Tutorial:
        main->_tutoPanel = handle;
        break;
      case RuleModeType::Tables:
        main->_tablePanel = handle;
        break;
      case RuleModeType::Naval:
        main->_navalPanel = handle;
        break;
      // Campaign is handled by the default, so a section added to kSections without a case of its
      // own would overwrite _campaignPanel.
      default:
        main->_campaignPanel = handle;
        break;
    }
  }

  // The section buttons and the manual.
  auto bottom = SceneObject::Create("_bottomMenu", window.get());
  auto* row = bottom->AddComponent<UIHorizontalLayout>();
  row->centred = true;
  row->spacing = 14;
  using M = RuleMainPage;
  // Must stay in the order of kSections, as goTo[i] is bound to the button made from kSections[i].
  void (M::*goTo[5])() = {&M::GoToBasicdRules, &M::GoToTutorial, &M::GoToTables, &M::GoToNaval, &M::GoToCampaign};
  for (int i = 0; i < 5; ++i) {
    const SectionLayout& section = kSections[i];
    UIButton* button = Button(bottom.get(), section.button, section.buttonKey, {250, 56});
    auto* badge = SceneObject::Create("Badge", button->Object())->AddComponent<CommandPanelButtonNotification>();
    auto* menuButton = button->Object()->AddComponent<RuleBottomMenuButton>();
    menuButton->mode = section.mode;
    // The button keeps its badge so that its section's notification value can be shown there.
    menuButton->_Notification = badge;
    BindClick(button, main, goTo[i]);
    engine::Handle<SceneObject> handle = button->Object()->GetHandle();
    if (section.mode == RuleModeType::Basics) main->_buttonBase = handle;
    if (section.mode == RuleModeType::Tutorial) main->_buttonTuto = handle;
    if (section.mode == RuleModeType::Tables) main->_buttonTables = handle;
    if (section.mode == RuleModeType::Naval) main->_buttonNaval = handle;
    if (section.mode == RuleModeType::Campaign) main->_buttonCampaign = handle;
  }
  UIButton* pdf = Button(bottom.get(), "_buttonPDF", "Help_RulesManual", {250, 56});
  // The button is always made; UpdateView hides it while no address for the manual is known.
  BindClick(pdf, main, &M::GoToPDF);
  main->_buttonPDF = pdf->Object()->GetHandle();
  main->_bottomMenu = bottom->GetHandle();

  // An open chapter: the left menu beside the page area.
  auto chapter = SceneObject::Create("Chapter", window.get());
  chapter->AddComponent<UIHorizontalLayout>()->spacing = 16;
  auto left = SceneObject::Create("_rulesLeftMenu", chapter.get());
  auto* leftPanel = left->AddComponent<UIPanel>();
  leftPanel->preferredSize = {230, 0};
  leftPanel->background = {0.22f, 0.15f, 0.09f, 1};
  leftPanel->padding = 14;
  auto* menu = left->AddComponent<RuleLeftMenu>();
  auto* counter = SceneObject::Create("pageNumber", left.get())->AddComponent<UITextLabel>();
  counter->fontSize = 30;
  counter->bold = true;
  counter->alignment = UITextAlignment::Centre;
  counter->color = kParchment;
  menu->pageNumber = counter;
  auto buttons = SceneObject::Create("buttonsPanel", left.get());
  UIButton* next = Button(buttons.get(), "Next", "Help_Next", {200, 56});
  UIButton* back = Button(buttons.get(), "Back", "Help_Back", {200, 56});
  UIButton* home = Button(buttons.get(), "Home", "Help_Home", {200, 56});
  // The three buttons call the left menu, which passes the call on to the RuleMainPage it finds
  // above itself.
  BindClick(next, menu, &RuleLeftMenu::GoNext);
  BindClick(back, menu, &RuleLeftMenu::GoBack);
  BindClick(home, menu, &RuleLeftMenu::GoHome);
  // Kept so that RuleLeftMenu::Update can dim the arrows at the first and last page.
  menu->nextImage = next;
  menu->backImage = back;
  menu->background = left->GetHandle();
  menu->buttonsPanel = buttons->GetHandle();
  main->_rulesLeftMenu = menu;

  auto area = SceneObject::Create("_backgroundRuleImage", chapter.get());
  auto* areaPanel = area->AddComponent<UIPanel>();
  areaPanel->background = {0.93f, 0.89f, 0.79f, 1};
  areaPanel->padding = 24;
  auto pageView = SceneObject::Create("_pageView", area.get());
  main->_backgroundRuleImage = area->GetHandle();
  // RulePages::Build puts new pages under this object, and UnloadPagesOfCurrentSection clears them
  // from it.
  main->_pageView = pageView->GetHandle();
  return controller;
}

// --- The screen -----------------------------------------------------------------------------------

void RuleMainPage::OnEnable() {
  RuleExampleGame::NewShowing();
  bool begun = GE::GetOrCreate<RuntimeGameEvent>()->gameBegan();
  // The first showing picks the section: Tables once a game has begun or ended, Tutorial
  // otherwise. Later showings keep the section last used, except that Tutorial gives way to Tables
  // when a game has begun meanwhile.
  if (!shownOnce_) {
    shownOnce_ = true;
    mode = GameBegunOrEnded() ? RuleModeType::Tables : RuleModeType::Tutorial;
  } else if (begun && mode == RuleModeType::Tutorial) {
    mode = RuleModeType::Tables;
  }
  UpdateView();
}

void RuleMainPage::OnDestroy() {
  // Users of both references test Get() first, so they do nothing once these are cleared.
  _rulesLeftMenu = nullptr;
  _Title = nullptr;
}

void RuleMainPage::Update() {
  using engine::Input;
  using engine::KeyCode;
  // Two keys of one pair pressed in the same frame still turn one page only. Without an open
  // chapter both methods return at once, so the keys do nothing on the chapter list.
  if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::RightArrow)) GoNextPage();
  if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::LeftArrow)) GoToPreviousPage();
}

namespace {
// Only the mode changes; an open chapter would stay open. The section buttons stand in the bottom
// menu, which UpdateView hides while a chapter is open.
void GoToSection(RuleMainPage& page, RuleModeType section) {
  PlayClickSound();
  page.mode = section;
  page.UpdateView();
}
}  // namespace

void RuleMainPage::GoToBasicdRules() { GoToSection(*this, RuleModeType::Basics); }
void RuleMainPage::GoToTutorial() { GoToSection(*this, RuleModeType::Tutorial); }
void RuleMainPage::GoToTables() { GoToSection(*this, RuleModeType::Tables); }
void RuleMainPage::GoToNaval() { GoToSection(*this, RuleModeType::Naval); }
void RuleMainPage::GoToCampaign() { GoToSection(*this, RuleModeType::Campaign); }

void RuleMainPage::GoToRule(RuleType ruleType) {
  // A fresh rule is built on each opening and starts at page 0. It has to be stored in openRule
  // before LoadPage, which reads it from there and also refreshes the view.
  auto rule = Rule::BuildRule(ruleType);
  rule->currentPageNumber = 0;
  UD::shared()->openRule = rule;
  PlayClickSound();
  LoadPage();
}

void RuleMainPage::GoToTutorial(ScenarioTitle title) {
  auto scenario = Scenario::BuildScenario(title);
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->SelectScenario(scenario);
  game->SetAsSolo();
  // The old load event is removed first, so that GetOrCreate makes a new one and nothing set for
  // an earlier load carries over.
  GE::Remove<ScenarioLoadEvent>();
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  load->SetScenario(scenario, false);
  // The settings go on the scenario that the load event returns, which may be null. Its game type
  // is copied from the game, so SetAsSolo has to come before this.
  if (auto loaded = load->scenario()) {
    loaded->gameType = game->GameType();
    loaded->AssignAISide(SideType::None);
  }
  PlayClickSound();
  // The loading screen starts the tutorial as it starts any new game.
  load->SendLoadingMap();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Tutorial);
}

void RuleMainPage::GoNextPage() {
  auto rule = UD::shared()->openRule;
  if (!rule) return;
  PlayClickSound();
  // The size is made an int before 1 is taken off, so an empty chapter gives -1 and closes, where
  // an unsigned size would wrap round. With three scenes, page 1 moves on to page 2, and a further
  // step closes the chapter.
  if (rule->currentPageNumber >= int(rule->scenes.size()) - 1) {
    CloseRuleSection();
    return;
  }
  SceneViews::PlayAudioClip("SND_Typewriter", -1);
  ++rule->currentPageNumber;
  UpdateView();
  LoadPage();
}

void RuleMainPage::GoToPreviousPage() {
  auto rule = UD::shared()->openRule;
  if (!rule) return;
  PlayClickSound();
  // Going back from page 0 closes the chapter, just as going on from the last page does.
  if (rule->currentPageNumber < 1) {
    CloseRuleSection();
    return;
  }
  SceneViews::PlayAudioClip("SND_Typewriter", -1);
  --rule->currentPageNumber;
  UpdateView();
  LoadPage();
}

void RuleMainPage::CloseRuleSection() {
  PlayClickSound();
  // The chapter counts as read whenever it is closed, whichever page was reached. This has to
  // happen before openRule is cleared, since the rule is fetched from there.
  if (auto rule = UD::shared()->openRule) rule->MarkRead();
  UD::shared()->openRule = nullptr;
  UpdateView();
}

void RuleMainPage::LoadPage() {
  auto rule = UD::shared()->openRule;
  if (!rule || rule->scenes.empty()) return;
  // Clamped so that a page number out of range still names a scene: with four scenes, 7 becomes 3.
  // The check for an empty list above keeps the upper bound from falling below 0.
  int index = std::clamp(rule->currentPageNumber, 0, int(rule->scenes.size()) - 1);
  SceneType kind = rule->scenes[std::size_t(index)];
  // Lives until the function returns, so it is in place both when an existing page is switched on
  // and when a new one is built.
  RuleExampleContext example(rule.get());
  auto pages = engine::SceneObjectExtensions::GetComponentsInChildren<RulePage>(Object());
  // All pages are switched off before one is switched on, so no two are shown together and the
  // wanted page is enabled anew.
  for (RulePage* page : pages) page->Object()->SetActive(false);
  for (RulePage* page : pages) {
    // A page of this kind already under the window is used again, and RulePages::Build runs only
    // when none is found.
    if (page->kind != kind) continue;
    page->Object()->SetActive(true);
    UpdateView();
    return;
  }
  RulePages::Build(kind, _pageView.Get());
  UpdateView();
}

void RuleMainPage::UnloadPagesOfCurrentSection() {
  // The list is a local one, so destroying objects does not disturb the loop. It runs from the
  // last page to the first and skips a page that has no object.
  auto pages = engine::SceneObjectExtensions::GetComponentsInChildren<RulePage>(_pageView.Get());
  for (auto it = pages.rbegin(); it != pages.rend(); ++it)
    if ((*it)->Object()) (*it)->Object()->Destroy();
}

std::string RuleMainPage::TitleKey(RuleModeType section) {
  // These keys are not those of the bottom buttons: Naval has Help_Menu_NavalRules here and
  // Help_Menu_Naval on its button. An unknown section gives an empty key, and UpdateView then
  // leaves the title as it is.
  switch (section) {
    case RuleModeType::Basics:
      return "Home_RulesAndTutorials";
    case RuleModeType::Tutorial:
      return "Help_Title_Tutorial";
    case RuleModeType::Tables:
      return "Tables";
    case RuleModeType::Naval:
      return "Help_Menu_NavalRules";
    case RuleModeType::Campaign:
      return "Help_Menu_CampaignRules_Long";
    default:
      return {};
  }
}

engine::SceneObject* RuleMainPage::PanelOf(RuleModeType section) const {
  // Null for an unknown section or an object that is gone; UpdateView checks for it.
  switch (section) {
    case RuleModeType::Basics:
      return _basePanel.Get();
    case RuleModeType::Tutorial:
      return _tutoPanel.Get();
    case RuleModeType::Tables:
      return _tablePanel.Get();
    case RuleModeType::Naval:
      return _navalPanel.Get();
    case RuleModeType::Campaign:
      return _campaignPanel.Get();
    default:
      return nullptr;
  }
}

engine::SceneObject* RuleMainPage::SectionButtonOf(RuleModeType section) const {
  switch (section) {
    case RuleModeType::Basics:
      return _buttonBase.Get();
    case RuleModeType::Tutorial:
      return _buttonTuto.Get();
    case RuleModeType::Tables:
      return _buttonTables.Get();
    case RuleModeType::Naval:
      return _buttonNaval.Get();
    case RuleModeType::Campaign:
      return _buttonCampaign.Get();
    default:
      return nullptr;
  }
}

void RuleMainPage::UpdateView() {
  // Whether a chapter is open decides everything here: the left menu and page area are shown with
  // one, the chapter list and bottom menu without. The state lies in the shared user data, so it
  // does not depend on this window.
  bool open = UD::shared()->openRule != nullptr;
  if (RuleLeftMenu* menu = _rulesLeftMenu.Get()) SetShown(menu->Object()->GetHandle(), open);
  SetShown(_pageView, open);
  SetShown(_backgroundRuleImage, open);
  SetShown(_rulesList, !open);
  SetShown(_bottomMenu, !open);
  for (const SectionLayout& section : kSections) {
    // The current section shows its panel and hides its own button, so the bottom row offers only
    // the other sections.
    if (SceneObject* panel = PanelOf(section.mode)) SetShown(panel->GetHandle(), section.mode == mode);
    if (SceneObject* button = SectionButtonOf(section.mode)) SetShown(button->GetHandle(), section.mode != mode);
  }
  if (std::string key = TitleKey(mode); !key.empty())
    if (UITextLabel* title = _Title.Get()) title->text = L::Str(key);
  // Has to follow the loop, which shows the tutorial button again whenever another section is
  // current.
  if (GameBegunOrEnded()) SetShown(_buttonTuto, false);
  SetShown(_buttonPDF, !UD::shared()->rulesManualAddress.empty());
}

void RuleMainPage::GoToPDF() {
  PlayClickSound();
  GoToURLHandler opener;
  // The address is read at the click, so a change since the last UpdateView is taken into account.
  opener.URL = UD::shared()->rulesManualAddress;
  opener.OnLinkClicked(true);
}

// --- The left menu --------------------------------------------------------------------------------

RuleMainPage* RuleLeftMenu::Controller() {
  // Looked up on first use and kept. While nothing is found the search is repeated at the next
  // call, and Update makes one every frame.
  if (!_Controller) _Controller = FindAbove<RuleMainPage>(this);
  return _Controller;
}

void RuleLeftMenu::Update() {
  Controller();
  auto rule = UD::shared()->openRule;
  if (!rule) return;
  int pages = int(rule->scenes.size());
  // Pages are counted from 0 but shown from 1, so the first of five reads 1 / 5.
  if (UITextLabel* label = pageNumber.Get())
    label->text = std::to_string(rule->currentPageNumber + 1) + " / " + std::to_string(pages);
  // The arrows go dim at the ends, where their buttons close the chapter instead.
  if (UIButton* back = backImage.Get()) back->selectedState = rule->currentPageNumber > 0;
  if (UIButton* next = nextImage.Get()) next->selectedState = rule->currentPageNumber < pages - 1;
}

void RuleLeftMenu::GoBack() {
  if (RuleMainPage* page = Controller()) page->GoToPreviousPage();
}

void RuleLeftMenu::GoNext() {
  if (RuleMainPage* page = Controller()) page->GoNextPage();
}

void RuleLeftMenu::GoHome() {
  if (RuleMainPage* page = Controller()) page->CloseRuleSection();
}

// --- Chapter and section buttons ------------------------------------------------------------------

void RuleSectionButton::OnEnable() {
  _Controller = FindAbove<RuleMainPage>(this);
  // Without a rule type this is a tutorial button: it has no badge and is shown on every platform.
  if (ruleType == RuleType::None) {
    ShowNotification(false);
    if (Object()) Object()->SetActive(true);
    return;
  }
  // Built only to be asked for its read state, its number of scenes and its platform limits; the
  // rule that gets opened is built in RuleMainPage::GoToRule.
  auto rule = Rule::BuildRule(ruleType);
  bool mobile = ScreenUtil::IsMobile();
  bool unread = rule->NotificationValue(mobile) == 1;
  // The badge shows how many pages the unread chapter has, not how many chapters are unread.
  if (unread) SetNotification(int(rule->scenes.size()));
  ShowNotification(unread);
  // Chapters meant for the other platform are hidden, and the grid holds only those that apply
  // here.
  if ((rule->desktopOnly && mobile) || (rule->mobileOnly && !mobile)) Object()->SetActive(false);
}

// Runs every frame for each active button, so Ensure is called many times over while the chapter
// list is open.
void RuleSectionButton::Update() { RuleExampleGame::Ensure(); }

void RuleSectionButton::GoToRule() {
  // Tried again here in case the page was not found when the button was enabled; without it the
  // click does nothing.
  if (!_Controller) _Controller = FindAbove<RuleMainPage>(this);
  if (!_Controller) return;
  // A rule type takes precedence over a scenario title, and a button with neither does nothing.
  if (ruleType != RuleType::None)
    _Controller->GoToRule(ruleType);
  else if (scenarioTitle != ScenarioTitle::None)
    _Controller->GoToTutorial(scenarioTitle);
}

namespace {
CommandPanelButtonNotification* BadgeOf(const engine::Component* button) {
  // Finds the badge that Build hung under the button. The first one counts, and null is returned
  // when there is none, in which case the two methods below do nothing.
  auto badges =
      engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelButtonNotification>(button->Object());
  return badges.empty() ? nullptr : badges.front();
}
}  // namespace

void RuleSectionButton::ShowNotification(bool state) {
  if (auto* badge = BadgeOf(this)) badge->Show(state);
}

void RuleSectionButton::SetNotification(int value) {
  if (auto* badge = BadgeOf(this)) badge->Set(value);
}

void RuleBottomMenuButton::OnEnable() {
  // The value is read again after each enabling, so a chapter read in the meantime is taken into
  // account when the bottom menu comes back.
  initView();
  UpdateNotification();
}

void RuleBottomMenuButton::UpdateNotification() {
  // This overload takes the whole section and the platform, whereas the chapter buttons ask a
  // single rule.
  SetNotification(Rule::NotificationValue(mode, ScreenUtil::IsMobile()));
}
