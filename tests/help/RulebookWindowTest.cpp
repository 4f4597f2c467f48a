// The rulebook window driven headless over the game's HUD: sections, page steps, read marks, keys, escape, the
// example game and the pages of every chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "help/RulePageViewController.h"
#include "help/RulePages.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "screens/menus/MainMenu.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"

namespace {

using R = RuleType;
using S = SceneType;

// Stands in for the map: it remembers the hexes it is asked to centre on, in order, and ignores
// sea areas.
class RecordingFocus : public IMapFocus {
 public:
  void CenterOnSeaArea(SeaAreaName) override {}
  void CenterOnHex(int hexNumber) override { hexes.push_back(hexNumber); }
  std::vector<int> hexes;
};

// Builds the rulebook below the HUD's views with the real translations. The helpers show and hide
// the window and read its state after a step.
class RulebookWindowTest : public hud_test::HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    // The game's own texts: the pages are checked against them.
    std::filesystem::create_directories(Documents() + "/assets/resources");
    // Overwrites a copy left by an earlier test, which would otherwise make copy_file throw.
    std::filesystem::copy_file(std::string(PELLMOOR_TEST_FIXTURES) + "/../../assets/resources/Translations.txt",
                               Documents() + "/assets/resources/Translations.txt",
                               std::filesystem::copy_options::overwrite_existing);
    // The manager is dropped after the copy, so the next one made can find these texts.
    LocalizeManager::Instance()->Object()->Destroy();
    RuleExampleGame::ForTests::Reset();
    engine::SceneObject* windows = hud->_ViewsController->Object();
    rulebook = RulePageViewController::Build(windows);
    main = rulebook->Object()->GetComponent<RuleMainPage>();
    // The window was added after the HUD was set up, so the controller has to collect its views
    // again before the window can be shown.
    hud->_ViewsController->GetViews();
    Step();
  }
  void TearDown() override {
    RuleExampleGame::ForTests::Reset();
    HUDTest::TearDown();
  }

  void Show() {
    hud->ShowWindow(rulebook);
    Step();
  }
  void Hide() {
    hud->HideCurrentWindow();
    Step();
  }
  // The open chapter is kept in the user data and not in the window, which is why it outlasts
  // hiding the window.
  std::shared_ptr<Rule> Open() const { return UD::shared()->openRule; }
  // Chapters are marked as read under the name of their rule, such as "Rule_Nelson", in the list
  // of achievements.
  bool Marked(const std::string& name) const {
    const auto& marks = UD::shared()->achievements;
    return std::find(marks.begin(), marks.end(), name) != marks.end();
  }
  // Returns the pages built so far, hidden ones included, so its size tells whether pages were
  // reused or built again.
  std::vector<RulePage*> Pages() const {
    return engine::SceneObjectExtensions::GetComponentsInChildren<RulePage>(main->_pageView.Get());
  }
  // A page counts as shown only if its parents are active too. With no chapter open there is none
  // and the result is null.
  RulePage* ShownPage() const {
    for (RulePage* page : Pages())
      if (page->Object()->ActiveInHierarchy()) return page;
    return nullptr;
  }
  bool ListShown() const { return main->_rulesList->ActiveSelf(); }
  std::string Counter() const { return main->_rulesLeftMenu->pageNumber->text; }

  RulePageViewController* rulebook = nullptr;
  RuleMainPage* main = nullptr;
};

TEST_F(RulebookWindowTest, OutsideAGameItOpensOnTheTutorials) {
  Show();
  EXPECT_EQ(main->mode, RuleModeType::Tutorial);
  EXPECT_EQ(main->_Title->text, "Tutorial");
  EXPECT_TRUE(main->_tutoPanel->ActiveSelf());
  EXPECT_FALSE(main->_basePanel->ActiveSelf());
  // The section shown has no button of its own; the others have.
  EXPECT_FALSE(main->_buttonTuto->ActiveSelf());
  EXPECT_TRUE(main->_buttonTables->ActiveSelf());
  // No manual address: no manual button.
  EXPECT_FALSE(main->_buttonPDF->ActiveSelf());
  // Changing the section swaps the buttons as well: the tutorial button comes back because its
  // section is no longer the one shown.
  main->GoToNaval();
  EXPECT_EQ(main->_Title->text, L::Str("Help_Menu_NavalRules"));
  EXPECT_TRUE(main->_navalPanel->ActiveSelf());
  EXPECT_TRUE(main->_buttonTuto->ActiveSelf());
}

