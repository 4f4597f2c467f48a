// The computer opponent's saved record and the reset of its workers at every new or loaded game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/ComputerMovement.h"
#include "persistence/GameHeader.h"
#include "scenario/ComputerOpponent.h"
#include "state/AI.h"

namespace ai_test {
namespace {

using U = LandUnitType;

// The fixture adds no state of its own. What these tests change lives in
// AI::leader_uncoveredMoves, the game data and the three worker singletons, so a test has to set
// the values it relies on before it saves.
class AIRecordTest : public AITest {
 protected:
  // The whole game as one string. The tests search and cut it by substring, so a change in spacing
  // or attribute order of the written elements breaks them even if the XML still means the same.
  static std::string Saved() { return GameData::Instance()->ToXML(false); }
};

TEST_F(AIRecordTest, TheRecordHasTwoBlanksBeforeItsBracket) {
  // The count is the one thing the record carries. A value other than zero shows that it is
  // written from the variable and is not a constant.
  AI::leader_uncoveredMoves = 3;
  EXPECT_EQ(AI::ToXML(), "<AI lum=\"3\"  ></AI>\n");
}

// The record is written when two conditions meet: the scenario is of type SoloAI and the game
// header does not say Online. The last row has the right scenario type and fails on the header
// alone, and the two middle rows fail on the type.
TEST_F(AIRecordTest, TheRecordStandsBeforeTheScenarioOnlyInAGameAgainstTheComputer) {
  AI::leader_uncoveredMoves = 2;
  struct Case {
    GameType type;
    bool online;
    bool written;
  };
  const std::vector<Case> cases{{GameType::SoloAI, false, true},
                                {GameType::Solo, false, false},
                                {GameType::HotSeat, false, false},
                                {GameType::SoloAI, true, false}};
  for (const Case& c : cases) {
    scenario->gameType = c.type;
    // Stays null for the offline rows. The header is handed over on every pass, null or not, so a
    // row does not inherit the header of the row before it.
    std::shared_ptr<GameHeader> header;
    if (c.online) {
      header = std::make_shared<GameHeader>();
      header->gameType = GameType::Online;
    }
    GD::SetGameHeader(header);
    const std::string text = Saved();
    // The search is for the full element with its count of 2, set once before the loop, so a
    // record with a wrong count would be taken as not written.
    const std::size_t record = text.find("<AI lum=\"2\"  ></AI>\n");
    EXPECT_EQ(record != std::string::npos, c.written) << EnumName(c.type) << (c.online ? " online" : "");
    if (record != std::string::npos) {
      EXPECT_LT(record, text.find("<Scenario")) << "before the scenario";
      EXPECT_GT(record, text.find(">\n")) << "after the root's start tag";
      // The captured element is optional in a save. Without this guard a missing one would give
      // npos, the largest size value, and the comparison below would fail for no reason.
      const std::size_t captured = text.find("<Captured");
      if (captured != std::string::npos) {
        EXPECT_GT(record, captured);
      }
    }
  }
}

// Follows one count through four states: 5 when saved, 0 after a new game, 5 after the load, and 0
// again after loading a save whose record has no count.
TEST_F(AIRecordTest, ASavedGameBringsItsCountBackAndANewGameStartsAtZero) {
  Place(Hex("Vienna"), NationType::AU, {U::I});
  AI::leader_uncoveredMoves = 5;
  // The text has to be taken before StartGame, which sets the count back to zero. The load further
  // down can then get its 5 from nowhere but the text.
  const std::string text = Saved();
  ASSERT_NE(text.find("<AI lum=\"5\"  >"), std::string::npos);
  StartGame();
  EXPECT_EQ(AI::leader_uncoveredMoves, 0) << "a new game";
  ASSERT_TRUE(GameData::Instance()->LoadXMLText(text));
  EXPECT_EQ(AI::leader_uncoveredMoves, 5);

  // Just the start tag is swapped, so the end tag still matches and the document stays well
  // formed. The count in memory is 5 at this point, so the 0 expected afterwards shows that
  // loading a record without the attribute resets the count and does not leave the old one
  // standing.
  std::string without = text;
  without.replace(without.find("<AI lum=\"5\"  >"), std::string("<AI lum=\"5\"  >").size(), "<AI>");
  ASSERT_TRUE(GameData::Instance()->LoadXMLText(without));
  EXPECT_EQ(AI::leader_uncoveredMoves, 0) << "a record without its count";
}

// Everything the three workers keep for one game, filled with forces and battles of that game.
void FillEveryWorker(const std::shared_ptr<LandForce>& force, int hex) {
  auto& battle = AIBattleManagerSingleton::Instance();
  // One simulated battle, with the force attacking the next hex number, serves both the battle
  // worker's best battles and the move worker's attacks below.
  auto simulated =
      SimulatedLandBattle::Create(LandForceGroup(std::vector<LandForcePtr>{force}), hex + 1, SideType::AntiFrench);
  // The values here need not make sense as a game position. One entry is enough for the emptiness
  // check to notice a table that was not reset, and a null leader will do as a key.
  battle.leaderScores[nullptr] = 1;
  battle.infantryStepsPerHex[hex] = 2;
  battle.reinforcementLeadersPerHex[hex] = {};
  battle.potentialAttackDefenseHexes[{hex, hex + 1}].Add(force);
  battle.potentialAttackedHexes[hex].Add(force);
  battle.bestBattlePerEnemyForce[force] = simulated;
  battle.BestAttackScorePerEnemyForce(SideType::ProFrench)[force] = 1;
  battle.attackableHexesCache[{hex, SideType::AntiFrench}] = {hex};
  battle.threatenedHexes[hex].first.Add(force);
  battle.globalThreatScore = 1;
  battle.threatScorePerHex[hex] = 1;

  auto& move = AIMoveManagerSingleton::Instance();
  move.enemyForces.Add(force);
  move.side = SideType::AntiFrench;
  AIMoveManager::MoveHexesPerForce(force);
  move.AddMoveHex(*force, hex);
  // After the save and load at the end of the four-game test, this is the single attack that
  // LandAttacks() is expected to hold, with its army taken from the loaded game.
  AIMoveManager::AddLandAttack(simulated);
  move.potentialCityMoveHexes[hex].Add(force);
  move.leaderMajorScore[{hex, 2, NationType::AU}] = 1;
  move.infantryStepsPerHex[{hex, NationType::AU}] = 1;
  move.assignedLeadersPerHex[{hex, NationType::AU}] = 1;
  move.reinforcementLeadersPerHex[{hex, NationType::AU}] = {};
  move.landAttackedHexes = {hex};
  move.landAttackHexes = {hex};
  AIMoveManager::SetGarrisonNeeds({{hex, 3}});
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(hex)});
  AIMoveManager::round = 2;

