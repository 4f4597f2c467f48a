// The overrun tutorial played from the rulebook to the main menu, with a move that overruns
// nothing taken back.
#include "help/TutorialPlayFixture.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

// Adds nothing to the shared play fixture; the lesson's test only gets a suite name of its own.
class OverrunTutorialTest : public TutorialPlayTest {};

TEST_F(OverrunTutorialTest, AMoveThatLeavesTheEnemyIsUndoneUntilTheOverrunSucceeds) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Overrun));
  // The list is compared in order and with repeats: the intro kind comes back as a fourth step
  // after the ratio, so a set of kinds would not do here.
  EXPECT_EQ(NextUntilAction(),
            (std::vector<K>{K::Overrun_Intro, K::Overrun_Stack, K::Overrun_Ratio, K::Overrun_Intro}));
  ASSERT_EQ(Kind(), K::Overrun_Do);
  ASSERT_NE(ShownAs<TutorialOverrunDoComponent>(), nullptr);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Granted(A::TFMove));
  EXPECT_TRUE(Ringed("BONAPARTE"));

  auto bonaparte = Force("BONAPARTE");
  auto enemy = Force("OVERUNNABLE");
  ASSERT_NE(enemy, nullptr);
  int start = bonaparte->hexNumber();
  auto elsewhere = PlainMoves(bonaparte);
  ASSERT_FALSE(elsewhere.empty());
  // Read before the move because the undo replaces the forces; the old pointer is not used
  // afterwards, only this number, to check that the rebuilt enemy stands on the same hex.
  int enemyHex = enemy->hexNumber();
  MoveByPlayer(bonaparte, elsewhere.front());
  // Taken back at once (the undo rebuilds the forces of the phase's start): Bonaparte stands
  // where he started, ringed again, and the step stays.
  bonaparte = Force("BONAPARTE");
  enemy = Force("OVERUNNABLE");
  ASSERT_NE(bonaparte, nullptr);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(bonaparte->hexNumber(), start);
  EXPECT_EQ(enemy->hexNumber(), enemyHex);
  EXPECT_EQ(Kind(), K::Overrun_Do);
  EXPECT_TRUE(Ringed("BONAPARTE"));
  EXPECT_TRUE(Granted(A::TFMove));

  // Asked of the rebuilt Bonaparte. Checking first that the enemy's hex is reachable as an overrun
  // separates a fault in the scenario or the movement rules from one in the tutorial step.
  auto overrun = MoveOption::GetOption(bonaparte->ReachableHexesByLandMovement(true, false, true), enemyHex);
  ASSERT_NE(overrun, nullptr);
  ASSERT_TRUE(overrun->HasMoveStatus(CellMoveStatusType::Overrun)) << EnumName(overrun->status);
  int target = enemy->hexNumber();
  // Emptied so that the front entry read below is the first hex the camera is sent to by the
  // overrun, not one left from an earlier step.
  focus->hexes.clear();
  MoveByPlayer(bonaparte, target);
  EXPECT_EQ(bonaparte->hexNumber(), target);
  EXPECT_EQ(Force("OVERUNNABLE"), nullptr);
  ASSERT_EQ(Kind(), K::Overrun_Eliminated);
  ASSERT_FALSE(focus->hexes.empty());
  EXPECT_EQ(focus->hexes.front(), bonaparte->hexNumber());
  EXPECT_FALSE(Ringed("BONAPARTE"));
  EXPECT_FALSE(Granted(A::TFMove));

  struct Explained {
    K kind;
    const char* ringed;
  };
  // The first entry is the step already reached above; the loop presses Next on End as well, so
  // the tutorial is over when it finishes.
  for (Explained step : {Explained{K::Overrun_Eliminated, nullptr}, Explained{K::Overrun_Supply, "OUTOFSUPPLY"},
                         Explained{K::Overrun_City, "CITY"}, Explained{K::Overrun_Cavalry, "CAVALRY"},
                         Explained{K::Overrun_After, nullptr}, Explained{K::End, nullptr}}) {
    SCOPED_TRACE(EnumName(step.kind));
    ASSERT_EQ(Kind(), step.kind);
    ExpectPanelOfTheStep();
    if (step.ringed) {
      EXPECT_TRUE(Ringed(step.ringed));
    }
    ASSERT_TRUE(PressNext());
    // The ring lasts only as long as its step, so it has to be gone right after the press.
    if (step.ringed) {
      EXPECT_FALSE(Ringed(step.ringed));
    }
  }
  ExpectLeftForTheMainMenu(saves);
}

}  // namespace
}  // namespace tutorial_test
