// When a victory condition may be judged, how it shows itself, and the automatic victory check
// that ends the game at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "infra/Constants.h"
#include "infra/PathUtil.h"
#include "persistence/GameHeader.h"
#include "scenario/VictoryCondition.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/TestScenario.h"

namespace {

using test_support::GameStateTest;
using test_support::TestScenario;

// A condition whose kind and state of the game the test sets.
class TestCondition : public VictoryCondition {
 public:
  // The constructor parameters carry the same names as the fields: in each initialiser the name
  // outside the brackets is the field and the one inside is the parameter. Both fields are public
  // and not const, so a test can flip holds on a condition the scenario already lists.
  TestCondition(SideType side, VictoryConditionType type, bool automatic, bool holds)
      : VictoryCondition(side, type), automatic(automatic), holds(holds) {}
  bool GivesAutomaticVictory() const override { return automatic; }
  bool CanBeFulfilled() const override { return holds; }
  // A fixed wording without markup lets the display test compare whole strings and see exactly
  // which tags were added around it.
  std::string Wording() const override { return "Hold Vienna"; }
  bool automatic;
  bool holds;
};

// Each test gets a new game on a scenario that lasts the single year 1805, with only the
// conditions it adds itself through Add.
class VictoryConditionTest : public GameStateTest {
 protected:
  // The base fixture must be ready first, and the years are set before NewGame receives the
  // scenario, so the game starts with its span already known.
  void SetUp() override {
    GameStateTest::SetUp();
    scenario = std::make_shared<TestScenario>();
    scenario->startYear = 1805;
    scenario->endYear = 1805;
    GD::NewGame(scenario);
  }

  // Conditions are appended, so the order of the Add calls is the order in the scenario's list,
  // which the test of the first holding condition depends on. The returned pointer is the listed
  // object itself, not a copy.
  std::shared_ptr<TestCondition> Add(SideType side, VictoryConditionType type, bool automatic, bool holds) {
    auto condition = std::make_shared<TestCondition>(side, type, automatic, holds);
    scenario->victoryConditions.push_back(condition);
    return condition;
  }
  // Moves the calendar one year past the last, here from 1805 to 1806. No turn is played and no
  // victory check is run, so only the judgement by date changes.
  void EndTheGame() { GD::GameSequence()->year = scenario->EndYear() + 1; }
  // Each save leaves one numbered back-up in the slot's folder.
  int Saves() const {
    std::string folder = PathUtil::Combine(GameFolder(), "Solo", "1", "TempSave");
    // The error code overloads keep a folder that does not exist yet from throwing. The iterator
    // then equals the end and the count is 0, which is the answer wanted before the first save.
    std::error_code ec;
    int count = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++count;
    return count;
  }

