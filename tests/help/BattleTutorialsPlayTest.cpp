// The land-attack, land-combat, retreat, join-battle and assault tutorials played from the rulebook
// to the main menu, each action taken as the player takes it: the map menu's rows, the picks on
// the map, the battle and organisation windows, the join dialog and the command panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "channels/BattleGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/MoveOption.h"
#include "help/TutorialPlayFixture.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDContextMenu.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/dialogs/BattleEntryDialogs.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/organize/OrganizeForceLists.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/MapSelector.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace tutorial_test {
namespace {

using K = TutorialStepType;
using A = HUDAuthorizationType;

class BattleTutorialTest : public TutorialPlayTest {
 protected:
  // A row of the map menu bound to the force, as the menu binds it when opened on its counter.
  template <class Row>
  Row* MenuRow(const std::shared_ptr<LandForce>& force) {
    auto rows = engine::SceneObjectExtensions::FindComponentsInScene<Row>(true);
    Row* row = rows.empty() ? nullptr : rows.front();
    if (row) row->Set(force);
    return row;
  }
  // The row's command, as a click on it: false when the menu does not offer it to the force.
  template <class Row>
  bool Use(const std::shared_ptr<LandForce>& force) {
    Row* row = MenuRow<Row>(force);
    if (!row || !row->offered()) return false;
    row->OnClick();
    Step();
    return true;
  }
  // A hex picked on the map while a selection runs.
  void Pick(int hex) {
    auto view = GD::mapView();
    auto selector = view ? view->MapSelector_() : nullptr;
    ASSERT_TRUE(selector && selector->Started());
    selector->onSelect(hex, false);
    Step();
  }
  CommandPanelNextPhase* NextPhase() const {
    HUDCommandPanel* panel = scene.hud->_CommandPanel.Get();
    return panel ? panel->GetCommandPanelButton<CommandPanelNextPhase>() : nullptr;
  }
  // The next-phase button pressed as the player presses it: nothing while it is disabled.
  void PressNextPhase() {
    CommandPanelNextPhase* button = NextPhase();
    ASSERT_NE(button, nullptr);
    if (button->isEnabled()) button->OnLeftClick();
    // The segments up to the next player phase run one a frame.
    Step(30);
  }
  static std::shared_ptr<LandForce> ForceAt(int hex, SideType side) {
    auto forces = LandForce::ForcesInHex(side, hex, false);
    for (const auto& force : forces.ToList()) return force;
    return nullptr;
  }
  // The saved games the game folder holds: a tutorial writes none.
  int SavedGames() const {
    std::error_code error;
    int count = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(GameFolder(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      if (it->is_regular_file() && it->path().extension() == ".xml" && it->path().filename() != "UserData.xml") ++count;
    return count;
  }
  // The last Next ended the lesson: the game is left for the main menu, nothing saved, no panel
  // shown and nothing granted any more.
  void ExpectBackAtTheMainMenu() {
    EXPECT_FALSE(Channel()->isActive());
    EXPECT_TRUE(StepUntilMainMenu());
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_TRUE(scene.hud->authorizedActions().empty());
    EXPECT_FALSE(scene.hud->IsCommandPanelVisible()) << "the command panel belongs to the game left";
    EXPECT_EQ(SavedGames(), 0);
  }
  static int PendingBattles() {
    int pending = 0;
    for (const auto& [number, battle] : GD::landBattles())
      if (battle && !battle->isOver) ++pending;
    return pending;
  }
};

class LandAttackTutorialTest : public BattleTutorialTest {};

TEST_F(LandAttackTutorialTest, TwoAttacksFromTheMapMenuEndTheAttackStepAndTheLessonReturnsToTheMenu) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_LandAttack));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LandAttack_Init, K::LandAttack_NoLeader, K::LandAttack_Limit}));
  ASSERT_EQ(Kind(), K::LandAttack_Do);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Granted(A::TFSelection));
  // Bonaparte picks Genoa among his three neighbours; the step waits for a second attack.
  ASSERT_TRUE(Use<ContextMenuActionLandAttack>(ForceAt(1623, SideType::ProFrench)));
  Pick(1624);
  EXPECT_EQ(PendingBattles(), 1);
  EXPECT_EQ(Kind(), K::LandAttack_Do);
  // The leaderless force has one enemy beside it: its attack starts without a pick.
  ASSERT_TRUE(Use<ContextMenuActionLandAttack>(ForceAt(1622, SideType::ProFrench)));
  EXPECT_EQ(PendingBattles(), 2);
  EXPECT_EQ(Kind(), K::LandAttack_Blue);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LandAttack_Blue, K::LandAttack_Hexes, K::LandAttack_End, K::End}));
  ExpectBackAtTheMainMenu();
}

