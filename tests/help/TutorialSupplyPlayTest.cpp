// The supply and attrition tutorials played from the rulebook to the main menu: the new-turn
// window, the supply path of the map menu (also on a second play), the attrition phase's
// loss-choice window and its table.
#include "help/TutorialPlayFixture.h"
#include "help/tutorials/TutorialHighlightPanels.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "map/HexGrid.h"
#include "screens/decisions/LossChoiceViewController.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

// An ASSERT that fails inside these helpers returns from the helper only, and the calling test
// carries on with its next line.
class SupplyTutorialTest : public TutorialPlayTest {
 protected:
  // The first step of both lessons: the step ends once the turn's new-turn window is closed.
  void PassTheNewTurnWindow() {
    ASSERT_EQ(Kind(), K::Attrition_Intro);
    // ShownAs is null unless exactly one panel is shown, so this checks the count as well as the
    // class.
    ASSERT_NE(ShownAs<TutorialAttritionIntroComponent>(), nullptr);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(Command<CommandPanelMap>()->emphasized());
    ASSERT_TRUE(CloseNewTurnWindow());
    // Only the departure is checked, because the lessons differ here: supply goes on to
    // Supply_Source, attrition to Attrition_Threshold.
    EXPECT_NE(Kind(), K::Attrition_Intro);
    EXPECT_FALSE(Command<CommandPanelMap>()->emphasized());
    EXPECT_FALSE(Command<CommandPanelMap>()->isEnabled());
  }
  // The supply-path step, up to the Next button it shows once a path was shown.
  void ShowTheSupplyPath() {
    ASSERT_EQ(Kind(), K::Supply_Path);
    ASSERT_NE(ShownAs<TutorialSupplyPathComponent>(), nullptr);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(Granted(A::TFSelection));
    EXPECT_TRUE(Ringed("BONAPARTE"));
    // MenuRow opens the map menu on the force's hex and gives null unless a row bound to this
    // force is offered.
    auto* row = MenuRow<ContextMenuActionSupplyPath>(Force("BONAPARTE"));
    ASSERT_NE(row, nullptr);
    row->OnClick();
    Step();
    // Showing the path does not end the step; it only brings up Next, which the caller then
    // presses.
    EXPECT_EQ(Kind(), K::Supply_Path);
    EXPECT_TRUE(NextShown());
  }
};

// Both plays run on the same scene, so a shown path remembered from the first would make Next
// appear too early in the second; ShowTheSupplyPath checks that it is hidden. The save counter
// spans both plays and must still be 0 after each.
TEST_F(SupplyTutorialTest, PlayedTwiceTheSupplyPathStepWaitsEachTimeForAShownPath) {
  SaveCounter saves;
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Supply));
    PassTheNewTurnWindow();
    ASSERT_EQ(Kind(), K::Supply_Source);
    ExpectPanelOfTheStep();
    ASSERT_FALSE(focus->hexes.empty());
    // The recorded hexes pile up over steps and plays, so only the last one belongs to this step.
    EXPECT_EQ(focus->hexes.back(), GD::map()->GetHexFromName("Toulon"));
    ASSERT_TRUE(PressNext());
    ASSERT_EQ(Kind(), K::Supply_MP3);
    EXPECT_TRUE(Ringed("SOURCE3MP"));
    ASSERT_TRUE(PressNext());
    ASSERT_EQ(Kind(), K::Supply_Depot);
    EXPECT_TRUE(Ringed("SOURCE3MP"));
    EXPECT_TRUE(Ringed("DEPOT"));
    EXPECT_EQ(focus->hexes.back(), Force("DEPOT")->hexNumber());
    ASSERT_TRUE(PressNext());
    EXPECT_FALSE(Ringed("SOURCE3MP"));
    EXPECT_FALSE(Ringed("DEPOT"));

    ShowTheSupplyPath();
    ASSERT_TRUE(PressNext());
    ASSERT_EQ(Kind(), K::Supply_Color);
    // Leaving the step withdraws all it brought: the ring, the selection permission and the open
    // menu.
    EXPECT_FALSE(Ringed("BONAPARTE"));
    EXPECT_FALSE(Granted(A::TFSelection));
    EXPECT_FALSE(scene.hud->IsContextMenuVisible());
    // Next is pressed on End too, so the tutorial is over when this returns.
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Supply_Color, K::Supply_OutOfSupply, K::Supply_EnemySP,
                                                 K::Supply_Neutral, K::Supply_Effects, K::End}));
    ExpectLeftForTheMainMenu(saves);
  }
}

