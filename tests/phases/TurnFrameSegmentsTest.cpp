// The segments that frame a month: set-up (40, 50), begin-turn (x100) and end-of-turn (9000).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channels/GameGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "forces/NavalForce.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/Nation.h"
#include "support/InterfaceFakes.h"
#include "support/TurnFixture.h"
#include "units/LandUnit.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using test_support::TurnTest;

// The tests drive single segments: At puts the sequence on a month and number, SegmentAt fetches
// the segment, and the test calls one step on it, such as PrepareRun, Run or BeforeNextSegment.
// The effects are then read from the calls recorded by the scenario, view and hud, from the log
// and from the forces themselves.
class TurnFrameSegmentsTest : public TurnTest {
 protected:
  // The base set-up has to run first, as it prepares the state the nations are looked up in. One
  // nation is then given to each side, with Sa as the Neutral one.
  void SetUp() override {
    TurnTest::SetUp();
    for (auto [type, side] :
         {std::pair{NationType::FR, SideType::ProFrench}, std::pair{NationType::AU, SideType::AntiFrench},
          std::pair{NationType::Sa, SideType::Neutral}})
      GD::GetNation(type)->side = side;
  }

  // Builds a one-unit force and puts it in play before its number is used as the key for its
  // set-up hexes. An empty list writes no entry at all, which is how a test gets a force that the
  // set-up must leave alone.
  std::shared_ptr<LandForce> Force(NationType nation, int hex, std::vector<int> setUpHexes = {}) {
    auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    GD::SetNewForceInPlayInHex(force, hex);
    if (!setUpHexes.empty()) scenario->setUpHexes[force->number] = std::move(setUpHexes);
    return force;
  }

  // Writes the two fields directly, so no segment is left, run or scheduled on the way. The year
  // is not touched.
  void At(int month, int number) {
    sequence->month = month;
    sequence->segmentNumber = number;
  }

  std::shared_ptr<Segment> SegmentAt(int number) { return sequence->segments.at(number); }

  // Compares whole strings, arguments included: "AISetUp AntiFrench" does not count a call
  // recorded for another side.
  int Calls(const std::string& call) const {
    return int(std::count(scenario->calls.begin(), scenario->calls.end(), call));
  }

  // Counts only lines equal to the whole text; a longer line that contains it is not counted.
  static int LogLines(const std::string& line) {
    auto messages = test_support::LoggedMessages();
    return int(std::count(messages.begin(), messages.end(), line));
  }
};

TEST_F(TurnFrameSegmentsTest, TheFirstSidesSetUpPlacesEveryForceOfBothSidesByAScriptedDie) {
  auto french = Force(NationType::FR, 505, {202, 203, 204});
  auto austrian = Force(NationType::AU, 509, {905, 906});
  auto unlisted = Force(NationType::FR, 507);
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  // A die picks the hex by its place in the force's list: 3 gives the third of 202, 203, 204, and
  // 1 the first of 905, 906. The forces roll in the order they were made, and the one without a
  // list takes no die.
  test_support::ScriptRolls({3, 1});
  At(1, 40);
  EXPECT_TRUE(SegmentAt(40)->PrepareRun());
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  EXPECT_EQ(french->hexNumber(), 204);
  EXPECT_EQ(austrian->hexNumber(), 905);
  EXPECT_EQ(unlisted->hexNumber(), 507);
  // The display hears only of the forces that were placed, in placing order; the unlisted force is
  // absent.
  EXPECT_EQ(display->synchronized, (std::vector<std::shared_ptr<LandForce>>{french, austrian}));
  EXPECT_EQ(view->calls, (std::vector<std::string>{"SelectNextMapPiece"}));

  // Two new dice are laid out as bait. Had segment 50 placed forces again, they would have been
  // used up and the 2s would have sent the forces to 203 and 906.
  test_support::ScriptRolls({2, 2});
  At(1, 50);
  EXPECT_TRUE(SegmentAt(50)->PrepareRun());
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 2u) << "the second side places nothing at random";
  EXPECT_EQ(french->hexNumber(), 204);
  EXPECT_EQ(austrian->hexNumber(), 905);
}

