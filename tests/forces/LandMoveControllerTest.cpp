// The land move controller: which drops are valid, the player's, set-up and computer moves, overruns and undo.
#include <gtest/gtest.h>

#include "channels/LandMoveGameEvent.h"
#include "forces/MoveControllerFixture.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "support/TestSupport.h"

namespace forces_test {
namespace {

using S = CellMoveStatusType;

// Adds two helpers to the shared move fixture. BeginPhase has to follow the placing of the forces,
// since the undo tests go back to what it records; tests that check no undo can leave it out.
class LandMoveControllerTest : public MoveControllerTest {
 protected:
  // The movement phase starts once the forces stand: its first snapshots hold them.
  static void BeginPhase() { MoveManagerSingleton::StartPhaseSnapshots(); }
  // Cavalry moves without a leader, four points a turn.
  std::shared_ptr<LandForce> Cavalry(int quantity, int hex = 606) {
    return Place(hex, Units(LandUnitType::C, quantity));
  }
};

// Each row sets the two forced march rules, picks a force of one side and asks for the verdict on
// one status, so a wrong verdict can be traced to a single combination.
TEST_F(LandMoveControllerTest, ValidityOfADropFollowsTheStatusTheSideAndTheForcedMarchRules) {
  auto french = Cavalry(1);
  auto austrian = Place(1010, Units(LandUnitType::I, 1, NationType::AU));
  struct Case {
    S status;
    bool mayForcedMarch;
    bool mustForcedMarch;
    bool ofTheOtherSide;
    bool valid;
  };
  // A plain forced march status follows the "may" flag, but combined with an overrun it is valid
  // even when "may" is false. Once a march is a must, ForcedMarch1 passes only on its own and with
  // "may" set: adding Overrun, or offering a plain MoveOK, is refused. The last row repeats the
  // valid first one with the other side's force.
  const Case cases[] = {
      {S::MoveOK, true, false, false, true},
      {S::Overrun, true, false, false, true},
      {S::BySea, true, false, false, true},
      {S::None, true, false, false, false},
      {S::NoMove, true, false, false, false},
      {S::MoveOrigin, true, false, false, false},
      {S::MoveError, true, false, false, false},
      {S::Battle, true, false, false, false},
      {S::ForcedMarch2, true, false, false, true},
      {S::ForcedMarch2, false, false, false, false},
      {S::ForcedMarch2 | S::Overrun, true, false, false, true},
      {S::ForcedMarch2 | S::Overrun, false, false, false, true},
      {S::ForcedMarch1, true, true, false, true},
      {S::ForcedMarch1, false, true, false, false},
      {S::ForcedMarch1 | S::Overrun, true, true, false, false},
      {S::MoveOK, true, true, false, false},
      {S::MoveOK, true, false, true, false},
  };
  for (const Case& c : cases) {
    // Both flags live on the fixture's shared movement object, so every pass sets both; otherwise
    // a row would inherit the rules of the row before it.
    movement->mayForcedMarch = c.mayForcedMarch;
    movement->mustForcedMarch = c.mustForcedMarch;
    const LandForce& force = c.ofTheOtherSide ? *austrian : *french;
    EXPECT_EQ(MoveManager::IsValidMove(c.status, force), c.valid)
        << EnumName(c.status) << " may " << c.mayForcedMarch << " must " << c.mustForcedMarch << " other "
        << c.ofTheOtherSide;
  }
}

TEST_F(LandMoveControllerTest, ADropOnAReachableHexMovesTheForceSpendsItsPointsAndAnnouncesIt) {
  auto force = Cavalry(3);
  BeginPhase();
  Drop(force, 807);
  EXPECT_EQ(force->hexNumber(), 807);
  // The path 606, 707, 807 enters two hexes at a point each, so 4 - 2 = 2 points remain.
  EXPECT_EQ(force->MovementAllowanceRemaining(), 2);
  EXPECT_TRUE(force->mayUndoMove);
  EXPECT_TRUE(force->hasMoved);
  EXPECT_EQ(*force->replayMoveHexPath, (std::vector<int>{606, 707, 807}));
  EXPECT_EQ(hud->Count("UpdateMoveBadge"), 1);
  ASSERT_EQ(mapView->cells.count(606), 1u);
  EXPECT_EQ(mapView->cells[606]->added, 1) << "the counter is first put back on its own hex";
}

TEST_F(LandMoveControllerTest, RefusedDropsChangeNothing) {
  auto force = Cavalry(3);
  // Two of the four points are spent beforehand, so a refused drop that wrongly restored the
  // allowance would show up as well as one that spent from it.
  force->ExpandMovementAllowance(2, false);
  // The first target is the hex the force already stands on; the other two are numbers it has no
  // move to.
  for (int hex : {606, 5000, 0}) {
    Drop(force, hex);
    EXPECT_EQ(force->hexNumber(), 606) << hex;
    EXPECT_FALSE(force->hasMoved) << hex;
    EXPECT_EQ(force->MovementAllowanceRemaining(), 2) << hex;
  }
  auto austrian = Place(1010, Units(LandUnitType::I, 1, NationType::AU));
  Drop(austrian, 1009);
  EXPECT_EQ(austrian->hexNumber(), 1010) << "a force of the side not played here";
  // The count covers all four refused drops, the Austrian one included.
  EXPECT_EQ(hud->Count("UpdateMoveBadge"), 0);
}

TEST_F(LandMoveControllerTest, AStackWithASupplyUnitHasNoAllowanceAndGoesNowhereByLand) {
  auto force =
      Place(606, Join(Units(LandUnitType::C, 2), {LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply)}));
  // The cavalry alone would have four points; the supply unit brings the whole stack down to zero.
  // The forced march is closed too, which leaves the list of reachable hexes empty.
  EXPECT_EQ(force->MovementAllowanceRemaining(), 0);
  EXPECT_FALSE(force->MayForcedMarch());
  EXPECT_TRUE(force->ReachableHexesByLandMovement(true, false, true).empty());
  Drop(force, 707);
  EXPECT_EQ(force->hexNumber(), 606);
}

TEST_F(LandMoveControllerTest, AnOverrunOfTwoForcesLogsEachAndPlaysTheSoundOnce) {
  auto force = Cavalry(8);
  // Two separate forces of one unit each, not one force of two: the overrun has to be logged per
  // force.
  Place(707, Units(LandUnitType::I, 1, NationType::AU));
  Place(707, Units(LandUnitType::I, 1, NationType::AU));
  auto options = force->ReachableHexesByLandMovement(true, false, true);
  ASSERT_TRUE(MoveOption::GetOption(options, 707));
  ASSERT_EQ(MoveOption::GetOption(options, 707)->status, S::Overrun);
  Drop(force, 707);
  EXPECT_EQ(force->hexNumber(), 707);
  // Entries read hex:units. Only the eight cavalry are left, so both overrun forces have gone from
  // the map.
  EXPECT_EQ(Positions(), (std::vector<std::string>{"707:8"}));
  EXPECT_EQ(OverrunEntries(), 2);
  for (const auto& entry : GD::GetLogEvents())
    if (auto overrun = std::dynamic_pointer_cast<OverrunLogEvent>(entry)) {
      EXPECT_EQ(overrun->hex, 707);
      EXPECT_EQ(overrun->side, SideType::Both);
      // Stops the test before the counts below dereference a missing force.
      ASSERT_TRUE(overrun->overruningForce && overrun->overrunForce);
      EXPECT_EQ(overrun->overruningForce->Count(), 8);
      EXPECT_EQ(overrun->overrunForce->Count(), 1);
      EXPECT_NE(overrun->overruningForce, force) << "the entry keeps a copy";
    }
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"SND_Order_Overrun"}));
  // The arithmetic is 4 - 1 - 1 = 2: the overrun costs one point in total, although two forces
  // were overrun.
  EXPECT_EQ(force->MovementAllowanceRemaining(), 2) << "a point for the hex and one for the overrun";
}

