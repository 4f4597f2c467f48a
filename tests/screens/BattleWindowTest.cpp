// The land battle window: what each side and the result show before and after the roll, which
// commands are offered, the roll made once, declining, and the replay.
#include <gtest/gtest.h>

#include <set>

#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "operations/LandBattle.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/BattleViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/Leader.h"
#include "view/counters/MapPieceUI.h"

namespace decisions_test {
namespace {

using LT = LandUnitType;

// Lets a test forbid assaults hex by hex through unassailable and switch sieges for all cities
// through besiegeable. By default both are allowed.
class BattleScenarioForWindow : public forces_test::MovementScenario {
 public:
  bool CityMayBeAssaulted(int hex) const override { return !unassailable.contains(hex); }
  bool CityMayBeBesieged(int) const override { return besiegeable; }
  std::set<int> unassailable;
  bool besiegeable = true;
};

// Run only counts and does not call the base class, so a command that advances the game stops
// there and the battle can be inspected as the command left it.
class CountingSequence : public GameSequence {
 public:
  // Takes the current scenario, so it must be created after the test's scenario has been
  // installed.
  CountingSequence() : GameSequence(GD::scenario()) {}
  void Run() override { ++runs; }
  int runs = 0;
};

// SetUp builds the window but no battle. Tests call SetUpBattle, adjust the battle or the rules if
// they need to, and then call Open to show the result.
class BattleWindowTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    rules = UseScenario<BattleScenarioForWindow>();
    // The computer plays the defending side, which leaves the attacker's commands to the player at
    // the window.
    rules->aiSide = SideType::AntiFrench;
    SetSegment<LandCombatSegment>(1620, SideType::ProFrench);
    window = BattleViewController::Build(root.get());
    MakeStack();
  }

  // Makes battle 1 from hex 505 against 506: three French infantry under Ney against two Austrian.
  // With assault set, the defender stands inside a city instead of in the field.
  void SetUpBattle(bool assault = false) {
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackHexNumber = 505;
    battle->defenseHexNumber = 506;
    battle->attackerSide = SideType::ProFrench;
    battle->round = 1;
    battle->logRound = 1;
    GD::AddLandBattle(battle);
    GD::SetCurrentLandBattle(battle);
    attacker = Place(505, Join(Units(LT::I, 3), {std::make_shared<Leader>(LeaderName::Ney)}));
    defender = Place(506, Units(LT::I, 2, NationType::AU));
    for (const auto& force : {attacker, defender}) {
      force->battleNumber = 1;
      force->firstIntoBattle = true;
      // Gives each nation in a force a supply path consisting of just the force's own hex.
      for (NationType type : force->CombatStepsNationTypes()) force->SetSupplyPath({force->hexNumber()}, type);
    }
    if (assault) {
      // An assault needs both halves, city terrain under the hex and a defender marked as inside.
      // The terrain is not changed back by a later call without assault.
      grid->HexWithNumber(506)->ResetTerrain(TerrainType::City);
      defender->inCity = true;
    }
    // Comes last because the leaders are taken from forces that must already be placed and carry
    // the battle's number.
    battle->AssignLeaders();
  }

  void Open() {
    window->InitData();
    window->Set(battle);
    windowsHud->ShowWindow(window);
  }

  void TearDown() override {
    // Puts the fixture's own sequence back in case a test installed a counting one, and does so
    // before the base class tears down the shared state.
    GD::shared()->gameSequence = sequence;
    DecisionScreensTest::TearDown();
  }
  // Runs of the sequence are counted from now on.
  std::shared_ptr<CountingSequence> CountRuns() {
    auto counting = std::make_shared<CountingSequence>();
    // The counter replaces the shared sequence and is also returned, so the test reads the same
    // object that the window runs. Tests call this after Open to count only what their command
    // causes.
    GD::shared()->gameSequence = counting;
    return counting;
  }

