// The final campaign from the main menu in a real window: its card in the new-game list, one player
// on both sides (the computer is not offered, and the window says why), the loading screen, the
// 1812 set-up on the map with its set-up markers, and the scenario information on its special rules
// and victory texts.
#include <SDL.h>

#include "hud/CommandPanelButtons.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"

namespace {

class FinalGloryWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void FinalShot(const std::string& name) { window_events::Shot(*window, "final/" + name, 3); }
  // Turns of the mouse wheel, each a few notches, over the point of the window.
  void Wheel(float x, float y, int turns, float notches) {
    SDL_WarpMouseInWindow(window->Window(), int(x), int(y));
    Step(2);
    for (int i = 0; i < turns; ++i) {
      SDL_Event event{};
      event.type = SDL_MOUSEWHEEL;
      event.wheel.y = int(notches);
      event.wheel.preciseY = notches;
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      event.wheel.windowID = SDL_GetWindowID(window->Window());
      SDL_PushEvent(&event);
      Step(1);
    }
  }
  void CloseWindows() {
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
  }
};

TEST_F(FinalGloryWindowTest, APersonStartsTheFinalCampaignForOnePlayerAndReadsItsRules) {
  test_support::SeedRandom(1814);
  UIScenarioEntry* final = ChooseInNewGame(ScenarioTitle::FinalGlory);
  ASSERT_NE(final, nullptr);
  FinalShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(3);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_FALSE(scene.gameMode->buttonAI->Object()->ActiveSelf() && scene.gameMode->buttonAI->interactable())
      << "no computer opponent in the campaign";
  EXPECT_NE(scene.gameMode->textAI->text.find(L::Str("Scenario_IA_Campaign")), std::string::npos);
  FinalShot("2_game_mode.png");
  Click(scene.gameMode->buttonSolo.Get());
  Step(2);
  ASSERT_FALSE(scene.gameMode->isVisible());
  UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
  ASSERT_TRUE(side->Object()->ActiveSelf());
  Click(side->_Button.Get());
  Step(8);
  FinalShot("3_loading.png");
  for (int i = 0; i < 600 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(15);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::FinalGlory);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 26u);

  // The 1812 set-up: the armies on Vilna, Thorn and Danzig with the set-up markers of those that
  // may still be shifted.
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto map = GD::map();
  MapCamera* camera = CM::main();
  ASSERT_NE(camera, nullptr);
  camera->currentProfil().zoomPos = 0.3f;
  camera->UpdateCamera();
  GD::mapView()->CenterOnBaryCenterHex(
      {map->GetHexFromName("Vilna"), map->GetHexFromName("Thorn"), map->GetHexFromName("Warsaw")});
  Step(20);
  FinalShot("4_set_up.png");

  // The command panel's date opens the scenario information on its special rules.
  CloseWindows();
  auto infos = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelScenarioInfos>(scene.hud->Object());
  ASSERT_FALSE(infos.empty());
  Click(infos.front()->Object()->GetComponent<UIButton>());
  Step(3);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::Info);
  FinalShot("5_special_rules.png");
  // The end of the rules: the partisans, the reinforcements and the nations.
  Wheel(640, 500, 12, -6);
  FinalShot("5_special_rules_end.png");
  ScenarioInfoCommand* victory = scene.scenarioInfo->_VictoryCommand.Get();
  ASSERT_NE(victory, nullptr);
  Click(victory->_Button.Get());
  Step(4);
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::VictoryConditions);
  FinalShot("6_victory_conditions.png");
}

}  // namespace
