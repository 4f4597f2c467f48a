// The simulated battle's tree and score: chances over the finished states, the outcome table's
// shortcut and when it serves, city, pursuit and assault terms, and a game left as it was found.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/SimulatedBattleFixture.h"
#include "engine/Folders.h"

namespace ai_test {
namespace {

using U = LandUnitType;
// Values simulated battles in two ways and compares them with known results: by growing the tree
// of rounds, and by looking up a row of the outcome table. Tests steer the lookup by writing their
// own table file, with a key taken from an AIBattleCacheEntry of the battle, and by the current
// segment or SetApproximation, which decide whether the table may answer. A row must be written
// before the score that is to read it. Scenario hooks then add city value, loss reduction or
// cavalry superiority on top of either source.
constexpr int ATT = SimulatedLandBattleState::ATTACKER;

// Points the assets folder into the test's own documents and ships a table with a header and no
// rows. Unless a test writes rows, lookups find nothing and scores come from the tree.
class SimulatedBattleScoreTest : public SimulatedBattleTest {
 protected:
  void SetUp() override {
    SimulatedBattleTest::SetUp();
    AIBattleCache::Forget();
    engine::SetAssetsFolder(Documents() + "/assets");
    ShipResource(std::string(AIBattleCache::HEADER) + "\n");
  }
  void TearDown() override {
    // The loaded table is shared by the whole program, so it is dropped before the next test can
    // read rows that belong to this one.
    AIBattleCache::Forget();
    engine::SetAssetsFolder("");
    SimulatedBattleTest::TearDown();
  }
  void ShipResource(const std::string& text) {
    std::filesystem::create_directories(Documents() + "/assets/resources");
    test_support::WriteText(Documents() + "/assets/resources/AIBattleCache.txt", text);
    // Forgetting comes after the write: a table loaded earlier would otherwise go on answering
    // with the old rows.
    AIBattleCache::Forget();
  }
  // Puts the game into a land combat segment, where a new battle starts out exact instead of
  // approximative. Call it before building the battle, which takes its setting when it is created.
  void InBattleRound() {
    auto segment = std::make_shared<LandCombatSegment>();
    segment->side = SideType::AntiFrench;
    GD::GameSequence()->segments[1600] = segment;
    GD::GameSequence()->segmentNumber = 1600;
  }
};

TEST_F(SimulatedBattleScoreTest, TheFinishedStatesOfTheTreeShareTheWholeChance) {
  struct Case {
    int attackers, defenders;
    int attackingLeader, defendingLeader;
    bool assault;
  };
  // A leader value of -1 keeps the null leader that Battle() assigned. The last case attacks with
  // no units at all, and its chances must still add up to one.
  const std::vector<Case> cases{{2, 1, -1, -1, false},  {6, 4, 2, -1, false}, {3, 9, -1, 1, false},
                                {12, 3, -1, -1, false}, {5, 5, 1, 1, true},   {1, 1, -1, 2, true},
                                {20, 7, 2, -1, false},  {0, 3, -1, -1, false}};
  for (const Case& c : cases) {
    auto battle = Battle(Group({Force(NationType::AU, c.attackers)}), Group({Force(NationType::AU, c.defenders)}));
    if (c.attackingLeader >= 0)
      battle->AssignLeader(Leader::BuildLeaderForSimulation(NationType::AU, c.attackingLeader), true);
    if (c.defendingLeader >= 0)
      battle->AssignLeader(Leader::BuildLeaderForSimulation(NationType::AU, c.defendingLeader), false);
    battle->isAssault = c.assault;
    // One battle is scored three times. Scoring has to replace the earlier tree, or the finished
    // chances would add up to 2 after the second seed and 3 after the third.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      test_support::SeedRandom(seed);
      battle->Score(false);
      SCOPED_TRACE(testing::Message() << c.attackers << " against " << c.defenders << ", seed " << seed);
      EXPECT_NEAR(FinishedChance(*battle), 1.0, 1e-12);
      EXPECT_LE(battle->States().size(), 91u);
      for (const auto& state : battle->States()) {
        EXPECT_LE(state.round, 2);
        // Round 2 is the last one, so a state that reaches it has to be over; a battle may also
        // end sooner.
        if (state.round == 2) {
          EXPECT_TRUE(state.isOver);
        }
        // The two chances of winning may add up to less than one, since a battle can end without a
        // winner.
        EXPECT_LE(state.chanceToWin[0] + state.chanceToWin[1], 1.0);
      }
    }
  }
}

TEST_F(SimulatedBattleScoreTest, ADefendedHexTakesNoLossesAndRollsItsJoinsInMapOrder) {
  // The hex the attacker's side controls: a defence, one outcome a round and no losses.
  int vienna = Hex("Vienna");
  auto holders = Force(NationType::AU, 2);
  SimulatedLandBattle::SupportGroup ours;
  ours[attackHex - 1] = Group({Force(NationType::AU, 1)});
  ours[attackHex - 2] = Group({Force(NationType::AU, 1)});
  SimulatedLandBattle::SupportGroup theirs;
  theirs[defenseHex + 1] = Group({Force(NationType::FR, 1)});
  // Passing the same hex as attack and defence hex is what makes this a defence. The holders still
  // go in as the attacking group, because that group belongs to the side whose view is scored.
  auto battle = SimulatedLandBattle::Create(Group({holders}), Group({Force(NationType::FR, 2)}), vienna, vienna,
                                            SideType::AntiFrench, {}, ours, theirs);
  ASSERT_TRUE(battle->IsDefense());
  // There is one roll for each of the three supports, the attacker's two first. The 6 brings in
  // the first, the 1 keeps out the second, and the 5 brings in the defender's.
  test_support::ScriptRolls({6, 1, 5});
  battle->Score(false);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  // The start and one state for each of the two rounds make 3; a round with several outcomes would
  // give more.
  ASSERT_EQ(battle->States().size(), 3u);
  const auto& last = battle->States().back();
  EXPECT_TRUE(last.HasJoined(ATT, 0));
  EXPECT_FALSE(last.HasJoined(ATT, 1));
  EXPECT_TRUE(last.HasJoined(1, 0));
  EXPECT_EQ(last.LostUnitCount(0) + last.LostUnitCount(1), 0);
}

TEST_F(SimulatedBattleScoreTest, CapturingAnEmptyHexIsWorthTheCity) {
  int hex = Hex("Paris");
  hooks->valuedHex = hex;
  hooks->cityValue = 7;
  // This form of Create takes one hex and no defenders. The score is then the 7 the scenario hook
  // gives for this hex, and it is also stored in computedScore.
  auto battle =
      SimulatedLandBattle::Create(Group({Place(hex, NationType::AU, {U::I, U::I})}), hex, SideType::AntiFrench);
  ASSERT_TRUE(battle->IsCapture());
  EXPECT_DOUBLE_EQ(battle->Score(false), 7);
  EXPECT_DOUBLE_EQ(battle->computedScore, 7);
}

TEST_F(SimulatedBattleScoreTest, ZeroAgainstZeroAndStepsAgainstNoneScoreWithoutNumbersGoingAstray) {
  // Dividing by the defender's zero steps would give not-a-number for 0 against 0 and infinity for
  // 3 against 0. The finiteness check catches both.
  for (int attackers : {0, 3}) {
    auto battle = Battle(Group({Force(NationType::AU, attackers)}), Group({Force(NationType::AU, 0)}));
    double score = battle->Score(false);
    EXPECT_TRUE(std::isfinite(score)) << attackers;
    EXPECT_NEAR(FinishedChance(*battle), 1.0, 1e-12) << attackers;
  }
}

// Fault 8: the table keeps lost-unit counts, which the reader weighs by the unit value.
TEST_F(SimulatedBattleScoreTest, APlainFieldBattleScoresAlikeFromTheTableAndFromTheTree) {
  // The battle built below must start out exact, so that its first score comes from the tree
  // although a matching table has been shipped.
  InBattleRound();
  SimulatedLandBattle::CacheRanges slice;
  // The slice is kept to the one modifier and the one pair of morale values this battle has, with
  // 2 to 6 steps to cover its 6 against 2. The assertion on the modifier below guards that match.
  slice.minDrm = slice.maxDrm = 2;
  slice.minMoraleAtt = slice.maxMoraleAtt = 3;
  slice.minMoraleDef = slice.maxMoraleDef = 1;
  slice.minSP = 2;
  slice.maxSP = 6;
  ShipResource(SimulatedLandBattle::GenerateCachedBattles(slice));

  // The Guard's infantry is worth two of the line's: the table's counts must be weighed.
  auto battle = Battle(Group({Force(NationType::FR, 6, U::GI)}), Group({Force(NationType::It, 2)}));
  ASSERT_EQ(battle->AttackerModifier(), 2);
  ASSERT_DOUBLE_EQ(battle->attackingForces.ToList().front()->LandUnits->ToList().front()->AILossValue(false), 2);
  test_support::SeedRandom(11);
  double tree = battle->Score(false);
  battle->SetApproximation(true);
  double table = battle->Score(false);
  // Without a loaded table that has rows, the second score could have fallen back to the tree, and
  // the two would agree without proving anything.
  ASSERT_TRUE(AIBattleCache::IsLoaded());
  ASSERT_NE(AIBattleCache::Table().size(), 0u);
  EXPECT_NEAR(table, tree, 1e-9);
  // Two zeros would agree as well, so the score has to be clearly away from zero.
  EXPECT_GT(std::abs(tree), 0.1);
}

TEST_F(SimulatedBattleScoreTest, TheRowKeyFromTheSnapshotIsTheLandBattlesKey) {
  // A pair of neighbours where terrain weighs on the battle.
  int rough = -1;
  // The first pair found will do; it must differ from the fixture's own pair, which was chosen for
  // having no terrain modifier.
  for (int hex : GD::map()->AllOnMapHexes())
    if (GD::map()->HexWithNumber(hex + 1) && HexTerrain::LandBattleModifier(hex, hex + 1) != 0) {
      rough = hex;
      break;
    }
  ASSERT_GT(rough, 0);
  struct Case {
    bool roughGround, guard, assault;
    std::vector<SideType> charges;
    int attackingLeader, defendingLeader;
  };
  // Terrain, guard, assault, charges and leaders are varied alone and together, so a modifier that
  // one of the two ways of building the key leaves out shows up as a difference.
  const std::vector<Case> cases{{false, false, false, {}, -1, -1},
                                {true, false, false, {}, 2, -1},
                                {true, false, true, {}, -1, 1},
                                {false, true, false, {SideType::AntiFrench}, -1, -1},
                                {true, true, true, {SideType::ProFrench}, 1, 2},
                                {false, false, false, {SideType::AntiFrench, SideType::ProFrench}, 2, 0}};
  for (const Case& c : cases) {
    auto attackers = Force(NationType::AU, 5);
    attackers->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, U::GI));
    auto defenders = Force(NationType::FR, 2, U::P);
    defenders->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, U::I));
    int from = c.roughGround ? rough : attackHex;
    auto battle =
        SimulatedLandBattle::Create(Group({attackers}), Group({defenders}), from, from + 1, SideType::AntiFrench);
    battle->AssignLeader(
        c.attackingLeader >= 0 ? Leader::BuildLeaderForSimulation(NationType::AU, c.attackingLeader) : nullptr, true);
    battle->AssignLeader(
        c.defendingLeader >= 0 ? Leader::BuildLeaderForSimulation(NationType::FR, c.defendingLeader) : nullptr, false);
    // These fields are set after the battle is created, so CacheEntry has to read their present
    // values and not those from construction.
    battle->frenchImperialGuard = c.guard;
    battle->isAssault = c.assault;
    battle->cavalryCharge = c.charges;
    // Building the entry from the battle is the reference; CacheEntry must reach the same key by
    // its own route.
    AIBattleCacheEntry expected(*battle);
    EXPECT_EQ(battle->CacheEntry().Key(), expected.Key());
  }
}

