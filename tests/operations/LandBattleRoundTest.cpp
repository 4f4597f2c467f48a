// Tests of a land battle round with scripted dice: the losses it inflicts, the Guard's stake, the
// fall of an assaulted garrison, what a roll logs, prepares and saves, and lone leaders.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LandCombatLogEvent.h"
#include "operations/OperationsFixture.h"
#include "persistence/FileManager.h"
#include "sequence/GameSequence.h"
#include "units/Leader.h"

namespace {

using LT = LandUnitType;
using operations_test::OperationsTest;
using test_support::ScriptRolls;

// Each test stages one battle, scripts the dice just before the call that rolls them, and then
// reads the result from the battle's fields, the log entries or the pending loss event. Tests that
// loop over cases call Fresh() first, so neither rules nor log entries of one case leak into the
// next. The order matters: flags on the battle can be set only after SetUpBattle, which makes the
// battle they belong to.
class LandBattleRoundTest : public OperationsTest {
 protected:
  // The French on 505 attack the Austrians on 506 in round 1.
  void SetUpBattle(const std::vector<LandUnitPtr>& french, const std::vector<LandUnitPtr>& austrian) {
    // The three members are overwritten on each call, so a pointer kept from an earlier case no
    // longer refers to the battle under test.
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    attacker = Fighting(battle, 505, french);
    defender = Fighting(battle, 506, austrian);
  }

