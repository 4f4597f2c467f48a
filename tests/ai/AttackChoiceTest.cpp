// The best attack on an enemy force, the defence, capture and siege scores and the choice of land
// attacks, on small positions of the map of Europe with scripted dice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ai/AttackFixture.h"
#include "forces/ForcedMarchingTable.h"
#include "operations/LandBattle.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

// Builds small positions around one open hex and checks which attack, support and score the battle
// manager settles on. SetUp picks the hex and supplies both sides around it; a test then places
// forces and either writes the opportunity table by hand or lets the survey fill it. The tests ask
// for a side's score table before they call for a best attack, defence or capture, and again after
// a Reset. The choices leave their battles and scores in the manager's shared tables, which
// several tests read back. The siege tests at the end reuse the fixture but score a battle built
// by hand.
class AttackChoiceTest : public AttackTest {
 protected:
  void SetUp() override {
    AttackTest::SetUp();
    enemyHex = OpenHex(34, 40);
    // OpenHex gives -1 when nothing fits. A fatal failure in SetUp keeps the test body from
    // running, so the tests may index around[0] to around[2] without a check of their own.
    ASSERT_GT(enemyHex, 0);
    around = LandNeighbours(enemyHex);
    ASSERT_GE(around.size(), 4u);
    // Both sides supplied everywhere near the position.
    std::vector<int> all = around;
    all.push_back(enemyHex);
    for (int hex : around)
      for (int next : LandNeighbours(hex)) all.push_back(next);
    // Each nation gets its own copy of the list, so a test can replace the one without touching
    // the other. Hexes may occur more than once, since neighbours share neighbours.
    Supply().mainSuppliedHexesPerNationType[NationType::AU] = std::make_shared<std::vector<int>>(all);
    Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(all);
  }

  // A hex two off the enemy, next to around[index].
  int TwoOff(std::size_t index) const {
    // Skipping the enemy hex and its whole ring leaves only hexes that do not touch the enemy, so
    // a force placed there has to move before it can attack.
    for (int hex : LandNeighbours(around[index]))
      if (hex != enemyHex && std::find(around.begin(), around.end(), hex) == around.end()) return hex;
    return -1;
  }

  static std::vector<LandUnitType> Infantry(int n) {
    return std::vector<LandUnitType>(std::size_t(n), LandUnitType::I);
  }

  using Result = AIBattleManagerSingleton::AttackHexResult;
  // The result is a tuple read by position: element 0 is the attack hex, -1 when there is no
  // attack, and element 1 the attacking group, null in that case. The support tests read element
  // 2, the attack support, and element 5, the defence support; both are maps by hex and may be
  // null.
  static int AttackHex(const Result& r) { return std::get<0>(r); }
  static const std::shared_ptr<LandForceGroup>& Attackers(const Result& r) { return std::get<1>(r); }

  int enemyHex = -1;
  std::vector<int> around;
};

// The blocker is French in both cases, so it is an enemy to the Austrian attacker and a friend to
// the French one, and around[0] is refused to either. Both candidate groups have two infantry
// steps, so neither is favoured by its numbers.
TEST_F(AttackChoiceTest, AHexHeldByTheComputersOpponentIsNeverAnAttackHex) {
  struct Case {
    const char* name;
    SideType attacker;
  };
  for (const Case& c :
       {Case{"the computer attacks", SideType::AntiFrench}, Case{"its opponent attacks", SideType::ProFrench}}) {
    SCOPED_TRACE(c.name);
    Battles().Reset();
    AIMoveManagerSingleton::Instance().Reset();
    auto& opportunities = Battles().potentialAttackDefenseHexes;
    const bool french = c.attacker == SideType::ProFrench;
    auto enemy = Place(enemyHex, french ? NationType::AU : NationType::FR, {LandUnitType::I});
    const NationType own = french ? NationType::FR : NationType::AU;
    auto a = Place(TwoOff(0), own, {LandUnitType::I, LandUnitType::I});
    auto b = Place(TwoOff(1), own, {LandUnitType::I, LandUnitType::I});
    opportunities[{around[0], enemyHex}].Add(a);
    opportunities[{around[1], enemyHex}].Add(b);
    // A French force, not besieged, holds around[0].
    auto blocker = Place(around[0], NationType::FR, {LandUnitType::I});
    Battles().BestAttackScorePerEnemyForce(c.attacker);

    auto result = Battles().BestAttackHex(c.attacker, enemy, nullptr);
    EXPECT_EQ(AttackHex(result), around[1]);
    // The second case places forces of the other nation on the same hexes, so all four must be
    // gone by then.
    for (const auto& force : {enemy, a, b, blocker}) GD::RemoveForceFromPlay(force);
  }
}

