// The rulebook in a real window, tried as a new player would: from the main menu through the sections and a
// chapter read by the keys, and over a game from the command panel, with pictures for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "help/RulePageViewController.h"
#include "help/RulePages.h"
#include "ui/MainMenuWindowFixture.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"

namespace menu_window_test {
namespace {

// Reads the rulebook as a player would, first from the main menu and then over a running game.
// RuleMainPage holds the current section and page, and UD holds the chapter that is open, so the
// tests act through clicks and keys and check both. OpenChapter joins the two steps of choosing a
// section and a chapter. For the map link, RecordingFocus stands in front of the registered map
// focus, noting the hexes asked for and passing the calls on.
class RecordingFocus : public IMapFocus {
 public:
  explicit RecordingFocus(std::shared_ptr<IMapFocus> map) : map_(std::move(map)) {}
  void CenterOnSeaArea(SeaAreaName name) override {
    if (map_) map_->CenterOnSeaArea(name);
  }
  // Notes the hex before passing it on, so the request is recorded even when there is no map
  // behind. Sea areas are passed on without being recorded.
  void CenterOnHex(int hexNumber) override {
    hexes.push_back(hexNumber);
    if (map_) map_->CenterOnHex(hexNumber);
  }
  std::vector<int> hexes;

 private:
  std::shared_ptr<IMapFocus> map_;
};

class RulebookShotTest : public MainMenuWindowTest {
 protected:
  void SetUp() override {
    MainMenuWindowTest::SetUp();
    if (IsSkipped()) return;
    main = scene.rulebook->Object()->GetComponent<RuleMainPage>();
  }
  void RuleShot(const std::string& name) { window_events::ReferenceShot(*window, "rulebook/" + name); }
  // Looks through the whole rulebook for the button of this chapter and returns null if there is
  // none, so the section that lists it should be open first.
  UIButton* ChapterButton(RuleType type) const {
    for (auto* button :
         engine::SceneObjectExtensions::GetComponentsInChildren<RuleSectionButton>(scene.rulebook->Object()))
      if (button->ruleType == type) return button->Object()->GetComponent<UIButton>();
    return nullptr;
  }
  UIButton* SectionButton(const engine::Handle<engine::SceneObject>& object) const { return ButtonOf(object); }
  void Key(SDL_Scancode key) {
    window_events::Key(window->Window(), key);
    Step(2);
  }
  // The page view can hold pages that are not showing, so the first one active in the hierarchy is
  // taken. The result is null when no page is up.
  RulePage* ShownPage() const {
    for (auto* page : engine::SceneObjectExtensions::GetComponentsInChildren<RulePage>(main->_pageView.Get()))
      if (page->Object()->ActiveInHierarchy()) return page;
    return nullptr;
  }
  // Skips the section click when that button is hidden or absent, then opens the chapter from the
  // list on show. The assertion at the end stops this helper alone, so callers still check the
  // page they need.
  void OpenChapter(const engine::Handle<engine::SceneObject>& section, RuleType chapter) {
    if (SectionButton(section) && section->ActiveSelf()) {
      Click(SectionButton(section));
      Step(3);
    }
    Click(ChapterButton(chapter));
    Step(4);
    ASSERT_NE(UD::shared()->openRule, nullptr);
  }