TEST_F(TurnFrameSegmentsTest, InLaterMonthsTheSetUpSegmentsHaveNothingToDo) {
  auto french = Force(NationType::FR, 505, {202, 203});
  // The force has set-up hexes and a die is ready, so the month alone is what stops the placing. A
  // roll of 2 would have moved it to 203.
  test_support::ScriptRolls({2});
  At(2, 40);
  EXPECT_FALSE(SegmentAt(40)->PrepareRun());
  EXPECT_EQ(french->hexNumber(), 505);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
}

TEST_F(TurnFrameSegmentsTest, APersonWithNothingToSetUpPassesAndTheComputerStillSetsUp) {
  // No force is in play here. For the human side that makes segment 40 empty and PrepareRun
  // answers false, while the computer's side still gets its set-up call at 50.
  scenario->aiSide = SideType::AntiFrench;
  At(1, 40);
  EXPECT_FALSE(SegmentAt(40)->PrepareRun());
  At(1, 50);
  SegmentAt(50)->Run();
  EXPECT_EQ(Calls("AISetUp AntiFrench"), 1);
  EXPECT_EQ(sequence->segmentNumber, 1100) << "the computer's set-up runs the sequence on";
  // The run stops after moving to 1100 with exactly one segment scheduled, so the steps between
  // are not queued up twice.
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 1);
}

TEST_F(TurnFrameSegmentsTest, ANeutralNationsForcesAreSetUpByTheSideTheScenarioNames) {
  auto saxon = Force(NationType::Sa, 606, {607, 608});
  auto french = Force(NationType::FR, 505, {506});
  // A Neutral nation belongs to neither set-up segment by its own side, so the scenario's table
  // decides. Here it hands Sa to AntiFrench, the side that sets up in segment 50.
  scenario->neutralSetUpSides[NationType::Sa] = SideType::AntiFrench;
  At(1, 50);
  auto setUp = std::dynamic_pointer_cast<SetUpSegment>(SegmentAt(50));
  EXPECT_TRUE(setUp->SomethingToDoThisSegment());
  EXPECT_TRUE(setUp->SomethingToDoThisSegmentOnMapByThePlayer(interface_fakes::MakeCounter(saxon)->Object()));
  // The French force does have a set-up hex, but it belongs to the other side's segment and so its
  // counter is refused.
  EXPECT_FALSE(setUp->SomethingToDoThisSegmentOnMapByThePlayer(interface_fakes::MakeCounter(french)->Object()));
  // A counter made without a force must be answered with false too.
  EXPECT_FALSE(setUp->SomethingToDoThisSegmentOnMapByThePlayer(interface_fakes::MakeCounter()->Object()));
  // With the lists emptied the Saxon counter is refused as well: being on the right side is not
  // enough, the force also needs set-up hexes.
  scenario->setUpHexes.clear();
  EXPECT_FALSE(setUp->SomethingToDoThisSegment());
  EXPECT_FALSE(setUp->SomethingToDoThisSegmentOnMapByThePlayer(interface_fakes::MakeCounter(saxon)->Object()));
}

TEST_F(TurnFrameSegmentsTest, LeavingTheSetUpSegmentsFinishesTheSetUpInTheFirstMonthOnly) {
  auto french = Force(NationType::FR, 505);
  // Gives the force a replay to lose. The assertion after it matters, because without a replay the
  // later check for an empty list would pass whatever segment 50 did.
  land_force_replay::InitReplay(*french);
  ASSERT_FALSE(french->Replays().empty());
  At(1, 40);
  SegmentAt(40)->BeforeNextSegment();
  EXPECT_EQ(Calls("PostSetUp"), 1);
  EXPECT_FALSE(french->Replays().empty()) << "the pro-French set-up keeps the replays";
  At(1, 50);
  SegmentAt(50)->BeforeNextSegment();
  EXPECT_EQ(Calls("PostSetUp"), 2);
  EXPECT_TRUE(french->Replays().empty());
  EXPECT_EQ(LogLines("Global supply check"), 2);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"ResetAllMoveHexes", "ResetAllMoveHexes"}));

  // The counts are totals since the test began, so an unchanged 2 means that leaving segment 40 in
  // month 2 added neither a PostSetUp call nor a supply check.
  At(2, 40);
  SegmentAt(40)->BeforeNextSegment();
  EXPECT_EQ(Calls("PostSetUp"), 2);
  EXPECT_EQ(LogLines("Global supply check"), 2);
}

