// The movement tutorial played from the rulebook to the main menu.
#include "help/TutorialPlayFixture.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "screens/organize/OrganizeTaskForceViewController.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

class MovementTutorialTest : public TutorialPlayTest {};

TEST_F(MovementTutorialTest, PlayedFromItsStartToTheMainMenu) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Movement));
  // The counters each explaining step talks about carry the ring while it is shown, and the
  // camera goes to them.
  struct Shown {
    K kind;
    const char* ringed;
  };
  const Shown explained[] = {{K::Move_Blue, nullptr},        {K::Move_I, "INFANTRY"},    {K::Move_C, "CAVALRY"},
                             {K::Move_IL, "LEADERINFANTRY"}, {K::Move_L, "LEADER"},      {K::Move_Size, nullptr},
                             {K::Move_Allowance, nullptr},   {K::Move_Terrain, nullptr}, {K::Move_Color, nullptr},
                             {K::Move_Enemy, nullptr}};
  for (const Shown& step : explained) {
    SCOPED_TRACE(EnumName(step.kind));
    ASSERT_EQ(Kind(), step.kind);
    ExpectPanelOfTheStep();
    if (step.ringed) {
      EXPECT_TRUE(Ringed(step.ringed));
      ASSERT_FALSE(focus->hexes.empty());
      EXPECT_EQ(focus->hexes.back(), Force(step.ringed)->hexNumber());
    }
    ASSERT_TRUE(PressNext());
    if (step.ringed) {
      EXPECT_FALSE(Ringed(step.ringed));
    }
  }
  // The infantry step opened the selection of counters for the rest of the lesson.
  EXPECT_TRUE(Granted(A::TFSelection));

  ASSERT_EQ(Kind(), K::Move_Do);
  ASSERT_NE(ShownAs<TutorialMoveDoComponent>(), nullptr);
  EXPECT_FALSE(PressNext());
  EXPECT_TRUE(Granted(A::TFMove));
  EXPECT_TRUE(Ringed("LEADERINFANTRY"));
  auto mover = Force("LEADERINFANTRY");
  auto destinations = PlainMoves(mover);
  ASSERT_FALSE(destinations.empty());
  MoveByPlayer(mover, destinations.front());
  EXPECT_EQ(mover->hexNumber(), destinations.front());
  ASSERT_EQ(Kind(), K::Move_Drop);
  EXPECT_FALSE(Ringed("LEADERINFANTRY"));
  ASSERT_TRUE(PressNext());

  ASSERT_EQ(Kind(), K::Move_Detach);
  EXPECT_FALSE(PressNext());
  EXPECT_TRUE(Granted(A::OrganizeForce_Validate));
  auto* detach = MenuRow<ContextMenuActionDetach>(Force("LEADERINFANTRY"));
  ASSERT_NE(detach, nullptr);
  detach->OnClick();
  Step();
  auto* organize = dynamic_cast<OrganizeTaskForceViewController*>(scene.hud->CurrentWindow());
  ASSERT_NE(organize, nullptr);
  // Opening is half of it: the step ends when the window is closed again.
  EXPECT_EQ(Kind(), K::Move_Detach);
  // The lesson opens the window's validation, not its cancel.
  EXPECT_TRUE(organize->_Validate->Object()->ActiveInHierarchy());
  EXPECT_FALSE(organize->_Cancel->Object()->ActiveInHierarchy());
  organize->Validate();
  Step();
  ASSERT_EQ(Kind(), K::Move_Cancel);
  EXPECT_FALSE(Ringed("LEADERINFANTRY"));
  ASSERT_TRUE(PressNext());
  ASSERT_EQ(Kind(), K::End);
  ASSERT_TRUE(PressNext());

  ExpectLeftForTheMainMenu(saves);
}

}  // namespace
}  // namespace tutorial_test
