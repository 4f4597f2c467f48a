// The Egypt computer opponent's moves: the scripted French landing and its attacks, the Turkish
// entry and landing, the first-turn freeze, the objectives given before the reserves move, the
// destinations and scores of forces, and the leaders' destinations and scores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/SimulatedLandBattle.h"
#include "forces/LandForceAI.h"
#include "infra/LogUtil.h"
#include "scenarios/early/EgyptComputerFixture.h"
#include "support/TestSupport.h"

namespace {

using egypt_test::EgyptComputerTest;
using S = AIStrategy;
using L = LeaderName;

// The tests judge a script by three traces: where the forces stand afterwards, which attacks
// AIMoveManager holds, and how many log lines of a kind were added.
class EgyptComputerMovesTest : public EgyptComputerTest {
 protected:
  // The forces in play on the hex, in the game's order.
  static std::vector<std::shared_ptr<LandForce>> At(int hex) {
    // The result is a list of its own, so a caller may take forces out of play while walking
    // through it.
    std::vector<std::shared_ptr<LandForce>> found;
    auto inPlay = GD::GetForces(false);
    for (const auto& force : inPlay.ToList())
      if (force->hexNumber() == hex) found.push_back(force);
    return found;
  }
  // Keeps the order within the force; the comparison with an expected list depends on it.
  static std::vector<LeaderName> LeadersOf(const LandForce& force) {
    std::vector<LeaderName> names;
    for (const auto& leader : force.Leaders()) names.push_back(leader->leaderName);
    return names;
  }
  // The planned attacks as attack hex and defense hex.
  static std::vector<std::pair<int, int>> Attacks() {
    // Keeps the order in which the attacks were planned, which the tests compare as well.
    std::vector<std::pair<int, int>> attacks;
    for (const auto& battle : AIMoveManager::LandAttacks())
      attacks.emplace_back(battle->attackHexNumber, battle->defenseHexNumber);
    return attacks;
  }
  // Counts entries that begin with the text; the same words further on in a line do not count. The
  // log may hold lines from earlier steps, so tests take the count before the move and compare the
  // difference.
  static int LogLines(const std::string& start) {
    int count = 0;
    for (const auto& entry : LogUtil::Entries()) count += entry.condition.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }
  // The first turn of a French computer, both armies set up, in the French movement segment.
  void FirstTurn() {
    // The month and the computer's side are set before the armies, and the segment last. The
    // helper returns void because ASSERT_TRUE leaves the function with a bare return.
    Turn(1798, 7);
    Computer(PFR);
    scenario->SetUp(PFR);
    scenario->SetUp(AFR);
    ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  }
  // Turkey at war since the flag's turn, the computer leading the coalition in its movement.
  void TurkeyAtWar(int year, int month, const std::string& flag) {
    // The flag holds a turn number as text. July 1798 is turn 1, so September matches \"3\", while
    // \"2\" would be August's roll.
    OnSide(AFR, {Mn, NationType::EN, TU});
    Turn(year, month);
    Computer(AFR);
    scenario->events[std::string(EgyptScenario::EGYPT_TURKEYATWAR)] = flag;
    ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  }
};

TEST_F(EgyptComputerMovesTest, TheFirstTurnSplitsTheArmyMarchesOnCairoAndPlansThreeAttacks) {
  FirstTurn();
  EXPECT_TRUE(scenario->AIGlobalScript());
  scenario->AIScriptedMoves();
  struct March {
    int hex;
    int infantry, cavalry;
    std::vector<LeaderName> leaders;
  };
  // The three columns add up to 14 infantry and 1 cavalry, and Alexandria is empty afterwards, so
  // the script leaves nobody behind.
  for (const March& m : std::vector<March>{
           {1047, 5, 0, {L::Bonaparte, L::Kleber}}, {946, 7, 1, {L::Desaix, L::Murat}}, {1046, 2, 0, {L::Lannes}}}) {
    auto forces = At(m.hex);
    // Must stop the test when it fails, since the next lines read the first force of the list.
    ASSERT_EQ(forces.size(), 1u) << m.hex;
    EXPECT_EQ(forces[0]->CombatSteps(LandUnitType::I, true), m.infantry) << m.hex;
    EXPECT_EQ(forces[0]->CombatSteps(C, true), m.cavalry) << m.hex;
    EXPECT_EQ(LeadersOf(*forces[0]), m.leaders) << m.hex;
  }
  EXPECT_TRUE(At(Hex("Alexandria")).empty());
  EXPECT_EQ(Attacks(), (std::vector<std::pair<int, int>>{{1047, 948}, {946, 846}, {1046, 947}}));
  // Once the script has run, the general rules may move neither leaders nor forces this turn, or
  // they would pull the columns away from their planned attacks.
  EXPECT_FALSE(scenario->AIMayLeadersMove());
  EXPECT_FALSE(scenario->AIMayLeaderMove(*std::make_shared<Leader>(L::Murat)));
  EXPECT_FALSE(scenario->AIMayForcesMove());
}

TEST_F(EgyptComputerMovesTest, AMarchThatFallsShortPlansNoAttack) {
  FirstTurn();
  // An English landing party bars 1047: Bonaparte's column stays at Alexandria, three hexes from 948.
  Put(1047, NationType::EN, 1);
  // The log line marks an attack that was given up: one is added here, although two other attacks
  // are planned.
  const int before = LogLines("Scripted attack from");
  scenario->AIScriptedMoves();
  EXPECT_EQ(Attacks(), (std::vector<std::pair<int, int>>{{946, 846}, {1046, 947}}));
  EXPECT_EQ(LogLines("Scripted attack from"), before + 1);
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList()) {
    if (force->HasLeader(L::Bonaparte)) {
      EXPECT_EQ(force->hexNumber(), Hex("Alexandria"));
    }
  }
}

