// The naval windows in a real window over the drawn map of the fixture game: a fleet moved out of
// Brest with the mouse, the blockade dice after a roll, the interception settings, a naval battle
// after its roll, and the ships a player chooses to lose after a battle and after attrition.
#include <gtest/gtest.h>

#include <filesystem>

#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "hud/HUDManager.h"
#include "hud/HUDStatusWidgets.h"
#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "persistence/FileManager.h"
#include "scenario/Scenario.h"
#include "scenes/HUDScene.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "screens/naval/NavalBattleViewController.h"
#include "screens/naval/NavalInterceptionSettingsSubWindow.h"
#include "screens/naval/NavalMoveViewController.h"
#include "screens/naval/RunTheBlockadeSubWindow.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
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
    computerSide = GD::scenario()->aiSide;
    window_events::Step(2);
  }
  void TearDown() override {
    if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
    if (auto scenario = GD::scenario()) scenario->AssignAISide(computerSide);
    NavalCombatLossSegment::ResetCache();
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
    window_events::ReferenceShot(*window, "naval/" + name, 3);
  }
  void ClickOn(const UIElement* element) {
    ASSERT_NE(element, nullptr);
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }

  // The loss window's counter showing the ship.
  StackPiece* PieceOf(const NavalUnitPtr& ship) const {
    auto* screen = hud->GetWindow<LossChoiceViewController>();
    for (auto* entry : screen ? screen->NavalEntries() : std::vector<LossNavalForceEntity*>{})
      for (auto* piece : entry->Pieces())
        if (piece->naval && piece->naval->Contains(ship)) return piece;
    return nullptr;
  }
  // The first ship of the fleet in that state.
  static NavalUnitPtr ShipIn(const NavalForce& fleet, NavalUnitDamageStatus status) {
    for (const auto& ship : fleet.GetNavalUnits())
      if (ship->DamageStatus() == status) return ship;
    return nullptr;
  }

  std::shared_ptr<GameSequence> sequence;
  std::shared_ptr<Segment> segment;
  SideType computerSide = SideType::None;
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
  // The step banner stays over the windows, above their titles.
  HUDStepIndicator* banner = hud->_StepIndicator.Get();
  ASSERT_TRUE(banner && banner->isVisible());
  ASSERT_NE(screen->_Title, nullptr);
  EXPECT_LE(banner->drawnY + banner->drawnHeight, screen->_Title->drawnY);
  RandomSource::ForTests::ScriptNextDraws({5, 1, 1, 1, 1, 1, 1, 1, 1});
  ClickOn(screen->_Dice);
  EXPECT_TRUE(battle->diceRolled);
  EXPECT_EQ(saves, 1);
  Shot("NavalBattleRolled.png");
}

