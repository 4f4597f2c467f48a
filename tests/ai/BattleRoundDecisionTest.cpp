// The computer's battle-round decisions on battles of the game: the rules at their boundaries,
// the tactical choices with and without their option, counter-attacks, joins and siege splits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AttackFixture.h"
#include "eventlog/LandCombatLogEvent.h"
#include "map/HexTerrain.h"
#include "operations/LandBattle.h"
#include "scenario/Option.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

// A positive score favours the attacker and a negative one the defender. The computer fights when
// the score leans its way by at least 0.05, the margin itself included: -0.05 is enough when it
// defends but not when it attacks.
TEST(BattleRoundRules, TheComputerFightsFromTheMarginOnWhicheverSideItIs) {
  struct Case {
    double score;
    bool computerAttacks;
    bool fights;
  };
  const Case cases[] = {
      {0.05, true, true},   {0.04, true, false},  {-0.05, false, true}, {-0.04, false, false},
      {0.05, false, false}, {-0.05, true, false}, {3.0, true, true},    {-3.0, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AIBattleManager::FightsAtScore(c.score, c.computerAttacks), c.fights)
        << c.score << (c.computerAttacks ? " attacking" : " defending");
}

// Mixed forces charge at a gain of 0.1 but not at 0.05. Cavalry alone charges at 0.05, yet a gain
// of exactly 0 is refused.
TEST(BattleRoundRules, ACavalryChargeNeedsATenthOrAnyGainWithCavalryAlone) {
  struct Case {
    double gain;
    bool allCavalry;
    bool charges;
  };
  const Case cases[] = {
      {0.1, false, true}, {0.05, true, true}, {0.05, false, false}, {0.0, true, false}, {-0.2, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(AIBattleManager::ChargesAtGain(c.gain, c.allCavalry), c.charges) << c.gain << " " << c.allCavalry;
}

// An unchanged score still joins, on either side. A fall from 0.3 to 0.2 helps the defender, so
// the computer joins when defending and stays out when attacking.
TEST(BattleRoundRules, JoiningIsTriedWhenTheScoreDoesNotWorsenForTheComputer) {
  struct Case {
    double before, after;
    bool computerAttacks;
    bool joins;
  };
  const Case cases[] = {{0.3, 0.3, true, true},
                        {0.3, 0.3, false, true},
                        {0.3, 0.2, true, false},
                        {0.3, 0.2, false, true},
                        {0.2, 0.3, false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(AIBattleManager::JoinsAtScores(c.before, c.after, c.computerAttacks), c.joins)
        << c.before << " -> " << c.after << (c.computerAttacks ? " attacking" : " defending");
}

// Gives the tests one open hex to defend, its land neighbours to attack from, and supply for both
// nations around it. Tests place forces, call Fight to set up a battle, then ask AIBattleManager
// for one decision.
class BattleRoundDecisionTest : public AttackTest {
 protected:
  void SetUp() override {
    AttackTest::SetUp();
    defendHex = OpenHex(34, 40);
    ASSERT_GT(defendHex, 0);
    around = LandNeighbours(defendHex);
    std::vector<int> all = around;
    all.push_back(defendHex);
    // Adds the second ring, so forces on any neighbour also have supplied hexes behind them. Hexes
    // reached by several ways appear more than once in the list.
    for (int hex : around)
      for (int next : LandNeighbours(hex)) all.push_back(next);
    // Each nation gets its own copy of the list, so a change to one leaves the other as it was.
    Supply().mainSuppliedHexesPerNationType[NationType::AU] = std::make_shared<std::vector<int>>(all);
    Supply().mainSuppliedHexesPerNationType[NationType::FR] = std::make_shared<std::vector<int>>(all);
  }

  // A battle of the game: the first group attacks from its hex into the second group's hex.
  std::shared_ptr<LandBattle> Fight(SideType attacker, const std::vector<LandForcePtr>& attackers,
                                    const std::vector<LandForcePtr>& defenders) {
    // Both groups must be non-empty, since their front forces give the two hexes. Forces enter
    // before AssignLeaders, so that it works on a battle with its forces in. The number is always
    // 1: a test that fights several battles must delete one before it registers the next.
    auto battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackerSide = attacker;
    battle->attackHexNumber = attackers.front()->hexNumber();
    battle->defenseHexNumber = defenders.front()->hexNumber();
    battle->round = 1;
    for (const auto& force : attackers) force->StartBattle(*battle);
    for (const auto& force : defenders) force->StartBattle(*battle);
    battle->AssignLeaders();
    GD::AddLandBattle(battle);
    return battle;
  }

  template <class S>
  std::shared_ptr<S> UseSegment(SideType side) {
    // Puts a segment of the wanted type, owned by the given side, in one fixed slot of the game's
    // sequence; a later call replaces the earlier segment.
    auto round = std::make_shared<S>();
    round->side = side;
    GD::GameSequence()->segments[2570] = round;
    return round;
  }

  // Tells entries apart by their dynamic type. A kind other than "counter" or "join" counts as 0.
  static int Entries(const std::string& kind) {
    int n = 0;
    for (const auto& entry : GD::GetLogEvents()) {
      if (kind == "counter" && std::dynamic_pointer_cast<CounterAttackLogEvent>(entry)) ++n;
      if (kind == "join" && std::dynamic_pointer_cast<JoinBattleLogEvent>(entry)) ++n;
    }
    return n;
  }

  // The round brackets matter: they ask for n copies of I, where braces could be taken as a list
  // of elements. A negative n would turn into a huge size.
  static std::vector<LandUnitType> Infantry(int n) {
    return std::vector<LandUnitType>(std::size_t(n), LandUnitType::I);
  }

  int defendHex = -1;
  std::vector<int> around;
};

TEST_F(BattleRoundDecisionTest, ARefusedCounterAttackLeavesTheRolesAndRecordsBothEntries) {
  // The computer defends with one brigade against a French army: it will not attack.
  auto french = Place(around[0], NationType::FR, Infantry(10));
  auto austrian = Place(defendHex, NationType::AU, Infantry(1));
  auto battle = Fight(SideType::ProFrench, {french}, {austrian});
  // Weighing a counter-attack means looking at the battle with the roles exchanged, so the checks
  // after a refusal make sure that sides, hexes and the flag all stand as Fight set them.
  ASSERT_FALSE(AIBattleManager::DoesAICounterAttack(*battle));
  EXPECT_EQ(battle->attackerSide, SideType::ProFrench);
  EXPECT_EQ(battle->attackHexNumber, around[0]);
  EXPECT_EQ(battle->defenseHexNumber, defendHex);
  EXPECT_FALSE(battle->counterAttack);
  // A refusal is logged too, and as two entries, not one.
  EXPECT_EQ(Entries("counter"), 2);
}

// The computer plays the Austrian side here. The same ten to one is tried with it attacking and
// defending, so an answer that ignored its role or the direction of the odds would fail a case.
TEST_F(BattleRoundDecisionTest, TheComputerStandsAgainstOddsItCannotWinAndAttacksWithOverwhelmingOdds) {
  struct Case {
    const char* name;
    SideType attacker;
    int french, austrian;
    bool fights;
  };
  const Case cases[] = {
      {"defending against ten to one declines", SideType::ProFrench, 10, 1, false},
      {"defending at ten to one in its favour fights", SideType::ProFrench, 1, 10, true},
      {"attacking at ten to one fights", SideType::AntiFrench, 1, 10, true},
      {"attacking at one to ten declines", SideType::AntiFrench, 10, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LandForcePtr french, austrian;
    // The attacker goes to around[0] and the defender to defendHex, whichever nation attacks, so
    // the ground is the same in all four cases.
    if (c.attacker == SideType::ProFrench) {
      french = Place(around[0], NationType::FR, Infantry(c.french));
      austrian = Place(defendHex, NationType::AU, Infantry(c.austrian));
    } else {
      austrian = Place(around[0], NationType::AU, Infantry(c.austrian));
      french = Place(defendHex, NationType::FR, Infantry(c.french));
    }
    auto battle = c.attacker == SideType::ProFrench ? Fight(c.attacker, {french}, {austrian})
                                                    : Fight(c.attacker, {austrian}, {french});
    EXPECT_EQ(AIBattleManager::DoesAIAttackThisRound(*battle), c.fights);
    // The next case uses the same battle number and the same two hexes, so the battle and then
    // both forces must go first; leftovers would add to its strengths.
    GD::DeleteLandBattle(battle->number);
    GD::RemoveForceFromPlay(french);
    GD::RemoveForceFromPlay(austrian);
  }
}

TEST_F(BattleRoundDecisionTest, TheGuardIsWeighedOnlyWithItsOptionAGuardUnitAndAProFrenchComputer) {
  struct Case {
    const char* name;
    bool option;
    SideType computer;
    LandUnitType unit;
  };
  // Each case breaks just one of the three conditions and meets the other two, so a refusal can be
  // traced to that condition.
  const Case refused[] = {
      {"without the option", false, SideType::ProFrench, LandUnitType::GI},
      {"an anti-French computer", true, SideType::AntiFrench, LandUnitType::GI},
      {"no guard unit", true, SideType::ProFrench, LandUnitType::I},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Drops an option set by the case before, so the state does not depend on the order of the
    // cases.
    attack->options.clear();
    if (c.option)
      attack->options[OptionType::FrenchImperialGuard] = Option::BuildOptionFromName(OptionType::FrenchImperialGuard);
    attack->aiSide = c.computer;
    auto french = Place(around[0], NationType::FR, {c.unit, LandUnitType::I});
    auto austrian = Place(defendHex, NationType::AU, Infantry(3));
    auto battle = Fight(SideType::ProFrench, {french}, {austrian});
    // The same seed before each call, so a decision that drew random numbers would see the same
    // ones in every case.
    test_support::SeedRandom(1);
    EXPECT_FALSE(AIBattleManager::DoesAIFrenchImperialGuard(*battle));
    EXPECT_FALSE(battle->frenchImperialGuard);
    GD::DeleteLandBattle(battle->number);
    GD::RemoveForceFromPlay(french);
    GD::RemoveForceFromPlay(austrian);
  }
}

TEST_F(BattleRoundDecisionTest, ACavalryChargeIsWeighedOnlyWithItsOptionAndSomeCavalry) {
  // The French attack below, so the computer weighs the charge as the defender.
  attack->aiSide = SideType::AntiFrench;
  auto french = Place(around[0], NationType::FR, Infantry(3));
  auto austrian = Place(defendHex, NationType::AU, Infantry(3));
  auto battle = Fight(SideType::ProFrench, {french}, {austrian});
  EXPECT_FALSE(AIBattleManager::DoesAICavalryCharge(*battle)) << "no option";
  // Stays set from here on: the next refusal is down to the missing cavalry, and the later calls
  // have both conditions met.
  attack->options[OptionType::CavalryCharge] = Option::BuildOptionFromName(OptionType::CavalryCharge);
  EXPECT_FALSE(AIBattleManager::DoesAICavalryCharge(*battle)) << "no cavalry";
  EXPECT_TRUE(battle->cavalryCharge.empty());
  // With cavalry the answer follows the gain, and a charge is listed once.
  austrian->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C));
  bool charged = AIBattleManager::DoesAICavalryCharge(*battle);
  // The test does not fix whether three infantry and one cavalry charge; it asks that the answer
  // and the list agree.
  EXPECT_EQ(battle->cavalryCharge.size(), charged ? 1u : 0u);
  if (charged) {
    // A second yes must not list the charge again, so asking twice in a round is harmless to the
    // list.
    EXPECT_TRUE(AIBattleManager::DoesAICavalryCharge(*battle));
    EXPECT_EQ(battle->cavalryCharge.size(), 1u);
  }
}

TEST_F(BattleRoundDecisionTest, FiveStepsFindNoRoomInACityAndSevenNoneInACapital) {
  auto grid = GD::map();
  struct Case {
    TerrainType terrain;
    int steps;
  };
  // Five steps are tried in a city and seven in a capital, and in both the force must stay
  // outside.
  for (const Case& c : {Case{TerrainType::City, 5}, Case{TerrainType::Capital, 7}}) {
    SCOPED_TRACE(c.steps);
    int cityHex = -1;
    // Takes the first match. Major cities are left out, and for the city case capitals too,
    // because one hex can carry several terrains and another limit could then apply. A land
    // neighbour is required because the French are placed on the first one.
    for (int hex : grid->AllOnMapHexes())
      if (HexGrid::ColumnFromHex(hex) >= 31 && grid->HexHasTerrain(hex, c.terrain) &&
          !grid->HexHasTerrain(hex, TerrainType::MajorCity) && !LandNeighbours(hex).empty() &&
          (c.terrain == TerrainType::Capital || !grid->HexHasTerrain(hex, TerrainType::Capital))) {
        cityHex = hex;
        break;
      }
    if (cityHex < 0) {
      // A recorded failure and continue, not an ASSERT, so the other terrain is still tested when
      // one has no match.
      ADD_FAILURE() << "no such city in Austria";
      continue;
    }
    // Makes the shelter choice belong to the Austrian side, which holds the city.
    UseSegment<CityShelterSegment>(SideType::AntiFrench);
    auto french = Place(LandNeighbours(cityHex)[0], NationType::FR, Infantry(10));
    auto austrian = Place(cityHex, NationType::AU, Infantry(c.steps));
    auto battle = Fight(SideType::ProFrench, {french}, {austrian});
    AIBattleManager::AICityShelter(*battle);
    EXPECT_FALSE(austrian->inCity);
    GD::DeleteLandBattle(battle->number);
    GD::RemoveForceFromPlay(french);
    GD::RemoveForceFromPlay(austrian);
  }
}

// Adds a battle that has had its combat and an Austrian force beside it that may still join. The
// battle is built once in SetUp, so the tests begin at the join itself.
class JoinDecisionTest : public BattleRoundDecisionTest {
 protected:
  void SetUp() override {
    BattleRoundDecisionTest::SetUp();
    UseSegment<JoinBattleSegment>(SideType::AntiFrench);
    // The computer defends defendHex; a fresh corps next to it may come in.
    french = Place(around[0], NationType::FR, Infantry(6));
    defender = Place(defendHex, NationType::AU, Infantry(2));
    // Added before Fight, so the leader is already in the defending force when AssignLeaders runs.
    defenderLeader = Leader::BuildLeaderForSimulation(NationType::AU, 2);
    defender->AddLandUnit(defenderLeader);
    // Next to the defended hex and to the French: it joins without moving.
    int joinHex = -1;
    // There is no break, so the last match is kept. The hex touches both the defended hex and the
    // French one, which is why this joiner has no need to move.
    for (int hex : around)
      if (hex != around[0] && GD::map()->AirDistance(hex, around[0]) == 1) joinHex = hex;
    ASSERT_GT(joinHex, 0);
    joiner = Place(joinHex, NationType::AU, Infantry(3));
    battle = Fight(SideType::ProFrench, {french}, {defender});
    // The join segment follows the round's combat.
    battle->combatOccuredThisRound = true;
    defenderLeader->InvolveInCombat(false);
  }
  LandForcePtr french, defender, joiner;
  std::shared_ptr<Leader> defenderLeader;
  std::shared_ptr<LandBattle> battle;
};

TEST_F(JoinDecisionTest, TheTrialJoinLeavesTheBattleAndEveryForceAsBefore) {
  ASSERT_TRUE(joiner->MayJoinBattle(*battle)) << "the joiner must be a candidate";
  // Taken after the check that the joiner is a candidate and before the decision, so the XML
  // comparison covers everything the trial and the failed roll do to the battles.
  const std::string before = LandBattle::LandBattlesToXML();
  // A failed roll: after the trial only the attempt is left.
  attack->joinRolls = {1};
  AIBattleManager::JoinBattle(*battle);
  // -1 means in no battle. The trial puts the force in to score it, so it has to be taken out
  // again; the attempt flag alone remains, as a failed roll uses up the try.
  EXPECT_EQ(joiner->battleNumber, -1);
  EXPECT_TRUE(joiner->hasAttemptedToJoinBattle);
  EXPECT_FALSE(defenderLeader->hasFoughtThisCombatPhase) << "a trial commits no leader";
  EXPECT_EQ(LandBattle::LandBattlesToXML(), before);
  // The force that was there from the start must keep its first place and its battle after the
  // trial.
  EXPECT_TRUE(defender->firstIntoBattle);
  EXPECT_EQ(defender->battleNumber, battle->number);
}

TEST_F(JoinDecisionTest, RollsAreClampedToADieAndEachAttemptIsRecorded) {
  struct Case {
    const char* name;
    int modifier;
    int roll;
    bool success;
  };
  // The modifier is added before the clamp: 1 + 10 = 11 counts as 6 and joins, 6 - 10 = -4 counts
  // as 1 and fails.
  const Case cases[] = {
      {"a six joins", 0, 6, true},
      {"a one with +10 counts as six", 10, 1, true},
      {"a six with -10 counts as one", -10, 6, false},
      {"a one fails", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The joiner is shared by the cases. Without this it would still be in the battle after the
    // first success, or marked as having tried, and the next case would make no attempt.
    joiner->CleanUpBattleData();
    int hex = joiner->hexNumber();
    attack->joinModifier = c.modifier;
    // The log keeps growing over the cases, so the test checks for one more entry instead of a
    // fixed total.
    const int entriesBefore = Entries("join");
    attack->joinRolls = {c.roll};
    AIBattleManager::JoinBattle(*battle);
    ASSERT_EQ(Entries("join"), entriesBefore + 1);
    auto entry = std::dynamic_pointer_cast<JoinBattleLogEvent>(GD::GetLogEvents().back());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->success, c.success);
    // Success and failure are recorded under different sides: Both for a join, the computer's own
    // side for a failed try.
    EXPECT_EQ(entry->side, c.success ? SideType::Both : SideType::AntiFrench);
    EXPECT_EQ(entry->battleNumber, battle->number);
    EXPECT_FALSE(entry->isAttacking);
    // The force goes on changing after the roll, so the entry must not share the object with the
    // game.
    EXPECT_NE(entry->force, joiner) << "the entry keeps a copy";
    EXPECT_EQ(joiner->battleNumber, c.success ? battle->number : -1);
    EXPECT_TRUE(joiner->hasAttemptedToJoinBattle);
    if (c.success) {
      EXPECT_FALSE(joiner->firstIntoBattle);
      // Standing next to the enemy, it joins where it is.
      EXPECT_EQ(joiner->hexNumber(), hex);
    }
    test_support::ScriptRolls({});
  }
}

TEST_F(JoinDecisionTest, AJoinerAwayFromTheEnemyMovesNextToItOnJoining) {
  // Next to the defended hex but not to the French: it must move to fight.
  int awayHex = -1;
  // More than one hex from the French while still next to the defended hex; again the last match
  // is kept.
  for (int hex : around)
    if (hex != around[0] && GD::map()->AirDistance(hex, around[0]) > 1) awayHex = hex;
  ASSERT_GT(awayHex, 0);
  // With the fixture's joiner gone, the single scripted roll is left for the mover.
  GD::RemoveForceFromPlay(joiner);
  auto mover = Place(awayHex, NationType::AU, Infantry(3));
  ASSERT_TRUE(mover->NeedToMoveAfterJoiningBattle(battle->number));
  ASSERT_TRUE(mover->MayJoinBattle(*battle)) << "it has somewhere to go";
  attack->joinRolls = {6};
  AIBattleManager::JoinBattle(*battle);
  ASSERT_EQ(mover->battleNumber, battle->number);
  // The old hex is remembered, so the move can be told from a force that was placed there.
  EXPECT_EQ(mover->previousHexNumber, awayHex);
  EXPECT_NE(mover->hexNumber(), awayHex);
  EXPECT_EQ(GD::map()->AirDistance(mover->hexNumber(), around[0]), 1) << "it stands next to the French";
}

TEST_F(BattleRoundDecisionTest, ASiegeSplitLeavesNoEmptyForceInPlay) {
  // An Austrian army before a French-held city in Austria whose small garrison sits inside: taking
  // the city by siege is worth far more than storming it.
  auto grid = GD::map();
  int city = CityHex(31, 45);
  ASSERT_GT(city, 0);
  int from = -1;
  for (int hex : LandNeighbours(city))
    if (!grid->HasCity(hex)) from = hex;
  // The city is marked as valued and a siege is given a high worth, so that the split wins over
  // storming it.
  attack->valued = {city};
  attack->siegeCityValue = 100;
  // Replaces the Austrian list made in SetUp, which lies around defendHex and not around this
  // city.
  std::vector<int> supplied{from, city};
  for (int hex : LandNeighbours(from)) supplied.push_back(hex);
  Supply().mainSuppliedHexesPerNationType[NationType::AU] = std::make_shared<std::vector<int>>(supplied);
  auto garrison = Place(city, NationType::FR, Infantry(1));
  // Set before the battle is made: the garrison has to be inside the city for the attack to count
  // as an assault, which is checked below.
  garrison->inCity = true;
  // Two forces instead of one, so the split has units to move between forces and could leave one
  // of them with none.
  auto first = Place(from, NationType::AU, Infantry(4));
  auto second = Place(from, NationType::AU, Infantry(4));
  for (const auto& force : {first, second}) force->SetSupplyPath({from}, NationType::AU);
  auto battle = Fight(SideType::AntiFrench, {first, second}, {garrison});
  ASSERT_TRUE(battle->IsAssault());

  const bool fights = AIBattleManager::DoesAIAttackThisRound(*battle);
  // Looks at all forces in play, not just the two placed here, so a force newly made by the split
  // is covered as well.
  for (const auto& force : GD::GetForces(true)) EXPECT_GT(force->Count(), 0) << "force " << force->number;
  bool besieging = false;
  for (const auto& force : LandForce::ForcesInHex(city))
    if (force->side() == SideType::AntiFrench) besieging = true;
  // A split answers no: the besiegers stay, the others leave the assault.
  EXPECT_EQ(besieging, !fights);
  EXPECT_TRUE(besieging) << "the siege is worth the split";
}

}  // namespace
}  // namespace ai_test
