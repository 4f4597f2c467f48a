// The computer's scripted moves of 1814 and its own set-up: the French opening at Bayonne, on the
// Catalan border and in Italy, the Pyrenees alarm and the fall-back on Paris, the objectives of the
// last month, the allied holds of the first month, the English landings with one allowance shared
// by Barcelona and London, and the re-placing and splitting of the nicknamed allied armies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/LandForceAI.h"
#include "game/Nations.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBayFixture.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Runs the computer's scripts on a live game and checks where forces end, what they still contain
// and which objective and moved mark they carry. Play sets the side, the turn and that side's
// movement segment, after which AIScriptedMoves acts; the set-up tests call AISetUp instead.
// Scripts may split a force, so results are looked up again by leader, nickname or hex. A test
// that runs the scripts more than once in one game has to clear or replace the forces of the
// earlier run, because their marks and objectives stay.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;
// These two hexes are the ends of the row from 1511 to 1517 that HighPyrenees looks through.
constexpr int BIARRITZ = 1511;
constexpr int PERPIGNAN = 1517;

class NapoleonAtBayScriptsTest : public napoleon_at_bay_test::NapoleonAtBayTest {
 protected:
  // Jumps straight to the segment by setting its number. The segments in between are not played,
  // so nothing they would do has happened when the scripts run.
  void Play(SideType computer, int turn) {
    Computer(computer);
    Turn(turn);
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == computer) {
        sequence->segmentNumber = number;
        break;
      }
    // Some tests call Play several times in one game, and city values kept from an earlier side or
    // turn must not steer the next run.
    bay->ResetAICityValueCache();
  }
  static std::vector<std::string> Described(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
  // Gives the first force with the nickname, or null if there is none, so a caller has to check
  // before using it.
  static std::shared_ptr<LandForce> Nicknamed(const char* nick) {
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->nickName == nick) return force;
    return nullptr;
  }
  static void Clear(int hex) {
    for (const auto& force : ForcesAt(hex)) GD::RemoveForceFromPlay(force);
  }
  // The high-mountain hexes of the French Pyrenees.
  static std::vector<int> HighPyrenees() {
    std::vector<int> hexes;
    // Asks the map for the terrain and does not list the hexes, so the tests follow the map if it
    // changes.
    for (int hex = 1511; hex <= 1517; ++hex)
      if (Map()->HexHasTerrain(hex, TerrainType::HighMountain)) hexes.push_back(hex);
    return hexes;
  }
};

TEST_F(NapoleonAtBayScriptsTest, SoultTakesTenInfantryToBiarritzAndLeavesOneAtBayonne) {
  Play(PFR, 1);
  const int bayonne = Hex("Bayonne");
  bay->AIScriptedMoves();
  auto soult = ForceOf(LeaderName::Soult);
  ASSERT_NE(soult, nullptr);
  EXPECT_EQ(soult->hexNumber(), BIARRITZ);
  EXPECT_EQ(Describe(*soult), "Soult, 10 FR I");
  EXPECT_TRUE(soult->hasMoved);
  EXPECT_EQ(Described(bayonne), std::vector<std::string>{"1 FR I"});
  // The rearguard is marked as moved too, which ends its turn and keeps it in Bayonne.
  EXPECT_TRUE(ForcesAt(bayonne).front()->hasMoved);
  // Summed over every force in the hex, because Soult's own force has only infantry left after the
  // split.
  int cavalry = 0;
  for (const auto& force : ForcesAt(BIARRITZ)) cavalry += force->CavalrySteps(false);
  EXPECT_EQ(cavalry, 2) << "the detached cavalry rides to Biarritz too";
}

