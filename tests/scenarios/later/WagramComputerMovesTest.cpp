// The 1809 computer opponent's own moves: both sides' opening orders, the Dutch march, the English
// expedition from Walcherin under scripted dice, the destinations of strategic moves and leaders,
// and the withdrawal of the Poles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/SimulatedLandBattle.h"
#include "forces/MoveOption.h"
#include "game/Nations.h"
#include "map/Territory.h"
#include "operations/LandBattle.h"
#include "scenarios/later/WagramComputerFixture.h"

namespace {

using wagram_test::WagramComputerTest;
using S = AIStrategy;
using Rows = std::vector<std::string>;

// Puts the computer on one side in a chosen month, runs the scenario's scripted moves and reads
// from the board where the forces ended. Most tests clear a side, place a few forces of their own
// and only then enter the movement phase, so that the result depends on the forces named in the
// test. Two derived fixtures prepare the English expedition and a battle with Polish defenders.
// Planned attacks and the hedgehog hexes live in static state of the move manager, which the base
// fixture empties between tests.
class WagramComputerMovesTest : public WagramComputerTest {
 protected:
  // The computer's movement phase of the month on the side, with exactly these strategies.
  void MovementOf(SideType side, int turn, std::initializer_list<AIStrategy> strategies = {}) {
    // Replaces any strategies set before, so a test that names none runs with an empty list. Turns
    // count from March: turn 1 is March, turn 5 is July.
    Computer(side, strategies);
    AtTurn(turn);
    // The assertion leaves only this helper: a test that calls it directly records the failure and
    // runs on, while a failure during fixture set-up skips the test body.
    ASSERT_TRUE(AtSegment<MovementSegment>(side));
  }
  static std::shared_ptr<LandForce> Army(int hex, std::vector<LeaderName> leaders, int infantry, const char* nick) {
    auto force = Put(hex, N::AU, infantry, std::move(leaders));
    // The nickname is set after the force is already in play; the tests use it to give their
    // armies the names "Charles" and "John".
    force->nickName = std::string(nick);
    return force;
  }
  // The force spent its allowance: the computer moves it no further in the phase.
  static bool Ended(const LandForce& force) { return force.hasMoved && force.hasForcedMarch; }
};

// Runs on the scenario's real set-up, with nothing cleared, so it also depends on where the order
// of battle places the French leaders.
TEST_F(WagramComputerMovesTest, TheFrenchComputerMovesOnlyItsLeadersInTheFirstMonth) {
  MovementOf(PFR, 1);
  const int ulm = Hex("Ulm");
  wagram->AIScriptedMoves();
  EXPECT_EQ(HexOf(LeaderName::Napoleon), 2626);
  EXPECT_EQ(HexOf(LeaderName::Massena), Hex("Munich"));
  EXPECT_EQ(HexOf(LeaderName::Lambda_FR_B), ulm) << "to the hex Massena left";
  EXPECT_EQ(HexOf(LeaderName::Lambda_FR_A), Hex("Strasbourg"));
  // Massena's force now consists of him alone, which shows that his corps did not travel with him.
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Massena)), "Massena");
  // The corps stay where they were set up; nothing of the side moves again in the phase.
  EXPECT_EQ(At(ulm), (Rows{"4 FR I", "8 FR I", "Lambda_FR_B"}));
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->GetSide() == PFR) {
      // Corps that never left their hex are marked as spent too; without that, later steps of the
      // computer's phase could still move them.
      EXPECT_TRUE(Ended(*force)) << Describe(*force);
    }
}

// Turn 2 is April. The expected text has one infantry unit beside the leader, so both a march
// alone and one with more troops would fail.
TEST_F(WagramComputerMovesTest, TheDutchLeaderTakesOneBattalionToAntwerpInTheSecondMonth) {
  MovementOf(PFR, 2);
  wagram->AIScriptedMoves();
  EXPECT_EQ(HexOf(LeaderName::Lambda_Ho), Hex("Antwerp"));
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Lambda_Ho)), "Lambda_Ho, 1 Ho I");
}

