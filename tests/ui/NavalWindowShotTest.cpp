// The naval windows in a real window over the drawn map of the fixture game: a fleet moved out of
// Brest with the mouse, the blockade dice after a roll, the interception settings and a naval battle
// after its roll.
#include <gtest/gtest.h>

#include <filesystem>

#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "operations/NavalBattle.h"
#include "persistence/FileManager.h"
#include "scenes/HUDScene.h"
#include "screens/naval/NavalBattleViewController.h"
#include "screens/naval/NavalInterceptionSettingsSubWindow.h"
#include "screens/naval/NavalMoveViewController.h"
#include "screens/naval/RunTheBlockadeSubWindow.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/RecordingViews.h"
#include "ui/WindowEvents.h"
#include "units/NavalUnit.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace {

class NavalWindowShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped()) return;
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    sequence = std::make_shared<GameSequence>(GD::scenario());
    sequence->year = 1805;
    sequence->month = 6;
    segment = std::make_shared<NavalMovementSegment>(SideType::ProFrench);
    sequence->segments[1350] = segment;
    sequence->segments[1400] = std::make_shared<Segment>(SideType::ProFrench);
    sequence->segmentNumber = 1350;
    GD::shared()->gameSequence = sequence;
    mapView->SetMap(map);
    SceneViews::SetMapView(mapView);
    NavalMoveManagerSingleton::InstallIntoFacade();
    CounterTemplates::Register();
    hud = HUDScene::Build();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    brest = map->GetHexFromName("Brest");
    ASSERT_GT(brest, 0);
    window_events::Step(2);
  }
  void TearDown() override {
    FileManager::ForTests::SetSaveSink(nullptr);
    RandomSource::ForTests::Reset();
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  std::shared_ptr<NavalForce> Fleet(NationType nation, int hex, int squadrons, int transports = 0) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons));
    if (transports > 0) fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::T, transports));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
  void Shot(const std::string& name) {
    // The pointer rests in a corner, so no tooltip covers what the shot shows.
    SDL_WarpMouseInWindow(window->Window(), 1275, 795);
    hud->HideTooltip();
    window_events::Shot(*window, "naval/" + name, 3);
  }
  void ClickOn(const UIElement* element) {
    ASSERT_NE(element, nullptr);
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }

  std::shared_ptr<GameSequence> sequence;
  std::shared_ptr<Segment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
  int brest = -1;
  int saves = 0;
};

TEST_F(NavalWindowShotTest, APlayerSailsAFleetOutOfBrestWithTheMouse) {
  auto fleet = Fleet(NationType::FR, brest, 3, 1);
  hud->ShowNavalMoveWindow(fleet);
  window_events::Step(3);
  auto* move = hud->GetWindow<NavalMoveViewController>();
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(hud->CurrentWindow(), move);
  auto rows = move->Rows();
  ASSERT_GE(rows.size(), 2u);
  Shot("NavalMove.png");
  // The player picks another sea area than the one offered first, then sails.
  SeaAreaUIEntity* other = nullptr;
  for (auto* row : rows)
    if (row->name != move->selectedSeaAreaName) other = row;
  ASSERT_NE(other, nullptr);
  const SeaAreaName chosen = other->name;
  ClickOn(other->_Button);
  EXPECT_EQ(move->selectedSeaAreaName, chosen);
  EXPECT_TRUE(other->isSelected());
  Shot("NavalMoveChosen.png");
  ClickOn(move->_MoveButton);
  EXPECT_EQ(fleet->seaAreaName, chosen);
  EXPECT_EQ(hud->CurrentWindow(), nullptr) << "without cargo the window closes";
}

TEST_F(NavalWindowShotTest, TheBlockadeDiceAfterTheRoll) {
  auto runner = Fleet(NationType::FR, brest, 2);
  auto blockaders = Fleet(NationType::EN, brest, 3);
  hud->ShowBlockadeWindow(runner, blockaders);
  window_events::Step(3);
  auto* dialog = hud->GetSubWindow<RunTheBlockadeSubWindow>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  Shot("BlockadeOdds.png");
  RandomSource::ForTests::ScriptNextDraws({6});
  ClickOn(dialog->ButtonOK);
  EXPECT_EQ(dialog->dieRoll, 6);
  EXPECT_EQ(saves, 1);
  Shot("BlockadeRolled.png");
  ClickOn(dialog->ButtonOK);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(runner->hexNumber(), brest);
}

TEST_F(NavalWindowShotTest, TheInterceptionSettingsOfAFleet) {
  auto fleet = Fleet(NationType::FR, brest, 2);
  hud->ShowNavalInterceptionSettings(fleet);
  window_events::Step(3);
  auto* dialog = hud->GetSubWindow<NavalInterceptionSettingsSubWindow>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  Shot("InterceptionSettings.png");
  for (auto* button : dialog->ModeButtons())
    if (button->mode == NavalInterceptionMode::Always) ClickOn(button->_Text);
  EXPECT_EQ(dialog->navalInterceptionMode, NavalInterceptionMode::Always);
  ClickOn(dialog->_AllButton);
  Shot("InterceptionSettingsAll.png");
}

TEST_F(NavalWindowShotTest, ANavalBattleAfterItsRoll) {
  auto french = Fleet(NationType::FR, brest, 4, 2);
  auto english = Fleet(NationType::EN, brest, 3);
  auto battle = NavalBattle::Init(french, english, false);
  ASSERT_NE(battle, nullptr);
  battle->hexNumber = brest;
  hud->ShowNavalBattleWindow(battle);
  window_events::Step(3);
  auto* screen = hud->GetWindow<NavalBattleViewController>();
  ASSERT_NE(screen, nullptr);
  Shot("NavalBattle.png");
  RandomSource::ForTests::ScriptNextDraws({5, 1, 1, 1, 1, 1, 1, 1, 1});
  ClickOn(screen->_Dice);
  EXPECT_TRUE(battle->diceRolled);
  EXPECT_EQ(saves, 1);
  Shot("NavalBattleRolled.png");
}

}  // namespace
