// The computer opponent of 1815 on the map of Europe: the worth of Paris and of the Belgian and
// Champagne cities, the defensive zones with the Paris ring under a scripted d4, garrisons,
// strategies and thresholds, destinations, the opening moves, the English landings from London,
// the advance that keeps a stronghold, and the computer's own set-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/BattleFixture.h"
#include "forces/LandForceAI.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/WaterlooFixture.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Drives the decision hooks of the 1815 scenario object directly instead of playing a whole game.
// A test names the computer's side, then the turn, which puts the game in that side's movement
// segment; it changes control, event flags or forces and reads the answer or the resulting board.
// Dice are scripted where one roll decides the result, and seeded where either outcome is
// accepted. The hedgehogs, the move controller and the land force display are installed outside
// the fixture, so the tests that set them up put them back at their end.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

// Each test starts with a French computer in turn 1, June 1815. Computer only stores the side,
// while Turn looks for a segment of the stored side, so a test that changes both calls Computer
// first.
class WaterlooComputerTest : public waterloo_test::WaterlooTest {
 protected:
  // The base set-up has to come first: it creates the scenario that Computer and Turn write to.
  void SetUp() override {
    WaterlooTest::SetUp();
    Computer(PFR);
    Turn(1);
  }
  void Computer(SideType side) { waterloo->aiSide = side; }
  // The month of the turn, in the computer's movement segment.
  void Turn(int turn) {
    // Turns count from June: turn 1 gives month 6, turn 4 gives month 9 and turn 7 gives month 12.
    SetMonth(1815, 5 + turn);
    auto sequence = GD::GameSequence();
    // Takes the first movement segment of the computer's side, or the first of either side when no
    // side is played by the computer. The segment number is written directly, so the sequence is
    // not stepped through and a test may also go back to an earlier turn.
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == waterloo->aiSide || waterloo->aiSide == SideType::None) {
        sequence->segmentNumber = number;
        break;
      }
    // City worth depends on the month, so a value cached for the previous turn must not answer for
    // the new one.
    waterloo->ResetAICityValueCache();
  }
  // Clears the cache before each query because tests change control or event flags between two
  // calls within the same turn; without it the second call could return the first answer.
  int Value(const char* place, SideType grabbing, bool siege = false) {
    waterloo->ResetAICityValueCache();
    return waterloo->AICityValue(Hex(place), grabbing, siege);
  }
};

TEST_F(WaterlooComputerTest, ParisIsWorthMostToTheSideThatMustTakeItLate) {
  Computer(PFR);
  struct Case {
    int turn;
    int notHeld;
    int held;
  };
  // Computer's turns left: 7 in June, 2 in November, 1 in December.
  const int bridge = Map()->HasBridge(Hex("Paris")) ? 1 : 0;
  // Turns 5, 6 and 7 mark the steps of the rise: 10, 20, then 50 for the side that does not hold
  // Paris. With a bridge on the hex, turn 7 expects 51 for the coalition and 11 for the French,
  // but 10 for the French in a siege, where the bridge point is left out.
  for (const Case& c : std::vector<Case>{{1, 10, 8}, {5, 10, 8}, {6, 20, 8}, {7, 50, 10}}) {
    Turn(c.turn);
    EXPECT_EQ(Value("Paris", AFR), c.notHeld + bridge) << "turn " << c.turn;
    EXPECT_EQ(Value("Paris", PFR), c.held + bridge) << "turn " << c.turn;
    EXPECT_EQ(Value("Paris", PFR, true), c.held) << "a siege of Paris costs nothing but the bridge";
  }
}

