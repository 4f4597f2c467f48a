// The value of a hex for a reserve force: stacking, the reinforcement table, the front, the scenario's
// own score and the planned battle a move helps, on the map of Europe.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "units/Leader.h"

namespace {

using ai_test::AITest;

// Scores a reserve force for a target hex through AIMoveReserveScore, which returns a value and
// the planned battle the move helps, or null. Most tests isolate one term by scoring the same
// force twice with a single setting or stack changed and comparing the difference, so the other
// terms cancel out. Positions are searched for on the real map by column range instead of being
// written down, and the scenario's settable fields switch the front penalty and the strategic
// score. ReserveReinforcementTerm and FrontExcess are also tested directly, as they need no force
// to be moved.
class ReserveScoreTest : public AITest {
 protected:
  // An on-map hex of the column range with at least four land neighbours and no city, and whose
  // neighbours hold no city either.
  static int OpenHex(int minColumn, int maxColumn, int skip = 0) {
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes()) {
      const int column = HexGrid::ColumnFromHex(hex);
      // City hexes are left out here and among the neighbours below, so that no city enters the
      // scores being compared.
      if (column < minColumn || column > maxColumn || grid->HasCity(hex)) continue;
      LandForce probe;
      auto around = probe.AdjacentLandHexesAsInt(hex, false, true);
      if (around.size() < 4) continue;
      bool plain = true;
      for (int next : around) plain = plain && grid->HexWithNumber(next) && !grid->HasCity(next);
      // The order of the test matters: skip is lowered for suitable hexes only, because && stops
      // at an unsuitable one. With skip 2, two suitable hexes are passed over and the third is
      // returned, so different values give different hexes in the same range.
      if (plain && skip-- == 0) return hex;
    }
    // Callers check for a positive number, which this fails when the range holds too few suitable
    // hexes.
    return -1;
  }
  static std::vector<int> Neighbours(int hex) {
    LandForce probe;
    return probe.AdjacentLandHexesAsInt(hex, false, true);
  }
  static double Score(const LandForcePtr& force, int hex) { return Worker().AIMoveReserveScore(force, hex).first; }
};

