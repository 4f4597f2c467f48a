// The 1812 computer opponent's movements: the northern army's objective, the Grand Duke's corps,
// the destinations of forces without an objective, their score and the leaders' moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forces/LandForceAI.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerFixture.h"

namespace {

using russia_test::RussiaComputerTest;
using S = AIStrategy;

// Puts the 1812 computer player through its movement decisions on a board cleared for a few placed
// forces. Each case sets the month, the computer's side and its exact strategies, then calls the
// scenario directly and reads back an objective hex, a destination list or a score. Forces,
// control of cities, strategies and scripted rolls carry over from one step of a test to the next,
// so loops set again whatever a row depends on. Hex lists are sorted on both sides before they are
// compared.
class CampaignInRussiaComputerMovesTest : public RussiaComputerTest {
 protected:
  std::vector<int> Destinations(const LandForce& force) const {
    auto hexes = russia->AIStrategicMove_DestinationHexes(force);
    std::sort(hexes.begin(), hexes.end());
    return hexes;
  }
  static std::vector<int> Hexes(std::initializer_list<const char*> places) {
    std::vector<int> hexes;
    for (const char* place : places) hexes.push_back(Hex(place));
    std::sort(hexes.begin(), hexes.end());
    return hexes;
  }
  // A hex of the map in that column or west of it, off every city.
  static int WestOfColumn(int column) {
    // The bound is inclusive here and strict in EastOfColumn, so with 29 given to both, column 29
    // counts as west and the two helpers never return the same hex. The -1 for no match is no hex
    // of the map, so a caller has to rule it out before placing a force.
    for (int hex : Map()->LandHexesWithinRange(0, 2, Hex("Dresden")))
      if (HexGrid::ColumnFromHex(hex) <= column && !Map()->HasCity(hex)) return hex;
    return -1;
  }
  // A hex in no city east of that column.
  static int EastOfColumn(int column) {
    for (int hex : Map()->LandHexesWithinRange(1, 2, Hex("Vilna")))
      if (HexGrid::ColumnFromHex(hex) > column && !Map()->HasCity(hex)) return hex;
    return -1;
  }
};

// The army would otherwise be a natural choice, ten French steps two hexes from Riga. Each row
// takes away one condition and leaves the others in place, so an objective other than Warsaw
// points at the condition that was ignored.
TEST_F(CampaignInRussiaComputerMovesTest, WithoutTheNorthernPlanOrWithThreeTurnsLeftNoObjectiveChanges) {
  RemoveAllForces();
  auto army = Put(Near("Riga", 2), N::FR, 10);
  land_force_ai::SetAIObjective(*army, Hex("Warsaw"));
  struct Row {
    const char* name;
    int turn;
    std::vector<AIStrategy> strategies;
    SideType computer;
  };
  for (const Row& row : {Row{"no North", 1, {S::Attack}, PFR}, Row{"three turns left", 6, {S::North}, PFR},
                         Row{"a Russian computer", 1, {S::North}, AFR}}) {
    SCOPED_TRACE(row.name);
    AtTurn(row.turn);
    Computer(row.computer);
    // Computer takes only a braced list and empties the strategies when given none, so the row's
    // vector has to be assigned after that call; before it, the row's strategies would be wiped.
    russia->AIStrategies() = row.strategies;
    russia->AssingForcesToSaintPetersburg();
    EXPECT_EQ(army->objectiveHex, Hex("Warsaw"));
  }
}

// In turns 1 and 2 Riga is the target whoever holds it. In turn 3 the holder decides: still Riga
// while the Russians have it, St. Petersburg once it is French. By turn 4 the march goes on to St.
// Petersburg even with Riga in Russian hands.
TEST_F(CampaignInRussiaComputerMovesTest, TheNorthernArmyMarchesOnRigaThenOnStPetersburg) {
  struct Row {
    int turn;
    SideType rigaHolder;
    const char* target;
  };
  for (const Row& row : {Row{1, AFR, "Riga"}, Row{2, PFR, "Riga"}, Row{3, AFR, "Riga"}, Row{3, PFR, "St. Petersburg"},
                         Row{4, AFR, "St. Petersburg"}}) {
    SCOPED_TRACE(std::to_string(row.turn) + " " + row.target);
    // Armies left from the row before would stand at the same distance from Riga and compete for
    // the objective.
    RemoveAllForces();
    AtTurn(row.turn);
    Control("Riga", row.rigaHolder);
    Computer(PFR, {S::North, S::Attack});
    // Twenty French steps are more than the limit at once: the nearest army marches alone.
    auto army = Put(Near("Riga", 2), N::FR, 20);
    // Farther from both cities, it keeps no objective of the last plan.
    auto faraway = Put(Hex("Dresden"), N::FR, 6);
    land_force_ai::SetAIObjective(*faraway, Hex("Warsaw"));
    russia->AIBeforeReserveMove();
    EXPECT_EQ(army->objectiveHex, Hex(row.target));
    // Any value below 1 counts as no objective, so the test does not depend on the exact number
    // that clearing leaves.
    EXPECT_LT(faraway->objectiveHex, 1);
  }
}

TEST_F(CampaignInRussiaComputerMovesTest, AtEqualDistanceTheStrongerFrenchArmyLeadsWithoutARoll) {
  // Every roll of a tie keeps the leader: only more French steps change it, whatever the order the
  // candidates were shuffled into.
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // The seed varies the shuffle of the candidates, while the rolls scripted below fix the
    // outcome of ties; the two together show that strength decides and not the order.
    test_support::SeedRandom(std::uint64_t(seed));
    RemoveAllForces();
    AtTurn(1);
    Control("Riga", AFR);
    Computer(PFR, {S::North});
    const int hex = Near("Riga", 2);
    auto small = Put(hex, N::FR, 5);
    auto strong = Put(hex, N::FR, 20);
    auto middle = Put(hex, N::FR, 10);
    // Eight rolls are a supply that need not be used up, so the script is emptied after the call
    // to keep leftovers out of the next seed.
    test_support::ScriptRolls(std::vector<int>(8, 2));
    russia->AssingForcesToSaintPetersburg();
    test_support::ScriptRolls({});
    // Twenty steps exceed the limit of 19 at once: the strong army marches alone.
    EXPECT_EQ(strong->objectiveHex, Hex("Riga"));
    // This proves who led. Had the army of five been taken first, its 5 steps would not have
    // passed 19 and it would hold the objective together with whoever came next.
    EXPECT_LT(small->objectiveHex, 1);
    EXPECT_LT(middle->objectiveHex, 1);
  }
}

