// A saved grand campaign loaded from the main menu in a real window: the victory conditions of
// both sides in the scenario information, and the countries of the diplomacy window with the
// campaign's answers; the pictures are kept for a person to look at.
#include <imgui.h>

#include "engine/SceneObjectExtensions.h"
#include "game/GameData.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/forcepool/ForcePoolViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "screens/production/ProductionViewController.h"
#include "sequence/GameSequence.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "ui/DrawnTooltip.h"
#include "ui/MainMenuWindowFixture.h"
#include "widgets/UIPictures.h"

namespace {

using N = NationType;
using S = SideType;

class GrandCampaignDiplomacyWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  // A campaign of one player on both sides in the French half of September 1805, nations on
  // their opening sides.
  void BeforeScene() override {
    GD::NewGame(ScenarioTitle::TheGrandCampaign);
    for (N type : {N::FR, N::SP, N::Ba, N::Wu, N::It, N::Sz, N::Ho, N::Na}) GD::GetNation(type)->side = S::ProFrench;
    for (N type : {N::EN, N::AU, N::RU, N::Sw}) GD::GetNation(type)->side = S::AntiFrench;
    for (N type : {N::PR, N::Pt, N::He, N::De, N::Br, N::Sa}) GD::GetNation(type)->side = S::Neutral;
    // Past the set-up, which would otherwise wait for the player to place both armies.
    GD::GameSequence()->segmentNumber = 1100;
    std::string xml = GD::shared()->ToXML(true);
    ASSERT_EQ(FileManager::SaveGameData(1, xml), SaveFileResult::Written);
  }
  void CampaignShot(const std::string& name) { window_events::Shot(*window, "grand_saved/" + name, 3); }

  void LoadTheCampaign() {
    Click(ButtonOf(scene.mainMenu->_SavedGamesButton));
    Step(3);
    ASSERT_TRUE(scene.savedGames->isVisible());
    UILoadGameEntity* row = nullptr;
    for (auto* shown : scene.savedGames->Rows())
      if (shown->Object()->ActiveSelf()) row = shown;
    ASSERT_NE(row, nullptr);
    Click(ButtonOf(row->_Load));
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
    ASSERT_EQ(GD::scenario()->title, ScenarioTitle::TheGrandCampaign);
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
  }
  template <class Button>
  void ClickCommandPanel() {
    auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<Button>(scene.hud->Object());
    ASSERT_FALSE(buttons.empty());
    Click(buttons.front()->Object()->template GetComponent<UIButton>());
    Step(3);
  }
};

TEST_F(GrandCampaignDiplomacyWindowTest, TheInformationShowsBothSidesFourConditionsAndTheDiplomacyItsCountries) {
  LoadTheCampaign();
  ClickCommandPanel<CommandPanelScenarioInfos>();
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  ScenarioInfoCommand* victory = scene.scenarioInfo->_VictoryCommand.Get();
  ASSERT_NE(victory, nullptr);
  Click(victory->_Button.Get());
  Step(3);
  EXPECT_EQ(scene.scenarioInfo->mode(), victory->type);
  auto* panel = scene.scenarioInfo->_VictoryPanel.Get();
  ASSERT_NE(panel, nullptr);
  auto* first = panel->_textFirstSide.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, GD::scenario()->VictoryConditionsText(S::ProFrench));
  EXPECT_NE(first->text.find(L::Str("Scenario_GrandCampaign_Victory_FR_DecisiveAutomatic_EN")), std::string::npos);
  CampaignShot("1_info_victory.png");
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);

  ClickCommandPanel<CommandPanelAlliance>();
  auto* alliance = scene.hud->GetWindow<AllianceViewController>();
  ASSERT_NE(alliance, nullptr);
  ASSERT_TRUE(alliance->isVisible());
  // The window opens on its countries; the pointer leaves the command panel's tooltip behind.
  ASSERT_EQ(alliance->mode(), AllianceCommandType::Countries);
  SDL_WarpMouseInWindow(window->Window(), 900, 700);
  Step(40);
  // In the French half of September 1805 France may declare war on neutral Prussia but not
  // court it.
  DiplomacyCountriesEntry* prussia = nullptr;
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<DiplomacyCountriesEntry>(alliance->Object()))
    if (row->Object()->ActiveSelf() && row->nationType == N::PR) prussia = row;
  ASSERT_NE(prussia, nullptr);
  ASSERT_EQ(GD::GameSequence()->ActiveSide(), S::ProFrench);
  EXPECT_TRUE(prussia->_DoW && prussia->_DoW->Object()->ActiveSelf());
  EXPECT_FALSE(prussia->_Align && prussia->_Align->Object()->ActiveSelf());
  CampaignShot("2_diplomacy_countries.png");
}

