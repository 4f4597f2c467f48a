// Map interaction in a real window, in a game started from the main menu as a new player would: a hex's
// tooltip, a force's page, the picker of a crowded hex, the picking bar, fleets in their boxes and a port box's page.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/sdl/SdlBackend.h"
#include "forces/LandForce.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "forces/NavalForce.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/HUDMapSelector.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/AssetManager.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "map/Port.h"
#include "phases/NextPhaseCommand.h"
#include "scenes/MainMenuScene.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "ui/WindowControls.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"
#include "view/AnimationManager.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "view/MapFont.h"
#include "view/MapSelector.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/PortsView.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

class MapInteractionWindowTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    window_events::ForgetWindowState();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    ASSERT_NE(backend, nullptr);
    window = backend.get();
    frameLength = window_events::UseFrameClock(*window);
    engine::Engine::Instance().SetBackend(std::move(backend));
    ASSERT_TRUE(InterfaceLayer::Install(*window));
    ASSERT_TRUE(MapFont::Install());
    CounterTemplates::Register();
    UINavigation::Instance().ResetForTests();
    UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame();
    scene = MainMenuScene::Build();
    ASSERT_TRUE(Step(5));
  }
  void TearDown() override {
    if (window) {
      InterfaceLayer::Uninstall();
      engine::SetFontSource(nullptr);
      engine::Engine::Instance().SetBackend(nullptr);
    }
    AssetManager::ResetForTests();
    SceneViews::ResetForTests();
    window_events::ForgetWindowState();
    GameStateTest::TearDown();
  }

  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Shot(const std::string& name) { window_events::Shot(*window, "mapui/" + name); }
  void Click(UIButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_GT(button->drawnWidth, 0) << button->Object()->Name() << " was never drawn";
    window_events::Click(window->Window(), button->drawnX + button->drawnWidth / 2,
                         button->drawnY + button->drawnHeight / 2);
  }
  static UIButton* ButtonOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  bool Begun() const { return GE::GetOrCreate<RuntimeGameEvent>()->gameBegan(); }
  HexGridView* Map() const { return dynamic_cast<HexGridView*>(GD::mapView().get()); }
  // Where the map point shows in the window, in the window's pixels from its top-left corner.
  std::optional<engine::Vec2> OnWindow(const engine::Vec3& at) const {
    const engine::Camera& camera = engine::MainCamera();
    auto screen = camera.WorldToScreenPoint(at);
    if (!screen) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    float sx = float(w) / float(camera.width), sy = float(h) / float(camera.height);
    return engine::Vec2{screen->x * sx, (float(camera.height) - screen->y) * sy};
  }
  void Hover(const engine::Vec3& at) {
    auto point = OnWindow(at);
    ASSERT_TRUE(point);
    SDL_WarpMouseInWindow(window->Window(), int(point->x), int(point->y));
    Step(3);
  }
  void ClickAt(const engine::Vec3& at, Uint8 button = SDL_BUTTON_LEFT) {
    auto point = OnWindow(at);
    ASSERT_TRUE(point);
    window_events::Click(window->Window(), point->x, point->y, button);
  }
  // Whether the map point shows well inside the window, clear of the command panel and the edges.
  bool Visible(const engine::Vec3& at) const {
    auto point = OnWindow(at);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    return point && point->x > 0.2f * float(w) && point->x < 0.8f * float(w) && point->y > 0.25f * float(h) &&
           point->y < 0.7f * float(h);
  }
  void WaitForTooltip(bool shown) {
    TooltipManagerEntity* panel = TooltipManager::Instance()->tooltip();
    for (int i = 0; i < 120 && (panel->opacity < 1) == shown; ++i) Step();
  }

  // Starts the game as the road of a new player goes: menu, scenario, one player for both sides.
  void StartAGame() {
    Click(ButtonOf(scene.mainMenu->_NewGameButton));
    Step(2);
    auto rows = scene.newGame->Rows();
    ASSERT_GE(rows.size(), 4u);
    Click(rows[3]->_Image.Get());
    Step(2);
    Click(ButtonOf(scene.newGame->_ButtonGameMode));
    Step(2);
    Click(scene.gameMode->buttonSolo.Get());
    Step(2);
    Click(scene.newGame->_Sides[3]->_Button.Get());
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
    // The game's first screens are put away as a player would, with Escape.
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(3);
    }
    ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);
    ASSERT_EQ(scene.hud->CurrentSubWindow(), nullptr);
    // The camera comes to rest before the pointer goes to a hex: a hex passing under a moving
    // camera explains nothing. At the start it still eases down to its height for a second or two.
    WaitForTheCameraToRest();
  }
  // The camera's ease to its height takes seconds: waited out in frames of a quarter of a second.
  void WaitForTheCameraToRest() {
    *frameLength = 0.25;
    for (int i = 0; i < 120 && CM::main(); ++i) {
      auto before = CM::main()->position();
      Step();
      auto moved = CM::main()->position() - before;
      if (!CM::main()->IsPanning() && std::abs(moved.x) + std::abs(moved.y) + std::abs(moved.z) < 1e-3f) break;
    }
    *frameLength = 1.0 / 60.0;
  }
  // A pause of a third of a second: the next press is a click of its own, not the second of a
  // double click.
  void PastTheDoubleClick() { Step(20); }

  // A land hex in view with a legend to show, no counter on it or beside it and no port box.
  HexCellView* EmptyLandHexInView() const {
    HexGridView* map = Map();
    auto grid = GD::map();
    auto empty = [&](int hex) {
      HexCellView* view = map->CellView(hex);
      return !view || !view->pieceStack() || view->pieceStack()->count() == 0;
    };
    for (int i = 0; i < grid->hexCount(); ++i) {
      auto cell = grid->Item(i);
      HexCellView* view = cell ? map->CellView(cell->hexNumber) : nullptr;
      if (!view || !Visible(view->WorldPosition()) || cell->HasTerrain(TerrainType::Hidden) ||
          cell->HasTerrain(TerrainType::Port) || HexTerrain::GetTerrain(cell->hexNumber, true).empty() ||
          !empty(cell->hexNumber))
        continue;
      bool quiet = true;
      for (const auto& next : cell->GetNeighbors()) quiet = quiet && (!next || empty(next->hexNumber));
      if (quiet) return view;
    }
    return nullptr;
  }

  void Mouse(Uint32 type, engine::Vec2 at, bool held) {
    window_events::PushMouse(window->Window(), type, int(at.x), int(at.y), held);
    Step(2);
  }
  // A press there and the pointer carried in steps to the end, held; released there when asked.
  void Drag(engine::Vec2 from, engine::Vec2 to, bool keepHeld) {
    Mouse(SDL_MOUSEBUTTONDOWN, from, true);
    for (int i = 1; i <= 6; ++i) {
      float t = float(i) / 6;
      Mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
    }
    if (!keepHeld) {
      Mouse(SDL_MOUSEBUTTONUP, to, false);
      Step(5);
    }
  }
  // On to a movement phase of the person, the game's screens put away with Escape.
  void ToAMovementPhase() {
    for (int i = 0; i < 8 && !std::dynamic_pointer_cast<MovementSegment>(GD::GameSequence()->CurrentSegment()); ++i) {
      NextPhaseCommand::GoToNextPhase();
      for (int j = 0; j < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++j) Step();
      Step(5);
      for (int j = 0; j < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++j) {
        window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
        Step(3);
      }
    }
    ASSERT_TRUE(std::dynamic_pointer_cast<MovementSegment>(GD::GameSequence()->CurrentSegment()));
  }
  // A lone force of the side to play in view that may move, with its hex.
  std::pair<MapPieceForce*, HexCellView*> LoneForceToMove() const {
    auto segment = GD::GameSequence()->CurrentSegment();
    for (const auto& [number, handle] : Map()->mapPiecesByForceNumber()) {
      auto* candidate = handle ? handle->GetComponent<MapPieceForce>() : nullptr;
      auto* at = candidate ? dynamic_cast<HexCellView*>(candidate->Container()) : nullptr;
      if (at && Visible(at->WorldPosition()) && at->pieceStack() && at->pieceStack()->count() == 1 &&
          candidate->Get()->GetSide() == segment->side && candidate->Get()->MovementAllowance() > 1)
        return {candidate, at};
    }
    return {nullptr, nullptr};
  }

  // From the menu to a movement phase, a lone force of the side to play clicked: its page open.
  // Null when no such force is in view.
  HexCellView* OpenALoneForcesPage() {
    StartAGame();
    ToAMovementPhase();
    auto [piece, cell] = LoneForceToMove();
    if (!piece) return nullptr;
    pageForce = piece->Get();
    ClickAt(cell->WorldPosition());
    Step(10);
    return cell;
  }

  // The length of the frames of the window's clock.
  std::shared_ptr<double> frameLength;
  // The force whose page OpenALoneForcesPage opened.
  std::shared_ptr<LandForce> pageForce;
  engine::SdlBackend* window = nullptr;
  MainMenuScene scene;
};

