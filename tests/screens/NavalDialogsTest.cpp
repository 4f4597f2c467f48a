// The naval die dialogs: the faces that succeed, the roll saved before the player can close, the
// result applied and saved once on every way out, and the run of a blockade through or into a fight.
#include <gtest/gtest.h>

#include "eventlog/NavalCombatLogEvent.h"
#include "hud/dialogs/InterceptionSubWindow.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "operations/NavalBattle.h"
#include "screens/NavalScreensFixture.h"
#include "screens/naval/RunTheBlockadeSubWindow.h"
#include "widgets/UIToolkit.h"

namespace naval_screens_test {
namespace {

using N = NationType;
using S = SeaAreaName;

// Builds a six-character picture of the die, face 1 at the left, so a whole row of cells is
// compared in one assertion. Any cell text other than "OK" counts as a failing face; with a 5
// needed the string is "xxxx++".
std::string Faces(const NavalRollSubWindow& window) {
  std::string faces;
  for (int face = 1; face <= 6; ++face) faces += window.CellText(face) == "OK" ? '+' : 'x';
  return faces;
}

// Drives one InterceptionSubWindow through its two presses: the first OnConfirm rolls, the second
// applies. The segment number decides which kind of roll the dialog offers, 1200 for a stationary
// interception and 1260 for a pursuit.
class InterceptionDialogTest : public NavalScreensTest {
 protected:
  void SetUp() override {
    NavalScreensTest::SetUp();
    // Set before any dialog->Set, since the dialog reads the segment there. The pursuit tests
    // override it with 1260.
    NavalSegments(1200);
    dialog = InterceptionSubWindow::Build(root.get());
  }
  // Built under root in SetUp and only borrowed here, so a test must not delete it.
  InterceptionSubWindow* dialog = nullptr;
};

// The minimum face is 5 less the total modifier. With a sea modifier of -2 in June the total is -2
// + 1 = -1, so only a 6 succeeds; with 5 the total is 6 and the minimum falls below 1, which still
// means all six faces. In the December case -3 + 1 - 1 = -3 gives 5 + 3 = 8.
TEST_F(InterceptionDialogTest, TheFacesThatInterceptFollowTheModifierAndNoFaceSucceedsAboveSix) {
  // A fleet at sea in its own area adds 1 to the area's modifier; winter takes 1 off.
  struct Case {
    int seaModifier;
    int month;
    const char* faces;
  } cases[] = {
      {-1, 6, "xxxx++"},  // modifier 0 needs a 5
      {0, 6, "xxx+++"},
      {3, 6, "++++++"},  // 4 or more needs a 1
      {5, 6, "++++++"},
      {-2, 6, "xxxxx+"},
      // A modifier of -3: the minimum is 8, which no face reaches.
      {-3, 12, "xxxxxx"},
  };
  // One dialog serves all the cases, so Set has to rewrite each cell: the last case must turn the
  // 6 left as "OK" by the case before it into a failure.
  for (const auto& c : cases) {
    Sea(S::NorthSea)->interceptionModifier = c.seaModifier;
    sequence->month = c.month;
    auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
    dialog->Set(fleet);
    EXPECT_EQ(Faces(*dialog), c.faces) << "modifier " << c.seaModifier << " month " << c.month;
    // Before the roll all six faces and the cancel button show, failing faces included. After the
    // roll only the face thrown stays and cancel is gone.
    for (int face = 1; face <= 6; ++face) EXPECT_TRUE(dialog->CellShown(face));
    EXPECT_TRUE(dialog->CancelShown());
  }
}

TEST_F(InterceptionDialogTest, AFailedStationaryInterceptionIsLoggedForItsSideAndTheSegmentGoesOn) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  dialog->Set(fleet);
  // The die is thrown inside OnConfirm, so the scripted draw must be queued before the press.
  RandomSource::ForTests::ScriptNextDraws({2});
  dialog->OnConfirm();
  // Mode 1 is the state after the roll and before its result is applied. The fleet's
  // hasIntercepted is already set here, so the save just made holds the spent attempt.
  EXPECT_EQ(dialog->mode, 1);
  EXPECT_EQ(dialog->dieRoll, 2);
  EXPECT_TRUE(fleet->hasIntercepted);
  ASSERT_EQ(savedDocuments.size(), 1u) << "the roll is saved before the player can close";
  EXPECT_TRUE(Entries<InterceptionLogEvent>().empty()) << "nothing is applied before the second press";
  EXPECT_TRUE(dialog->CellShown(2));
  EXPECT_FALSE(dialog->CellShown(5));
  EXPECT_FALSE(dialog->CancelShown());
  EXPECT_EQ(dialog->TextResult->text, L::Str("NavalInterception_KO"));

