// The computer opponent of 1814 on the map of Europe: the worth of Paris and of the cities on the
// road to it, the Paris ring under a scripted d4 and the zones by turn, garrisons, strategies,
// thresholds and the worth of partisans, and the destinations of forces without an objective.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForceAI.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBayFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

// Every test starts with the French computer on turn 1. A test that needs the other side's
// movement segment calls Computer first and AtTurn second, because AtTurn picks the segment by the
// side the computer plays at that moment.
class NapoleonAtBayComputerTest : public napoleon_at_bay_test::NapoleonAtBayTest {
 protected:
  void SetUp() override {
    NapoleonAtBayTest::SetUp();
    // This must come before AtTurn, which reads bay->aiSide to find the segment.
    Computer(PFR);
    AtTurn(1);
  }
  // The month of the turn, in the computer's movement segment.
  void AtTurn(int turn) {
    Turn(turn);
    auto sequence = GD::GameSequence();
    // The first movement segment of the computer's side is taken and the search stops there. If
    // none belongs to that side, the segment number stays as it was.
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == bay->aiSide) {
        sequence->segmentNumber = number;
        break;
      }
    // City values are cached, so a value worked out for an earlier turn must not be handed back
    // for this one.
    bay->ResetAICityValueCache();
  }
  // Neither overload clears the cache. AtTurn does so, and a test that changes control between two
  // readings on the same turn has to call the reset itself.
  int Value(int hex, SideType grabbing, bool siege = false) { return bay->AICityValue(hex, grabbing, siege); }
  int Value(const char* place, SideType grabbing, bool siege = false) { return Value(Hex(place), grabbing, siege); }
};

TEST_F(NapoleonAtBayComputerTest, ParisIsWorthMostToTheSideThatMustTakeItInTheLastMonth) {
  // The computer's turns left: 5 in January, 2 in April, 1 in May. Paris is a French supply city
  // and one of the cities worth 1 more while more than one turn is left.
  const int bridge = Map()->HasBridge(Hex("Paris")) ? 1 : 0;
  // The expected numbers below hold only while Paris is French, so the test stops here if the
  // setup differs.
  ASSERT_EQ(Map()->ControllingSide(Hex("Paris")), PFR);
  // Three readings of Paris per turn: grabbed by the French, the same under siege, and grabbed by
  // the coalition.
  struct Case {
    int turn;
    int held, heldSiege, taken;
  };
  // Leaving out the bridge, held reads 10 on each of these turns, heldSiege goes 9, 9, 9, 10 and
  // taken goes 12, 12, 22, 51. On turn 5 the bonus for having more than one turn left is gone, so
  // taken adds 1 to its 50 instead of 2. The bridge never counts under siege.
  for (const Case& c : std::vector<Case>{
           {1, 8 + 2 + bridge, 8 + 1, 10 + 2 + bridge},
           {3, 8 + 2 + bridge, 8 + 1, 10 + 2 + bridge},
           {4, 8 + 2 + bridge, 8 + 1, 20 + 2 + bridge},
           {5, 10 + bridge, 10, 50 + 1 + bridge},
       }) {
    AtTurn(c.turn);
    EXPECT_EQ(Value("Paris", PFR), c.held) << "turn " << c.turn;
    EXPECT_EQ(Value("Paris", PFR, true), c.heldSiege) << "turn " << c.turn << ": a siege of Paris loses nothing";
    EXPECT_EQ(Value("Paris", AFR), c.taken) << "turn " << c.turn;
  }
  // Elsewhere a siege costs 2 and the bridge, and the French supply point.
  AtTurn(2);
  const int lyonBridge = Map()->HasBridge(Hex("Lyon")) ? 1 : 0;
  // The difference is 3 without a bridge at Lyon and 4 with one; asking the map for the bridge
  // keeps the test independent of that detail.
  EXPECT_EQ(Value("Lyon", PFR) - Value("Lyon", PFR, true), 1 + lyonBridge + 2);
}

