// The computer's knowledge of the Polish war: the scripted opening under scripted dice, its
// mobilisation, city values, garrisons, destinations, production and the placement of partisans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/ComputerMovement.h"
#include "forces/LandForceAI.h"
#include "forces/MoveOption.h"
#include "infra/Constants.h"
#include "scenario/Hedgehog.h"
#include "scenario/MapLocation.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/KosciuszkoComputerHooks.h"
#include "scenarios/early/KosciuszkoFixture.h"
#include "state/Nation.h"
#include "support/FakeComputerMovement.h"

namespace {

using C = Constants;
using y1792_test::Year1792Test;
using Hooks = KosciuszkoComputerHooks;
using test_support::ScriptRolls;
using U = LandUnitType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Each test starts its own game with PlayAgainst, sets up the board and then calls the scenario's
// computer functions directly, so no turn sequence has to be played to reach them.
class KosciuszkoComputerTest : public Year1792Test {
 protected:
  // The installed ComputerMovement is global, so it is taken out before the base class tears the
  // game down; otherwise the fake options of one test would still be there for the next.
  void TearDown() override {
    ComputerMovement::Install(nullptr);
    Year1792Test::TearDown();
  }
  // Starts a fresh game with the given side played by the computer. A second call within a test
  // replaces the game, so pointers to forces and to the earlier scenario must be fetched again.
  // SideType::None gets segment 1570, as ProFrench does.
  std::shared_ptr<Kosciuszko> PlayAgainst(SideType computer) {
    auto scenario = Play<Kosciuszko>({}, computer);
    SetSegmentNumber(computer == AFR ? 2570 : 1570);
    return scenario;
  }
  // The computer's cached move options: every scripted destination within a plain move.
  void CacheScriptedDestinations() {
    // The fake offers these five hexes and no others, so a scripted move to a new destination
    // needs its hex added here. One call serves several games: the first test starts a second game
    // without installing it again.
    auto movement = std::make_shared<test_support::FakeComputerMovement>();
    for (int hex : {Hex(C::City_Vilna), Hex(C::City_BrestLitovsk), 3342, 3336, Hex(C::City_Riga)})
      movement->options.push_back(std::make_shared<MoveOption>(hex, 1, CellMoveStatusType::MoveOK));
    ComputerMovement::Install(movement);
  }
  // Adds up the combat steps of all forces on the place and gives 0 when there are none. Tests
  // compare it before and after a move, because the destination may already hold troops.
  static int Steps(std::string_view place) {
    int steps = 0;
    for (const auto& force : ForcesAt(place)) steps += force->CombatSteps(false);
    return steps;
  }
};

// The two games stand on either side of the threshold: a percentile of 25 keeps Poniatowski at
// Minsk to mobilise, 26 sends him off. The dice must be listed in the order the script draws them.
TEST_F(KosciuszkoComputerTest, APercentileOf25MobilisesMinskAnd26MarchesItToVilna) {
  CacheScriptedDestinations();
  auto scenario = PlayAgainst(PFR);
  int vilnaBefore = Steps(C::City_Vilna);
  // The percentile, then the mobilisation dice of Minsk (if any), Grodno, Brest-Litovsk and Cracow.
  ScriptRolls({25, 6, 1, 1, 1});
  scenario->AIScriptedMoves();
  EXPECT_EQ(ForcesAt(C::City_Minsk).size(), 2u) << "Poniatowski calls up one infantry unit";
  EXPECT_EQ(Steps(C::City_Vilna), vilnaBefore);

  // A new game is needed because the first opening has already moved and mobilised the forces.
  scenario = PlayAgainst(PFR);
  // One die fewer than before: the Minsk force marches instead of mobilising, so after the
  // percentile only Grodno, Brest-Litovsk and Cracow roll, and each 1 fails.
  ScriptRolls({26, 1, 1, 1});
  scenario->AIScriptedMoves();
  EXPECT_TRUE(ForcesAt(C::City_Minsk).empty());
  // The marching force is expected last in the list, behind whatever stood at Vilna from the
  // start.
  auto vilna = ForcesAt(C::City_Vilna);
  ASSERT_FALSE(vilna.empty());
  EXPECT_TRUE(vilna.back()->HasLeader(LeaderName::Poniatowski));
  EXPECT_LE(vilna.back()->BestLeader()->MovementAllowanceRemaining(), 0) << "it ends its move, leaders included";
}

TEST_F(KosciuszkoComputerTest, TheCracowCavalryIsDetachedBeforeTheForceMobilisesAndTheRestMoves) {
  CacheScriptedDestinations();
  auto scenario = PlayAgainst(PFR);
  ScriptRolls({26, 1, 1, 1});
  scenario->AIScriptedMoves();
  auto cracow = ForcesAt(C::City_Cracow);
  // Two forces are the leader's and the detached cavalry. A successful mobilisation would add
  // another, as the 6 does at Minsk, so the last die has to be a failing 1 for this count to hold.
  ASSERT_EQ(cracow.size(), 2u);
  EXPECT_TRUE(cracow[0]->HasLeader());
  EXPECT_EQ(cracow[0]->CombatSteps(U::C, false), 0);
  EXPECT_EQ(cracow[1]->Count(), 1);
  EXPECT_EQ(cracow[1]->CombatSteps(U::C, false), 1);
  EXPECT_TRUE(cracow[0]->hasMobilized) << "the roll of 1 failed, the force still counts as mobilised";
  EXPECT_TRUE(ForcesAt(C::City_Warsaw).empty()) << "Warsaw's force marched to Brest-Litovsk";
  EXPECT_FALSE(ForcesAt(3342).empty());
  EXPECT_FALSE(ForcesAt(3336).empty());
}

// The Minsk force is checked before any die is drawn. The scripted 1 is still unused at the end,
// and the unchanged number of forces shows that no other city mobilised either.
TEST_F(KosciuszkoComputerTest, WithoutAForceAtMinskThePolishOpeningDoesNothing) {
  auto scenario = PlayAgainst(PFR);
  for (const auto& force : ForcesAt(C::City_Minsk)) GD::RemoveForceFromPlay(force);
  int forces = GD::GetForces(false).Count();
  ScriptRolls({1});
  scenario->AIScriptedMoves();
  EXPECT_EQ(GD::GetForces(false).Count(), forces);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
  EXPECT_EQ(ForcesAt(C::City_Warsaw).size(), 1u);
}

// The Pskov force splits: one cavalry step stays and three steps reach Riga, which is why Riga is
// measured before the opening. No dice are scripted for the Russian side.
TEST_F(KosciuszkoComputerTest, TheRussianOpeningSendsPskovToRigaLeavingOneCavalryBehind) {
  CacheScriptedDestinations();
  auto scenario = PlayAgainst(AFR);
  int riga = Steps(C::City_Riga);
  scenario->AIScriptedMoves();
  auto pskov = ForcesAt(C::City_Pskov);
  ASSERT_EQ(pskov.size(), 1u);
  EXPECT_EQ(pskov[0]->Count(), 1);
  EXPECT_EQ(pskov[0]->CombatSteps(U::C, false), 1);
  EXPECT_EQ(Steps(C::City_Riga), riga + 3);
  auto moscow = ForcesAt(C::City_Moscow);
  ASSERT_EQ(moscow.size(), 1u);
  for (const auto& unit : *moscow[0]->landUnits()) {
    // A force's land units include its leaders, so they are filtered out here; only the combat
    // units have used up their movement.
    if (unit->IsCombat()) {
      EXPECT_LE(unit->MovementAllowanceRemaining(), 0);
    }
  }
  EXPECT_GT(moscow[0]->BestLeader()->MovementAllowanceRemaining(), 0) << "leaders keep their movement";
}

// The first die decides whether the computer tries at all, the second whether the attempt
// succeeds. With 2 steps at Warsaw a 3 is enough and a 2 is not. In the last case even a 10 does
// nothing, as the Polish force does not belong to a Russian computer.
TEST_F(KosciuszkoComputerTest, ComputerMobilisationRollsATenSidedDieAboveTheStepsOnTheHex) {
  struct Case {
    SideType computer;
    int d10;
    bool mobilised;
  };
  for (const Case& c : std::vector<Case>{{PFR, 3, true}, {PFR, 2, false}, {AFR, 10, false}}) {
    PlayAgainst(c.computer);
    ClearMap();
    // PlayAgainst would leave the Russian case in segment 2570; all three cases are to run in the
    // same segment, so that only the side and the die differ.
    SetSegmentNumber(1570);
    auto force = Place(C::City_Warsaw, NationType::Po, U::I, 2, {LeaderName::Lambda_Po_A});
    // With a single step on its hex, Posen would pass the first die in each case, so it is the
    // leader that keeps this force from trying.
    Place(C::City_Posen, NationType::Po, U::I, 1, {LeaderName::Poniatowski});
    ScriptRolls({c.d10, 6});
    GD::scenario()->AIMobilize();
    // A failed attempt also sets hasMobilized, as the Cracow test shows, so false here means that
    // no attempt was made.
    EXPECT_EQ(force->hasMobilized, c.mobilised) << c.d10;
    EXPECT_EQ(ForcesAt(C::City_Warsaw).size(), c.mobilised ? 2u : 1u) << c.d10;
    EXPECT_FALSE(ForcesAt(C::City_Posen)[0]->hasMobilized) << "a rated leader does not try";
    // When the first die fails, the 6 is left over; the script is emptied so that it cannot reach
    // later rolls.
    test_support::ScriptRolls({});
  }
}

TEST_F(KosciuszkoComputerTest, WarsawIsWorthMoreAsTheEndNearsOrWhenItDecidesTheGame) {
  auto scenario = PlayAgainst(PFR);
  SetSegmentNumber(1100);
  int warsaw = Hex(C::City_Warsaw);
  struct Case {
    int month;
    int lost;
    int value;
  };
  // With no city lost, Warsaw's value climbs from 5 in October to 10 in November and 25 in
  // December. In June it is 5 with one city lost, but 50 with three lost.
  for (const Case& c : std::vector<Case>{{6, 3, 50}, {12, 0, 25}, {11, 0, 10}, {10, 0, 5}, {6, 1, 5}}) {
    SetMonth(1792, c.month);
    std::vector<std::string_view> cities{C::City_Posen, C::City_Grodno, C::City_Minsk, C::City_BrestLitovsk,
                                         C::City_Cracow};
    // Sets all five cities each time, so no case inherits the losses of the one before. With lost
    // = 3, Posen, Grodno and Minsk are Russian and the other two Polish.
    for (int i = 0; i < 5; ++i) Control(cities[std::size_t(i)], i < c.lost ? AFR : PFR);
    EXPECT_EQ(scenario->AICityValue(warsaw, PFR, false), c.value) << c.month << " with " << c.lost << " lost";
  }
  SetMonth(1792, 6);
  // The last case left Posen in Russian hands; the plain city values below need it Polish again.
  for (std::string_view city : {C::City_Posen, C::City_Grodno, C::City_Minsk}) Control(city, PFR);
  EXPECT_EQ(scenario->AICityValue(Hex(C::City_Riga), AFR, true), 2);
  EXPECT_EQ(scenario->AICityValue(Hex(C::City_Posen), PFR, false), 3);
  EXPECT_EQ(scenario->AICityValue(Hex(C::City_Pinsk), PFR, false), 0);
  SetMonth(1792, 12);
  EXPECT_EQ(scenario->AICityValue(Hex(C::City_Pinsk), PFR, false), 0) << "worth nothing whatever the turns left";
  Control(C::City_Warsaw, AFR);
  // Together with Warsaw this makes three Polish cities lost, which lifts Cracow to 30 in June,
  // well before the closing months.
  for (int i = 0; i < 2; ++i) Control(std::vector<std::string_view>{C::City_Posen, C::City_Grodno}[i], AFR);
  SetMonth(1792, 6);
  EXPECT_EQ(scenario->AICityValue(Hex(C::City_Cracow), PFR, false), 30) << "one of the last Polish cities";
}

TEST_F(KosciuszkoComputerTest, GarrisonNeedsFollowTheComputersSideAndTheDanger) {
  auto scenario = PlayAgainst(AFR);
  ClearMap();
  // A garrison no enemy threatens keeps its city out of danger.
  for (std::string_view city : {C::City_Warsaw, C::City_Kiev}) {
    Control(city, AFR);
    Place(city, NationType::RU, U::I, 3);
  }
  auto needs = scenario->AIGarrisonNeeds();
  EXPECT_EQ(needs.at(Hex(C::City_Warsaw)), 2);
  EXPECT_EQ(needs.at(Hex(C::City_Vilna)), 1);
  EXPECT_FALSE(needs.contains(Hex(C::City_Kiev))) << "Kiev needs a garrison only when endangered";
  // Surrounds the city with stacks of 6 against its garrison of 3. The same leader may stand on
  // several hexes at once here, as only the danger to the city matters.
  for (int hex : GD::map()->LandHexesWithinRange(1, 1, Hex(C::City_Warsaw)))
    Place(hex, NationType::Po, U::I, 6, {LeaderName::Kosciuszko});
  for (int hex : GD::map()->LandHexesWithinRange(1, 1, Hex(C::City_Kiev)))
    Place(hex, NationType::Po, U::I, 6, {LeaderName::Poniatowski});
  // Makes sure the ring really endangers Warsaw before the higher needs are checked: Warsaw rises
  // from 2 to 5, and Kiev, absent from the first list, now asks for 2.
  ASSERT_TRUE(Hooks::IsCityEndangered(*scenario, C::City_Warsaw));
  needs = scenario->AIGarrisonNeeds();
  EXPECT_EQ(needs.at(Hex(C::City_Warsaw)), 5);
  EXPECT_EQ(needs.at(Hex(C::City_Kiev)), 2);
  EXPECT_TRUE(scenario->Hedgehogs().empty()) << "zones only for a computer-played Poland";

  // With no side played by the computer the list of needs is empty, not merely lower.
  PlayAgainst(SideType::None);
  EXPECT_TRUE(GD::scenario()->AIGarrisonNeeds().empty());
}

TEST_F(KosciuszkoComputerTest, APolishComputerKeepsZonesAroundEndangeredCities) {
  auto scenario = PlayAgainst(PFR);
  ClearMap();
  // Garrisons come first because an empty city could count as endangered and bring a zone of its
  // own; with these in place there is none.
  for (std::string_view city : {C::City_Vilna, C::City_BrestLitovsk, C::City_Grodno, C::City_Cracow, C::City_Warsaw})
    Place(city, NationType::Po, U::I, 3);
  EXPECT_TRUE(scenario->Hedgehogs().empty());
  EXPECT_EQ(scenario->AIGarrisonNeeds().at(Hex(C::City_Warsaw)), 1);
  for (int hex : GD::map()->LandHexesWithinRange(1, 1, Hex(C::City_Warsaw)))
    Place(hex, NationType::RU, U::I, 6, {LeaderName::Kutuzov});
  auto zones = scenario->Hedgehogs();
  ASSERT_FALSE(zones.empty());
  EXPECT_EQ(zones.back()->AllHexes(), (std::vector<int>{3236, 3237})) << "Warsaw's zone lies before the city";
  EXPECT_EQ(zones.back()->Size(3236), SizeType::M);
  // The need rises from 1 to 8 once the Russian ring stands around Warsaw.
  EXPECT_EQ(scenario->AIGarrisonNeeds().at(Hex(C::City_Warsaw)), 8);
}

TEST_F(KosciuszkoComputerTest, DestinationsOfForcesWithoutObjective) {
  auto scenario = PlayAgainst(AFR);
  auto moscow = ForcesAt(C::City_Moscow).at(0);
  // The expected lists are compared as vectors, so the order of the destinations counts as well as
  // their content.
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*moscow), std::vector<int>{}) << "Russia holds Smolensk";
  // Smolensk stays Polish for the rest of the test: it heads the Kiev force's list and is missing
  // from that of the Polish force at Minsk.
  Control(C::City_Smolensk, PFR);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*moscow), std::vector<int>{Hex(C::City_Smolensk)});
  auto kiev = ForcesAt(C::City_Kiev).at(0);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*kiev),
            (std::vector<int>{Hex(C::City_Smolensk), Hex(C::City_Minsk), Hex(C::City_Vilna), Hex(C::City_Warsaw),
                              Hex(C::City_Grodno), Hex(C::City_BrestLitovsk), Hex(C::City_Cracow)}));
  // A set objective replaces the whole list, even with several cities still to be taken.
  land_force_ai::SetAIObjective(*kiev, 1234);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*kiev), std::vector<int>{1234});
  auto minsk = ForcesAt(C::City_Minsk).at(0);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*minsk),
            (std::vector<int>{Hex(C::City_Riga), Hex(C::City_Kiev)}))
      << "Smolensk is Polish now; no zones for a Russian computer";
}

