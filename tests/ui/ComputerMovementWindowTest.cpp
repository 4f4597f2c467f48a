// A person starts the Italian campaign against the computer from the main menu and plays on to the
// computer's first movement phase, in a real window: the step indicator moves while the map is
// blocked, then the computer's forces stand on new hexes and its battles are marked.
#include <algorithm>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "widgets/UIGameMessageBox.h"

namespace {

using menu_window_test::MainMenuWindowTest;

class ComputerMovementWindowTest : public MainMenuWindowTest {
 protected:
  void ShotOf(const std::string& name) { window_events::Shot(*window, "aimove/" + name); }
  // The computer's movement segment being played, else null.
  static std::shared_ptr<Segment> ComputerMovement() {
    auto sequence = GD::GameSequence();
    auto segment = sequence ? sequence->CurrentSegment() : nullptr;
    if (!std::dynamic_pointer_cast<MovementSegment>(segment) || !GD::IsSidePlayedByComputer(segment->side))
      return nullptr;
    return segment;
  }
  static std::vector<int> HexesOf(SideType side) {
    std::vector<int> hexes;
    for (const auto& force : LandForce::Forces(side)) hexes.push_back(force->hexNumber());
    return hexes;
  }
};

TEST_F(ComputerMovementWindowTest, APersonSeesTheComputerMoveAndDeclareItsBattles) {
  test_support::SeedRandom(7);
  Click(ButtonOf(scene.mainMenu->_NewGameButton));
  Step(2);
  UIScenarioEntry* italian = RowOf(ScenarioTitle::TheItalianCampaign);
  ASSERT_NE(italian, nullptr);
  Click(italian->_Image.Get());
  Step(2);
  Click(ButtonOf(scene.newGame->_ButtonGameMode));
  Step(2);
  ASSERT_TRUE(scene.gameMode->buttonAI->interactable()) << "the campaign may be played against the computer";
  Click(scene.gameMode->buttonAI.Get());
  Step(2);
  // The person takes Austria; the computer plays France.
  UIButtonStartScenario* austria = nullptr;
  for (const auto& side : scene.newGame->_Sides)
    if (side && side->Object()->ActiveSelf() && side->side == SideType::AntiFrench) austria = side.Get();
  ASSERT_NE(austria, nullptr);
  ShotOf("1_new_game_against_the_computer.png");
  Click(austria->_Button.Get());
  for (int i = 0; i < 400 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  Step(30);
  ASSERT_EQ(GD::AISide(), SideType::ProFrench);

  // On to the computer's first movement phase.
  for (int i = 0; i < 400 && !ComputerMovement(); ++i) {
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) EndThePersonsPhase();
    Step();
  }
  auto movement = ComputerMovement();
  ASSERT_NE(movement, nullptr);
  const std::vector<int> before = HexesOf(SideType::ProFrench);
  std::vector<float> progress;
  int shots = 0;
  // The same segment comes back next month: the phase watched is this month's.
  const int month = GD::GameSequence()->month;
  for (int i = 0; i < 200 && ComputerMovement() == movement && GD::GameSequence()->month == month; ++i) {
    progress.push_back(movement->StepsCompletion());
    if (scene.hud->isUIInteractionsBlocked() && shots < 2 && progress.back() > (shots == 0 ? 0.1f : 0.5f)) {
      ShotOf(std::to_string(2 + shots) + "_computer_moving.png");
      ++shots;
      continue;
    }
    Step();
  }
  EXPECT_EQ(shots, 2) << "the step indicator was seen moving with the map blocked";
  ASSERT_GE(progress.size(), 3u);
  EXPECT_LT(progress.front(), progress.back());
  // From the phase's first step on, the indicator only moves forward.
  EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end())) << ::testing::PrintToString(progress);
  EXPECT_FALSE(scene.hud->isUIInteractionsBlocked()) << "the map is free once the computer has moved";
  EXPECT_NE(HexesOf(SideType::ProFrench), before) << "its forces stand on new hexes";
  ShotOf("4_computer_moved.png");

  // Its declaration marks the battles on the map.
  for (int i = 0; i < 200 && GD::landBattles().empty(); ++i) Step();
  EXPECT_FALSE(GD::landBattles().empty());
  Step(10);
  ShotOf("5_battles_declared.png");
}

}  // namespace