TEST_F(LandMoveControllerTest, AMoveBySeaEndsEveryUnitsMovementAndOnlyTheComputersForbidsAForcedMarch) {
  movement->bySea = {1001};
  auto person = Place(606, Join(Units(LandUnitType::C, 2), {std::make_shared<Leader>(LeaderName::Ney)}));
  Drop(person, 1001);
  EXPECT_EQ(person->hexNumber(), 1001);
  EXPECT_TRUE(person->hasMovedBySea);
  EXPECT_FALSE(person->hasForcedMarch);
  // Checks for zero or less, because what matters is that no unit can move on, not the exact
  // remainder.
  for (const auto& unit : person->GetLandUnits()) EXPECT_LE(unit->MovementAllowanceRemaining(), 0);

  auto computer = Place(605, Join(Units(LandUnitType::C, 2), {std::make_shared<Leader>(LeaderName::Lannes)}));
  MoveManager::MoveOnMapByAIBySea(computer, 1001);
  EXPECT_EQ(computer->hexNumber(), 1001);
  EXPECT_TRUE(computer->hasMovedBySea);
  // The one difference from the player's move above, which leaves this flag false.
  EXPECT_TRUE(computer->hasForcedMarch);
  for (const auto& unit : computer->GetLandUnits()) EXPECT_LE(unit->MovementAllowanceRemaining(), 0);
}