TEST_F(KosciuszkoComputerTest, RussianLeadersMeetReinforcementsAtTheRearOnlyNearTheEnd) {
  auto scenario = PlayAgainst(AFR);
  SetSegmentNumber(1100);
  struct Case {
    int month;
    std::string_view city;
    bool use;
  };
  // Pairs of cases mark the first month that counts: September for Kiev, October for Riga,
  // November for Smolensk. St. Petersburg is refused even in December, while Warsaw is accepted as
  // early as May.
  for (const Case& c : std::vector<Case>{{12, C::City_StPetersburg, false},
                                         {6, C::City_Moscow, false},
                                         {9, C::City_Kiev, true},
                                         {8, C::City_Kiev, false},
                                         {10, C::City_Riga, true},
                                         {9, C::City_Riga, false},
                                         {11, C::City_Smolensk, true},
                                         {10, C::City_Smolensk, false},
                                         {5, C::City_Warsaw, true}}) {
    SetMonth(1792, c.month);
    EXPECT_EQ(scenario->AILeaderMoveUseReinforcement(Hex(c.city)), c.use) << c.city << " in month " << c.month;
  }
  auto pole = std::make_shared<Leader>(LeaderName::Poniatowski);
  EXPECT_EQ(scenario->AILeaderMoveMinorScore(*pole, Hex(C::City_Warsaw)), 1);
  EXPECT_EQ(scenario->AILeaderMoveMinorScore(*pole, 3338), 0);
  EXPECT_EQ(scenario->AILeaderMoveMinorScore(*std::make_shared<Leader>(LeaderName::Kutuzov), Hex(C::City_Warsaw)), 0);
}