// Four English squadrons attack three French at Brest; the round sinks one French ship and damages
// two. The French player sinks another ship than the one the game chose, with the mouse.
TEST_F(NavalWindowShotTest, APlayerChoosesTheShipsLostInANavalBattleWithTheMouse) {
  GD::scenario()->AssignAISide(SideType::AntiFrench);
  auto english = Fleet(NationType::EN, brest, 4);
  auto french = Fleet(NationType::FR, brest, 3);
  auto battle = NavalBattle::Init(english, french, false);
  ASSERT_NE(battle, nullptr);
  battle->hexNumber = brest;
  sequence->segments[1220] = std::make_shared<NavalCombatSegment>(SideType::ProFrench);
  sequence->segments[1240] = std::make_shared<NavalCombatLossSegment>(SideType::ProFrench);
  sequence->segments[1250] = std::make_shared<NavalCombatLossSegment>(SideType::AntiFrench);
  sequence->segmentNumber = 1220;
  hud->ShowNavalBattleWindow(battle);
  window_events::Step(3);
  auto* screen = hud->GetWindow<NavalBattleViewController>();
  ASSERT_NE(screen, nullptr);
  // The die that reads a sinking and two damaged for the smaller side at even odds.
  const int die = 6 - battle->CombatTableModifier();
  ASSERT_GE(die, 1);
  ASSERT_LE(die, 6);
  RandomSource::ForTests::ScriptNextDraws({die, 1, 1, 1, 1, 1, 1, 1, 1});
  ClickOn(screen->_Dice);
  ASSERT_EQ(battle->defenderResult, NavalCombatLossType::K);
  ASSERT_EQ(battle->defenderDamage, 2);
  auto preSelected = ShipIn(*french, NavalUnitDamageStatus::Sunk);
  ASSERT_NE(preSelected, nullptr);
  ClickOn(screen->_Next);
  // The game scene's scheduler runs the next step at the next frame.
  sequence->RunNextScheduledSegment();
  window_events::Step(3);
  EXPECT_EQ(sequence->segmentNumber, 1240);
  auto* losses = hud->GetWindow<LossChoiceViewController>();
  ASSERT_NE(losses, nullptr);
  ASSERT_EQ(hud->CurrentWindow(), losses) << "the French player chooses his losses";
  ASSERT_EQ(losses->NavalEntries().size(), 1u);
  EXPECT_EQ(losses->NavalEntries().front()->Pieces().size(), 3u);
  EXPECT_TRUE(losses->ValidateShown()) << "the game's choice meets the rows";
  Shot("NavalLossChoice.png");

  // The ship chosen to sink comes back afloat: no ship lost, the validation goes.
  ClickOn(PieceOf(preSelected));
  EXPECT_EQ(preSelected->DamageStatus(), NavalUnitDamageStatus::None);
  EXPECT_FALSE(losses->ValidateShown());
  // A damaged ship is sunk in its place, and the first one takes the damage.
  auto sunkInstead = ShipIn(*french, NavalUnitDamageStatus::Damaged);
  ClickOn(PieceOf(sunkInstead));
  EXPECT_TRUE(sunkInstead->isDestroyed());
  EXPECT_FALSE(losses->ValidateShown()) << "one damaged ship where two are due";
  ClickOn(PieceOf(preSelected));
  EXPECT_TRUE(preSelected->isDamaged());
  ASSERT_TRUE(losses->ValidateShown());
  Shot("NavalLossChoiceChanged.png");

  ClickOn(losses->_Validate);
  sequence->RunNextScheduledSegment();
  EXPECT_GT(sequence->segmentNumber, 1250) << "the computer's loss step ran on and took the losses";
  EXPECT_FALSE(french->navalUnits()->Contains(sunkInstead));
  EXPECT_TRUE(french->navalUnits()->Contains(preSelected));
  EXPECT_EQ(french->Count(), 2);
}

// Attrition damages a French fleet at sea; the player moves the damage to another ship.
TEST_F(NavalWindowShotTest, APlayerChoosesTheShipAttritionDamagesWithTheMouse) {
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 5));
  GD::SetNewNavalForceInPlayAtSea(fleet, SeaAreaName::AtlanticOcean);
  auto attrition = std::make_shared<AttritionSegment>(SideType::ProFrench);
  sequence->segments[1505] = attrition;
  sequence->segmentNumber = 1505;
  GD::scenario()->SetAttritionGlobalDieRoll(6);
  ASSERT_GT(fleet->CheckAttrition(), 0);
  auto preSelected = ShipIn(*fleet, NavalUnitDamageStatus::Damaged);
  auto chosen = ShipIn(*fleet, NavalUnitDamageStatus::None);
  ASSERT_TRUE(preSelected && chosen);
  attrition->PlayerRun();
  window_events::Step(3);
  auto* losses = hud->GetWindow<LossChoiceViewController>();
  ASSERT_NE(losses, nullptr);
  ASSERT_EQ(hud->CurrentWindow(), losses);
  ASSERT_EQ(losses->NavalEntries().size(), 1u);
  EXPECT_EQ(losses->NavalEntries().front()->Pieces().size(), 5u);
  EXPECT_TRUE(losses->ValidateShown());
  Shot("AttritionNavalLosses.png");

  // Damaged, then sunk, then afloat again: the fleet's row is not met until another ship is damaged.
  ClickOn(PieceOf(preSelected));
  EXPECT_TRUE(preSelected->isDestroyed());
  EXPECT_FALSE(losses->ValidateShown()) << "a sunk ship is more than the damage due";
  ClickOn(PieceOf(preSelected));
  EXPECT_EQ(preSelected->DamageStatus(), NavalUnitDamageStatus::None);
  ClickOn(PieceOf(chosen));
  EXPECT_TRUE(chosen->isDamaged());
  ASSERT_TRUE(losses->ValidateShown());
  Shot("AttritionNavalLossesChanged.png");

  ClickOn(losses->_Validate);
  EXPECT_NE(hud->CurrentWindow(), losses) << "validating closes the window";
  EXPECT_EQ(fleet->Count(), 5);
  EXPECT_TRUE(chosen->isDamaged());
  EXPECT_FALSE(preSelected->isDamaged());
}

}  // namespace