TEST_F(AttackChoiceTest, AForcedMarcherTakesPartOnlyWhenItsRollIsWithinItsChance) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I, LandUnitType::I});
  // It already stands on the attack hex, so an attack from around[0] remains even in the cases
  // where the marcher drops out.
  auto steady = Place(around[0], NationType::AU, {LandUnitType::I, LandUnitType::I});
  auto marcher = Place(TwoOff(0), NationType::AU, {LandUnitType::I, LandUnitType::I});
  Battles().potentialAttackDefenseHexes[{around[0], enemyHex}] = LandForceGroup({steady, marcher});
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  auto [french, guard] = AIMoveManager::ForcedMarchingUseFrenchModifiers(*marcher);
  const double chance = ForcedMarchingTable::ChanceToSuceed(1, *marcher, french, guard);
  // The small addend guards against a product that falls just short of a whole number: 100 * 0.29
  // is 28.999999999999996 as a double and would be floored to 28 instead of 29.
  const int atChance = int(std::floor(100 * chance + 1e-9));
  // With atChance from 1 to 99, both atChance and atChance + 1 are possible rolls from 1 to 100,
  // so the two border cases can be scripted.
  ASSERT_GT(atChance, 0);
  ASSERT_LT(atChance, 100);

  struct Case {
    const char* name;
    CellMoveStatusType status;
    int roll;
    bool takesPart;
  };
  // The last two rolls are chosen to point the other way. A 1 is within the chance for one extra
  // point, yet the force needing two is left out; a 100 is above that chance, yet the force
  // needing none takes part.
  const Case cases[] = {
      {"a roll at the chance", CellMoveStatusType::ForcedMarch1, atChance, true},
      {"a roll above the chance", CellMoveStatusType::ForcedMarch1, atChance + 1, false},
      {"two extra points, whatever the roll", CellMoveStatusType::ForcedMarch2, 1, false},
      {"no forced march, no roll", CellMoveStatusType::MoveOK, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto options = std::make_shared<MoveOptionList>();
    options->push_back(std::make_shared<MoveOption>(around[0], 2, c.status));
    // Only the marcher's options change between cases. The opportunity table is written once,
    // before the loop, and the last case expects the marcher back after two refusals, so
    // BestAttackHex has to drop it from the result without removing it from the table's group.
    AIMoveManagerSingleton::Instance().moveHexesPerForce[marcher] = options;
    test_support::ScriptRolls({c.roll});
    auto result = Battles().BestAttackHex(SideType::AntiFrench, enemy, nullptr);
    ASSERT_EQ(AttackHex(result), around[0]);
    EXPECT_EQ(Attackers(result)->Contains(marcher), c.takesPart);
    EXPECT_TRUE(Attackers(result)->Contains(steady));
    // The roll is drawn only for a force that needs extra points.
    if (c.status == CellMoveStatusType::MoveOK) {
      // One roll was scripted and one is left, so none was drawn.
      EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
    }
    test_support::ScriptRolls({});
  }
}

