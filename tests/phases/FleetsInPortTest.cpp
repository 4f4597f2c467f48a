// Fleets in a port that has just changed hands: surrender when outnumbered, else an automatic retreat.
#include <gtest/gtest.h>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalFixture.h"
#include "forces/NavalMoveManager.h"
#include "support/RecordingViews.h"

namespace naval_test {
namespace {

// Swaps the move controller and the fleet display for recording ones, so a test reads what the
// segment asked for instead of moving anything. The fixture keeps its own pointers to both objects
// after registering them, which is how the tests see the recorded calls.
class FleetsInPortTest : public NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    controller = std::make_shared<test_support::RecordingNavalMoveController>();
    NavalMoveManager::Install(controller);
    display = std::make_shared<test_support::RecordingNavalForceDisplay>();
    SceneViews::SetNavalForceDisplay(display);
  }
  void TearDown() override {
    // The controller is registered through a static call, so it is taken out here; otherwise the
    // next test would still find this one.
    NavalMoveManager::Install(nullptr);
    NavalTest::TearDown();
  }
  // English troops take Brest from France at the next control check.
  void EnglandMarchesIntoBrest() { LandForceOn(N::EN, kBrest, LandUnitType::I, 2); }

  // Picks the withdrawals out of the shared event log by dynamic cast and keeps their order.
  // Entries of other types are passed over, so an empty result says nothing about the rest of the
  // log.
  std::vector<std::shared_ptr<NavalWithdrawLogEvent>> Withdrawals() const {
    std::vector<std::shared_ptr<NavalWithdrawLogEvent>> entries;
    for (const auto& entry : GD::GetLogEvents())
      if (auto withdrawal = std::dynamic_pointer_cast<NavalWithdrawLogEvent>(entry)) entries.push_back(withdrawal);
    return entries;
  }

  MovementSegment segment{SideType::ProFrench};
  std::shared_ptr<test_support::RecordingNavalMoveController> controller;
  std::shared_ptr<test_support::RecordingNavalForceDisplay> display;
};

TEST_F(FleetsInPortTest, AFleetOutnumberedInAPortLostToTheEnemySurrenders) {
  auto french = Fleet(N::FR, kBrest, 1);
  auto english = Fleet(N::EN, kBrest, 2);
  EnglandMarchesIntoBrest();
  segment.CheckFleetsInPort();
  EXPECT_FALSE(french->IsInPlay());
  EXPECT_TRUE(english->IsInPlay()) << "its side now holds the port";
  EXPECT_TRUE(controller->retreated.empty());
  auto entries = Withdrawals();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->surrender);
  EXPECT_EQ(entries[0]->side, SideType::Both);
  ASSERT_TRUE(entries[0]->force);
  // The logged force belongs to no battle, which is marked by -1.
  EXPECT_EQ(entries[0]->force->battleNumber, -1);
  EXPECT_EQ(entries[0]->force->Count(), 1) << "a copy of the fleet as it was";
  EXPECT_EQ(display->displayAll, 1);
}

TEST_F(FleetsInPortTest, AFleetNotOutnumberedRetreatsAndFleetsElsewhereStay) {
  // Two against two is the boundary: equal numbers do not count as outnumbered, while one against
  // two in the test above does.
  auto french = Fleet(N::FR, kBrest, 2);
  auto english = Fleet(N::EN, kBrest, 2);
  auto atSea = FleetAtSea(N::FR, S::AtlanticOcean, 1);
  auto elsewhere = Fleet(N::FR, 504, 1);
  EnglandMarchesIntoBrest();
  segment.CheckFleetsInPort();
  EXPECT_EQ(controller->retreated, (std::vector<std::shared_ptr<NavalForce>>{french}));
  EXPECT_TRUE(Withdrawals().empty());
  EXPECT_TRUE(french->IsInPlay());
}

TEST_F(FleetsInPortTest, APortThatKeepsItsMasterTroublesNoFleet) {
  Fleet(N::FR, kBrest, 1);
  // Three to one would be enough for a surrender, but no troops land here, so the port does not
  // change hands and the numbers never matter.
  Fleet(N::EN, kBrest, 3);
  segment.CheckFleetsInPort();
  EXPECT_TRUE(controller->retreated.empty());
  EXPECT_TRUE(Withdrawals().empty());
}

TEST_F(FleetsInPortTest, WithoutANavalMoveControllerTheRetreatIsLogged) {
  // Undoes the installation made in SetUp; the segment must then get by without a controller and
  // leave the fleet in play.
  NavalMoveManager::Install(nullptr);
  auto french = Fleet(N::FR, kBrest, 1);
  EnglandMarchesIntoBrest();
  segment.CheckFleetsInPort();
  EXPECT_TRUE(french->IsInPlay());
  EXPECT_TRUE(test_support::LogContains("no naval move controller; retreat of fleet"));
}

}  // namespace
}  // namespace naval_test