TEST_F(WagramComputerMovesTest, TheCavalryOnThePolishBorderRidesForPosenUnlessPolandIsPlayed) {
  for (bool poland : {false, true}) {
    SCOPED_TRACE(poland ? "Wagram_Poland" : "without");
    Restart();
    // Calls the set-up of the grandparent fixture on purpose: the one of WagramComputerTest would
    // start a game without options, whereas here Begin has to receive the option of the current
    // pass.
    EarlyScenarioTest::SetUp();
    Begin(poland ? std::vector<OptionType>{OptionType::Wagram_Poland} : std::vector<OptionType>{});
    Clear(AFR);
    // Placed after the side is cleared, so the rows read on 3034 can only be these two units.
    auto riders = Put(3034, N::AU, 2, {}, U::C);
    MovementOf(AFR, 1);
    wagram->AIScriptedMoves();
    if (poland) {
      EXPECT_EQ(At(3034), Rows{"2 AU C"});
      EXPECT_FALSE(riders->hasMoved);
    } else {
      // Posen lies beyond a month's ride: the first unit falls short and the rest follow it.
      EXPECT_EQ(At(3034), Rows{});
      // The pair is split on the way: riders keeps one of its two units, and the empty list for
      // 3034 shows that the other did not stay behind.
      EXPECT_EQ(Describe(*riders), "1 AU C");
      EXPECT_TRUE(Ended(*riders));
      // Only progress towards Posen is required, not a certain hex, so a change in movement costs
      // need not break the test.
      EXPECT_LT(Map()->AirDistance(riders->hexNumber(), Hex("Posen")), Map()->AirDistance(3034, Hex("Posen")));
    }
  }
}

// The two rows sit on either side of a threshold: with 3 steps already on 2530 the garrison goes
// on to 2531, with 2 it stops on 2530 to strengthen it.
TEST_F(WagramComputerMovesTest, ViennaGarrisonJoinsTheDanubeLineByTheStepsOn2530) {
  for (const auto& [steps, hex] : std::vector<std::pair<int, int>>{{3, 2531}, {2, 2530}}) {
    SCOPED_TRACE(steps);
    Restart();
    WagramComputerTest::SetUp();
    Clear(AFR);
    Put(Hex("Vienna"), N::AU, 2, {LeaderName::Lambda_AU_D});
    // The row's step count is passed as a number of infantry units, so the case relies on one step
    // for each unit.
    Put(2530, N::AU, steps);
    MovementOf(AFR, 1);
    // The march out of Vienna takes a forced march: its roll succeeds.
    test_support::ScriptRolls({1});
    // The roll is scripted directly before this call, after the game has been rebuilt and the
    // phase entered, so that nothing earlier can use it up.
    wagram->AIScriptedMoves();
    EXPECT_EQ(HexOf(LeaderName::Lambda_AU_D), hex);
    EXPECT_TRUE(Ended(*ForceOf(LeaderName::Lambda_AU_D)));
  }
}

// The 18 infantry are divided without loss: 3 with Louis on 2728, 5 with Hiller, who stays on
// 2629, and 10 with Charles on 2729.
TEST_F(WagramComputerMovesTest, CharlesHoldsTheDefensiveLineWithLouisAndHiller) {
  Clear(AFR);
  Army(2629, {LeaderName::Charles, LeaderName::Hiller, LeaderName::Louis}, 18, "Charles");
  MovementOf(AFR, 1, {S::DefensiveLine});
  wagram->AIScriptedMoves();
  EXPECT_EQ(At(2728), Rows{"Louis, 3 AU I"});
  EXPECT_EQ(At(2629), Rows{"Hiller, 5 AU I"});
  EXPECT_EQ(At(2729), Rows{"Charles, 10 AU I"});
  for (int hex : {2728, 2629, 2729}) EXPECT_TRUE(Ended(*ForcesAt(hex).front())) << hex;
}

TEST_F(WagramComputerMovesTest, CharlesWithoutTheDefensiveLineDetachesNoMoreThanHeHolds) {
  struct Row {
    const char* name;
    int infantry;
    int onMunich;
    int john;
    std::string screen;
  };
  // The screen left on 2629 is one cavalry unit and c + j - 4v - 4 infantry (c and j the steps of
  // Charles's and John's armies, v those on Munich); a count below none gives no infantry, one
  // above what Charles holds all that he has. Without John's army j is 0 and his orders are passed.
  const std::vector<Row> rows = {
      {"a strong Bavaria: the count is below none", 18, 10, 0, "1 AU C"},
      {"an empty Bavaria without John", 18, 0, 0, "15 AU I, 1 AU C"},
      {"more asked than Charles holds", 3, 0, 8, "3 AU I, 1 AU C"},
  };
  // The cavalry unit added below counts in c. First row: 19 + 0 - 40 - 4 = -25, so no infantry
  // stays. Second: 19 + 0 - 0 - 4 = 15. Third: 4 + 8 - 0 - 4 = 8, but Charles has only 3 infantry,
  // so all 3 stay.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    WagramComputerTest::SetUp();
    Clear(AFR);
    // The French go as well, because v has to come from this row's units alone and not from those
    // the scenario set up around Munich.
    Clear(PFR);
    if (row.onMunich) Put(Hex("Munich"), N::FR, row.onMunich);
    auto charles = Army(2629, {LeaderName::Charles, LeaderName::Hiller, LeaderName::Louis}, row.infantry, "Charles");
    charles->AddLandUnit(LandUnit::BuildLandUnit(N::AU, U::C));
    if (row.john) Army(2528, {LeaderName::John}, row.john, "John");
    MovementOf(AFR, 1);
    wagram->AIScriptedMoves();
    auto left = At(2629);
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), row.screen);
    EXPECT_TRUE(Ended(*ForcesAt(2629).front()));
    EXPECT_TRUE(Ended(*ForceOf(LeaderName::Charles)));
  }
}

