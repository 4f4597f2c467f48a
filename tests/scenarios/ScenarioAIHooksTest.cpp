// The scenario's computer-opponent hooks on the small grid: attack thresholds at hedgehogs, the
// garrison a hex needs, the strategic move of a reserve force, and the strength that can reach an
// objective in time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/LandForceAI.h"
#include "operations/LandBattle.h"
#include "scenario/ComputerOpponent.h"
#include "scenario/Hedgehog.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "support/FakeComputerMovement.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;
using test_support::FakeComputerMovement;

// A computer opponent whose hedgehogs, threat scores and reserve-move scores the test sets, and
// which moves a force where it is told.
class FakeOpponent : public IComputerOpponent {
 public:
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() override { return hedgehogs; }
  // A hex the test has not listed scores 0; asking contains first keeps the lookup from adding an
  // entry to the map.
  double CachedEnemyThreatScore(int hex) override { return threats.contains(hex) ? threats[hex] : 0; }
  // Hands back the score together with the battle planned at that hex, or null if the test has set
  // none.
  ReserveMoveScore AIMoveReserveScore(LandForce&, int hex) override {
    return {reserveScores.contains(hex) ? reserveScores[hex] : 0, battles.contains(hex) ? battles[hex] : nullptr};
  }
  void MoveEnsuringSupply(const std::shared_ptr<LandForce>& force, int hex) override {
    // The call is recorded even when moves is false, so a test can tell an order that failed from
    // one never given.
    calls.push_back("move " + std::to_string(hex));
    if (moves) force->SetHexNumber(hex);
  }
  void JoinPlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>&) override {
    calls.push_back("join " + std::to_string(battle.attackHexNumber));
  }
  void ReplacePlannedAttack(LandBattle& battle, const std::shared_ptr<LandForce>&, int attackHex) override {
    // Only noted: the battle keeps its old attack hex, so the same object can be checked
    // afterwards.
    calls.push_back("replace " + std::to_string(battle.attackHexNumber) + " by " + std::to_string(attackHex));
  }

  std::vector<std::shared_ptr<Hedgehog>> hedgehogs;
  std::map<int, double> threats;
  std::map<int, double> reserveScores;
  std::map<int, std::shared_ptr<LandBattle>> battles;
  // False plays a force that is ordered to a hex but does not get there.
  bool moves = true;
  std::vector<std::string> calls;
};

// The destinations and the objective score of the strategic move are the test's; the objective
// score draws no die so that the destination follows the distance alone.
class StrategyScenario : public forces_test::MovementScenario {
 public:
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce&) const override { return destinations; }
  // Falls by one per hex of distance, so the nearest destination wins and the one the force stands
  // on, with 200, beats any other.
  double AIStrategicMoveObjectiveScore(const LandForce&, int, int distance) const override { return 200 - distance; }
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override { return ownHedgehogs; }
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override {
    // Counted so that a test can see how often the scenario is asked; the member is mutable
    // because the hook is const.
    ++garrisonQuestions;
    return garrison;
  }

  std::vector<int> destinations;
  std::vector<std::shared_ptr<Hedgehog>> ownHedgehogs;
  tsl::ordered_map<int, int> garrison;
  mutable int garrisonQuestions = 0;
};

