// The attack survey on small positions of the map of Europe: the opportunity tables entry by entry,
// the valued hexes each side could take or attack, and the threat scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AttackFixture.h"
#include "operations/LandBattle.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

class AttackSurveyTest : public AttackTest {
 protected:
  void SetUp() override {
    AttackTest::SetUp();
    // Deep in Austria: the computer's forces stand at home, the French intruder on enemy ground.
    enemyHex = OpenHex(34, 40);
    ASSERT_GT(enemyHex, 0);
    around = LandNeighbours(enemyHex);
    ASSERT_GE(around.size(), 4u);
  }

  // Every (attack hex, defence hex) key and its group, in the table's order.
  static std::vector<std::pair<std::pair<int, int>, LandForceGroup>> DefenseEntries() {
    std::vector<std::pair<std::pair<int, int>, LandForceGroup>> entries;
    for (const auto& [key, group] : AIBattleManager::PotentialAttackDefenseHexes()) entries.emplace_back(key, group);
    return entries;
  }

  int enemyHex = -1;
  std::vector<int> around;
};

TEST_F(AttackSurveyTest, AForceReachingThreeHexesNextToAnEnemyIsListedOncePerHex) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I, LandUnitType::I});
  // The Austrian stands two hexes off and may reach three neighbours of the enemy.
  int start = -1;
  for (int hex : LandNeighbours(around[0]))
    if (hex != enemyHex && std::find(around.begin(), around.end(), hex) == around.end()) start = hex;
  ASSERT_GT(start, 0);
  auto austrian = Place(start, NationType::AU, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  GiveOptions(austrian, {start, around[0], around[1], around[2]});
  GiveOptions(enemy, {enemyHex});

  AIBattleManager::IdentifyForceAttackOpportunities();

  auto& attacked = AIBattleManager::PotentialAttackedHexes();
  ASSERT_TRUE(attacked.contains(enemyHex));
  EXPECT_EQ(Occurrences(attacked.at(enemyHex), austrian), 3);
  // The options are walked from the last to the first; only the three neighbours reach the enemy,
  // and the enemy finds no Austrian next to its own hex.
  std::vector<std::pair<std::pair<int, int>, LandForceGroup>> expected;
  for (int index : {2, 1, 0}) expected.push_back({{around[std::size_t(index)], enemyHex}, LandForceGroup(austrian)});
  auto entries = DefenseEntries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].first, expected[i].first) << i;
    EXPECT_EQ(entries[i].second.ToList(), expected[i].second.ToList()) << i;
  }
  // Both sides' score tables exist, empty, once the survey ran.
  EXPECT_TRUE(Battles().HasSurveyed());
  EXPECT_TRUE(Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench).empty());
  EXPECT_TRUE(Battles().bestAttackScorePerEnemyForce.contains(SideType::ProFrench));
}

TEST_F(AttackSurveyTest, TheAttackHexOfADecidedAttackGivesNoOpportunityToEitherSide) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I, LandUnitType::I});
  auto austrian = Place(around[0], NationType::AU, {LandUnitType::I, LandUnitType::I});
  GiveOptions(austrian, {around[0], around[1]});
  GiveOptions(enemy, {enemyHex, around[1]});
  auto decided =
      SimulatedLandBattle::Create(LandForceGroup(), LandForceGroup(), around[1], enemyHex + 500, SideType::AntiFrench);
  AIMoveManager::LandAttacks().push_back(decided);

  AIBattleManager::IdentifyForceAttackOpportunities();

  for (const auto& [key, group] : AIBattleManager::PotentialAttackDefenseHexes())
    EXPECT_NE(key.first, around[1]) << key.second;
  // From its own hex the Austrian still attacks; the French, from its own hex, attacks back.
  EXPECT_TRUE(AIBattleManager::PotentialAttackDefenseHexes().contains({around[0], enemyHex}));
  EXPECT_TRUE(AIBattleManager::PotentialAttackDefenseHexes().contains({enemyHex, around[0]}));
}