// A force leaves as a whole: in {P, I} the infantry goes along with its partisans, while the pure
// infantry force stays. With partisans alone nothing is mixed and both forces stay.
TEST_F(AttackChoiceTest, PartisansLeaveOnlyAGroupThatMixesThemWithOtherUnits) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I});
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  struct Case {
    const char* name;
    std::vector<std::vector<LandUnitType>> forces;
    std::vector<bool> kept;
  };
  const Case cases[] = {
      {"partisans with line infantry", {{LandUnitType::P}, {LandUnitType::I}}, {false, true}},
      {"a force holding both", {{LandUnitType::P, LandUnitType::I}, {LandUnitType::I}}, {false, true}},
      {"partisans alone", {{LandUnitType::P}, {LandUnitType::P}}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LandForceGroup group;
    for (const auto& types : c.forces) group.Add(Place(around[0], NationType::AU, types));
    Battles().potentialAttackDefenseHexes[{around[0], enemyHex}] = group;
    auto result = Battles().BestAttackHex(SideType::AntiFrench, enemy, nullptr);
    ASSERT_EQ(AttackHex(result), around[0]);
    // The group was filled in the order of c.forces, so index i means the same force in group and
    // in kept. It is read after the choice and must still list the forces that were left out of
    // the attack.
    for (std::size_t i = 0; i < c.kept.size(); ++i)
      EXPECT_EQ(Attackers(result)->Contains(group[int(i)]), c.kept[i]) << i;
    for (const auto& force : group) GD::RemoveForceFromPlay(force);
  }
}

TEST_F(AttackChoiceTest, AnAttackOnACityAtHalfOddsOrLessIsNeverConsidered) {
  // A French-held city deep in Austria, attacked from one open neighbour.
  auto grid = GD::map();
  int city = -1;
  int from = -1;
  for (int hex : grid->AllOnMapHexes()) {
    if (HexGrid::ColumnFromHex(hex) < 31 || !grid->HasCity(hex)) continue;
    for (int next : LandNeighbours(hex))
      if (!grid->HasCity(next)) from = next;
    // A city whose neighbours all hold cities leaves from at -1, and the search goes on to the
    // next one. Otherwise from is the last neighbour without a city.
    if (from > 0) {
      city = hex;
      break;
    }
  }
  ASSERT_GT(city, 0);
  auto enemy = Place(city, NationType::FR, std::vector<LandUnitType>(4, LandUnitType::I));
  // The fixture's supply list was built around enemyHex, not around this city, so the attackers'
  // hex is supplied here explicitly.
  Supply().mainSuppliedHexesPerNationType[NationType::AU] = std::make_shared<std::vector<int>>(std::vector<int>{from});
  struct Case {
    int attackers;
    bool considered;
  };
  // Against four steps, two attackers stand at 2:4, exactly half, which is already refused. Three
  // stand at 3:4 and are considered.
  for (const Case& c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.attackers);
    Battles().Reset();
    Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
    auto attacker = Place(from, NationType::AU, std::vector<LandUnitType>(std::size_t(c.attackers), LandUnitType::I));
    Battles().potentialAttackDefenseHexes[{from, city}] = LandForceGroup(attacker);
    auto result = Battles().BestAttackHex(SideType::AntiFrench, enemy, nullptr);
    EXPECT_EQ(AttackHex(result), c.considered ? from : -1);
    // at() throws on a missing key, so a refused attack must still leave an entry for the enemy: a
    // null battle here and a score of 0 in the score table.
    EXPECT_EQ(Battles().bestBattlePerEnemyForce.at(enemy) != nullptr, c.considered);
    if (!c.considered) {
      EXPECT_EQ(Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench).at(enemy), 0);
      EXPECT_FALSE(Attackers(result));
    }
    GD::RemoveForceFromPlay(attacker);
  }
}