  // The second press applies the stored roll and throws no new die. A failure is logged for the
  // intercepting side alone, while a success is logged for both sides.
  dialog->OnConfirm();
  auto entries = Entries<InterceptionLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::ProFrench);
  EXPECT_EQ(entries[0]->interceptedForce->Count(), 1);
  // A failed interception leaves the segment at 1200 and creates no battle; a success moves on to
  // 1220.
  EXPECT_EQ(sequence->segmentNumber, 1200);
  EXPECT_TRUE(GD::navalBattles().empty());
  EXPECT_EQ(savedDocuments.size(), 2u) << "the failure is saved too";
  // A third press on a finished dialog must be harmless: without a guard it would log the same
  // failure a second time.
  dialog->OnConfirm();
  EXPECT_EQ(Entries<InterceptionLogEvent>().size(), 1u) << "applied once";
}

// Two separate English fleets of one squadron each lie in the sea area. Both must be drawn into
// the battle, which is why two defenders are expected and not one.
TEST_F(InterceptionDialogTest, ASuccessfulStationaryInterceptionStartsTheBattleAndRunsTheSequence) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  FleetAtSea(N::EN, S::NorthSea, 1);
  dialog->Set(fleet);
  RandomSource::ForTests::ScriptNextDraws({5});
  dialog->OnConfirm();
  EXPECT_TRUE(dialog->Success());
  dialog->OnConfirm();
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->isStationaryInterception);
  EXPECT_EQ(battle->DefendingForces().Count(), 2);
  // Starting the battle also runs the sequence on from 1200 to the battle segment 1220, within the
  // same press.
  EXPECT_EQ(sequence->segmentNumber, 1220);
  auto entries = Entries<InterceptionLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::Both);
}

// After the roll, OnCancel is another way to go on and not a way back. If it only closed the
// window, the saved game would hold a spent attempt with no battle and no log entry.
TEST_F(InterceptionDialogTest, ClosingAfterTheRollAppliesAndSavesLikeTheSecondPress) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  dialog->Set(fleet);
  RandomSource::ForTests::ScriptNextDraws({6});
  dialog->OnConfirm();
  dialog->OnCancel();
  EXPECT_NE(GD::currentNavalBattle(), nullptr);
  EXPECT_EQ(Entries<InterceptionLogEvent>().size(), 1u);
  // One save comes from the roll and the second from applying it, the same two as with a second
  // OnConfirm.
  EXPECT_EQ(savedDocuments.size(), 2u) << "the applied result reaches the saved game";
  EXPECT_EQ(sequence->segmentNumber, 1220);
}

// The counterpart of closing after the roll: with no die thrown, OnCancel must leave the fleet's
// attempt unspent, so the player can still open the dialog again.
TEST_F(InterceptionDialogTest, ClosingBeforeTheRollChangesAndSavesNothing) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  FleetAtSea(N::EN, S::NorthSea, 1);
  dialog->Set(fleet);
  dialog->OnCancel();
  EXPECT_FALSE(fleet->hasIntercepted);
  EXPECT_TRUE(savedDocuments.empty());
  EXPECT_TRUE(Entries<InterceptionLogEvent>().empty());
}

TEST_F(InterceptionDialogTest, APursuitRollRaisesTheRoundAndLogsTheSuccessForBothSides) {
  // Replaces the 1200 of SetUp before the battle is made, so that the same dialog works as a
  // pursuit roll.
  NavalSegments(1260);
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, false);
  ASSERT_NE(battle, nullptr);
  // The test skips the fight and writes its outcome by hand. A pursuit needs a battle already
  // rolled and won by the fleet's side, which the MayPursue check confirms before the dialog is
  // used.
  battle->winnerSide = SideType::ProFrench;
  battle->diceRolled = true;
  ASSERT_TRUE(french->MayPursue());
  dialog->Set(french);
  EXPECT_EQ(dialog->Title->text, L::Str("Step_NavalPursuit"));
  RandomSource::ForTests::ScriptNextDraws({6});
  dialog->OnConfirm();
  // The roll and its effect are kept apart: after the first press the attempt is spent, yet the
  // round is still 1. Only the second press raises it to 2 and names the pursuing side.
  EXPECT_TRUE(battle->pursuitAttempted) << "the attempt is spent with the roll";
  EXPECT_EQ(battle->round, 1);
  dialog->OnConfirm();
  EXPECT_EQ(battle->round, 2);
  EXPECT_EQ(battle->pursuingSide, SideType::ProFrench);
  EXPECT_FALSE(battle->pursuitFailed);
  // A successful pursuit goes back from 1260 to 1220 so that the second round is fought in the
  // battle segment.
  EXPECT_EQ(sequence->segmentNumber, 1220);
  auto entries = Entries<PursuitLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::Both);
  EXPECT_TRUE(entries[0]->isAttacking);
}