TEST_F(KosciuszkoComputerTest, NoProductionInMay1792ThenTwoPointsForPolandAndFourForRussia) {
  auto scenario = PlayAgainst(PFR);
  EXPECT_EQ(Hooks::AIProductionPoints(PFR), 0);
  auto may = scenario->AIGenerateProduction();
  // Without points there is still one reinforcement, with an empty stack. That differs from a side
  // without a production city, which gets an empty list further down.
  ASSERT_EQ(may.size(), 1u);
  EXPECT_EQ(may[0]->stacks.at(0)->Count(), 0);
  EXPECT_EQ(InPool(NationType::Po, U::I), 5);
  SetMonth(1792, 6);
  EXPECT_EQ(Hooks::AIProductionPoints(PFR), 2);
  EXPECT_EQ(Hooks::AIProductionPoints(AFR), 4);
  auto june = scenario->AIGenerateProduction();
  ASSERT_EQ(june.size(), 1u);
  double cost = 0;
  for (const auto& unit : *june[0]->stacks.at(0)) cost += unit->ProductionCost();
  EXPECT_LE(cost, 2);
  // Holds only if the computer buys nothing but infantry: two units bought would leave 3 of the 5,
  // while a unit of another type would raise the count without lowering this pool.
  EXPECT_EQ(InPool(NationType::Po, U::I), 5 - june[0]->stacks.at(0)->Count()) << "taken from the pool at once";
  EXPECT_EQ(june[0]->type, ReinforcementType::Replacement);
  EXPECT_EQ(june[0]->locations->Hexes(PFR, {1792, 6}), std::vector<int>{Hex(C::City_Warsaw)});
  auto potential = scenario->AIPotentialSPFromProduction();
  EXPECT_EQ(potential.at({Hex(C::City_Warsaw), NationType::Po}), 2);
  Control(C::City_Warsaw, AFR);
  // Production falls back from Warsaw to Cracow; once both are lost, the Polish side has nowhere
  // left to produce.
  EXPECT_EQ(Hooks::AIPreferredProductionCity(PFR), Hex(C::City_Cracow));
  Control(C::City_Cracow, AFR);
  EXPECT_TRUE(scenario->AIGenerateProduction().empty());
  EXPECT_TRUE(scenario->AIPotentialSPFromProduction().empty());
  Control(C::City_Smolensk, PFR);
  EXPECT_EQ(Hooks::AIPreferredProductionCity(AFR), Hex(C::City_Riga));
}