  std::shared_ptr<BattleScenarioForWindow> rules;
  BattleViewController* window = nullptr;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(BattleWindowTest, BeforeTheRollTheAttackerSeesTheOddsTheDiceAndNoNext) {
  SetUpBattle();
  Open();
  EXPECT_EQ(window->_Result->_RatioAndModifier->text, RatioAndModifierText(*battle, false));
  EXPECT_FALSE(window->_Result->_DicePanel->ActiveSelf());
  EXPECT_TRUE(window->Shown(window->_Dice));
  EXPECT_FALSE(window->Shown(window->_Next));
  EXPECT_FALSE(window->Shown(window->_Siege));
  EXPECT_EQ(window->_Title->text, L::Str("LandCombat_FieldBattle"));
  // Three infantry give 3 steps, so Ney adds none of his own.
  EXPECT_EQ(window->_Attacker->combatSteps, 3);
  EXPECT_EQ(window->_Defender->combatSteps, 2);
  EXPECT_EQ(window->_Attacker->Pieces().size(), 1u) << "three like infantry make one stack; the leader stands apart";
  EXPECT_TRUE(window->_Attacker->_Leader->Object()->ActiveSelf());
  EXPECT_FALSE(window->_Defender->_Leader->Object()->ActiveSelf());
  EXPECT_FALSE(window->_Attacker->_CombatLoss->Object()->ActiveSelf());
  EXPECT_TRUE(window->lastSound().starts_with("AMB_Combat_Land_Battle_"));
}

TEST_F(BattleWindowTest, TheDiceRollTheRoundOnceAndSaveOnce) {
  SetUpBattle();
  Open();
  test_support::ScriptRolls({2, 3});
  window->DieRoll();
  EXPECT_TRUE(battle->combatOccuredThisRound);
  EXPECT_EQ(battle->dieRoll1, 2);
  EXPECT_EQ(battle->dieRoll2, 3);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Played("battle_dice"), 1);
  EXPECT_FALSE(window->Shown(window->_Dice));
  EXPECT_TRUE(window->Shown(window->_Next));
  EXPECT_TRUE(window->_Result->_DicePanel->ActiveSelf());
  // A second press before or after the redraw resolves nothing more.
  test_support::ScriptRolls({6, 6});
  window->DieRoll();
  EXPECT_EQ(battle->dieRoll1, 2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Played("battle_dice"), 1);
  EXPECT_EQ(window->lastSound(), "SND_Combat_Panic_Land_Cavalry");
}

TEST_F(BattleWindowTest, TheLossesOfTheRoundShowInRedAndMoraleByItsSize) {
  SetUpBattle();
  Open();
  auto* side = window->_Defender;
  // The colour depends on the loss compared with the side's morale, so morale is fixed at 3:
  // losing 2 of 3 is orange, losing 3 of 3 is red.
  side->morale = 3;
  side->SetMoraleLoss(2);
  EXPECT_TRUE(side->_MoraleLoss->Object()->ActiveSelf());
  EXPECT_EQ(side->_MoraleLoss->text, "-2");
  ::Color orange = side->_MoraleLoss->color;
  side->SetMoraleLoss(3);
  EXPECT_NE(side->_MoraleLoss->color.g, orange.g) << "a loss of all its morale is red, not orange";
  EXPECT_LT(side->_MoraleLoss->color.g, 0.3f);
  // A loss of zero hides the label rather than showing "-0".
  side->SetMoraleLoss(0);
  EXPECT_FALSE(side->_MoraleLoss->Object()->ActiveSelf());
  // Losses are passed as positive numbers and shown with a minus. A combat loss of 2 is already
  // red, whereas a morale loss of 2 was orange.
  side->SetLoss(2);
  EXPECT_EQ(side->_CombatLoss->text, "-2");
  EXPECT_LT(side->_CombatLoss->color.g, 0.3f);
}