TEST_F(WaterlooComputerTest, EarlyBonusesCountOnlyOffTheCoalitionsHexes) {
  Computer(PFR);
  struct Case {
    const char* place;
    int turn;
    int bonus;
  };
  // The rows sit on both sides of a cut-off: Metz has its bonus in turn 2 and none in turn 3, and
  // Namur goes from 3 to 2 to 0 over turns 4, 5 and 6.
  for (const Case& c : std::vector<Case>{{"Amiens", 2, 2},
                                         {"Amiens", 7, 0},
                                         {"Metz", 2, 2},
                                         {"Metz", 3, 0},
                                         {"Verdun", 3, 2},
                                         {"Rheims", 5, 2},
                                         {"Namur", 4, 3},
                                         {"Namur", 5, 2},
                                         {"Namur", 6, 0}}) {
    Turn(c.turn);
    Control(c.place, PFR);
    // The grabbing side stays the coalition in both queries and only control changes, so the
    // subtraction cancels the city's basic worth and leaves the bonus alone. The table therefore
    // needs no update when the basic worth changes.
    const int french = Value(c.place, AFR);
    Control(c.place, AFR);
    const int coalition = Value(c.place, AFR);
    EXPECT_EQ(french - coalition, c.bonus) << c.place << " turn " << c.turn;
  }
}

TEST_F(WaterlooComputerTest, BrusselsLosesItsEarlyWorthWithTheDutchDefection) {
  Computer(AFR);
  // Sets its own turn on each call, so the differences below hold whichever operand of the
  // subtraction is evaluated first.
  auto brusselsIn = [&](int turn) {
    Turn(turn);
    return Value("Brussels", PFR);
  };
  // Of the 3 points lost between turns 4 and 5, 2 hang on the Dutch not yet having gone over: once
  // the French flag is set the drop is 1, and with the coalition's flag as well it is 0. The flags
  // hold a turn number as text, here turns 2 and 3, both before the turns compared.
  EXPECT_EQ(brusselsIn(4) - brusselsIn(5), 3);
  waterloo->events[Waterloo::PFR_BRUSSELS] = "2";
  EXPECT_EQ(brusselsIn(4) - brusselsIn(5), 1);
  waterloo->events[Waterloo::AFR_BRUSSELS] = "3";
  EXPECT_EQ(brusselsIn(4) - brusselsIn(5), 0);
}

TEST_F(WaterlooComputerTest, TheParisRingTurnsOnTheD4AndTheHexesTheCoalitionHolds) {
  // The order matters twice: the zone is compared as a vector, and the cases below occupy the ring
  // from its front.
  const std::vector<int> ring = {2615, 2616, 2515, 2517, 2415, 2417};
  const std::vector<int> narrow = {2616, 2517, 2415, 2417};
  ASSERT_EQ(Map()->ControllingSide(Hex("Le Havre")), PFR);
  Computer(PFR);
  Turn(7);
  struct Case {
    int occupied;
    int roll;
    bool parisAlone;
  };
  // Paris stands alone when the roll is not above the number of ring hexes occupied. Two forces
  // stand on 2615 and 2616: a 3 keeps the ring, a 2 gives it up. As 2615 is missing from the
  // narrow ring, that pair also shows that the count covers hexes outside the zone returned.
  for (const Case& c : std::vector<Case>{{0, 1, false}, {0, 4, false}, {2, 3, false}, {2, 2, true}, {4, 4, true}}) {
    std::vector<std::shared_ptr<LandForce>> placed;
    for (int i = 0; i < c.occupied; ++i) placed.push_back(Place(ring[std::size_t(i)], N::PR, 1));
    test_support::ScriptRolls({c.roll});
    auto zones = Zones();
    // An empty queue proves that the evaluation took its die, and that a second evaluation per
    // call has not crept in unnoticed.
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "one d4 per evaluation";
    if (c.parisAlone)
      EXPECT_EQ(zones, (std::vector<std::vector<int>>{{Hex("Paris")}})) << c.occupied << " with " << c.roll;
    else
      EXPECT_EQ(zones, (std::vector<std::vector<int>>{narrow})) << c.occupied << " with " << c.roll;
    // The forces must leave before the next case, or its count of occupied hexes would include
    // those of this one.
    for (const auto& force : placed) GD::RemoveForceFromPlay(force);
  }
  // With Tours lost the ring keeps its western hexes.
  Control("Tours", AFR);
  // No coalition force is left on the ring, so even a 4 keeps it, and the zone now has six hexes
  // instead of four.
  test_support::ScriptRolls({4});
  EXPECT_EQ(Zones().front(), ring);
  // Paris lost: no ring and no die.
  Control("Paris", AFR);
  test_support::ScriptRolls({1});
  EXPECT_TRUE(Zones().empty());
  // The scripted 1 is still queued, which shows that the loss of Paris is tested before the die is
  // rolled.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
}

