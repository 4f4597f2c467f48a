// The 1806-1807 computer opponent's fixed orders on the map of Europe: the Prussian opening of the
// first turn, the march from Kovno, the landings from Memel in 1807 under scripted dice, the
// French corps sent against the Baltic ports, the first-turn withdrawals and the allies' restraint
// after their first battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;
using L_ = LeaderName;

// Records the retreats and advances the computer orders.
class RecordingMoves : public IMoveController {
 public:
  // A null force is recorded as -1, so the call still shows up in the list. The force is only
  // noted, not moved.
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) override {
    calls.push_back("advance " + std::to_string(force ? force->number : -1) + " " + std::to_string(hex));
  }
  void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool) override {
    calls.push_back("retreat " + std::to_string(hex) + " " + std::to_string(firstForce ? firstForce->number : -1));
  }
  // Left out of the record: an empty `calls` list says nothing about automatic retreats.
  void AutoRetreat(const std::shared_ptr<LandForce>&) override {}
  // Kept in call order. Tests that reuse one recorder clear it between cases.
  std::vector<std::string> calls;
};

// Each test picks the computer's side and the month, calls one of the scenario's AI entry points
// directly, and then reads where the forces stand, what the recorder noted or what was logged. No
// whole segment is run.
class NapoleonApogeeScriptedMovesTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    apogee = std::dynamic_pointer_cast<NapoleonApogee>(Start(ScenarioTitle::NapoleonApogee));
    ASSERT_NE(apogee, nullptr);
  }
  // The move controller, the battle manager and the dice script are global and outlive the
  // fixture, so they are put back before the base class tears the game down; the next test would
  // otherwise inherit them.
  void TearDown() override {
    MoveManager::Install(nullptr);
    AIBattleManagerSingleton::Instance().Reset();
    test_support::ScriptRolls({});
    EarlyScenarioTest::TearDown();
  }
  // The computer's movement phase of the month.
  void Moving(SideType computer, int year, int month) {
    apogee->AssignAISide(computer);
    SetMonth(year, month);
    auto sequence = GD::GameSequence();
    // Selects the side's first movement segment; the break keeps a later one of the same side from
    // replacing it.
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == computer) {
        sequence->segmentNumber = number;
        break;
      }
  }
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<later_war::StackEntry> entries) {
    auto force = std::make_shared<LandForce>(later_war::BuildEntries(entries), std::nullopt);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static std::vector<std::string> DescribeAt(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
  // Gives -1 for a leader who is not in play, so an exact hex comparison fails with a plain number
  // instead of following a null pointer.
  static int HexOfLeader(LeaderName leader) {
    auto force = ForceOf(leader);
    return force ? force->hexNumber() : -1;
  }
  // The log only grows during a test, so callers that need to know whether one call wrote an entry
  // compare the count before and after it.
  static std::size_t LogCount(const std::string& text) {
    return std::size_t(std::count_if(LogUtil::Entries().begin(), LogUtil::Entries().end(), [&](const auto& entry) {
      return entry.condition.find(text) != std::string::npos;
    }));
  }
  // Sets up a French attack on the defender's hex from the first neighbouring land hex. No
  // attacking force is placed. The battle number and firstIntoBattle on the defender mark it as
  // committed to this battle, so numbers have to differ within a test.
  std::shared_ptr<LandBattle> Battle(int number, int defenseHex, const std::shared_ptr<LandForce>& defender) {
    auto battle = std::make_shared<LandBattle>();
    battle->number = number;
    battle->attackHexNumber = Map()->AdjacentLandHexesAsInt(defenseHex).front();
    battle->defenseHexNumber = defenseHex;
    battle->attackerSide = PFR;
    battle->round = 1;
    GD::AddLandBattle(battle);
    defender->battleNumber = number;
    defender->firstIntoBattle = true;
    return battle;
  }

  std::shared_ptr<NapoleonApogee> apogee;
};

TEST_F(NapoleonApogeeScriptedMovesTest, ThePrussiansOpenTheWarAsOrdered) {
  Moving(AFR, 1806, 10);
  const int posen = Hex("Posen"), berlin = Hex("Berlin");
  // Runs the whole opening in one call, so the checks below see only the final positions and not
  // the order in which the forces moved.
  apogee->AIScriptedMoves();
  EXPECT_EQ(HexOfLeader(L_::Lambda_PR_A), 3528) << "Berlin's corps";
  EXPECT_EQ(HexOfLeader(L_::Ruchel), 3428);
  // Hohenlohe's two leaders part: one half to 3229, the other, which the script then finds has
  // moved already, to 3329.
  std::vector<int> halves{HexOfLeader(L_::Hohenlohe), HexOfLeader(L_::Lambda_Sa)};
  // Sorted because the split does not promise which of the two leaders ends in which hex; only the
  // pair of hexes is fixed.
  std::sort(halves.begin(), halves.end());
  EXPECT_EQ(halves, (std::vector<int>{3229, 3329}));
  EXPECT_EQ(ForceOf(L_::Hohenlohe)->Leaders().size(), 1u);
  // Posen's corps and its horse march on Berlin and 3428 with a forced march, which may fall a
  // hex short; Posen is left empty.
  EXPECT_LT(Map()->AirDistance(HexOfLeader(L_::Lambda_PR_B), berlin), Map()->AirDistance(posen, berlin));
  EXPECT_LE(Map()->AirDistance(HexOfLeader(L_::Lambda_PR_B), berlin), 1);
  EXPECT_EQ(Describe(*ForceOf(L_::Lambda_PR_B)), "Lambda_PR_B, 4 PR I");
  int horse = -1;
  // The cavalry has no leader to look up, so it is found by its description after the split from
  // Posen's corps.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (Describe(*force) == "1 PR C") horse = force->hexNumber();
  EXPECT_LE(Map()->AirDistance(horse, 3428), 1);
  EXPECT_TRUE(ForcesAt(posen).empty());
  // Brunswick's thirteen steps are more than one leader may move: the army stands at Leipzig,
  // done for the turn like every force of the script.
  EXPECT_EQ(HexOfLeader(L_::Brunswick), Hex("Leipzig"));
  for (LeaderName leader : {L_::Lambda_PR_A, L_::Lambda_PR_B, L_::Ruchel, L_::Brunswick, L_::Hohenlohe, L_::Lambda_Sa})
    EXPECT_TRUE(ForceOf(leader)->hasMoved) << EnumName(leader);
}

TEST_F(NapoleonApogeeScriptedMovesTest, AMoveThatCannotBeMadeLeavesTheForceWhereItStands) {
  Moving(AFR, 1806, 10);
  // Ruchel far away in East Prussia cannot reach 3428 this turn; the script carries on.
  const int far = Hex("Memel");
  Relocate(ForceOf(L_::Ruchel), far);
  apogee->AIScriptedMoves();
  EXPECT_EQ(HexOfLeader(L_::Ruchel), far);
  // The failed order still uses up the turn, which keeps the general movement from sending Ruchel
  // somewhere else afterwards.
  EXPECT_TRUE(ForceOf(L_::Ruchel)->hasMoved) << "it makes no other move this turn";
  EXPECT_EQ(HexOfLeader(L_::Lambda_PR_A), 3528);
}

TEST_F(NapoleonApogeeScriptedMovesTest, WithRuchelLostTheForceOn3327GoesInstead) {
  Moving(AFR, 1806, 10);
  Eliminate(ForceOf(L_::Ruchel));
  ASSERT_EQ(GD::FindLeader(L_::Ruchel), nullptr);
  // The replacement is chosen by its hex, not by its leader: a force under Blucher on 3327
  // receives the march to 3428 that was Ruchel's.
  auto stand = Stack(3327, {L_::Blucher, {2, N::PR, U::I}});
  apogee->AIScriptedMoves();
  EXPECT_EQ(stand->hexNumber(), 3428);
}

TEST_F(NapoleonApogeeScriptedMovesTest, HohenloheAndBrunswickInOneForceMoveOnce) {
  RemoveAllForces();
  Moving(AFR, 1806, 10);
  // Hohenlohe and Brunswick have orders of their own, and here both lead to the same force. Once
  // the first order has split and moved it, the second must not split a part again.
  auto army = Stack(3128, {L_::Hohenlohe, L_::Brunswick, L_::Lambda_PR_A, L_::Lambda_PR_B, {8, N::PR, U::I}});
  apogee->AIScriptedMoves();
  std::vector<std::shared_ptr<LandForce>> parts;
  for (const auto& force : later_war::ForcesInPlay(false)) parts.push_back(force);
  // Fatal because both parts are indexed below. The sums then show that the split lost nothing: 4
  // leaders and 8 steps before and after.
  ASSERT_EQ(parts.size(), 2u) << "split once, not twice";
  EXPECT_EQ(parts[0]->hexNumber(), 3229);
  EXPECT_EQ(parts[1]->hexNumber(), 3329);
  EXPECT_EQ(parts[0]->Leaders().size() + parts[1]->Leaders().size(), 4u);
  EXPECT_EQ(parts[0]->NonDestroyedCombatSteps() + parts[1]->NonDestroyedCombatSteps(), 8);
}

TEST_F(NapoleonApogeeScriptedMovesTest, KovnoArmiesMarchOnInDecemberAndFebruary) {
  RemoveAllForces();
  struct Case {
    int year;
    int month;
    bool marches;
  };
  // January 1807 lies between the two marching months and must stay quiet, so the order depends on
  // exact months and not on a span of time.
  for (const Case& c : std::vector<Case>{{1806, 12, true}, {1807, 2, true}, {1807, 1, false}, {1806, 11, false}}) {
    auto army = Stack(Hex("Kovno"), {L_::Buxhowden, {2, N::RU, U::C}});
    Moving(AFR, c.year, c.month);
    apogee->AIScriptedMoves();
    // A winter march may fall a hex short of its end.
    if (c.marches)
      EXPECT_LE(Map()->AirDistance(army->hexNumber(), 3837), 1) << c.year << "-" << c.month;
    else
      EXPECT_EQ(army->hexNumber(), Hex("Kovno")) << c.year << "-" << c.month;
    // In the quiet months the flag has to stay clear as well, so the army remains free for the
    // general movement.
    EXPECT_EQ(army->hasMoved, c.marches);
    // The next row builds its own army in Kovno; one left behind would stand there too and confuse
    // the script's choice.
    GD::RemoveForceFromPlay(army);
  }
}

TEST_F(NapoleonApogeeScriptedMovesTest, RussiansLandFromMemelIn1807) {
  RemoveAllForces();
  const int memel = Hex("Memel"), konigsberg = Hex("Königsberg");
  // Lists only forces that came by sea this turn, so troops already in the port would not be
  // mistaken for the landing.
  auto landed = [&](int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex))
      if (force->hasMovedBySea) rows.push_back(Describe(*force));
    return rows;
  };
  // Larger than one sailing may carry, and mixed, so the test can see which part is chosen:
  // infantry goes, while the general and the cavalry stay.
  auto source = Stack(memel, {L_::Lambda_RU_A, {3, N::RU, U::I}, {1, N::RU, U::C}});
  // March with a free Baltic port: no landing yet.
  Moving(AFR, 1807, 3);
  apogee->AIScriptedMoves();
  EXPECT_EQ(Describe(*source), "Lambda_RU_A, 3 RU I, 1 RU C");
  // Every landing port French: two infantry sail for Königsberg.
  for (const char* port : {"Lubeck", "Stralsund", "Stettin"}) Control(port, PFR);
  // The same phase is run again with only the ports changed, so their loss alone sets off the
  // landing. Two of the three infantry steps sail, the most allowed in a turn, and one stays in
  // Memel.
  apogee->AIScriptedMoves();
  EXPECT_EQ(landed(konigsberg), std::vector<std::string>{"2 RU I"});
  EXPECT_EQ(Describe(*source), "Lambda_RU_A, 1 RU I, 1 RU C");
  EXPECT_TRUE(test_support::LogContains("Scripted naval move"));
}

