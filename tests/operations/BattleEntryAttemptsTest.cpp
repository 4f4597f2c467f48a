// Tests of the join-battle and pincer-attack attempts: the roll saved before anything is applied,
// the join and its move, the failed join undone in voluntary withdrawal, and no undo of a rolled attempt.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eventlog/LandCombatLogEvent.h"
#include "forces/MoveOption.h"
#include "operations/BattleEntryAttempts.h"
#include "operations/OperationsFixture.h"
#include "persistence/FileManager.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace {

using LT = LandUnitType;
using operations_test::OperationsTest;

// Each test starts with battle 1 under way: French attackers on 505, Austrians on 506. Further
// forces come in on 507, which is already next to the enemy, or on 504, from where the only hex to
// reach is 505.
class BattleEntryAttemptsTest : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    // Takes the place of writing to disk: each save is counted and reported as written, so the
    // code under test goes on as after a real save.
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    SetSegment<JoinBattleSegment>(1740, SideType::ProFrench);
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    battle->combatOccuredThisRound = true;
    attacker = Fighting(battle, 505, French(LT::I, 2));
    defender = Fighting(battle, 506, Austrian(LT::I, 2));
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be removed before the fixture is destroyed; a
    // later save would otherwise call into a dead object.
    FileManager::ForTests::SetSaveSink(nullptr);
    OperationsTest::TearDown();
  }

  // The leadership is stored per leader name, not per force. A second call in the same test
  // overwrites the value of the Ney placed earlier, so finish with the first force before calling
  // again.
  std::shared_ptr<LandForce> Led(int hex, int leadership) {
    rules->leaderships[LeaderName::Ney] = leadership;
    return Place(hex, Join(French(LT::I, 2), {std::make_shared<Leader>(LeaderName::Ney)}));
  }

  // Looks at the newest log entry alone. The result is null when the log is empty or when that
  // entry has another type, so tests check it before use.
  template <class E>
  std::shared_ptr<E> LastEntry() const {
    auto events = GD::GetLogEvents();
    return events.empty() ? nullptr : std::dynamic_pointer_cast<E>(events.back());
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
  int saves = 0;
};

TEST_F(BattleEntryAttemptsTest, TheJoinRollIsSpentAndSavedBeforeAnythingIsApplied) {
  auto joiner = Led(504, 3);
  // Fixes the next die at 4, so that the returned value can be checked exactly.
  test_support::ScriptRolls({4});
  EXPECT_EQ(BattleEntryAttempts::RollJoinBattle(*joiner), 4);
  EXPECT_TRUE(joiner->hasAttemptedToJoinBattle);
  // Rolling marks the attempt as used and saves once, although the outcome has not been applied.
  // Rolling and applying are separate steps, and each saves.
  EXPECT_EQ(saves, 1);
  EXPECT_NE(joiner->battleNumber, battle->number) << "the roll alone commits nothing";
}

TEST_F(BattleEntryAttemptsTest, ASuccessfulJoinNextToTheEnemyCommitsTheForceInPlace) {
  auto joiner = Led(507, 3);
  // Set beforehand so that the test can see the join clear it.
  joiner->hasWithdrawn = true;
  // The die plus the leadership must reach 5: 2 + 3 is just enough.
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 2);
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(joiner->battleNumber, battle->number);
  EXPECT_FALSE(joiner->firstIntoBattle);
  EXPECT_FALSE(joiner->hasWithdrawn);
  EXPECT_EQ(joiner->hexNumber(), 507);
  // -1 stands for no move, since the force already stands next to the enemy.
  EXPECT_EQ(outcome.movedTo, -1);
  auto entry = LastEntry<JoinBattleLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->success);
  EXPECT_EQ(entry->side, SideType::Both);
  EXPECT_EQ(saves, 1) << "applying saves on its own";
}

TEST_F(BattleEntryAttemptsTest, ASuccessfulJoinWithOneHexToReachMovesThereAtOnce) {
  auto joiner = Led(504, 3);
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 6);
  ASSERT_TRUE(outcome.success);
  // With a single hex to choose from, the force is moved at once and optionsToPick stays empty;
  // the player has nothing to decide.
  EXPECT_EQ(outcome.movedTo, 505);
  EXPECT_EQ(joiner->hexNumber(), 505);
  EXPECT_EQ(joiner->previousHexNumber, 504);
  EXPECT_TRUE(outcome.optionsToPick.empty());
}

// A force that marches into the battle leaves its entrenchment behind: withdrawn to its hex again,
// it is not entrenched there, in a game played on as in one read back (a save keeps only a current
// entrenchment).
TEST_F(BattleEntryAttemptsTest, AForceJoiningElsewhereLeavesItsEntrenchmentBehind) {
  auto joiner = Led(504, 3);
  joiner->Entrench(504);
  ASSERT_TRUE(joiner->IsEntrenched());
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 6);
  ASSERT_TRUE(outcome.success);
  ASSERT_EQ(joiner->hexNumber(), 505);
  // Back on 504 the entrenchment would be valid again if the join had kept it. Checking on 505
  // alone could not tell a cleared entrenchment from one that merely belongs to another hex.
  joiner->SetHexNumber(504);
  joiner->CheckEntrenchment();
  EXPECT_FALSE(joiner->IsEntrenched());
}