TEST_F(WaterlooComputerTest, ZonesByTurnAndSide) {
  const std::vector<int> belgian = {Hex("Antwerp"), Hex("Brussels"), Hex("Namur"), 3119, 3118};
  const std::vector<int> verdun = {2619, 2720, 2819, Hex("Verdun")};
  const std::vector<int> champagne = {Hex("Amiens"), Hex("Rheims"), 2717, 2817};
  for (SideType side : {PFR, AFR}) {
    // The side is set before the turn so that the segment belongs to the side under test. Both
    // sides must give the same zones in turns 1, 2 and 4; they part only over the ring around
    // Paris.
    Computer(side);
    Turn(1);
    EXPECT_TRUE(Zones().empty()) << EnumName(side);
    Turn(2);
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{belgian, verdun})) << EnumName(side);
    Turn(4);
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{champagne, {2519, 2618, 2518}})) << EnumName(side);
  }
  // The coalition computer never rings Paris, even late.
  Computer(AFR);
  Turn(7);
  EXPECT_TRUE(Zones().empty());
  // Rheims lost: the French fall back on the hexes before Paris, the ring considered at once.
  Computer(PFR);
  Turn(3);
  Control("Rheims", AFR);
  // A roll of 1 still yields the ring because no coalition force stands on it. The ring comes
  // first in the list, followed by the two zones of the fallback line, although it is only turn 3.
  test_support::ScriptRolls({1});
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{{2616, 2517, 2415, 2417}, {2615, 2616, 2617, 2717}, {2517, 2518}}));
  EXPECT_TRUE(waterloo->IsParisEndangered());
}

TEST_F(WaterlooComputerTest, GarrisonsOfTheFirstTurn) {
  Computer(PFR);
  auto at = [](const char* city) { return Hex(city); };
  // Equality of this map type depends on insertion order, so the list below fixes the order in
  // which the needs are entered as well as the steps for each city.
  tsl::ordered_map<int, int> french;
  for (const auto& [city, steps] : std::vector<std::pair<const char*, int>>{
           {"Lyon", 2}, {"Verdun", 1}, {"Metz", 1}, {"Rheims", 2}, {"Strasbourg", 1}, {"Amiens", 2}, {"Le Havre", 2}})
    french[at(city)] = steps;
  EXPECT_EQ(waterloo->AIGarrisonNeeds(), french) << "no Paris entry in June";
  // Brussels enters the French needs with 1 step once the French flag is set, and leaves them
  // again when the coalition's flag follows.
  waterloo->events[Waterloo::PFR_BRUSSELS] = "1";
  EXPECT_EQ(waterloo->AIGarrisonNeeds().at(at("Brussels")), 1);
  waterloo->events[Waterloo::AFR_BRUSSELS] = "1";
  EXPECT_FALSE(waterloo->AIGarrisonNeeds().contains(at("Brussels")));

  Computer(AFR);
  // The two Brussels flags set for the French half would otherwise still be in force and change
  // the coalition's needs.
  waterloo->events.clear();
  auto needs = waterloo->AIGarrisonNeeds();
  for (const char* city : {"Munster", "Munich", "Frankfurt", "Wurzburg", "Milan", "Mainz", "Liege"})
    EXPECT_EQ(needs.at(at(city)), 2) << city;
  // The lookup throws on a missing key, so these lines check that the entry exists as well as its
  // size.
  EXPECT_EQ(needs.at(at("Antwerp")), 5);
  EXPECT_EQ(needs.at(at("Brussels")), 6);
  EXPECT_EQ(needs.at(at("Zurich")), 1);
  // Walks the French city list instead of naming cities, so a city added to the map is expected to
  // need 1 step unless it is Lyon with 2 or Paris with 10.
  for (int hex : NationOf(N::FR)->CityHexes())
    EXPECT_EQ(needs.at(hex), hex == at("Lyon") ? 2 : hex == at("Paris") ? 10 : 1) << hex;
  // Later the Paris and Brussels entries follow the calendar and the Dutch.
  Computer(PFR);
  Turn(2);
  EXPECT_TRUE(waterloo->AIGarrisonNeeds().contains(at("Paris")));
  Computer(AFR);
  Turn(2);
  EXPECT_TRUE(waterloo->AIGarrisonNeeds().contains(at("Brussels")));
  // The same flag works in opposite directions: it puts Brussels into the needs of a French
  // computer and takes it out of those of the coalition.
  waterloo->events[Waterloo::PFR_BRUSSELS] = "2";
  EXPECT_FALSE(waterloo->AIGarrisonNeeds().contains(at("Brussels")));
}