// The 1 fails, and the dialog is closed instead of confirmed, so this also covers the cancel path
// for a pursuit. No side is left pursuing and the sequence passes on to 1270 instead of returning
// to 1220.
TEST_F(InterceptionDialogTest, AFailedPursuitIsLoggedForItsSideAndEndsThePursuit) {
  NavalSegments(1260);
  auto french = FleetAtSea(N::FR, S::NorthSea, 3);
  FleetAtSea(N::EN, S::NorthSea, 1);
  auto battle = NavalBattle::Init(french, false);
  battle->winnerSide = SideType::ProFrench;
  battle->diceRolled = true;
  dialog->Set(french);
  RandomSource::ForTests::ScriptNextDraws({1});
  dialog->OnConfirm();
  dialog->OnCancel();
  EXPECT_TRUE(battle->pursuitFailed);
  EXPECT_EQ(battle->pursuingSide, SideType::None);
  auto entries = Entries<PursuitLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0]->success);
  EXPECT_EQ(entries[0]->side, SideType::ProFrench);
  EXPECT_EQ(sequence->segmentNumber, 1270);
}

// The subtitle is built from pieces in a fixed order: opening sentence, line break, then sea
// modifier, winter and admiral, each only when it applies. December and January both bring the
// winter sentence, and a sea modifier of 0 brings no sentence of its own.
TEST_F(InterceptionDialogTest, TheSentencesFollowTheSeaTheWinterAndTheAdmiral) {
  struct Case {
    int segment;
    int seaModifier;
    int month;
    bool admiral;
    std::vector<std::string> keys;
  } cases[] = {
      {1200, 0, 6, false, {"NavalInterception_1", "\n", "NavalInterception_1a"}},
      {1200,
       1,
       12,
       true,
       {"NavalInterception_1", "\n", "NavalInterception_1a", "NavalInterception_1b", "NavalInterception_1d",
        "NavalInterception_1c"}},
      {1260, 0, 1, false, {"NavalPursuit_1", "\n", "NavalInterception_1d"}},
      {1260, 2, 6, true, {"NavalPursuit_1", "\n", "NavalPursuit_1b", "NavalInterception_1c"}},
  };
  for (const auto& c : cases) {
    NavalSegments(c.segment);
    sequence->month = c.month;
    Sea(S::NorthSea)->interceptionModifier = c.seaModifier;
    auto fleet = FleetAtSea(N::FR, S::NorthSea, 1);
    if (c.admiral) fleet->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
    dialog->Set(fleet);
    std::string subtitle;
    // The line break is not a localization key, so it is joined as it stands while the other
    // entries are looked up.
    for (const auto& key : c.keys) subtitle += key == "\n" ? key : L::Str(key);
    EXPECT_EQ(dialog->Subtitle->text, subtitle) << c.segment;
    // The stationary interception adds its own warning after the common one; a pursuit shows the
    // common one alone.
    EXPECT_EQ(dialog->TextWarning->text,
              c.segment == 1200 ? L::Str("NoCancel") + ". " + L::Str("NavalInterception_Warning") : L::Str("NoCancel"));
  }
}

// Sets two English squadrons on Brest, a port the French runner tries to leave or enter. The tests
// pass the direction to Set, because the same blockaders serve for both.
class BlockadeDialogTest : public NavalScreensTest {
 protected:
  void SetUp() override {
    NavalScreensTest::SetUp();
    NavalSegments(1350);
    dialog = RunTheBlockadeSubWindow::Build(root.get());
    blockaders = Fleet(N::EN, kBrest, 2);
  }
  RunTheBlockadeSubWindow* dialog = nullptr;
  std::shared_ptr<NavalForce> blockaders;
};

