// The campaign of 1815 started from the new-game window by a person who takes the coalition against
// a French computer, in a real window: the scenario's card, the first screen of the game, the map
// as the computer's first movement phase begins, with Napoleon's army set up on 2717 and Davout
// alone in Paris, and the map after that phase.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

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

class WaterlooWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void WaterlooShot(const std::string& name) { window_events::Shot(*window, "waterloo/" + name, 3); }
  static std::shared_ptr<LandForce> ForceOf(LeaderName leader) {
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->HasLeader(leader)) return force;
    return nullptr;
  }
  // The French movement phase of June has begun and is over.
  bool FrenchMovementOver() {
    auto sequence = GD::GameSequence();
    auto segment = sequence ? sequence->CurrentSegment() : nullptr;
    const bool french = segment && segment->side == SideType::ProFrench &&
                        std::dynamic_pointer_cast<MovementSegment>(segment) != nullptr;
    frenchMoving = frenchMoving || french;
    return frenchMoving && !french;
  }
  bool frenchMoving = false;
  void CloseWindows() {
    for (int i = 0; i < 4 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
  }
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
  void Frame(std::initializer_list<int> hexes, float zoom) {
    MapCamera* camera = CM::main();
    ASSERT_NE(camera, nullptr);
    camera->currentProfil().zoomPos = zoom;
    camera->UpdateCamera();
    GD::mapView()->CenterOnBaryCenterHex(std::vector<int>(hexes));
    Step(40);
  }
};

TEST_F(WaterlooWindowTest, APersonTakesTheCoalitionAndWatchesTheFrenchComputerOpen) {
  test_support::SeedRandom(1815);
  UIScenarioEntry* waterloo = ChooseInNewGame(ScenarioTitle::Waterloo);
  ASSERT_NE(waterloo, nullptr);
  WaterlooShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  ASSERT_TRUE(scene.gameMode->buttonAI->interactable()) << "1815 may be played against the computer";
  Act(scene.gameMode->buttonAI.Get(), false);
  Step(2);
  UIButtonStartScenario* coalition = nullptr;
  for (const auto& side : scene.newGame->_Sides)
    if (side && side->Object()->ActiveSelf() && side->side == SideType::AntiFrench) coalition = side.Get();
  ASSERT_NE(coalition, nullptr);
  Act(coalition->_Button.Get(), true);
  for (int i = 0; i < 400 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(30);
  ASSERT_EQ(GD::AISide(), SideType::ProFrench);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Waterloo);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 27u);

  auto map = GD::map();
  const int paris = map->GetHexFromName("Paris");
  const int brussels = map->GetHexFromName("Brussels");
  // The first screen: the Belgian front between Paris and Brussels.
  for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
  Step(5);
  WaterlooShot("2_first_screen.png");

  // The French computer set up first: Napoleon's army stands on 2717, Davout alone in Paris.
  auto army = ForceOf(LeaderName::Napoleon);
  auto davout = ForceOf(LeaderName::Davout);
  ASSERT_TRUE(army && davout);
  EXPECT_EQ(army->hexNumber(), 2717);
  EXPECT_EQ(davout->hexNumber(), paris);
  // The game waits for the coalition's set-up: the French army stands where the computer put it.
  CloseWindows();
  Frame({paris, 2717, brussels}, 0.35f);
  WaterlooShot("3_french_army_on_2717.png");
  ASSERT_EQ(army->hexNumber(), 2717);

  for (int i = 0; i < 600 && !FrenchMovementOver(); ++i) {
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) EndThePersonsPhase();
    Step();
  }
  ASSERT_TRUE(FrenchMovementOver());
  EXPECT_TRUE(test_support::LogContains("AIScriptedMoves()"));
  // A march may carry units on in new forces: the leaders are looked up again.
  army = ForceOf(LeaderName::Napoleon);
  davout = ForceOf(LeaderName::Davout);
  ASSERT_TRUE(army && davout);
  // Davout was sent for 2918 by a forced march, which its die may refuse; the computer's own moves
  // may then take him on for Verdun, another of its goals on that front. He never went south: he
  // ends nearer one of the two than Paris is.
  const int verdun = map->GetHexFromName("Verdun");
  const auto nearerTheFront = [&](int hex) {
    return std::min(map->AirDistance(hex, 2918), map->AirDistance(hex, verdun));
  };
  EXPECT_LE(nearerTheFront(davout->hexNumber()), nearerTheFront(paris)) << "Davout on " << davout->hexNumber();
  // The map keeps the view of the set-up; the game goes on to the French battles meanwhile.
  Step(3);
  WaterlooShot("4_after_the_french_movement.png");
  ::testing::Test::RecordProperty("napoleon_hex", army->hexNumber());
  ::testing::Test::RecordProperty("davout_hex", davout->hexNumber());
}

}  // namespace