TEST_F(WaterlooComputerTest, StrategiesLimitsAndThresholds) {
  struct Case {
    SideType computer;
    int turn;
    AIStrategy strategy;
  };
  // The French change from defence to attack between turns 3 and 4. The coalition row stands last
  // on purpose or not, but the next check relies on it: the limit of 12 is read while the
  // coalition is still the computer.
  for (const Case& c : std::vector<Case>{{PFR, 1, AIStrategy::Defense},
                                         {PFR, 3, AIStrategy::Defense},
                                         {PFR, 4, AIStrategy::Attack},
                                         {AFR, 1, AIStrategy::Attack}}) {
    Computer(c.computer);
    Turn(c.turn);
    waterloo->UpdateAIStrategy();
    EXPECT_EQ(waterloo->aiStrategies, std::vector<AIStrategy>{c.strategy}) << EnumName(c.computer) << c.turn;
  }
  EXPECT_EQ(waterloo->MaxLandAttacks(), 12);
  Computer(PFR);
  EXPECT_EQ(waterloo->MaxLandAttacks(), 6);
  EXPECT_DOUBLE_EQ(waterloo->AILossValue(*LandUnit::BuildLandUnit(N::FR, U::P), false), 0.1);
  EXPECT_DOUBLE_EQ(waterloo->AILossValue(*LandUnit::BuildLandUnit(N::FR, U::I), false), -1);

  // Puts a force of one unit into play at Lille and simulates its attack on Brussels. Both battles
  // start from the same hex, but each contains only its own force, so the partisan and the
  // infantry are judged separately.
  auto attack = [](N nation, U type) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, Hex("Lille"));
    LandForceGroup attackers;
    attackers.Add(force);
    return SimulatedLandBattle::Create(attackers, Hex("Brussels"), force->GetSide());
  };
  auto partisan = attack(N::FR, U::P);
  auto line = attack(N::FR, U::I);
  // Both battles are dereferenced below, so a simulation that could not be created has to stop the
  // test here.
  ASSERT_TRUE(partisan && line);
  Computer(PFR);
  // The strategy is written directly because the calendar would give the coalition only Attack in
  // this turn, and the test needs Defense for both sides.
  waterloo->aiStrategies = {AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(waterloo->AIAttackThreshold(*partisan), -0.5);
  // The qualified call skips the scenario's override and yields the general threshold. Comparing
  // with it shows that the fixed -0.5 applies to French partisans in defence and to a coalition
  // attack, without repeating the general figure here.
  EXPECT_DOUBLE_EQ(waterloo->AIAttackThreshold(*line), waterloo->HistoricalScenario::AIAttackThreshold(*line));
  Computer(AFR);
  waterloo->aiStrategies = {AIStrategy::Attack};
  EXPECT_DOUBLE_EQ(waterloo->AIAttackThreshold(*line), -0.5);
  waterloo->aiStrategies = {AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(waterloo->AIAttackThreshold(*partisan), waterloo->HistoricalScenario::AIAttackThreshold(*partisan));
}

TEST_F(WaterlooComputerTest, StrategicDestinations) {
  // One hedgehog of two hexes; these reappear at the end of the French destination lists below,
  // but not in those of the coalition.
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(std::vector<int>{2717, 2817})});
  Computer(PFR);
  Turn(5);
  // A French force in the Kingdom of Italy.
  auto murat = Place(Hex("Milan"), N::FR, 1);
  // The third destination is given only to a French force in Italian territory, so the test stops
  // if Milan should not lie there.
  ASSERT_TRUE(NationOf(N::It)->TerritoryContains(murat->hexNumber()));
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*murat),
            (std::vector<int>{Hex("Brussels"), Hex("Verdun"), Hex("Lyon"), 2717, 2817}));
  Turn(2);
  // The third entry depends on the turn: Milan in turn 2, Lyon in turn 5. Davout, who is not in
  // Italy, gets neither.
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*murat)[2], Hex("Milan"));
  auto davout = ForceOf(LeaderName::Davout);
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*davout),
            (std::vector<int>{Hex("Brussels"), Hex("Verdun"), 2717, 2817}));
  // An objective replaces the whole list, hedgehog hexes included.
  land_force_ai::SetAIObjective(*davout, 2918);
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*davout), std::vector<int>{2918});

  Computer(AFR);
  auto blucher = ForceOf(LeaderName::Blucher);
  // Lyon is the one listed city still missing from the coalition's hands; with it taken, only
  // Paris remains. Losing Milan brings that city back, ahead of Paris.
  Control("Lyon", AFR);
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*blucher), (std::vector<int>{Hex("Paris")}))
      << "every listed city held already";
  Control("Milan", PFR);
  EXPECT_EQ(waterloo->AIStrategicMove_DestinationHexes(*blucher), (std::vector<int>{Hex("Milan"), Hex("Paris")}));
  AIMoveManager::SetHedgehogs({});
}