TEST_F(AttackSurveyTest, ForcesWithoutStepsAndCommittedForcesGiveNoOpportunityAndCacheNoOption) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I});
  GiveOptions(enemy, {enemyHex});
  auto committed = Place(around[0], NationType::AU, {LandUnitType::I});
  AIMoveManager::CommittedForcesToBattle(false).Add(committed);
  auto destroyed = Place(around[1], NationType::AU, {});
  destroyed->AddLandUnit(Leader::BuildLeaderForSimulation(NationType::AU, 2));

  AIBattleManager::IdentifyForceAttackOpportunities();

  for (const auto& force : {committed, destroyed})
    EXPECT_FALSE(AIMoveManager::MoveHexesPerForce().contains(force)) << force->hexNumber();
  // Only the French force looks for attacks, and finds the committed Austrian next to it.
  ASSERT_FALSE(AIBattleManager::PotentialAttackDefenseHexes().empty());
  for (const auto& [key, group] : AIBattleManager::PotentialAttackDefenseHexes()) {
    EXPECT_EQ(key.first, enemyHex);
    for (const auto& force : group) EXPECT_EQ(force, enemy);
  }
}

struct GrabCase {
  const char* name;
  bool cavalryGrabs;
  LandUnitType grabberType;
  bool enemyOnValuedHex;
  bool grabberListed;
};

class ValuedHexTest : public AttackTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(ValuedHexTest, ListsGrabbersAndAttackersBySide) {
  const GrabCase& c = GetParam();
  // A French city: the computer does not hold it.
  int valued = CityHex(20, 26);
  ASSERT_GT(valued, 0);
  std::vector<int> next;
  for (int hex : LandNeighbours(valued))
    if (!GD::map()->HasCity(hex)) next.push_back(hex);
  attack->valued = {valued};
  attack->cavalryGrabs = c.cavalryGrabs;
  auto grabber = Place(next[0], NationType::AU, {c.grabberType, c.grabberType});
  GiveOptions(grabber, {next[0], valued});
  LandForcePtr enemy;
  if (c.enemyOnValuedHex) {
    enemy = Place(valued, NationType::FR, {LandUnitType::I});
    GiveOptions(enemy, {valued});
  }

  AIBattleManager::IdentifyForceAttackOpportunities();

  auto& threatened = Battles().threatenedHexes;
  if (!c.grabberListed) {
    EXPECT_FALSE(threatened.contains(valued));
    return;
  }
  ASSERT_TRUE(threatened.contains(valued));
  const auto& [first, second] = threatened.at(valued);
  // Listed once, however many of its hexes see the valued one.
  EXPECT_EQ(Occurrences(first, grabber), 1);
  if (c.enemyOnValuedHex) {
    // Not taken by moving in: attacked from next[0].
    EXPECT_TRUE(AIBattleManager::PotentialAttackDefenseHexes().contains({next[0], valued}));
    // The French holder stays on its own side's valued hex: listed once in the second group.
    EXPECT_EQ(second.ToList(), LandForceGroup(enemy).ToList());
  } else {
    EXPECT_EQ(second.Count(), 0);
  }
}

TEST_F(AttackSurveyTest, AnEnemyStepOnAValuedHexStopsItsGrabbingButNotItsAttack) {
  int valued = CityHex(20, 26);
  ASSERT_GT(valued, 0);
  attack->valued = {valued};
  // The Austrian can only move in: it stands two hexes off and cannot attack from its options.
  auto next = LandNeighbours(valued);
  int far = -1;
  for (int hex : LandNeighbours(next[0]))
    if (hex != valued && GD::map()->AirDistance(hex, valued) == 2) far = hex;
  ASSERT_GT(far, 0);
  auto grabber = Place(far, NationType::AU, {LandUnitType::I});
  GiveOptions(grabber, {far, valued});
  auto enemy = Place(valued, NationType::FR, {LandUnitType::I});
  GiveOptions(enemy, {valued});

  AIBattleManager::IdentifyForceAttackOpportunities();

  auto& threatened = Battles().threatenedHexes;
  ASSERT_TRUE(threatened.contains(valued)) << "the French holder is listed";
  EXPECT_EQ(threatened.at(valued).first.Count(), 0);
  EXPECT_EQ(threatened.at(valued).second.ToList(), LandForceGroup(enemy).ToList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuedHexTest,
    ::testing::Values(GrabCase{"InfantryTakesAnEmptyHex", false, LandUnitType::I, false, true},
                      GrabCase{"CavalryMayNotGrab", false, LandUnitType::C, false, false},
                      GrabCase{"CavalryGrabsWhenAllowed", true, LandUnitType::C, false, true},
                      GrabCase{"CavalryStillAttacksAValuedHex", false, LandUnitType::C, true, true},
                      GrabCase{"AnEnemyStepLeavesAttackersOnly", true, LandUnitType::I, true, true}),
    [](const ::testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.name); });