  RuleMainPage* main = nullptr;
};

TEST_F(RulebookShotTest, FromTheMenuThroughTheSectionsAndAChapterReadByKeys) {
  Click(ButtonOf(scene.mainMenu->_RulesButton));
  Step(4);
  ASSERT_TRUE(scene.rulebook->isVisible());
  EXPECT_EQ(main->mode, RuleModeType::Tutorial);
  RuleShot("1_section_tutorials.png");
  struct Section {
    engine::Handle<engine::SceneObject> button;
    RuleModeType mode;
    const char* shot;
  };
  // The tutorial section is left out because the rulebook opened from the menu already starts
  // there, as checked above.
  for (const Section& section : {Section{main->_buttonBase, RuleModeType::Basics, "2_section_basics.png"},
                                 Section{main->_buttonTables, RuleModeType::Tables, "3_section_tables.png"},
                                 Section{main->_buttonNaval, RuleModeType::Naval, "4_section_naval.png"},
                                 Section{main->_buttonCampaign, RuleModeType::Campaign, "5_section_campaign.png"}}) {
    Click(SectionButton(section.button));
    Step(3);
    EXPECT_EQ(main->mode, section.mode);
    RuleShot(section.shot);
  }

  // A chapter of three pages read with the arrow keys; the last step closes it and marks it read.
  OpenChapter(main->_buttonBase, RuleType::Rule_Move);
  RuleShot("6_text_page.png");
  EXPECT_EQ(main->_rulesLeftMenu->pageNumber->text, "1 / 3");
  // Right and Down both turn forward, taking the counter from 1 to 3. The next Right has no page
  // to go to, so it finishes the chapter instead.
  Key(SDL_SCANCODE_RIGHT);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(main->_rulesLeftMenu->pageNumber->text, "3 / 3");
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(UD::shared()->openRule, nullptr);
  EXPECT_TRUE(UD::shared()->AchievementDone("Rule_Move"));
  EXPECT_TRUE(main->_rulesList->ActiveSelf());

  OpenChapter(main->_buttonTables, RuleType::Table_TerrainEffects);
  ASSERT_NE(ShownPage(), nullptr);
  EXPECT_EQ(ShownPage()->kind, SceneType::TableTerrainEffectsRulePage);
  RuleShot("7_terrain_table.png");
  Click(main->_rulesLeftMenu->backImage.Get());
  Step(2);
  OpenChapter(main->_buttonTables, RuleType::Table_LandCombat);
  RuleShot("8_land_combat_table.png");
  Key(SDL_SCANCODE_RIGHT);
  RuleShot("9_combat_loss_table.png");
  Click(ButtonOf(main->_rulesLeftMenu->Object()->FindChild("buttonsPanel")->FindChild("Home")->GetHandle()));
  Step(2);
  OpenChapter(main->_buttonTables, RuleType::Table_NavalCombat);
  RuleShot("10_naval_combat_table.png");
  main->CloseRuleSection();
  Step(2);

  // Escape goes back to the menu.
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(scene.rulebook->isVisible());
  EXPECT_TRUE(scene.mainMenu->isVisible());
}

TEST_F(RulebookShotTest, OverAGameTheRulesButtonOpensItAndALinkCentresTheMap) {
  StartAGame(true, "");
  auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelRules>(scene.hud->Object());
  ASSERT_FALSE(buttons.empty());
  UIButton* rules = buttons.front()->Object()->GetComponent<UIButton>();
  Step(2);
  Click(rules);
  Step(4);
  ASSERT_TRUE(scene.rulebook->isVisible());
  // Over a game the rulebook starts on the tables and hides the tutorial button, unlike from the
  // main menu.
  EXPECT_EQ(main->mode, RuleModeType::Tables);
  EXPECT_FALSE(main->_buttonTuto->ActiveSelf());
  RuleShot("11_over_a_game.png");

  OpenChapter(main->_buttonBase, RuleType::Rule_Map);
  Key(SDL_SCANCODE_RIGHT);
  ASSERT_NE(ShownPage(), nullptr);
  ASSERT_EQ(ShownPage()->kind, SceneType::ControlRulePage);
  RuleShot("12_page_with_links.png");
  // The rulebook stays open behind the chapter: Escape closes it onto the game.
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(scene.rulebook->isVisible());
  Click(rules);
  Step(4);
  ASSERT_TRUE(scene.rulebook->isVisible());
  // The chapter was not closed before Escape, so opening the rulebook again must come back to the
  // same page.
  ASSERT_EQ(ShownPage()->kind, SceneType::ControlRulePage);

  // The focus registered so far is read first and wrapped, then replaced. The map therefore still
  // moves, which the last picture needs.
  auto focus = std::make_shared<RecordingFocus>(IMapFocus::Registered());
  IMapFocus::Register(focus);
  UITextLabel* text = ShownPage()->_Text.Get();
  // The link's rectangle exists only once the text has been laid out, so a label never drawn gives
  // no value and the test stops.
  auto rect = text->LastLayout() ? text->LastLayout()->LinkRect("2516") : std::nullopt;
  ASSERT_TRUE(rect.has_value());
  // The rectangle is x, y, width, height relative to the label. With the label at 200, a link at
  // 30 and 40 wide is clicked at 200 + 30 + 20 = 250.
  window_events::Click(window->Window(), text->drawnX + (*rect)[0] + (*rect)[2] / 2,
                       text->drawnY + (*rect)[1] + (*rect)[3] / 2);
  Step(6);
  EXPECT_FALSE(scene.rulebook->isVisible());
  // Comparing the whole list also proves that the click asked for the hex once and for no other.
  EXPECT_EQ(focus->hexes, std::vector<int>{2516});
  RuleShot("13_link_centred_map.png");
}

}  // namespace
}  // namespace menu_window_test