TEST_F(KosciuszkoComputerTest, SmallWeightsOfTheComputer) {
  auto scenario = PlayAgainst(PFR);
  EXPECT_EQ(scenario->AIAllianceVPCity(PFR, Hex(C::City_Warsaw)), 2);
  EXPECT_EQ(scenario->AIAllianceVPCity(PFR, Hex(C::City_Riga)), 1);
  EXPECT_EQ(scenario->AIAllianceVPCity(AFR, Hex(C::City_Riga)), 0);
  EXPECT_EQ(scenario->AIAllianceVictoryMaxValue(AFR), 2);
  // The flag raises the maximum from 2 to 10 for the Russian side only; the Polish value stays at
  // 2.
  scenario->allianceSeven = 1;
  EXPECT_EQ(scenario->AIAllianceVictoryMaxValue(AFR), 10);
  EXPECT_EQ(scenario->AIAllianceVictoryMaxValue(PFR), 2);
  EXPECT_DOUBLE_EQ(scenario->AILossValue(*LandUnit::BuildLandUnit(NationType::Po, U::P), false), 0.1);
  EXPECT_DOUBLE_EQ(scenario->AILossValue(*LandUnit::BuildLandUnit(NationType::Po, U::I), false), -1);
  // The Polish size is asked for before any die is scripted; the Russian one is asked for under a
  // scripted 2.
  EXPECT_EQ(scenario->AISupplyDepotSize(PFR), 1);
  ScriptRolls({2});
  EXPECT_EQ(scenario->AISupplyDepotSize(AFR), 2);
}