TEST_F(ReserveScoreTest, JoiningAStackFollowsItsSizeAndTheThreatAround) {
  struct Case {
    int steps, threat;
    bool cavalry;
    double term;
  };
  // The cases sit on both sides of the jumps. Threat 4 against 5 lifts a stack of 5 steps from 3
  // to 5; a stack of 6 falls back to 1 or 3; cavalry adds one there, as 6 steps at threat 4 go
  // from 1 to 2. From 10 steps on the term is 0, whatever the threat or the cavalry.
  const std::vector<Case> cases = {
      {1, 0, false, 1}, {2, 4, false, 1}, {2, 5, false, 2},  {3, 4, false, 3}, {5, 4, false, 3},
      {5, 5, false, 5}, {6, 4, false, 1}, {6, 5, false, 3},  {9, 4, false, 1}, {9, 5, false, 3},
      {6, 4, true, 2},  {9, 5, true, 4},  {10, 4, false, 0}, {10, 5, true, 0}, {25, 9, true, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AIMoveManagerSingleton::ReserveReinforcementTerm(c.steps, c.threat, c.cavalry), c.term)
        << c.steps << " steps, threat " << c.threat << (c.cavalry ? ", cavalry" : "");
}

TEST_F(ReserveScoreTest, AStackThatStandsAsideIsKeptFromFriendlyStacksOnly) {
  const int from = OpenHex(40, 44);
  const int combatStack = OpenHex(40, 44, 1);
  const int leaderStack = OpenHex(40, 44, 2);
  const int empty = OpenHex(40, 44, 3);
  // The search passes three suitable hexes before it returns this one, so a valid number here also
  // vouches for the three found above.
  ASSERT_GT(empty, 0);
  // The production unit is what makes this stack stand aside; the infantry beside it does not lift
  // the ban.
  auto tokens = Place(from, NationType::AU, {LandUnitType::Production, LandUnitType::I});
  Place(combatStack, NationType::AU, {LandUnitType::I, LandUnitType::I});
  auto leader = std::make_shared<LandForce>();
  leader->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  GD::SetNewForceInPlayInHex(leader, leaderStack);

  // Both kinds of friendly stack forbid entry, the one with infantry and the leader standing
  // alone, and neither refusal names a battle.
  for (int hex : {combatStack, leaderStack}) {
    auto [score, battle] = Worker().AIMoveReserveScore(tokens, hex);
    EXPECT_EQ(score, -9999) << hex;
    EXPECT_EQ(battle, nullptr);
  }
  EXPECT_GT(Score(tokens, empty), -9999) << "an empty hex is scored as any other";
  auto plain = Place(OpenHex(40, 44, 4), NationType::AU, {LandUnitType::I});
  EXPECT_GT(Score(plain, combatStack), -9999) << "a plain stack may join";
}

TEST_F(ReserveScoreTest, AForceWithoutCombatStepsIsWorthOnlyTheScenarioScore) {
  auto leader = std::make_shared<LandForce>();
  leader->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  const int hex = OpenHex(40, 44);
  GD::SetNewForceInPlayInHex(leader, hex);
  // With no combat steps in the force the other terms drop out, so this 7 has to come back
  // exactly, with nothing added for stacking or front.
  scenario->strategicScore = 7;
  const int target = Neighbours(hex).front();
  auto [score, battle] = Worker().AIMoveReserveScore(leader, target);
  EXPECT_EQ(score, 7);
  EXPECT_EQ(battle, nullptr);
  EXPECT_EQ(leader->hexNumber(), hex) << "the force is back on its own hex";
}

TEST_F(ReserveScoreTest, AWeakForceLosesTheRatioForEachColumnBeyondTheFront) {
  // Two French stacks of three steps bound the front; a two-step French force scored three
  // columns east of the easternmost of them, on its row.
  const int west = OpenHex(15, 18);
  const int east = OpenHex(20, 22);
  ASSERT_GT(east, 0);
  Place(west, NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  Place(east, NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  auto weak = Place(west, NationType::FR, {LandUnitType::I, LandUnitType::I});
  const int beyond =
      HexGrid::HexNumberFromAbsoluteRowAbsoluteColumn(HexGrid::RowFromHex(east), HexGrid::ColumnFromHex(east) + 3);
  // The column is computed, not searched for, so it could lie off the map; scoring makes sense
  // only on a hex that exists.
  ASSERT_NE(GD::map()->HexWithNumber(beyond), nullptr);
  EXPECT_EQ(AIMoveManagerSingleton::FrontExcess(SideType::ProFrench, beyond), 3);
  EXPECT_EQ(AIMoveManagerSingleton::FrontExcess(SideType::ProFrench, east), 0);

  // A ratio of 0 switches the penalty off and gives the baseline. With ratio 3 and an excess of 3
  // columns, the same move then costs 3 * 3 = 9.
  scenario->tooFarRatio = 0;
  const double unweighed = Score(weak, beyond);
  scenario->tooFarRatio = 3;
  EXPECT_DOUBLE_EQ(Score(weak, beyond), unweighed - 9);

  // One more step than the weak force, on the same hexes and with the same two ratios: the score
  // must not move at all.
  auto strong = Place(west, NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  scenario->tooFarRatio = 0;
  const double strongUnweighed = Score(strong, beyond);
  scenario->tooFarRatio = 3;
  EXPECT_DOUBLE_EQ(Score(strong, beyond), strongUnweighed) << "a force of three steps is not held to the front";
}

TEST_F(ReserveScoreTest, WithoutAFrontEveryHexIsFarBeyondIt) {
  // No force is placed in this test, so nothing bounds the front. The exact excess is left open;
  // it must merely be large beside real distances such as the 3 columns measured above.
  EXPECT_GE(AIMoveManagerSingleton::FrontExcess(SideType::AntiFrench, OpenHex(40, 44)), 50);
  EXPECT_GE(AIMoveManagerSingleton::FrontExcess(SideType::Neutral, OpenHex(40, 44)), 50) << "rows bound every side";
}

TEST_F(ReserveScoreTest, WithTheEnemyNearAFriendlyStackThatMayEnterTheHexAddsByItsStrength) {
  const int hex = OpenHex(40, 44);
  ASSERT_GT(hex, 0);
  auto grid = GD::map();
  const int next = Neighbours(hex).front();
  // A hex two from the scored hex: a stack there cannot enter it in one move.
  int away = -1;
  // There is no break, so the last fitting neighbour is taken; any of them would serve.
  for (int candidate : Neighbours(next))
    if (grid->AirDistance(candidate, hex) == 2) away = candidate;
  ASSERT_GT(away, 0);
  // Five enemy steps two hexes from the scored hex, on the side away from the friendly stacks.
  int enemyHex = -1;
  // The enemy is two hexes from the scored hex but three or more from both positions of the
  // friendly stack. Moving that stack from one to the other then changes its reach to the scored
  // hex without bringing it up against the enemy.
  for (int candidate : grid->AllOnMapHexes())
    if (grid->AirDistance(candidate, hex) == 2 && grid->AirDistance(candidate, next) == 3 &&
        grid->AirDistance(candidate, away) >= 3 && !grid->HasCity(candidate))
      enemyHex = candidate;
  ASSERT_GT(enemyHex, 0);
  Place(enemyHex, NationType::FR, std::vector<LandUnitType>(5, LandUnitType::I));
  // The front penalty is turned off, because the friendly stacks could otherwise shift the front
  // and blur the difference.
  scenario->tooFarRatio = 0;
  auto reserve = Place(OpenHex(30, 34), NationType::AU, {LandUnitType::I});

  struct Case {
    int steps;
    double bonus;
  };
  for (const Case& c : {Case{5, 2}, Case{3, 1}, Case{1, 0}}) {
    auto stack = Place(away, NationType::AU, std::vector<LandUnitType>(std::size_t(c.steps), LandUnitType::I));
    // The baseline is taken anew for each size with the stack already on the map, so its mere
    // presence is in both scores and the difference is the bonus for reach: 2 for five steps, 1
    // for three, 0 for one.
    const double beyondReach = Score(reserve, hex);
    stack->SetHexNumber(next);
    EXPECT_DOUBLE_EQ(Score(reserve, hex), beyondReach + c.bonus) << c.steps << " steps next to the hex";
    // The stack has to go before the next size is tried, or the bonuses of several stacks would
    // add up.
    GD::RemoveForceFromPlay(stack);
  }
}

TEST_F(ReserveScoreTest, APlannedAttackNextToTheHexIsTheOneTheMoveHelps) {
  const int defense = OpenHex(30, 34);
  ASSERT_GT(defense, 0);
  const auto around = Neighbours(defense);
  ASSERT_GE(around.size(), 3u);
  // Attackers and reserve stand on two different neighbours of the defended hex, so the reserve
  // can join the attack by moving to the attackers' hex.
  const int attack = around[0];
  auto french = Place(defense, NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  auto attackers = Place(attack, NationType::AU, {LandUnitType::I, LandUnitType::I});
  auto reserve = Place(around[1], NationType::AU, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  auto battle = SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{attackers}),
                                            LandForceGroup(std::vector<LandForcePtr>{french}), attack, defense,
                                            SideType::AntiFrench);
  // Large hedgehogs at the attack hex keep the hex's own value above 0, so that any gain the move
  // brings to the attack makes it the battle returned.
  HedgehogList zones;
  for (int i = 0; i < 3; ++i) {
    zones.push_back(std::make_shared<Hedgehog>());
    zones.back()->AddHex(attack, SizeType::XL);
  }
  AIMoveManager::SetHedgehogs(zones);
  // This baseline must be taken before the battle enters landAttacks; afterwards the score would
  // already contain the gain.
  const double alone = Score(reserve, attack);
  ASSERT_GT(alone, 0);
  Worker().landAttacks.push_back(battle);

  auto [score, helped] = Worker().AIMoveReserveScore(reserve, attack);
  EXPECT_GT(score, alone) << "joining the attackers raises the attack's score";
  // The pointer itself is compared: the caller gets the planned battle, not the trial version with
  // the reserve added.
  EXPECT_EQ(helped, battle);
  EXPECT_EQ(reserve->hexNumber(), around[1]);
  EXPECT_EQ(battle->attackingForces.Count(), 1) << "the planned attack itself is unchanged";

  // Far from the attack no battle is simulated.
  const int far = OpenHex(42, 46);
  EXPECT_EQ(Worker().AIMoveReserveScore(reserve, far).second, nullptr);
}

}  // namespace