// The helper stands beside the enemy at around[2] in both cases, and the attack is the same three
// steps. Only the enemy's size changes: with one step the defence support is null, with two it
// maps enemyHex to the helper.
TEST_F(AttackChoiceTest, DefenceSupportCountsOnlyForAnEnemyOfTwoStepsOrMore) {
  auto helper = Place(around[2], NationType::FR, {LandUnitType::I, LandUnitType::I});
  auto attacker = Place(around[0], NationType::AU, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  struct Case {
    int enemySteps;
    bool supported;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.enemySteps);
    // The tables are keyed by the force itself, so a new enemy in each case starts without a
    // battle or score from the one before.
    auto enemy = Place(enemyHex, NationType::FR, std::vector<LandUnitType>(std::size_t(c.enemySteps), LandUnitType::I));
    Battles().potentialAttackDefenseHexes[{around[0], enemyHex}] = LandForceGroup(attacker);
    auto result = Battles().BestAttackHex(SideType::AntiFrench, enemy, nullptr);
    ASSERT_EQ(AttackHex(result), around[0]);
    const auto& defence = std::get<5>(result);
    EXPECT_EQ(defence != nullptr, c.supported);
    if (c.supported) {
      ASSERT_TRUE(defence->contains(enemyHex));
      EXPECT_EQ(defence->at(enemyHex).ToList(), LandForceGroup(helper).ToList());
    }
    GD::RemoveForceFromPlay(enemy);
  }
}

TEST_F(AttackChoiceTest, AttackSupportIsLeftOutOnceTheAttackersReachTwoToOne) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I, LandUnitType::I});
  auto support = Place(TwoOff(1), NationType::AU, {LandUnitType::I, LandUnitType::I});
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  struct Case {
    int attackers;
    bool supported;
  };
  // The enemy has two steps. Three attackers make 3:2 and still take the support from around[1];
  // four make 4:2, which is exactly 2:1 and already enough to leave it out.
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.attackers);
    auto attacker =
        Place(around[0], NationType::AU, std::vector<LandUnitType>(std::size_t(c.attackers), LandUnitType::I));
    Battles().potentialAttackDefenseHexes.clear();
    Battles().potentialAttackDefenseHexes[{around[0], enemyHex}] = LandForceGroup(attacker);
    Battles().potentialAttackDefenseHexes[{around[1], enemyHex}] = LandForceGroup(support);
    // The second hex scores lower than the first so that the first is the attack hex.
    auto result = Battles().BestAttackHex(SideType::AntiFrench, enemy, nullptr);
    if (AttackHex(result) == around[0]) {
      const auto& help = std::get<2>(result);
      // A null map and a map without around[1] both count as no support.
      EXPECT_EQ(help != nullptr && help->contains(around[1]), c.supported);
    } else {
      ADD_FAILURE() << "the larger group attacks from " << AttackHex(result);
    }
    GD::RemoveForceFromPlay(attacker);
  }
}

TEST_F(AttackChoiceTest, BestLandAttacksAcceptsAScoreEqualToTheThreshold) {
  auto enemy = Place(enemyHex, NationType::FR, {LandUnitType::I});
  auto attacker = Place(TwoOff(0), NationType::AU, std::vector<LandUnitType>(4, LandUnitType::I));
  GiveOptions(attacker, {TwoOff(0), around[0]});
  GiveOptions(enemy, {enemyHex});
  AIBattleManager::IdentifyForceAttackOpportunities();
  // A threshold this low lets the attack through whatever its ordinary score, so that the real
  // score can be read and used as the threshold below.
  attack->threshold = -1000;
  test_support::SeedRandom(3);
  auto first = AIBattleManager::BestLandAttacks(SideType::AntiFrench, true, -1);
  ASSERT_EQ(first.size(), 1u);
  const double score = Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench).at(enemy);

  struct Case {
    double threshold;
    std::size_t attacks;
  };
  // nextafter gives the smallest double above the score, so the two cases are one step apart:
  // equal is accepted, the least bit more is not.
  for (const Case& c : {Case{score, 1}, Case{std::nextafter(score, 1e9), 0}}) {
    attack->threshold = c.threshold;
    // The same seed as in the first run makes the score come out the same to the last bit. With
    // other dice, a comparison this fine would mean nothing.
    test_support::SeedRandom(3);
    auto attacks = AIBattleManager::BestLandAttacks(SideType::AntiFrench, true, -1);
    EXPECT_EQ(attacks.size(), c.attacks) << c.threshold;
    if (!attacks.empty()) {
      EXPECT_EQ(attacks[0]->defenseHexNumber, enemyHex);
      EXPECT_EQ(attacks[0]->attackHexNumber, around[0]);
    }
  }
}

