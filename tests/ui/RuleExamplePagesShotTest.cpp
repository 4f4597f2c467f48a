// Rule pages with example counters in a real window, opened from the main menu, with pictures for a person to
// look at: the counters drawn by the program beside the text that they illustrate.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/SceneObjectExtensions.h"
#include "help/RuleExamplePages.h"
#include "help/RulePageViewController.h"
#include "help/RulePages.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "state/Rule.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace menu_window_test {
namespace {

class RuleExamplePagesShotTest : public MainMenuWindowTest {
 protected:
  void SetUp() override {
    MainMenuWindowTest::SetUp();
    if (IsSkipped()) return;
    main = scene.rulebook->Object()->GetComponent<RuleMainPage>();
  }
  RulePage* ShownPage() const {
    for (auto* page : engine::SceneObjectExtensions::GetComponentsInChildren<RulePage>(main->_pageView.Get()))
      if (page->Object()->ActiveInHierarchy()) return page;
    return nullptr;
  }
  // Opens the chapter that holds the page and turns to it.
  RuleExamplePage* Open(SceneType kind) {
    for (int value = 1; value <= 40; ++value) {
      auto chapter = Rule::BuildRule(RuleType(value));
      auto at = std::find(chapter->scenes.begin(), chapter->scenes.end(), kind);
      if (at == chapter->scenes.end()) continue;
      main->GoToRule(RuleType(value));
      for (auto turns = at - chapter->scenes.begin(); turns > 0; --turns) main->GoNextPage();
      Step(4);
      return dynamic_cast<RuleExamplePage*>(ShownPage());
    }
    return nullptr;
  }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "ruleex/" + name); }

  RuleMainPage* main = nullptr;
};

TEST_F(RuleExamplePagesShotTest, ExamplePagesDrawTheirCountersBesideTheirText) {
  Click(ButtonOf(scene.mainMenu->_RulesButton));
  Step(4);
  ASSERT_TRUE(scene.rulebook->isVisible());
  struct Case {
    SceneType kind;
    const char* shot;
  };
  for (const Case& c :
       {Case{SceneType::RuleLandUnitTypesPage, "1_unit_types.png"},
        Case{SceneType::RuleLandUnitsDescriptionPage, "2_unit_legend.png"},
        Case{SceneType::RetreatRulePage, "3_retreat.png"}, Case{SceneType::SiegeRulePage, "4_siege.png"},
        Case{SceneType::HollandRulePage, "5_holland.png"},
        Case{SceneType::NavalDamageRulePage, "6_naval_damage.png"}}) {
    SCOPED_TRACE(c.shot);
    RuleExamplePage* page = Open(c.kind);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind, c.kind);
    EXPECT_TRUE(page->hasBeenInitialized);
    Shot(c.shot);
    // Every counter of the page was painted, inside the window.
    for (auto* face : engine::SceneObjectExtensions::GetComponentsInChildren<UICounterFace>(page->Object())) {
      EXPECT_GT(face->drawnWidth, 0);
      EXPECT_LT(face->drawnX + face->drawnWidth, 1280);
      EXPECT_LT(face->drawnY + face->drawnHeight, 800);
    }
    main->CloseRuleSection();
    Step(2);
  }
}

}  // namespace
}  // namespace menu_window_test