TEST_F(NapoleonApogeeScriptedMovesTest, TheMayLandingTakesAGeneralToThePortOfOpportunity) {
  RemoveAllForces();
  const int memel = Hex("Memel"), lubeck = Hex("Lubeck");
  Control("Stralsund", PFR);
  // With Stralsund and Stettin French, Lubeck is the one landing port left, which makes the
  // destination certain.
  Control("Stettin", PFR);
  auto source = Stack(memel, {L_::Lambda_RU_A, {2, N::RU, U::I}});
  Moving(AFR, 1807, 5);
  // A single scripted die; with a 1 the landing at Lubeck goes ahead.
  test_support::ScriptRolls({1});
  apogee->AIScriptedMoves();
  auto there = ForcesAt(lubeck);
  ASSERT_EQ(there.size(), 1u);
  EXPECT_EQ(Describe(*there[0]), "Lambda_RU_A, 2 RU I");
  EXPECT_TRUE(there[0]->hasMovedBySea);
  // Leader and both infantry steps sailed as a new force, so the original force object is left
  // without units. In the March landing the general stayed behind instead.
  EXPECT_EQ(source->Count(), 0);
}

TEST_F(NapoleonApogeeScriptedMovesTest, InJuneTheLandingJoinsARussianGeneralAtLubeck) {
  RemoveAllForces();
  const int memel = Hex("Memel"), lubeck = Hex("Lubeck");
  // A general already at Lubeck is the reason to land there. The Memel stack has none of its own,
  // so a leader cannot have come with the infantry.
  auto waiting = Stack(lubeck, {L_::Bagration, {1, N::RU, U::C}});
  auto source = Stack(memel, {{3, N::RU, U::I}});
  Moving(AFR, 1807, 6);
  test_support::ScriptRolls({1});
  apogee->AIScriptedMoves();
  EXPECT_TRUE(waiting->hasMoved) << "the general stays for the landing";
  // Counts steps that came by sea instead of comparing a description, so the cavalry that was
  // waiting in the port is left out. Of three infantry steps two land and one remains.
  int landed = 0;
  for (const auto& force : ForcesAt(lubeck))
    if (force->hasMovedBySea) landed += force->NonDestroyedCombatSteps();
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(Describe(*source), "1 RU I");
}