TEST_F(SupplyTutorialTest, APanelWhoseNicknameNamesNoForceShowsItsTextAndRingsNothing) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Supply));
  PassTheNewTurnWindow();
  auto depot = Force("DEPOT");
  ASSERT_NE(depot, nullptr);
  // Renamed before the depot step is reached, so that its panel finds no force called DEPOT. The
  // two presses below go from Supply_Source to Supply_MP3 to Supply_Depot.
  depot->nickName = std::string("RENAMED");
  ASSERT_TRUE(PressNext());
  ASSERT_TRUE(PressNext());
  ASSERT_EQ(Kind(), K::Supply_Depot);
  ExpectPanelOfTheStep();
  auto* panel = ShownAs<TutorialSupplyDepotComponent>();
  ASSERT_NE(panel, nullptr);
  // Asked under the new name, since Ringed is also false for a name that no force has.
  EXPECT_FALSE(Ringed("RENAMED"));
  // The force that is there is still marked.
  EXPECT_TRUE(Ringed("SOURCE3MP"));
  ASSERT_TRUE(PressNext());
  EXPECT_EQ(Kind(), K::Supply_Path);
}

TEST_F(SupplyTutorialTest, TheAttritionTutorialTakesThePlayerThroughTheLossChoiceTable) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Attrition));
  PassTheNewTurnWindow();
  // An empty ringed list means that no ring is checked, not that none may be drawn.
  struct Explained {
    K kind;
    std::vector<std::string> ringed;
  };
  // The rows follow the lesson's order, as the Next pressed for one row must lead to the kind of
  // the following row.
  const Explained explained[] = {{K::Attrition_Threshold, {}},
                                 {K::Attrition_DieRoll, {}},
                                 {K::Attrition_ModifierNegative, {"FRENCH", "HOMECOUNTRY"}},
                                 {K::Attrition_ModifierPositive, {"UNSUPPLIED"}}};
  for (const Explained& step : explained) {
    SCOPED_TRACE(EnumName(step.kind));
    ASSERT_EQ(Kind(), step.kind);
    ExpectPanelOfTheStep();
    for (const auto& nickName : step.ringed) EXPECT_TRUE(Ringed(nickName)) << nickName;
    ASSERT_TRUE(PressNext());
    for (const auto& nickName : step.ringed) EXPECT_FALSE(Ringed(nickName)) << nickName;
  }
  ASSERT_EQ(Kind(), K::Attrition_Segment);
  EXPECT_TRUE(Granted(A::TFSelection));
  ASSERT_NE(ShownAs<TutorialAttritionSegmentComponent>(), nullptr);
  EXPECT_TRUE(Command<CommandPanelNextPhase>()->emphasized());
  // The step may take several phase presses. Each pass presses the button or, when it is refused,
  // answers a visible message box; after six passes without a change of step, the assertion below
  // fails.
  for (int presses = 0; presses < 6 && Kind() == K::Attrition_Segment; ++presses) {
    if (!PressCommand<CommandPanelNextPhase>() && MessageBox() && MessageBox()->isVisible()) MessageBox()->OnValidate();
    Step(3);
  }
  ASSERT_EQ(Kind(), K::Attrition_Table);
  auto* losses = dynamic_cast<LossChoiceViewController*>(scene.hud->CurrentWindow());
  ASSERT_NE(losses, nullptr);
  EXPECT_FALSE(Command<CommandPanelNextPhase>()->isEnabled());
  losses->OnTable();
  Step();
  ASSERT_EQ(Kind(), K::Attrition_LeaveTable);
  // Cancel closes the table but not the lesson: the step moves on to Attrition_Choice and the
  // window's mode is back to None.
  losses->Cancel();
  Step();
  ASSERT_EQ(Kind(), K::Attrition_Choice);
  EXPECT_EQ(losses->Mode(), LossChoiceMode::None);
  ExpectPanelOfTheStep();
  // The first press leaves Attrition_Choice, the second the lesson's last step, after which the
  // channel must be inactive.
  ASSERT_TRUE(PressNext());
  ASSERT_TRUE(PressNext());
  ExpectLeftForTheMainMenu(saves);
}

}  // namespace
}  // namespace tutorial_test
