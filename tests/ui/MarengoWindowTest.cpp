// Marengo played from the main menu by input events alone, as a person plays it: a new game, the
// phases ended by the panel's button, a counter dragged beside an enemy, the battle declared from its
// page and fought through the battle and loss windows, the event log, the game saved under a name
// from its menu, back to the menu, and the save loaded with the move and the losses kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Drawing.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "hud/HUDContextMenu.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "screens/eventlog/EventLogComponents.h"
#include "screens/eventlog/LogViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/MapPiece.h"
#include "view/counters/PortsView.h"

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
  // What the force's counter reads for its units ("5-1": five infantry, one cavalry).
  std::string CountOnCounter(const std::shared_ptr<LandForce>& force) const {
    MapPieceForce* counter = Map()->GetMapPiece(force);
    if (!counter) return "";
    auto counts = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponentUnitCount>(counter->Object());
    return counts.empty() || !counts.front()->_Value ? "" : counts.front()->_Value->text;
  }
  // The enemy-held hexes beside the hex.
  std::vector<int> EnemyHexesBeside(int hex, SideType side) const {
    std::vector<int> hexes;
    for (const auto& next : GD::map()->HexWithNumber(hex)->GetNeighbors())
      if (next && LandForce::ForcesInHex(Side::Opposite(side), next->hexNumber, false).Count() > 0)
        hexes.push_back(next->hexNumber);
    return hexes;
  }
  // The battle phase played on from the window of a rolled round, each window it opens answered as
  // a person answers it: the loss windows validated as proposed (the first one's picture taken),
  // the later rounds declined, the phases without a question ended by the panel's button; until
  // the battles are over. Counts the loss windows in lossWindowsAnswered.
  void PlayTheBattlePhase(BattleViewController* battleWindow, LossChoiceViewController* lossWindow) {
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++j) Step();
      Step(5);
      if (GD::landBattles().empty() && !battleWindow->isVisible() && !lossWindow->isVisible()) return;
      if (battleWindow->isVisible()) {
        if (battleWindow->Shown(battleWindow->_DeclineButton))
          Click(battleWindow->_DeclineButton);
        else
          Click(battleWindow->Shown(battleWindow->_Next) ? battleWindow->_Next : battleWindow->_Dice);
      } else if (lossWindow->isVisible()) {
        ASSERT_TRUE(lossWindow->ValidateShown()) << "the proposed losses are not the asked ones";
        if (lossWindowsAnswered++ == 0) MarengoShot("8_losses.png");
        Click(lossWindow->_Validate);
      } else {
        EndThePhaseByTheButton();
      }
      if (HasFatalFailure()) return;
      Step(5);
    }
    FAIL() << "the battle phase did not end";
  }

  UIButton* DialogButton(SavedGameRenameDuplicateWindow* dialog, const std::string& name) const {
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(dialog->Object()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }

  bool held = false;
  int lossWindowsAnswered = 0;
};