TEST_F(MapInteractionWindowTest, ARightClickOnAnEmptyHexOpensTheLegendOfThatHex) {
  StartAGame();
  HexCellView* cell = EmptyLandHexInView();
  ASSERT_NE(cell, nullptr) << "no empty land hex in view at the start of the game";
  auto* legend = scene.hud->GetSubWindow<TerrainInfoSubView>();
  ASSERT_NE(legend, nullptr);
  // A left click on it opens nothing.
  // A click is known for a single one once the double click's limit has passed: a third of a
  // second of frames.
  ClickAt(cell->WorldPosition());
  Step(20);
  EXPECT_FALSE(legend->isVisible());

  ClickAt(cell->WorldPosition(), SDL_BUTTON_RIGHT);
  Step(20);
  ASSERT_TRUE(legend->isVisible());
  EXPECT_EQ(scene.hud->CurrentSubWindow(), legend);
  EXPECT_EQ(legend->hex, cell->hexNumber());
  EXPECT_EQ(legend->_Title->text, L::Str("Hex") + " " + std::to_string(cell->hexNumber()));
  // The rows are the hex's own terrains, not the legend of the whole map.
  std::vector<TerrainType> terrains = HexTerrain::GetTerrain(cell->hexNumber(), true);
  std::vector<std::string> shown;
  for (auto* row : legend->Rows())
    if (row->Object()->ActiveSelf()) shown.push_back(row->_Text->text);
  ASSERT_GE(shown.size(), terrains.size());
  EXPECT_LT(shown.size(), HexTerrain::AllTerrainsWithLegend().size());
  EXPECT_EQ(shown.front().rfind(HexTerrain::TerrainName(terrains.front()), 0), 0u) << shown.front();
  Shot("8_hex_legend.png");
  Click(legend->closeButtonPC.Get());
  Step(3);
  EXPECT_FALSE(legend->isVisible());
}

