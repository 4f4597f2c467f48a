// Tests of what the battle screens read off a battle: the odds text, the naval loss words, the
// modifier rows, and the faces of the join and pincer dice.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "operations/BattleReadings.h"
#include "operations/NavalBattle.h"
#include "operations/OperationsFixture.h"
#include "units/Leader.h"

namespace {

using LT = LandUnitType;
using operations_test::OperationsTest;

// Gives each force the same join modifier, which a test can change at any time through the member.
class JoiningScenario : public operations_test::RoundScenario {
 public:
  int ForceJoinBattleModifier(const LandForce&) const override { return joinModifier; }
  int joinModifier = 0;
};

class BattleReadingsTest : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    // Comes after the base set-up because it replaces the scenario used there. All three pointers
    // lead to the same object, so values set through rules also hold for the battle.
    joining = UseScenario<JoiningScenario>();
    rules = joining;
    battleScenario = joining;
    // With equal morale on both sides the term cancels out, so the modifier of a battle without
    // leaders starts at 0.
    rules->morales[LT::I] = 3;
    rules->morales[LT::C] = 3;
  }

  // Three French infantry steps on 505 attack two Austrian ones on 506, both at morale 3.
  void SetUpBattle(const std::vector<LandUnitPtr>& extraAttackers = {}) {
    // The battle has to exist first, as Fighting takes it as an argument. Extra attackers join the
    // French force on 505.
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    attacker = Fighting(battle, 505, Join(French(LT::I, 3), extraAttackers));
    defender = Fighting(battle, 506, Austrian(LT::I, 2));
  }

  // Enters the leadership under the name before making the leader; making two leaders of the same
  // name leaves the last value in force.
  std::shared_ptr<Leader> LeaderOf(LeaderName name, int leadership) {
    rules->leaderships[name] = leadership;
    return std::make_shared<Leader>(name);
  }

  // Face n is kept at index n - 1, so Faces({3}) sets faces[2]. Only 1 to 6 may be passed, since
  // the index is not checked.
  static std::array<bool, 6> Faces(std::initializer_list<int> succeeding) {
    std::array<bool, 6> faces{};
    for (int face : succeeding) faces[std::size_t(face - 1)] = true;
    return faces;
  }

  std::shared_ptr<JoiningScenario> joining;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(BattleReadingsTest, BeforeTheRollTheTextReadsTheCurrentOddsAndModifier) {
  SetUpBattle({LeaderOf(LeaderName::Napoleon, 2)});
  // Assigns Napoleon to the battle, and his leadership of 2 gives the +2; morale adds 3 - 3 = 0.
  battle->AssignLeaders();
  EXPECT_EQ(RatioAndModifierText(*battle, false), "3:2 +2");
}

TEST_F(BattleReadingsTest, ARolledRoundKeepsTheFiguresItWasFoughtAt) {
  SetUpBattle();
  // The recorded ratio is read only once a die has been rolled. The recorded modifier is also read
  // when combat has occurred this round or the text is for the log. So {0, false, true, 4:1, 3}
  // gives "3:2 +3", with live odds and recorded modifier, while {0, false, false, 4:1, 3} falls
  // back to the live +0. A modifier of 0 is left out of the text.
  struct Case {
    int die;
    bool combatOccured;
    bool forLog;
    BattleRatioType ratio;
    int modifier;
    std::string expected;
  };
  // The live odds are 3:2 at +0; the recorded figures differ so that each case shows which it read.
  const std::vector<Case> cases{
      {4, true, false, BattleRatioType::R2vs1, -1, "2:1 -1"}, {0, false, true, BattleRatioType::R4vs1, 3, "3:2 +3"},
      {0, true, false, BattleRatioType::R4vs1, -2, "3:2 -2"}, {0, false, false, BattleRatioType::R4vs1, 3, "3:2"},
      {6, true, true, BattleRatioType::R1vs1, 0, "1:1"},
  };
  for (const auto& c : cases) {
    battle->dieRoll1 = c.die;
    battle->combatOccuredThisRound = c.combatOccured;
    battle->ratio = c.ratio;
    battle->modifier = c.modifier;
    EXPECT_EQ(RatioAndModifierText(*battle, c.forLog), c.expected) << c.expected;
  }
}