class ScenarioAIHooksTest : public ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    strategy = UseScenario<StrategyScenario>();
    opponent = std::make_shared<FakeOpponent>();
    movement = std::make_shared<FakeComputerMovement>();
    ComputerOpponent::Install(opponent);
    ComputerMovement::Install(movement);
    // The computer plays the anti-French side, so French forces are the human threat in the
    // garrison tests.
    strategy->aiSide = SideType::AntiFrench;
    // The sequence counts turns by the start and end dates of its scenario, and
    // TurnsLeftToTheHuman works by changing those of strategy.
    sequence->SetScenario(strategy);
  }
  void TearDown() override {
    ComputerOpponent::Install(nullptr);
    ComputerMovement::Install(nullptr);
    ForcesTest::TearDown();
  }

  // The game is in its month with that many turns left to the human (pro-French) side.
  void TurnsLeftToTheHuman(int turns) {
    strategy->startYear = 1805;
    strategy->startMonth = 1;
    sequence->year = 1806;
    sequence->month = 3;
    // The gap between the side's count and the general one says how far the side is ahead or
    // behind in the current month. It is taken before the end date moves and is expected not to
    // depend on it.
    int already = sequence->TurnsLeft(SideType::ProFrench) - (sequence->TurnsLeft() - 0);
    strategy->endYear = 1806;
    // With a gap of 0, two turns give 3 + 2 - 1 = 4: March and April. Zero turns give February,
    // before the present month. The month is not carried into the next year, so turns must stay
    // small enough to keep it within 12.
    strategy->endMonth = 3 + turns - 1 - already;
    // An ASSERT leaves only this helper; the calling test runs on, though it is marked as failed.
    ASSERT_EQ(sequence->TurnsLeft(SideType::ProFrench), turns);
  }

  std::shared_ptr<LandBattle> Battle(int attackHex, int defenseHex) {
    auto battle = std::make_shared<LandBattle>();
    battle->attackHexNumber = attackHex;
    battle->defenseHexNumber = defenseHex;
    return battle;
  }

  std::shared_ptr<StrategyScenario> strategy;
  std::shared_ptr<FakeOpponent> opponent;
  std::shared_ptr<FakeComputerMovement> movement;
};

TEST_F(ScenarioAIHooksTest, AHedgehogLowersTheThresholdToAttackIntoItAndRaisesItToAttackOutOfIt) {
  opponent->hedgehogs = {std::make_shared<Hedgehog>(std::vector<int>{505, 506})};
  struct Case {
    int attackHex, defenseHex;
    bool defending;
    double threshold;
  };
  // The plain thresholds are 1.0 when defending and 0.15 when not. An attack into a hedgehog takes
  // a fifth off (0.8 and 0.12), an attack out of one adds 1 (2.0 and 1.15). From 505 to 506 both
  // hexes belong to the hedgehog, and the target decides: 0.8.
  const Case cases[] = {
      {404, 505, true, 0.8}, {404, 505, false, 0.12}, {505, 404, true, 2.0},   {505, 404, false, 1.15},
      {505, 506, true, 0.8}, {303, 404, true, 1.0},   {303, 404, false, 0.15},
  };
  for (const Case& c : cases) {
    strategy->aiStrategies = c.defending ? std::vector<AIStrategy>{AIStrategy::Defense} : std::vector<AIStrategy>{};
    EXPECT_DOUBLE_EQ(strategy->AIAttackThreshold(*Battle(c.attackHex, c.defenseHex)), c.threshold)
        << c.attackHex << " on " << c.defenseHex << (c.defending ? " defending" : "");
  }
  // Without a computer opponent installed, the scenario's own hedgehogs count.
  ComputerOpponent::Install(nullptr);
  // The last case left aiStrategies empty, so 0.15 is the plain threshold; strategy has no
  // hedgehogs of its own until the next line.
  EXPECT_DOUBLE_EQ(strategy->AIAttackThreshold(*Battle(404, 505)), 0.15);
  strategy->ownHedgehogs = {std::make_shared<Hedgehog>(std::vector<int>{505})};
  EXPECT_DOUBLE_EQ(strategy->AIAttackThreshold(*Battle(404, 505)), 0.12);
}

TEST_F(ScenarioAIHooksTest, TheGarrisonTableIsTakenFromTheScenarioOnceWhenEmpty) {
  // Must be filled before the first question, since that question fixes the table for good.
  strategy->garrison = {{505, 4}, {1010, 2}};
  grid->AddNameOnMap(1010, "Vienna");
  EXPECT_EQ(strategy->AIGarrisonNeedAtHex(505), 4);
  EXPECT_EQ(strategy->AIGarrisonNeedAtHex("Vienna"), 2);
  EXPECT_EQ(strategy->AIGarrisonNeedAtHex(606), 0);
  EXPECT_EQ(strategy->AIGarrisonNeedAtHex("Atlantis"), 0);
  // Five lines above ask four times and the scenario answers once. The misses, 606 and Atlantis,
  // don't cause a new question either, because the table is not empty.
  EXPECT_EQ(strategy->garrisonQuestions, 1) << "the table is kept once filled";
}