  // Picks the log entries of one kind, in log order. The cast also accepts classes derived from E
  // and yields null for other entries, which are skipped; an empty result means nothing of that
  // kind was logged.
  template <class E>
  std::vector<std::shared_ptr<E>> Entries() const {
    std::vector<std::shared_ptr<E>> found;
    for (const auto& entry : GD::GetLogEvents())
      if (auto typed = std::dynamic_pointer_cast<E>(entry)) found.push_back(typed);
    return found;
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  // Only the force that SetUpBattle puts on 506. LoneLeaderTest adds a second force to the same
  // hex, so this is not always the whole defending side.
  std::shared_ptr<LandForce> defender;
};

// The odds class and total pick two letters, and both letters are scaled by the smaller force. For
// 12 against 5 and a 10, the 2:1 row gives L to the larger and D3 to the smaller; at strength 5
// these cost 1 and 2 steps. Scaling by 12 would have given 2 and 5.
TEST_F(LandBattleRoundTest, ScriptedRoundsGiveTheTablesLossesScaledByTheSmallerForce) {
  struct Case {
    std::string name;
    int french;
    int austrian;
    // Added to the dice total through the rules. In the one case that uses it, 12 + 4 makes 16,
    // which is read as row 12: L and D3, or 1 and 2 steps at strength 5.
    int frenchDRM;
    std::vector<int> dice;
    BattleRatioType ratio;
    int attackerLoss;
    int defenderLoss;
    int attackerMoraleLoss;
    int defenderMoraleLoss;
  };
  const std::vector<Case> cases = {
      {"12 against 5 at 2:1, roll 10", 12, 5, 0, {4, 6}, BattleRatioType::R2vs1, 1, 2, 0, 3},
      {"a smaller attacker takes the smaller force's letter", 5, 12, 0, {4, 6}, BattleRatioType::R2vs1, 2, 1, 3, 0},
      {"even odds, roll 7: nothing", 5, 5, 0, {3, 4}, BattleRatioType::R1vs1, 0, 0, 0, 0},
      {"even odds, 12 and +4 read row 12", 5, 5, 4, {6, 6}, BattleRatioType::R1vs1, 1, 2, 0, 3},
      {"4:1 against more than 3 steps", 16, 4, 0, {1, 1}, BattleRatioType::R4vs1, 1, 2, 0, 3},
      {"4:1 against 3 steps costs the larger nothing", 12, 3, 0, {5, 5}, BattleRatioType::R4vs1, 0, 1, 0, 3},
  };
  for (const auto& c : cases) {
    Fresh();
    SetUpBattle(French(LT::I, c.french), Austrian(LT::I, c.austrian));
    rules->battleDRM[SideType::ProFrench] = c.frenchDRM;
    // Raised beforehand so that the check for false at the end shows the round clearing it, not a
    // default left alone.
    battle->counterAttack = true;
    ScriptRolls(c.dice);
    battle->ResolveRound();
    EXPECT_EQ(battle->dieRoll1, c.dice[0]) << c.name;
    EXPECT_EQ(battle->dieRoll2, c.dice[1]) << c.name;
    EXPECT_EQ(battle->ratio, c.ratio) << c.name;
    EXPECT_EQ(battle->attackerLoss, c.attackerLoss) << c.name;
    EXPECT_EQ(battle->defenderLoss, c.defenderLoss) << c.name;
    EXPECT_EQ(battle->attackerMoraleLoss, c.attackerMoraleLoss) << c.name;
    EXPECT_EQ(battle->defenderMoraleLoss, c.defenderMoraleLoss) << c.name;
    // Morale still reads 3 even where the morale loss is 3: the round records the loss beside the
    // morale and does not subtract it here.
    EXPECT_EQ(battle->attackerMorale, 3) << c.name;
    EXPECT_EQ(battle->defenderMorale, 3) << c.name;
    EXPECT_TRUE(battle->combatOccuredThisRound) << c.name;
    EXPECT_FALSE(battle->counterAttack) << c.name;
  }
}

// A D1 normally costs 1 morale. With the Guard committed the same letter costs 3, while the step
// loss stays at 1, so the stake touches morale only.
TEST_F(LandBattleRoundTest, AGuardD1CostsThreeMorale) {
  for (bool guard : {false, true}) {
    Fresh();
    SetUpBattle(French(LT::I, 5), Austrian(LT::I, 5));
    battle->frenchImperialGuard = guard;
    // Even odds, a roll of 4 and no modifier: D1 for the French, L for the Austrians.
    ScriptRolls({1, 3});
    battle->ResolveRound();
    EXPECT_EQ(battle->modifier, 0);
    EXPECT_EQ(battle->attackerLoss, 1) << guard;
    EXPECT_EQ(battle->attackerMoraleLoss, guard ? 3 : 1) << guard;
    EXPECT_EQ(battle->defenderMoraleLoss, 0) << "an L costs no morale, Guard or not";
  }
}

// The same dice are resolved as a field battle and as an assault. At 4:1 the garrison's letter is
// D3, which costs 1 step at strength 2 but 3 morale. Against a morale of 1 that breaks the
// garrison, and in an assault the loss is raised from 1 to both steps.
TEST_F(LandBattleRoundTest, AnAssaultedGarrisonWhoseMoraleFallsToZeroLosesEveryStep) {
  for (bool assault : {false, true}) {
    Fresh();
    // This has to follow Fresh() and come before the battle is set up and resolved, so that the
    // Austrian type L units fight with morale 1 and not a higher value that 3 might not exhaust.
    rules->morales[LT::L] = 1;
    SetUpBattle(French(LT::I, 16), Austrian(LT::L, 2));
    if (assault) {
      // The hex is made a city and the force is put inside it; IsAssault() is expected to be true
      // with both done and false with neither.
      MakeCity(506);
      defender->inCity = true;
    }
    ScriptRolls({3, 3});
    battle->ResolveRound();
    EXPECT_EQ(battle->IsAssault(), assault);
    EXPECT_EQ(battle->ratio, BattleRatioType::R4vs1);
    EXPECT_EQ(battle->defenderMorale, 1);
    EXPECT_EQ(battle->defenderMoraleLoss, 3);
    EXPECT_EQ(battle->defenderLoss, assault ? 2 : 1) << (assault ? "the garrison is lost" : "a field battle");
  }
}

// 3 against 2 is 3:2, and a 6 gives L to both sides, 1 step each. Taking off a reduction of -10
// turns that into 11, which must then be cut to the 3 and 2 steps present.
TEST_F(LandBattleRoundTest, NoSideLosesMoreStepsThanItsFightingForcesHold) {
  // A scenario that adds to the losses instead of taking them off.
  rules->lossReduction[SideType::ProFrench] = -10;
  rules->lossReduction[SideType::AntiFrench] = -10;
  SetUpBattle(French(LT::I, 3), Austrian(LT::I, 2));
  ScriptRolls({2, 4});
  battle->ResolveRound();
  EXPECT_EQ(battle->attackerLoss, 3);
  EXPECT_EQ(battle->defenderLoss, 2);
}

// Uses RollDice, the full path around a round: besides the losses it marks the segment done,
// demoralizes both forces, logs, sets up the loss event and writes the save.
TEST_F(LandBattleRoundTest, ARollLogsTheRoundPreparesTheDefendersLossesAndSaves) {
  SetUpBattle(French(LT::I, 12), Join(Austrian(LT::I, 4), Austrian(LT::C, 1)));
  GD::GameSequence()->segmentNumber = 1630;
  battle->frenchImperialGuard = true;
  battle->cavalryCharge = {SideType::AntiFrench};
  // Differs from the battle number, 1, so an entry that mixed up the two fields would fail below.
  battle->logRound = 2;
  std::string save = FileManager::PathForSaveSlot(GameData::Instance()->saveSlot1P);
  std::error_code error;
  // Any earlier save is deleted so that the final check proves this roll wrote one. Passing the
  // error code keeps a missing file from throwing.
  std::filesystem::remove(save, error);
  ScriptRolls({4, 6});
  battle->RollDice();

  EXPECT_EQ(battle->lastSegmentNumberDone, 1630);
  EXPECT_EQ(defender->DemoralizedLevel(), battle->defenderMoraleLoss);
  EXPECT_EQ(attacker->DemoralizedLevel(), battle->attackerMoraleLoss);
  auto guard = Entries<FrenchImperialGuardLogEvent>();
  ASSERT_EQ(guard.size(), 1u);
  EXPECT_EQ(guard[0]->battleNumber, 1);
  EXPECT_EQ(guard[0]->battleRound, 2);
  EXPECT_TRUE(guard[0]->isAttacking);
  EXPECT_EQ(guard[0]->side, SideType::Both);
  auto charge = Entries<CavalryChargeLogEvent>();
  ASSERT_EQ(charge.size(), 1u);
  EXPECT_EQ(charge[0]->performedBySde, SideType::AntiFrench);
  EXPECT_FALSE(charge[0]->isAttacking);
  auto rounds = Entries<LandBattleLogEvent>();
  ASSERT_EQ(rounds.size(), 1u);
  ASSERT_NE(rounds[0]->landBattle, nullptr);
  // The entry must hold its own battle object; a shared one would change in the log as later
  // rounds alter the live battle.
  EXPECT_NE(rounds[0]->landBattle, battle) << "a copy";
  EXPECT_EQ(rounds[0]->landBattle->dieRoll1, 4);
  EXPECT_EQ(rounds[0]->landBattle->defenderLoss, battle->defenderLoss);
  auto log = GD::GetLogEvents();
  EXPECT_EQ(log.back(), rounds[0]) << "the round's entry comes after the tactical ones";

  auto loss = GE::Get<LossGameEvent>();
  ASSERT_NE(loss, nullptr);
  EXPECT_EQ(loss->landBattle(), battle);
  EXPECT_EQ(loss->lossToTake, battle->defenderLoss) << "prepared for the defender last";
  ASSERT_NE(loss->rules(), nullptr);
  ASSERT_FALSE(loss->rules()->empty());
  EXPECT_EQ(loss->rules()->front()->ruleType, GameEntityRulesType::LossSteps);
  EXPECT_EQ(loss->rules()->front()->value, battle->defenderLoss);
  EXPECT_TRUE(std::filesystem::exists(save)) << save;
}

// A single charging side is named as it is, and two are merged into one entry for Both.
// isAttacking is true whenever the attacker, here the French, is among them, even when listed
// second.
TEST_F(LandBattleRoundTest, TheChargeEntryNamesWhoCharged) {
  struct Case {
    std::vector<SideType> charging;
    SideType performedBy;
    bool isAttacking;
  };
  const std::vector<Case> cases = {
      {{SideType::ProFrench}, SideType::ProFrench, true},
      {{SideType::AntiFrench}, SideType::AntiFrench, false},
      {{SideType::AntiFrench, SideType::ProFrench}, SideType::Both, true},
  };
  for (const auto& c : cases) {
    Fresh();
    SetUpBattle(French(LT::I, 5), Austrian(LT::I, 5));
    battle->cavalryCharge = c.charging;
    ScriptRolls({3, 4});
    battle->ResolveRound();
    auto entries = Entries<CavalryChargeLogEvent>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->performedBySde, c.performedBy) << EnumName(c.performedBy);
    EXPECT_EQ(entries[0]->isAttacking, c.isAttacking) << EnumName(c.performedBy);
  }
}

// Declining leaves the dice and the combat flag untouched, so later code can tell a declined round
// from a fought one.
TEST_F(LandBattleRoundTest, DecliningOnlyLogsTheDeclinedRound) {
  SetUpBattle(French(LT::I, 5), Austrian(LT::I, 5));
  battle->logRound = 3;
  battle->Decline();
  auto entries = Entries<DeclineCombatLogEvent>();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->battleNumber, 1);
  EXPECT_EQ(entries[0]->battleRound, 3);
  EXPECT_TRUE(entries[0]->isAttacking);
  EXPECT_EQ(entries[0]->side, SideType::Both);
  EXPECT_FALSE(battle->combatOccuredThisRound);
  EXPECT_FALSE(battle->diceRolled());
}