TEST_F(RulebookWindowTest, InAGameItOpensOnTheTablesWithoutTutorials) {
  // Set before the window is shown, so that the manual button, hidden without an address, can
  // appear.
  UD::shared()->rulesManualAddress = "https://example.org/rules.pdf";
  BeginGame();
  Show();
  EXPECT_EQ(main->mode, RuleModeType::Tables);
  EXPECT_EQ(main->_Title->text, "Tables");
  EXPECT_FALSE(main->_buttonTuto->ActiveSelf());
  // In a game the tutorial button stays hidden on other sections too, while outside a game it
  // returns as soon as another section is shown.
  main->GoToBasicdRules();
  EXPECT_FALSE(main->_buttonTuto->ActiveSelf());
  EXPECT_TRUE(main->_buttonPDF->ActiveSelf());
}

TEST_F(RulebookWindowTest, AfterTheGameEndedItStillOpensOnTheTables) {
  // Even when the game is over the window opens on the tables, not on the tutorials it offers
  // before a game.
  GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame();
  Show();
  EXPECT_EQ(main->mode, RuleModeType::Tables);
}

TEST_F(RulebookWindowTest, AOnePageChapterClosesAndIsMarkedByNextAndByBack) {
  Show();
  for (bool next : {true, false}) {
    SCOPED_TRACE(next ? "next" : "back");
    // Cleared in each round, or the mark set by going forward would make the check for going back
    // pass by itself.
    UD::shared()->achievements.clear();
    // With a single page the chapter is on its first and its last page at once, so either
    // direction leaves it, closes it and marks it as read.
    main->GoToRule(R::Rule_Nelson);
    Step();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(ListShown());
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_EQ(ShownPage()->kind, S::NelsonRulePage);
    next ? main->GoNextPage() : main->GoToPreviousPage();
    Step();
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(Marked("Rule_Nelson"));
    EXPECT_TRUE(ListShown());
  }
}

TEST_F(RulebookWindowTest, TheCounterAndArrowsFollowThePage) {
  Show();
  main->GoToRule(R::Rule_Map);
  Step();
  // The counter shown counts from 1, while currentPageNumber counts from 0.
  EXPECT_EQ(Counter(), "1 / 3");
  // An arrow is lit only if there is a page in its direction: on page 1 of 3 only the next arrow
  // is, on page 3 only the back arrow.
  EXPECT_FALSE(main->_rulesLeftMenu->backImage->selectedState);
  EXPECT_TRUE(main->_rulesLeftMenu->nextImage->selectedState);
  main->_rulesLeftMenu->GoNext();
  main->_rulesLeftMenu->GoNext();
  Step();
  EXPECT_EQ(Counter(), "3 / 3");
  EXPECT_EQ(ShownPage()->kind, S::TableTerrainEffectsRulePage);
  EXPECT_TRUE(main->_rulesLeftMenu->backImage->selectedState);
  EXPECT_FALSE(main->_rulesLeftMenu->nextImage->selectedState);
  // Reaching the last page is not enough for the mark; it is set when the chapter is left.
  EXPECT_FALSE(Marked("Rule_Map"));
}

TEST_F(RulebookWindowTest, HidingAndShowingKeepsTheChapterAndPageAndHomeMarksIt) {
  Show();
  main->GoToRule(R::Rule_Map);
  main->GoNextPage();
  Step();
  auto chapter = Open();
  RulePage* second = ShownPage();
  ASSERT_NE(second, nullptr);
  Hide();
  EXPECT_FALSE(rulebook->isVisible());
  Show();
  // The same chapter object must come back, not a new one built for the same rule, which would
  // start on its first page.
  EXPECT_EQ(Open(), chapter);
  EXPECT_EQ(Open()->currentPageNumber, 1);
  EXPECT_EQ(ShownPage(), second);
  EXPECT_EQ(Counter(), "2 / 3");
  // Home closes and marks the chapter from any page; here the reader has only come to the second
  // of three.
  main->_rulesLeftMenu->GoHome();
  EXPECT_EQ(Open(), nullptr);
  EXPECT_TRUE(Marked("Rule_Map"));
}