// John starts with 4 infantry and 3 landwehr and drops one landwehr on 2230 as he leaves. If he
// gets past 2229 to 2028, he drops a second one there.
TEST_F(WagramComputerMovesTest, JohnMarchesIntoItalyLeavingLandwehrBehind) {
  Clear(AFR);
  auto john = Army(2230, {LeaderName::John}, 4, "John");
  for (int i = 0; i < 3; ++i) john->AddLandUnit(LandUnit::BuildLandUnit(N::AU, U::L));
  MovementOf(AFR, 1, {S::Italy});
  wagram->AIScriptedMoves();
  EXPECT_EQ(At(2230), Rows{"1 AU L"});
  // Each move the force can make takes it on; one it cannot leaves it where it stands.
  const int hex = HexOf(LeaderName::John);
  // No dice are scripted here, so both ends of the march are accepted; the landwehr on 2229 is
  // checked only when he has gone beyond that hex.
  EXPECT_TRUE(hex == 2028 || hex == 2229) << hex;
  if (hex == 2028) {
    EXPECT_EQ(At(2229), Rows{"1 AU L"});
  }
  EXPECT_TRUE(Ended(*ForceOf(LeaderName::John)));
}

// Prepares July with three English units on Walcherin and both cities under AntiFrench control,
// which is the open state. Tests then close a city by giving it to the French.
class WagramExpeditionTest : public WagramComputerMovesTest {
 protected:
  void SetUp() override {
    WagramComputerMovesTest::SetUp();
    Clear(PFR);
    walcherin = Hex("Walcherin");
    antwerp = Hex("Antwerp");
    amsterdam = Hex("Amsterdam");
    Control(antwerp, AFR);
    Control(amsterdam, AFR);
    english = Put(walcherin, N::EN, 3);
    // Comes last, so the phase is entered with the cities and the force already in place.
    MovementOf(AFR, 5);
  }
  // Both steps matter: the troops give the city a defender and the control makes it a hostile
  // target. Placing troops alone leaves it in the hands of the other side, a case tested
  // separately below.
  void French(int hex, int steps) {
    Put(hex, N::FR, steps);
    Control(hex, PFR);
  }
  // Adds up all forces on the hex, whatever their side, so it tells English strength only where no
  // other troops stand.
  static int StepsAt(int hex) {
    int steps = 0;
    for (const auto& force : ForcesAt(hex)) steps += force->CombatSteps(false);
    return steps;
  }
  int walcherin = -1, antwerp = -1, amsterdam = -1;
  std::shared_ptr<LandForce> english;
};

TEST_F(WagramExpeditionTest, BothCitiesOpenTheForceLandsInBoth) {
  test_support::SeedRandom(7);
  wagram->AIScriptedMoves();
  EXPECT_EQ(StepsAt(walcherin), 0);
  // Which city receives the larger part is left to the dice, so the two counts are sorted before
  // comparing: 3 steps land as 1 and 2.
  std::vector<int> landed{StepsAt(antwerp), StepsAt(amsterdam)};
  std::sort(landed.begin(), landed.end());
  EXPECT_EQ(landed, (std::vector<int>{1, 2}));
}

TEST_F(WagramExpeditionTest, OneCityOpenTheWholeForceLandsThere) {
  French(amsterdam, 2);
  wagram->AIScriptedMoves();
  // The original force object itself has moved, so the landing was made without splitting it.
  EXPECT_EQ(english->hexNumber(), antwerp);
  EXPECT_EQ(StepsAt(antwerp), 3);
  EXPECT_TRUE(Ended(*english));
}

