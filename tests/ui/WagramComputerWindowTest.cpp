// A person starts 1809 against the Austrian computer from the main menu and plays France's first
// half-turn, in a real window: after the computer's own set-up and its first movement phase the
// detachments of Charles's army stand on the roads out of Vienna.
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

class WagramComputerWindowTest : public MainMenuWindowTest {
 protected:
  void ShotOf(const std::string& name) { window_events::Shot(*window, "wagram_ai/" + name, 3); }
  static std::shared_ptr<LandForce> ForceOf(LeaderName leader) {
    for (const auto& force : GD::GetForces(false))
      if (force->HasLeader(leader)) return force;
    return nullptr;
  }
  static int AustrianForces() {
    int count = 0;
    for (const auto& force : GD::GetForces(false))
      if (force->GetSide() == SideType::AntiFrench) ++count;
    return count;
  }
  static bool InAustrianMovement() {
    auto segment = GD::GameSequence()->CurrentSegment();
    return std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == SideType::AntiFrench;
  }
};

TEST_F(WagramComputerWindowTest, APersonPlaysFranceAgainstTheAustrianComputer) {
  test_support::SeedRandom(1809);
  ASSERT_NE(ChooseInNewGame(ScenarioTitle::Wagram), nullptr);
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
  const int forcesAtStart = AustrianForces();

  // The Danube between Ratisbon and Vienna in view.
  auto map = GD::map();
  MapCamera* camera = CM::main();
  ASSERT_NE(camera, nullptr);
  camera->currentProfil().zoomPos = 0.35f;
  camera->UpdateCamera();
  GD::mapView()->CenterOnBaryCenterHex({map->GetHexFromName("Vienna"), map->GetHexFromName("Ratisbon")});

  // France's half-turn, then the computer's set-up and movement phase.
  bool sawAustrianMovement = false;
  for (int i = 0; i < 1500 && !(sawAustrianMovement && !InAustrianMovement()); ++i) {
    sawAustrianMovement = sawAustrianMovement || InAustrianMovement();
    if (GD::GameSequence()->scheduledSegmentsCount() == 0 && !InAustrianMovement()) EndThePersonsPhase();
    Step();
  }
  ASSERT_TRUE(sawAustrianMovement);
  EXPECT_EQ(GD::GameSequence()->month, 3) << "still the first month";
  auto charles = ForceOf(LeaderName::Charles);
  ASSERT_NE(charles, nullptr);
  EXPECT_NE(charles->hexNumber(), map->GetHexFromName("Vienna"));
  EXPECT_GT(AustrianForces(), forcesAtStart) << "the detachments are forces of their own";
  // The pointer rests on an empty corner, where it shows no tooltip over the armies.
  SDL_WarpMouseInWindow(window->Window(), 1200, 330);
  Step(3);
  ShotOf("1_after_the_austrian_half_turn.png");
}

}  // namespace