TEST_F(MarengoWindowTest, APersonPlaysMarengoFromTheMenuByInputAlone) {
  // The new game: Marengo, one player on both sides, all by mouse.
  // A fixed seed: the draws before the battle's dice are the same on every run.
  test_support::SeedRandom(1800);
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
  // One click ends one phase: the movement phase it led to asks nothing by itself (its question,
  // whether to go on without a move, would mean the click was heard twice). Refused if it comes.
  bool askedByItself = false;
  for (int i = 0; i < 60 && !askedByItself; ++i) {
    Step();
    askedByItself = scene.hud->_GameMessageBox && scene.hud->_GameMessageBox->isVisible();
  }
  EXPECT_FALSE(askedByItself) << "the click that ended the phase before was heard again";
  // Nor does a Return the person presses later: the click left no unseen focus on the button.
  if (!askedByItself) {
    window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
    Step(3);
    askedByItself = scene.hud->_GameMessageBox && scene.hud->_GameMessageBox->isVisible();
    EXPECT_FALSE(askedByItself) << "a Return after the click gave Next phase again";
  }
  if (askedByItself) {
    Click(scene.hud->_GameMessageBox->_CancelBtn->Object()->GetComponent<UIButton>());
    Step(3);
  }
  ASSERT_TRUE(InPersonsMovement());
  CloseWindows();
  ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);

  // The map zoomed out by the wheel until the nearest enemies of the start show: the French at
  // Strasbourg and, beside them in the open, an Austrian force.
  int w = 0, h = 0;
  SDL_GetWindowSize(window->Window(), &w, &h);
  SDL_WarpMouseInWindow(window->Window(), w / 2, h / 2);
  Step(3);
  window_events::Wheel(window->Window(), -1);
  window_events::Wheel(window->Window(), -1);
  // The zoom glides to its new height.
  Step(30);
  auto grid = GD::map();
  int from = grid->GetHexFromName("Strasbourg");
  std::shared_ptr<LandForce> force;
  for (const auto& each : LandForce::ForcesInHex(SideType::ProFrench, from, false))
    if (each->CanMove()) force = each;
  ASSERT_NE(force, nullptr) << "no French force that may move at Strasbourg";
  int enemyHex = -1;
  for (int hex : EnemyHexesBeside(from, SideType::ProFrench))
    if (!grid->HexWithNumber(hex)->HasCity()) enemyHex = hex;
  ASSERT_GT(enemyHex, 0) << "no enemy in the open beside Strasbourg";
  LandForceGroup enemies = LandForce::ForcesInHex(SideType::AntiFrench, enemyHex, false);
  ASSERT_EQ(enemies.Count(), 1);
  std::shared_ptr<LandForce> enemy = *enemies.begin();
  ASSERT_TRUE(Visible(Pixel(Map()->CellView(from)->WorldPosition())));

  // The counter clicked shows its reach; then dragged to a hex of it beside that enemy alone:
  // press on it, carry it, let go over the hex.
  SDL_Point start = *Pixel(Map()->CellView(from)->WorldPosition());
  MarengoShot("2_before_click.png");
  window_events::Click(window->Window(), float(start.x), float(start.y));
  // Past the double click's limit, the click is one.
  Step(20);
  MarengoShot("2_reach.png");
  int target = -1;
  for (const auto& next : grid->HexWithNumber(from)->GetNeighbors())
    if (next && next->moveStatus() == CellMoveStatusType::MoveOK && Map()->CellView(next->hexNumber) &&
        Visible(Pixel(Map()->CellView(next->hexNumber)->WorldPosition())) &&
        EnemyHexesBeside(next->hexNumber, SideType::ProFrench) == std::vector<int>{enemyHex})
      target = next->hexNumber;
  ASSERT_GT(target, 0) << "the clicked counter lights no hex beside the enemy alone";
  // The force's bar that the click opened is put away before the drag.
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  // A click may bring the force's hex into the middle: the places are read again.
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
  ASSERT_EQ(force->hexNumber(), target);
  MarengoShot("4_moved.png");

  // The battle declared in the next phase from the force's page: a click on the counter, one on
  // its Attack command; the only enemy beside it is the one attacked.
  EndThePhaseByTheButton();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(std::dynamic_pointer_cast<DeclareCombatSegment>(GD::GameSequence()->CurrentSegment()));
  start = *Pixel(Map()->CellView(target)->WorldPosition());
  window_events::Click(window->Window(), float(start.x), float(start.y));
  Step(20);
  auto attack = engine::SceneObjectExtensions::GetComponentsInChildren<ContextMenuActionLandAttack>(
      scene.hud->ContextMenu()->Object());
  ASSERT_FALSE(attack.empty());
  ASSERT_TRUE(attack.front()->Object()->ActiveInHierarchy()) << "the force's page offers no attack";
  Click(attack.front()->Object()->GetComponent<UIButton>());
  Step(5);
  std::shared_ptr<LandBattle> battle = GD::GetLandBattleByHex(enemyHex);
  ASSERT_NE(battle, nullptr) << "the attack declared no battle";
  EXPECT_EQ(battle->attackerSide, SideType::ProFrench);
  EXPECT_GT(force->battleNumber, 0);
  MarengoShot("5_declared.png");

  // The battle phase: its window shows both sides; the dice rolled by its button.
  EndThePhaseByTheButton();
  if (HasFatalFailure()) return;
  auto* battleWindow = scene.hud->GetWindow<BattleViewController>();
  auto* lossWindow = scene.hud->GetWindow<LossChoiceViewController>();
  ASSERT_TRUE(battleWindow && lossWindow);
  ASSERT_TRUE(battleWindow->isVisible()) << "the battle phase opened no battle window";
  ASSERT_EQ(scene.hud->CurrentWindow(), battleWindow);
  ASSERT_TRUE(battleWindow->Shown(battleWindow->_Dice));
  int forceSteps = force->CombatSteps(false), enemySteps = enemy->CombatSteps(false);
  EXPECT_EQ(battleWindow->_Attacker->combatSteps, forceSteps);
  EXPECT_EQ(battleWindow->_Defender->combatSteps, enemySteps);
  std::string forceCount = CountOnCounter(force), enemyCount = CountOnCounter(enemy);
  ASSERT_FALSE(forceCount.empty());
  ASSERT_FALSE(enemyCount.empty());
  MarengoShot("6_battle.png");
  // Two sixes: a result that costs both sides steps at these odds.
  test_support::ScriptRolls({6, 6});
  Click(battleWindow->_Dice);
  Step(5);
  ASSERT_EQ(battle->dieRoll1, 6);
  ASSERT_EQ(battle->dieRoll2, 6);
  int forceLoss = battle->StepLoss(SideType::ProFrench), enemyLoss = battle->StepLoss(SideType::AntiFrench);
  ASSERT_GT(forceLoss + enemyLoss, 0);
  // The result shown: the dice and each side's losses beside its steps.
  EXPECT_TRUE(battleWindow->_Result->_DicePanel->ActiveInHierarchy());
  EXPECT_EQ(battleWindow->_Attacker->_CombatLoss->Object()->ActiveSelf(), forceLoss > 0);
  EXPECT_EQ(battleWindow->_Defender->_CombatLoss->Object()->ActiveSelf(), enemyLoss > 0);
  if (forceLoss > 0) {
    EXPECT_EQ(battleWindow->_Attacker->_CombatLoss->text, "-" + std::to_string(forceLoss));
  }
  if (enemyLoss > 0) {
    EXPECT_EQ(battleWindow->_Defender->_CombatLoss->text, "-" + std::to_string(enemyLoss));
  }
  EXPECT_TRUE(battleWindow->Shown(battleWindow->_Next));
  MarengoShot("7_battle_rolled.png");
  PlayTheBattlePhase(battleWindow, lossWindow);
  if (HasFatalFailure()) return;
  // The French lost infantry or cavalry: their person chose which.
  EXPECT_GE(lossWindowsAnswered, 1);
  CloseWindows();
  MarengoShot("9_after_the_battle.png");
  // The losses taken: fewer steps, and the counters read fewer units.
  EXPECT_EQ(force->CombatSteps(false), forceSteps - forceLoss);
  EXPECT_EQ(enemy->CombatSteps(false), enemySteps - enemyLoss);
  if (forceLoss > 0) {
    EXPECT_NE(CountOnCounter(force), forceCount);
  }
  if (enemyLoss > 0 && enemy->CombatSteps(false) > 0) {
    EXPECT_NE(CountOnCounter(enemy), enemyCount);
  }

  // The event log by its button: the round's losses in its row; away by Escape.
  auto logButton = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelEvents>(scene.hud->Object());
  ASSERT_FALSE(logButton.empty());
  Click(logButton.front()->Object()->GetComponent<UIButton>());
  Step(5);
  auto* log = scene.hud->GetWindow<LogViewController>();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(scene.hud->CurrentWindow(), log) << "the event log did not open";
  // Each side's losses of the round as its row reads them: the steps first, French first.
  std::vector<std::pair<std::string, std::string>> lossesShown;
  for (EventLogViewEntity* row : log->_EventList->Rows()) {
    if (!row->Object()->ActiveSelf()) continue;
    for (auto* round :
         engine::SceneObjectExtensions::GetComponentsInChildren<EventLogLandBattleComponent>(row->Object()))
      if (round->Object()->ActiveInHierarchy() && round->battle && round->battle->defenseHexNumber == enemyHex)
        lossesShown.emplace_back(round->lossesSide1->text, round->lossesSide2->text);
  }
  ASSERT_FALSE(lossesShown.empty()) << "the battle's round is not in the event log";
  auto reads = [](const std::string& shown, int steps) {
    return steps == 0 ? shown == L::Str("NoLoss")
                      : shown.rfind("-" + std::to_string(steps) + " " + L::Str("Force_SP"), 0) == 0;
  };
  bool rolledRoundShown = false;
  for (const auto& [french, austrian] : lossesShown)
    rolledRoundShown = rolledRoundShown || (reads(french, forceLoss) && reads(austrian, enemyLoss));
  EXPECT_TRUE(rolledRoundShown) << lossesShown.front().first << " / " << lossesShown.front().second;
  MarengoShot("10_event_log.png");
  CloseWindows();
  int forceHex = force->hexNumber();
  int stepsKept = force->CombatSteps(false);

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
  MarengoShot("11_rename.png");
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
  MarengoShot("12_saved_games.png");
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
  EXPECT_EQ(loaded->hexNumber(), forceHex);
  EXPECT_EQ(loaded->CombatSteps(false), stepsKept);
  MarengoShot("13_loaded.png");
}

