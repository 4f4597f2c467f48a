// The grand campaign from the main menu in a real window: chosen in the new-game list with its
// picture, one player on both sides (the computer is not offered, and the window says why), the
// loading screen, the set-up of 1805 on the map, the victory texts and the diplomacy countries.
#include "map/HexGrid.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"

namespace {

class GrandCampaignWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void GrandShot(const std::string& name) { window_events::Shot(*window, "grand/" + name); }
  void CloseWindows() {
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
  }
};

TEST_F(GrandCampaignWindowTest, APersonStartsTheGrandCampaignForOnePlayerAndLooksAtItsSetUp) {
  GrandShot("1_main_menu.png");
  Click(ButtonOf(scene.mainMenu->_NewGameButton));
  Step(2);
  ASSERT_TRUE(scene.newGame->isVisible());
  UIScenarioEntry* grand = RowOf(ScenarioTitle::TheGrandCampaign);
  ASSERT_NE(grand, nullptr);
  Click(grand->_Image.Get());
  Step(3);
  ASSERT_EQ(scene.newGame->selectedScenario(), grand->_Scenario);
  GrandShot("2_scenario.png");

  Click(ButtonOf(scene.newGame->_ButtonGameMode));
  Step(3);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_FALSE(scene.gameMode->buttonAI->Object()->ActiveSelf()) << "no computer opponent in the campaign";
  EXPECT_NE(scene.gameMode->textAI->text.find(L::Str("Scenario_IA_GrandCampaign")), std::string::npos);
  GrandShot("3_game_mode.png");
  Click(scene.gameMode->buttonSolo.Get());
  Step(2);
  ASSERT_FALSE(scene.gameMode->isVisible());
  UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
  ASSERT_TRUE(side->Object()->ActiveSelf());
  GrandShot("4_new_game.png");
  Click(side->_Button.Get());
  Step(8);
  GrandShot("5_loading.png");
  for (int i = 0; i < 600 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(40);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::TheGrandCampaign);
  auto* view = dynamic_cast<HexGridView*>(GD::mapView().get());
  ASSERT_NE(view, nullptr);
  // Napoleon's army in its set-up zone around Strasbourg, Davout's around Metz.
  view->CenterOnHex(GD::map()->GetHexFromName("Strasbourg"));
  Step(60);
  GrandShot("6_set_up_strasbourg.png");
  // The Channel and the Low Countries: the fleets' port boxes and the cities' control.
  if (MapCamera* camera = CM::main()) camera->FullZoomOut();
  view->CenterOnHex(GD::map()->GetHexFromName("Amsterdam"));
  Step(60);
  GrandShot("6_set_up_channel.png");

  CloseWindows();
  scene.hud->ShowScenarioInformation();
  Step(4);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  ScenarioInfoCommand* victory = scene.scenarioInfo->_VictoryCommand.Get();
  ASSERT_NE(victory, nullptr);
  Click(victory->_Button.Get());
  Step(4);
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::VictoryConditions);
  GrandShot("7_victory_conditions.png");

  CloseWindows();
  scene.hud->ShowAllianceWindow();
  Step(4);
  auto* alliance = scene.hud->GetWindow<AllianceViewController>();
  ASSERT_TRUE(alliance);
  alliance->SetMode(AllianceCommandType::Countries);
  Step(4);
  GrandShot("8_diplomacy_countries.png");
}

}  // namespace