  auto& supply = AISupplyManagerSingleton::Instance();
  // The same list object goes under all the supply keys below, which is enough for a test that
  // asks whether the maps are empty.
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{hex});
  supply.side = SideType::AntiFrench;
  // The maps are visited by pointer so that the originals are filled. They need two loops because
  // these five are keyed by nation and the next three by nation and depth.
  for (auto* map : {&supply.mainSupplySourcesPerNationType, &supply.mainSuppliedHexesPerNationType,
                    &supply.mainSuppliedHexesPerNationType_OuterRing, &supply.supplyDepotCache, &supply.forceHexes})
    (*map)[NationType::AU] = list;
  for (auto* map : {&supply.virtualSuppliedHexesPerNationType, &supply.virtualSuppliedHexesPerNationType_OuterRing,
                    &supply.directSupplyingHexes})
    (*map)[{NationType::AU, 0}] = list;
  supply.supplyDepotValueCache[{NationType::AU, hex}] = 1;
}

// No worker keeps anything of a game, and the computer opponent is installed.
void ExpectEveryWorkerEmpty(const std::string& label) {
  const auto& battle = AIBattleManagerSingleton::Instance();
  // Must name each table that FillEveryWorker fills. A table added to a worker needs a line in
  // both functions, or a leftover from the previous game goes unnoticed.
  EXPECT_TRUE(battle.leaderScores.empty() && battle.infantryStepsPerHex.empty() &&
              battle.reinforcementLeadersPerHex.empty() && battle.potentialAttackDefenseHexes.empty() &&
              battle.potentialAttackedHexes.empty() && battle.bestBattlePerEnemyForce.empty() &&
              battle.bestAttackScorePerEnemyForce.empty() && battle.attackableHexesCache.empty() &&
              battle.threatenedHexes.empty() && battle.threatScorePerHex.empty() && battle.globalThreatScore == 0)
      << label << ": battle manager";
  const auto& move = AIMoveManagerSingleton::Instance();
  EXPECT_TRUE(move.enemyForces.Count() == 0 && move.side == SideType::None && move.moveHexesPerForce.empty() &&
              move.newMoveHexes.empty() && move.landAttacks.empty() && move.committedForcesToBattle.Count() == 0 &&
              move.enemyCommittedForcesToBattle.Count() == 0 && move.potentialCityMoveHexes.empty() &&
              move.leaderMajorScore.empty() && move.infantryStepsPerHex.empty() && move.assignedLeadersPerHex.empty() &&
              move.reinforcementLeadersPerHex.empty() && move.landAttackedHexes.empty() &&
              move.landAttackHexes.empty() && move.garrisonNeeds.empty() && move.hedgehogs.empty() &&
              AIMoveManager::round == 0)
      << label << ": move manager";
  const auto& supply = AISupplyManagerSingleton::Instance();
  EXPECT_TRUE(supply.side == SideType::None && supply.mainSupplySourcesPerNationType.empty() &&
              supply.mainSuppliedHexesPerNationType.empty() &&
              supply.mainSuppliedHexesPerNationType_OuterRing.empty() &&
              supply.virtualSuppliedHexesPerNationType.empty() &&
              supply.virtualSuppliedHexesPerNationType_OuterRing.empty() && supply.directSupplyingHexes.empty() &&
              supply.supplyDepotCache.empty() && supply.supplyDepotValueCache.empty() && supply.forceHexes.empty())
      << label << ": supply manager";
  // One object has to stand behind both hooks. The cast goes from the movement interface to the
  // opponent interface, and the comparison is by pointer, so two separate objects would fail it.
  EXPECT_EQ(ComputerOpponent::Installed(), std::dynamic_pointer_cast<IComputerOpponent>(ComputerMovement::Installed()))
      << label << ": the computer opponent is installed";
}