TEST_F(MapInteractionWindowTest, APlayerHoversClicksAndPicksOnTheMapOfAGameStartedFromTheMenu) {
  StartAGame();
  HexGridView* map = Map();
  ASSERT_NE(map, nullptr);
  ASSERT_FALSE(map->mapPiecesByForceNumber().empty());
  // A hex of the scenario with a land force on it.
  MapPieceForce* piece = nullptr;
  HexCellView* cell = nullptr;
  for (const auto& [number, handle] : map->mapPiecesByForceNumber()) {
    auto* candidate = handle ? handle->GetComponent<MapPieceForce>() : nullptr;
    auto* at = candidate ? dynamic_cast<HexCellView*>(candidate->Container()) : nullptr;
    if (at && Visible(at->WorldPosition()) && at->pieceStack() && at->pieceStack()->count() == 1) {
      piece = candidate;
      cell = at;
      break;
    }
  }
  ASSERT_NE(cell, nullptr) << "no lone force in view at the start of the game";

  // The tooltip of the hex, beside it.
  Hover(cell->WorldPosition());
  WaitForTooltip(true);
  EXPECT_FLOAT_EQ(TooltipManager::Instance()->tooltip()->opacity, 1);
  Shot("1_hex_tooltip.png");

  // A click on the force: its page docked at the bottom with its stacks and commands.
  ClickAt(cell->WorldPosition());
  Step(10);
  HUDContextMenuMap* menu = scene.hud->ContextMenu();
  ASSERT_TRUE(menu->isVisible());
  ASSERT_TRUE(menu->_MenuDetailsForce->Object()->ActiveSelf());
  Shot("2_force_page.png");

  // A second force on the hex: the picker.
  auto second = std::make_shared<LandForce>();
  second->AddLandUnit(LandUnit::BuildLandUnit(piece->Get()->nationType(), LandUnitType::C));
  GD::SetNewForceInPlayInHex(second, cell->hexNumber());
  map->Synchronize(second, true);
  scene.hud->HideContextualMenu();
  Step(2);
  ClickAt(cell->WorldPosition());
  Step(10);
  ASSERT_TRUE(menu->_MenuIntermediate->Object()->ActiveSelf());
  Shot("3_stack_picker.png");

  // The picking bar.
  scene.hud->HideContextualMenu();
  auto* picking = dynamic_cast<MapSelector*>(map->MapSelector_().get());
  ASSERT_NE(picking, nullptr);
  picking->Start("Choose the hex to attack");
  Step(10);
  ASSERT_TRUE(scene.hud->_MapSelector->isVisible());
  Shot("4_picking_bar.png");
  picking->Stop();
  Step(5);

  // Fleets in an enemy port's box and at sea; a click on the port box opens the fleet's page.
  auto grid = GD::map();
  auto* ports = dynamic_cast<PortsView*>(SceneViews::PortsView().get());
  auto* seas = dynamic_cast<SeaAreasView*>(SceneViews::SeaAreasView().get());
  ASSERT_NE(ports, nullptr);
  ASSERT_NE(seas, nullptr);
  ASSERT_FALSE(ports->cells().empty());
  // A port box in view when the start of the game shows one, else the first of the map.
  std::shared_ptr<Port> port;
  for (const auto& candidate : grid->ports)
    if (candidate->hexNumber() > 0 && ports->Cell(candidate->name) &&
        (!port || Visible(ports->Cell(candidate->name)->WorldPosition())))
      port = candidate;
  ASSERT_NE(port, nullptr);
  int hex = port->hexNumber();
  grid->SetControl(hex, "AntiFrench");
  auto inPort = std::make_shared<NavalForce>();
  inPort->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
  inPort->SetHexNumber(hex);
  GD::SetNewNavalForceInPlay(inPort);
  NavalForceDisplayManager::Synchronize(inPort);
  PortCellView* box = ports->Cell(port->name);
  ASSERT_TRUE(box->ContainsNavalForces());
  std::shared_ptr<SeaArea> sea;
  for (const auto& candidate : grid->seaAreas)
    if (Visible({candidate->position.x, 0, candidate->position.y})) sea = candidate;
  if (!sea) sea = grid->seaAreas.front();
  SeaAreaName area = sea->name;
  for (NationType nation : {NationType::FR, NationType::EN}) {
    auto atSea = std::make_shared<NavalForce>();
    atSea->AddNavalUnit(NavalUnit::BuildNavalUnit(nation, NavalUnitType::S));
    atSea->SetHexNumber(hex);
    atSea->seaAreaName = area;
    GD::SetNewNavalForceInPlay(atSea);
    NavalForceDisplayManager::Synchronize(atSea);
  }
  // The player scrolls to the port, as the map's own centring does.
  map->CenterOnHex(hex);
  Step(10);
  Shot("5_port_box.png");
  if (Visible(box->WorldPosition()))
    ClickAt(box->WorldPosition());
  else
    box->OnPointerUp(false);
  Step(10);
  ASSERT_TRUE(menu->_MenuDetailsNavalForce->Object()->ActiveSelf());
  EXPECT_EQ(menu->_MenuDetailsNavalForce->force(), inPort);
  Shot("6_port_fleet_page.png");
  scene.hud->HideContextualMenu();
  Step(5);
  Shot("7_sea_area_boxes.png");
}

}  // namespace