// Adds partisan reinforcements to the setup above. The tests read single scores through the hooks,
// then check which hex DefaultReinforcementLocation makes of them.
class KosciuszkoPartisanTest : public KosciuszkoComputerTest {
 protected:
  // The July partisans of a computer-played Poland, placed at the listed hexes only.
  std::shared_ptr<Reinforcement> Partisans(std::vector<int> hexes) {
    auto stack = LandUnit::BuildLandUnits(NationType::Po, U::P, 2);
    return Reinforcement::Schedule(1792, 7, {stack}, std::make_shared<MapLocationHexes>(std::move(hexes)),
                                   ReinforcementType::Scheduled);
  }
};

// The score is a city bonus less the distance to the nearest Russian force, with 9999 standing in
// for the distance when there is none. A Russian-held Riga gives 3, Pinsk or Vilna 1 and an open
// hex 0.
TEST_F(KosciuszkoPartisanTest, ScoresStartFromRussianCitiesAndFallWithTheDistanceToTheNearestRussians) {
  auto scenario = PlayAgainst(PFR);
  ClearMap();
  int plain = 3338, riga = Hex(C::City_Riga);
  EXPECT_EQ(Hooks::PartisanScore(plain), -9999) << "no Russian force anywhere";
  Control(riga, AFR);
  EXPECT_EQ(Hooks::PartisanScore(riga), 3 - 9999);
  Control(C::City_Pinsk, AFR);
  EXPECT_EQ(Hooks::PartisanScore(Hex(C::City_Pinsk)), 1 - 9999);
  // A Russian force 4 hexes from both.
  int far = -1;
  // Looks for a hex at distance 4 from both cities, so that the distance cancels out and the
  // difference of 2 comes from the bonuses alone: 3 - 4 = -1 for Riga, 1 - 4 = -3 for Vilna.
  for (int hex : GD::map()->LandHexesWithinRange(4, 4, riga))
    if (GD::map()->AirDistance(hex, Hex(C::City_Vilna)) == 4) far = hex;
  // Stops the test if no such hex exists, before a force is placed on hex -1.
  ASSERT_GE(far, 0);
  Place(far, NationType::RU, U::I, 2);
  Control(C::City_Vilna, AFR);
  EXPECT_EQ(Hooks::PartisanScore(riga) - Hooks::PartisanScore(Hex(C::City_Vilna)), 2)
      << "Riga (an alliance city, 3) and Vilna (a plain Russian city, 1) at the same distance";
  EXPECT_EQ(Hooks::PartisanScore(Hex(C::City_Vilna)), 1 - 4);
}

