// The forced-march tutorial played from the rulebook to the main menu, with a destination other
// than the lesson's taken back.
#include "forces/MoveManagerSingleton.h"
#include "help/TutorialPlayFixture.h"
#include "help/tutorials/TutorialMapLessonActionPanels.h"
#include "hud/HUDMapSelector.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

class ForcedMarchTutorialTest : public TutorialPlayTest {
 protected:
  // Picks hexes of the first candidate path, as clicks on the map while the path is chosen, until
  // one path is left and the forced-march window opens.
  void PickTheFirstPath() {
    auto view = GD::mapView();
    auto selector = view ? view->MapSelector_() : nullptr;
    ASSERT_NE(selector, nullptr);
    for (int picks = 0; picks < 6 && selector->Started(); ++picks) {
      const auto paths = MoveManagerSingleton::Instance().ForcedMarchPaths();
      ASSERT_GE(paths.size(), 2u);
      // A hex of the first path that the second does not take.
      auto hexes = paths[0]->hexes;
      auto hex = std::find_if(hexes.begin(), hexes.end(), [&](int h) { return !paths[1]->ContainsHex(h); });
      ASSERT_NE(hex, hexes.end());
      selector->SetSelectedObject(Grid()->CellView(*hex)->Object()->GetHandle(), false);
      Step();
    }
  }
  ForcedMarchingSubWindow* Dialog() const {
    return dynamic_cast<ForcedMarchingSubWindow*>(scene.hud->CurrentSubWindow());
  }
};

TEST_F(ForcedMarchTutorialTest, TheLeaderMarchesToTheLessonsHexAndAnyOtherIsTakenBack) {
  SaveCounter saves;
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_ForcedMarching));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::ForcedMarching_3MP}));

  ASSERT_EQ(Kind(), K::ForcedMarching_SelectForce);
  ASSERT_NE(ShownAs<TutorialForcedMarchingSelectForceComponent>(), nullptr);
  EXPECT_TRUE(Granted(A::TFSelection));
  EXPECT_TRUE(Ringed("LEADER"));
  auto leader = Force("LEADER");
  int start = leader->hexNumber();
  // A click on an empty hex selects no counter of the leader.
  ClickHex(start + 1);
  EXPECT_EQ(Kind(), K::ForcedMarching_SelectForce);
  ClickHex(start);
  ASSERT_EQ(Kind(), K::ForcedMarching_Color);
  scene.hud->HideContextualMenu();
  // Left ringed for the rest of the lesson.
  EXPECT_TRUE(Ringed("LEADER"));
  ASSERT_TRUE(PressNext());

  ASSERT_EQ(Kind(), K::ForcedMarching_Destination);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Granted(A::TFMove));
  auto other = MoveOption::GetOption(leader->ReachableHexesByLandMovement(true, false, true), 1626);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->RequiredForcedMarching());
  MoveByPlayer(leader, 1626);
  // Another destination: its bar is closed, the forces are as they were, the step stays.
  EXPECT_EQ(Kind(), K::ForcedMarching_Destination);
  EXPECT_FALSE(scene.hud->_MapSelector->isVisible());
  // Nor does its path choice run on without a bar, to swallow the next drop silently.
  EXPECT_FALSE(SelectorRunning());
  leader = Force("LEADER");
  EXPECT_EQ(leader->hexNumber(), start);
  EXPECT_EQ(Dialog(), nullptr);

  MoveByPlayer(leader, TutorialForcedMarchingDestinationComponent::kDestinationHex);
  EXPECT_EQ(MoveManager::DestinationHex(), 1624);
  ASSERT_EQ(Kind(), K::ForcedMarching_Path);
  EXPECT_FALSE(NextShown());
  PickTheFirstPath();
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_EQ(Kind(), K::ForcedMarching_Die);
  EXPECT_FALSE(NextShown());
  Dice({6, 6, 6});
  Dialog()->OnConfirm();
  Step();
  ASSERT_EQ(Kind(), K::ForcedMarching_Result);
  EXPECT_FALSE(NextShown());
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->OnConfirm();
  Step();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::ForcedMarching_Once, K::ForcedMarching_Cancel,
                                               K::ForcedMarching_DRMAgainst, K::ForcedMarching_DRMPro, K::End}));
  ExpectLeftForTheMainMenu(saves);
}

}  // namespace
}  // namespace tutorial_test