TEST_F(ScenarioAIHooksTest, AGarrisonIsNeededOnlyWhileTheHumanCanStillThreatenTheHex) {
  struct Case {
    std::string name;
    int turnsLeft;
    std::vector<LandUnitPtr> human;
    int humanHex;
    double threat;
    int baseHexMP;
    int need;
  };
  auto cavalry = [] { return Units(LandUnitType::C, 1); };
  auto leader = [] { return std::vector<LandUnitPtr>{std::make_shared<Leader>(LeaderName::Ney)}; };
  // The garrison wanted is 5. A threat of 0.5 or more here keeps all of it; a low one gives half,
  // 2.5 cut to 2, with two turns left and nothing with one. The score counts only if cavalry or a
  // leader is near enough: infantry alone gives 0 even at 0.9.
  const std::vector<Case> cases = {
      {"two turns left, cavalry close, low threat: half", 2, cavalry(), 503, 0.2, 1, 2},
      {"a leader alone threatens too", 2, leader(), 503, 0, 1, 2},
      {"one turn left, low threat: none", 1, cavalry(), 503, 0.2, 1, 0},
      {"a real threat keeps the whole garrison", 1, cavalry(), 503, 0.5, 1, 5},
      {"no turn left", 0, cavalry(), 503, 0.9, 1, 0},
      {"infantry without a leader is no threat", 2, Units(LandUnitType::I, 4), 503, 0.9, 1, 0},
      {"cavalry seven hexes away", 2, cavalry(), 1, 0.9, 1, 0},
      {"the range shrinks with the base movement points", 2, cavalry(), 502, 0.9, 2, 0},
      {"within the shrunk range", 2, cavalry(), 507, 0.9, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's force, which could otherwise still threaten the hex.
    GD::RemoveAllForcesAndTheirUnits();
    TurnsLeftToTheHuman(c.turnsLeft);
    strategy->baseHexMP = c.baseHexMP;
    opponent->threats = {{509, c.threat}};
    // A humanHex of 1 is a marker and not a place: the force goes to 502, and the assertion below
    // confirms the seven hexes that the case speaks of.
    int humanHex = c.humanHex == 1 ? 502 : c.humanHex;
    Place(humanHex, c.human);
    if (c.humanHex == 1) {
      ASSERT_EQ(grid->AirDistance(502, 509), 7);
    }
    EXPECT_EQ(strategy->AIAdjustedGarrisonNeed(509, 5), c.need);
  }
}

TEST_F(ScenarioAIHooksTest, AGarrisonMapIsScaledEntryByEntryButNotOnTheFirstTurn) {
  TurnsLeftToTheHuman(2);
  Place(503, Units(LandUnitType::C, 1));
  opponent->threats = {{505, 0.6}};
  tsl::ordered_map<int, int> garrison = {{505, 4}, {506, 5}, {1111, 6}};
  strategy->AIAdjustedGarrisonNeed(garrison);
  // 505 has a threat of 0.6 and keeps its 4. 506 has no score, which counts as low, and with two
  // turns left is halved from 5 to 2. 1111 is beyond the cavalry's reach and drops to 0.
  EXPECT_EQ(garrison, (tsl::ordered_map<int, int>{{505, 4}, {506, 2}, {1111, 0}}));

  // Moves the game to the scenario's first month. The same cavalry and threats are still in place,
  // yet the map must come back unchanged.
  sequence->year = strategy->startYear;
  sequence->month = strategy->startMonth;
  tsl::ordered_map<int, int> first = {{505, 4}, {506, 5}, {1111, 6}};
  strategy->AIAdjustedGarrisonNeed(first);
  EXPECT_EQ(first, (tsl::ordered_map<int, int>{{505, 4}, {506, 5}, {1111, 6}}));
}

TEST_F(ScenarioAIHooksTest, TheObjectiveScorePrefersTheDestinationItselfAndTakesOffADie) {
  // The base class is needed here because StrategyScenario replaces this very score.
  Scenario plain;
  auto force = Place(505, Units(LandUnitType::I, 1));
  // Asked before any roll is scripted: on the destination itself the score is a flat 200.
  EXPECT_DOUBLE_EQ(plain.AIStrategicMoveObjectiveScore(*force, 505, 0), 200);
  test_support::ScriptRolls({1, 2});
  // 100 less the distance of 5 less a die of 1 is 94; the next die of 2 gives 93.
  EXPECT_DOUBLE_EQ(plain.AIStrategicMoveObjectiveScore(*force, 510, 5), 94);
  EXPECT_DOUBLE_EQ(plain.AIStrategicMoveObjectiveScore(*force, 510, 5), 93);
}

TEST_F(ScenarioAIHooksTest, AReserveForceAlreadyAtItsBestDestinationStays) {
  auto force = Place(505, Units(LandUnitType::I, 2));
  strategy->destinations = {505, 510};
  // A reachable hex is on offer, so the force stays by its scores and not for want of a move.
  movement->options = {std::make_shared<MoveOption>(506, 1, CellMoveStatusType::MoveOK)};
  strategy->AIStrategicMove(force);
  EXPECT_TRUE(test_support::LogContains("No strategic move505 "));
  EXPECT_TRUE(opponent->calls.empty());
  EXPECT_EQ(force->hexNumber(), 505);
}

TEST_F(ScenarioAIHooksTest, NothingMovesWithoutUnitsDestinationsOrReachableHexes) {
  // The destination is valid; what stops this first call is that the force has no units.
  auto empty = std::make_shared<LandForce>();
  strategy->destinations = {510};
  strategy->AIStrategicMove(empty);
  auto force = Place(505, Units(LandUnitType::I, 2));
  strategy->destinations = {};
  strategy->AIStrategicMove(force);
  strategy->destinations = {510};
  // The destination is back, and now the empty list of reachable hexes stops the move.
  movement->options = {};
  strategy->AIStrategicMove(force);
  EXPECT_TRUE(opponent->calls.empty());
  EXPECT_EQ(force->hexNumber(), 505);
}

// The options around 505 with their reserve scores; 510 lies to the east.
class StrategicMoveTest : public ScenarioAIHooksTest {
 protected:
  void SetUp() override {
    ScenarioAIHooksTest::SetUp();
    force = Place(505, Units(LandUnitType::I, 2));
    strategy->destinations = {510};
    // 506 is listed twice on purpose, to show that a hex reached in two ways is weighed once. The
    // order matters to the tests as well: scripted dice follow it, and the overrun test changes
    // the third entry.
    movement->options = {std::make_shared<MoveOption>(506, 1, CellMoveStatusType::MoveOK),
                         std::make_shared<MoveOption>(507, 2, CellMoveStatusType::MoveOK),
                         std::make_shared<MoveOption>(404, 1, CellMoveStatusType::MoveOK),
                         std::make_shared<MoveOption>(506, 1, CellMoveStatusType::MoveOK)};
  }

  // Distances are measured with the grid's own method for this force, so the tests compare them
  // without fixing numbers that depend on the map.
  int To510(int hex) { return grid->LandDistance(hex, 510, 25, force.get()); }

  std::shared_ptr<LandForce> force;
};

TEST_F(StrategicMoveTest, TheForceMovesToTheHexOfTheBestReserveScoreLessItsDistance) {
  ASSERT_EQ(To510(507), To510(506) - 1);
  // Let d be the way from 507, so 506 has d + 1. Then 506 is worth 1.5 - (d + 1) = 0.5 - d and 507
  // is worth 1 - d: the nearer hex wins although its own score is lower. The assertion below rules
  // out 404.
  opponent->reserveScores = {{506, 1.5}, {507, 1}, {404, 3}};
  ASSERT_LT(3 - To510(404), 1 - To510(507));
  // Equal dice for all three hexes, so they cannot tip the result.
  test_support::ScriptRolls({1, 1, 1});
  strategy->AIStrategicMove(force);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u) << "one die per reachable hex, each hex once";
  EXPECT_EQ(opponent->calls, std::vector<std::string>{"move 507"});
  EXPECT_TRUE(test_support::LogContains("Strategic move to 507 "));
}