// Marengo's map of Europe prints no port or sea-area boxes: the game keeps the boxes for fleets, but
// none is drawn by Genoa, nor found under the pointer where it lies, nor pushes a name aside.
TEST_F(MarengoWindowTest, MarengosMapDrawsNoPortOrSeaBoxes) {
  StartAGame(false, "");
  if (HasFatalFailure()) return;
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
  for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
  for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  auto grid = GD::map();
  ASSERT_FALSE(grid->displayPortBoxes);
  auto* ports = dynamic_cast<PortsView*>(SceneViews::PortsView().get());
  ASSERT_NE(ports, nullptr);
  PortCellView* genoa = ports->Cell("Genoa");
  ASSERT_NE(genoa, nullptr) << "the game makes the boxes of every map";
  Map()->CenterOnHex(grid->GetHexFromName("Genoa"));
  Step(10);
  // The box lies a little south of its port, in the lower part of the window.
  auto box = Pixel(genoa->WorldPosition());
  ASSERT_TRUE(box);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->Window(), &w, &h);
  ASSERT_TRUE(box->x > w / 5 && box->x < w * 4 / 5 && box->y > h / 4 && box->y < h * 9 / 10) << box->x << "," << box->y;
  window_events::ReferenceShot(*window, "marengo/genoa_without_boxes.png");
  int boxes = 0;
  for (const auto& item : engine::CollectFrame(engine::MainCamera()))
    if (item.mesh && item.mesh->name == "NavalAreaBox") ++boxes;
  EXPECT_EQ(boxes, 0);
  EXPECT_TRUE(ports->TargetMapPieceContainers(genoa->WorldPosition()).empty());
}

}  // namespace
}  // namespace menu_window_test