TEST_F(RulebookWindowTest, ReopeningAChapterStartsOnItsFirstPageAndReusesThePages) {
  Show();
  main->GoToRule(R::Rule_Map);
  RulePage* first = ShownPage();
  main->GoNextPage();
  main->CloseRuleSection();
  std::size_t built = Pages().size();
  // Pages are built when first visited: two of the chapter's three were seen, and closing the
  // chapter keeps both.
  EXPECT_EQ(built, 2u);
  main->GoToRule(R::Rule_Map);
  // The page number starts again from 0 while the page objects are kept, so the first page is the
  // very same object as before.
  EXPECT_EQ(Open()->currentPageNumber, 0);
  EXPECT_EQ(ShownPage(), first);
  EXPECT_EQ(Pages().size(), built);
  // Each page object stands for one kind.
  std::vector<SceneType> kinds;
  for (RulePage* page : Pages()) kinds.push_back(page->kind);
  EXPECT_EQ(kinds, (std::vector<SceneType>{S::TerritoryRulePage, S::ControlRulePage}));
}

TEST_F(RulebookWindowTest, ArrowKeysTurnPagesOnlyInAChapter) {
  Show();
  // On the list the keys must do nothing at all: no chapter opens, no page is built and no mark is
  // set.
  PressKey(engine::KeyCode::RightArrow);
  PressKey(engine::KeyCode::LeftArrow);
  EXPECT_EQ(Open(), nullptr);
  EXPECT_TRUE(Pages().empty());
  EXPECT_TRUE(UD::shared()->achievements.empty());
  main->GoToRule(R::Rule_Production);
  struct Case {
    engine::KeyCode key;
    int page;
  };
  // Right and down go forward, left and up go back, so the page index runs 0, 1, 2, 1, 0 and never
  // leaves the chapter.
  for (Case c : {Case{engine::KeyCode::RightArrow, 1}, Case{engine::KeyCode::DownArrow, 2},
                 Case{engine::KeyCode::LeftArrow, 1}, Case{engine::KeyCode::UpArrow, 0}}) {
    PressKey(c.key);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->currentPageNumber, c.page);
  }
}

TEST_F(RulebookWindowTest, AChapterWithoutPagesLeavesTheListOnScreenUntilTheNextStep) {
  Show();
  main->GoToRule(R::Rule_ExpForce);
  ASSERT_NE(Open(), nullptr);
  // Checked without a step in between: the chapter is already open, but with no page to show the
  // list stays visible.
  EXPECT_TRUE(ListShown());
  EXPECT_TRUE(Pages().empty());
  // There is no page to go to, so the step forward closes the chapter.
  main->GoNextPage();
  EXPECT_EQ(Open(), nullptr);
  EXPECT_TRUE(ListShown());
}

