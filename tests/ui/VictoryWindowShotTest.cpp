// The victory screen in a real window over the drawn map: the score page while the game runs, the
// conditions page, and the score page after a decided end; the pictures are kept for a person to
// look at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "hud/HUDFixture.h"
#include "infra/LocalizeManager.h"
#include "scenario/VictoryItem.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/victory/VictoryViewController.h"
#include "ui/DrawnTooltip.h"
#include "ui/WindowEvents.h"
#include "view/MapWindowFixture.h"

namespace {

using S = SideType;

// A fixed table of points by side stands in for a real victory rule. A side missing from the table
// is one the item does not apply to, which differs from a side that holds it with zero points.
class CityItem : public VictoryItem {
 public:
  CityItem(std::string city, std::string description, std::map<SideType, double> points)
      : city_(std::move(city)), description_(std::move(description)), points_(std::move(points)) {}
  bool IsApplicable(SideType side) const override { return points_.contains(side); }
  // Throws std::out_of_range for a side without an entry, so IsApplicable has to be asked first:
  // Vienna has points for ProFrench, and Score(AntiFrench) on it would throw.
  double Score(SideType side) const override { return points_.at(side); }
  std::string Title() const override { return city_; }
  std::string Description() const override { return description_; }

 private:
  std::string city_, description_;
  std::map<SideType, double> points_;
};

class ShotScenario : public test_support::TestScenario {
 public:
  // Builds new items on each call, so callers cannot compare them by pointer between calls. The
  // table mixes items for one side with items for both, and whole with half points: ProFrench
  // totals 3 + 2.5 + 1.5 = 7, AntiFrench 1 + 0.5 + 2 = 3.5. Both tests expect four rows, so a
  // fifth item here means changing their counts.
  std::vector<std::shared_ptr<VictoryItem>> VictoryItems() const override {
    return {std::make_shared<CityItem>("Vienna", "Victory_Vienna", std::map<SideType, double>{{S::ProFrench, 3}}),
            std::make_shared<CityItem>("Paris", "Victory_Paris",
                                       std::map<SideType, double>{{S::ProFrench, 2.5}, {S::AntiFrench, 1}}),
            std::make_shared<CityItem>("Milan", "Scenario_Marengo_Victory_NorthernItaly",
                                       std::map<SideType, double>{{S::ProFrench, 1.5}, {S::AntiFrench, 0.5}}),
            std::make_shared<CityItem>("Ulm", "Scenario_Austerlitz_Victory_Vienna",
                                       std::map<SideType, double>{{S::AntiFrench, 2}})};
  }
};

class VictoryWindowShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // A skip in the base SetUp only returns from that function; without this check the rest would
    // run on a fixture that was not set up.
    if (IsSkipped()) return;
    sequence = std::make_shared<hud_test::ScriptedSequence>(&calls);
    segment = std::make_shared<hud_test::ScriptedSegment>(&calls);
    sequence->segment = segment;
    GD::shared()->gameSequence = sequence;
    scenario = std::make_shared<ShotScenario>();
    // With the computer on the coalition, the person here plays France. The end pictures depend on
    // it: the same AntiFrench win is a defeat on this device.
    scenario->aiSide = S::AntiFrench;
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    hud = HUDScene::Build();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    window_events::Step(2);
    victory = hud->GetWindow<VictoryViewController>();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use victory
    // without checking it again.
    ASSERT_NE(victory, nullptr);
  }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "victory/" + name, 4); }

  std::vector<std::string> calls;
  std::shared_ptr<hud_test::ScriptedSequence> sequence;
  std::shared_ptr<hud_test::ScriptedSegment> segment;
  std::shared_ptr<ShotScenario> scenario;
  HUDManager* hud = nullptr;
  VictoryViewController* victory = nullptr;
};