TEST_F(NapoleonAtBayScriptsTest, NoEmptyRearguardEntersPlayWhenSoultHasNoInfantryToSpare) {
  Play(PFR, 1);
  const int bayonne = Hex("Bayonne");
  auto soult = ForceOf(LeaderName::Soult);
  // Takes away the one infantry that would have stayed behind. The 12 steps left are the 10
  // infantry for Soult and the 2 cavalry, so 12 - 10 - 2 = 0 remain for a rearguard.
  soult->RemoveLandUnit(soult->GetLandUnits()[1]);
  ASSERT_EQ(soult->CombatSteps(false), 12);
  const std::size_t before = later_war::ForcesInPlay(true).size();
  bay->AIScriptedMoves();
  EXPECT_EQ(soult->hexNumber(), BIARRITZ);
  EXPECT_EQ(Describe(*soult), "Soult, 10 FR I");
  EXPECT_TRUE(ForcesAt(bayonne).empty());
  for (const auto& force : later_war::ForcesInPlay(true)) EXPECT_GT(force->Count(), 0) << "no empty force in play";
  // Splitting off the cavalry may add a force, so the count may grow but must not fall.
  EXPECT_GE(later_war::ForcesInPlay(true).size(), before);
}

TEST_F(NapoleonAtBayScriptsTest, TheCatalanForceAndEugeneOpenTheFirstTurn) {
  Play(PFR, 1);
  auto catalan = ForceOf(LeaderName::Lambda_FR_I);
  ASSERT_EQ(catalan->hexNumber(), 1317);
  ASSERT_EQ(Map()->AirDistance(1317, Hex("Barcelona")), 1);
  auto eugene = ForceOf(LeaderName::Eugene);
  // Worked out before the scripts run, since they change his position and mark him as moved.
  const auto reach = eugene->ReachableHexesByLandMovement(true, false, true);
  // True only if some way to Milan needs no forced march. This picks which of the two final hexes
  // is expected below.
  const bool milanInReach = std::any_of(reach.begin(), reach.end(), [](const auto& option) {
    return option->hex == Hex("Milan") && !option->RequiredForcedMarching();
  });
  ASSERT_TRUE(std::any_of(reach.begin(), reach.end(), [](const auto& option) { return option->hex == Hex("Milan"); }));
  bay->AIScriptedMoves();
  EXPECT_EQ(catalan->hexNumber(), PERPIGNAN);
  EXPECT_EQ(Describe(*catalan), "Lambda_FR_I, 6 It I");
  // The cavalry is split off and goes its own way, while the infantry and the leader go to
  // Perpignan.
  EXPECT_EQ(Described(1617), std::vector<std::string>{"1 It C"});
  // Milan needs a forced march, which only the computer's path search makes; Lyon is ahead either way.
  EXPECT_EQ(eugene->hexNumber(), milanInReach ? Hex("Milan") : Hex("Venice"));
  EXPECT_EQ(eugene->objectiveHex, Hex("Lyon"));
  // The mark is set even if he stays in Venice.
  EXPECT_TRUE(eugene->hasMoved);
}

TEST_F(NapoleonAtBayScriptsTest, ThePyreneesAlarmNeedsTwoStepsOnTheTwoPassesAndOneElsewhere) {
  const auto high = HighPyrenees();
  // Both passes must be high mountain themselves; otherwise their higher threshold would say
  // nothing about an exception.
  ASSERT_NE(std::find(high.begin(), high.end(), 1512), high.end());
  ASSERT_NE(std::find(high.begin(), high.end(), 1516), high.end());
  EXPECT_FALSE(NapoleonAtBay::IsPyreneesAlarm());
  struct Case {
    int hex;
    int steps;
    bool alarm;
  };
  std::vector<Case> cases = {{1512, 1, false}, {1516, 1, false}, {1512, 2, true}, {1516, 2, true}};
  // A single step raises the alarm on the remaining high-mountain hexes, where the two passes need
  // two.
  for (int hex : high)
    if (hex != 1512 && hex != 1516) cases.push_back({hex, 1, true});
  for (const Case& c : cases) {
    auto force = Place(c.hex, N::SP, c.steps);
    EXPECT_EQ(NapoleonAtBay::IsPyreneesAlarm(), c.alarm) << c.steps << " on " << c.hex;
    // Removed before the next case, so that steps on different hexes never count together.
    GD::RemoveForceFromPlay(force);
  }
  // Only the high mountains count.
  for (int hex = 1511; hex <= 1517; ++hex)
    if (std::find(high.begin(), high.end(), hex) == high.end()) {
      // Three steps are above both thresholds, so only the terrain can keep the alarm silent.
      auto force = Place(hex, N::SP, 3);
      EXPECT_FALSE(NapoleonAtBay::IsPyreneesAlarm()) << hex;
      GD::RemoveForceFromPlay(force);
    }
}