// The legend of the countries, opened by its button: each marker is a drawn figure, none of them a
// letter in a box, and each keeps its tooltip.
TEST_F(GrandCampaignDiplomacyWindowTest, TheLegendDrawsEachMarkerAsAFigureWithItsTooltip) {
  LoadTheCampaign();
  ClickCommandPanel<CommandPanelAlliance>();
  auto* alliance = scene.hud->GetWindow<AllianceViewController>();
  ASSERT_TRUE(alliance && alliance->isVisible());
  Click(alliance->_CountriesLegendCommand->Object()->GetComponent<UIButton>());
  SDL_WarpMouseInWindow(window->Window(), 1200, 760);
  Step(40);
  ASSERT_EQ(alliance->mode(), AllianceCommandType::Legend);
  std::vector<UIImage*> icons;
  for (auto* image :
       engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(alliance->_CountriesLegendPanel->Object()))
    if (image->Object()->ActiveInHierarchy() && image->picture.starts_with("Icon_")) icons.push_back(image);
  ASSERT_EQ(icons.size(), 7u);
  std::vector<DrawnLabel> labels;
  UIPictures::SetLabelSink(&labels);
  Step(2);
  UIPictures::SetLabelSink(nullptr);
  for (UIImage* icon : icons) {
    ASSERT_GT(icon->drawnWidth, 0) << icon->picture;
    for (const DrawnLabel& label : labels)
      EXPECT_FALSE(label.x0 >= icon->drawnX - 1 && label.x1 <= icon->drawnX + icon->drawnWidth + 1 &&
                   label.y0 >= icon->drawnY - 1 && label.y1 <= icon->drawnY + icon->drawnHeight + 1)
          << icon->picture << " writes \"" << label.text << "\"";
    auto* tip = icon->Object()->GetComponent<UITooltipText>();
    EXPECT_TRUE(tip && !tip->text.empty()) << icon->picture;
  }
  CampaignShot("2b_diplomacy_legend.png");
  // The pointer on each marker: the game's own tooltip panel, clear of the marker's line and of the
  // next line, not the toolkit's at the pointer over the line below.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(icons[i]->picture);
    drawn_tooltip::HoverByMouse(window->Window(), *icons[i], 6);
    if (i == 1) CampaignShot("2c_diplomacy_legend_tooltip.png");
    std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
    ASSERT_TRUE(tooltip) << "the game's tooltip panel is not drawn";
    EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, drawn_tooltip::DrawnRect(*icons[i])));
    EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, *icons[i]->Object()->Parent()), std::vector<std::string>{});
    if (i + 1 < icons.size()) {
      EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, drawn_tooltip::DrawnRect(*icons[i + 1])));
      EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, *icons[i + 1]->Object()->Parent()), std::vector<std::string>{});
    }
  }
}

// The French production segment of January 1806, read from its saved file: the month's additions
// to the force pool, the production window with the campaign's die, and the special rules.
class GrandCampaignJanuaryWindowTest : public GrandCampaignDiplomacyWindowTest {
 protected:
  void BeforeScene() override {
    std::string xml =
        test_support::ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/savedgames/GrandCampaign1806Production.xml");
    ASSERT_FALSE(xml.empty());
    ASSERT_EQ(FileManager::SaveGameData(1, xml), SaveFileResult::Written);
  }
};