TEST_F(StrategicMoveTest, EqualScoresAreDecidedByADie) {
  // 506 scores 1 but is one hex further than 507 with its 0, so the two come out level; -50 keeps
  // 404 out of the contest.
  opponent->reserveScores = {{506, 1}, {507, 0}, {404, -50}};
  ASSERT_EQ(1 - To510(506), 0 - To510(507));
  // The third roll is the tie between 506 and 507, drawn when 507 is weighed; the others are one
  // die for each hex.
  test_support::ScriptRolls({1, 1, 2, 1});
  strategy->AIStrategicMove(force);
  EXPECT_EQ(opponent->calls, std::vector<std::string>{"move 506"}) << "the tie roll of 2 keeps the first";
  opponent->calls.clear();
  force->SetHexNumber(505);
  // Here the tie roll is 1, and the later hex takes the place of the earlier.
  test_support::ScriptRolls({1, 1, 1, 1});
  strategy->AIStrategicMove(force);
  EXPECT_EQ(opponent->calls, std::vector<std::string>{"move 507"});
}

TEST_F(StrategicMoveTest, AnObjectiveHexIsTheOnlyDestinationAndDistanceCountsTwiceMore) {
  // Without an objective, 404's reserve score outweighs its longer way to 510.
  opponent->reserveScores = {{506, 0}, {507, 0}, {404, 4}};
  int far = To510(404), near = To510(507);
  ASSERT_GT(4 - far, 0 - near);
  // With an objective the distance counts three times. If 404 is 2 hexes further than 507, its
  // lead of 4 beats the 2 lost at single weight but not the 6 lost at triple weight.
  ASSERT_LT(4 - 3 * far, 0 - 3 * near);
  test_support::ScriptRolls({1, 1, 1});
  strategy->AIStrategicMove(force);
  EXPECT_EQ(opponent->calls, std::vector<std::string>{"move 404"});

  force->SetHexNumber(505);
  opponent->calls.clear();
  // A destination far from 510 is left in the list, so a move to 507 shows that the objective
  // alone was used.
  strategy->destinations = {101};
  land_force_ai::SetAIObjective(*force, 510);
  test_support::ScriptRolls({1, 1, 1});
  strategy->AIStrategicMove(force);
  EXPECT_EQ(opponent->calls, std::vector<std::string>{"move 507"});
}

