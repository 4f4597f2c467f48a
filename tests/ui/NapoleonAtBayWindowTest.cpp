// The campaign of 1814 started from the new-game window by a person who takes the coalition against
// a French computer, in a real window: the scenario's card, the first screen of the game, and the
// Spanish border after the computer's first movement phase, with Soult's army on Biarritz and one
// infantry unit left at Bayonne.
#include <SDL.h>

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

constexpr int BIARRITZ = 1511;

class NapoleonAtBayWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void BayShot(const std::string& name) { window_events::Shot(*window, "napoleon_at_bay/" + name, 3); }
  // Gives the first force in play that has the leader, or null when none does, so the caller
  // checks the result before reading its hex.
  static std::shared_ptr<LandForce> ForceOf(LeaderName leader) {
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->HasLeader(leader)) return force;
    return nullptr;
  }
  // The French movement phase of January has begun and is over.
  bool FrenchMovementOver() {
    auto sequence = GD::GameSequence();
    auto segment = sequence ? sequence->CurrentSegment() : nullptr;
    const bool french = segment && segment->side == SideType::ProFrench &&
                        std::dynamic_pointer_cast<MovementSegment>(segment) != nullptr;
    // The flag latches: once a call has seen a French movement segment it stays true, so the
    // answer turns true only when a later call finds another segment, or none. Before the phase,
    // false and false give false; during it, true and true give false; after it, true and false
    // give true. This needs a call while the phase is running, so the test polls at every step.
    frenchMoving = frenchMoving || french;
    return frenchMoving && !french;
  }
  bool frenchMoving = false;
  // One call does one thing: it accepts an open message box and returns, or it closes the windows
  // and ends the phase. A question raised by ending the phase is left for a later call.
  void EndThePersonsPhase() {
    auto hud = scene.hud;
    if (hud->_GameMessageBox && hud->_GameMessageBox->isVisible()) {
      Click(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
      Step(2);
      return;
    }
    // At most four Escapes, so a window that stays open cannot hang the test.
    for (int i = 0; i < 4 && (hud->CurrentWindow() || hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    NextPhaseCommand::GoToNextPhase();
    Step(2);
  }
  // The zoom is applied to the camera before the map is centred on the hexes. A failed assertion
  // here leaves only this helper; the test itself runs on.
  void Frame(std::initializer_list<int> hexes, float zoom) {
    MapCamera* camera = CM::main();
    ASSERT_NE(camera, nullptr);
    camera->currentProfil().zoomPos = zoom;
    camera->UpdateCamera();
    GD::mapView()->CenterOnBaryCenterHex(std::vector<int>(hexes));
    Step(40);
  }
};

TEST_F(NapoleonAtBayWindowTest, APersonTakesTheCoalitionAndWatchesSoultFallBackOnBiarritz) {
  test_support::SeedRandom(1814);
  UIScenarioEntry* entry = ChooseInNewGame(ScenarioTitle::NapoleonAtBay);
  ASSERT_NE(entry, nullptr);
  BayShot("1_card.png");

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  ASSERT_TRUE(scene.gameMode->buttonAI->interactable()) << "1814 may be played against the computer";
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
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::NapoleonAtBay);
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 40u);

  // Lets the steps already scheduled run out before the shot, for 600 frames at most.
  for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
  Step(5);
  BayShot("2_first_screen.png");

  auto map = GD::map();
  const int bayonne = map->GetHexFromName("Bayonne");
  // The phase is ended only when nothing is scheduled, so steps still queued run first. Each pass
  // polls before it steps, which lets the latch see the French phase begin.
  for (int i = 0; i < 900 && !FrenchMovementOver(); ++i) {
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) EndThePersonsPhase();
    Step();
  }
  // Asking again is harmless: the latch is kept and no step has run since the loop's last poll,
  // unless the 900 passes ran out.
  ASSERT_TRUE(FrenchMovementOver());
  auto soult = ForceOf(LeaderName::Soult);
  ASSERT_NE(soult, nullptr);
  EXPECT_EQ(soult->hexNumber(), BIARRITZ);
  // Soult's infantry holds Biarritz; the computer's leaders may regroup the forces on the hex.
  int infantry = 0;
  std::string biarritz;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == BIARRITZ) {
      // Infantry is what remains after the cavalry: a force of 12 steps with 2 of cavalry adds 10.
      // The text beside it lists each force on the hex, to be printed if the total is wrong.
      infantry += force->CombatSteps(false) - force->CavalrySteps(false);
      biarritz += " [" + std::to_string(force->CombatSteps(false)) + " steps, " +
                  std::to_string(force->Leaders().size()) + " leaders]";
    }
  EXPECT_EQ(infantry, 10) << biarritz;
  int atBayonne = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == bayonne && force->GetSide() == SideType::ProFrench)
      atBayonne += force->CombatSteps(false);
  EXPECT_GE(atBayonne, 1) << "the rearguard holds Bayonne";
  Frame({bayonne, BIARRITZ, 1517}, 0.3f);
  BayShot("3_soult_on_biarritz.png");
}

}  // namespace