TEST_F(AttackChoiceTest, TwoAttacksShareTheirForcesOnlyWhenMoreThanFiveStepsAreAtStake) {
  attack->threshold = -1000;
  attack->secondShare = 0;
  struct Case {
    const char* name;
    int stepsPerForce;
    bool multiple;
    bool pairPossible;
  };
  // Two forces are shared, so the steps at stake are twice stepsPerForce: 2 * 2 = 4 is not above
  // five, 2 * 4 = 8 is. The middle case has enough steps but asks for a single attack.
  const Case cases[] = {
      {"four shared steps: the best alone", 2, true, false},
      {"eight shared steps, one attack asked", 4, false, false},
      {"eight shared steps: a pair may share them", 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battles().Reset();
    Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
    const int secondEnemyHex = TwoOff(2);
    auto first = Place(enemyHex, NationType::FR, {LandUnitType::I});
    auto second = Place(secondEnemyHex, NationType::FR, {LandUnitType::I});
    auto a = Place(TwoOff(0), NationType::AU, Infantry(c.stepsPerForce));
    auto b = Place(TwoOff(0), NationType::AU, Infantry(c.stepsPerForce));
    // Both forces are listed under both opportunities, so the two attacks compete for the same
    // steps. The second enemy stands next to around[2] but outside the first enemy's ring, which
    // keeps the targets apart.
    Battles().potentialAttackDefenseHexes[{around[0], enemyHex}] = LandForceGroup({a, b});
    Battles().potentialAttackDefenseHexes[{around[2], secondEnemyHex}] = LandForceGroup({a, b});

    auto attacks = AIBattleManager::BestLandAttacks(SideType::AntiFrench, c.multiple, -1);
    ASSERT_FALSE(attacks.empty());
    if (!c.pairPossible) {
      EXPECT_EQ(attacks.size(), 1u);
    } else {
      // A pair is allowed here, not promised, so one attack passes as well. If two come back, they
      // must start from different hexes and divide the forces between them.
      ASSERT_LE(attacks.size(), 2u);
      if (attacks.size() == 2) {
        EXPECT_NE(attacks[0]->attackHexNumber, attacks[1]->attackHexNumber);
        for (const auto& force : attacks[0]->attackingForces)
          EXPECT_FALSE(attacks[1]->attackingForces.Contains(force)) << "each force fights once";
      }
    }
    for (const auto& force : {first, second, a, b}) GD::RemoveForceFromPlay(force);
  }
}

TEST_F(AttackChoiceTest, ATargetHexWithoutEnemiesMakesAPlaceholderOnlyWhenTheAttackerDoesNotHoldIt) {
  Battles().BestAttackScorePerEnemyForce(SideType::ProFrench);
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  // An Austrian city, empty: the French find no attack there, the Austrians hold it already.
  int city = CityHex(34, 45);
  ASSERT_GT(city, 0);
  ASSERT_EQ(GD::map()->ControllingSide(city), SideType::AntiFrench);
  auto french = AIBattleManager::BestLandAttacks(SideType::ProFrench, false, city);
  // The placeholder is a single null entry, distinct from the empty list the Austrians get. Code
  // that walks the returned list has to expect a null battle.
  ASSERT_EQ(french.size(), 1u);
  EXPECT_EQ(french[0], nullptr);
  auto austrian = AIBattleManager::BestLandAttacks(SideType::AntiFrench, false, city);
  EXPECT_TRUE(austrian.empty());
  // No placeholder stays behind in the tables.
  EXPECT_TRUE(Battles().bestBattlePerEnemyForce.empty());
  EXPECT_TRUE(Battles().BestAttackScorePerEnemyForce(SideType::ProFrench).empty());
}

TEST_F(AttackChoiceTest, ScoresOfAnUnthreatenedHexAreNoneAndWriteNothing) {
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  // Nothing has put enemyHex among the threatened hexes, so both calls answer with hex -1 and
  // score 0 and must not create entries as a side effect.
  auto defense = Battles().BestDefense(enemyHex, SideType::AntiFrench, nullptr);
  auto grab = Battles().BestCityGrabbing(enemyHex, SideType::AntiFrench, nullptr);
  EXPECT_EQ(std::get<0>(defense), -1);
  EXPECT_EQ(std::get<4>(defense), 0);
  EXPECT_EQ(std::get<0>(grab), -1);
  EXPECT_EQ(std::get<4>(grab), 0);
  EXPECT_TRUE(Battles().bestBattlePerEnemyForce.empty());
  EXPECT_TRUE(Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench).empty());
}