  std::shared_ptr<TestScenario> scenario;
};

TEST_F(VictoryConditionTest, OnlyAnAutomaticConditionMayBeJudgedBeforeTheEnd) {
  // Both conditions hold from the start and differ in being automatic, so the different answers
  // before the end come from that flag and not from the state of the game.
  auto plain = Add(SideType::ProFrench, VictoryConditionType::Austerlitz_Vienna, false, true);
  auto automatic = Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  EXPECT_FALSE(plain->IsFulfilled());
  EXPECT_TRUE(automatic->IsFulfilled());
  EndTheGame();
  EXPECT_TRUE(plain->IsFulfilled());
  // With the game over, MayBeFulfilled still says yes because it asks only whether judging is
  // permitted; IsFulfilled also needs the condition itself to hold.
  plain->holds = false;
  EXPECT_TRUE(plain->MayBeFulfilled());
  EXPECT_FALSE(plain->IsFulfilled());
}

TEST_F(VictoryConditionTest, OnceAConditionEndedTheGameNoOtherMayHold) {
  auto ended = Add(SideType::AntiFrench, VictoryConditionType::Marengo_France, true, true);
  auto other = Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  // The mark of the ended game is set by hand, without running the check. It is a type and not a
  // pointer, so a condition is recognised as the one that ended the game by its type.
  scenario->immediateVictoryConditionType = VictoryConditionType::Marengo_France;
  EXPECT_TRUE(ended->IsFulfilled());
  EXPECT_FALSE(other->IsFulfilled());
}

TEST_F(VictoryConditionTest, NoConditionHoldsInAnOnlineGameAPlayerSurrendered) {
  auto condition = Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  // An online game alone blocks nothing. The header is shared with the game, so writing the
  // surrender into it afterwards is enough to turn the next answer to false.
  EXPECT_TRUE(condition->IsFulfilled());
  header->victoryLevel = std::string(Constants::Victory_Surrender);
  EXPECT_FALSE(condition->IsFulfilled());
}

TEST_F(VictoryConditionTest, AConditionThatHoldsIsShownInBlueBold) {
  auto condition = Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  EXPECT_EQ(condition->DisplayText(), "<color=\"blue\"><b>Hold Vienna</b></color>");
  condition->holds = false;
  EXPECT_EQ(condition->DisplayText(), "Hold Vienna");
}

TEST_F(VictoryConditionTest, TheFirstAutomaticConditionOfTheSideThatHoldsEndsTheGameWithOneSave) {
  // The first three conditions each miss one demand: the first is not automatic, the second
  // belongs to the other side, the third does not hold. The fourth meets them all, and so does the
  // fifth, which shows that the search stops at the first match.
  Add(SideType::ProFrench, VictoryConditionType::Austerlitz_Vienna, false, true);
  Add(SideType::AntiFrench, VictoryConditionType::Marengo_France, true, true);
  Add(SideType::ProFrench, VictoryConditionType::Marengo_AustriaNeutral, true, false);
  Add(SideType::ProFrench, VictoryConditionType::Marengo_ViennaBudapest, true, true);
  Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  ASSERT_EQ(Saves(), 0);
  scenario->CheckAutomaticVictory(SideType::ProFrench);
  EXPECT_EQ(scenario->immediateVictoryConditionType, VictoryConditionType::Marengo_ViennaBudapest);
  EXPECT_EQ(Saves(), 1);
}

TEST_F(VictoryConditionTest, TheCheckOfNoSideTestsOnlyTheConditionsOfNoSide) {
  // This condition is automatic and holds, yet neither call may pick it up: None means the
  // conditions listed under no side, not those of both sides.
  Add(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly, true, true);
  scenario->CheckAutomaticVictory(SideType::AntiFrench);
  scenario->CheckAutomaticVictory(SideType::None);
  EXPECT_EQ(scenario->immediateVictoryConditionType, VictoryConditionType::None);
  EXPECT_EQ(Saves(), 0) << "nothing held, nothing saved";

  Add(SideType::None, VictoryConditionType::GrandCampaign_Draw, true, true);
  scenario->CheckAutomaticVictory(SideType::None);
  EXPECT_EQ(scenario->immediateVictoryConditionType, VictoryConditionType::GrandCampaign_Draw);
  EXPECT_EQ(Saves(), 1);
}

// A scenario that lists one condition of its own.
class OneConditionScenario : public Scenario {
 public:
  void DefineVictoryConditions() override {
    // The base version empties the list, so it has to run before the push. Without it the
    // conditions would pile up with each reload.
    Scenario::DefineVictoryConditions();
    victoryConditions.push_back(
        std::make_shared<TestCondition>(SideType::AntiFrench, VictoryConditionType::Waterloo_AFR, true, false));
  }
};

TEST_F(VictoryConditionTest, ReloadingAScenarioMakesItCurrentAndRebuildsItsConditions) {
  auto reloaded = std::make_shared<OneConditionScenario>();
  // A leftover from before the reload. It must be gone afterwards, which is why the size is
  // expected to be 1 and not 2.
  reloaded->victoryConditions.push_back(
      std::make_shared<TestCondition>(SideType::ProFrench, VictoryConditionType::Wagram_PFR, false, true));
  reloaded->Reload();
  EXPECT_EQ(GD::scenario(), reloaded);
  ASSERT_EQ(reloaded->victoryConditions.size(), 1u);
  EXPECT_EQ(reloaded->victoryConditions.front()->type, VictoryConditionType::Waterloo_AFR);
  // The plain scenario starts with a borrowed list of one condition, so ending up empty proves
  // that the base definition clears the list and does not merely add nothing.
  Scenario plain;
  plain.victoryConditions = reloaded->victoryConditions;
  plain.DefineVictoryConditions();
  EXPECT_TRUE(plain.victoryConditions.empty()) << "the plain game lists none";
}

}  // namespace
