// The two Peninsular scenarios started from the new-game window by a person, in a real window:
// their cards, the first screen with the at-sea hex off Corunna carrying its star, its at-sea mark
// and an English force waiting there, the Valencia garrison's set-up area, the forces of 1811 the
// players place themselves in the set-up window, and the scenario information.
#include <SDL.h>

#include <algorithm>

#include "engine/Drawing.h"
#include "forces/LandForce.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDContextMenu.h"
#include "hud/dialogs/SetUpWindow.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "units/LandUnit.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"

namespace {

class PeninsulaWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void PeninsulaShot(const std::string& name) { window_events::Shot(*window, "peninsula/" + name, 3); }
  void LookAt(std::vector<int> hexes, float zoom, int pointerX = 640, int pointerY = 420) {
    MapCamera* camera = CM::main();
    ASSERT_NE(camera, nullptr);
    // The pointer rests in the middle, away from the edges that scroll the map.
    SDL_WarpMouseInWindow(window->Window(), pointerX, pointerY);
    camera->currentProfil().zoomPos = zoom;
    camera->UpdateCamera();
    // The camera eases to its new height over some frames, then centres at that height.
    Step(50);
    GD::mapView()->CenterOnBaryCenterHex(hexes);
    Step(10);
  }
  void Begin(ScenarioTitle title, const std::string& card) {
    UIScenarioEntry* row = ChooseInNewGame(title);
    ASSERT_NE(row, nullptr);
    PeninsulaShot(card);
    Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
    Step(2);
    ASSERT_TRUE(scene.gameMode->isVisible());
    EXPECT_FALSE(scene.gameMode->buttonAI->Object()->ActiveSelf()) << "for two players only";
    BeginAsOnePlayer(true);
    ASSERT_EQ(GD::scenario()->title, title);
  }
  HexGridView* Map() const { return dynamic_cast<HexGridView*>(GD::mapView().get()); }
  // A click where the map point shows in the window.
  void ClickOnMap(const engine::Vec3& at) {
    const engine::Camera& camera = engine::MainCamera();
    auto screen = camera.WorldToScreenPoint(at);
    ASSERT_TRUE(screen);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    float sx = float(w) / float(camera.width), sy = float(h) / float(camera.height);
    window_events::Click(window->Window(), screen->x * sx, (float(camera.height) - screen->y) * sy);
  }
};

TEST_F(PeninsulaWindowTest, APersonStartsTheWarOf1808AndSeesTheSeaAndTheValenciaArea) {
  test_support::SeedRandom(1808);
  Begin(ScenarioTitle::PeninsulaWar, "1_war_card.png");
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 15u);
  auto grid = GD::map();
  HexGridView* view = Map();
  ASSERT_NE(view, nullptr);

  // An English force waits at sea, off the land map: its counter is drawn and may be picked.
  auto english = std::make_shared<LandForce>();
  english->AddLandUnits(LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 2));
  GD::SetNewForceInPlayInHex(english, IbericaScenario::kAtSeaHex);
  view->Synchronize(english, true);
  auto atSea = grid->HexWithNumber(IbericaScenario::kAtSeaHex);
  ASSERT_NE(atSea, nullptr);
  EXPECT_TRUE(atSea->HasTerrain(TerrainType::Hidden)) << "the at-sea hex stays off the land map";
  EXPECT_TRUE(atSea->HasStatus(CellStatusType::AtSeaHex));
  EXPECT_TRUE(atSea->HasStatus(CellStatusType::StarHex));
  EXPECT_NE(view->GetMapPiece(english), nullptr);

  // The set-up: the Valencia garrison picked, its thirteen hexes marked around the city.
  std::shared_ptr<LandForce> valencia;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->nickName == std::string("Valencia")) valencia = force;
  ASSERT_NE(valencia, nullptr);
  MapPieceForce* counter = view->GetMapPiece(valencia);
  ASSERT_NE(counter, nullptr);
  view->HighlightMoveHexes(nullptr, nullptr, counter);
  int marked = 0;
  for (int hex : GD::scenario()->ForceSetUpHexes(*valencia))
    marked += grid->HexWithNumber(hex)->moveStatus() != CellMoveStatusType::None ? 1 : 0;
  EXPECT_EQ(marked, 13);
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  LookAt({grid->GetHexFromName("Valencia")}, 0.5f);
  PeninsulaShot("2_war_first_screen.png");
  LookAt({IbericaScenario::kAtSeaHex}, 0.25f, 300, 680);
  PeninsulaShot("3_at_sea.png");
  // A click on the counter at sea opens its force's page, as on land.
  auto seaView = std::dynamic_pointer_cast<HexCellView>(view->GetOrCreateHexCellView(IbericaScenario::kAtSeaHex));
  ASSERT_NE(seaView, nullptr);
  ClickOnMap(seaView->WorldPosition());
  Step(10);
  HUDContextMenuMap* menu = scene.hud->ContextMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->_MenuDetailsForce->Object()->ActiveSelf());
  PeninsulaShot("3b_at_sea_force_page.png");
  scene.hud->HideContextualMenu();
  Step(2);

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
  PeninsulaShot("4_war_special_rules.png");
}

TEST_F(PeninsulaWindowTest, APersonStartsTheWarOf1811AndPlacesTheFreeForces) {
  test_support::SeedRandom(1811);
  Begin(ScenarioTitle::Spain, "5_spain_card.png");
  EXPECT_EQ(later_war::ForcesInPlay(false).size(), 36u);
  auto grid = GD::map();
  // The set-up window lists the forces of the side setting up that may still be placed.
  auto forces = SetUpWindow::ForcesToSetUp();
  EXPECT_FALSE(forces.empty());
  for (const auto& force : forces) EXPECT_TRUE(force->nickName.has_value()) << "only the nicknamed forces are free";
  LookAt(
      {grid->GetHexFromName("Badajoz"), grid->GetHexFromName("Ciudad Rodrigo"), grid->GetHexFromName("Madrid"), 1510},
      0.5f);
  PeninsulaShot("6_spain_set_up.png");
}

}  // namespace