TEST_F(LandMoveControllerTest, ASetUpDropMarksTheForceMovedWithoutSpendingOrUndo) {
  SetSegment<SetUpSegment>(40, SideType::ProFrench);
  movement->setUpHexes = {1001, 1101};
  auto force = Cavalry(3);
  // The third argument makes this a set-up drop, which takes its targets from setUpHexes. All four
  // points are still there afterwards.
  Drop(force, 1101, true);
  EXPECT_EQ(force->hexNumber(), 1101);
  EXPECT_TRUE(force->hasMoved);
  EXPECT_FALSE(force->mayUndoMove);
  EXPECT_EQ(force->MovementAllowanceRemaining(), 4);
}

TEST_F(LandMoveControllerTest, UndoAfterTheFirstMoveRestoresThePhasesStart) {
  Cavalry(3);
  BeginPhase();
  Drop(GD::GetForces(false)[0], 807);
  ASSERT_EQ(Positions(), (std::vector<std::string>{"807:3"}));
  MoveManager::UndoMove(nullptr);
  EXPECT_EQ(Positions(), (std::vector<std::string>{"606:3"}));
  // The force is fetched from GD again after the undo, so the check reads the force that is now in
  // play and not a pointer taken before.
  EXPECT_EQ(GD::GetForces(false)[0]->MovementAllowanceRemaining(), 4);
  // One update for the drop and one for the undo.
  EXPECT_EQ(hud->Count("UpdateMoveBadge"), 2);
  EXPECT_EQ(mapView->calls.back(), "ResetAllMoveHexes");
}

TEST_F(LandMoveControllerTest, MoveUndoMoveUndoEndsWhereThePhaseBegan) {
  Cavalry(3);
  Cavalry(2, 505);
  BeginPhase();
  // Taken before any move, as the state that both undos must lead back to.
  auto start = Positions();
  Drop(GD::GetForces(false)[0], 707);
  MoveManager::UndoMove(nullptr);
  Drop(GD::GetForces(false)[1], 504);
  // The first force is back on 606 while the second has moved, so the first undo did not disturb
  // the move made after it.
  EXPECT_EQ(Positions(), (std::vector<std::string>{"606:3", "504:2"}));
  MoveManager::UndoMove(nullptr);
  EXPECT_EQ(Positions(), start);
  for (const auto& force : GD::GetForces(false)) EXPECT_FALSE(force->hasMoved);
}

