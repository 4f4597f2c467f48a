// The land commands of the context menu in a real window, in a game started from the main menu: a force's
// page in the declare-combat step with its attack row, a tap on it, the warning lines of a battle and a
// replay of the opponent's move in mid-animation.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "forces/LandForce.h"
#include "forces/LandForceReplay.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/commands/ContextMenuLandWarnings.h"
#include "hud/commands/ContextMenuReplayRows.h"
#include "infra/AssetManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenes/MainMenuScene.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "view/AnimationManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceStack.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

class LandCommandsWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void TearDown() override {
    AnimationManager::ResetForTests();
    MainMenuWindowTest::TearDown();
  }
  void LandShot(const std::string& name) { window_events::Shot(*window, "landcmd/" + name); }
  // The game's first screens are put away as a player would, with Escape.
  void StartAGameAndCloseItsScreens() {
    StartAGame(true, "");
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(3);
    }
    ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);
  }

  HexGridView* Map() const { return dynamic_cast<HexGridView*>(GD::mapView().get()); }
  template <class T>
  T* Row() {
    return scene.hud->ContextMenu()->_MenuDetailsForce->_Actions->Get<T>();
  }
  // The step of the game becomes a segment of that kind for the side.
  template <class S>
  std::shared_ptr<S> InSegment(SideType side) {
    auto segment = std::make_shared<S>();
    segment->side = side;
    auto sequence = GD::GameSequence();
    // A number of the first side's half, so that the side is the one whose turn runs.
    sequence->segmentNumber = 1590;
    sequence->segments[sequence->segmentNumber] = segment;
    return segment;
  }
  int FreeNeighbour(int hex, int skip = 0) {
    auto cell = GD::map()->HexWithNumber(hex);
    for (int d = 0; d < 6; ++d) {
      auto next = cell ? cell->GetNeighbor(d) : nullptr;
      if (!next || next->HasTerrain(TerrainType::Hidden) || !next->HasTerrain(TerrainType::Clear)) continue;
      if (!GD::RegisteredForcesAtHex(next->hexNumber).empty()) continue;
      if (skip-- > 0) continue;
      return next->hexNumber;
    }
    return -1;
  }
  std::shared_ptr<LandForce> Place(int hex, NationType nation, const std::vector<LandUnitType>& types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    force = GD::SetNewForceInPlayInHex(force, hex);
    Map()->Synchronize(force, true);
    return force;
  }
  void OpenPage(const std::shared_ptr<LandForce>& force) {
    scene.hud->HideContextualMenu();
    Map()->CenterOnHex(force->hexNumber());
    scene.hud->ContextMenu()->ShowDetails(force);
    Step(2);
  }
};

TEST_F(LandCommandsWindowTest, APlayerAttacksFromTheContextMenuAndWatchesTheOpponentsMoveAgain) {
  StartAGameAndCloseItsScreens();
  HexGridView* map = Map();
  ASSERT_NE(map, nullptr);
  SideType human = GD::scenario()->Side(0);
  NationType own = human == SideType::ProFrench ? NationType::FR : NationType::AU;
  NationType enemy = human == SideType::ProFrench ? NationType::AU : NationType::FR;
  // A fresh army of the player beside an enemy force, in the open south of Munich.
  int target = GD::map()->GetHexFromName("Munich");
  ASSERT_GT(target, 0);
  auto defender = Place(target, enemy, {LandUnitType::I, LandUnitType::I});
  int at = FreeNeighbour(target);
  ASSERT_GT(at, 0);
  auto army = Place(at, own, {LandUnitType::I, LandUnitType::I, LandUnitType::C, LandUnitType::Leader});
  InSegment<DeclareCombatSegment>(army->GetSide());
  if (army->GetSide() != human) GTEST_SKIP() << "the device plays no side of the army";
  OpenPage(army);
  auto* attack = Row<ContextMenuActionLandAttack>();
  ASSERT_NE(attack, nullptr);
  ASSERT_TRUE(attack->isVisible());
  LandShot("1_declare_combat_page.png");

  Click(attack->Object()->GetComponent<UIButton>());
  Step(1);
  // With more than one hex to attack the player picks the target on the map.
  auto selector = map->MapSelector_();
  ASSERT_NE(selector, nullptr);
  if (selector->Started()) {
    ASSERT_TRUE(selector->onSelect);
    selector->onSelect(target, false);
  }
  EXPECT_FALSE(selector->Started());
  auto battle = army->CommittedBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->defenseHexNumber, target);

  // The battle's round has been fought: the army was first in and its morale is broken.
  battle->combatOccuredThisRound = true;
  army->firstIntoBattle = true;
  army->demoralizedLevel = 9;
  InSegment<VoluntaryWithdrawalSegment>(army->GetSide());
  OpenPage(army);
  auto warnings = engine::SceneObjectExtensions::GetComponentsInChildren<ContextMenuLandWarnings>(
      scene.hud->ContextMenu()->_MenuDetailsForce->Object());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings.front()->isVisible());
  EXPECT_GE(warnings.front()->warnings.size(), 2u);
  LandShot("2_warnings.png");

  battle->Cancel();
  InSegment<MovementSegment>(human);
  // The opponent's force came to its hex from two hexes away: its replay in mid-animation.
  int mid = FreeNeighbour(target, 1);
  ASSERT_GT(mid, 0);
  int from = FreeNeighbour(mid, 1);
  ASSERT_GT(from, 0);
  auto path = std::make_shared<std::vector<int>>(std::vector<int>{from, mid, target});
  defender->Replays().push_back(std::make_shared<LandForceReplay>(defender->landUnits(), from, target, path));
  AnimationManager::SetAnimationSpeedForTests(AnimationSpeed::Fast);
  OpenPage(defender);
  auto* replay = Row<ContextMenuActionReplayLandMove>();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(replay->isVisible());
  // The cell's own press, without walking the pointer there again.
  replay->Object()->GetComponent<UIButton>()->Click();
  Step(2);
  ASSERT_EQ(replay->TemporaryCounters().size(), 1u);
  MapPieceForce* sliding = replay->TemporaryCounters().front();
  auto moved = [sliding] {
    engine::Vec3 at = sliding->GetLocalPositionOffset();
    return at.x != 0 || at.z != 0;
  };
  for (int i = 0; i < 200 && !moved(); ++i) Step();
  Step(2);
  EXPECT_TRUE(moved());
  LandShot("3_replay_mid_animation.png");
  selector->Stop();
  Step(1);
  EXPECT_TRUE(replay->TemporaryCounters().empty());
}

}  // namespace