TEST_F(NapoleonAtBayComputerTest, BonusesOffTheCoalitionsHexesCountUpToTheirLastTurn) {
  struct Case {
    const char* place;
    int hex;
    int turn;
    int bonus;
  };
  // The rows of a place bracket the end of its bonus: Bayonne still has 2 on turn 3 and nothing on
  // turn 4. Namur goes down in two steps, 4, then 2, then 0.
  for (const Case& c : std::vector<Case>{{"Bayonne", 0, 3, 2},
                                         {"Bayonne", 0, 4, 0},
                                         {"Tours", 0, 4, 2},
                                         {"Tours", 0, 5, 0},
                                         {"Namur", 0, 2, 4},
                                         {"Namur", 0, 3, 2},
                                         {"Namur", 0, 4, 0},
                                         {"Verdun", 0, 2, 2},
                                         {"Verdun", 0, 3, 0},
                                         {"Strasbourg", 0, 1, 2},
                                         {"Strasbourg", 0, 2, 0},
                                         {"Rheims", 0, 3, 2},
                                         {"Rheims", 0, 4, 0},
                                         {"Amiens", 0, 4, 2},
                                         {"Amiens", 0, 5, 0}}) {
    AtTurn(c.turn);
    // A place name takes precedence; the number in the row is read only where the name is null.
    const int hex = c.place ? Hex(c.place) : c.hex;
    // Grabbed by the French under siege: the supply points stay out of the difference.
    Control(hex, PFR);
    // Control has changed since AtTurn emptied the cache. Without a reset before each reading, the
    // second could return the first one's value and the difference would be 0.
    bay->ResetAICityValueCache();
    const int french = Value(hex, PFR, true);
    Control(hex, AFR);
    bay->ResetAICityValueCache();
    const int coalition = Value(hex, PFR, true);
    // Whatever does not depend on who controls the hex cancels out in the subtraction, which
    // leaves the bonus alone.
    EXPECT_EQ(french - coalition, c.bonus) << (c.place ? c.place : std::to_string(hex)) << " turn " << c.turn;
  }
}

TEST_F(NapoleonAtBayComputerTest, TheNetherlandsCitiesAreWorthTwoMoreUntilTheirFlags) {
  AtTurn(3);
  Control("Amsterdam", PFR);
  for (const auto& [place, key] :
       {std::pair{"Amsterdam", NapoleonAtBay::AMSTERDAM}, std::pair{"Antwerp", NapoleonAtBay::ANTWERP},
        std::pair{"Brussels", NapoleonAtBay::BRUSSELS}}) {
    // The first reading is taken with no entry under the key and the second with one, so the
    // difference of 2 is due to the flag and nothing else.
    bay->events.erase(key);
    const int before = Value(place, AFR);
    bay->events[key] = "2";
    EXPECT_EQ(before - Value(place, AFR), 2) << place;
  }
  // On turn 1 the two hexes beside Amsterdam are worth one more.
  AtTurn(1);
  // The same hex is read on turns 1 and 2 for the same side, so the extra 1 comes from the turn.
  const int first = Value(3320, AFR);
  AtTurn(2);
  EXPECT_EQ(first - Value(3320, AFR), 1);
}

TEST_F(NapoleonAtBayComputerTest, ParisNeighboursAndThePyreneesByTurnAndSide) {
  const int neighbour = 2615;
  // The bonus tested here belongs to hexes next to Paris, so the adjacency of the chosen number is
  // confirmed first.
  ASSERT_EQ(Map()->AirDistance(neighbour, NapoleonAtBay::PARIS_HEX), 1);
  // The side is set before the turn, as AtTurn requires, and the hex is always valued as grabbed
  // by the coalition. Each call empties the cache through AtTurn, so a change of control made
  // between two calls is seen.
  auto valueAt = [&](SideType computer, int turn, int hex) {
    Computer(computer);
    AtTurn(turn);
    return Value(hex, AFR);
  };
  const int base = valueAt(PFR, 4, neighbour);
  EXPECT_EQ(valueAt(PFR, 5, neighbour), base + 2) << "the French computer in the last month";
  // The base was read with the French computer, yet the allied one is 2 above it on all five
  // turns. The value thus depends on the side the computer plays as well as on the side that grabs
  // the hex.
  for (int turn = 1; turn <= 5; ++turn) EXPECT_EQ(valueAt(AFR, turn, neighbour), base + 2) << "turn " << turn;
  // The Pyrenees count while the south-west holds, up to turn 3.
  const int pass = 1513;
  const int late = valueAt(PFR, 4, pass);
  EXPECT_EQ(valueAt(PFR, 3, pass), late + 2);
  // Turn 3 alone does not earn the bonus: with Toulouse lost, the pass falls back to its value of
  // turn 4.
  Control("Toulouse", AFR);
  EXPECT_EQ(valueAt(PFR, 3, pass), late);
}