TEST_F(CampaignInRussiaComputerMovesTest, TheNearestArmiesAreChosenUntilTheirFrenchStepsPassTheLimit) {
  RemoveAllForces();
  AtTurn(4);
  Computer(PFR, {S::North});
  const int target = Hex("St. Petersburg");
  // The limit in turn 4 is 16: the nearest two give 16 and a third is still taken.
  auto first = Put(Hex("Narva"), N::FR, 8);
  auto second = Put(Hex("Novgorod"), N::FR, 8);
  auto third = Put(Hex("Pskov"), N::FR, 4);
  auto fourth = Put(Hex("Velikiye Luki"), N::FR, 4);
  // Prussian steps are not of France's colour and do not count towards the limit.
  auto allies = Put(Hex("Narva"), N::PR, 30);
  russia->AssingForcesToSaintPetersburg();
  // The running total of French steps goes 8, 16, 20: 16 does not pass the limit of 16, so the
  // third army is taken, and 20 ends the choice before the fourth. Were the 30 Prussian steps
  // counted, they would pass the limit alone and the armies farther off would get nothing.
  for (const auto& force : {first, second, third, allies}) EXPECT_EQ(force->objectiveHex, target);
  EXPECT_LT(fourth->objectiveHex, 1);
}

TEST_F(CampaignInRussiaComputerMovesTest, TheGrandDukeGoesToVitebskThenNorthOnlyWhileTheAlarmHolds) {
  RemoveAllForces();
  auto corps = Put(Hex("Vilna"), N::RU, 3, {LeaderName::Constantine});
  struct Row {
    int turn;
    bool alarm;
    const char* objective;
  };
  for (const Row& row :
       {Row{1, false, "Vitebsk"}, Row{2, true, "Vitebsk"}, Row{3, true, "Novgorod"}, Row{4, true, "St. Petersburg"}}) {
    SCOPED_TRACE(row.turn);
    AtTurn(row.turn);
    // The corps is placed once for all rows, so the objective of the row before must go, or a call
    // that did nothing could pass in turn 2, where Vitebsk is expected again.
    land_force_ai::ClearAIObjective(*corps);
    Computer(AFR, {S::Defense});
    // For a Russian computer North serves as the alarm. It is added after Computer, which replaces
    // the whole list.
    if (row.alarm) russia->AIStrategies().push_back(S::North);
    russia->AIBeforeReserveMove();
    EXPECT_EQ(corps->objectiveHex, Hex(row.objective));
    // The call uses the alarm up: it holds for one pass and has to be raised again to count in a
    // later turn.
    EXPECT_FALSE(Has(S::North));
  }
  // From turn 3 without the alarm the corps keeps what it had.
  AtTurn(3);
  // Minsk is none of the places the corps is sent to above, so finding it unchanged shows that no
  // order was given.
  land_force_ai::SetAIObjective(*corps, Hex("Minsk"));
  Computer(AFR, {S::Defense});
  russia->AIBeforeReserveMove();
  EXPECT_EQ(corps->objectiveHex, Hex("Minsk"));
  EXPECT_FALSE(Has(S::North));
  // A French computer's North is its own plan, never removed here.
  Computer(PFR, {S::North});
  RemoveAllForces();
  russia->AssingForcesToVitebsk();
  EXPECT_TRUE(Has(S::North));
}