TEST_F(RulebookWindowTest, EscapeAtTheMenuGoesBackToTheMainMenuWithAClick) {
  auto menuObject = engine::SceneObject::Create("MainMenu", hud->_ViewsController->Object());
  // Made inactive before the component is added, so the menu does not start on screen and its
  // later appearance comes from the escape.
  menuObject->SetActive(false);
  auto* menu = menuObject->AddComponent<MainMenuViewController>();
  hud->_ViewsController->GetViews();
  Show();
  // Read just before the escape, so that exactly one click can be counted for it.
  int clicks = Clicks();
  rulebook->OnEscape();
  Step();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(rulebook->isVisible());
  EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(RulebookWindowTest, EscapeInAGameClosesTheRulebookOntoTheGame) {
  BeginGame();
  Show();
  main->GoToRule(R::Rule_Map);
  // Goes through the key rather than a direct call to OnEscape. In a game no window follows,
  // whereas at the menu the main menu takes the rulebook's place.
  PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(rulebook->isVisible());
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  // The chapter stays open for the next showing.
  EXPECT_NE(Open(), nullptr);
}

TEST_F(RulebookWindowTest, ANavalChapterLeftOpenBehindTheGameLeavesItsSegmentAlone) {
  GD::NewGame(ScenarioTitle::Help);
  auto sequence = GD::GameSequence();
  // A game whose table has no naval segment: the substitution would answer nothing at all.
  sequence->segments.erase(1350);
  // Puts the game on a segment other than the erased one. It must resolve to a real segment here,
  // or the comparison at the end would say nothing.
  sequence->segmentNumber = 1570;
  auto running = sequence->CurrentSegment();
  ASSERT_NE(running, nullptr);
  Show();
  main->GoToNaval();
  main->GoToRule(R::Rule_NavalMove);
  // Gives the open naval chapter two steps in which to act on the game's segment before the window
  // is hidden.
  Step(2);
  Hide();
  ASSERT_NE(Open(), nullptr);
  // With the chapter still open behind the game, a substitution that lasted beyond the window
  // would no longer give the running segment.
  EXPECT_EQ(sequence->CurrentSegment(), running);
}

TEST_F(RulebookWindowTest, AFailingExampleGameIsTriedOncePerShowing) {
  GD::shared()->scenario = nullptr;
  // The starter runs but leaves no game, so each attempt fails and the window would have a reason
  // to try again on every step.
  RuleExampleGame::ForTests::SetStarter([] {});
  Show();
  Step(5);
  main->GoToRule(R::Rule_Move);
  Step(3);
  // Eight steps and an opened chapter still make one attempt. Hiding and showing the window allows
  // one more, hence 2 at the end.
  EXPECT_EQ(RuleExampleGame::ForTests::Attempts(), 1);
  // The list and the pages stay usable.
  EXPECT_NE(ShownPage(), nullptr);
  main->CloseRuleSection();
  Hide();
  Show();
  Step(5);
  EXPECT_EQ(RuleExampleGame::ForTests::Attempts(), 2);
}

TEST_F(RulebookWindowTest, AtTheMenuTheRulebookStartsOneHelpGame) {
  GD::shared()->scenario = nullptr;
  // Scenario and sequence are both removed to get the state of the menu, where no game exists.
  GD::shared()->gameSequence = nullptr;
  Show();
  Step(3);
  ASSERT_NE(GD::scenario(), nullptr);
  auto example = GD::scenario();
  EXPECT_NE(std::dynamic_pointer_cast<HelpScenario>(example), nullptr);
  main->GoToRule(R::Rule_Move);
  main->GoNextPage();
  Step(3);
  // Opening a chapter and turning its page keep the Help game that was started when the window was
  // shown.
  EXPECT_EQ(GD::scenario(), example);
  EXPECT_EQ(RuleExampleGame::ForTests::Attempts(), 1);
}

TEST_F(RulebookWindowTest, EveryChapterShowsEachOfItsPagesWithItsEnglishTexts) {
  Show();
  // Goes through the rule values 1 to 40; chapters that have no pages are skipped.
  for (int value = 1; value <= 40; ++value) {
    auto chapter = Rule::BuildRule(RuleType(value));
    if (chapter->scenes.empty()) continue;
    SCOPED_TRACE(EnumName(chapter->name));
    // A text equal to its own key would mean that the translation is missing, so the chapter name,
    // and each page's title and text below, must differ from it.
    EXPECT_NE(L::Str(std::string(EnumName(chapter->name))), EnumName(chapter->name));
    main->GoToRule(chapter->name);
    for (std::size_t i = 0; i < chapter->scenes.size(); ++i) {
      SceneType kind = chapter->scenes[i];
      SCOPED_TRACE(EnumName(kind));
      EXPECT_NE(RulePages::BuilderOf(kind), nullptr);
      RulePage* page = ShownPage();
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->kind, kind);
      ASSERT_NE(page->_Title.Get(), nullptr);
      ASSERT_NE(page->_Text.Get(), nullptr);
      EXPECT_NE(page->_Title->text, RulePages::TitleKey(kind));
      EXPECT_FALSE(page->_Title->text.empty());
      EXPECT_NE(page->_Text->text, RulePages::TextKey(kind));
      // Rules out a text that is present but too short to be a real page.
      EXPECT_GT(page->_Text->text.size(), 40u);
      // On the last page this closes the chapter, which is why no chapter is open after the loop.
      main->GoNextPage();
    }
    EXPECT_EQ(Open(), nullptr);
  }
}

TEST_F(RulebookWindowTest, AKindWithoutBuilderShowsItsHeadingAlone) {
  Show();
  auto chapter = std::make_shared<Rule>();
  chapter->scenes = {S::Rule2PSequencePage};
  // The chapter is made by hand and placed straight into the user data, because the test needs a
  // page kind for which no builder is registered.
  UD::shared()->openRule = chapter;
  main->LoadPage();
  RulePage* page = ShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->kind, S::Rule2PSequencePage);
  EXPECT_NE(page->_Title.Get(), nullptr);
  EXPECT_EQ(page->_Text.Get(), nullptr);
}