TEST_F(NapoleonAtBayScriptsTest, TheFallBackOnParisRunsOnTheAlarmAndFromTurnFour) {
  const int bayonne = Hex("Bayonne");
  const int paris = Hex("Paris");
  struct Case {
    int turn;
    int alarmSteps;
    bool fallBack;
  };
  // The alarm starts the fall-back in turn 2 with two steps on the pass. One step in turn 3 is too
  // few, and from turn 4 it runs with no enemy there at all.
  for (const Case& c : std::vector<Case>{{2, 0, false}, {2, 2, true}, {3, 1, false}, {4, 0, true}, {5, 0, true}}) {
    Play(PFR, c.turn);
    // All cases share one game. Without these calls the enemy on the pass from one case would
    // raise the alarm in the next.
    Clear(bayonne);
    Clear(BIARRITZ);
    Clear(1512);
    auto atBayonne = Place(bayonne, N::FR, 2);
    if (c.alarmSteps) Place(1512, N::SP, c.alarmSteps);
    auto biarritz = Place(BIARRITZ, N::FR, 2);
    bay->AIScriptedMoves();
    const std::string label = "turn " + std::to_string(c.turn) + ", " + std::to_string(c.alarmSteps) + " steps";
    if (c.fallBack) {
      EXPECT_EQ(biarritz->objectiveHex, paris) << label;
      EXPECT_NE(biarritz->hexNumber(), BIARRITZ) << label << ": towards 1913";
      EXPECT_EQ(atBayonne->objectiveHex, paris) << label;
    } else {
      EXPECT_EQ(biarritz->hexNumber(), BIARRITZ) << label;
      // A hold shows as a force marked as moved that is still in its hex.
      EXPECT_TRUE(biarritz->hasMoved) << label << ": holds";
      // A force without an objective has -1 here. New forces are placed for each case, so Paris
      // cannot be left over from an earlier one.
      EXPECT_EQ(biarritz->objectiveHex, -1) << label;
      EXPECT_EQ(atBayonne->objectiveHex, -1) << label;
      EXPECT_TRUE(atBayonne->hasMoved) << label;
    }
  }
}

TEST_F(NapoleonAtBayScriptsTest, TheScriptsKnowTheSouthWestAndThePyreneesOfFrance) {
  // The scripts and the nation each give these hexes, and both must agree, or the fall-back would
  // cover a different area.
  EXPECT_EQ(late_french_defence::FrenchSouthWest(), Nation_France::SudOuest());
  EXPECT_EQ(late_french_defence::FrenchPyrenees(), Nation_France::Pyrennees());
  // Every French force there turns for Paris when the fall-back runs.
  Play(PFR, 4);
  // Turn 4 needs no alarm, so the hex alone decides: 1913 lies in the area of the fall-back and
  // 2817 outside it.
  auto south = Place(1913, N::FR, 1);
  auto north = Place(2817, N::FR, 1);
  bay->AIScriptedMoves();
  EXPECT_EQ(south->objectiveHex, Hex("Paris"));
  EXPECT_EQ(north->objectiveHex, -1);
}

TEST_F(NapoleonAtBayScriptsTest, TheLastMonthSendsEveryForceWithAnObjectiveOrInLyonToParis) {
  Play(PFR, 5);
  auto french = ForceOf(LeaderName::Eugene);
  // Objectives are given to a force of each side, although the computer plays the French: the last
  // month redirects both.
  land_force_ai::SetAIObjective(*french, Hex("Milan"));
  auto allied = ForceOf(LeaderName::Blucher);
  land_force_ai::SetAIObjective(*allied, Hex("Metz"));
  // This force has no objective; standing in Lyon is enough to be sent to Paris.
  auto lyon = Place(Hex("Lyon"), N::AU, 1);
  auto idle = ForceOf(LeaderName::Hiller);
  bay->AIScriptedMoves();
  for (const auto& force : {french, allied, lyon}) EXPECT_EQ(force->objectiveHex, Hex("Paris")) << Describe(*force);
  EXPECT_EQ(idle->objectiveHex, -1);
}