TEST_F(SimulatedBattleScoreTest, TheTableServesApproximationsOnlyAndNeverItsOwnComputation) {
  // A row whose values no tree gives.
  auto battle = Battle(Group({Force(NationType::AU, 3)}), Group({Force(NationType::AU, 2)}));
  AIBattleCacheEntry entry(*battle);
  // The leading fields repeat the battle's own key so that the lookup finds the row. The 100
  // stands for units lost by the defender, far more than the 2 present, so a score of 100 unit
  // values can only come from this row.
  ShipResource(std::string(AIBattleCache::HEADER) + "\n" + std::to_string(entry.attSP) + ";" +
               std::to_string(entry.defSP) + ";" + std::to_string(entry.drm) + ";" + std::to_string(entry.moraleAtt) +
               ";" + std::to_string(entry.moraleDef) + ";0;0;100;0;0;0.5;0\n");
  double unitValue = Force(NationType::AU, 1)->LandUnits->ToList().front()->AILossValue(false);
  ASSERT_TRUE(battle->isApproximative) << "the fixture plays a movement segment";
  EXPECT_DOUBLE_EQ(battle->Score(false), 100 * unitValue);
  // Passing true asks for the battle's own computation, which must pass over the row even though
  // the battle is approximative.
  EXPECT_NE(battle->Score(true), 100 * unitValue);
  hooks->reducedSide = SideType::ProFrench;
  // The defender counts as pro-French because the attacker's side is anti-French. Halving its
  // losses turns 100 units into 50; scoring twice shows that the cut is applied to the result and
  // not written back into the row, which would give 25.
  hooks->lossReduction = 0.5;
  EXPECT_DOUBLE_EQ(battle->Score(false), 50 * unitValue);
  EXPECT_DOUBLE_EQ(battle->Score(false), 50 * unitValue) << "the reduction leaves the row alone";
  hooks->lossReduction = 0;

  InBattleRound();
  // A new battle is needed, because the earlier one was created in the movement segment and stays
  // approximative.
  auto fresh = Battle(Group({Force(NationType::AU, 3)}), Group({Force(NationType::AU, 2)}));
  EXPECT_FALSE(fresh->isApproximative);
  EXPECT_NE(fresh->Score(false), 100 * unitValue);
  fresh->SetApproximation(true);
  EXPECT_DOUBLE_EQ(fresh->Score(false), 100 * unitValue);
}