// The force does not leave its hex, yet it is marked as spent, since its action for the phase is
// the recorded attack. Either city may be the target, although Antwerp has 1 defending unit and
// Amsterdam 6.
TEST_F(WagramExpeditionTest, NoCityOpenAnAttackFromWalcherinIsRecorded) {
  French(antwerp, 1);
  French(amsterdam, 6);
  test_support::SeedRandom(3);
  wagram->AIScriptedMoves();
  EXPECT_EQ(english->hexNumber(), walcherin);
  EXPECT_TRUE(Ended(*english));
  ASSERT_EQ(AIMoveManager::LandAttacks().size(), 1u);
  const auto& attack = AIMoveManager::LandAttacks().front();
  EXPECT_EQ(attack->attackHexNumber, walcherin);
  EXPECT_TRUE(attack->defenseHexNumber == antwerp || attack->defenseHexNumber == amsterdam);
  EXPECT_EQ(attack->attackerSide, AFR);
}

// French troops stand in both cities while control stays AntiFrench from the set-up. Such a city
// is neither open for landing nor a target to attack, so the force waits.
TEST_F(WagramExpeditionTest, CitiesHeldByNeitherSideGiveNoTarget) {
  Put(antwerp, N::FR, 1);
  Put(amsterdam, N::FR, 1);
  wagram->AIScriptedMoves();
  EXPECT_TRUE(AIMoveManager::LandAttacks().empty());
  EXPECT_EQ(english->hexNumber(), walcherin);
}

TEST_F(WagramExpeditionTest, NothingSailsBeforeJuly) {
  // Sets the month back to June and leaves the phase and strategies as they were, so the date
  // alone holds the expedition back. The force is not marked as spent either.
  AtTurn(4);
  wagram->AIScriptedMoves();
  EXPECT_EQ(english->hexNumber(), walcherin);
  EXPECT_FALSE(Ended(*english));
}

TEST_F(WagramComputerMovesTest, StrategicDestinations) {
  Clear(PFR);
  Clear(AFR);
  // A French force in Paris in August goes for Amsterdam whatever else holds.
  SetMonth(1809, 8);
  Computer(PFR, {S::Attack});
  auto paris = Put(Hex("Paris"), N::FR, 2);
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*paris), std::vector<int>{Hex("Amsterdam")});
  SetMonth(1809, 9);
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*paris), std::vector<int>{Hex("Cassel")});

  // The list turns on who controls Berlin: while it is AntiFrench the Prussians look to Cassel and
  // Prague, and once it is ProFrench it becomes their only destination.
  auto prussians = Put(Hex("Magdeburg"), N::PR, 2);
  Control("Berlin", AFR);
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*prussians), (std::vector<int>{Hex("Cassel"), Hex("Prague")}));
  Control("Berlin", PFR);
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*prussians), std::vector<int>{Hex("Berlin")});

  // The Austrians end their list with the Danube zone of an Austrian computer.
  auto austrians = Put(Hex("Olmutz"), N::AU, 2);
  Computer(AFR, {S::Attack});
  // The hedgehogs must be taken after the side is assigned, since they differ by computer side.
  // They are kept in static state, so the Defense case below still ends with 2530 and 2531 without
  // setting them again.
  AIMoveManager::SetHedgehogs(wagram->Hedgehogs());
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*austrians),
            (std::vector<int>{Hex("Munich"), Hex("Prague"), Hex("Innsbruck"), Hex("Milan"), Hex("Posen"), 2530, 2531}));
  Computer(AFR, {S::Defense});
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*austrians),
            (std::vector<int>{Hex("Prague"), Hex("Vienna"), 2530, 2531}));
  Computer(PFR, {S::Attack});
  wagram->ResetAICityValueCache();
  // With a French computer the list has to be installed anew, or the Danube hexes of the Austrian
  // one would remain at the end of the result.
  AIMoveManager::SetHedgehogs(wagram->Hedgehogs());
  EXPECT_EQ(wagram->AIStrategicMove_DestinationHexes(*austrians),
            (std::vector<int>{Hex("Munich"), Hex("Prague"), Hex("Innsbruck"), Hex("Milan"), Hex("Posen")}));
}

