// Marengo played from the main menu by input events alone, as a person plays it: a new game, the
// phases ended by the panel's button, a counter dragged to a hex of its reach, the event log, the
// game saved under a name from its menu, back to the menu, and the save loaded with the move kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Drawing.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "sequence/Segment.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/MapPiece.h"

namespace menu_window_test {
namespace {

class MarengoWindowTest : public MainMenuWindowTest {
 protected:
  void MarengoShot(const std::string& name) { window_events::Shot(*window, "marengo/" + name); }
  HexGridView* Map() const { return dynamic_cast<HexGridView*>(GD::mapView().get()); }
  // Where the map point shows in the window, from its top-left corner.
  std::optional<SDL_Point> Pixel(const engine::Vec3& at) const {
    const engine::Camera& camera = engine::MainCamera();
    auto screen = camera.WorldToScreenPoint(at);
    if (!screen) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    float sx = float(w) / float(camera.width), sy = float(h) / float(camera.height);
    return SDL_Point{int(screen->x * sx), int((float(camera.height) - screen->y) * sy)};
  }
  // Well inside the window, clear of the command panel, the banner and the edges.
  bool Visible(const std::optional<SDL_Point>& point) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    return point && point->x > w / 5 && point->x < w * 4 / 5 && point->y > h / 4 && point->y < h * 7 / 10;
  }
  void Mouse(Uint32 type, SDL_Point at) {
    window_events::PushMouse(window->Window(), type, at.x, at.y, held);
    if (type != SDL_MOUSEMOTION) held = type == SDL_MOUSEBUTTONDOWN;
    Step(2);
  }
  void CloseWindows() {
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(3);
    }
  }
  bool InPersonsMovement() const {
    auto segment = GD::GameSequence()->CurrentSegment();
    return segment && dynamic_cast<MovementSegment*>(segment.get()) &&
           GD::GameSequence()->scheduledSegmentsCount() == 0;
  }
  // The phase ended as a person ends it: the panel's button, and the question it asks accepted.
  void EndThePhaseByTheButton() {
    CloseWindows();
    auto next = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelNextPhase>(scene.hud->Object());
    ASSERT_FALSE(next.empty());
    Click(next.front()->Object()->GetComponent<UIButton>());
    Step(3);
    if (scene.hud->_GameMessageBox && scene.hud->_GameMessageBox->isVisible()) {
      Click(scene.hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
      Step(3);
    }
    for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
    Step(5);
  }
  // A force of the side whose phase it is, that may move and whose counter shows well in view.
  std::shared_ptr<LandForce> MovableForceInView() const {
    SideType side = GD::GameSequence()->CurrentSegment()->side;
    for (const auto& [number, force] : GD::RegisteredForces()) {
      if (!force || force->side() != side || !force->CanMove()) continue;
      MapPieceForce* counter = Map()->GetMapPiece(force);
      if (counter && Visible(Pixel(counter->Position()))) return force;
    }
    return nullptr;
  }
  UIButton* DialogButton(SavedGameRenameDuplicateWindow* dialog, const std::string& name) const {
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(dialog->Object()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }

  bool held = false;
};

TEST_F(MarengoWindowTest, APersonPlaysMarengoFromTheMenuByInputAlone) {
  // The new game: Marengo, one player on both sides, all by mouse.
  StartAGame(true, "");
  if (HasFatalFailure()) return;
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
  MarengoShot("1_begun.png");

  // On to the first movement phase by the panel's button.
  for (int i = 0; i < 12 && !InPersonsMovement(); ++i) {
    EndThePhaseByTheButton();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(InPersonsMovement());
  // The press that ended the phase before may reach this one too: its question is refused.
  for (int i = 0; i < 60; ++i) {
    Step();
    if (scene.hud->_GameMessageBox && scene.hud->_GameMessageBox->isVisible()) {
      Step(10);
      Click(scene.hud->_GameMessageBox->_CancelBtn->Object()->GetComponent<UIButton>());
      Step(3);
      break;
    }
  }
  EXPECT_FALSE(scene.hud->_GameMessageBox && scene.hud->_GameMessageBox->isVisible());
  ASSERT_TRUE(InPersonsMovement());
  CloseWindows();
  ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);

  // A counter clicked shows its reach; then dragged to a hex of it: press on it, carry it, let
  // go over the hex.
  std::shared_ptr<LandForce> force = MovableForceInView();
  ASSERT_NE(force, nullptr) << "no force of the phase's side that may move shows in view";
  int from = force->hexNumber();
  SDL_Point start = *Pixel(Map()->CellView(from)->WorldPosition());
  MarengoShot("2_before_click.png");
  window_events::Click(window->Window(), float(start.x), float(start.y));
  // Past the double click's limit, the click is one.
  Step(20);
  MarengoShot("2_reach.png");
  int target = -1;
  auto grid = GD::map();
  for (int i = 0; i < grid->hexCount() && target < 0; ++i)
    if (auto cell = grid->Item(i); cell && cell->hexNumber != from &&
                                   cell->moveStatus() == CellMoveStatusType::MoveOK &&
                                   grid->AirDistance(from, cell->hexNumber) == 1 && Map()->CellView(cell->hexNumber) &&
                                   Visible(Pixel(Map()->CellView(cell->hexNumber)->WorldPosition())))
      target = cell->hexNumber;
  ASSERT_GT(target, 0) << "the clicked counter lights no hex beside it";
  // The force's bar that the click opened is put away before the drag.
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  // The click brought the force's hex into the middle: the places are read again.
  start = *Pixel(Map()->CellView(from)->WorldPosition());
  SDL_Point end = *Pixel(Map()->CellView(target)->WorldPosition());
  Mouse(SDL_MOUSEMOTION, start);
  Mouse(SDL_MOUSEBUTTONDOWN, start);
  Mouse(SDL_MOUSEMOTION, {start.x + 6, start.y});
  Mouse(SDL_MOUSEMOTION, {(start.x + end.x) / 2, (start.y + end.y) / 2});
  ASSERT_TRUE(Map()->IsMovingMapPiece());
  MarengoShot("3_dragging.png");
  Mouse(SDL_MOUSEMOTION, end);
  Mouse(SDL_MOUSEBUTTONUP, end);
  Step(30);
  EXPECT_EQ(force->hexNumber(), target);
  MarengoShot("4_moved.png");

  // The event log by its button, and away by Escape.
  auto logButton = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelEvents>(scene.hud->Object());
  ASSERT_FALSE(logButton.empty());
  Click(logButton.front()->Object()->GetComponent<UIButton>());
  Step(5);
  EXPECT_NE(scene.hud->CurrentWindow(), nullptr) << "the event log did not open";
  MarengoShot("5_event_log.png");
  CloseWindows();

  // Saved under a name from the game's menu, and copied.
  auto* dialog = scene.hud->GetSubWindow<SavedGameRenameDuplicateWindow>();
  ASSERT_NE(dialog, nullptr);
  auto openDialog = [&](const std::string& name) {
    OpenInGameMenu();
    Click(InGameMenuButton("RenameDuplicate"));
    Step(3);
    ASSERT_TRUE(dialog->isVisible());
    Step();
    ASSERT_TRUE(window_events::ClickControl(window->Window(), dialog->_InputField.Get()));
    Step(2);
    window_events::Type(window->Window(), name);
  };
  int slot = GD::shared()->saveSlot1P;
  ASSERT_GE(slot, 1);
  openDialog("Vers Marengo");
  if (HasFatalFailure()) return;
  MarengoShot("6_rename.png");
  Click(DialogButton(dialog, "Rename"));
  Step(3);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(GD::shared()->nickName, "Vers Marengo");
  openDialog(" bis");
  if (HasFatalFailure()) return;
  Click(DialogButton(dialog, "Duplicate"));
  Step(3);
  EXPECT_FALSE(dialog->isVisible());

  // Back to the menu.
  OpenInGameMenu();
  Click(InGameMenuButton("QuitToMenu"));
  for (int i = 0; i < 300 && !scene.mainMenu->isVisible(); ++i) Step();
  ASSERT_TRUE(scene.mainMenu->isVisible());
  EXPECT_FALSE(Begun());
  Step(3);

  // The saved games: the named save, loaded by mouse, holds the move.
  Click(ButtonOf(scene.mainMenu->_SavedGamesButton));
  Step(3);
  ASSERT_TRUE(scene.savedGames->isVisible());
  MarengoShot("7_saved_games.png");
  UILoadGameEntity* row = nullptr;
  for (auto* each : scene.savedGames->Rows())
    if (each->Object()->ActiveSelf() && each->savedGame() && each->savedGame()->slotNumber == slot) row = each;
  ASSERT_NE(row, nullptr) << "the named save is not listed";
  EXPECT_EQ(row->savedGame()->nickName, "Vers Marengo");
  Click(ButtonOf(row->_Load));
  for (int i = 0; i < 600 && !Begun(); ++i) Step();
  ASSERT_TRUE(Begun());
  for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
  Step(10);
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
  auto loaded = GD::GetForce(force->number);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->hexNumber(), target);
  MarengoShot("8_loaded.png");
}

}  // namespace
}  // namespace menu_window_test
