// The war of 1809 started from the new-game window by a person, in a real window: its card, the
// scenario options with the Polish and Tyrolean choices taken, the set-up with the areas of the Ulm
// force and of the Archduke Charles marked and their set-up markers, the freeze warning of the first
// month, and the scenario information on its special rules, history and victory.
#include <SDL.h>

#include <algorithm>

#include "channels/ScenarioLoadEvent.h"
#include "forces/LandForce.h"
#include "hud/CommandPanelButtons.h"
#include "hud/commands/ContextMenuLandWarnings.h"
#include "map/HexGrid.h"
#include "phases/NextPhaseCommand.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/counters/MapPiece.h"
#include "widgets/UIGameMessageBox.h"

namespace {

class WagramWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void WagramShot(const std::string& name) { window_events::Shot(*window, "wagram/" + name, 3); }
  void LookAt(std::vector<int> hexes, float zoom) {
    MapCamera* camera = CM::main();
    ASSERT_NE(camera, nullptr);
    camera->currentProfil().zoomPos = zoom;
    camera->UpdateCamera();
    GD::mapView()->CenterOnBaryCenterHex(hexes);
    // The pointer rests off the counters and away from the edges that scroll the map.
    SDL_WarpMouseInWindow(window->Window(), 1150, 740);
    Step(20);
  }
  // The hexes where the force may still be set up, lit on the map as when it is picked up.
  static void MarkSetUpArea(const std::shared_ptr<LandForce>& force) {
    auto* map = dynamic_cast<HexGridView*>(GD::mapView().get());
    ASSERT_NE(map, nullptr);
    map->ResetSelectStatus();
    auto found = map->mapPiecesByForceNumber().find(force->number);
    ASSERT_NE(found, map->mapPiecesByForceNumber().end());
    auto* piece = found->second ? found->second->GetComponent<MapPieceForce>() : nullptr;
    ASSERT_NE(piece, nullptr);
    map->UpdateSetUpHexes(nullptr, piece);
  }
  static std::shared_ptr<LandForce> Nicknamed(const char* nick) {
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->nickName == std::string(nick)) return force;
    return nullptr;
  }
  // The French set-up ended as a person ends it, a question accepted, until the coalition's begins.
  void OnToTheCoalitionsSetUp() {
    auto hud = scene.hud;
    for (int i = 0; i < 8; ++i) {
      auto segment = GD::GameSequence()->CurrentSegment();
      if (std::dynamic_pointer_cast<SetUpSegment>(segment) && segment->side == SideType::AntiFrench) return;
      if (hud->_GameMessageBox && hud->_GameMessageBox->isVisible()) {
        Click(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
      } else {
        while (hud->CurrentWindow() || hud->CurrentSubWindow()) {
          window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
          Step(2);
        }
        NextPhaseCommand::GoToNextPhase();
      }
      Step(10);
    }
    ADD_FAILURE() << "the coalition's set-up did not begin";
  }
  // Ticks the option's toggle in the open options window by mouse.
  void Choose(ScenarioOptionViewController* options, OptionType type) {
    auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioOptionEntry>(options->Object());
    auto row = std::find_if(rows.begin(), rows.end(), [type](ScenarioOptionEntry* entry) {
      return entry->Object()->ActiveSelf() && entry->GetOption() && entry->GetOption()->name == type;
    });
    ASSERT_NE(row, rows.end()) << EnumName(type);
    ASSERT_FALSE((*row)->_Toggle->isOn());
    auto* graphic = (*row)->_Toggle->Object()->GetComponent<UIToggleGraphic>();
    ASSERT_TRUE(window_events::ClickControl(window->Window(), graphic));
    Step(3);
    EXPECT_TRUE((*row)->_Toggle->isOn()) << EnumName(type);
  }
};