TEST_F(StrategicMoveTest, APlainOverrunIsWorthTheEnemyItSweepsAway) {
  auto enemy = Place(404, Units(LandUnitType::I, 10, NationType::AU));
  double lossValue = 0;
  for (const auto& unit : enemy->GetLandUnits()) lossValue += unit->AILossValue(false);
  ASSERT_GT(lossValue, 0);
  // 507 gets half the enemy's loss value on top of the 20 that 404 has. So 404 can win only if the
  // whole loss value is added to it: with a value of 40 that is 60 against 40, before distances.
  opponent->reserveScores = {{506, 0}, {507, lossValue * 0.5 + 20}, {404, 20}};
  ASSERT_GT(20 + lossValue - To510(404), lossValue * 0.5 + 20 - To510(507));
  struct Case {
    CellMoveStatusType status;
    std::string move;
  };
  // Only the pure overrun status earns the enemy's value. Combined with a forced march it earns
  // nothing extra, and 507 wins as it does for an ordinary move.
  for (const Case& c : {Case{CellMoveStatusType::Overrun, "move 404"},
                        Case{CellMoveStatusType::Overrun | CellMoveStatusType::ForcedMarch1, "move 507"},
                        Case{CellMoveStatusType::MoveOK, "move 507"}}) {
    force->SetHexNumber(505);
    opponent->calls.clear();
    // Entry 2 of the options is 404, where the enemy stands.
    movement->options[2]->status = c.status;
    test_support::ScriptRolls({1, 1, 1});
    strategy->AIStrategicMove(force);
    EXPECT_EQ(opponent->calls, std::vector<std::string>{c.move}) << EnumName(c.status);
  }
}

