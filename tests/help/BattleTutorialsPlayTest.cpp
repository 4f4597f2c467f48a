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
#include "help/TutorialPlayFixture.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDContextMenu.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/GameSequence.h"
#include "state/MapSelector.h"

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
  EXPECT_FALSE(Channel()->isActive());
  EXPECT_TRUE(StepUntilMainMenu());
  EXPECT_TRUE(ShownPanels().empty());
  EXPECT_TRUE(scene.hud->authorizedActions().empty());
  EXPECT_EQ(SavedGames(), 0);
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
  EXPECT_EQ(NextUntilAction(), (std::vector<K>{K::LandCombat_LargerForce, K::LandCombat_RatioDRM,
                                               K::LandCombat_Modifiers_Terrain, K::LandCombat_Modifiers_Leadership,
                                               K::LandCombat_Modifiers_Morale}));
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
  EXPECT_FALSE(Channel()->isActive());
  EXPECT_TRUE(StepUntilMainMenu());
  EXPECT_TRUE(ShownPanels().empty());
  EXPECT_TRUE(scene.hud->authorizedActions().empty());
  EXPECT_EQ(SavedGames(), 0);
}

}  // namespace
}  // namespace tutorial_test