TEST_F(NapoleonApogeeScriptedMovesTest, AMemelForceWithoutInfantryStays) {
  RemoveAllForces();
  // The same ports are lost as in the March case where infantry did sail, so the lack of infantry
  // is what keeps this force ashore.
  for (const char* port : {"Lubeck", "Stralsund", "Stettin"}) Control(port, PFR);
  auto source = Stack(Hex("Memel"), {L_::Lambda_RU_A, {2, N::RU, U::C}});
  Moving(AFR, 1807, 4);
  apogee->AIScriptedMoves();
  EXPECT_EQ(Describe(*source), "Lambda_RU_A, 2 RU C");
  // Also rules out an empty or partial force split off before the script gave up.
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 1u);
}

TEST_F(NapoleonApogeeScriptedMovesTest, AFrenchComputerScriptsNothingButSendsTwoCorpsToTheBalticPorts) {
  Moving(PFR, 1806, 10);
  // A snapshot of all positions: the scripted orders belong to the allied computer, and for a
  // French one the call must change nothing.
  const auto before = ForcesByHex();
  apogee->AIScriptedMoves();
  EXPECT_EQ(ForcesByHex(), before);
  // An objective left from earlier, planted so that the reset at the start of the next call can be
  // seen.
  land_force_ai::SetAIObjective(*ForceOf(L_::Davout), "Berlin");
  apogee->AIBeforeReserveMove();
  EXPECT_EQ(ForceOf(L_::Davout)->objectiveHex, -1) << "old objectives are cleared";
  EXPECT_EQ(ForceOf(L_::Lambda_FR_B)->objectiveHex, Hex("Cologne"));
  EXPECT_EQ(ForceOf(L_::Lambda_Ho)->objectiveHex, Hex("Cologne"));
  SetMonth(1806, 11);
  // In October both corps head for Cologne. From November the target is the first of Lubeck,
  // Stralsund and Stettin not yet French, worked out again on each call, so taking Lubeck moves it
  // on to Stralsund.
  apogee->AIBeforeReserveMove();
  EXPECT_EQ(ForceOf(L_::Lambda_FR_B)->objectiveHex, Hex("Lubeck"));
  Control("Lubeck", PFR);
  apogee->AIBeforeReserveMove();
  EXPECT_EQ(ForceOf(L_::Lambda_Ho)->objectiveHex, Hex("Stralsund"));
  for (const char* port : {"Stralsund", "Stettin"}) Control(port, PFR);
  apogee->AIBeforeReserveMove();
  EXPECT_EQ(ForceOf(L_::Lambda_FR_B)->objectiveHex, -1) << "no port left to take";
  EXPECT_EQ(ForceOf(L_::Lambda_Ho)->objectiveHex, -1);
  // The allied computer gives no such orders.
  Moving(AFR, 1806, 11);
  // Makes Lubeck a target again. A French computer would now send the corps there, so the -1 that
  // follows comes from the side and not from a lack of ports.
  Control("Lubeck", AFR);
  apogee->AIBeforeReserveMove();
  EXPECT_EQ(ForceOf(L_::Lambda_FR_B)->objectiveHex, -1);
}

