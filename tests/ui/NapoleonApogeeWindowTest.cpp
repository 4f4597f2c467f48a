// The campaign of 1806-1807 started from the new-game window by a person, in a real window: its
// card, the first screen of the set-up with the Prussian army in Saxony and Thuringia, and, against
// an allied computer, the map after the computer's first movement phase with the Prussians fallen
// back on their lines.
#include <SDL.h>

#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "phases/NextPhaseCommand.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "widgets/UIGameMessageBox.h"

namespace {

class NapoleonApogeeWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void ApogeeShot(const std::string& name) { window_events::Shot(*window, "apogee/" + name, 3); }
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
  // The segment being played is the computer's movement phase.
  static bool InComputerMovement() {
    auto sequence = GD::GameSequence();
    auto segment = sequence ? sequence->CurrentSegment() : nullptr;
    return std::dynamic_pointer_cast<MovementSegment>(segment) && GD::IsSidePlayedByComputer(segment->side);
  }
  // What a person does while the game waits for them: the phase is ended and a question accepted.
  void EndThePersonsPhase() {
    auto hud = scene.hud;
    if (hud->_GameMessageBox && hud->_GameMessageBox->isVisible()) {
      Click(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
      Step(2);
      return;
    }
    for (int i = 0; i < 4 && (hud->CurrentWindow() || hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    NextPhaseCommand::GoToNextPhase();
    Step(2);
  }
};

TEST_F(NapoleonApogeeWindowTest, APersonStartsTheCampaignOf1806) {
  test_support::SeedRandom(1806);
  UIScenarioEntry* apogee = ChooseInNewGame(ScenarioTitle::NapoleonApogee);
  ASSERT_NE(apogee, nullptr);
  ASSERT_EQ(scene.newGame->selectedScenario(), apogee->_Scenario);
  ApogeeShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_TRUE(scene.gameMode->buttonAI->Object()->ActiveSelf() && scene.gameMode->buttonAI->interactable())
      << "1806 may be played against the computer";
  BeginAsOnePlayer(true);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::NapoleonApogee);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 30u);

  // The set-up: the Prussian army between Leipzig, Weimar and the Saale, the French in Franconia.
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto map = GD::map();
  LookAt({3128, map->GetHexFromName("Leipzig"), map->GetHexFromName("Wurzburg"), map->GetHexFromName("Berlin")}, 0.45f);
  ApogeeShot("2_first_screen.png");
}

TEST_F(NapoleonApogeeWindowTest, AgainstTheAlliedComputerThePrussiansFallBackInTheFirstTurn) {
  test_support::SeedRandom(1806);
  UIScenarioEntry* apogee = ChooseInNewGame(ScenarioTitle::NapoleonApogee);
  ASSERT_NE(apogee, nullptr);
  Click(ButtonOf(scene.newGame->_ButtonGameMode));
  Step(2);
  ASSERT_TRUE(scene.gameMode->buttonAI->interactable());
  Click(scene.gameMode->buttonAI.Get());
  Step(2);
  // The person takes France; the computer plays the coalition.
  UIButtonStartScenario* france = nullptr;
  for (const auto& side : scene.newGame->_Sides)
    if (side && side->Object()->ActiveSelf() && side->side == SideType::ProFrench) france = side.Get();
  ASSERT_NE(france, nullptr);
  Click(france->_Button.Get());
  for (int i = 0; i < 400 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(30);
  ASSERT_EQ(GD::AISide(), SideType::AntiFrench);

  // On to the computer's first movement phase, and through it, with the map on the Prussian lines.
  auto map = GD::map();
  LookAt({3229, 3428, 3528, map->GetHexFromName("Leipzig"), map->GetHexFromName("Berlin")}, 0.45f);
  for (int i = 0; i < 600 && !InComputerMovement(); ++i) {
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) EndThePersonsPhase();
    Step();
  }
  ASSERT_TRUE(InComputerMovement());
  for (int i = 0; i < 600 && InComputerMovement(); ++i) Step();
  ASSERT_FALSE(InComputerMovement());
  ASSERT_EQ(GD::GameSequence()->AbsoluteTurn(), 1);
  // The script's forces stand on their lines; their leaders may have gone on to other stacks.
  auto allied = [](int hex) {
    int steps = 0;
    for (const auto& force : LandForce::ForcesInHex(SideType::AntiFrench, hex, false))
      steps += force->NonDestroyedCombatSteps();
    return steps;
  };
  EXPECT_GT(allied(3428), 0);
  EXPECT_GT(allied(3528), 0);
  EXPECT_GT(allied(3229) + allied(3329), 0);
  EXPECT_EQ(allied(3128), 0) << "the Saale is left";
  ApogeeShot("3_computer_turn_1_done.png");
}

}  // namespace