TEST_F(BattleWindowTest, TheInfoBoxTellsTheAttackerAboutTheRoundAndTheAssault) {
  struct Case {
    const char* name;
    bool assault;
    int round;
    bool forbidden;
    const char* key;
    bool dice;
  };
  // The field battles come before the assaults because hex 506 stays a city once SetUpBattle has
  // made it one. A null key stands for an empty info box.
  const std::vector<Case> cases{
      {"first round of a battle", false, 1, false, nullptr, true},
      {"second round of a battle", false, 2, false, "LandCombat_Info_SecondRound", true},
      {"an assault", true, 1, false, "LandCombat_Info_Assault", true},
      {"an assault the scenario forbids", true, 1, true, "LandCombat_Info_AssaultPreventedByScenario", false},
  };
  for (const auto& c : cases) {
    // Each case creates its own battle with number 1, so the one from the previous case has to go
    // first.
    GD::ClearLandBattles();
    if (c.forbidden)
      rules->unassailable = {506};
    else
      rules->unassailable.clear();
    SetUpBattle(c.assault);
    // Set between SetUpBattle, which resets the round to 1, and Open, which reads it to fill the
    // window.
    battle->round = c.round;
    Open();
    EXPECT_EQ(window->InfoText(), c.key ? L::Str(c.key) : std::string()) << c.name;
    EXPECT_EQ(window->Shown(window->_Dice), c.dice) << c.name;
    // The siege command follows the assault flag alone, so it is still offered when the scenario
    // forbids the assault and the dice are hidden.
    EXPECT_EQ(window->Shown(window->_Siege), c.assault) << c.name;
    // Clears both hexes, since the next case places new forces there.
    for (const auto& force : {attacker, defender}) GD::RemoveForceFromPlay(force);
  }
}

TEST_F(BattleWindowTest, DecliningABattleLogsItAndRunsTheSequence) {
  SetUpBattle();
  battle->round = 2;
  Open();
  auto counting = CountRuns();
  ASSERT_TRUE(window->Shown(window->_DeclineButton));
  window->Decline();
  EXPECT_EQ(counting->runs, 1);
  EXPECT_TRUE(test_support::LogContains("Decline battle"));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BattleWindowTest, ADeclinedAssaultWithoutFirstForcesIsDeclinedAsABattle) {
  SetUpBattle(true);
  Open();
  auto counting = CountRuns();
  // Cleared only after the window is open, so that Decline itself meets an assault with no force
  // first into battle and has to fall back to declining an ordinary battle.
  attacker->firstIntoBattle = false;
  window->Decline();
  EXPECT_TRUE(test_support::LogContains("declined with no force first into battle"));
  EXPECT_TRUE(test_support::LogContains("Decline battle"));
  EXPECT_EQ(counting->runs, 1);
  EXPECT_FALSE(battle->isOver);
}

TEST_F(BattleWindowTest, AReplayShowsTheRoundWithoutCommandsAndItsMapButtonRunsTheCallback) {
  SetUpBattle();
  test_support::ScriptRolls({4, 4});
  // Rolls on the battle directly, so the round already has a result before the window sees it, as
  // a replay requires.
  battle->RollDice();
  int replays = 0;
  window->InitData();
  // Set before the battle is handed over, so that the window is already in replay mode when it
  // decides which commands to show.
  window->SetReplay([&replays] { ++replays; });
  window->Set(battle);
  windowsHud->ShowWindow(window);
  // Outside a replay a rolled round offers Next; here even that must stay hidden.
  for (auto* button : {window->_Dice, window->_Next, window->_DeclineButton, window->_Siege})
    EXPECT_FALSE(window->Shown(button));
  EXPECT_TRUE(window->_Result->_DicePanel->ActiveSelf());
  window->ShowMap();
  EXPECT_EQ(replays, 1);
  window->Hide(false);
  EXPECT_FALSE(window->isReplay) << "hiding ends the replay";
}

TEST_F(BattleWindowTest, TheTabsShowTheBreakdownAndTheTables) {
  SetUpBattle();
  Open();
  window->ShowModifiersInfo();
  EXPECT_TRUE(window->_Details->Object()->ActiveSelf());
  EXPECT_FALSE(window->_BattleField->ActiveSelf());
  // Compared with the same function that lists the battle's modifiers, so the test still holds if
  // the number of modifiers changes.
  EXPECT_EQ(window->_Details->Rows().size(), LandBattleModifierRows(*battle).size());
  EXPECT_FALSE(window->Shown(window->_InfoButton));
  EXPECT_TRUE(window->Shown(window->_MainButton));
  window->ShowTable();
  EXPECT_TRUE(window->_TableView->ActiveSelf());
  // The table view blanks the title that the battle view fills in.
  EXPECT_EQ(window->_Title->text, "");
  window->ShowTableLoss();
  EXPECT_TRUE(window->_LossTableView->ActiveSelf());
  window->ShowMainBattle();
  EXPECT_TRUE(window->_BattleField->ActiveSelf());
  EXPECT_FALSE(window->Shown(window->_MainButton));
}

}  // namespace
}  // namespace decisions_test