TEST_F(WaterlooComputerTest, LondonShipsOneLeaderAndUpToTwoEnglishUnitsToThePortNearestParis) {
  Computer(AFR);
  const int london = Hex("London");
  // Empties London so that each stage knows exactly which English force can sail.
  auto clearLondon = [&] {
    for (const auto& force : ForcesAt(london)) GD::RemoveForceFromPlay(force);
  };
  clearLondon();
  // No English force in London: nothing sails.
  waterloo->AIScriptedMoves();
  // The log keeps growing through the test, so the checks that nothing sailed have to come before
  // the first sailing.
  EXPECT_FALSE(test_support::LogContains("Scripted naval move"));
  // Every port French: nothing sails either.
  auto small = Place(london, N::EN, 1);
  small->AddLandUnit(std::make_shared<Leader>(LeaderName::Lambda_EN));
  // Antwerp is opened again later, so the same force is seen to stay for want of a port and then
  // to sail.
  for (const char* port : {"Le Havre", "Boulogne", "Antwerp", "Amsterdam", "Cherbourg", "Calais", "Bremen"})
    Control(port, PFR);
  waterloo->AIScriptedMoves();
  EXPECT_EQ(Describe(*small), "1 EN I, Lambda_EN");
  EXPECT_FALSE(test_support::LogContains("Scripted naval move"));
  // Antwerp open again: the leader and the infantry sail together.
  Control("Antwerp", AFR);
  waterloo->AIScriptedMoves();
  EXPECT_TRUE(test_support::LogContains("Scripted naval move"));
  // The units pass to another force and leave this object empty, which is why the shipped force is
  // looked up by its leader below. Its description now starts with the leader, while the force in
  // London listed the infantry first.
  EXPECT_EQ(small->Count(), 0) << "both shipped";
  std::string shipped;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->HasLeader(LeaderName::Lambda_EN)) shipped = Describe(*force);
  EXPECT_EQ(shipped, "Lambda_EN, 1 EN I");
  // A larger London force ships at most two combat steps and ends the move of what stays.
  clearLondon();
  auto army = Place(london, N::EN, 5);
  test_support::SeedRandom(7);
  waterloo->AIScriptedMoves();
  // One or two of the five steps sail, so 4 or 3 remain; the range accepts either draw.
  EXPECT_GE(army->CombatSteps(false), 3);
  EXPECT_LE(army->CombatSteps(false), 4);
  EXPECT_TRUE(army->hasMoved);
}

