// The tutorials played headless from the rulebook's buttons to the main menu, step by step.
#include "help/TutorialPlayFixture.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;

class TutorialPlayHarnessTest : public TutorialPlayTest {};

TEST_F(TutorialPlayHarnessTest, ATutorialStartsFromItsRulebookButtonOnItsFirstStepWithTheInterfaceBlocked) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Entrenchment));
  EXPECT_EQ(Kind(), K::Entrenchment_SPNoMove);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->_stepID, K::Entrenchment_SPNoMove);
  EXPECT_TRUE(NextShown());
  EXPECT_TRUE(scene.hud->isUIInteractionsBlocked());
  EXPECT_FALSE(scene.mainMenu->isVisible());
}

}  // namespace
}  // namespace tutorial_test