TEST_F(AttackChoiceTest, ACaptureWithoutGrabbersIsStillBuiltAndScored) {
  Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench);
  // Indexing without assigning inserts an entry with two empty groups. The hex now counts as
  // threatened although nobody can take it, which is the only difference from the test before.
  Battles().threatenedHexes[enemyHex];
  auto grab = Battles().BestCityGrabbing(enemyHex, SideType::AntiFrench, nullptr);
  EXPECT_EQ(std::get<0>(grab), enemyHex);
  EXPECT_EQ(std::get<1>(grab).Count(), 0);
  ASSERT_EQ(Battles().bestBattlePerEnemyForce.size(), 1u);
  // The battle is stored under a force created during the call, which the test has no handle on,
  // so the single entry is reached through begin().
  auto battle = Battles().bestBattlePerEnemyForce.begin()->second;
  ASSERT_TRUE(battle);
  // A capture is a move into the hex itself, so its attack hex and defence hex are the same.
  EXPECT_EQ(battle->attackHexNumber, enemyHex);
  EXPECT_EQ(battle->defenseHexNumber, enemyHex);
  EXPECT_FALSE(battle->isAssault);
  EXPECT_EQ(Battles().BestAttackScorePerEnemyForce(SideType::AntiFrench).begin()->second, std::get<4>(grab));
  // The placeholder it is stored under never entered play.
  for (const auto& force : GD::GetForces(true)) EXPECT_NE(force, Battles().bestBattlePerEnemyForce.begin()->first);
}

// Sets up one siege per call of Position and hands the battle to SiegeScore directly, without the
// opportunity tables. Each call adds new forces, so a test that loops has to remove the old ones
// before the next call.
class SiegeScoreTest : public AttackChoiceTest {
 protected:
  // Austrians in the field of a French-held city in Austria, the French inside, battle 1.
  void Position(int besiegedSteps, int attackerSupplied, int attackerUnsupplied, int siegeValue) {
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes())
      if (HexGrid::ColumnFromHex(hex) >= 31 && grid->HasCity(hex) && !LandNeighbours(hex).empty()) {
        city = hex;
        break;
      }
    // A fatal assertion in a helper returns from the helper only. The tests therefore check
    // HasFatalFailure after each call and stop before using a battle that was never built.
    ASSERT_GT(city, 0);
    from = LandNeighbours(city)[0];
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackerSide = SideType::AntiFrench;
    battle->attackHexNumber = from;
    battle->defenseHexNumber = city;
    if (besiegedSteps > 0) {
      besieged = Place(city, NationType::FR, std::vector<LandUnitType>(std::size_t(besiegedSteps), LandUnitType::I));
      besieged->siegeValue = siegeValue;
      besieged->inCity = true;
      besieged->StartBattle(*battle);
    }
    auto supplied =
        Place(from, NationType::AU, std::vector<LandUnitType>(std::size_t(attackerSupplied), LandUnitType::I));
    // The path is just the force's own hex. It is what sets this force apart from the hungry one,
    // which stands on the same hex and gets no path.
    supplied->SetSupplyPath({from}, NationType::AU);
    supplied->StartBattle(*battle);
    if (attackerUnsupplied > 0) {
      auto hungry =
          Place(from, NationType::AU, std::vector<LandUnitType>(std::size_t(attackerUnsupplied), LandUnitType::I));
      hungry->StartBattle(*battle);
    }
  }
  int city = -1;
  int from = -1;
  std::shared_ptr<LandBattle> battle;
  LandForcePtr besieged;
};