TEST_F(StrategicMoveTest, TheBattleOfTheChosenHexIsJoinedOrRedirectedOnceTheForceStandsThere) {
  opponent->reserveScores = {{507, 10}};
  struct Case {
    int battleAttackHex;
    bool moves;
    std::vector<std::string> calls;
  };
  // A battle already planned from 507 is joined; one planned from 508 is redirected to 507. Both
  // come after the move, and if the force did not arrive neither is called.
  const Case cases[] = {
      {507, true, {"move 507", "join 507"}},
      {508, true, {"move 507", "replace 508 by 507"}},
      {507, false, {"move 507"}},
  };
  for (const Case& c : cases) {
    // An earlier case may have moved the force, so each one starts again from 505.
    force->SetHexNumber(505);
    opponent->calls.clear();
    opponent->moves = c.moves;
    opponent->battles = {{507, Battle(c.battleAttackHex, 508)}};
    test_support::ScriptRolls({1, 1, 1});
    strategy->AIStrategicMove(force);
    EXPECT_EQ(opponent->calls, c.calls) << c.battleAttackHex << (c.moves ? "" : " not moved");
  }
}

TEST_F(ScenarioAIHooksTest, TheStrengthAtAnObjectiveCountsAFifthMoreOnAHexTheSideControls) {
  grid->AddTerrain(TerrainType::City, 505);
  struct Case {
    int steps;
    SideType control;
    int concentration;
  };
  // Control adds a fifth and the result is rounded: 5 becomes 6 and 15 becomes 18, while 2 becomes
  // 2.4 and stays 2. Under enemy control 5 remains 5.
  const Case cases[] = {
      {5, SideType::ProFrench, 6}, {10, SideType::ProFrench, 12}, {15, SideType::ProFrench, 18},
      {2, SideType::ProFrench, 2}, {5, SideType::AntiFrench, 5},  {0, SideType::ProFrench, 0},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    grid->SetControl(505, EnumName(c.control));
    if (c.steps > 0) Place(505, Units(LandUnitType::I, c.steps));
    EXPECT_EQ(strategy->SPConcentration(SideType::ProFrench, 505, 1, nullptr), c.concentration)
        << c.steps << " steps, " << EnumName(c.control);
  }
  GD::RemoveAllForcesAndTheirUnits();
  grid->SetControl(505, EnumName(SideType::AntiFrench));
  auto kept = Place(505, Units(LandUnitType::I, 3));
  auto excluded = Place(505, Units(LandUnitType::I, 2));
  Place(505, Units(LandUnitType::I, 4, NationType::AU));
  EXPECT_EQ(strategy->ForcesAbleToReachObjectiveOnTime(SideType::ProFrench, 505, 1, excluded.get()).Count(), 1);
  // Of 3 and 2 French steps the excluded force's 2 are left out, and as the enemy controls the hex
  // nothing is added.
  EXPECT_EQ(strategy->SPConcentration(SideType::ProFrench, 505, 1, excluded.get()), 3);
  // The Austrians do control it: 4 and a fifth is 4.8, rounded to 5.
  EXPECT_EQ(strategy->SPConcentration(SideType::AntiFrench, 505, 1, nullptr), 5);
}