// A French force holding Verdun whose only way forward is a hex worth 1 or less stays, and the
// battle's other forces examined after it stay too; examined before it, another force advances.
TEST_F(WaterlooComputerTest, AForceKeptOnVerdunEndsTheAdvanceAfterCombat) {
  Computer(PFR);
  Turn(4);
  AIMoveManager::SetHedgehogs({});
  const int verdun = Hex("Verdun");
  const auto strongholds = waterloo->StrongholdHexes();
  auto stronghold = [&](int hex) {
    return std::find(strongholds.begin(), strongholds.end(), hex) != strongholds.end();
  };
  int defence = -1;
  // The hex is searched for instead of being written down, so the test survives changes of terrain
  // or worth. A neighbour that is a stronghold, holds a city or is worth more than 1 would give
  // the keeper a reason to leave Verdun.
  for (int hex : Map()->LandHexesWithinRange(1, 1, verdun))
    if (!stronghold(hex) && !Map()->HasCity(hex) && waterloo->AICityValue(hex, PFR, false) <= 1 &&
        ForcesAt(hex).empty()) {
      defence = hex;
      break;
    }
  ASSERT_GT(defence, 0) << "a worthless hex beside Verdun";
  int other = -1;
  // The second force must touch the vacated hex without touching Verdun, hence the distance of
  // exactly 2.
  for (int hex : Map()->LandHexesWithinRange(1, 1, defence))
    if (hex != verdun && !stronghold(hex) && ForcesAt(hex).empty() && Map()->AirDistance(hex, verdun) == 2) {
      other = hex;
      break;
    }
  ASSERT_GT(other, 0);
  // The recording controller notes every advance as a line of text, which the loop reads after
  // each seed.
  auto moves = std::make_shared<forces_test::RecordingMoveController>();
  MoveManager::Install(moves);
  At<EndOfBattleRoundSegment>(PFR);
  for (const auto& force : ForcesAt(verdun)) GD::RemoveForceFromPlay(force);
  auto keeper = Place(verdun, N::FR, 2, true);
  auto mover = Place(other, N::FR, 2, true);
  auto enemy = Place(defence, N::PR, 1);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackHexNumber = verdun;
  battle->defenseHexNumber = defence;
  battle->attackerSide = PFR;
  battle->round = 1;
  battle->combatOccuredThisRound = true;
  GD::AddLandBattle(battle);
  // The battle number ties the three forces to the battle registered above; it has to equal the
  // battle's own number.
  for (const auto& force : {keeper, mover, enemy}) {
    force->battleNumber = 1;
    force->firstIntoBattle = true;
  }
  battle->AddVacatedHex(defence, AFR);
  // Both forces have the same single option, so only the order of examination can decide whether
  // an advance takes place.
  ASSERT_EQ(keeper->AdvanceAfterCombatOptions(), std::vector<int>{defence});
  ASSERT_EQ(mover->AdvanceAfterCombatOptions(), std::vector<int>{defence});
  // Counts over the whole log, which is not cleared between seeds; the loop therefore compares the
  // count before and after each run.
  auto count = [](const std::string& line) {
    auto lines = test_support::LoggedMessages();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(line) != std::string::npos; });
  };
  bool sawStop = false, sawAdvance = false;
  // The seed varies the order in which the forces are examined. Keeper first: no call is recorded.
  // Mover first: its advance is recorded, and then the keeper stops the step. Twelve seeds are
  // expected to produce both.
  for (int seed = 1; seed <= 12; ++seed) {
    test_support::SeedRandom(std::uint64_t(seed));
    moves->calls.clear();
    const auto ends = count("AI Advance after combat end");
    waterloo->AIAdvanceAfterCombat(battle.get());
    const bool advanced = !moves->calls.empty();
    // Whichever comes first, the keeper's stop ends the step before its end line.
    EXPECT_EQ(count("AI Advance after combat end"), ends) << "seed " << seed;
    // A call naming the keeper would mean that Verdun was abandoned, so the only text allowed is
    // the mover's number with the vacated hex.
    for (const auto& call : moves->calls)
      EXPECT_EQ(call, "advance " + std::to_string(mover->number) + " " + std::to_string(defence)) << "seed " << seed;
    (advanced ? sawAdvance : sawStop) = true;
  }
  EXPECT_TRUE(sawStop && sawAdvance) << "both orders came up";
  MoveManager::Install(nullptr);
}