TEST_F(NapoleonAtBayScriptsTest, TheAlliedFirstTurnHoldsTheDutchFrontAndTheTyrol) {
  Play(AFR, 1);
  auto dutch = Place(3320, N::PR, 2);
  auto tyrol = ForcesAt(Hex("Innsbruck"));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(tyrol.empty());
  auto elsewhere = ForceOf(LeaderName::Kleist);
  bay->AIScriptedMoves();
  EXPECT_TRUE(dutch->hasMoved);
  for (const auto& force : tyrol) EXPECT_TRUE(force->hasMoved);
  EXPECT_FALSE(elsewhere->hasMoved);
  Play(AFR, 2);
  // A new force is needed, because the one from turn 1 still carries its moved mark.
  dutch = Place(3320, N::PR, 2);
  bay->AIScriptedMoves();
  EXPECT_FALSE(dutch->hasMoved) << "only in the first turn";
}

TEST_F(NapoleonAtBayScriptsTest, BarcelonaThenLondonShareTwoEnglishUnitsAndOneLeader) {
  Play(AFR, 2);
  const int barcelona = Hex("Barcelona");
  const int london = Hex("London");
  Clear(london);
  auto fromLondon = Place(london, N::EN, 2);
  fromLondon->AddLandUnit(std::make_shared<Leader>(LeaderName::Uxbridge));
  auto hill = ForceOf(LeaderName::Hill);
  ASSERT_EQ(hill->hexNumber(), barcelona);
  // Fixes the random draws of the landing, so the run is repeatable.
  test_support::SeedRandom(3);
  bay->AIScriptedMoves();
  EXPECT_TRUE(test_support::LogContains("Scripted naval move"));
  // The allowance is two units, so 4 - 2 = 2 stay behind. The pointer still refers to the part in
  // Barcelona, which is why the leader is missing from it.
  EXPECT_EQ(hill->landForceGroup().LandUnitCountByNation(N::EN), 2) << "two of Hill's four English infantry sail";
  EXPECT_FALSE(hill->HasLeader(LeaderName::Hill)) << "Hill sails with them";
  EXPECT_TRUE(hill->hasMoved) << "what stays in Barcelona ends its move";
  EXPECT_EQ(Describe(*fromLondon), "2 EN I, Uxbridge") << "nothing left for London";

  // One English infantry at Barcelona: London sends one more and the leader.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hasMovedBySea) GD::RemoveForceFromPlay(force);
  Clear(london);
  Clear(barcelona);
  Place(barcelona, N::EN, 1);
  fromLondon = Place(london, N::EN, 3);
  fromLondon->AddLandUnit(std::make_shared<Leader>(LeaderName::Uxbridge));
  test_support::SeedRandom(3);
  bay->AIScriptedMoves();
  // Barcelona uses one of the two units, so London sends 2 - 1 = 1 and keeps 3 - 1 = 2. The
  // leader's place is still free, as the force in Barcelona has none.
  EXPECT_EQ(fromLondon->CombatSteps(false), 2);
  EXPECT_FALSE(fromLondon->HasLeader(LeaderName::Uxbridge));
}

TEST_F(NapoleonAtBayScriptsTest, NoEnglishTroopsSailWhenEveryCandidateIsFrench) {
  Play(AFR, 2);
  // Closes the possible landing places one by one: the four named cities here and the ports of
  // France in the next loop.
  for (const char* city : {"Bremen", "Hamburg", "Barcelona", "San Sebastian"}) Control(city, PFR);
  for (int hex : NationOf(N::FR)->PortHexes()) Control(hex, PFR);
  auto hill = ForceOf(LeaderName::Hill);
  const std::string before = Describe(*hill);
  bay->AIScriptedMoves();
  EXPECT_FALSE(test_support::LogContains("Scripted naval move"));
  EXPECT_EQ(Describe(*hill), before);
  // With no landing the force is not marked either, so it has not lost its move.
  EXPECT_FALSE(hill->hasMoved);
}