namespace {

TEST_F(MapInteractionWindowTest, TheColoursOfTheMapFollowANationThatChangesSide) {
  StartAGame();
  HexGridView* map = Map();
  ASSERT_NE(map, nullptr);
  auto backdrops = engine::SceneObjectExtensions::GetComponentsInChildren<MapBackdrop>(map->Object()->Parent());
  ASSERT_FALSE(backdrops.empty());
  MapBackdrop* backdrop = backdrops.front();
  auto grid = GD::map();
  // Portugal wears France's colour on the French side and England's elsewhere.
  auto portugal = GD::GetNation(NationType::Pt);
  int lisbon = grid->GetHexFromName("Lisbon");
  ASSERT_GT(lisbon, 0);
  auto tintOf = [&](int hex) -> std::optional<engine::Rgba> {
    for (const auto& part : backdrop->territoryMesh()->parts)
      if (part.tag == "tint" && part.key == hex) return part.color;
    return std::nullopt;
  };
  map->CenterOnHex(lisbon);
  Step(10);
  Shot("9_lisbon_before.png");
  std::optional<engine::Rgba> before = tintOf(lisbon);
  for (SideType side : {SideType::ProFrench, SideType::AntiFrench}) {
    if (portugal->side == side) continue;
    portugal->EnterWarOnSide(side, false);
    ASSERT_EQ(grid->OwningNation(lisbon), portugal);
    engine::Rgba expected = MapBackdrop::TintedColor(*grid->HexWithNumber(lisbon), portugal->color());
    Step(3);
    EXPECT_EQ(tintOf(lisbon), expected) << EnumName(side);
    EXPECT_NE(tintOf(lisbon), before) << EnumName(side);
    before = tintOf(lisbon);
    Shot("9_lisbon_" + EnumName(side) + ".png");
  }
}

// With a force's page open at the edge of the window, the force's counter is still dragged to a hex
// within its reach, and the drop moves the force.
TEST_F(MapInteractionWindowTest, ACounterIsDraggedWhileItsForcePageIsOpen) {
  HexCellView* cell = OpenALoneForcesPage();
  ASSERT_NE(cell, nullptr) << "no lone force of the side to play in view";
  HexGridView* map = Map();
  std::shared_ptr<LandForce> force = pageForce;
  int from = force->hexNumber();
  HUDContextMenuMap* menu = scene.hud->ContextMenu();
  ASSERT_TRUE(menu->isVisible());
  ASSERT_TRUE(menu->_MenuDetailsForce->Object()->ActiveSelf());
  // A hex of its reach next to it.
  auto grid = GD::map();
  int target = -1;
  for (const auto& next : grid->HexWithNumber(from)->GetNeighbors())
    if (next && next->moveStatus() == CellMoveStatusType::MoveOK && map->CellView(next->hexNumber) &&
        Visible(map->CellView(next->hexNumber)->WorldPosition()))
      target = next->hexNumber;
  ASSERT_GT(target, 0) << "no hex of the force's reach beside it";
  PastTheDoubleClick();
  auto start = OnWindow(cell->WorldPosition());
  auto end = OnWindow(map->CellView(target)->WorldPosition());
  ASSERT_TRUE(start && end);
  Drag(*start, *end, true);
  EXPECT_TRUE(map->IsMovingMapPiece());
  Shot("10_dragging_with_page_open.png");
  Mouse(SDL_MOUSEBUTTONUP, *end, false);
  Step(5);
  EXPECT_EQ(force->hexNumber(), target);
}

// A counter dropped beyond its allowance offers the paths of its forced march as arrows: a click on
// an arrow's body, though it lies over a hex every path crosses, keeps the paths of that arrow.
TEST_F(MapInteractionWindowTest, AForcedMarchsPathIsChosenByAClickOnItsArrow) {
  HexCellView* cell = OpenALoneForcesPage();
  ASSERT_NE(cell, nullptr) << "no lone force of the side to play in view";
  HexGridView* map = Map();
  std::shared_ptr<LandForce> force = pageForce;
  int from = force->hexNumber();
  auto grid = GD::map();
  auto forced = [](const HexCell& hex) {
    return hex.HasMoveStatus(CellMoveStatusType::ForcedMarch1) || hex.HasMoveStatus(CellMoveStatusType::ForcedMarch2) ||
           hex.HasMoveStatus(CellMoveStatusType::ForcedMarch3);
  };
  // The forced-march hexes in view, the farthest first: more paths lead there.
  std::vector<int> targets;
  for (int i = 0; i < grid->hexCount(); ++i) {
    auto hex = grid->Item(i);
    if (hex && forced(*hex) && map->CellView(hex->hexNumber) && Visible(map->CellView(hex->hexNumber)->WorldPosition()))
      targets.push_back(hex->hexNumber);
  }
  std::sort(targets.begin(), targets.end(),
            [&](int a, int b) { return grid->AirDistance(from, a) > grid->AirDistance(from, b); });
  ASSERT_FALSE(targets.empty()) << "no forced-march hex in view";
  const auto& paths = MoveManagerSingleton::Instance().ForcedMarchPaths();
  auto* dialog = scene.hud->GetSubWindow<ForcedMarchingSubWindow>();
  ASSERT_NE(dialog, nullptr);
  // A march with one path opens its window at once: it is cancelled, and the next hex is tried.
  for (std::size_t t = 0; t < targets.size() && t < 12; ++t) {
    scene.hud->HideContextualMenu();
    PastTheDoubleClick();
    auto start = OnWindow(cell->WorldPosition());
    auto end = OnWindow(map->CellView(targets[t])->WorldPosition());
    ASSERT_TRUE(start && end);
    Drag(*start, *end, false);
    if (paths.size() > 1 && !dialog->isVisible()) break;
    for (int i = 0; i < 3 && scene.hud->CurrentSubWindow(); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(3);
    }
    ASSERT_EQ(force->hexNumber(), from);
    ClickAt(cell->WorldPosition());
    Step(10);
  }
  ASSERT_GT(paths.size(), 1u) << "no march with several paths";
  ASSERT_FALSE(dialog->isVisible());
  Shot("11_forced_march_paths.png");
  // A click on the first arrow's body, two thirds of the way from its start to the destination:
  // over the destination's hex, which every path crosses.
  const std::vector<int> chosen = paths.front()->hexes;
  ASSERT_GE(chosen.size(), 2u);
  engine::Vec3 a = map->CellView(chosen[chosen.size() - 2])->WorldPosition();
  engine::Vec3 b = map->CellView(chosen.back())->WorldPosition();
  engine::Vec3 onArrow = a + (b - a) * 0.62f;
  std::size_t before = paths.size();
  PastTheDoubleClick();
  auto at = OnWindow(onArrow);
  ASSERT_TRUE(at);
  window_events::Click(window->Window(), at->x, at->y);
  PastTheDoubleClick();
  Shot("12_forced_march_path_chosen.png");
  // The paths through the arrow's own hexes are kept, the first among them; one left opens the march.
  const auto& left = MoveManagerSingleton::Instance().ForcedMarchPaths();
  ASSERT_FALSE(left.empty());
  EXPECT_LT(left.size(), before);
  EXPECT_EQ(left.front()->hexes, chosen);
  EXPECT_EQ(dialog->isVisible(), left.size() == 1);
}

// A force's page and the picking bar answer the keyboard as the mouse: Tab reaches a command of the
// page and Return gives it; Tab reaches the bar's cancel and Return ends the pick.
TEST_F(MapInteractionWindowTest, AForcesPageAndThePickingBarAnswerTheKeyboard) {
  ASSERT_NE(OpenALoneForcesPage(), nullptr) << "no lone force of the side to play in view";
  HUDContextMenuMap* menu = scene.hud->ContextMenu();
  ASSERT_TRUE(menu->isVisible());
  auto details = engine::SceneObjectExtensions::GetComponentsInChildren<ContextMenuActionDetach>(menu->Object());
  ASSERT_FALSE(details.empty());
  UIButton* detach = details.front()->Object()->GetComponent<UIButton>();
  ASSERT_TRUE(detach && detach->Object()->ActiveInHierarchy()) << "the force may not detach";
  // The pointer away from the page: the tooltip that shows is the focus's.
  SDL_WarpMouseInWindow(window->Window(), 640, 300);
  Step(3);
  ASSERT_TRUE(window_events::TabTo(window->Window(), detach, 60));
  WaitForTooltip(true);
  TooltipManagerEntity* tip = TooltipManager::Instance()->tooltip();
  EXPECT_FLOAT_EQ(tip->opacity, 1) << "no tooltip for the focused command";
  std::string said;
  for (auto* row : tip->Rows()) said += row->text;
  EXPECT_NE(said.find(L::Str(details.front()->tooltipKey)), std::string::npos) << said;
  Shot("13_force_page_by_keyboard.png");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_NE(scene.hud->CurrentWindow(), nullptr) << "the detach command opened nothing";
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);

  auto* picking = dynamic_cast<MapSelector*>(Map()->MapSelector_().get());
  ASSERT_NE(picking, nullptr);
  picking->Start("Choose the hex to attack");
  Step(5);
  UIButton* cancel = scene.hud->_MapSelector->_Classic->_CancelButton.Get();
  ASSERT_TRUE(cancel && cancel->Object()->ActiveInHierarchy());
  ASSERT_TRUE(window_events::TabTo(window->Window(), cancel, 30));
  Shot("14_picking_bar_by_keyboard.png");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_FALSE(picking->running());
  EXPECT_FALSE(scene.hud->_MapSelector->isVisible());
}

}  // namespace