TEST_F(SimulatedBattleScoreTest, AnAssaultFromTheTableAlsoWinsTheDefendingLeaders) {
  auto defenders = Force(NationType::AU, 2);
  auto leader = Leader::BuildLeaderForSimulation(NationType::AU, 2);
  defenders->AddLandUnit(leader);
  auto battle = Battle(Group({Force(NationType::AU, 3)}), Group({defenders}));
  // The assault flag is set before the entry is taken, so that the key and the row both describe
  // an assault.
  battle->isAssault = true;
  AIBattleCacheEntry entry(*battle);
  // All loss fields are 0 and the attacker's chance to win is 0.25, so a quarter of the captured
  // leader's value is all that can remain in the score.
  ShipResource(std::string(AIBattleCache::HEADER) + "\n" + std::to_string(entry.attSP) + ";" +
               std::to_string(entry.defSP) + ";" + std::to_string(entry.drm) + ";" + std::to_string(entry.moraleAtt) +
               ";" + std::to_string(entry.moraleDef) + ";1;0;0;0;0;0.25;0\n");
  // With a leader worth nothing, the comparison below would hold at 0 without testing anything.
  ASSERT_GT(leader->AILossValue(false), 0);
  EXPECT_DOUBLE_EQ(battle->Score(false), 0.25 * leader->AILossValue(false));
}

