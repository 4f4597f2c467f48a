// Retreats and advances after combat by the land move controller: the group of a hex, the steps a
// retreat costs, the player's pick, forces without a destination, city shelter, victory hexes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channels/BattleGameEvent.h"
#include "eventlog/LandCombatLogEvent.h"
#include "forces/BattleFixture.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LossGameEvent.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;

// Fixture for a running battle between 505 and 506. A test sets up the battle, fixes each force's
// destinations with OnlyOptions, runs the controller, then reads the outcome from the forces, the
// recording view and HUD, the shared loss event and the event log.
class RetreatTest : public BattleTest {
 protected:
  // The base set-up comes first because the recording view is given its grid. The segment belongs
  // to AntiFrench, the side of the Austrian defenders who retreat in these tests; a test that
  // needs another segment replaces it afterwards.
  void SetUp() override {
    BattleTest::SetUp();
    recordingView = std::make_shared<test_support::RecordingMapView>();
    recordingView->SetMap(grid);
    SceneViews::SetMapView(recordingView);
    view = recordingView;
    hud = std::make_shared<test_support::RecordingHud>();
    SceneViews::SetHud(hud);
    SetSegment<MandatoryWithdrawalSegment>(1770, SideType::AntiFrench);
  }

  // French infantry, with cavalry when asked, on 505 attacking Austrian infantry on 506.
  void SetUpBattle(bool attackerCavalry) {
    // The defenders never have cavalry, so the flag alone decides whether AntiFrench is the
    // cavalry-inferior side. With it the attackers are three infantry and one cavalry, without it
    // three infantry.
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    auto units = Units(LandUnitType::I, 3);
    if (attackerCavalry) units = Join(units, Units(LandUnitType::C, 1));
    attacker = Place(505, units);
    defender = Place(506, Units(LandUnitType::I, 4, NationType::AU));
    Commit(attacker, *battle);
    Commit(defender, *battle);
  }

  // Overwrites the cached withdrawal options, so a test picks the destinations itself. An empty
  // list means a force with nowhere to go. Each option carries the same 1, yet 507 costs no step
  // and 509 costs two, so the expected losses do not come from that argument.
  static void OnlyOptions(const std::shared_ptr<LandForce>& force, const std::vector<int>& hexes) {
    std::vector<std::shared_ptr<MoveOption>> options;
    for (int hex : hexes) options.push_back(std::make_shared<MoveOption>(hex, 1, CellMoveStatusType::MoveOK));
    force->withDrawalOptionsCache = options;
  }

  // The loss event is shared state that outlives a single retreat. Tests that compare this value
  // set it to 0 first, or an earlier figure could be read as the result.
  static int StepsToLose() { return GE::GetOrCreate<LossGameEvent>()->lossToTake; }

  // Entries are told apart by their dynamic type. A kind other than "withdraw" or "advance"
  // matches nothing and gives 0, so a misspelt kind would make an expectation of 0 pass.
  static int Entries(const std::string& kind) {
    int count = 0;
    for (const auto& entry : GD::GetLogEvents()) {
      if (kind == "withdraw" && std::dynamic_pointer_cast<WithdrawLogEvent>(entry)) ++count;
      if (kind == "advance" && std::dynamic_pointer_cast<AdvanceAfterCombatLogEvent>(entry)) ++count;
    }
    return count;
  }

  // Must be called before the retreat starts; without it the withdrawals counter stays at 0
  // whatever happens.
  void ListenForWithdrawals() {
    GE::GetOrCreate<BattleGameEvent>()->onWithdrawal.Add(this, &RetreatTest::HeardWithdrawal);
  }
  void HeardWithdrawal() { ++withdrawals; }