TEST_F(KosciuszkoPartisanTest, RussiansCloseByAddForEveryQuietHexAround) {
  PlayAgainst(PFR);
  ClearMap();
  int hex = 3338;
  ASSERT_FALSE(GD::map()->HasCity(hex));
  auto around = GD::map()->LandHexesWithinRange(1, 2, hex);
  Place(around.at(0), NationType::RU, U::I, 3);
  // Each hex within two counts 2 and no distance is taken off. If all 18 hexes around are land,
  // the score is 36, and it drops to 34 once one of them holds four forces.
  EXPECT_EQ(Hooks::PartisanScore(hex), 2 * int(around.size())) << "fewer than two Russian forces on every hex";
  Place(around.at(0), NationType::RU, U::I, 1);
  EXPECT_EQ(Hooks::PartisanScore(hex), 2 * int(around.size())) << "two or three forces on a hex without a city";
  Place(around.at(0), NationType::RU, U::I, 1);
  Place(around.at(0), NationType::RU, U::I, 1);
  EXPECT_EQ(Hooks::PartisanScore(hex), 2 * int(around.size()) - 2) << "four forces add nothing";
}

TEST_F(KosciuszkoPartisanTest, PartisansGoToTheBestHexEvenWhenEveryScoreIsNegative) {
  auto scenario = PlayAgainst(PFR);
  ClearMap();
  int near = 3338, farther = 3336;
  Place(Hex(C::City_Minsk), NationType::RU, U::I, 2);
  ASSERT_LT(GD::map()->AirDistance(near, Hex(C::City_Minsk)), GD::map()->AirDistance(farther, Hex(C::City_Minsk)));
  // At three hexes or more the Russians are outside the two-hex range of the previous test, so
  // both scores are plain negative distances and the nearer hex wins by being less negative.
  ASSERT_GE(GD::map()->AirDistance(near, Hex(C::City_Minsk)), 3);
  // The candidates are shuffled, so one correct answer could be luck. The farther hex is also
  // listed first, so simply taking the first one would fail.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(scenario->DefaultReinforcementLocation(*Partisans({farther, near})), near) << "whatever the shuffle";
}