TEST_F(BattleEntryAttemptsTest, AFailedJoinElsewhereIsLoggedForBothSidesAndChangesNoForce) {
  auto joiner = Led(504, 0);
  // 4 + 0 misses the needed 5 by one. Outside voluntary withdrawal a failure restores nothing, and
  // both sides get to see the entry.
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 4);
  EXPECT_FALSE(outcome.success);
  EXPECT_FALSE(outcome.restored);
  EXPECT_EQ(joiner->hexNumber(), 504);
  auto entry = LastEntry<JoinBattleLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->success);
  EXPECT_EQ(entry->side, SideType::Both);
  EXPECT_EQ(saves, 1);
}

TEST_F(BattleEntryAttemptsTest, AFailedJoinInVoluntaryWithdrawalPutsTheForceBackAndKeepsItsAttemptSpent) {
  SetSegment<VoluntaryWithdrawalSegment>(1710, SideType::ProFrench);
  auto joiner = Led(504, 0);
  // Emptying first makes the snapshot recorded next the only one, so the restore is bound to
  // return to this state: force on 504, no attempt made.
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  // The move towards the battle that the failure takes back.
  joiner->SetHexNumber(403);
  battle->AddVacatedHex(504, SideType::ProFrench);
  // Stands in for RollJoinBattle. The flag is set after the snapshot, so the restore alone would
  // lose it and the force could try again; applying the failure has to set it anew.
  joiner->hasAttemptedToJoinBattle = true;
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 4);
  EXPECT_FALSE(outcome.success);
  ASSERT_TRUE(outcome.restored);
  ASSERT_NE(outcome.restoredForce, nullptr);
  EXPECT_EQ(outcome.restoredForce->hexNumber(), 504);
  EXPECT_TRUE(outcome.restoredForce->hasAttemptedToJoinBattle) << "the snapshot predates the roll";
  // After a restore, go on with restoredForce: it is the object that the game data now holds under
  // this number.
  EXPECT_EQ(GD::GetForce(joiner->number), outcome.restoredForce);
  auto entry = LastEntry<JoinBattleLogEvent>();
  ASSERT_NE(entry, nullptr);
  // In this segment the failure is logged for the side of the joining force, not for both sides as
  // elsewhere.
  EXPECT_EQ(entry->side, SideType::ProFrench);
}

TEST_F(BattleEntryAttemptsTest, AForceMissingAfterTheRestoreIsLoggedNotDereferenced) {
  SetSegment<VoluntaryWithdrawalSegment>(1710, SideType::ProFrench);
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  // Formed after the snapshot: the restore drops it.
  auto joiner = Led(504, 0);
  // 1 + 0 fails, and the restore then removes the force. The outcome says restored but has a null
  // restoredForce, so a caller must test the pointer and not the flag alone.
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 1);
  EXPECT_TRUE(outcome.restored);
  EXPECT_EQ(outcome.restoredForce, nullptr);
  EXPECT_TRUE(test_support::LogContains("is missing after the snapshot restore"));
}

TEST_F(BattleEntryAttemptsTest, NoUndoBringsAnAppliedAttemptBack) {
  auto joiner = Led(504, 3);
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  // With two snapshots on record, dropping just the newest would still leave one from before the
  // attempt. Applying must get rid of both.
  GD::RecordForceSnapshot();
  ASSERT_EQ(BattleEntryAttempts::ApplyJoinBattle(joiner, battle, 6).movedTo, 505);
  // Undoing now restores the state after the join, not the state before the attempt.
  GD::RestoreForcesFromLastSnapshot();
  auto after = GD::GetForce(joiner->number);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->battleNumber, battle->number);
  EXPECT_EQ(after->hexNumber(), 505);
}

TEST_F(BattleEntryAttemptsTest, APincerAttackIsRolledSavedThenAppliedAndLogged) {
  auto pincer = Led(507, 2);
  test_support::ScriptRolls({3});
  // The same two steps as for a join: the roll spends the attempt and saves, and applying saves a
  // second time.
  int die = BattleEntryAttempts::RollPincerAttack(*pincer);
  EXPECT_EQ(die, 3);
  EXPECT_TRUE(pincer->hasAttemptedAPincerAttack);
  EXPECT_EQ(saves, 1);
  // The modifier is passed in by the caller and added to the die: 3 + 2 reaches the needed 5.
  EXPECT_TRUE(BattleEntryAttempts::ApplyPincerAttack(pincer, battle, die, 2));
  EXPECT_TRUE(pincer->hasAttemptedAPincerAttackWithSucess);
  EXPECT_EQ(pincer->battleNumber, battle->number);
  EXPECT_EQ(saves, 2);
  auto entry = LastEntry<PincerAttackLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->success);
  EXPECT_EQ(entry->battleRound, 1);

  // From here on Ney's leadership is 0 for the first force too, which is why that force has been
  // checked completely by now.
  auto failing = Led(507, 0);
  // 4 + 0 stays below 5. The failure still writes a log entry, but the force does not enter the
  // battle.
  EXPECT_FALSE(BattleEntryAttempts::ApplyPincerAttack(failing, battle, 4, 0));
  EXPECT_FALSE(failing->hasAttemptedAPincerAttackWithSucess);
  EXPECT_NE(failing->battleNumber, battle->number);
  entry = LastEntry<PincerAttackLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->success);
  EXPECT_EQ(entry->side, battle->attackerSide);
}

}  // namespace
