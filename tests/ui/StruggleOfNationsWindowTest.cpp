// The campaign of 1813 started from the new-game window by a person, in a real window: its card, the
// first screen of the set-up with the dug-in Saxons, the neutral Austrians and the set-up markers,
// the besieged garrisons of Danzig and Thorn, and the scenario information on its special rules.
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

class StruggleOfNationsWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void StruggleShot(const std::string& name) { window_events::Shot(*window, "struggle/" + name, 3); }
  void LookAt(std::vector<int> hexes, float zoom) {
    MapCamera* camera = CM::main();
    ASSERT_NE(camera, nullptr);
    camera->currentProfil().zoomPos = zoom;
    camera->UpdateCamera();
    GD::mapView()->CenterOnBaryCenterHex(hexes);
    // The pointer rests off the counters and away from the edges that scroll the map.
    SDL_WarpMouseInWindow(window->Window(), 1150, 740);
    Step(80);
  }
};

TEST_F(StruggleOfNationsWindowTest, APersonStartsTheCampaignOf1813AndReadsItsSpecialRules) {
  test_support::SeedRandom(1813);
  UIScenarioEntry* struggle = ChooseInNewGame(ScenarioTitle::StruggleOfNations);
  ASSERT_NE(struggle, nullptr);
  ASSERT_EQ(scene.newGame->selectedScenario(), struggle->_Scenario);
  StruggleShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_FALSE(scene.gameMode->buttonAI->Object()->ActiveSelf()) << "1813 is for two players only";
  BeginAsOnePlayer(true);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::StruggleOfNations);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 38u);

  // The set-up: Saxony and Bohemia, the Saxons dug in on 3228, the Austrians neutral in Prague, the
  // forces that may still be shifted marked.
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto map = GD::map();
  LookAt({3228, map->GetHexFromName("Dresden"), map->GetHexFromName("Prague"), map->GetHexFromName("Berlin")}, 0.6f);
  StruggleShot("2_first_screen.png");
  // The Baltic fortresses: Danzig's garrison dug in, Thorn's and Stettin's shut in their cities.
  LookAt({map->GetHexFromName("Danzig"), map->GetHexFromName("Thorn")}, 0.5f);
  StruggleShot("3_fortresses.png");

  // The command panel's date opens the scenario information on its special rules.
  while (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  auto infos = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelScenarioInfos>(scene.hud->Object());
  ASSERT_FALSE(infos.empty());
  Click(infos.front()->Object()->GetComponent<UIButton>());
  SDL_WarpMouseInWindow(window->Window(), 1150, 740);
  Step(3);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::Info);
  StruggleShot("4_special_rules.png");
  Click(scene.scenarioInfo->_HistoricalCommand->_Button.Get());
  Step(3);
  StruggleShot("5_history.png");
}

}  // namespace