TEST_F(TurnFrameSegmentsTest, TheBeginTurnSavesAndReadiesTheSidesForcesForItsHalf) {
  auto french = Force(NationType::FR, 505);
  auto austrian = Force(NationType::AU, 509);
  for (const auto& force : {french, austrian}) force->hasMoved = true;
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 1));
  // The local pointer takes the returned force, so that the checks below look at the force that is
  // in play rather than at the one passed in.
  fleet = GD::SetNewNavalForceInPlayInHex(fleet, 505);
  fleet->lastMoving = true;
  // Keeps the Austrian force's old value and makes sure it is not 509 already. Otherwise the check
  // after segment 2100 could not tell a refreshed field from an untouched one.
  const int untouched = austrian->hexBeforePlayerMove;
  ASSERT_NE(untouched, 509);
  At(3, 1100);
  EXPECT_TRUE(SegmentAt(1100)->PrepareRun());
  EXPECT_TRUE(test_support::LogContains("YEAR - MONTH - Side =1805-3-ProFrench"));
  EXPECT_EQ(saves, 1);
  // Two scopes meet here: the moved marks are cleared for both sides at 1100, but the hex before
  // the move is refreshed only for the side whose half begins.
  EXPECT_FALSE(french->hasMoved || austrian->hasMoved);
  EXPECT_FALSE(fleet->lastMoving);
  EXPECT_EQ(french->hexBeforePlayerMove, 505);
  EXPECT_EQ(fleet->hexBeforePlayerMove, 505);
  EXPECT_EQ(austrian->hexBeforePlayerMove, untouched) << "the other side's half has not begun";
  EXPECT_EQ(view->calls, (std::vector<std::string>{"DisplayWeather"}));

  // Dropping the calls recorded at 1100 lets the check for an empty list speak for segment 2100
  // alone.
  view->calls.clear();
  At(3, 2100);
  EXPECT_TRUE(SegmentAt(2100)->PrepareRun());
  EXPECT_EQ(austrian->hexBeforePlayerMove, 509);
  EXPECT_TRUE(view->calls.empty()) << "the winter overlays are redrawn once a month";
}

TEST_F(TurnFrameSegmentsTest, TheFirstTurnAfterSetUpOpensOnTheScenarioAndLaterTurnsOnTheBanner) {
  interface_fakes::Counter playerPhase;
  GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Add(&playerPhase, &interface_fakes::Counter::Heard);
  // Month 1 at 1100 is the turn that follows the set-up and opens on the scenario text. The second
  // case is month 2 at 2100, whose banner call carries the side, and both runs raise the
  // player-phase event once.
  At(1, 1100);
  SegmentAt(1100)->PlayerRun();
  At(2, 2100);
  SegmentAt(2100)->PlayerRun();
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowScenarioInformation", "ShowNewTurnWindow AntiFrench"}));
  EXPECT_EQ(playerPhase.count, 2);
  EXPECT_TRUE(test_support::LogContains("Map Piecefresh Forces end"));
  EXPECT_EQ(sequence->scheduledSegmentsCount(), 0) << "the player closes the window with the next-phase command";
}

TEST_F(TurnFrameSegmentsTest, ATutorialOpensOnTheBannerFromItsFirstTurn) {
  auto tutorial = std::make_shared<test_support::TestTutorial>();
  // The tutorial is stored in two places, the shared state and the sequence, and both are replaced
  // so that they agree on the scenario being played.
  GD::shared()->scenario = tutorial;
  sequence->SetScenario(tutorial);
  At(1, 1100);
  SegmentAt(1100)->PlayerRun();
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowNewTurnWindow ProFrench"}));
}