TEST_F(RulebookWindowTest, PlaceNamesLinkToTheMapOnlyInAGame) {
  const std::string markup = "Hold <b><link=\"2516\">Paris</link></b>.";
  // Outside a game the link tags go and the bold stays. In a game the link stays and its text is
  // also coloured.
  EXPECT_EQ(RulePage::PageText(markup, false), "Hold <b>Paris</b>.");
  EXPECT_EQ(RulePage::PageText(markup, true), "Hold <b><link=\"2516\"><color=#8B2E10>Paris</color></link></b>.");

  // A loaded Help game does not count as being in a game: the place names stay without links until
  // BeginGame.
  GD::NewGame(ScenarioTitle::Help);
  auto focus = std::make_shared<RecordingFocus>();
  IMapFocus::Register(focus);
  Show();
  main->GoToRule(R::Rule_Map);
  main->GoNextPage();
  RulePage* control = ShownPage();
  ASSERT_EQ(control->kind, S::ControlRulePage);
  EXPECT_EQ(control->_Text->text.find("<link"), std::string::npos);
  // Outside a game the name is bold text with nothing to click.
  const RichLayout& plain = control->_Text->LayoutFor(600);
  EXPECT_TRUE(
      std::none_of(plain.runs.begin(), plain.runs.end(), [](const RichRun& run) { return !run.style.link.empty(); }));
  EXPECT_TRUE(std::any_of(plain.runs.begin(), plain.runs.end(),
                          [](const RichRun& run) { return run.style.bold && run.text == "Paris"; }));
  Hide();
  BeginGame();
  Show();
  // The page built outside the game is shown again and its text now holds the link, so the text is
  // renewed on showing and not fixed when the page is built.
  ASSERT_NE(control->_Text->text.find("<link=\"2516\">"), std::string::npos);
  // The link's text is the hex number. Following it closes the rulebook and centres the map on
  // 2516.
  control->_Text->OnLinkClicked("2516");
  Step();
  EXPECT_FALSE(rulebook->isVisible());
  EXPECT_EQ(focus->hexes, std::vector<int>{2516});
}

TEST_F(RulebookWindowTest, ATutorialButtonStartsItsTutorialWithNobodyAgainstTheUser) {
  Show();
  auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<RuleSectionButton>(main->_tutoPanel.Get());
  ASSERT_EQ(buttons.size(), 12u);
  EXPECT_EQ(buttons.front()->scenarioTitle, ScenarioTitle::Tutorial_Movement);
  // A tutorial button shares its method with the chapter buttons, but starts a scenario through
  // the load event and leaves no chapter open.
  buttons.front()->GoToRule();
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  ASSERT_NE(load->scenario(), nullptr);
  EXPECT_EQ(load->scenario()->title, ScenarioTitle::Tutorial_Movement);
  EXPECT_EQ(load->scenario()->aiSide, SideType::None);
  EXPECT_EQ(Open(), nullptr);
}

// --- The table pages ------------------------------------------------------------------------------

class RuleTablePagesTest : public RulebookWindowTest {
 protected:
  TableTerrainEffectsRulePage* TerrainPage() {
    auto* page = static_cast<TableTerrainEffectsRulePage*>(RulePages::Build(S::TableTerrainEffectsRulePage, parent()));
    return page;
  }
  engine::SceneObject* parent() {
    // Created when a page first asks for a parent, so all pages of one test hang below the same
    // object.
    if (!scratch) scratch = engine::SceneObject::Create("Scratch");
    return scratch.get();
  }
  static int Active(const std::vector<TerrainInfoEntity*>& rows) {
    return int(std::count_if(rows.begin(), rows.end(), [](auto* row) { return row->Object()->ActiveSelf(); }));
  }
  static std::vector<TerrainInfoEntity*> Rows(TableTerrainEffectsRulePage* page) {
    return engine::SceneObjectExtensions::GetComponentsInChildren<TerrainInfoEntity>(page->_ListRoot.Get());
  }
  std::shared_ptr<engine::SceneObject> scratch;
};