class LandCombatTutorialTest : public BattleTutorialTest {
 protected:
  BattleViewController* BattleWindow() const { return scene.hud->GetWindow<BattleViewController>(); }
};

TEST_F(LandCombatTutorialTest, OneAttackThenTheNextPhaseThenTheDieEndTheLesson) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_LandCombat));
  ASSERT_EQ(Kind(), K::LandCombat_Intro);
  EXPECT_FALSE(NextShown());
  EXPECT_FALSE(NextPhase()->isEnabled());
  PressNextPhase();
  EXPECT_EQ(Kind(), K::LandCombat_Intro) << "the phase cannot be ended before an attack";
  ASSERT_TRUE(Use<ContextMenuActionLandAttack>(ForceAt(1923, SideType::ProFrench)));
  EXPECT_EQ(PendingBattles(), 1);
  EXPECT_TRUE(NextPhase()->isEnabled());
  EXPECT_TRUE(NextPhase()->emphasized());
  EXPECT_EQ(Kind(), K::LandCombat_Intro) << "the step ends with the phase, not with the attack";
  PressNextPhase();
  EXPECT_EQ(NextUntilAction(),
            (std::vector<K>{K::LandCombat_LargerForce, K::LandCombat_RatioDRM, K::LandCombat_Modifiers_Terrain,
                            K::LandCombat_Modifiers_Leadership, K::LandCombat_Modifiers_Morale}));
  ASSERT_EQ(Kind(), K::LandCombat_Die);
  EXPECT_FALSE(Granted(A::TFSelection)) << "the attack step takes its selection back";
  EXPECT_TRUE(Granted(A::BattleDie));
  BattleViewController* window = BattleWindow();
  ASSERT_TRUE(window && window->isVisible());
  Dice({5, 3});
  window->DieRoll();
  Step();
  EXPECT_TRUE(window->landBattle && window->landBattle->combatOccuredThisRound);
  EXPECT_EQ(Kind(), K::LandCombat_Result_Morale);
  EXPECT_FALSE(Granted(A::BattleDie));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LandCombat_Result_Morale, K::LandCombat_Result_Loss}));
  ExpectBackAtTheMainMenu();
}

TEST_F(LandCombatTutorialTest, ASecondAttackTakesTheNextPhaseAwayAndWithdrawingItGivesItBack) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_LandCombat));
  // A second French force and an Austrian one beside it, so that a second attack can be declared.
  auto place = [](NationType nation, int hex) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(LandUnit::BuildLandUnits(nation, LandUnitType::I, 2));
    return GD::SetNewForceInPlayInHex(force, hex);
  };
  auto second = place(NationType::FR, 1622);
  place(NationType::AU, 1723);
  ASSERT_TRUE(Use<ContextMenuActionLandAttack>(ForceAt(1923, SideType::ProFrench)));
  ASSERT_TRUE(NextPhase()->isEnabled());
  ASSERT_TRUE(Use<ContextMenuActionLandAttack>(second));
  EXPECT_EQ(PendingBattles(), 2);
  EXPECT_FALSE(NextPhase()->isEnabled());
  EXPECT_FALSE(NextPhase()->emphasized());
  PressNextPhase();
  EXPECT_EQ(Kind(), K::LandCombat_Intro);
  EXPECT_EQ(GD::GameSequence()->segmentNumber, 1590);
  ASSERT_TRUE(Use<ContextMenuActionCancelLandAttack>(second));
  EXPECT_EQ(PendingBattles(), 1);
  EXPECT_TRUE(NextPhase()->isEnabled());
  EXPECT_TRUE(NextPhase()->emphasized());
  PressNextPhase();
  EXPECT_EQ(Kind(), K::LandCombat_LargerForce);
  EXPECT_FALSE(NextPhase()->isEnabled()) << "leaving the step takes the button back";
}

class RetreatTutorialTest : public BattleTutorialTest {};