TEST_F(CampaignInRussiaComputerMovesTest, DestinationsFollowTheObjectiveTheContingentsAndTheSide) {
  AtTurn(2);
  RemoveAllForces();
  Computer(PFR, {S::Attack, S::Win});
  Control("Warsaw", PFR);
  Control("Königsberg", PFR);
  Control("Kovno", AFR);
  auto aimed = Put(EastOfColumn(29), N::FR, 3);
  land_force_ai::SetAIObjective(*aimed, Hex("Moscow"));
  // An objective already set overrides the side's lists: it is the only destination, although
  // Attack and Win would offer several cities.
  EXPECT_EQ(Destinations(*aimed), (std::vector<int>{Hex("Moscow")}));
  // An Austrian leader alone makes the force Austrian.
  auto austrian = Put(EastOfColumn(29), N::FR, 3, {LeaderName::Schwarzenberg});
  EXPECT_EQ(Destinations(*austrian), Hexes({"Moscow", "Brest-Litovsk", "Smolensk", "Kiev", "Minsk"}));
  auto prussian = Put(EastOfColumn(29), N::PR, 3);
  EXPECT_EQ(Destinations(*prussian), Hexes({"Moscow", "Riga", "Smolensk", "Kovno", "Vilna", "Grodno"}));
  const int west = WestOfColumn(29);
  ASSERT_GT(west, 0);
  auto rear = Put(west, N::FR, 3);
  // Two opposite outlooks give the same single answer, so for a French force this far west the
  // position decides and not the strategy.
  for (auto strategies : {std::vector<AIStrategy>{S::Attack}, std::vector<AIStrategy>{S::Draw}}) {
    russia->AIStrategies() = strategies;
    EXPECT_EQ(Destinations(*rear), (std::vector<int>{Hex("Kovno")}));
  }
  auto front = Put(EastOfColumn(29), N::FR, 3);
  Computer(PFR, {S::Attack, S::Win});
  EXPECT_EQ(Destinations(*front), Hexes({"Smolensk", "St. Petersburg", "Moscow", "Minsk", "Kiev"}));
  Computer(PFR, {S::Defense, S::Draw});
  std::vector<int> eastern;
  // The expected cities are read from area 4 of the map without a look at who controls them,
  // unlike the Russian lists, which drop what Russia holds.
  for (int hex : Map()->GetMapAreaHexes(4))
    if (Map()->HasCity(hex)) eastern.push_back(hex);
  EXPECT_EQ(Destinations(*front), Sorted(eastern)) << "every eastern city, held or not";
}