TEST_F(LandMoveControllerTest, UndoAllGoesBackOverSeveralMoves) {
  Cavalry(3);
  BeginPhase();
  Drop(GD::GetForces(false)[0], 707);
  Drop(GD::GetForces(false)[0], 808);
  Drop(GD::GetForces(false)[0], 909);
  // A single call has to go back over three drops, from 909 to 606.
  MoveManager::UndoAllMoves();
  EXPECT_EQ(Positions(), (std::vector<std::string>{"606:3"}));
}

TEST_F(LandMoveControllerTest, UndoingAMoveNeverBringsBackTheBattlesOfAnEarlierPhase) {
  Cavalry(3);
  auto earlier = std::make_shared<LandBattle>();
  earlier->number = 1;
  GD::AddLandBattle(earlier);
  // The battle is recorded and then cleared before the phase begins, so an older snapshot that
  // holds it exists. An undo reaching back past the phase's start would bring the battle back.
  GD::RecordLandBattlesSnapshot();
  GD::ClearLandBattles();
  BeginPhase();
  Drop(GD::GetForces(false)[0], 707);
  Drop(GD::GetForces(false)[0], 808);

  // Two drops were made, so this undo steps back over one and leaves another for UndoAllMoves.
  MoveManager::UndoMove(nullptr);
  EXPECT_TRUE(GD::landBattles().empty());
  MoveManager::UndoAllMoves();
  EXPECT_TRUE(GD::landBattles().empty());
  EXPECT_EQ(Positions(), (std::vector<std::string>{"606:3"}));
}

TEST_F(LandMoveControllerTest, AComputerMoveWithoutOptionOrForcedMarchPathMovesNothing) {
  auto computer = std::make_shared<test_support::FakeComputerMovement>();
  ComputerMovement::Install(computer);
  auto force = Cavalry(3);
  // The fake has no options yet, so the lookup for the target fails and the move ends with a log
  // entry.
  MoveManager::MoveOnMapByAI(force, 5000, true);
  EXPECT_EQ(force->hexNumber(), 606);
  EXPECT_TRUE(test_support::LogContains("No move option"));

  computer->options = force->ReachableHexesByLandMovement(true, false, true);
  auto forced = MoveOption::GetOption(computer->options, 1111);
  // Makes sure the target really needs a forced march; without that the next call would not reach
  // the path search whose log entry is checked below.
  ASSERT_TRUE(forced && forced->RequiredForcedMarching());
  MoveManager::MoveOnMapByAI(force, 1111, true);
  EXPECT_EQ(force->hexNumber(), 606);
  EXPECT_FALSE(force->hasMoved);
  EXPECT_TRUE(test_support::LogContains("MoveManager forced marching ForcedMarchingPath done"));
}

TEST_F(LandMoveControllerTest, AComputerMoveSpendsItsPointsAndDropsItsCachedOptions) {
  auto computer = std::make_shared<test_support::FakeComputerMovement>();
  ComputerMovement::Install(computer);
  auto force = Cavalry(3);
  // The options are computed from 606, so they no longer fit once the force has moved.
  computer->options = force->ReachableHexesByLandMovement(true, false, true);
  MoveManager::MoveOnMapByAI(force, 707, false);
  EXPECT_EQ(force->hexNumber(), 707);
  EXPECT_TRUE(force->hasMoved);
  // Unlike a player's drop, the computer's move is not offered for undo.
  EXPECT_FALSE(force->mayUndoMove);
  EXPECT_EQ(force->MovementAllowanceRemaining(), 3);
  // Compares the whole call list, so the reset must happen exactly once and for this force's
  // number.
  EXPECT_EQ(computer->calls, (std::vector<std::string>{"ResetMoveHexes " + std::to_string(force->number)}));
}

}  // namespace
}  // namespace forces_test