TEST_F(RetreatTutorialTest, AVoluntaryRetreatTheComputersWithdrawalAndAnAdvanceEndTheLesson) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Retreat));
  ASSERT_EQ(Kind(), K::Retreat_Mandatory);
  EXPECT_TRUE(Granted(A::TFSelection));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Retreat_Mandatory, K::Retreat_Voluntary, K::Retreat_SupplySource,
                                               K::Retreat_Split, K::Retreat_EnemyLines, K::Retreat_Cavalry}));
  ASSERT_EQ(Kind(), K::Retreat_DoRetreat);
  EXPECT_FALSE(NextShown());
  auto voluntary = Force("VOLUNTARY");
  const int from = voluntary->hexNumber();
  ASSERT_TRUE(Use<ContextMenuActionWithdraw>(voluntary));
  if (auto selector = GD::mapView()->MapSelector_(); selector && selector->Started())
    Pick(voluntary->WithdrawalOptions().front()->hex);
  EXPECT_NE(Force("VOLUNTARY")->hexNumber(), from);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Retreat_Color, K::Retreat_Original}));
  ASSERT_EQ(Kind(), K::Retreat_OtherSide);
  EXPECT_TRUE(NextPhase()->isEnabled());
  EXPECT_TRUE(NextPhase()->emphasized());
  const SideType before = GD::GameSequence()->CurrentSegment()->side;
  const int segmentBefore = GD::GameSequence()->segmentNumber;
  PressNextPhase();
  EXPECT_GT(GD::GameSequence()->segmentNumber, segmentBefore + 10) << "past the computer's phase";
  EXPECT_FALSE(NextPhase()->isEnabled());
  EXPECT_FALSE(NextPhase()->emphasized());
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Retreat_Advance}));
  ASSERT_EQ(Kind(), K::Retreat_DoAdvance);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Granted(A::TFSelection));
  // The computer's Austrians left the hex near Milan in their own phase: in the French phase that
  // follows, Bonaparte may follow them into it.
  EXPECT_EQ(GD::GameSequence()->CurrentSegment()->side, before);
  EXPECT_EQ(ForceAt(1923, SideType::AntiFrench), nullptr);
  auto advance = Force("ADVANCE");
  ASSERT_TRUE(Use<ContextMenuActionAdvanceAfterCombat>(advance));
  if (auto selector = GD::mapView()->MapSelector_(); selector && selector->Started()) Pick(1923);
  EXPECT_EQ(Force("ADVANCE")->hexNumber(), 1923);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::End}));
  ExpectBackAtTheMainMenu();
}

class JoinBattleTutorialTest : public BattleTutorialTest {
 protected:
  // A hex the force may withdraw to from which it may still join the battle.
  static int RetreatHexBeside(const std::shared_ptr<LandForce>& force, const std::shared_ptr<LandBattle>& battle) {
    for (const auto& option : force->WithdrawalOptions())
      for (const auto& cell : GD::map()->HexWithNumber(option->hex)->GetNeighbors())
        if (cell && battle && cell->hexNumber == battle->defenseHexNumber) return option->hex;
    ADD_FAILURE() << "no withdrawal beside the battle";
    return -1;
  }
  JoinBattleSubWindow* JoinDialog() const { return scene.hud->GetSubWindow<JoinBattleSubWindow>(); }
  // Withdraws the force from its own battle if it is in one, then opens the join dialog from the
  // map menu and confirms the attempt: the die is thrown.
  void TryToJoin(const std::shared_ptr<LandForce>& force, int die, int expectedRoll) {
    ASSERT_NE(force, nullptr);
    if (MenuRow<ContextMenuActionWithdraw>(force)->offered()) {
      ASSERT_TRUE(Use<ContextMenuActionWithdraw>(force));
      auto view = GD::mapView();
      auto selector = view ? view->MapSelector_() : nullptr;
      if (selector && selector->Started()) Pick(RetreatHexBeside(force, Force("MORALE")->CommittedBattle()));
    }
    ASSERT_TRUE(Use<ContextMenuActionJoinLandBattle>(force));
    JoinBattleSubWindow* dialog = JoinDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    const K step = Kind();
    Dice({die});
    dialog->ButtonOK->Click();
    Step();
    EXPECT_EQ(dialog->dieRoll, expectedRoll);
    EXPECT_EQ(Kind(), step) << "the roll alone ends nothing";
    dialog->ButtonOK->Click();
    Step();
  }
};

