// The move replays on a real map view: temporary counters, hidden real counters, restart and stop.
#include <gtest/gtest.h>

#include "engine/headless/Headless.h"
#include "forces/LandForceReplay.h"
#include "hud/commands/ContextMenuReplayRows.h"
#include "support/RecordingViews.h"
#include "view/AnimationManager.h"
#include "view/HexGridViewFixture.h"
#include "view/counters/MapPiece.h"

namespace view_test {
namespace {

// Each test builds its forces with MovedHere, gives one to a row and clicks it. It then drives the
// running replay through the fake selector and reads the outcome from the cells, the view's map
// pieces and the row's own list of temporary counters.
class ReplayRowsTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    view->SetMapSelector(selector);
    SetSegment<MovementSegment>(SideType::ProFrench);
    rows = engine::SceneObject::Create("Rows");
    single = ContextMenuActionComponent::AddRow<ContextMenuActionReplayLandMove>(rows.get(), "", "");
    all = ContextMenuActionComponent::AddRow<ContextMenuActionReplayAllLandMoves>(rows.get(), "", "");
  }
  // Takes things down in the reverse order of SetUp. The animations go first because a test may
  // end with its replay still going, as the first one does, and the rows go before the base class
  // ends its part.
  void TearDown() override {
    AnimationManager::ResetForTests();
    rows.reset();
    HexGridViewTest::TearDown();
  }
  // An Austrian force at the hex that came there from each of the start hexes.
  std::shared_ptr<LandForce> MovedHere(int hex, const std::vector<int>& starts) {
    auto force = ForceAt(hex, NationType::AU, 2);
    for (int start : starts) {
      // Every start gets a replay of its own with a path of just two hexes, so MovedHere(munich,
      // {a, b}) leaves two replays, a to Munich and b to Munich, both with the force's present
      // units.
      auto path = std::make_shared<std::vector<int>>(std::vector<int>{start, hex});
      force->Replays().push_back(std::make_shared<LandForceReplay>(force->landUnits(), start, hex, path));
    }
    view->Synchronize(force, true);
    return force;
  }
  // Gives -1 where the hex has no neighbour in that direction.
  int Near(int hex, int direction) {
    auto next = GD::map()->HexWithNumber(hex)->GetNeighbor(direction);
    return next ? next->hexNumber : -1;
  }
  // A force without a piece on the view counts as not shown, just like one whose piece is
  // inactive.
  bool RealCounterShown(const std::shared_ptr<LandForce>& force) {
    MapPieceForce* piece = view->GetMapPiece(force);
    return piece && piece->Object()->ActiveSelf();
  }
  // The counters standing in the hex's stack that draw a force not in play.
  int TemporaryCountersAt(int hex) {
    // A counter marked for destruction can still stand in the stack until the engine steps, so it
    // is left out. A negative number tells a replay's force from a real one.
    auto live = [](MapPieceForce* counter) {
      auto force = counter->Get();
      return !counter->Object()->IsPendingDestroy() && force && force->number < 0;
    };
    auto found = Cell(hex)->GetAll<MapPieceForce>(std::function<bool(MapPieceForce*)>(live));
    return found ? int(found->size()) : 0;
  }

  std::shared_ptr<test_support::FakeMapSelector> selector = std::make_shared<test_support::FakeMapSelector>();
  std::shared_ptr<engine::SceneObject> rows;
  // Both rows are components of the object held by rows, so these pointers are good only until
  // TearDown resets it.
  ContextMenuActionReplayLandMove* single = nullptr;
  ContextMenuActionReplayAllLandMoves* all = nullptr;
};

TEST_F(ReplayRowsTest, TemporaryCountersStandOnTheStartHexesAndTheRealCounterIsHidden) {
  int munich = Hex("Munich");
  int a = Near(munich, 0), b = Near(munich, 3);
  auto force = MovedHere(munich, {a, b});
  single->Set(force);
  ASSERT_TRUE(single->offered());
  all->Set(force);
  EXPECT_FALSE(all->offered()) << "a single replayable force has only its own row";
  single->OnClick();
  EXPECT_TRUE(selector->Started());
  EXPECT_EQ(TemporaryCountersAt(a), 1);
  EXPECT_EQ(TemporaryCountersAt(b), 1);
  EXPECT_FALSE(RealCounterShown(force));
  for (int hex : {munich, a, b}) EXPECT_TRUE(GD::map()->HexWithNumber(hex)->HasMoveStatus(CellMoveStatusType::Battle));
  // Picking a hex during a replay does nothing.
  selector->Pick(a, false);
  EXPECT_TRUE(selector->Started());
}

TEST_F(ReplayRowsTest, RestartingTwiceLeavesOneSetAndStopShowsEveryCounterWithNoHighlight) {
  int munich = Hex("Munich"), vienna = Hex("Vienna");
  int a = Near(munich, 0), b = Near(vienna, 2);
  auto first = MovedHere(munich, {a});
  auto second = MovedHere(vienna, {b});
  // The row is given only the first force, yet its replay takes in the second one too, whose
  // counter is hidden below.
  all->Set(first);
  ASSERT_TRUE(all->offered());
  all->OnClick();
  EXPECT_FALSE(RealCounterShown(first));
  EXPECT_FALSE(RealCounterShown(second));
  // Nothing steps between the two restarts, so the second meets whatever the first has just put
  // up. Were old sets kept, the click and two restarts would leave six counters instead of two.
  all->OnGlobalUndoSelector();
  all->OnGlobalUndoSelector();
  engine::Headless::Step(2);
  EXPECT_EQ(all->TemporaryCounters().size(), 2u);
  EXPECT_EQ(TemporaryCountersAt(a), 1);
  EXPECT_EQ(TemporaryCountersAt(b), 1);
  EXPECT_FALSE(RealCounterShown(first));
  selector->Stop();
  engine::Headless::Step(2);
  EXPECT_TRUE(all->TemporaryCounters().empty());
  EXPECT_TRUE(RealCounterShown(first));
  EXPECT_TRUE(RealCounterShown(second));
  for (int hex : {munich, vienna, a, b})
    EXPECT_FALSE(GD::map()->HexWithNumber(hex)->HasMoveStatus(CellMoveStatusType::Battle)) << hex;
}

TEST_F(ReplayRowsTest, AStopInMidAnimationTouchesNoDestroyedCounter) {
  AnimationManager::SetAnimationSpeedForTests(AnimationSpeed::Fast);
  int munich = Hex("Munich");
  auto force = MovedHere(munich, {Near(munich, 0), Near(munich, 1), Near(munich, 2)});
  single->Set(force);
  single->OnClick();
  engine::Headless::Step(40);
  // Makes sure that the stop really falls in mid-animation. If the speed or the 40 steps change,
  // this must still hold, or the test no longer covers its case.
  EXPECT_GT(AnimationManager::RunningCount(), 0u);
  selector->Stop();
  // What was running goes on without its counters; nothing more starts.
  engine::Headless::Step(600);
  EXPECT_EQ(AnimationManager::RunningCount(), 0u);
  EXPECT_TRUE(single->TemporaryCounters().empty());
  EXPECT_TRUE(RealCounterShown(force));
}

}  // namespace
}  // namespace view_test