// With the flag set the larger number wins: 1650 then 1630 stays 1650. Without it the current
// segment is stored even if it is lower.
TEST_F(LandBattleRoundTest, ASegmentDoneIsNeverTakenBackWhenAskedNotTo) {
  SetUpBattle(French(LT::I, 5), Austrian(LT::I, 5));
  struct Case {
    int recorded;
    int current;
    bool doNotGoBack;
    int expected;
  };
  const std::vector<Case> cases = {
      {0, 1630, true, 1630}, {1650, 1630, true, 1650}, {1650, 1630, false, 1630}, {1630, 1630, true, 1630}};
  for (const auto& c : cases) {
    battle->lastSegmentNumberDone = c.recorded;
    GD::GameSequence()->segmentNumber = c.current;
    battle->SegmentDone(c.doNotGoBack);
    EXPECT_EQ(battle->lastSegmentNumberDone, c.expected) << c.recorded << " then " << c.current;
  }
}

TEST_F(LandBattleRoundTest, RollingIsNeededOnlyWhileBothSidesHoldSteps) {
  SetUpBattle(French(LT::I, 2), Austrian(LT::I, 1));
  EXPECT_TRUE(battle->RequireADieRoll());
  // The defender still has a force on the hex, but a leader brings no steps, so there is nothing
  // left to roll against.
  defender->RemoveAllLandUnits();
  defender->AddLandUnit(std::make_shared<Leader>(LeaderName::Mack));
  EXPECT_FALSE(battle->RequireADieRoll());
}

