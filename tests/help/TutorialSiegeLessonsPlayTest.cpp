// The entrenchment and leader-casualties tutorials played from the rulebook to the main menu: the
// steps that wait for a command panel button.
#include "help/TutorialPlayFixture.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "screens/decisions/ReinforcementScreens.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;

class SiegeLessonsTest : public TutorialPlayTest {};

TEST_F(SiegeLessonsTest, TheEntrenchmentTutorialWaitsForTheEndOfTheMovementPhase) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Entrenchment));
  ASSERT_EQ(Kind(), K::Entrenchment_SPNoMove);
  EXPECT_FALSE(Command<CommandPanelNextPhase>()->isEnabled());
  ASSERT_TRUE(PressNext());
  ASSERT_EQ(Kind(), K::Entrenchment_City);
  ExpectPanelOfTheStep();
  EXPECT_TRUE(Ringed("CITY"));
  ASSERT_TRUE(PressNext());
  EXPECT_FALSE(Ringed("CITY"));

  ASSERT_EQ(Kind(), K::Entrenchment_EndMove);
  ASSERT_NE(ShownAs<TutorialNextPhase>(), nullptr);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Command<CommandPanelNextPhase>()->emphasized());
  int segment = GD::GameSequence()->segmentNumber;
  ASSERT_TRUE(PressCommand<CommandPanelNextPhase>());
  // Nothing may move in this lesson's interface, so the game asks whether to go on unmoved.
  ASSERT_FALSE(ShownMessage().empty());
  EXPECT_EQ(Kind(), K::Entrenchment_EndMove);
  MessageBox()->OnValidate();
  Step(3);
  EXPECT_NE(GD::GameSequence()->segmentNumber, segment);
  ASSERT_EQ(Kind(), K::Entrenchment_Mark);
  EXPECT_FALSE(Command<CommandPanelNextPhase>()->isEnabled());
  EXPECT_FALSE(Command<CommandPanelNextPhase>()->emphasized());
  EXPECT_TRUE(Ringed("ENTRENCHED"));
  EXPECT_TRUE(Force("ENTRENCHED")->IsEntrenched());
  // Its reaction left with it: a later phase moves no step on.
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  EXPECT_EQ(Kind(), K::Entrenchment_Mark);
  EXPECT_EQ(NextUntilAction(),
            (std::vector<K>{K::Entrenchment_Mark, K::Entrenchment_Bonus, K::Entrenchment_Duration, K::End}));
  ExpectLeftForTheMainMenu(saves);
}

TEST_F(SiegeLessonsTest, TheLeaderCasualtiesTutorialOpensTheReinforcementWindowAndClosesItAfterItsStep) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_LeaderCasualties));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LeaderLoss_Chance, K::LeaderLoss_Chance2}));
  ASSERT_EQ(Kind(), K::LeaderLoss_GoToReinforcement);
  ASSERT_NE(ShownAs<TutorialLeaderCasualtiesGoToReinforcementComponent>(), nullptr);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Command<CommandPanelReinforcement>()->emphasized());
  // The other windows of the command panel stay shut.
  EXPECT_FALSE(Command<CommandPanelRules>()->isEnabled());
  ASSERT_TRUE(PressCommand<CommandPanelReinforcement>());
  ASSERT_NE(dynamic_cast<ReinforcementViewController*>(scene.hud->CurrentWindow()), nullptr);
  ASSERT_EQ(Kind(), K::LeaderLoss_Reinforcement);
  EXPECT_FALSE(Command<CommandPanelReinforcement>()->isEnabled());
  EXPECT_FALSE(Command<CommandPanelReinforcement>()->emphasized());
  ExpectPanelOfTheStep();
  ASSERT_TRUE(PressNext());
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LeaderLoss_Siege, K::End}));
  ExpectLeftForTheMainMenu(saves);
}

}  // namespace
}  // namespace tutorial_test