TEST_F(EgyptComputerMovesTest, NoAttackIsPlannedOnAnEmptyHex) {
  FirstTurn();
  // The lone Mameluke horse at 947 has ridden off.
  for (const auto& force : At(947)) GD::RemoveForceFromPlay(force);
  // Marching and attacking are decided apart: the column for 1046 still goes, and just its attack
  // on 947 is dropped.
  scenario->AIScriptedMoves();
  EXPECT_EQ(Attacks(), (std::vector<std::pair<int, int>>{{1047, 948}, {946, 846}}));
  EXPECT_EQ(At(1046).size(), 1u) << "the rearguard still marches";
}

TEST_F(EgyptComputerMovesTest, AMissingUnitSkipsTheWholeScript) {
  // The predicate picks which units leave the army, and the count says how many of them.
  struct Case {
    std::string name;
    std::function<bool(const LandUnit&)> taken;
    int count;
  };
  const std::vector<Case> cases = {
      {"Murat", [](const LandUnit& u) { return AsLeader(&u) && AsLeader(&u)->leaderName == L::Murat; }, 1},
      {"the cavalry", [](const LandUnit& u) { return u.type() == C; }, 1},
      // 11 infantry: one short of the two columns.
      {"three infantry", [](const LandUnit& u) { return !AsLeader(&u) && u.type() == LandUnitType::I; }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so forces and attacks of the case before must go before the
    // army is set up again.
    GD::RemoveAllForcesAndTheirUnits();
    AIMoveManager::LandAttacks().clear();
    FirstTurn();
    auto army = At(Hex("Alexandria")).front();
    int taken = 0;
    for (const auto& unit : army->GetLandUnits())
      if (taken < c.count && c.taken(*unit)) {
        army->RemoveLandUnit(unit);
        ++taken;
      }
    // If the army did not hold enough such units, the case would test nothing, so it stops here.
    ASSERT_EQ(taken, c.count);
    const int lines = LogLines("Scripted landing skipped");
    scenario->AIScriptedMoves();
    // The script is all or nothing: it makes sure of its units before it splits the army. With 3
    // of 14 infantry gone, 11 remain against the 5 and 7 of the two columns, and even the part
    // that could march stays.
    EXPECT_EQ(At(Hex("Alexandria")).size(), 1u) << "nothing detached";
    EXPECT_TRUE(At(1047).empty());
    EXPECT_TRUE(Attacks().empty());
    EXPECT_EQ(LogLines("Scripted landing skipped"), lines + 1);
    // The freeze hangs on the script having been carried out, not on the date: it is still July
    // 1798 with a French computer.
    EXPECT_TRUE(scenario->AIMayLeadersMove()) << "the general rules play the turn";
  }
}

// Both conditions are tried one at a time: first the month moves on with the side kept, then the
// side changes with the month put back.
TEST_F(EgyptComputerMovesTest, OnlyTheFrenchComputersFirstTurnIsScripted) {
  Computer(PFR);
  Turn(1798, 7);
  EXPECT_TRUE(scenario->AIGlobalScript());
  Turn(1798, 8);
  EXPECT_FALSE(scenario->AIGlobalScript());
  EXPECT_TRUE(scenario->AIMayLeadersMove()) << "every leader may move by itself from the second turn";
  EXPECT_TRUE(scenario->AIMayForceMove(*Put(1045, FR, 1)));
  Computer(AFR);
  Turn(1798, 7);
  EXPECT_FALSE(scenario->AIGlobalScript());
  EXPECT_TRUE(scenario->AIMayLeadersMove());
}

TEST_F(EgyptComputerMovesTest, TheTurnTurkeyEntersByARollDjezzarMarchesOnJaffa) {
  TurkeyAtWar(1798, 9, "3");
  const int jerusalem = Hex("Jerusalem"), jaffa = Hex("Jaffa");
  // Of the 3 infantry, 2 stay as Jerusalem's garrison and 1 goes with Djezzar, so 3 is the least
  // with which anyone can march.
  Put(jerusalem, TU, 3, {L::Djezzar});
  scenario->AIScriptedMoves();
  auto staying = At(jerusalem);
  ASSERT_EQ(staying.size(), 1u);
  EXPECT_EQ(staying[0]->CombatSteps(LandUnitType::I, true), 2);
  EXPECT_FALSE(staying[0]->HasLeader());
  auto marching = At(jaffa);
  ASSERT_EQ(marching.size(), 1u);
  EXPECT_TRUE(marching[0]->HasLeader(L::Djezzar));
  EXPECT_EQ(marching[0]->CombatSteps(LandUnitType::I, true), 1);
}

TEST_F(EgyptComputerMovesTest, NoTurkishEntryScriptInOtherCases) {
  struct Case {
    std::string name;
    std::string flag;
    int infantry;
  };
  // Apart from the last, the cases have infantry enough, so the flag alone holds Djezzar back. In
  // the last the flag fits, but 1 infantry cannot fill the garrison of 2.
  const std::vector<Case> cases = {{"another turn's roll", "2", 3},
                                   {"a flag that is no number", "soon", 3},
                                   {"the automatic entry sets no flag", "", 3},
                                   {"one infantry short of the garrison", "3", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GD::RemoveAllForcesAndTheirUnits();
    TurkeyAtWar(1798, 9, c.flag);
    // The helper has already stored an empty text; erasing it tests a flag that does not exist
    // rather than one that is blank.
    if (c.flag.empty()) scenario->events.erase(std::string(EgyptScenario::EGYPT_TURKEYATWAR));
    Put(Hex("Jerusalem"), TU, c.infantry, {L::Djezzar});
    // Both counts are taken before the move, because the log grows from case to case. A flag for
    // another turn passes silently; an unreadable flag and a lack of infantry each leave their own
    // line.
    const int unreadable = LogLines("Event flag EGYPT_TURKEYATWAR holds \"soon\", read as 0");
    const int shortOf = LogLines("Scripted Turkish entry skipped");
    scenario->AIScriptedMoves();
    EXPECT_EQ(At(Hex("Jerusalem")).size(), 1u);
    EXPECT_TRUE(At(Hex("Jaffa")).empty());
    EXPECT_EQ(LogLines("Event flag EGYPT_TURKEYATWAR holds \"soon\", read as 0"),
              unreadable + (c.flag == "soon" ? 1 : 0));
    EXPECT_EQ(LogLines("Scripted Turkish entry skipped"), shortOf + (c.infantry == 1 ? 1 : 0));
  }
}

TEST_F(EgyptComputerMovesTest, TheLandingFromTheSeaChoosesItsHex) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  const int alexandria = Hex("Alexandria");
  auto land = [&](std::function<void()> french) {
    // Each call starts from an empty board, lets the test place the French, puts Mustapha with 6
    // steps at sea, runs the script and returns the hex where he ends up.
    GD::RemoveAllForcesAndTheirUnits();
    Turn(1799, 7);
    Computer(AFR);
    // EXPECT and not ASSERT, because the lambda returns a number and ASSERT's bare return would
    // not compile in it.
    EXPECT_TRUE(AtSegment<MovementSegment>(AFR));
    french();
    Put(EgyptScenario::kAtSeaHex, TU, 6, {L::Mustapha});
    scenario->AIScriptedMoves();
    // Starts from the sea hex if a force is still there, otherwise from -1, and a beach with
    // Mustapha on it replaces either. A result of -1 therefore means he is neither at sea nor on a
    // landing hex.
    auto landed = At(EgyptScenario::kAtSeaHex).empty() ? -1 : EgyptScenario::kAtSeaHex;
    for (int hex : EgyptScenario::LandingHexes())
      for (const auto& force : At(hex))
        if (force->HasLeader(L::Mustapha)) landed = hex;
    return landed;
  };
  EXPECT_EQ(land([] {}), alexandria) << "Alexandria without French combat steps";
  EXPECT_EQ(land([&] { Put(alexandria, FR, 0, {L::Kleber}); }), alexandria) << "a leader alone does not bar it";

  // Rosetta free beside a held Alexandria: the simulated battle decides.
  auto scoreAgainst = [&](int french) {
    // Sets up the same forces as a landing but fights the battle on paper, from 1146 against
    // Alexandria. This shows on which side of the limit each French strength falls without running
    // the script.
    GD::RemoveAllForcesAndTheirUnits();
    Turn(1799, 7);
    Computer(AFR);
    AtSegment<MovementSegment>(AFR);
    Put(alexandria, FR, french);
    auto turks = Put(EgyptScenario::kAtSeaHex, TU, 6, {L::Mustapha});
    auto battle = SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{turks}),
                                              LandForce::ForcesInHex(PFR, alexandria, false), 1146, alexandria, AFR,
                                              {{TU, AIForceSupplyType::Main}});
    return battle->Score(false);
  };
  // At 0.15 or more the Turks land at 1146, beside Alexandria; below it they go to the eastern
  // beaches, 1148 first and 1147 if that is held. Checking the score first means that a change in
  // the battle rules fails here, and not as a puzzling landing hex.
  ASSERT_GE(scoreAgainst(2), 0.15);
  EXPECT_EQ(land([&] { Put(alexandria, FR, 2); }), 1146);
  ASSERT_LT(scoreAgainst(12), 0.15);
  EXPECT_EQ(land([&] { Put(alexandria, FR, 12); }), 1148);
  EXPECT_EQ(land([&] {
              Put(alexandria, FR, 12);
              Put(1148, FR, 1);
            }),
            1147);
  // The 2 steps alone would draw the landing to 1146, so it is the French on 1146 and 1044 that
  // send it east.
  EXPECT_EQ(land([&] {
              Put(alexandria, FR, 2);
              Put(1146, FR, 1);
              Put(1044, FR, 1);
            }),
            1148)
      << "no hex beside Alexandria: straight to the eastern beaches";
  const int seen = land([&] {
    for (int hex : {alexandria, 1146, 1044, 1148, 1147}) Put(hex, FR, 1);
  });
  EXPECT_EQ(seen, EgyptScenario::kAtSeaHex) << "every beach held: the force stays at sea";
}