TEST_F(NapoleonAtBayComputerTest, TheParisRingTurnsOnTheD4WithThreeHexesHeld) {
  const std::vector<int> ring = {2615, 2616, 2515, 2517, 2415, 2417};
  // The full ring without its two western hexes 2615 and 2515. The comparisons are of vectors, so
  // the order of the numbers counts in both lists.
  const std::vector<int> narrow = {2616, 2517, 2415, 2417};
  ASSERT_EQ(Map()->ControllingSide(Hex("Le Havre")), PFR);
  AtTurn(5);
  std::vector<std::shared_ptr<LandForce>> placed;
  // The forces stand on the first three hexes of the ring, 2615, 2616 and 2515, to give the three
  // held hexes on which the die roll depends.
  for (int i = 0; i < 3; ++i) placed.push_back(Place(ring[std::size_t(i)], N::PR, 1));
  for (int roll : {1, 2, 3}) {
    // One roll is scripted for one call of Zones. That none is left afterwards shows the die was
    // really thrown, and not that Paris came out for some other reason.
    test_support::ScriptRolls({roll});
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{{Hex("Paris")}})) << "d4 " << roll;
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  }
  test_support::ScriptRolls({4});
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{narrow})) << "a 4: the ring, and nothing else in turn 5";
  // The roll stays at 4, so the change from four hexes to six is due to Tours alone.
  Control("Tours", AFR);
  test_support::ScriptRolls({4});
  EXPECT_EQ(Zones().front(), ring) << "Tours lost: the western hexes stay in the ring";
  // Paris lost: no ring, no die, no zone in turn 5.
  Control("Paris", AFR);
  // Here the scripted roll must remain: one left afterwards proves that no die was thrown once
  // Paris was lost.
  test_support::ScriptRolls({1});
  EXPECT_TRUE(Zones().empty());
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
  // The unused roll is dropped so that it cannot feed a later throw.
  test_support::ScriptRolls({});
  Computer(AFR);
  AtTurn(5);
  EXPECT_TRUE(Zones().empty()) << "the allied computer has none in turn 5";
}

TEST_F(NapoleonAtBayComputerTest, ZonesByTurn) {
  const std::vector<int> champagne = {Hex("Amiens"), Hex("Rheims"), 2717, 2817};
  const std::vector<int> marne = {2519, 2618, 2518};
  // Both computers get the same zones on turns 1 to 3 from the opening position. The order of the
  // zones and of the hexes within each is part of the expectation.
  for (SideType side : {AFR, PFR}) {
    Computer(side);
    AtTurn(1);
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{{3219, 3220, Hex("Liege")}})) << EnumName(side);
    AtTurn(2);
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{
                           {3219, Hex("Liege"), Hex("Namur")}, {2619, 2710, Hex("Verdun")}, champagne, marne}))
        << EnumName(side);
    AtTurn(3);
    EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{champagne, marne})) << EnumName(side);
  }
  // The loop ended with the French computer on turn 3, so side and turn are set again before the
  // position is altered.
  Computer(AFR);
  AtTurn(2);
  Place(3219, N::PR, 1);
  Control("Rheims", AFR);
  // Compared with turn 2 above, the force on 3219 and the loss of Rheims change three zones: the
  // first becomes Antwerp, Brussels and Namur, the third moves on to 2615, 2616, 2617 and 2717,
  // and the fourth shrinks to 2517 and 2518. The zone around Verdun stays.
  EXPECT_EQ(
      Zones(),
      (std::vector<std::vector<int>>{
          H({"Antwerp", "Brussels", "Namur"}), {2619, 2710, Hex("Verdun")}, {2615, 2616, 2617, 2717}, {2517, 2518}}));
}