  int withdrawals = 0;
  std::shared_ptr<test_support::RecordingMapView> recordingView;
  std::shared_ptr<test_support::RecordingHud> hud;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

// A retreat costs its distance less one, plus one step when the cavalry-inferior side retreats for
// the first time. For 509 with enemy cavalry that is 3 - 1 + 1 = 3; in the city-shelter segment
// the cavalry step falls away and 2 remain.
TEST_F(RetreatTest, TheStepsARetreatCostsByDistanceAndCavalryInferiority) {
  struct Case {
    int destination;
    bool attackerCavalry;
    bool cityShelterSegment;
    int steps;
  };
  const Case cases[] = {
      {507, false, false, 0},  // one hex costs nothing
      {508, false, false, 1},  // two hexes, one step
      {509, false, false, 2},  // three hexes, two steps
      {509, true, false, 3},   // and the first retreat of the cavalry-inferior side one more
      {507, true, false, 1},   // the cavalry step alone
      {509, true, true, 2},    // never in the city-shelter segment
  };
  for (const Case& c : cases) {
    // Every case builds battle 1 on the same hexes again, and a battle remembers that its cavalry
    // step was charged, so no case may inherit the previous one's battle.
    Fresh();
    SetUpBattle(c.attackerCavalry);
    // Replaces the withdrawal segment of SetUp, and must do so before the retreat, whose cost
    // depends on the current segment.
    if (c.cityShelterSegment) SetSegment<CityShelterSegment>(1620, SideType::AntiFrench);
    GE::GetOrCreate<LossGameEvent>()->lossToTake = 0;
    OnlyOptions(defender, {c.destination});
    MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
    SCOPED_TRACE("to " + std::to_string(c.destination) + (c.attackerCavalry ? " cavalry" : "") +
                 (c.cityShelterSegment ? " shelter" : ""));
    EXPECT_EQ(defender->hexNumber(), c.destination);
    EXPECT_TRUE(defender->hasWithdrawn);
    EXPECT_EQ(StepsToLose(), c.steps);
    // The window appears once however many steps are due, and not at all when the retreat is free.
    EXPECT_EQ(hud->Count("ShowLossChoice"), c.steps > 0 ? 1 : 0) << "the person chooses a retreat's losses";
    // The flag on the battle marks the cavalry step as charged. It stays false in the shelter case
    // although the attacker has cavalry there.
    EXPECT_EQ(battle->lossDuetoEnemyCav, c.attackerCavalry && !c.cityShelterSegment);
  }
}

TEST_F(RetreatTest, OnlyTheFirstRetreatOfTheInferiorSideInABattlePaysTheCavalryStep) {
  SetUpBattle(true);
  auto second = Place(506, Units(LandUnitType::I, 2, NationType::AU));
  // The false marks a force that joins the battle, as opposed to the defender committed by
  // SetUpBattle, which is the first force into battle.
  Commit(second, *battle, false);
  OnlyOptions(defender, {507});
  OnlyOptions(second, {507});
  GE::GetOrCreate<LossGameEvent>()->lossToTake = 0;
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  // 507 is one hex away and free by distance, so this single step is the cavalry step.
  EXPECT_EQ(StepsToLose(), 1);
  ASSERT_TRUE(hud->lossChoice);
  // The chain of retreats pauses while a loss choice is open. Confirming it is what lets the
  // second force leave 506.
  hud->lossChoice->Validate();
  EXPECT_EQ(second->hexNumber(), 507) << "the next force of the hex follows once the loss is chosen";
  EXPECT_EQ(hud->Count("ShowLossChoice"), 1) << "the second force pays nothing";
  EXPECT_EQ(Entries("withdraw"), 2);
  // The hex is listed once although two forces left it, and only because no force of the side
  // remains there.
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::AntiFrench), (std::vector<int>{506}));
}

// A force without destination holds its hex: the others still go and the end step runs once.
TEST_F(RetreatTest, AForceWithNoDestinationStaysAndTheChainGoesOnToTheEnd) {
  SetUpBattle(false);
  auto middle = Place(506, Units(LandUnitType::I, 1, NationType::AU));
  auto last = Place(506, Units(LandUnitType::I, 1, NationType::AU));
  for (const auto& force : {middle, last}) Commit(force, *battle, false);
  OnlyOptions(defender, {507});
  // The force without options stands in the middle of the chain, so the test shows both that it is
  // passed over and that the force after it still gets its turn.
  OnlyOptions(middle, {});
  OnlyOptions(last, {606});
  ListenForWithdrawals();
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  EXPECT_EQ(defender->hexNumber(), 507);
  EXPECT_EQ(middle->hexNumber(), 506);
  EXPECT_FALSE(middle->hasWithdrawn);
  EXPECT_EQ(middle->Count(), 1) << "it does not surrender";
  EXPECT_EQ(last->hexNumber(), 606);
  EXPECT_EQ(recordingView->selector->starts, 0) << "no pick is asked for a force with nowhere to go";
  // One notification for the whole chain, not one for each of the three forces.
  EXPECT_EQ(withdrawals, 1);
  EXPECT_EQ(hud->Count("HideCurrentWindow"), 1);
  EXPECT_TRUE(test_support::LogContains("has no destination and stays on hex 506"));
  EXPECT_TRUE(MoveManagerSingleton::Instance().RetreatingForces().empty());
  EXPECT_TRUE(battle->VacatedHexesBySide(SideType::AntiFrench).empty()) << "the hex is still held";
}