TEST_F(EgyptComputerMovesTest, AFrenchComputerFindsNoLandingForceInJuly1799) {
  Turn(1799, 7);
  Computer(PFR);
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  Put(Hex("Alexandria"), FR, 4, {L::Kleber});
  // A count over the whole map also catches a force that was split off or landed away from
  // Alexandria.
  const int forces = GD::GetForces(false).Count();
  scenario->AIScriptedMoves();
  EXPECT_EQ(GD::GetForces(false).Count(), forces);
  EXPECT_EQ(At(Hex("Alexandria")).size(), 1u);
  EXPECT_TRUE(Attacks().empty());
}

TEST_F(EgyptComputerMovesTest, ObjectivesBeforeTheReserveMove) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  Turn(1798, 7);
  Computer(PFR, {S::South});
  // Turks in Egypt (El Arish lies in Sinai, so Cairo needs 2 in the first turn).
  Put(Hex("El Arish"), TU, 2);
  auto rearguard = Put(Hex("Alexandria"), FR, 2);
  auto horse = Put(Hex("Beni Suef"), FR, 2, {}, C);
  auto column = Put(Hex("Beni Suef"), FR, 3);
  auto stale = Put(Hex("Gaza"), FR, 1);
  // An objective left from before, to show that the old ones are cleared first. Clearing after the
  // assignment would wipe out the rearguard's new objective as well.
  land_force_ai::SetAIObjective(*stale, Hex("Acre"));
  scenario->AIBeforeReserveMove();
  EXPECT_EQ(rearguard->objectiveHex, Hex("Cairo")) << "2 steps, 3 hexes away: -2 against -3 and -8";
  EXPECT_EQ(horse->objectiveHex, -1);
  EXPECT_EQ(column->objectiveHex, -1) << "3 steps or more are no garrison";
  EXPECT_EQ(stale->objectiveHex, -1) << "the old objective is cleared";

  // Turkey neutral, or French combat steps enough in Cairo: nobody is sent.
  land_force_ai::ClearAIObjective(*rearguard);
  // From here AssignForcesToCairo is called by itself, without the clearing that
  // AIBeforeReserveMove does, so the test has to clear the rearguard's objective on its own.
  OnSide(SideType::Neutral, {TU});
  scenario->AssignForcesToCairo();
  EXPECT_EQ(rearguard->objectiveHex, -1);
  OnSide(AFR, {TU});
  // These 2 steps meet Cairo's need of 2 exactly, which is already enough to call nobody.
  Put(Hex("Cairo"), FR, 2);
  scenario->AssignForcesToCairo();
  EXPECT_EQ(rearguard->objectiveHex, -1);
}