TEST_F(VictoryWindowShotTest, TheScorePageTheConditionsPageAndTheScoreAfterADecidedEnd) {
  scenario->result = "Victory_Marginal";
  auto* objectives = hud->_CommandPanel->GetCommandPanelButton<CommandPanelObjectives>();
  ASSERT_NE(objectives, nullptr);
  objectives->UpdateView();
  objectives->OnLeftClick();
  ASSERT_EQ(hud->CurrentWindow(), victory);
  // rfind with position 0 tests for a prefix, so the title may go on after the localized words.
  EXPECT_EQ(victory->_Title->text.rfind(L::Str("Victory_CurrentScore"), 0), 0u);
  EXPECT_EQ(victory->_ScorePanel->ShownRows().size(), 4u);
  Shot("victory_score.png");

  victory->SetMode(VictoryCommandType::Info);
  EXPECT_EQ(victory->_InfoPanel->ShownItemRows().size(), 4u);
  Shot("victory_conditions.png");

  // The game is over and France has won it on this device.
  scenario->immediateVictoryConditionType = VictoryConditionType::Egypt_PFRDecisive;
  scenario->result = "Victory_Overwhelming";
  scenario->victoriusSide = S::ProFrench;
  // The outcome fields are set before this call because the picture is checked straight after it,
  // with no step in between.
  victory->SetMode(VictoryCommandType::Score);
  EXPECT_EQ(victory->_Background->_ImgBg->picture, "EndGame_PFR_Victory");
  Shot("victory_decided_end.png");

  // The coalition has won against the side played here; the pointer rests on the conditions tab.
  scenario->victoriusSide = S::AntiFrench;
  // The score page is already the current one, so a refresh is enough to take in the new winner.
  victory->UpdateView();
  // The picture's name joins the winning side with how the game ended for the person playing.
  EXPECT_EQ(victory->_Background->_ImgBg->picture, "EndGame_AFR_Defeat");
  UIButton* tab = nullptr;
  for (auto* command : victory->commands)
    if (command->type == VictoryCommandType::Info) tab = command->Object()->GetComponent<UIButton>();
  ASSERT_NE(tab, nullptr);
  SDL_WarpMouseInWindow(window->Window(), int(tab->drawnX + tab->drawnWidth / 2),
                        int(tab->drawnY + tab->drawnHeight / 2));
  window_events::Step(30);
  Shot("victory_defeat_tooltip.png");
}

// The pointer on each item of the score: its tooltip is the game's own panel, placed clear of the
// item's row and of the row below, not at the pointer over the next item.
TEST_F(VictoryWindowShotTest, EachScoreItemExplainsItselfClearOfItsRowAndTheNext) {
  auto* objectives = hud->_CommandPanel->GetCommandPanelButton<CommandPanelObjectives>();
  ASSERT_NE(objectives, nullptr);
  objectives->UpdateView();
  objectives->OnLeftClick();
  ASSERT_EQ(hud->CurrentWindow(), victory);
  // The rows need to be drawn before their labels have a position and width to hover over.
  window_events::Step(3);
  std::vector<VictoryViewScoreDataEntry*> rows = victory->_ScorePanel->ShownRows();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UITextLabel* label = rows[i]->_Label;
    // Names the item in any failure below, since all rows run through the same checks.
    SCOPED_TRACE(label->text);
    ASSERT_NE(label->Object()->GetComponent<UITooltipText>(), nullptr);
    ASSERT_GT(label->drawnWidth, 0);
    drawn_tooltip::HoverByMouse(window->Window(), *label, 30);
    if (i == 1) window_events::Shot(*window, "victory/item_tooltip.png");
    std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
    ASSERT_TRUE(tooltip) << "the game's tooltip panel is not drawn";
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // covered controls.
    EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, *rows[i]->Object()), std::vector<std::string>{});
    // The last row has none below it: with four rows, indexes 0 to 2 check the next row and 3 only
    // its own.
    if (i + 1 < rows.size()) {
      EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, *rows[i + 1]->Object()), std::vector<std::string>{});
    }
  }
  // Off the items, on the window's bare ground, the tooltip goes.
  SDL_WarpMouseInWindow(window->Window(), 1100, 700);
  // The last row's tooltip is still up when the pointer leaves, so these steps give it time to go.
  window_events::Step(40);
  EXPECT_FALSE(drawn_tooltip::Shown()) << "the tooltip stays after the pointer left";
}

}  // namespace