TEST_F(SimulatedBattleScoreTest, TheWinnersCavalryCatchesTheLoser) {
  // Attacker: 3 cavalry steps and higher loss 0.5 from the row; the defender: 4 steps, no cavalry.
  struct Case {
    SideType superior;
    int defenders;
    bool pursuit;
  };
  // Against 4 defenders the pursuit counts even when the losing side has cavalry superiority. A
  // single defender leaves nothing to catch, and the score is 0.
  for (const Case& c :
       std::vector<Case>{{SideType::None, 4, true}, {SideType::ProFrench, 4, true}, {SideType::None, 1, false}}) {
    hooks->cavalrySuperior = c.superior;
    auto battle = Battle(Group({Force(NationType::AU, 3, U::C)}), Group({Force(NationType::FR, c.defenders)}));
    AIBattleCacheEntry entry(*battle);
    // The row is written again in each pass, as the number of defenders is part of its key.
    ShipResource(std::string(AIBattleCache::HEADER) + "\n" + std::to_string(entry.attSP) + ";" +
                 std::to_string(entry.defSP) + ";" + std::to_string(entry.drm) + ";" + std::to_string(entry.moraleAtt) +
                 ";" + std::to_string(entry.moraleDef) + ";0;0;0;0.5;0;0.6;0\n");
    // The pursuit is worth one French infantry unit times the 0.6 chance to win.
    double smallest = Force(NationType::FR, 1)->LandUnits->ToList().front()->AILossValue(false);
    EXPECT_DOUBLE_EQ(battle->Score(false), c.pursuit ? 0.6 * smallest : 0) << c.defenders;
  }
}