TEST_F(EgyptComputerMovesTest, DamiettaCallsTheNearestFitFromTheWest) {
  Turn(1798, 7);
  Computer(PFR, {S::North});
  // Damietta needs 1: a force west of it scores -D, one east of it pays for coming back.
  auto west = Put(Hex("Alexandria"), FR, 1);  // -4 + 1
  auto east = Put(Hex("El Arish"), FR, 1);    // 2*2 - 2 - 2 + 1
  auto big = Put(Hex("Rosetta"), FR, 4);      // -3 - 3
  // The sums come to -3 for Alexandria, 1 for El Arish and -6 for Rosetta, and the highest wins.
  // Rosetta is nearer than Alexandria but loses 3 for its 4 steps against a need of 1.
  scenario->AssignForcesToDamietta();
  EXPECT_EQ(east->objectiveHex, Hex("Damietta"));
  EXPECT_EQ(west->objectiveHex, -1);
  EXPECT_EQ(big->objectiveHex, -1);
  // Cleared so that the -1 below shows that no new order was given, and not that an old one was
  // missing.
  land_force_ai::ClearAIObjective(*east);
  Computer(PFR, {S::South});
  scenario->AssignForcesToDamietta();
  EXPECT_EQ(east->objectiveHex, -1) << "neither North nor Defense";
}