TEST_F(ScenarioAIHooksTest, ASideMayGrabAnObjectiveWithEnoughStrengthRoundedHalvesToEven) {
  grid->AddTerrain(TerrainType::City, 505);
  grid->AddNameOnMap(505, "Objective");
  TurnsLeftToTheHuman(3);
  struct Case {
    int own, enemy;
    SideType control;
    int turnsleft;
    bool answer;
  };
  // The answers follow the ratio of own to enemy strength, rounded. 3 against 6 is 0.5, a half
  // that goes to the even 0: no. 4 against 6 is about 0.67 and becomes 1: yes. 2 against 5 is 0.4:
  // no. With no enemy there the answer is yes, even for 0 against 0.
  const Case cases[] = {
      {3, 6, SideType::Neutral, 0, false},   {3, 6, SideType::Neutral, 1, false},
      {4, 6, SideType::Neutral, 0, true},    {4, 6, SideType::ProFrench, 0, true},
      {4, 6, SideType::AntiFrench, 0, true}, {2, 5, SideType::Neutral, 0, false},
      {3, 0, SideType::Neutral, 1, true},    {3, 0, SideType::Neutral, 0, true},
      {0, 0, SideType::AntiFrench, 5, true}, {7, 5, SideType::AntiFrench, 1, true},
  };
  for (const Case& c : cases) {
    GD::RemoveAllForcesAndTheirUnits();
    grid->SetControl(505, EnumName(c.control));
    if (c.own > 0) Place(505, Units(LandUnitType::I, c.own));
    if (c.enemy > 0) Place(505, Units(LandUnitType::I, c.enemy, NationType::AU));
    EXPECT_EQ(strategy->MaySideGrabObjective(SideType::ProFrench, "Objective", c.turnsleft), c.answer)
        << c.own << " against " << c.enemy << ", " << EnumName(c.control) << ", turnsleft " << c.turnsleft;
  }
}

}  // namespace

namespace {

// The forces that reach the hex in time are those the estimate of each would give, on the map of
// Europe where the bound by air spares most searches.
TEST_F(ScenarioAIHooksTest, TheBoundByAirNeverDropsAForceThatWouldReachInTime) {
  auto europe = InstallEurope(true);
  const auto& land = europe->AllOnMapHexes();
  int vienna = europe->GetHexFromName("Vienna");
  ASSERT_NE(vienna, -1);
  // Spreads some sixty forces evenly over the map, every third one cavalry. The map must have at
  // least 60 hexes, or the step would be 0 and the loop would not end.
  for (std::size_t i = 0; i < land.size(); i += land.size() / 60)
    Place(land[i], Units(i % 3 == 0 ? LandUnitType::C : LandUnitType::I, 2));
  for (int hex : {vienna - 101, vienna - 3, vienna + 205}) Place(hex, Units(LandUnitType::I, 1));
  for (int turnsLeft : {1, 3, 8}) {
    TurnsLeftToTheHuman(turnsLeft);
    for (int turns = 1; turns <= 4; ++turns) {
      std::vector<int> expected;
      // The reference asks every force directly, without the bound. It walks the forces in GD's
      // order, so the comparison also requires the scenario to keep that order.
      for (const auto& force : GD::GetForces(false))
        if (force->GetSide() == SideType::ProFrench && force->WouldReach(vienna, turns))
          expected.push_back(force->number);
      std::vector<int> found;
      for (const auto& force : strategy->ForcesAbleToReachObjectiveOnTime(SideType::ProFrench, vienna, turns, nullptr))
        found.push_back(force->number);
      EXPECT_EQ(found, expected) << turns << " turns, " << turnsLeft << " left";
      if (turns == 4 && turnsLeft == 8) {
        // Two empty lists would agree as well, so the widest case, four turns with eight left,
        // must find at least one force.
        EXPECT_FALSE(found.empty()) << "the test reaches some force";
      }
    }
  }
}

TEST_F(ScenarioAIHooksTest, TheComputerTakesOneOfTheReinforcementsStacksAtRandom) {
  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  // The stacks hold 1, 2 and 3 infantry.
  for (int i = 1; i <= 3; ++i) stacks.push_back(std::make_shared<LandUnitGroup>(Units(LandUnitType::I, i)));
  auto reinforcement = Reinforcement::Schedule(
      1805, 6, stacks, std::make_shared<MapLocationHexes>(std::vector<int>{305}), ReinforcementType::Scheduled);
  // Dice count from 1, so a roll of 2 means stacks[1].
  test_support::ScriptRolls({2});
  EXPECT_EQ(scenario->AIChooseReinforcementStack(*reinforcement), stacks[1]);
  reinforcement->stacks.clear();
  // Without stacks the answer is null and no die is needed; the one scripted roll was used by the
  // first choice.
  EXPECT_EQ(scenario->AIChooseReinforcementStack(*reinforcement), nullptr);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
}

}  // namespace