TEST_F(GrandCampaignJanuaryWindowTest, TheSavedJanuaryShowsItsProductionPoolAdditionsAndSpecialRules) {
  LoadTheCampaign();
  ASSERT_EQ(GD::GameSequence()->year, 1806);
  ASSERT_EQ(GD::GameSequence()->month, 1);
  // The production segment opens its window on the nations of the side, with the month's die.
  auto* production = scene.hud->GetWindow<ProductionViewController>();
  ASSERT_NE(production, nullptr);
  EXPECT_EQ(scene.hud->CurrentWindow(), production);
  SDL_WarpMouseInWindow(window->Window(), 1200, 780);
  Step(30);
  CampaignShot("3_production.png");
  // The nations' rows scroll: the buttons under them stay in the window.
  for (UIButton* button : {production->ButtonValid, production->ButtonMap}) {
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->drawnWidth, 0);
    EXPECT_LE(button->drawnY + button->drawnHeight, ImGui::GetIO().DisplaySize.y);
  }

  auto* pool = scene.hud->GetWindow<ForcePoolViewController>();
  ASSERT_NE(pool, nullptr);
  scene.hud->ShowWindow(pool);
  Step(3);
  Click(pool->ButtonAddition);
  Step(4);
  ASSERT_TRUE(pool->isVisible());
  EXPECT_EQ(pool->mode(), ForcePoolViewMode::Addition);
  SDL_WarpMouseInWindow(window->Window(), 1200, 780);
  Step(30);
  CampaignShot("4_force_pool_additions.png");

  // The events row closes the additions, below the dated months: the reader turns the wheel over
  // the list until its heading stands in the upper half of the screen.
  ReinforcementMonthEntity* events = nullptr;
  for (auto* row : pool->ShownMonths())
    if (row->_YearMonth == GameSequence::GAMESEQUENCE_EVENTSYEARMONTH) events = row;
  ASSERT_NE(events, nullptr);
  ASSERT_NE(events->_Date, nullptr);
  EXPECT_EQ(events->_Date->text, GameSequence::DisplayedYearMonth(GameSequence::GAMESEQUENCE_EVENTSYEARMONTH, true));
  int width = 0, height = 0;
  SDL_GetWindowSize(window->Window(), &width, &height);
  const float bottom = float(height);
  ASSERT_GT(events->_Date->drawnY, bottom) << "the events row is already in view before any scrolling";
  SDL_WarpMouseInWindow(window->Window(), width / 2, height / 2);
  Step(2);
  for (int turn = 0; turn < 60 && events->_Date->drawnY > bottom / 2; ++turn)
    window_events::Wheel(window->Window(), -1);
  Step(2);
  EXPECT_GE(events->_Date->drawnY, 0.0f);
  EXPECT_LE(events->_Date->drawnY, bottom / 2);
  // Its first entry, with the event that brings it, is in view under the heading.
  auto entries = events->Entries();
  ASSERT_FALSE(entries.empty());
  ASSERT_NE(entries.front()->_Location, nullptr);
  EXPECT_FALSE(entries.front()->_Location->text.empty());
  EXPECT_GT(entries.front()->_Location->drawnY, events->_Date->drawnY);
  EXPECT_LT(entries.front()->_Location->drawnY + entries.front()->_Location->drawnHeight, bottom);
  CampaignShot("4b_force_pool_events_row.png");

  scene.hud->ShowScenarioInformation();
  Step(4);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  auto* info = scene.scenarioInfo->_InfoPanel.Get();
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->_Notes.Get(), nullptr);
  EXPECT_EQ(info->_Notes.Get()->text, L::Str("Scenario_GrandCampaign_SpecialRules"));
  SDL_WarpMouseInWindow(window->Window(), 1200, 780);
  Step(30);
  CampaignShot("5_special_rules.png");
}
}  // namespace