TEST_F(SimulatedBattleScoreTest, ABattleOfTheGameIsValuedOnCopiesOfItsForces) {
  auto attackers = Place(attackHex, NationType::AU, {U::I, U::I, U::I});
  auto defenders = Place(defenseHex, NationType::FR, {U::I, U::I});
  auto real = LandBattle::Init(attackers, defenseHex);
  ASSERT_TRUE(real);
  // Creating from a real battle has to carry over hexes, side, assault and step counts, but with
  // new force objects, so that losses in the simulation cannot reach the forces on the map.
  auto battle = SimulatedLandBattle::Create(*real);
  EXPECT_EQ(battle->attackHexNumber, attackHex);
  EXPECT_EQ(battle->defenseHexNumber, defenseHex);
  EXPECT_EQ(battle->attackerSide, SideType::AntiFrench);
  EXPECT_EQ(battle->IsAssault(), real->IsAssault());
  ASSERT_EQ(battle->attackingForces.Count(), 1);
  ASSERT_EQ(battle->defendingForces.Count(), 1);
  EXPECT_NE(battle->attackingForces.ToList().front(), attackers);
  EXPECT_NE(battle->defendingForces.ToList().front(), defenders);
  EXPECT_EQ(battle->attackingForces.CombatSteps(false), 3);
  EXPECT_EQ(battle->defendingForces.CombatSteps(false), 2);
  EXPECT_EQ(battle->attackingSupply.size(), 1u);
}

TEST_F(SimulatedBattleScoreTest, ScoringLeavesTheGameAsItFoundIt) {
  auto attackers = Place(attackHex, NationType::AU, {U::I, U::I, U::C, U::I});
  auto defenders = Place(defenseHex, NationType::FR, {U::I, U::I, U::I});
  SimulatedLandBattle::SupportGroup support;
  support[attackHex - 1] = Group({Place(attackHex - 1, NationType::AU, {U::I, U::I})});
  // The snapshot is taken after the last force is placed and before the battle is created, so it
  // also catches a change made by Create itself.
  std::string before = GameData::Instance()->ToXML(false);
  auto battle = SimulatedLandBattle::Create(Group({attackers}), Group({defenders}), attackHex, defenseHex,
                                            SideType::AntiFrench, {}, support);
  // Twenty seeds lead the draws down different paths, as a single one might miss the branch that
  // disturbs the game.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    test_support::SeedRandom(seed);
    battle->Score(false);
  }
  EXPECT_EQ(GameData::Instance()->ToXML(false), before);
  // The registry is checked apart from the saved text: a simulated force left registered at the
  // hex would raise this count above 1.
  EXPECT_EQ(GD::RegisteredForcesAtHex(attackHex).size(), 1u);
  // The steps are read from the original forces, which must still have 4 and 3 after all the
  // simulated losses.
  EXPECT_EQ(attackers->CombatSteps(true), 4);
  EXPECT_EQ(defenders->CombatSteps(true), 3);
}

}  // namespace
}  // namespace ai_test