TEST_F(NapoleonAtBayComputerTest, GarrisonsOfEachSide) {
  AtTurn(1);
  auto french = bay->AIGarrisonNeeds();
  EXPECT_FALSE(french.contains(Hex("Paris"))) << "no Paris entry before turn 3";
  // The needs are a map from hex to strength, and at throws when a hex has no entry, so a missing
  // garrison fails the test as well as a wrong number.
  EXPECT_EQ(french.at(Hex("Rheims")), 2);
  EXPECT_EQ(french.at(Hex("Bayonne")), 1);
  Computer(AFR);
  AtTurn(1);
  auto allied = bay->AIGarrisonNeeds();
  EXPECT_EQ(allied.at(Hex("Paris")), 10);
  EXPECT_EQ(allied.at(Hex("Lyon")), 2);
  EXPECT_EQ(allied.at(Hex("Munich")), 1);
  EXPECT_EQ(allied.at(Hex("Bordeaux")), 1) << "every French city";
  EXPECT_FALSE(allied.contains(Hex("Bremen")));
  Control("Ulm", PFR);
  Control("Amsterdam", PFR);
  // The map fetched earlier is a snapshot, so the needs are asked for again after the two cities
  // change hands. Munich rises from 1 to 5, and Bremen, which had no entry, now needs 1.
  allied = bay->AIGarrisonNeeds();
  EXPECT_EQ(allied.at(Hex("Munich")), 5);
  EXPECT_EQ(allied.at(Hex("Bremen")), 1);
}