TEST_F(CampaignInRussiaComputerMovesTest, RussianDestinationsLeaveOutWhatRussiaHoldsAndLeaveTheAreaListAlone) {
  AtTurn(2);
  RemoveAllForces();
  auto army = Put(Hex("Vilna"), N::RU, 3);
  Computer(AFR, {S::Attack, S::Win});
  Control("Smolensk", PFR);
  // A copy, taken before the call: filtering out the held hexes must work on a list of its own,
  // since erasing from the map's list would change area 4 for every later query.
  const auto area = Map()->GetMapAreaHexes(4);
  const auto destinations = russia->AIStrategicMove_DestinationHexes(*army);
  EXPECT_FALSE(destinations.empty());
  for (int hex : destinations) EXPECT_NE(Map()->ControllingSide(hex), AFR) << hex;
  EXPECT_NE(std::find(destinations.begin(), destinations.end(), Hex("Smolensk")), destinations.end());
  EXPECT_EQ(Map()->GetMapAreaHexes(4), area);
  // Playing for a draw: Warsaw, Smolensk, Berlin and the zones.
  Computer(AFR, {S::Defense, S::Draw});
  const int zoneHex = Near("Vilna", 1);
  // One zone holds both cases: the hex near Vilna belongs to nobody and stays a destination, while
  // Minsk, under Russian control, is left out of the expected list.
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(std::vector<int>{zoneHex, Hex("Minsk")})});
  Control("Minsk", AFR);
  Control(zoneHex, SideType::None);
  EXPECT_EQ(Destinations(*army), Sorted({Hex("Warsaw"), Hex("Smolensk"), Hex("Berlin"), zoneHex}));
}

TEST_F(CampaignInRussiaComputerMovesTest, AnEasternCityOutOfReachBeforeTheEndScoresNothingUnderTheEasternOutlook) {
  RemoveAllForces();
  AtTurn(8);
  auto far = Put(Hex("Warsaw"), N::FR, 3);
  const int moscow = Hex("Moscow");
  // The zero below rests on this: the march must take more turns than the French side has left.
  ASSERT_GT(far->TurnsToReach(moscow), GD::GameSequence()->TurnsLeft(PFR));
  Computer(PFR, {S::Defense, S::Draw});
  EXPECT_DOUBLE_EQ(russia->AIStrategicMoveObjectiveScore(*far, moscow, 20), 0.0);
  // Without the outlook, or outside area 4, the base score with its roll.
  Computer(PFR, {S::Attack, S::Win});
  test_support::ScriptRolls({2});
  // The base score fits 100 less the distance given less the roll: 100 - 20 - 2 = 78 here, 100 -
  // 20 - 1 = 79 for Berlin and 100 - 1 - 1 = 98 next to Moscow. At distance 0, on the force's own
  // hex, it is 200 instead.
  EXPECT_DOUBLE_EQ(russia->AIStrategicMoveObjectiveScore(*far, moscow, 20), 78.0);
  Computer(PFR, {S::Defense, S::Draw});
  ASSERT_NE(Map()->GetMapArea(Hex("Berlin")), 4);
  test_support::ScriptRolls({1});
  EXPECT_DOUBLE_EQ(russia->AIStrategicMoveObjectiveScore(*far, Hex("Berlin"), 20), 79.0);
  EXPECT_DOUBLE_EQ(russia->AIStrategicMoveObjectiveScore(*far, Hex("Warsaw"), 0), 200.0);
  // Within reach the eastern city keeps its base score.
  auto near = Put(Near("Moscow", 1), N::FR, 3, {LeaderName::Lambda_FR_A});
  test_support::ScriptRolls({1});
  EXPECT_DOUBLE_EQ(russia->AIStrategicMoveObjectiveScore(*near, moscow, 1), 98.0);
}