TEST_F(WaterlooComputerTest, TheFrenchOpeningSendsTheFirstForceInParisNorthAndMuratToGenoa) {
  Computer(PFR);
  // The set-up must run before the scripted moves: it takes Napoleon's army out of Paris to 2717,
  // which leaves Davout as the first force there.
  waterloo->AISetUp(PFR);
  ASSERT_EQ(ForceOf(LeaderName::Napoleon)->hexNumber(), 2717);
  waterloo->AIScriptedMoves();
  // Only the departure is checked, not the hex reached, so the route may change without breaking
  // the test.
  EXPECT_NE(ForceOf(LeaderName::Davout)->hexNumber(), Hex("Paris")) << "Davout, first in Paris, marches";
  EXPECT_NE(ForceOf(LeaderName::Murat)->hexNumber(), Hex("Florence"));
  EXPECT_EQ(ForceOf(LeaderName::Napoleon)->hexNumber(), 2717);
}

TEST_F(WaterlooComputerTest, TheComputersSetUpMovesTheNicknamedForcesAndRedrawsThem) {
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  const auto before = ForcesByHex();
  waterloo->AISetUp(PFR);
  auto army = ForceOf(LeaderName::Napoleon);
  EXPECT_EQ(army->hexNumber(), 2717);
  EXPECT_EQ(ForcesAt(Hex("Paris")).size(), 1u) << "Davout stays alone in Paris";
  // Exactly one redraw, for the force that moved; a redraw of unmoved forces would lengthen the
  // list.
  EXPECT_EQ(display->synchronized, std::vector<std::shared_ptr<LandForce>>{army});
  EXPECT_EQ(ForcesAt(2717), std::vector<std::shared_ptr<LandForce>>{army}) << "the registry knows the new hex";
  int moved = 0;
  const auto after = ForcesByHex();
  // Compares the two snapshots entry by entry, which relies on the set-up neither adding nor
  // removing a force. A count of 1 shows that nothing but Napoleon's army moved.
  for (std::size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
  EXPECT_EQ(moved, 1);
  // The d10 is split in half: 1 and 5 send the force to 1527, 6 and 10 to 1528. The set-up is
  // repeated on the same game, so the force has to move back and forth between the two hexes.
  for (const auto& [roll, hex] : std::vector<std::pair<int, int>>{{5, 1527}, {6, 1528}, {1, 1527}, {10, 1528}}) {
    test_support::ScriptRolls({roll});
    waterloo->AISetUp(AFR);
    std::shared_ptr<LandForce> florence;
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->nickName == "Florence") florence = force;
    ASSERT_NE(florence, nullptr);
    EXPECT_EQ(florence->hexNumber(), hex) << "d10 " << roll;
    EXPECT_EQ(display->synchronized.back(), florence);
  }
  SceneViews::SetLandForceDisplay({});
}

}  // namespace