TEST_F(RuleTablePagesTest, TheTerrainTableFillsFifteenRowsOverWhateverRowsItHas) {
  auto* page = TerrainPage();
  ASSERT_NE(page, nullptr);
  // Twelve terrains and three hex sides make the fifteen rows expected below, whatever number of
  // rows the list starts with.
  EXPECT_EQ(page->GetTerrainTypes().size(), 12u);
  EXPECT_EQ(page->GetHexSideTypes().size(), 3u);
  struct Case {
    int childRows;
    int rowsAfter;
  };
  for (Case c : {Case{20, 20}, Case{15, 15}, Case{10, 15}, Case{0, 15}}) {
    SCOPED_TRACE(c.childRows);
    // The list is cut or extended to the case's number of rows before filling. From 20 rows all
    // stay and 5 are hidden, from 10 rows 5 more are built, and from none all 15 are.
    engine::SceneObject* root = page->_ListRoot.Get();
    while (int(root->ChildCount()) > c.childRows) root->Child(root->ChildCount() - 1)->Destroy();
    while (int(root->ChildCount()) < c.childRows) TerrainInfoEntity::Build(root);
    page->Fill();
    auto rows = Rows(page);
    EXPECT_EQ(int(rows.size()), c.rowsAfter);
    EXPECT_EQ(Active(rows), 15);
    // Terrains first, in the order of their values, then the hex sides.
    EXPECT_EQ(rows[0]->_Text->text.rfind(L::Str("Terrain_Clear"), 0), 0u);
    EXPECT_NE(rows[14]->_Image->picture, rows[13]->_Image->picture);
  }
}

TEST_F(RuleTablePagesTest, TheTerrainGridNarrowsItsCellsOnlyOnANarrowScreen) {
  struct Case {
    int width, height;
    float cellWidth;
  };
  // One page serves both screens, so the cell width has to be worked out at each filling. The wide
  // screen comes second and must bring back the template's width after the narrow one set 620.
  auto* page = TerrainPage();
  for (Case c : {Case{1024, 768, 620}, Case{1920, 1080, page->templateCellWidth}}) {
    SCOPED_TRACE(c.width);
    engine::ScreenInfo screen;
    screen.width = c.width;
    screen.height = c.height;
    engine::Screen::SetForTests(screen);
    page->Fill();
    EXPECT_FLOAT_EQ(page->_GridLayout->cellSize.x, c.cellWidth);
  }
}

TEST_F(RuleTablePagesTest, TheSizeTableFillsTheRowsItHas) {
  GD::NewGame(ScenarioTitle::Help);
  auto* page = static_cast<ExpForceUnitsRulePage*>(RulePages::Build(S::ExpForceUnitsRulePage, parent()));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->hasBeenInitialized);
  auto rows = page->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->_Text->text, "7+");
  EXPECT_EQ(rows[1]->_Text->text, "3-6");
  EXPECT_EQ(rows[2]->_Text->text, "2-");
  EXPECT_NE(rows[0]->units, nullptr);
  // A page with two rows fills those two and leaves the third band out.
  rows[2]->Object()->Destroy();
  // Emptied so that the "7+" found below must come from the new filling and not from the first
  // one.
  rows[0]->_Text->text.clear();
  // Index 2 has no row any more and must be passed over without touching the other two.
  for (int index = 0; index < 3; ++index) page->FillTable(index);
  rows = page->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_Text->text, "7+");
  EXPECT_EQ(rows[1]->_Text->text, "3-6");
}

}  // namespace

namespace {

TEST_F(RulebookWindowTest, TheInGameMenuOpensTheRulebook) {
  BeginGame();
  auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<InGameMenuViewController>(hud->Object());
  ASSERT_FALSE(menus.empty());
  engine::SceneObject* entry = menus.front()->Object()->FindChild("Rules");
  ASSERT_NE(entry, nullptr);
  // The menu is opened as a sub window first, so the test can also see that choosing the rulebook
  // closes it.
  hud->ShowSubWindow<InGameMenuViewController>(nullptr, nullptr, true);
  Step();
  entry->GetComponent<UIButton>()->Click();
  Step();
  EXPECT_TRUE(rulebook->isVisible());
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
  // A game is running, so the rulebook opens on the tables here just as when it is shown directly.
  EXPECT_EQ(main->mode, RuleModeType::Tables);
}

}  // namespace
