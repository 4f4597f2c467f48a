// The HUD refreshes that game rules ask for: the command panel after fleets merge, the move badge
// after naval moves are undone.
#include <gtest/gtest.h>

#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "support/RecordingViews.h"

namespace {

// Every merge and undo runs against a recording HUD in place of a drawn one, so a test reads the
// refreshes back as a list of call names.
class HUDRefreshesTest : public naval_test::NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    SceneViews::SetHud(hud);
  }
  std::shared_ptr<test_support::RecordingHud> hud = std::make_shared<test_support::RecordingHud>();
};

TEST_F(HUDRefreshesTest, MergingFleetsRefreshesTheCommandPanelOnce) {
  auto mover = Fleet(NationType::FR, 504, 1);
  auto waiting = Fleet(NationType::FR, 504, 2);
  // Drops whatever the set-up recorded, so that the count below covers the merge alone.
  hud->calls.clear();
  // The group also holds the receiving fleet itself; only the other one leaves play.
  mover->MergeTaskForcesIntoThisOne(NavalForceGroup({waiting, mover}));
  EXPECT_FALSE(waiting->IsInPlay());
  EXPECT_EQ(std::count(hud->calls.begin(), hud->calls.end(), "UpdateView"), 1);
  hud->calls.clear();
  // An empty group has nothing to clean up and must cause no refresh.
  NavalForce::MergeNavalForcesCleanUp(NavalForceGroup());
  EXPECT_TRUE(hud->calls.empty());
}

TEST_F(HUDRefreshesTest, UndoingNavalMovesRedrawsTheMoveBadgeOnceEach) {
  auto fleet = Fleet(NationType::FR, 504, 1);
  GD::RecordNavalForceSnapshot();
  hud->calls.clear();
  NavalMoveManagerSingleton::Instance()->UndoMove(fleet);
  EXPECT_EQ(hud->Count("UpdateMoveBadge"), 1);
  hud->calls.clear();
  NavalMoveManagerSingleton::Instance()->UndoAllMoves();
  EXPECT_EQ(hud->Count("UpdateMoveBadge"), 1);
}

}  // namespace