TEST_F(RetreatTest, AnAutomaticRetreatWithoutDestinationDrawsNothing) {
  SetUpBattle(false);
  OnlyOptions(defender, {});
  // The scripted roll is bait: if the controller drew a number for the empty list, none would be
  // left below.
  test_support::ScriptRolls({1});
  MoveManagerSingleton::Instance().AutoRetreat(defender);
  EXPECT_EQ(defender->hexNumber(), 506);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
  EXPECT_TRUE(test_support::LogContains("AutoRetreat end"));
  // Empties the script so that the unused roll cannot feed a later test.
  test_support::ScriptRolls({});
}

// With two options and a person in charge, the retreat call returns with the force still on 506;
// the move happens only when the selector reports an accepted hex.
TEST_F(RetreatTest, APersonPicksAmongSeveralDestinationsAndOtherPicksAreIgnored) {
  SetUpBattle(false);
  OnlyOptions(defender, {507, 606});
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  auto selector = recordingView->selector;
  ASSERT_TRUE(selector->started);
  EXPECT_EQ(selector->prompt, L::Str("MapSelector_Withdraw"));
  EXPECT_FALSE(selector->InspectMapPiecesOnMouseOverStacks);
  // While the pick is open, a destination hex is marked with the Battle move status.
  EXPECT_TRUE(HasAllFlags(grid->HexWithNumber(606)->moveStatus(), CellMoveStatusType::Battle));
  // The rejected pick must leave the selection open, otherwise the valid pick of 606 that follows
  // would have no effect.
  selector->Pick(808, false);
  EXPECT_EQ(defender->hexNumber(), 506) << "a hex outside the options is ignored";
  selector->Pick(606, false);
  EXPECT_EQ(defender->hexNumber(), 606);
  EXPECT_FALSE(selector->started);
  EXPECT_EQ(Entries("withdraw"), 1);
}

TEST_F(RetreatTest, AComputerForceWithSeveralDestinationsRetreatsAtRandomWithoutLossChoice) {
  battleScenario->aiSide = SideType::AntiFrench;
  SetUpBattle(false);
  OnlyOptions(defender, {507, 508, 606, 607});
  // The draw counts from 1: a 3 among 507, 508, 606 and 607 takes the third option, 606.
  test_support::ScriptRolls({3});
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  EXPECT_EQ(defender->hexNumber(), 606);
  EXPECT_EQ(recordingView->selector->starts, 0);
  EXPECT_EQ(hud->Count("ShowLossChoice"), 0);
}

TEST_F(RetreatTest, AComputerForceWithOneCostlyDestinationTakesItsLossesAndEndsItsRetreat) {
  battleScenario->aiSide = SideType::AntiFrench;
  SetUpBattle(false);
  // The preference settles the choice between the two options, so no roll is scripted here. 509 is
  // three hexes away and costs two steps, where 508 would cost one.
  defender->preferredRetreatHex = 509;
  OnlyOptions(defender, {508, 509});
  // Taken before the retreat, since the computer's losses are applied within the call and not left
  // waiting for a choice.
  const int before = defender->NonDestroyedCombatSteps();
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  EXPECT_EQ(defender->hexNumber(), 509);
  EXPECT_EQ(hud->Count("ShowLossChoice"), 0) << "no person chooses the computer's losses";
  EXPECT_EQ(defender->NonDestroyedCombatSteps(), before - 2) << "three hexes away: two steps";
  EXPECT_EQ(Entries("withdraw"), 1) << "the retreat ends and is written in the log";
  EXPECT_EQ(defender->preferredRetreatHex, -1) << "the preference is spent";
}

// The garrison has a destination of its own, 606, so it does not stay for want of options: the
// retreat called for the defender outside the city leaves it alone.
TEST_F(RetreatTest, ForcesInsideACityAndOutsideItNeverRetreatTogether) {
  SetUpBattle(false);
  MakeCity(506);
  auto garrison = Place(506, Units(LandUnitType::I, 1, NationType::AU));
  garrison->inCity = true;
  OnlyOptions(defender, {507});
  OnlyOptions(garrison, {606});
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  EXPECT_EQ(defender->hexNumber(), 507);
  EXPECT_EQ(garrison->hexNumber(), 506);
}

// A retreat to the force's own hex moves nobody and costs nothing, but still counts as a
// withdrawal: it ends the battle and is logged, while the place in the city and the siege value of
// 2 are kept.
TEST_F(RetreatTest, ABesiegedForceWhoseOnlyOptionIsItsHexEndsItsBattleInsideTheCity) {
  SetUpBattle(false);
  MakeCity(506);
  defender->inCity = true;
  defender->siegeValue = 2;
  OnlyOptions(defender, {506});
  GE::GetOrCreate<LossGameEvent>()->lossToTake = 0;
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  EXPECT_TRUE(battle->isOver);
  EXPECT_EQ(defender->hexNumber(), 506);
  EXPECT_TRUE(defender->inCity);
  EXPECT_EQ(defender->siegeValue, 2);
  EXPECT_EQ(StepsToLose(), 0);
  EXPECT_EQ(Entries("withdraw"), 1);
}