TEST_F(BlockadeDialogTest, TheRollIsSavedBeforeClosingAndOnlyItsFaceStays) {
  auto runner = Fleet(N::FR, kBrest, 1);
  dialog->Set(runner, blockaders, RunTheBlockadeDirection::Exit);
  // A 5 or a 6 gets through with one runner against two blockaders, so the 3 scripted below means
  // a fight.
  EXPECT_EQ(Faces(*dialog), "xxxx++");
  RandomSource::ForTests::ScriptNextDraws({3});
  dialog->OnConfirm();
  EXPECT_EQ(dialog->Mode(), RunTheBlockadeMode::Result);
  EXPECT_EQ(dialog->result, BlockadeResult::Fight);
  ASSERT_EQ(savedDocuments.size(), 1u);
  // The attribute must already be in the first save. A game loaded from it then knows the blockade
  // run was tried, even if the player left before seeing the result applied.
  EXPECT_NE(savedDocuments[0].find("hrb=\"YES\""), std::string::npos) << "the attempt is in the saved game";
  EXPECT_TRUE(dialog->CellShown(3));
  EXPECT_FALSE(dialog->CellShown(5));
  EXPECT_FALSE(dialog->CancelShown());
  EXPECT_EQ(dialog->TextResult->text, L::Str("RunTheBlockade_KO"));
  EXPECT_TRUE(GD::navalBattles().empty()) << "the fight begins only when the player goes on";
}

// Both directions end with the fleet on the Brest hex and in no sea area. They differ in the
// price: an entry costs one movement point and an exit none.
TEST_F(BlockadeDialogTest, AnEscapePlacesTheFleetOnTheBlockadersHexAndChargesOnlyAnEntry) {
  struct Case {
    RunTheBlockadeDirection direction;
    std::string text;
    int pointsSpent;
  } cases[] = {{RunTheBlockadeDirection::Exit, "RunTheBlockade_OK", 0},
               {RunTheBlockadeDirection::Entry, "RunTheBlockade_Entry", 1}};
  for (const auto& c : cases) {
    // An exit starts in the port itself and an entry starts at sea, so the runner is placed to
    // suit the direction.
    auto runner =
        c.direction == RunTheBlockadeDirection::Exit ? Fleet(N::FR, kBrest, 1) : FleetAtSea(N::FR, S::AtlanticOcean, 1);
    // Read before the dialog is opened, so a charge made at the roll or at the second press would
    // be counted alike.
    const int before = runner->MovementAllowanceRemaining();
    dialog->Set(runner, blockaders, c.direction);
    RandomSource::ForTests::ScriptNextDraws({6});
    dialog->OnConfirm();
    EXPECT_EQ(dialog->TextResult->text, L::Str(c.text));
    dialog->OnConfirm();
    EXPECT_EQ(runner->hexNumber(), kBrest);
    EXPECT_EQ(runner->seaAreaName, S::None);
    EXPECT_FALSE(runner->hasFailedToRunTheBlockade);
    EXPECT_EQ(before - runner->MovementAllowanceRemaining(), c.pointsSpent) << EnumName(c.direction);
    EXPECT_TRUE(GD::navalBattles().empty());
  }
  // The log is not cleared between the two passes, hence two entries, the exit first.
  auto entries = Entries<RunTheBlockadeLogEvent>();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0]->success);
  EXPECT_EQ(entries[0]->hex, kBrest);
}

// The 1 fails and closing applies it. The blockaders become the attacker although the French fleet
// made the move, and the battle remembers the port, the blockaded side and the direction, so the
// purpose of the run is not lost in the fight.
TEST_F(BlockadeDialogTest, AFailedRunStartsABattleTheBlockadersAttack) {
  auto runner = FleetAtSea(N::FR, S::AtlanticOcean, 1);
  dialog->Set(runner, blockaders, RunTheBlockadeDirection::Entry);
  RandomSource::ForTests::ScriptNextDraws({1});
  dialog->OnConfirm();
  dialog->OnCancel();
  EXPECT_TRUE(runner->hasFailedToRunTheBlockade);
  auto battle = GD::currentNavalBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::AntiFrench);
  EXPECT_TRUE(battle->IsForceCommitted(*runner));
  EXPECT_EQ(battle->blockadedSide, SideType::ProFrench);
  EXPECT_EQ(battle->blockadeRunDirection, RunTheBlockadeDirection::Entry);
  EXPECT_EQ(battle->hexNumber, kBrest);
  EXPECT_EQ(savedDocuments.size(), 2u);
  auto entries = Entries<RunTheBlockadeLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0]->success);
}

// Until the die is thrown the attempt is free: OnCancel leaves hasRunTheBlockade false, and
// neither the saves nor the log gain an entry.
TEST_F(BlockadeDialogTest, CancellingBeforeTheRollChangesAndSavesNothing) {
  auto runner = Fleet(N::FR, kBrest, 1);
  dialog->Set(runner, blockaders, RunTheBlockadeDirection::Exit);
  dialog->OnCancel();
  EXPECT_FALSE(runner->hasRunTheBlockade);
  EXPECT_TRUE(savedDocuments.empty());
  EXPECT_TRUE(Entries<RunTheBlockadeLogEvent>().empty());
}

}  // namespace
}  // namespace naval_screens_test