TEST_F(KosciuszkoPartisanTest, WithoutAnyRussianStepOnlyARussianHeldCityBeatsTheBasePlacement) {
  auto scenario = PlayAgainst(PFR);
  ClearMap();
  Control(C::City_Pinsk, AFR);
  int pinsk = Hex(C::City_Pinsk), plain = 3338;
  // Pinsk scores 1 - 9999 = -9998, which just beats the -9999 of the open hex.
  EXPECT_EQ(scenario->DefaultReinforcementLocation(*Partisans({plain, pinsk})), pinsk);
  // Without the city every hex scores -9999: the base placement draws one of the location's hexes.
  int placed = scenario->DefaultReinforcementLocation(*Partisans({plain, 3336}));
  // The draw is not scripted here, so either hex is right.
  EXPECT_TRUE(placed == plain || placed == 3336) << placed;
}

TEST_F(KosciuszkoPartisanTest, OtherReinforcementsAndAHumanPolandUseTheBasePlacement) {
  auto scenario = PlayAgainst(AFR);
  ClearMap();
  Control(C::City_Pinsk, AFR);
  // The scripted 1 makes the base placement take the first hex listed. By score Pinsk would have
  // won, so 3338 shows that the scores were not used.
  ScriptRolls({1});
  EXPECT_EQ(scenario->DefaultReinforcementLocation(*Partisans({3338, Hex(C::City_Pinsk)})), 3338);
  scenario = PlayAgainst(PFR);
  ClearMap();
  Control(C::City_Pinsk, AFR);
  // Same month, hexes and kind of reinforcement as the partisans, but infantry: with Poland now
  // played by the computer, the unit type alone leads to the base placement.
  auto infantry = Reinforcement::Schedule(
      1792, 7, {LandUnit::BuildLandUnits(NationType::Po, U::I, 1)},
      std::make_shared<MapLocationHexes>(std::vector<int>{3338, Hex(C::City_Pinsk)}), ReinforcementType::Scheduled);
  ScriptRolls({1});
  EXPECT_EQ(scenario->DefaultReinforcementLocation(*infantry), 3338);
}

}  // namespace