TEST_F(JoinBattleTutorialTest, TheEngagedForceFailsWithAOneTheFreeForceJoinsWithASixAndTheLessonEndsAtTheMainMenu) {
  ASSERT_TRUE(Start(ScenarioTitle::Tutorial_JoinBattle));
  ASSERT_EQ(Kind(), K::JoinBattle_Case1);
  EXPECT_TRUE(Granted(A::TFSelection));
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::JoinBattle_Case1, K::JoinBattle_Retreat, K::JoinBattle_Chance}));
  ASSERT_EQ(Kind(), K::JoinBattle_Do1);
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(Granted(A::TFSelection)) << "the first case's selection lasts";
  auto involved = Force("INVOLVED");
  const int home = involved->hexNumber();
  // Whatever the die shows, the engaged force rolls 1: the attempt fails and its withdrawal is undone.
  TryToJoin(involved, 6, 1);
  EXPECT_EQ(Kind(), K::JoinBattle_Failure);
  EXPECT_EQ(Force("INVOLVED")->hexNumber(), home);
  EXPECT_TRUE(Force("INVOLVED")->hasAttemptedToJoinBattle);
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::JoinBattle_Failure, K::JoinBattle_Attempt, K::JoinBattle_Case2}));
  ASSERT_EQ(Kind(), K::JoinBattle_Do2);
  EXPECT_TRUE(Granted(A::TFSelection)) << "the second attempt's step grants the selection again";
  EXPECT_GT(GD::GameSequence()->segmentNumber, 1670) << "the case-2 step moved the game on";
  // The segments run on, one a frame, to the phase where a free force may join.
  Step(30);
  auto battle = Force("MORALE")->CommittedBattle();
  ASSERT_NE(battle, nullptr);
  // Whatever the die shows, the free force rolls 6 and joins.
  TryToJoin(Force("FREE"), 1, 6);
  if (auto selector = GD::mapView()->MapSelector_(); selector && selector->Started())
    Pick(Force("MORALE")->hexNumber());
  EXPECT_EQ(Force("FREE")->CommittedBattle(), battle);
  EXPECT_EQ(NextUntilAction(),
            (std::vector<K>{K::JoinBattle_Success, K::JoinBattle_Regrouping, K::JoinBattle_Morale, K::End}));
  ExpectBackAtTheMainMenu();
}

class AssaultTutorialTest : public BattleTutorialTest {
 protected:
  OrganizeTaskForceViewController* Organisation() const {
    return scene.hud->GetWindow<OrganizeTaskForceViewController>();
  }
  static std::shared_ptr<LandForce> Side(bool left) {
    auto channel = GE::GetOrCreate<OrganizeForceGameEvent>();
    ILandForceCounter* counter = left ? channel->selectedForceLeft() : channel->selectedForceRight();
    return counter ? counter->landForce() : nullptr;
  }
  // Picks the first stack of a side's grid and moves it across, as the player does.
  void MoveFirstStack(bool fromLeft) {
    OrganizeTaskForceViewController* window = Organisation();
    ASSERT_NE(window, nullptr);
    auto pieces = (fromLeft ? window->_ListUnitsLeft : window->_ListUnitsRight)->Pieces();
    ASSERT_FALSE(pieces.empty());
    pieces.front()->Tap();
    (fromLeft ? window->_LeftToRight : window->_RightToLeft)->Click();
    Step();
  }
  bool ValidateShown() const { return Organisation() && Organisation()->_Validate->Object()->ActiveSelf(); }
  void Validate() {
    Organisation()->_Validate->Click();
    Step();
  }

