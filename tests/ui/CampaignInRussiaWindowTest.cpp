// The campaign of 1812 started from the new-game window by a person, in a real window: its card, the
// first screen of the set-up with the armies on Vilna, Thorn and Danzig and their set-up markers, and
// the scenario information on its special rules.
#include <SDL.h>

#include "forces/LandForce.h"
#include "hud/CommandPanelButtons.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"

namespace {

class CampaignInRussiaWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void RussiaShot(const std::string& name) { window_events::Shot(*window, "russia/" + name, 3); }
};

TEST_F(CampaignInRussiaWindowTest, APersonStartsTheCampaignOf1812AndReadsItsSpecialRules) {
  test_support::SeedRandom(1812);
  UIScenarioEntry* russia = ChooseInNewGame(ScenarioTitle::Russia);
  ASSERT_NE(russia, nullptr);
  ASSERT_EQ(scene.newGame->selectedScenario(), russia->_Scenario);
  RussiaShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_TRUE(scene.gameMode->buttonAI->Object()->ActiveSelf() && scene.gameMode->buttonAI->interactable())
      << "1812 may be played against the computer";
  BeginAsOnePlayer(true);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Russia);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 26u);

  // The set-up: the eastern front with the forces that may still be shifted marked.
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto map = GD::map();
  MapCamera* camera = CM::main();
  ASSERT_NE(camera, nullptr);
  // Far enough out for the three armies, near enough to read their counters.
  camera->currentProfil().zoomPos = 0.45f;
  camera->UpdateCamera();
  GD::mapView()->CenterOnBaryCenterHex(
      {map->GetHexFromName("Vilna"), map->GetHexFromName("Thorn"), map->GetHexFromName("Danzig")});
  Step(40);
  RussiaShot("2_first_screen.png");
  // Closer on Vilna: the Russian armies that may still be shifted carry their set-up marker.
  camera->currentProfil().zoomPos = 0.2f;
  camera->UpdateCamera();
  GD::mapView()->CenterOnBaryCenterHex({map->GetHexFromName("Vilna")});
  Step(40);
  RussiaShot("3_vilna.png");

  // The command panel's date opens the scenario information on its special rules.
  while (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  auto infos = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelScenarioInfos>(scene.hud->Object());
  ASSERT_FALSE(infos.empty());
  Click(infos.front()->Object()->GetComponent<UIButton>());
  Step(3);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  // The window opens on the special rules.
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::Info);
  RussiaShot("4_special_rules.png");
  Click(scene.scenarioInfo->_HistoricalCommand->_Button.Get());
  Step(3);
  RussiaShot("5_history.png");
}

}  // namespace