TEST_F(BattleReadingsTest, NavalLossCodesReadAsWords) {
  // The words come from the same string table as the result, so the test does not depend on the
  // language.
  const std::string retreat = L::Str("NavalCombatLossType_Retreat");
  const std::string captured = L::Str("NavalCombatLossType_Captured");
  const std::string sunk = L::Str("NavalCombatLossType_Sunk");
  const std::string damaged = L::Str("NavalCombatLossType_Damaged");
  struct Case {
    NavalCombatLossType result;
    int damage;
    std::string expected;
  };
  // The code gives the ships captured or sunk, and the damage is appended as a count of its own: K
  // with 1 reads as one sunk and one damaged. D adds no words beyond that count, R is written
  // without a number, and None without damage gives an empty text.
  const std::vector<Case> cases{
      {NavalCombatLossType::None, 0, ""},
      {NavalCombatLossType::None, 2, "2x " + damaged},
      {NavalCombatLossType::C, 0, "1x " + captured},
      {NavalCombatLossType::K, 1, "1x " + sunk + ", 1x " + damaged},
      {NavalCombatLossType::C2, 0, "2x " + captured},
      {NavalCombatLossType::K2, 3, "2x " + sunk + ", 3x " + damaged},
      {NavalCombatLossType::R, 0, retreat},
      {NavalCombatLossType::R, 1, retreat + ", 1x " + damaged},
      {NavalCombatLossType::D, 1, "1x " + damaged},
      {NavalCombatLossType::AllC, 0, L::Str("NavalCombatLossType_AllCaptured")},
      {NavalCombatLossType::AllK, 0, L::Str("NavalCombatLossType_AllSunk")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NavalLossText(c.result, c.damage), c.expected) << EnumName(c.result) << " " << c.damage;
}

TEST_F(BattleReadingsTest, TheModifierRowsListEveryTermThatCountsAndAddUpToTheModifier) {
  SetUpBattle({LeaderOf(LeaderName::Napoleon, 3)});
  battle->AssignLeaders();
  battle->cavalryCharge = {SideType::AntiFrench};
  rules->battleDRM[SideType::AntiFrench] = 1;
  auto rows = LandBattleModifierRows(*battle);
  // The four expected rows are morale 3 to 3, leadership 3 to 0, cavalry charge 0 to 1 and
  // scenario 0 to 1. Morale is listed although it cancels out.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, L::Str("LandUnit_Morale"));
  EXPECT_EQ(rows[0].valueAttackingForce, 3);
  EXPECT_EQ(rows[0].valueDefendingForce, 3);
  EXPECT_EQ(rows[1].text, L::Str("LandUnit_Leadership"));
  EXPECT_EQ(rows[1].valueAttackingForce, 3);
  EXPECT_EQ(rows[1].valueDefendingForce, 0);
  EXPECT_EQ(rows[2].text, L::Str("ScenarioOption_CavalryCharge"));
  EXPECT_EQ(rows[2].valueAttackingForce, 0);
  EXPECT_EQ(rows[2].valueDefendingForce, 1);
  // Only one side has a scenario term; the other shows 0.
  EXPECT_EQ(rows[3].text, L::Str("Scenario"));
  EXPECT_EQ(rows[3].valueAttackingForce, 0);
  EXPECT_EQ(rows[3].valueDefendingForce, 1);
  // Attacker minus defender over the rows gives 0 + 3 - 1 - 1 = 1. A term added to the modifier
  // but not to the rows would break this equality.
  int sum = 0;
  for (const auto& row : rows) sum += row.valueAttackingForce - row.valueDefendingForce;
  EXPECT_EQ(sum, battle->AttackerModifier());
}

TEST_F(BattleReadingsTest, AfterTheRollTheMoraleRowReadsTheMoraleFoughtWith) {
  SetUpBattle();
  // A die other than 0 marks the round as rolled. From then on the morale recorded in the battle,
  // 1 and 4, is shown instead of the 3 that the rules give both sides.
  battle->dieRoll1 = 3;
  battle->attackerMorale = 1;
  battle->defenderMorale = 4;
  auto rows = LandBattleModifierRows(*battle);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].valueAttackingForce, 1);
  EXPECT_EQ(rows[0].valueDefendingForce, 4);
}

TEST_F(BattleReadingsTest, APincerModifierTakesThreeOffWithWellingtonInTheForcesAttacked) {
  SetUpBattle();
  auto pincer = Place(507, Join(French(LT::I, 2), {LeaderOf(LeaderName::Ney, 2)}));
  // Ney's leadership of 2 is the whole modifier. The attack succeeds from 5 upwards, so the faces
  // start at 3, as 3 + 2 = 5.
  EXPECT_EQ(PincerAttackModifier(*pincer, *battle), 2);
  EXPECT_EQ(PincerAttackSuccessfulFaces(*pincer, 2), Faces({3, 4, 5, 6}));
  EXPECT_TRUE(pincer->PincerAttackRollSucceeds(3, 2));

  auto plain = Place(507, French(LT::I, 2));
  // Adds a second Austrian force to the battle on 506. The leaderless attacker drops from 0 to -3,
  // and even a 6 then gives only 3, so no face succeeds.
  auto wellington = Fighting(battle, 506, Join(Austrian(LT::I, 1), {LeaderOf(LeaderName::Wellington, 3)}));
  EXPECT_EQ(PincerAttackModifier(*plain, *battle), -3);
  EXPECT_EQ(PincerAttackSuccessfulFaces(*plain, -3), Faces({}));
  // Wellington on the force's own side is no obstacle.
  wellington->battleNumber = -1;
  // With battleNumber at -1 Wellington's force no longer belongs to the battle, so the three
  // points are not taken off.
  EXPECT_EQ(PincerAttackModifier(*plain, *battle), 0);
}

// A face succeeds when face plus leadership reaches 5: with Ney's 3 that is from 2 upwards, and
// without a leader only 5 and 6.
TEST_F(BattleReadingsTest, JoinFacesFollowTheBestLeadersLeadership) {
  SetUpBattle();
  auto led = Place(507, Join(French(LT::I, 2), {LeaderOf(LeaderName::Ney, 3)}));
  EXPECT_EQ(JoinBattleSuccessfulFaces(*led), Faces({2, 3, 4, 5, 6}));
  auto alone = Place(507, French(LT::I, 1));
  EXPECT_EQ(JoinBattleSuccessfulFaces(*alone), Faces({5, 6}));
}

TEST_F(BattleReadingsTest, TheScenarioJoinModifierIsAddedToTheDieAndKeptToAFace) {
  auto force = Place(507, French(LT::I, 2));
  joining->joinModifier = 2;
  // The sum is held between 1 and 6: 5 + 2 = 7 is shown as 6, 3 + 2 = 5 stays as it is, and 2 - 3
  // = -1 is shown as 1.
  EXPECT_EQ(JoinBattleShownDie(*force, 5), 6);
  EXPECT_EQ(JoinBattleShownDie(*force, 3), 5);
  joining->joinModifier = -3;
  EXPECT_EQ(JoinBattleShownDie(*force, 2), 1);
}

}  // namespace