TEST_F(EgyptComputerMovesTest, EqualCandidatesAreSettledByAD2AfterTheShuffle) {
  Turn(1798, 7);
  Computer(PFR, {S::North});
  // Both 3 hexes west of Damietta with the one step it lacks.
  auto rosetta = Put(Hex("Rosetta"), FR, 1);
  auto cairo = Put(Hex("Cairo"), FR, 1);
  auto winner = [&](int die) {
    land_force_ai::ClearAIObjective(*rosetta);
    land_force_ai::ClearAIObjective(*cairo);
    // The same seed gives both runs the same shuffle, so the die is the only difference between
    // them. With another order, a change of winner would prove nothing about the tie.
    test_support::SeedRandom(7);
    test_support::ScriptRolls({die});
    scenario->AssignForcesToDamietta();
    // Unequal truth values mean that exactly one of the two was given the objective.
    EXPECT_NE(rosetta->objectiveHex > 0, cairo->objectiveHex > 0) << "one of them";
    return rosetta->objectiveHex > 0 ? rosetta : cairo;
  };
  auto kept = winner(2);
  auto replaced = winner(1);
  EXPECT_NE(kept, replaced) << "a 1 gives the tie to the later candidate, a 2 keeps the earlier one";
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "one die for the one tie";
}

TEST_F(EgyptComputerMovesTest, StrategicDestinations) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  // The coalition starts with all the cities the French lists may name, so a city that is missing
  // from a list later has been left out because the test handed it over.
  Hold(AFR, {"Aswan", "Kosseir", "Damietta", "El Arish", "Gaza", "Jerusalem", "Acre", "Jaffa", "Alexandria", "Cairo",
             "Dendara", "Girga"});
  // Keeps the order given, and the comparisons below are strict about order as well as content.
  auto hexes = [](std::initializer_list<const char*> places) {
    std::vector<int> list;
    for (const char* place : places) list.push_back(Hex(place));
    return list;
  };
  auto southOfCairo = Put(Hex("Beni Suef"), FR, 2);
  auto inSyria = Put(Hex("Gaza"), FR, 2);
  auto mamelukes = Put(Hex("Asyut"), Mn, 2, {}, C);
  Turn(1798, 8);

  Computer(PFR, {S::South, S::Attack});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*southOfCairo), hexes({"Aswan", "Kosseir"}));
  Computer(PFR, {S::North});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*southOfCairo), hexes({"Damietta", "El Arish"}));
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Gaza", "Jerusalem", "Acre", "Jaffa"}));
  // A city that has become French drops out of the list while the order of the others stays.
  Control("Jerusalem", PFR);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Gaza", "Acre", "Jaffa"}));
  Computer(PFR);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Cairo"})) << "an empty list becomes Cairo";

  // On the defensive: the four cities lost or short of their garrison.
  Computer(PFR, {S::Defense});
  Hold(PFR, {"Alexandria", "Cairo", "Damietta"});
  Put(Hex("Cairo"), FR, 1);
  // Cairo holds 1 step and needs 3, so it is short; El Arish is listed because the coalition still
  // has it. Alexandria and Damietta are French and need nothing.
  AIMoveManager::SetGarrisonNeeds({{Hex("Alexandria"), 0}, {Hex("Cairo"), 3}, {Hex("Damietta"), 0}});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Cairo", "El Arish"}));
  Control("El Arish", PFR);
  // Cairo's need now equals its 1 step, so no city is short or lost. The answer is still Cairo,
  // but this time as the fallback for an empty list.
  AIMoveManager::SetGarrisonNeeds({{Hex("Alexandria"), 0}, {Hex("Cairo"), 1}, {Hex("Damietta"), 0}});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Cairo"})) << "none: Cairo";

  land_force_ai::SetAIObjective(*inSyria, Hex("Damietta"));
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*inSyria), hexes({"Damietta"})) << "an objective alone";

  Computer(AFR, {S::South});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*mamelukes), hexes({"Dendara", "Girga"}));
  // From August to September the southern list grows from two cities to four, with the nearer pair
  // still in front.
  Turn(1798, 9);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*mamelukes), hexes({"Dendara", "Girga", "Kosseir", "Aswan"}));
  // These four are in the list because they were handed to the French above; once they go back to
  // the coalition, the list is empty and Cairo steps in.
  Computer(AFR, {S::North});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*mamelukes),
            hexes({"Cairo", "Damietta", "El Arish", "Alexandria"}))
      << "Acre is the coalition's";
  Hold(AFR, {"Cairo", "Damietta", "El Arish", "Alexandria"});
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*mamelukes), hexes({"Cairo"}));
  Computer(AFR);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*mamelukes), hexes({"Cairo"}));
  // A neutral force gets a truly empty list; the fallback to Cairo does not apply to it.
  auto english = Put(Hex("Gaza"), NationType::EN, 1);
  OnSide(SideType::Neutral, {NationType::EN});
  EXPECT_TRUE(scenario->AIStrategicMove_DestinationHexes(*english).empty()) << "a neutral force";
}