TEST_F(NapoleonAtBayComputerTest, StrategiesLimitsThresholdsAndPartisans) {
  for (const auto& [side, strategy] : {std::pair{PFR, AIStrategy::Defense}, std::pair{AFR, AIStrategy::Attack}}) {
    Computer(side);
    // Emptied first, so that the strategy found below was chosen by UpdateAIStrategy for this side
    // and is not left from the previous one.
    bay->aiStrategies.clear();
    bay->UpdateAIStrategy();
    EXPECT_EQ(bay->aiStrategies, std::vector<AIStrategy>{strategy}) << EnumName(side);
  }
  // The loop ended with the allied computer, so this first limit of 12 is the coalition's; the
  // French one below is half of it.
  EXPECT_EQ(bay->MaxLandAttacks(), 12);
  Computer(PFR);
  EXPECT_EQ(bay->MaxLandAttacks(), 6);
  EXPECT_DOUBLE_EQ(bay->AILossValue(*LandUnit::BuildLandUnit(N::FR, U::P), false), 0.1);
  // The qualified call runs the base class version directly, so this checks that infantry keeps
  // the general loss value while type P gets its own.
  EXPECT_DOUBLE_EQ(bay->AILossValue(*LandUnit::BuildLandUnit(N::FR, U::I), false),
                   bay->HistoricalScenario::AILossValue(*LandUnit::BuildLandUnit(N::FR, U::I), false));
  // Simulates an attack from Lyon on Geneva by a single unit, so two battles built this way for
  // one nation differ only in the unit type.
  auto attack = [](N nation, U type) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, Hex("Lyon"));
    LandForceGroup attackers;
    attackers.Add(force);
    return SimulatedLandBattle::Create(attackers, Hex("Geneva"), force->GetSide());
  };
  auto partisan = attack(N::FR, U::P);
  auto line = attack(N::FR, U::I);
  // Both battles are dereferenced below, so a missing one must end the test here.
  ASSERT_TRUE(partisan && line);
  // The strategy is set by hand because the threshold depends on it: under Defense the French
  // computer lowers it to -0.5 for the partisan and keeps the general one for the line.
  bay->aiStrategies = {AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(bay->AIAttackThreshold(*partisan), -0.5);
  EXPECT_DOUBLE_EQ(bay->AIAttackThreshold(*line), bay->HistoricalScenario::AIAttackThreshold(*line));
  Computer(AFR);
  // For the allied computer the strategy decides: under Attack even the line battle gets -0.5, and
  // under Defense the partisan has no privilege.
  bay->aiStrategies = {AIStrategy::Attack};
  EXPECT_DOUBLE_EQ(bay->AIAttackThreshold(*line), -0.5);
  bay->aiStrategies = {AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(bay->AIAttackThreshold(*partisan), bay->HistoricalScenario::AIAttackThreshold(*partisan));
  // England's generals keep out of Barcelona.
  Leader hill(LeaderName::Hill);
  Leader cuesta(LeaderName::Cuesta);
  // The penalty needs both the leader and the city: Hill scores 0 for London, and Cuesta scores 0
  // for Barcelona.
  EXPECT_DOUBLE_EQ(bay->AILeaderMoveMinorScore(hill, Hex("Barcelona")), -100);
  EXPECT_DOUBLE_EQ(bay->AILeaderMoveMinorScore(hill, Hex("London")), 0);
  EXPECT_DOUBLE_EQ(bay->AILeaderMoveMinorScore(cuesta, Hex("Barcelona")), 0);
}

TEST_F(NapoleonAtBayComputerTest, StrategicDestinations) {
  // The hedgehogs are static state of the move manager, outside the scenario, which is why the
  // test empties them again at its end. Their hexes close the French destination lists below.
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(std::vector<int>{2717, 2817})});
  auto eugene = ForceOf(LeaderName::Eugene);
  // Eugene is given a city of his own, which varies by turn, while he stands in the territory of
  // It. Napoleon's list further down has no such city.
  ASSERT_TRUE(NationOf(N::It)->TerritoryContains(eugene->hexNumber()));
  for (const auto& [turn, city] :
       {std::pair{1, "Milan"}, std::pair{2, "Lyon"}, std::pair{4, "Lyon"}, std::pair{5, "Paris"}}) {
    AtTurn(turn);
    EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*eugene),
              (std::vector<int>{Hex("Brussels"), Hex("Verdun"), Hex(city), 2717, 2817}))
        << "turn " << turn;
  }
  auto napoleon = ForceOf(LeaderName::Napoleon);
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*napoleon),
            (std::vector<int>{Hex("Brussels"), Hex("Verdun"), 2717, 2817}));
  // An objective replaces the whole list: the cities and the hedgehog hexes give way to the single
  // hex 2918.
  land_force_ai::SetAIObjective(*napoleon, 2918);
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*napoleon), std::vector<int>{2918});

  Computer(AFR);
  // English cavalry rides for the Portuguese general, Spanish cavalry for Cuesta, wherever they are.
  auto english = Place(Hex("Bordeaux"), N::EN, 1, false, U::C);
  // Both cavalry forces stand in Bordeaux, so their different destinations come from their
  // nations.
  auto spanish = Place(Hex("Bordeaux"), N::SP, 1, false, U::C);
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*english), std::vector<int>{Hex("San Sebastian")});
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*spanish), std::vector<int>{Hex("Barcelona")});
  auto portuguese = GD::FindLeader(LeaderName::Lambda_Pt)->FindForce();
  // With the general's force out of play the English have nobody to ride for and fall back on the
  // cities, while the Spanish destination is unaffected.
  GD::RemoveForceFromPlay(portuguese);
  auto cities = H({"Lyon", "Munich", "Munster", "Barcelona", "San Sebastian", "Antwerp", "Paris"});
  // Cities the coalition already controls drop out, except Paris, which stays whoever holds it.
  // Erasing keeps the order of the rest, and the order is compared. The hedgehog hexes, though
  // still set, are not part of this list.
  std::erase_if(cities, [&](int hex) { return hex != Hex("Paris") && Map()->ControllingSide(hex) == AFR; });
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*english), cities) << "Lambda_Pt gone: the city list";
  EXPECT_EQ(bay->AIStrategicMove_DestinationHexes(*spanish), std::vector<int>{Hex("Barcelona")});
  AIMoveManager::SetHedgehogs({});
}

TEST_F(NapoleonAtBayComputerTest, StrongholdsAreTheCitiesTheZonesAndThePyrenees) {
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(std::vector<int>{2717})});
  // The expected order is the six cities, then the hedgehog's hex, then the seven Pyrenees hexes
  // from 1511 to 1517 inclusive. The position is that of the fixture: French computer, turn 1.
  auto expected = H({"Toulouse", "Amsterdam", "Bayonne", "Rheims", "Lyon", "Paris"});
  expected.push_back(2717);
  for (int hex = 1511; hex <= 1517; ++hex) expected.push_back(hex);
  EXPECT_EQ(bay->StrongholdHexes(), expected);
  AIMoveManager::SetHedgehogs({});
}

}  // namespace
