// The halves of the naval rolls that the dialogs call: a given face judged against the minimum, the
// blockade table read for a face, and the enemy ships an interception entry names.
#include <gtest/gtest.h>

#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"

namespace naval_test {
namespace {

// Checks three naval rules on given inputs, so no die is thrown and every outcome repeats: a face
// against a minimum, a face against the blockade table, and the gathering of enemy ships around an
// intercepted fleet. Fleets come from the fixture's helpers, and the blockade cases also set the
// month of the shared game sequence before each lookup.
class NavalRollRulesTest : public NavalTest {};

TEST_F(NavalRollRulesTest, AFaceInterceptsWhenItReachesTheMinimumAndNoFaceReachesSeven) {
  struct Case {
    int face;
    int minimum;
    // Reaching the minimum is not enough, the face must also be one a die can show: 7 against 1
    // fails although 7 is larger.
    bool intercepts;
  } cases[] = {{5, 5, true},  {4, 5, false}, {6, 5, true},  {1, 1, true},
               {6, 7, false}, {6, 8, false}, {0, 1, false}, {7, 1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(NavalForce::FaceIntercepts(c.face, c.minimum), c.intercepts) << c.face << " against " << c.minimum;
}

TEST_F(NavalRollRulesTest, TheBlockadeFaceReadsTheTableOfTheSeason) {
  auto runner = Fleet(N::FR, kBrest, 1);
  auto blockaders = Fleet(N::EN, kBrest, 2);
  auto transportsOnly = Fleet(N::EN, kPlymouth, 0, 2);
  struct Case {
    int month;
    int face;
    bool squadrons;
    BlockadeResult result;
  } cases[] = {{6, 4, true, BlockadeResult::Fight},   {6, 5, true, BlockadeResult::Escape},
               {12, 4, true, BlockadeResult::Escape}, {12, 3, true, BlockadeResult::Fight},
               {6, 1, false, BlockadeResult::Escape}, {6, 9, true, BlockadeResult::Fight}};
  for (const auto& c : cases) {
    // The month selects the table, so face 4 is a fight in month 6 and an escape in month 12.
    // Blockaders without squadrons let the runner escape even on a 1.
    GD::GameSequence()->month = c.month;
    EXPECT_EQ(NavalBattle::BlockadeResultForFace(*runner, c.squadrons ? *blockaders : *transportsOnly, c.face),
              c.result)
        << "month " << c.month << " face " << c.face;
  }
}

TEST_F(NavalRollRulesTest, TheInterceptedForceHoldsTheShipsOfEveryEnemyInTheSamePlaceOnly) {
  auto french = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  FleetAtSea(N::EN, S::NorthSea, 2, 1);
  FleetAtSea(N::EN, S::BalticSea, 4);
  FleetAtSea(N::FR, S::NorthSea, 3);
  auto enemies = NavalBattle::EnemiesInSamePlace(*french);
  // 1 ship plus 2 + 1 in the second English fleet make 4; the Baltic fleet and the other French
  // one stay out.
  EXPECT_EQ(enemies->Count(), 4);
  EXPECT_EQ(enemies->GetSide(), SideType::AntiFrench);
  EXPECT_FALSE(enemies->IsInPlay()) << "a copy for the log, not a fleet in play";
}

}  // namespace
}  // namespace naval_test