TEST_F(WagramWindowTest, APersonStartsTheWarOf1809WithBothOptionsAndReadsItsRules) {
  test_support::SeedRandom(1809);
  UIScenarioEntry* wagram = ChooseInNewGame(ScenarioTitle::Wagram);
  ASSERT_NE(wagram, nullptr);
  WagramShot("1_card.png");

  // The scenario's own two options, both taken.
  Click(ButtonOf(scene.newGame->_ButtonOptions));
  Step(3);
  auto* options = scene.hud->GetSubWindow<ScenarioOptionViewController>();
  ASSERT_TRUE(options && options->isVisible());
  Choose(options, OptionType::Wagram_Poland);
  Choose(options, OptionType::Wagram_Tyrol);
  SDL_WarpMouseInWindow(window->Window(), 1150, 740);
  Step(3);
  WagramShot("2_options.png");
  auto chosen = GE::GetOrCreate<ScenarioLoadEvent>()->scenario();
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(chosen->IsOptionPlayed(OptionType::Wagram_Poland));
  EXPECT_TRUE(chosen->IsOptionPlayed(OptionType::Wagram_Tyrol));
  Click(ButtonOf(options->_ButtonOK));
  Step(3);
  EXPECT_FALSE(options->isVisible());

  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_TRUE(scene.gameMode->buttonAI->Object()->ActiveSelf() && scene.gameMode->buttonAI->interactable())
      << "1809 may be played against the computer";
  BeginAsOnePlayer(true);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Wagram);
  EXPECT_TRUE(GD::scenario()->IsOptionPlayed(OptionType::Wagram_Poland));
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 36u) << "with the Polish infantry at Posen";

  // The set-up: the Ulm force's area around its city, then the Archduke's four rings around Vienna.
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto map = GD::map();
  auto ulm = Nicknamed("Ulm");
  ASSERT_NE(ulm, nullptr);
  MarkSetUpArea(ulm);
  LookAt({map->GetHexFromName("Ulm")}, 0.2f);
  WagramShot("3_setup_ulm.png");
  dynamic_cast<HexGridView*>(GD::mapView().get())->ResetSelectStatus();
  OnToTheCoalitionsSetUp();
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto charles = Nicknamed("Charles");
  ASSERT_NE(charles, nullptr);
  MarkSetUpArea(charles);
  LookAt({map->GetHexFromName("Vienna")}, 0.45f);
  WagramShot("4_setup_charles.png");
  dynamic_cast<HexGridView*>(GD::mapView().get())->ResetSelectStatus();

  // In the French movement phase of the first month a stack with combat units is held back with a
  // warning; a leader alone is not.
  auto sequence = GD::GameSequence();
  int setUpSegment = sequence->segmentNumber;
  for (int number : sequence->GetSegmentNumbers<MovementSegment>())
    if (sequence->segments.at(number)->side == SideType::ProFrench) sequence->segmentNumber = number;
  std::string warning = L::Str("Scenario_SpecialRules_MovementRestriction_Warning");
  auto davout = ContextMenuLandWarnings::WarningsFor(*Nicknamed("Davout"));
  EXPECT_NE(std::find(davout.begin(), davout.end(), warning), davout.end());
  std::shared_ptr<LandForce> napoleon;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->Count() == 1 && force->HasLeader()) napoleon = force;
  ASSERT_NE(napoleon, nullptr);
  auto alone = ContextMenuLandWarnings::WarningsFor(*napoleon);
  EXPECT_EQ(std::find(alone.begin(), alone.end(), warning), alone.end());
  sequence->segmentNumber = setUpSegment;

  // The command panel's date opens the scenario information on its special rules.
  while (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  auto infos = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelScenarioInfos>(scene.hud->Object());
  ASSERT_FALSE(infos.empty());
  Click(infos.front()->Object()->GetComponent<UIButton>());
  SDL_WarpMouseInWindow(window->Window(), 1150, 740);
  Step(3);
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::Info);
  WagramShot("5_special_rules.png");
  // The tab of the page shown drops out and leaves its room: the tabs after it stay under the pointer.
  auto maps = engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioInfoMap>(scene.scenarioInfo->Object());
  ASSERT_EQ(maps.size(), 1u);
  UIButton* toMap = maps[0]->_Button.Get();
  float mapX = toMap->drawnX;
  EXPECT_GT(mapX, 0);
  Click(scene.scenarioInfo->_HistoricalCommand->_Button.Get());
  Step(3);
  WagramShot("6_history.png");
  EXPECT_EQ(toMap->drawnX, mapX);
  Click(scene.scenarioInfo->_VictoryCommand->_Button.Get());
  Step(3);
  EXPECT_EQ(scene.scenarioInfo->mode(), ScenarioInfoCommandType::VictoryConditions);
  WagramShot("7_victory.png");
  EXPECT_EQ(toMap->drawnX, mapX);
}

}  // namespace