// A new game and an older save without the computer's tables start every worker empty; a save with
// them brings back its own tables, never those of the game left behind.
TEST_F(AIRecordTest, ANewGameOrAnOlderSaveFindsEveryWorkerEmptyAndASaveItsOwnTables) {
  // Plays four games in a row. The first is saved with full tables, and before each later check
  // the workers are filled again, so that empty or correct tables must come from the start or the
  // load.
  const int vienna = Hex("Vienna");
  FillEveryWorker(Place(vienna, NationType::AU, {U::I, U::I}), vienna);
  const std::string saved = Saved();
  const std::size_t start = saved.find("<AIState ");
  const std::size_t end = saved.find("</AIState>\n");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  std::string older = saved;
  // Cuts from the start tag through the end tag and its newline. With start at 100, end at 500 and
  // an end tag of 11 characters, 500 + 11 - 100 = 411 characters go, and the rest of the save
  // stays as it was.
  older.erase(start, end + std::string("</AIState>\n").size() - start);
  StartGame();
  ExpectEveryWorkerEmpty("second game");

  FillEveryWorker(Place(vienna, NationType::AU, {U::I}), vienna);
  ASSERT_TRUE(GameData::Instance()->LoadXMLText(older));
  ExpectEveryWorkerEmpty("third game, loaded from an older save");

  // The army left behind has one step and the saved one has two. That difference is what lets the
  // step count below tell the loaded army from the old one.
  FillEveryWorker(Place(vienna, NationType::AU, {U::I}), vienna);
  ASSERT_TRUE(GameData::Instance()->LoadXMLText(saved));
  // Saving again has to give the same text character for character, which covers the written
  // tables that have no check of their own here.
  EXPECT_EQ(Saved(), saved) << "fourth game, loaded: its own tables";
  const auto& battle = AIBattleManagerSingleton::Instance();
  EXPECT_TRUE(battle.leaderScores.empty() && battle.bestBattlePerEnemyForce.empty())
      << "what no later decision reads is not kept from the game left behind";
  ASSERT_EQ(AIMoveManager::LandAttacks().size(), 1u);
  ASSERT_EQ(AIMoveManager::LandAttacks().front()->attackingForces.Count(), 1);
  EXPECT_EQ(AIMoveManager::LandAttacks().front()->attackingForces[0]->Count(), 2)
      << "the attack names the loaded army of two steps";
  // The attack must name a force of the loaded game's own list, so a stand-alone copy with the
  // same units would not do.
  EXPECT_TRUE(GD::GetForces(false).Contains(AIMoveManager::LandAttacks().front()->attackingForces[0]));
}

// ClearCache is narrower than the reset at a new game. It drops the best battles, the attack hexes
// and the threatened hexes, while leader scores, threat scores and best attack scores survive it.
// Filling the worker first makes both halves of the check meaningful.
TEST_F(AIRecordTest, ClearingTheBattleCacheKeepsScoresAndDropsBestBattles) {
  auto force = Place(Hex("Vienna"), NationType::AU, {U::I});
  FillEveryWorker(force, Hex("Vienna"));
  AIBattleManager::ClearCache();
  const auto& battle = AIBattleManagerSingleton::Instance();
  EXPECT_TRUE(battle.bestBattlePerEnemyForce.empty());
  EXPECT_TRUE(battle.potentialAttackDefenseHexes.empty() && battle.potentialAttackedHexes.empty());
  EXPECT_TRUE(battle.attackableHexesCache.empty() && battle.threatenedHexes.empty());
  EXPECT_FALSE(battle.leaderScores.empty());
  EXPECT_FALSE(battle.threatScorePerHex.empty());
  EXPECT_FALSE(battle.bestAttackScorePerEnemyForce.empty());
}

}  // namespace
}  // namespace ai_test