TEST_F(NapoleonAtBayScriptsTest, TheAlliedSetUpPlacesAndSplitsTheNicknamedArmiesAndRedrawsThem) {
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  const std::size_t forcesBefore = later_war::ForcesInPlay(false).size();
  // Every draw a 1: the first combat unit the walk meets goes to Innsbruck, the rest to Ansbach.
  test_support::ScriptRolls(std::vector<int>(200, 1));
  bay->AISetUp(AFR);
  // Ends the scripted rolls as soon as the set-up is done.
  test_support::ScriptRolls({});
  struct Case {
    const char* nick;
    int hex;
  };
  for (const Case& c : std::vector<Case>{{"Amsterdam2", 3320},
                                         {"Amsterdam1", 3320},
                                         {"Coblenz", 3222},
                                         {"Frankfurt1", 3023},
                                         {"Frankfurt2", 2924},
                                         {"Frankfurt3", 2824},
                                         {"Munich1", 2524},
                                         {"Munich2", Hex("Munich")}}) {
    auto force = Nicknamed(c.nick);
    ASSERT_NE(force, nullptr) << c.nick;
    EXPECT_EQ(force->hexNumber(), c.hex) << c.nick;
    // The position is kept in two places, in the force and in the list of forces by hex, and a
    // move that updated only one would leave them apart.
    const auto at = ForcesAt(c.hex);
    EXPECT_NE(std::find(at.begin(), at.end(), force), at.end()) << c.nick << ": the registry knows the hex";
    EXPECT_NE(std::find(display->synchronized.begin(), display->synchronized.end(), force), display->synchronized.end())
        << c.nick << " redrawn";
  }
  // Bulow's corps leaves one landwehr alone on 3219; it holds no English troops, so 3321 stays empty.
  EXPECT_EQ(Described(3219), std::vector<std::string>{"1 PR L"});
  EXPECT_TRUE(ForcesAt(3321).empty());
  auto bulow = Nicknamed("Amsterdam1");
  EXPECT_EQ(bulow->CombatSteps(false), 5);
  // The leader counts as a unit but not as a combat step, hence six units and five steps.
  EXPECT_EQ(bulow->landForceGroup().LandUnitCountByNation(N::PR), 6) << "Bulow and five units";
  // The Russian guard splits by the d6: Wittgenstein to Innsbruck, Barclay to Ansbach.
  std::shared_ptr<LandForce> innsbruck, ansbach;
  for (const auto& force : ForcesAt(Hex("Innsbruck")))
    if (force->HasLeader(LeaderName::Wittgenstein)) innsbruck = force;
  for (const auto& force : ForcesAt(Hex("Ansbach")))
    if (force->HasLeader(LeaderName::Barclay)) ansbach = force;
  ASSERT_NE(innsbruck, nullptr);
  ASSERT_NE(ansbach, nullptr);
  // Wittgenstein takes the one combat unit that was met first; the rest of the guard goes with
  // Barclay.
  EXPECT_EQ(int(innsbruck->GetLandUnits().size()), 2) << Describe(*innsbruck);
  EXPECT_EQ(int(ansbach->GetLandUnits().size()), 10) << Describe(*ansbach);
  auto munich2 = Nicknamed("Munich2");
  // With its troops and the other leaders gone, the old force stays in play with its leader alone.
  EXPECT_EQ(Describe(*munich2), "Constantine");
  for (const auto& task : {innsbruck, ansbach}) {
    EXPECT_NE(std::find(display->synchronized.begin(), display->synchronized.end(), task), display->synchronized.end());
    EXPECT_EQ(task->GetSide(), AFR);
  }
  // The three new forces are the landwehr on 3219 and the two task forces at Innsbruck and
  // Ansbach.
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), forcesBefore + 3);
  for (const auto& force : later_war::ForcesInPlay(true)) EXPECT_GT(force->Count(), 0) << "no empty task force";
  // The recorder is held outside this test's scope, so it is taken out again at the end.
  SceneViews::SetLandForceDisplay({});
}

TEST_F(NapoleonAtBayScriptsTest, TheFrenchSetUpTouchesNoAlliedForce) {
  // The snapshot covers both sides, so a French force that changed place would show up as well.
  const auto before = ForcesByHex();
  bay->AISetUp(PFR);
  EXPECT_EQ(ForcesByHex(), before);
}

}  // namespace