// Adds a force holding only Mack to 506, beside the two Austrian steps already there and facing
// three French steps. That makes him a lone leader with an enemy to fear and a friendly force to
// join.
class LoneLeaderTest : public LandBattleRoundTest {
 protected:
  void SetUp() override {
    LandBattleRoundTest::SetUp();
    SetUpBattle(French(LT::I, 3), Austrian(LT::I, 2));
    mack = std::make_shared<Leader>(LeaderName::Mack);
    alone = Fighting(battle, 506, {mack});
  }

  std::shared_ptr<Leader> mack;
  std::shared_ptr<LandForce> alone;
};

TEST_F(LoneLeaderTest, ALoneLeaderFacingEnemyStepsIsHurtOnTwelve) {
  // 12 on two dice, then 3: injured for three months.
  ScriptRolls({6, 6, 3});
  battle->HandleLoneLeaders();
  EXPECT_EQ(mack->status, LeaderStatus::Injured);
  EXPECT_EQ(mack->monthsInjury, 3);
  EXPECT_EQ(GD::FindLeader(LeaderName::Mack), nullptr) << "off the map";
}

// A total of 5 leaves him unhurt, and he is moved into a force of his own side that has steps.
TEST_F(LoneLeaderTest, ALoneLeaderWhoSurvivesRejoinsAFriendlyForceOnce) {
  ScriptRolls({2, 3});
  battle->HandleLoneLeaders();
  EXPECT_EQ(mack->status, LeaderStatus::None);
  auto holder = mack->FindForce();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder, alone);
  EXPECT_EQ(holder->side(), SideType::AntiFrench);
  EXPECT_GT(holder->CombatSteps(false), 0);
  // Standing with troops now, he is not checked again.
  ScriptRolls({6, 6, 6});
  battle->HandleLoneLeaders();
  // All three scripted dice are unspent, which shows the second call rolled nothing for him.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 3u);
  EXPECT_EQ(mack->status, LeaderStatus::None);
}

// With no French step left there is no danger, so no die is used and Mack also stays where he was
// instead of being moved.
TEST_F(LoneLeaderTest, LeadersFacingNoEnemyStepRiskNothing) {
  // Both sides are down to their leaders.
  attacker->RemoveAllLandUnits();
  attacker->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
  defender->RemoveAllLandUnits();
  defender->AddLandUnit(std::make_shared<Leader>(LeaderName::Melas));
  ScriptRolls({6, 6, 6});
  battle->HandleLoneLeaders();
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 3u);
  EXPECT_EQ(mack->FindForce(), alone);
}

}  // namespace