TEST_F(TurnFrameSegmentsTest, LeadersAndAdmiralsHealOnceAMonthWhenTheFirstSideLeavesItsBeginTurn) {
  // Injuries are counts of months. Leaving 1100 takes Ney from 3 to 2 and Nelson from 2 to 1;
  // leaving 2100 in the same month must not take a second month off. The save, by contrast, comes
  // with both departures.
  GD::InjureLeader(LeaderName::Ney, 3);
  GD::InjureAdmiral(AdmiralName::Nelson, 2);
  At(4, 1100);
  SegmentAt(1100)->BeforeNextSegment();
  EXPECT_EQ(GD::shared()->injuredLeaders.at(LeaderName::Ney), 2);
  EXPECT_EQ(GD::shared()->injuredAdmirals.at(AdmiralName::Nelson), 1);
  At(4, 2100);
  SegmentAt(2100)->BeforeNextSegment();
  EXPECT_EQ(GD::shared()->injuredLeaders.at(LeaderName::Ney), 2);
  EXPECT_EQ(GD::shared()->injuredAdmirals.at(AdmiralName::Nelson), 1);
  EXPECT_EQ(saves, 2);
}

TEST_F(TurnFrameSegmentsTest, OnlyTheComputersBeginTurnRecomputesItsStrategy) {
  scenario->gameType = GameType::SoloAI;
  // The computer plays AntiFrench, whose begin-turn is 2100. Segment 1100 therefore leaves the
  // count at 0, and it rises to 1 only in the second half.
  scenario->aiSide = SideType::AntiFrench;
  At(2, 1100);
  SegmentAt(1100)->PrepareRun();
  EXPECT_EQ(Calls("UpdateAIStrategy"), 0);
  At(2, 2100);
  SegmentAt(2100)->PrepareRun();
  EXPECT_EQ(Calls("UpdateAIStrategy"), 1);
}

TEST_F(TurnFrameSegmentsTest, AGameOverAtTheBeginTurnIsClosedAndAnOnlineGameEnded) {
  scenario->title = ScenarioTitle::Austerlitz;
  // The victory condition and the result are set beforehand, so PrepareRun finds a decided game.
  // It then runs the last clean-up, brings the pending skip of 2 back to 0 and, as the header is
  // Online, copies the result there and tells the opponent once.
  scenario->immediateVictoryConditionType = VictoryConditionType::Marengo_France;
  scenario->result = "Victory_Marginal";
  sequence->skipActionPhases[SideType::AntiFrench] = 2;
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  interface_fakes::Counter opponentToPlay;
  GE::GetOrCreate<GameGameEvent>()->onOpponentToPlay.Add(&opponentToPlay, &interface_fakes::Counter::Heard);
  At(5, 1100);
  EXPECT_TRUE(SegmentAt(1100)->PrepareRun());
  EXPECT_TRUE(scenario->lastTurnCleanUpDone);
  EXPECT_TRUE(UD::AchievementDone("Austerlitz"));
  EXPECT_EQ(sequence->skipActionPhases.at(SideType::AntiFrench), 0);
  EXPECT_EQ(header->status, GameStatusType::Finished);
  EXPECT_EQ(header->victoryLevel, "Victory_Marginal");
  EXPECT_EQ(opponentToPlay.count, 1);
}

TEST_F(TurnFrameSegmentsTest, TheEndOfTurnMovesTheCalendarOnAndTheMonthStartsAgainAt40) {
  // Moves the end one year on so that January 1806 still belongs to the scenario. The step from
  // month 12 then wraps to month 1, raises the year and schedules segment 40.
  scenario->endYear = 1806;
  At(12, 9000);
  SegmentAt(9000)->Run();
  EXPECT_EQ(sequence->month, 1);
  EXPECT_EQ(sequence->year, 1806);
  EXPECT_EQ(sequence->segmentNumber, 40);
  EXPECT_EQ(Calls("BeforeNextSegment"), 0) << "number 0 is no segment to leave";
  ASSERT_EQ(sequence->scheduledSegmentsCount(), 1);
  EXPECT_EQ(sequence->ScheduledSegments().front(), SegmentAt(40));
}

TEST_F(TurnFrameSegmentsTest, AfterTheScenariosLastMonthTheFinalSegmentFollowsTheEndOfTurn) {
  // The same December step without the longer end year. The calendar still moves on to 1806, but
  // the number stays at 0 and the final segment is scheduled in place of segment 40.
  At(12, 9000);
  SegmentAt(9000)->Run();
  EXPECT_EQ(sequence->year, 1806);
  EXPECT_EQ(sequence->segmentNumber, 0);
  ASSERT_EQ(sequence->scheduledSegmentsCount(), 1);
  EXPECT_EQ(sequence->ScheduledSegments().front(), sequence->finalSegment);
}

}  // namespace