TEST_F(NapoleonApogeeScriptedMovesTest, FirstTurnWithdrawalsFollowFixedLines) {
  auto moves = std::make_shared<RecordingMoves>();
  // The recorder notes retreats without carrying them out, so the forces stay where they are and
  // each case can build its battle on the original hexes.
  MoveManager::Install(moves);
  Moving(AFR, 1806, 10);
  // The forces are fetched before the loop because the withdrawal splits Hohenlohe's; this pointer
  // goes on naming the Prussian part that keeps him.
  auto leipzig = ForceOf(L_::Brunswick), weimar = ForceOf(L_::Ruchel), saxons = ForceOf(L_::Hohenlohe);
  auto berlin = ForceOf(L_::Lambda_PR_A);
  struct Case {
    std::shared_ptr<LandForce> force;
    int preferred;
    bool retreats;
  };
  int number = 1;
  // Three forces get a fixed hex to fall back to and a retreat order. Berlin's corps gets neither
  // in the first turn: its preferred hex stays -1 and the recorder stays empty.
  for (const Case& c :
       std::vector<Case>{{leipzig, 3228, true}, {weimar, 3327, true}, {saxons, 3228, true}, {berlin, -1, false}}) {
    moves->calls.clear();
    auto battle = Battle(number++, c.force->hexNumber(), c.force);
    const int hex = c.force->hexNumber();
    apogee->AIWithdrawal(*battle);
    EXPECT_EQ(c.force->preferredRetreatHex, c.preferred) << Describe(*c.force);
    EXPECT_EQ(moves->calls, c.retreats ? std::vector<std::string>{"retreat " + std::to_string(hex) + " " +
                                                                  std::to_string(c.force->number)}
                                       : std::vector<std::string>{})
        << Describe(*c.force);
  }
  // The Saxons left Hohenlohe for home.
  EXPECT_EQ(Describe(*saxons), "Hohenlohe, 4 PR I, 1 PR C");
  // The Saxons are now a force of their own, sent back to 3128 with Dresden as their next hex.
  // They are not in the recorded calls, where the only retreat was Hohenlohe's.
  auto home = ForceOf(L_::Lambda_Sa);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Describe(*home), "2 Sa I, Lambda_Sa, 1 Sa C");
  EXPECT_EQ(home->hexNumber(), 3128);
  EXPECT_EQ(home->preferredRetreatHex, Hex("Dresden"));
  // From the second turn, and for a French computer, every committed force retreats.
  moves->calls.clear();
  Moving(AFR, 1806, 11);
  // The corps that held its ground in October now has to retreat, which shows that the fixed lines
  // end with the first turn.
  auto later = Battle(number++, berlin->hexNumber(), berlin);
  apogee->AIWithdrawal(*later);
  EXPECT_EQ(moves->calls, std::vector<std::string>{"retreat " + std::to_string(berlin->hexNumber()) + " " +
                                                   std::to_string(berlin->number)});
}