TEST_F(EgyptComputerMovesTest, StrategicMoveScores) {
  Turn(1798, 8);
  Computer(PFR);
  const int cairo = Hex("Cairo");
  auto horse = Put(1045, FR, 1, {}, C);
  auto foot = Put(1045, FR, 2);
  auto mixed = Put(1045, FR, 1);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(FR, C));
  // Besides staying out of reach, this horse keeps the rule for having all enemies within 3 hexes
  // from applying near Cairo until the board is cleared below.
  Put(Hex("Aswan"), Mn, 1, {}, C);  // far from everything below
  auto nearCairo = Put(846, Mn, 1, {}, C);

  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*horse, cairo), -5.0) << "horse alone near an enemy";
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*horse, Hex("El Arish")), 0.0) << "far from Murad's horse";
  // The edge of the enemy's reach: 3 hexes still count, 4 no longer.
  auto grid = GD::map();
  for (int distance : {3, 4}) {
    int hex = -1;
    // The hex must also lie more than 3 from Aswan, or the second Mameluke force could bring the
    // -5 by itself. Of the hexes that fit, the last one found is used.
    for (int candidate : grid->AllOnMapHexes())
      if (grid->AirDistance(candidate, 846) == distance && grid->AirDistance(candidate, Hex("Aswan")) > 3)
        hex = candidate;
    ASSERT_GT(hex, 0) << distance;
    EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*horse, hex), distance == 3 ? -5.0 : 0.0) << distance;
  }
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*foot, cairo), 0.0) << "no horse, no score";
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*mixed, cairo), 0.0) << "horse with foot is not alone";

  // Plans an attack from 946 on 846. The battle is created with the defense hex alone, so its
  // attack hex is filled in afterwards.
  AIMoveManager::LandAttacks().push_back(
      SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{foot}), 846, PFR));
  AIMoveManager::LandAttacks().back()->attackHexNumber = 946;
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*mixed, 946), 3.0) << "the attack hex";
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*mixed, 947), 1.0) << "next to the attacked hex";
  // -5 for horse alone within reach of an enemy, and 1 for standing next to the attacked hex.
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*horse, 947), -4.0) << "alone near Murad, next to the battle";
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*foot, 946), 0.0);

  // With every enemy within 3 hexes of the hex, horse pays 2.
  GD::RemoveAllForcesAndTheirUnits();
  // The variables are filled again because their old forces have left play. With Aswan's horse
  // gone, the one enemy left stands near Cairo, so the 0 that mixed had there before becomes -2.
  nearCairo = Put(846, Mn, 1, {}, C);
  mixed = Put(1045, FR, 1);
  mixed->AddLandUnit(LandUnit::BuildLandUnit(FR, C));
  // The planned battle would add its own points to the score, so it goes first.
  AIMoveManager::LandAttacks().clear();
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*mixed, cairo), -2.0);

  Computer(AFR);
  EXPECT_DOUBLE_EQ(scenario->AIStrategicMoveScore(*nearCairo, cairo), 0.0) << "the coalition's forces: the base";
}