TEST_F(CampaignInRussiaComputerMovesTest, TheLeadersMovesOfTheFirstMonths) {
  RemoveAllForces();
  auto corps = Put(Near("Vilna", 1), N::RU, 2, {LeaderName::Constantine});
  Computer(AFR, {S::Defense});
  const Leader napoleon(LeaderName::Napoleon);
  const Leader lambda(LeaderName::Lambda_RU_A);
  auto constantine = corps->Leaders().front();
  struct Row {
    int turn;
    int napoleonHex;
    int lambdaHex;
    int constantineHex;
  };
  // A result of -1 means no destination. Napoleon is sent to Kovno in turn 1 only, the Russian
  // lambda leader to Moscow through turn 2, and Constantine is given the hex he already stands on,
  // which keeps him with his corps until turn 3.
  for (const Row& row : {Row{1, Hex("Kovno"), Hex("Moscow"), corps->hexNumber()},
                         Row{2, -1, Hex("Moscow"), corps->hexNumber()}, Row{3, -1, -1, -1}}) {
    SCOPED_TRACE(row.turn);
    AtTurn(row.turn);
    EXPECT_EQ(russia->AILeaderStrategicMoveDestination(napoleon), row.napoleonHex);
    EXPECT_EQ(russia->AILeaderStrategicMoveDestination(lambda), row.lambdaHex);
    EXPECT_EQ(russia->AILeaderStrategicMoveDestination(*constantine), row.constantineHex);
  }
  AtTurn(1);
  // Only the Russian computer in turn 1 refuses; changing either the side or the turn, as the next
  // two checks do, allows it.
  EXPECT_FALSE(russia->AILeaderMoveUseReinforcement());
  Computer(PFR, {S::Attack});
  EXPECT_TRUE(russia->AILeaderMoveUseReinforcement());
  AtTurn(2);
  Computer(AFR, {S::Defense});
  EXPECT_TRUE(russia->AILeaderMoveUseReinforcement());
}

TEST_F(CampaignInRussiaComputerMovesTest, TheLeadersMinorScores) {
  RemoveAllForces();
  AtTurn(1);
  Computer(AFR, {S::Defense});
  const int french = Near("Warsaw", 1);
  Put(french, N::FR, 6);
  auto wounded = Put(french, N::FR, 4);
  wounded->GetLandUnits().back()->DestroyWithoutRecordingLoss(true);
  auto corps = Put(Near("Vilna", 1), N::RU, 2, {LeaderName::Constantine});
  const Leader davout(LeaderName::Davout);
  const Leader bagration(LeaderName::Bagration);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(davout, french), 2.0) << "ten steps, the destroyed one counted";
  // The penalty keeps other leaders off the Grand Duke's corps, while he himself scores 0 on the
  // same hex.
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, corps->hexNumber()), -100.0);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(*corps->Leaders().front(), corps->hexNumber()), 0.0);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, Hex("Minsk")), -100.0);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, Hex("Kiev")), -100.0);
  AtTurn(2);
  // The bars end at different times: the one on Minsk is gone in turn 2, the one on the corps' hex
  // lasts through turn 2 and is gone in turn 3.
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, Hex("Minsk")), 0.0);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, corps->hexNumber()), -100.0);
  AtTurn(3);
  EXPECT_DOUBLE_EQ(russia->AILeaderMoveMinorScore(bagration, corps->hexNumber()), 0.0);
}

}  // namespace