TEST_F(AttackSurveyTest, ThreatIsTheOpponentsBestAttackHalvedUnderTheAttackStrategy) {
  // Two French corps next to a lone Austrian brigade on a valued hex of the computer.
  attack->valued = {enemyHex};
  attack->threshold = -100;
  auto austrian = Place(enemyHex, NationType::AU, {LandUnitType::I});
  GiveOptions(austrian, {enemyHex});
  // The French march in from two hexes off: a hex already held by them is no attack hex.
  int start = -1;
  for (int hex : LandNeighbours(around[0]))
    if (hex != enemyHex && std::find(around.begin(), around.end(), hex) == around.end()) start = hex;
  ASSERT_GT(start, 0);
  auto french = Place(start, NationType::FR, std::vector<LandUnitType>(8, LandUnitType::I));
  GiveOptions(french, {start, around[0]});
  Supply().mainSuppliedHexesPerNationType[NationType::FR] =
      std::make_shared<std::vector<int>>(std::vector<int>{around[0], enemyHex});
  AIBattleManager::IdentifyForceAttackOpportunities();

  test_support::SeedRandom(5);
  double plain = AIBattleManager::ComputeEnemyThreatScore(SideType::ProFrench, enemyHex, true);
  EXPECT_GT(plain, 0);
  EXPECT_EQ(AIBattleManager::CachedEnemyThreatScore(enemyHex), plain);

  attack->AIStrategies().push_back(AIStrategy::Attack);
  test_support::SeedRandom(5);
  EXPECT_DOUBLE_EQ(AIBattleManager::ComputeEnemyThreatScore(SideType::ProFrench, enemyHex, false), plain * 0.5);
  EXPECT_EQ(AIBattleManager::CachedEnemyThreatScore(enemyHex), plain) << "asked without the cache";

  // A hex no French force can reach: no threat and no entry, even with the cache.
  int far = OpenHex(41, 45);
  ASSERT_GT(far, 0);
  EXPECT_EQ(AIBattleManager::ComputeEnemyThreatScore(SideType::ProFrench, far, true), 0);
  EXPECT_FALSE(Battles().threatScorePerHex.contains(far));
}

TEST_F(AttackSurveyTest, TheSurveyLeavesEveryForceWhereItStood) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I, LandUnitType::I});
  auto austrian = Place(around[0], NationType::AU, {LandUnitType::I, LandUnitType::I});
  GiveOptions(austrian, {around[0], around[1], around[2]});
  GiveOptions(enemy, {enemyHex});
  std::vector<std::pair<int, int>> before;
  for (const auto& force : GD::GetForces(true)) before.emplace_back(force->number, force->hexNumber());

  AIBattleManager::IdentifyForceAttackOpportunities();
  AIBattleManager::BestLandAttacks(SideType::AntiFrench, true, -1);

  std::vector<std::pair<int, int>> after;
  for (const auto& force : GD::GetForces(true)) after.emplace_back(force->number, force->hexNumber());
  EXPECT_EQ(before, after);
  // The attackable hexes were asked for the hex, not by moving the force: the cache holds the
  // neighbours the Austrian would see from around[2].
  ASSERT_TRUE(Battles().attackableHexesCache.contains({around[2], SideType::AntiFrench}));
  EXPECT_EQ(Battles().attackableHexesCache.at({around[2], SideType::AntiFrench}), std::vector<int>{enemyHex});
}

}  // namespace
}  // namespace ai_test