TEST_F(SiegeScoreTest, IsNoneWithoutBesiegedOrWithTooFewSuppliedAttackers) {
  struct Case {
    const char* name;
    int besieged, supplied, unsupplied;
    bool scores;
  };
  // In the second case six attackers face three besieged, but only two of them are supplied, so
  // the score is 0: unsupplied steps do not count. Three supplied against three is enough, as the
  // limit is inclusive.
  for (const Case& c : {Case{"nobody inside", 0, 3, 0, false}, Case{"fewer supplied steps", 3, 2, 4, false},
                        Case{"equal counts pass", 3, 3, 0, true}}) {
    SCOPED_TRACE(c.name);
    Position(c.besieged, c.supplied, c.unsupplied, 2);
    if (::testing::Test::HasFatalFailure()) return;
    test_support::ScriptRolls({6});
    double score = AIBattleManager::SiegeScore(*battle);
    if (c.scores)
      EXPECT_GT(score, 0);
    else
      EXPECT_EQ(score, 0);
    test_support::ScriptRolls({});
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
  }
}

TEST_F(SiegeScoreTest, TheSecondRollLowersTheFailureByTheSiegeValue) {
  // A few turns left: a roll of 1 counts, a roll of 6 does not. Both the value and the attrition
  // term are paid for by the chance of success, so the two scores stand in its ratio.
  GD::GameSequence()->year = 1806;
  GD::GameSequence()->month = 9;
  const int turnsLeft = GD::GameSequence()->TurnsLeft(SideType::AntiFrench);
  ASSERT_GT(turnsLeft, 1);
  ASSERT_LE(turnsLeft, 6);
  struct Case {
    int siegeValue;
    double failCounted;
    double failNotCounted;
  };
  // The failure chances follow the siege value v. The first roll succeeds with (v + 1) / 6 and the
  // second with (v + 2) / 6, but neither with more than 5/6. For v = 0 that is 5/6 * 4/6 = 5/9
  // with the second roll counted, so the scores stand as 4/9 to 1/6, or 8/3. For v = 4 the second
  // roll is held at 5/6 and the ratio is 35/36 to 5/6, or 7/6; v = 5 is held on both rolls and
  // gives the same.
  const Case cases[] = {
      {0, 5.0 / 6 * (1 - 2.0 / 6), 5.0 / 6},
      {4, 1.0 / 6 * (1.0 / 6), 1.0 / 6},
      {5, 1.0 / 6 * (1.0 / 6), 1.0 / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.siegeValue);
    double scores[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      Position(2, 3, 0, c.siegeValue);
      if (::testing::Test::HasFatalFailure()) return;
      // scores[0] is taken with the second roll counted, scores[1] without it. The position is
      // otherwise identical, so everything but the chance of success cancels out in the quotient.
      test_support::ScriptRolls({i == 0 ? 1 : 6});
      scores[i] = AIBattleManager::SiegeScore(*battle);
      test_support::ScriptRolls({});
      for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
    }
    // The quotient below needs a divisor that is not zero.
    ASSERT_GT(scores[1], 0);
    EXPECT_NEAR(scores[0] / scores[1], (1 - c.failCounted) / (1 - c.failNotCounted), 1e-9);
  }
}

}  // namespace
}  // namespace ai_test