TEST_F(EgyptComputerMovesTest, LeaderDestinations) {
  OnSide(AFR, {Mn, NationType::EN, TU});
  Computer(PFR, {S::South});
  Control("Cairo", PFR);
  const Leader bonaparte(L::Bonaparte), desaix(L::Desaix), kleber(L::Kleber), djezzar(L::Djezzar);
  Turn(1799, 3);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(bonaparte), Hex("Cairo"));
  Control("Cairo", AFR);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(bonaparte), -1);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(kleber), -1);
  // Runs through ten months to show both edges: Desaix is sent to Alexandria in June and July, but
  // not in May or August.
  for (int month = 1; month <= 10; ++month) {
    Turn(1799, month);
    EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(desaix), month == 6 || month == 7 ? Hex("Alexandria") : -1)
        << month;
  }
  Turn(1799, 3);
  for (int hex : EgyptianScenario::NorthEdgeHexes()) Control(hex, AFR);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(djezzar), 1554);
  // With 1554 and 1555 both led, the choice passes to 1553, and to 1556 once Acre is French. A hex
  // is ruled out by a leader on it or by French control.
  Put(1554, TU, 1, {L::Lambda_TU_A});
  Put(1555, TU, 1, {L::Lambda_TU_B});
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(djezzar), 1553) << "1554 and 1555 are led already";
  Control("Acre", PFR);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(djezzar), 1556) << "Acre (1553) is French";
  // The siege is built by hand: the force is inside the city with a siege value, and French troops
  // stand in the same hex. The assertion below makes sure the game sees it as besieged before the
  // choice is tested.
  auto besieged = Put(1556, TU, 1, {L::Mustapha});
  besieged->inCity = true;
  besieged->siegeValue = 1;
  Put(1556, FR, 2);
  ASSERT_TRUE(besieged->IsBesieged());
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(djezzar), 1556) << "a besieged leader does not count";
  Turn(1799, 4);
  EXPECT_EQ(scenario->AILeaderStrategicMoveDestination(djezzar), -1);
}

