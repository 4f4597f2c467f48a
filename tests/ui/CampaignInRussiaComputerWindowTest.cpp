// A person starts the campaign of 1812 against the Russian computer from the main menu and plays
// France's first half-turn, in a real window: after the computer's own set-up and its first
// movement phase the Russian armies stand where the computer sent them.
#include <SDL.h>

#include <memory>
#include <string>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "units/Leader.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "widgets/UIGameMessageBox.h"

namespace {

using menu_window_test::MainMenuWindowTest;

class CampaignInRussiaComputerWindowTest : public MainMenuWindowTest {
 protected:
  void ShotOf(const std::string& name) { window_events::Shot(*window, "russia_ai/" + name, 3); }
  static std::shared_ptr<LandForce> ForceOf(LeaderName leader) {
    for (const auto& force : GD::GetForces(false))
      if (force->HasLeader(leader)) return force;
    return nullptr;
  }
  static bool InRussianMovement() {
    auto segment = GD::GameSequence()->CurrentSegment();
    return std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == SideType::AntiFrench;
  }
};

TEST_F(CampaignInRussiaComputerWindowTest, APersonPlaysFranceAgainstTheRussianComputer) {
  test_support::SeedRandom(1812);
  ASSERT_NE(ChooseInNewGame(ScenarioTitle::Russia), nullptr);
  Click(ButtonOf(scene.newGame->_ButtonGameMode));
  Step(2);
  ASSERT_TRUE(scene.gameMode->buttonAI->interactable());
  Click(scene.gameMode->buttonAI.Get());
  Step(2);
  UIButtonStartScenario* france = nullptr;
  for (const auto& side : scene.newGame->_Sides)
    if (side && side->Object()->ActiveSelf() && side->side == SideType::ProFrench) france = side.Get();
  ASSERT_NE(france, nullptr);
  Click(france->_Button.Get());
  for (int i = 0; i < 400 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(30);
  ASSERT_EQ(GD::AISide(), SideType::AntiFrench);

  // The Russian front in view from the start: the shot is taken as soon as the computer has moved.
  auto map = GD::map();
  MapCamera* camera = CM::main();
  ASSERT_NE(camera, nullptr);
  camera->currentProfil().zoomPos = 0.35f;
  camera->UpdateCamera();
  GD::mapView()->CenterOnBaryCenterHex({map->GetHexFromName("Vilna"), map->GetHexFromName("Grodno")});

  // France's half-turn, then the computer's set-up and movement phase.
  bool sawRussianMovement = false;
  for (int i = 0; i < 1500 && !(sawRussianMovement && !InRussianMovement()); ++i) {
    sawRussianMovement = sawRussianMovement || InRussianMovement();
    if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !InRussianMovement()) EndThePersonsPhase();
    Step();
  }
  ASSERT_TRUE(sawRussianMovement);
  EXPECT_EQ(GD::GameSequence()->month, 5) << "still the first month";
  // The Grand Duke's corps left Barclay's army at the set-up.
  auto constantine = ForceOf(LeaderName::Constantine);
  auto barclay = ForceOf(LeaderName::Barclay);
  ASSERT_TRUE(constantine && barclay);
  EXPECT_NE(constantine, barclay);
  // The pointer rests on an empty hex, where it shows no tooltip over the armies.
  SDL_WarpMouseInWindow(window->Window(), 1200, 330);
  Step(3);
  ShotOf("1_after_the_russian_half_turn.png");
}

}  // namespace