TEST_F(RetreatTest, AnAdvanceRecordsAVictoryHexEvenWhenOnlyEnemyLeadersRemain) {
  battleScenario->alliances = true;
  SetUpBattle(false);
  battle->AddLargeStack(506, SideType::AntiFrench);
  // Takes the defending infantry off 506, so that the leader placed next is the only enemy left
  // there when the attacker advances.
  defender->SetHexNumber(606);
  auto leaders = Place(506, {NamedLeader(LeaderName::Charles)});
  MoveManagerSingleton::Instance().AdvanceAfterCombat(attacker, 506);
  EXPECT_EQ(attacker->hexNumber(), 506);
  // The advance keeps the hex it came from and clears the first-into-battle mark along with the
  // move.
  EXPECT_EQ(attacker->previousHexNumber, 505);
  EXPECT_TRUE(attacker->hasAdvancedAfterCombat);
  EXPECT_FALSE(attacker->firstIntoBattle);
  EXPECT_EQ(battle->VictoryHexesBySide(SideType::ProFrench), (std::vector<int>{506}));
  EXPECT_EQ(Entries("advance"), 1);
  ASSERT_TRUE(leaders);
}

TEST_F(RetreatTest, TheForceRulesReachTheControllerAndANewGameForgetsTheRetreat) {
  SetUpBattle(false);
  OnlyOptions(defender, {507, 606});
  // Called through the static rules class, not the singleton. Two options leave the retreat
  // waiting for a pick, which is why the controller still holds the defender on the next line.
  MoveManager::RetreatAllForcesFromHex(506, defender, false);
  EXPECT_EQ(MoveManagerSingleton::Instance().RetreatingForce(), defender);
  // Clearing the game in mid-retreat drops the pending force but leaves a controller installed.
  GD::Clear();
  EXPECT_FALSE(MoveManagerSingleton::Instance().RetreatingForce());
  EXPECT_TRUE(MoveManager::Controller()) << "a new game has the controller installed";
}

TEST_F(RetreatTest, AMandatoryWithdrawalWithTwoDestinationsAsksThenRetreatsAtRandom) {
  SetUpBattle(false);
  auto segment = SetSegment<MandatoryWithdrawalSegment>(1770, SideType::AntiFrench);
  // Demoralization is what obliges the force to withdraw; the assertion below checks this premise
  // before the segment is questioned.
  defender->Demoralize(10);
  OnlyOptions(defender, {507, 606});
  ASSERT_TRUE(defender->MustWithdrawFromBattle());
  EXPECT_TRUE(segment->ShouldAskConfirmationBeforeNextSegment());
  EXPECT_EQ(segment->ConfirmationMessageBeforeNextSegment(), L::Str("Step_MandatoryWithdrawal_Warning"));
  test_support::ScriptRolls({2});
  // Leaving the segment carries out the withdrawal still owed. The scripted 2 selects the second
  // option, 606.
  segment->BeforeNextSegment();
  EXPECT_EQ(defender->hexNumber(), 606) << "the second option, as drawn";
  EXPECT_EQ(recordingView->selector->starts, 0) << "no pick is asked";
  EXPECT_EQ(hud->Count("ShowLossChoice"), 0) << "an automatic retreat takes its losses without a window";
  EXPECT_EQ(defender->battleNumber, battle->number) << "the first force into battle stays committed";
}

TEST_F(RetreatTest, AJoiningForceThatWithdrawsLeavesItsBattleWhenTheWithdrawalSegmentEnds) {
  SetUpBattle(false);
  auto joiner = Place(506, Units(LandUnitType::I, 1, NationType::AU));
  Commit(joiner, *battle, false);
  auto segment = SetSegment<VoluntaryWithdrawalSegment>(1680, SideType::AntiFrench);
  // Set by hand because the withdrawing side here is the defender.
  segment->nonActiveSideAndDefending = true;
  OnlyOptions(defender, {507});
  OnlyOptions(joiner, {507});
  MoveManagerSingleton::Instance().RetreatAllForcesFromHex(506, defender, false);
  ASSERT_TRUE(defender->hasWithdrawn);
  ASSERT_TRUE(joiner->hasWithdrawn);
  // Both forces have withdrawn but still belong to the battle. Ending the segment releases only
  // the joiner, whose battle number becomes -1.
  segment->BeforeNextSegment();
  EXPECT_EQ(defender->battleNumber, battle->number) << "the first force into battle stays to the end of the round";
  EXPECT_EQ(joiner->battleNumber, -1);
}

}  // namespace