TEST_F(EgyptComputerMovesTest, LeaderScoresAttacksAndBattleCaches) {
  Turn(1799, 3);
  Computer(PFR);
  const int cairo = Hex("Cairo");
  const Leader bonaparte(L::Bonaparte), desaix(L::Desaix), kleber(L::Kleber), massena(L::Massena), lannes(L::Lannes);
  Put(Hex("Aswan"), Mn, 1, {}, C);  // 7 hexes from Cairo
  Put(cairo, FR, 5);
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(kleber, Hex("Alexandria")), -3.0);
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(kleber, cairo), 0.0);
  // 5 French steps at 0.2 each make 1.0. Desaix and Bonaparte get this bonus, while Kleber and
  // Lannes score 0 on the same hex.
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(desaix, cairo), 1.0) << "0.2 a French step";
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(bonaparte, cairo), 1.0);
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(lannes, cairo), 0.0);
  // Aswan's horse is the only enemy on the map, so at Aswan and at Kosseir no enemy is left beyond
  // 3 hexes, which costs 2.
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(massena, Hex("Aswan")), -2.0) << "no enemy beyond 3 hexes";
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(desaix, Hex("Kosseir")), -2.0);

  Computer(PFR, {S::South});
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(bonaparte, cairo), 1.0) << "kept near Cairo";
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(bonaparte, 846), 0.0);
  // Far larger than the other scores here, so under the southern strategy no bonus can draw
  // Bonaparte away from Cairo.
  EXPECT_DOUBLE_EQ(scenario->AILeaderMoveMinorScore(bonaparte, Hex("Alexandria")), -100.0);
  EXPECT_TRUE(scenario->MayLeaderAttackHex(bonaparte, 846));
  // The same tie holds for attacks: Bonaparte may strike 846 close to Cairo but not Asyut, where
  // Desaix is free to go. Under the northern strategy it no longer binds him.
  EXPECT_FALSE(scenario->MayLeaderAttackHex(bonaparte, Hex("Asyut")));
  EXPECT_TRUE(scenario->MayLeaderAttackHex(desaix, Hex("Asyut")));
  Computer(PFR, {S::North});
  EXPECT_TRUE(scenario->MayLeaderAttackHex(bonaparte, Hex("Asyut")));

  // Bonaparte and Desaix are the exceptions on the French side; Kleber, and Murad for the
  // Mamelukes, follow the general rule.
  EXPECT_FALSE(scenario->AILeaderCacheEffectsOnBattle(bonaparte));
  EXPECT_FALSE(scenario->AILeaderCacheEffectsOnBattle(desaix));
  EXPECT_TRUE(scenario->AILeaderCacheEffectsOnBattle(kleber));
  EXPECT_TRUE(scenario->AILeaderCacheEffectsOnBattle(Leader(L::Murad)));
}

}  // namespace