// The answer -1 means no destination. Charles is tied to his army's hex in the first month only,
// and the Dutch leader's goal follows the calendar: Antwerp in May, Paris in June, none in July.
TEST_F(WagramComputerMovesTest, LeaderDestinations) {
  Computer(AFR);
  AtTurn(1);
  auto charles = GD::FindLeader(LeaderName::Charles);
  auto generic = GD::FindLeader(LeaderName::Lambda_AU_D);
  auto dutch = GD::FindLeader(LeaderName::Lambda_Ho);
  ASSERT_TRUE(charles && generic && dutch);
  EXPECT_EQ(wagram->AILeaderStrategicMoveDestination(*charles), Hex("Vienna")) << "he stays with his army";
  EXPECT_EQ(wagram->AILeaderStrategicMoveDestination(*generic), -1);
  AtTurn(2);
  EXPECT_EQ(wagram->AILeaderStrategicMoveDestination(*charles), -1);
  for (const auto& [month, hex] : std::vector<std::pair<int, int>>{{5, Hex("Antwerp")}, {6, Hex("Paris")}, {7, -1}}) {
    SetMonth(1809, month);
    EXPECT_EQ(wagram->AILeaderStrategicMoveDestination(*dutch), hex) << month;
  }
  // Built here and never added to a force, so the scenario has to answer without a hex to start
  // from.
  Leader alone(LeaderName::Davout);
  EXPECT_EQ(wagram->AILeaderStrategicMoveDestination(alone), -1) << "a leader no force holds";
}

// Builds the battle by hand instead of playing up to it, and keeps it as a member so that it
// outlives Defend and can be passed to the withdrawal.
class WagramWithdrawalTest : public WagramComputerMovesTest {
 protected:
  // A Polish force defending the hex against an Austrian attack from the other.
  std::shared_ptr<LandForce> Defend(int hex, int from) {
    Clear(PFR);
    Clear(AFR);
    auto poles = Put(hex, N::Po, 1);
    auto austrians = Put(from, N::AU, 3);
    battle.number = 1;
    battle.attackerSide = AFR;
    battle.attackHexNumber = from;
    battle.defenseHexNumber = hex;
    // The shared number ties both forces to the battle; it is set on them as well as on the battle
    // itself.
    for (const auto& force : {poles, austrians}) force->battleNumber = battle.number;
    Computer(PFR);
    return poles;
  }
  LandBattle battle;
};

TEST_F(WagramWithdrawalTest, ThePolesFallBackIntoTheGrandDuchyTowardsWarsaw) {
  const int warsaw = Hex("Warsaw");
  Control(warsaw, AFR);
  auto poles = Defend(Hex("Cracow"), Hex("Cracow") + 1);
  // An option scores 10 inside the Grand Duchy, less its distance to Warsaw; the retreat keeps the
  // best of them.
  const auto duchy = Nation_Poland::GrandDuchyOfWarsaw();
  int best = -999;
  std::vector<int> bestHexes;
  for (const auto& option : poles->WithdrawalOptions()) {
    // An option in the Grand Duchy 3 hexes from Warsaw scores 7, one outside it 2 hexes away
    // scores -2. A strictly better score empties the list and an equal one joins it, so best may
    // be raised only after both comparisons.
    const int score = (duchy.ContainsHex(option->hex) ? 10 : 0) - Map()->AirDistance(option->hex, warsaw);
    if (score > best) bestHexes.clear();
    if (score >= best) bestHexes.push_back(option->hex);
    best = std::max(best, score);
  }
  ASSERT_GE(best, 0) << "Cracow borders the Grand Duchy";
  // If all the options tied, any retreat would pass the last check.
  ASSERT_LT(bestHexes.size(), poles->WithdrawalOptions().size()) << "the case tells the options apart";
  // The options were gathered before this call because the retreat moves the force and with it the
  // hexes it could choose from.
  wagram->AIWithdrawal(battle);
  EXPECT_TRUE(std::count(bestHexes.begin(), bestHexes.end(), poles->hexNumber())) << poles->hexNumber();
}

TEST_F(WagramWithdrawalTest, AFrenchForceWithoutPolesIsNotRetreatedHere) {
  auto poles = Defend(Hex("Cracow"), Hex("Cracow") + 1);
  // Swaps the units inside the same force, which keeps its hex and battle number, so the battle
  // still has a defender but no Poles.
  poles->RemoveAllLandUnits();
  poles->AddLandUnit(LandUnit::BuildLandUnit(N::FR, U::I));
  const int hex = poles->hexNumber();
  wagram->AIWithdrawal(battle);
  EXPECT_EQ(poles->hexNumber(), hex);
}

TEST_F(WagramWithdrawalTest, TheAustrianComputerWithdrawsNothingHere) {
  Control("Warsaw", AFR);
  auto poles = Defend(Hex("Cracow"), Hex("Cracow") + 1);
  // Must follow Defend, which gives the computer the French side.
  Computer(AFR);
  const int hex = poles->hexNumber();
  wagram->AIWithdrawal(battle);
  EXPECT_EQ(poles->hexNumber(), hex);
  // Besides staying in place, the force must have no retreat hex noted for later.
  EXPECT_EQ(poles->preferredRetreatHex, -1);
}

}  // namespace