// The allied computer holds back after combat in 1806 and advances by the general rules from 1807.
// The tests tell the two apart by the log: both write the begin entry, but only the general path
// writes the end entry.
TEST_F(NapoleonApogeeScriptedMovesTest, NoAlliedAdvanceAfterTheFirstBattles) {
  auto moves = std::make_shared<RecordingMoves>();
  MoveManager::Install(moves);
  auto brunswick = ForceOf(L_::Brunswick);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackHexNumber = brunswick->hexNumber();
  battle->defenseHexNumber = Map()->AdjacentLandHexesAsInt(brunswick->hexNumber()).front();
  battle->attackerSide = AFR;
  // Combat has taken place, the enemy hex is vacated and Brunswick is in supply, so the battle
  // offers an advance and only the date decides whether one is considered.
  battle->combatOccuredThisRound = true;
  battle->AddVacatedHex(battle->defenseHexNumber, PFR);
  GD::AddLandBattle(battle);
  brunswick->battleNumber = 1;
  brunswick->firstIntoBattle = true;
  brunswick->SetSupplyPath({brunswick->hexNumber()}, N::PR);
  struct Case {
    SideType computer;
    int year;
    int month;
    bool general;
  };
  for (const Case& c : std::vector<Case>{{AFR, 1806, 10, false}, {AFR, 1806, 12, false}, {AFR, 1807, 1, true}}) {
    apogee->AssignAISide(c.computer);
    SetMonth(c.year, c.month);
    const std::size_t begins = LogCount("AI Advance after combat begin"),
                      ends = LogCount("AI Advance after combat end");
    apogee->AIAdvanceAfterCombat(battle.get());
    EXPECT_EQ(LogCount("AI Advance after combat begin"), begins + 1) << c.year << "-" << c.month;
    EXPECT_EQ(LogCount("AI Advance after combat end"), ends + (c.general ? 1 : 0)) << c.year << "-" << c.month;
    // Whether the general rules really order an advance in January is left open here; only the
    // restrained months must leave the recorder empty.
    if (c.general) continue;
    EXPECT_TRUE(moves->calls.empty()) << c.year << "-" << c.month;
  }
  const std::size_t begins = LogCount("AI Advance after combat begin");
  // A null battle returns before the begin entry is written, so the count stays the same.
  apogee->AIAdvanceAfterCombat(nullptr);
  EXPECT_EQ(LogCount("AI Advance after combat begin"), begins);
}

}  // namespace