  // Plays the lesson up to its siege step: both garrisons in their cities, the first assault fought,
  // the second declined for a siege.
  void PlayToTheSiege() {
    ASSERT_TRUE(Start(ScenarioTitle::Tutorial_Assault));
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_Intro}));
    ASSERT_EQ(Kind(), K::Assault_InCity);
    EXPECT_TRUE(Granted(A::TFSelection));
    ASSERT_TRUE(Use<ContextMenuActionCity>(Force("CITY1")));
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_MaxInCity}));
    ASSERT_EQ(Kind(), K::Assault_AllInCity);
    IntoTheCity();
    ASSERT_EQ(Kind(), K::Assault_InCity2);
    EXPECT_TRUE(Granted(A::OrganizeForce_Validate)) << "the first city step leaves the confirmation granted";
    ASSERT_TRUE(Use<ContextMenuActionCity>(Force("CITY2")));
    EXPECT_FALSE(ValidateShown()) << "the garrison is still outside";
    IntoTheCity();
    ASSERT_EQ(Kind(), K::Assault_Next);
    EXPECT_TRUE(NextPhase()->isEnabled());
    PressNextPhase();
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_Ratio, K::Assault_Choice}));
    ASSERT_EQ(Kind(), K::Assault_Die);
    EXPECT_FALSE(NextPhase()->isEnabled());
    BattleViewController* battle = scene.hud->GetWindow<BattleViewController>();
    ASSERT_TRUE(battle && battle->isVisible());
    Dice({6, 6});
    battle->DieRoll();
    Step();
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_Surrender}));
    ASSERT_EQ(Kind(), K::Assault_NextBattle);
    EXPECT_TRUE(battle->_Next->Object()->ActiveSelf());
    battle->OnNext();
    Step(30);
    ASSERT_EQ(Kind(), K::Assault_Siege);
    EXPECT_TRUE(Granted(A::BattleSiege));
    ASSERT_TRUE(battle->isVisible() && battle->_Siege->Object()->ActiveSelf());
    battle->Decline();
    Step();
    EXPECT_FALSE(Granted(A::BattleSiege));
    EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_Sustain}));
    ASSERT_EQ(Kind(), K::Assault_DoSiege);
  }
  // Moves the garrison's units into the city one stack at a time: the confirmation appears only
  // once none is left outside, and confirming ends the step.
  void IntoTheCity() {
    const K step = Kind();
    ASSERT_GT(Side(true)->Count(), 1);
    while (Side(true)->Count() > 0) {
      EXPECT_FALSE(ValidateShown()) << Side(true)->Count() << " still outside";
      EXPECT_FALSE(Granted(A::OrganizeForce_Validate));
      MoveFirstStack(true);
    }
    EXPECT_TRUE(ValidateShown());
    EXPECT_EQ(Kind(), step) << "the step waits for the confirmation";
    Validate();
    EXPECT_NE(Kind(), step);
  }
  static int DefendersSteps() { return GD::currentLandBattle()->DefendingForces().CombatSteps(false); }
};

TEST_F(AssaultTutorialTest, BothCitiesTheAssaultAndASiegeAsStrongAsTheDefendersEndTheLessonAtTheMainMenu) {
  PlayToTheSiege();
  ASSERT_EQ(Kind(), K::Assault_DoSiege);
  ASSERT_GT(DefendersSteps(), 1);
  EXPECT_FALSE(ValidateShown()) << "an empty siege force cannot be confirmed";
  while (Side(false)->CombatSteps(false) < DefendersSteps()) {
    EXPECT_FALSE(ValidateShown()) << Side(false)->CombatSteps(false) << " steps";
    MoveFirstStack(true);
  }
  EXPECT_TRUE(ValidateShown());
  // Sending a stack back follows the same rule: below the defenders' strength the confirmation goes.
  MoveFirstStack(false);
  EXPECT_EQ(ValidateShown(), Side(false)->CombatSteps(false) >= DefendersSteps());
  while (Side(false)->CombatSteps(false) < DefendersSteps()) MoveFirstStack(true);
  EXPECT_TRUE(ValidateShown());
  Validate();
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::Assault_SiegeMove, K::Assault_SiegeValue, K::Assault_SiegeDie,
                                               K::Assault_SiegeEffects, K::End}));
  ExpectBackAtTheMainMenu();
}

TEST_F(AssaultTutorialTest, WithoutACurrentBattleTheSiegeForceIsNotCheckedAndCannotBeConfirmed) {
  PlayToTheSiege();
  ASSERT_EQ(Kind(), K::Assault_DoSiege);
  for (int i = 0; i < 12 && !ValidateShown(); ++i) MoveFirstStack(true);
  ASSERT_TRUE(ValidateShown());
  GD::SetCurrentLandBattle(nullptr);
  MoveFirstStack(true);
  EXPECT_FALSE(ValidateShown());
  EXPECT_FALSE(Granted(A::OrganizeForce_Validate));
  EXPECT_TRUE(test_support::LogContains("no current land battle"));
  EXPECT_EQ(Kind(), K::Assault_DoSiege);
}

}  // namespace
}  // namespace tutorial_test
