// A tutorial played headless through the game's own menu scene: started from the rulebook's
// tutorial button, its position loaded by the loading screen, its steps shown by the HUD's panels,
// Next pressed on the shown panel, the game's channels raised as the windows raise them, the dice
// scripted.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "help/RulePageViewController.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDStatusWidgets.h"
#include "hud/commands/ContextMenuLandRows.h"
#include "infra/LocalizeManager.h"
#include "persistence/FileManager.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "screens/MainMenuFixture.h"
#include "support/TestSupport.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/LinkHandlers.h"
#include "widgets/UIButtonActions.h"

namespace tutorial_test {

// Where the panels ask the camera to go.
class RecordingFocus : public IMapFocus {
 public:
  void CenterOnSeaArea(SeaAreaName) override {}
  void CenterOnHex(int hexNumber) override { hexes.push_back(hexNumber); }
  std::vector<int> hexes;
};

// Counts the games written while it lives; a tutorial writes none.
struct SaveCounter {
  SaveCounter() {
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++count;
      return SaveFileResult::Written;
    });
  }
  ~SaveCounter() { FileManager::ForTests::SetSaveSink(nullptr); }
  int count = 0;
};

class TutorialPlayTest : public menus_test::MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    // The shipped positions and texts: the steps are read as a player reads them.
    std::string shipped = std::string(PELLMOOR_TEST_FIXTURES) + "/../../assets/resources";
    std::string resources = Documents() + "/assets/resources";
    std::filesystem::create_directories(resources + "/Tuto/Data");
    std::filesystem::copy(shipped + "/Tuto/Data", resources + "/Tuto/Data",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(shipped + "/Translations.txt", resources + "/Translations.txt",
                               std::filesystem::copy_options::overwrite_existing);
    test_support::WriteText(Documents() + "/assets/bundles/sounds/SND_UI_Click1.wav", "RIFF");
    // The counters the game draws, as its start-up registers them.
    CounterTemplates::Register();
    Build();
    L::SetLocale(Language::English);
    IMapFocus::Register(focus);
  }

  // --- Starting ---------------------------------------------------------------------------------
  // Presses the tutorial's button in the rulebook opened from the main menu, then runs frames until
  // its first step is announced; false when it is not within the frames a loading takes.
  bool Start(ScenarioTitle title) {
    scene.mainMenu->GoToRules();
    Step();
    auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<RuleSectionButton>(scene.rulebook->Object());
    auto button = std::find_if(buttons.begin(), buttons.end(),
                               [title](RuleSectionButton* b) { return b->scenarioTitle == title; });
    if (button == buttons.end()) return false;
    (*button)->GoToRule();
    for (int i = 0; i < 400 && !Channel()->isActive(); ++i) Step();
    // The HUD of a running game: the command panel, the map, the blocked interface.
    Step(2);
    return Channel()->isActive();
  }
  // Runs frames until the tutorial has ended and its game has been left for the main menu.
  bool StepUntilMainMenu(int limit = 400) {
    for (int i = 0; i < limit && !(scene.mainMenu->isVisible() && !GD::scenario()); ++i) Step();
    return scene.mainMenu->isVisible() && !GD::scenario();
  }

  // --- Reading ----------------------------------------------------------------------------------
  static std::shared_ptr<TutorialGameEvent> Channel() { return GE::GetOrCreate<TutorialGameEvent>(); }
  static TutorialStepType Kind() {
    auto step = Channel()->GetCurrentStep();
    return step ? step->stepID : TutorialStepType::None;
  }
  static bool Required() {
    auto step = Channel()->GetCurrentStep();
    return step && step->requiredAction;
  }
  std::vector<TutorialBaseComponent*> Panels() const {
    return engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(scene.hud->Object());
  }
  std::vector<TutorialBaseComponent*> ShownPanels() const {
    std::vector<TutorialBaseComponent*> shown;
    for (auto* panel : Panels())
      if (panel->isShown()) shown.push_back(panel);
    return shown;
  }
  // The one panel shown, or null when none or several are.
  TutorialBaseComponent* Shown() const {
    auto shown = ShownPanels();
    return shown.size() == 1 ? shown.front() : nullptr;
  }
  template <class Panel>
  Panel* ShownAs() const {
    return dynamic_cast<Panel*>(Shown());
  }
  bool NextShown() const {
    TutorialBaseComponent* panel = Shown();
    return panel && panel->_Target && panel->_Target->Object()->ActiveSelf();
  }
  bool Granted(HUDAuthorizationType kind) const {
    const auto& list = scene.hud->authorizedActions();
    return std::find(list.begin(), list.end(), kind) != list.end();
  }
  static std::shared_ptr<LandForce> Force(const std::string& nickName) { return GD::GetForce(std::optional(nickName)); }
  // Whether the counter of the force is drawn with its ring.
  bool Ringed(const std::string& nickName) const {
    auto force = Force(nickName);
    auto grids = engine::SceneObjectExtensions::FindComponentsInScene<HexGridView>(true);
    HexGridView* grid = grids.empty() ? nullptr : grids.front();
    MapPieceForce* piece = force && grid ? grid->GetMapPiece(force) : nullptr;
    MapPieceUIForce* ui = piece ? piece->GetUI() : nullptr;
    return ui && ui->IsSelected();
  }

  // The panel of the current step is the one shown, with the step's text, and its Next button
  // shows exactly when the step asks for no action.
  void ExpectPanelOfTheStep() const {
    TutorialBaseComponent* panel = Shown();
    ASSERT_NE(panel, nullptr) << "not exactly one panel shown";
    EXPECT_EQ(panel->_stepID, Kind());
    auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(panel->Object());
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front()->text, Channel()->GetCurrentStep()->text);
    EXPECT_EQ(labels.front()->text.find("Tutorial_"), std::string::npos) << "untranslated step text";
    EXPECT_EQ(NextShown(), !Required());
  }

  // --- Acting -----------------------------------------------------------------------------------
  // Presses the shown panel's Next button as a click would; false when no Next is shown.
  bool PressNext() {
    if (!NextShown()) return false;
    Shown()->_Target->Click();
    Step();
    return true;
  }
  // Presses Next on every step until the current one requires an action or the tutorial ends,
  // checking each step on the way; the kinds passed, in order.
  std::vector<TutorialStepType> NextUntilAction() {
    std::vector<TutorialStepType> passed;
    while (Channel()->isActive() && !Required()) {
      passed.push_back(Kind());
      ExpectPanelOfTheStep();
      if (!PressNext()) break;
    }
    return passed;
  }
  HexGridView* Grid() const {
    auto grids = engine::SceneObjectExtensions::FindComponentsInScene<HexGridView>(true);
    return grids.empty() ? nullptr : grids.front();
  }
  // The player drops the force's counter on the hex, as a drag on the map ends on a hex view.
  void MoveByPlayer(const std::shared_ptr<LandForce>& force, int hex) {
    ASSERT_NE(force, nullptr);
    MapPieceForce* piece = Grid() ? Grid()->GetMapPiece(force) : nullptr;
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->GetUI(), nullptr);
    MoveManager::MoveOnMapByPlayer(piece->GetUI(), GD::mapView()->GetOrCreateHexCellView(hex));
    Step();
  }
  // The hexes the force may be dropped on this phase with exactly that move status.
  static std::vector<int> MovesWith(const std::shared_ptr<LandForce>& force, CellMoveStatusType status) {
    std::vector<int> hexes;
    for (const auto& option : force->ReachableHexesByLandMovement(true, false, true))
      if (option->hex != force->hexNumber() && option->status == status &&
          MoveManager::IsValidMove(option->status, *force))
        hexes.push_back(option->hex);
    return hexes;
  }
  static std::vector<int> PlainMoves(const std::shared_ptr<LandForce>& force) {
    return MovesWith(force, CellMoveStatusType::MoveOK);
  }
  // A click on the hex's view: the selection of its top counter, and the map menu.
  void ClickHex(int hex) {
    HexCellView* view = Grid() ? Grid()->CellView(hex) : nullptr;
    ASSERT_NE(view, nullptr);
    view->OnPointerClick();
    Step();
  }
  bool SelectorRunning() const {
    auto view = GD::mapView();
    auto selector = view ? view->MapSelector_() : nullptr;
    return selector && selector->Started();
  }
  // The row of the map menu opened on the force's hex, bound to the force and offered; null when not.
  template <class Row>
  Row* MenuRow(const std::shared_ptr<LandForce>& force) {
    if (!force) return nullptr;
    auto cell = GD::mapView()->GetOrCreateHexCellView(force->hexNumber());
    scene.hud->ShowContextualMenu(dynamic_cast<IMapPieceContainer*>(cell.get()), false);
    Step();
    HUDContextMenuMap* menu = scene.hud->ContextMenu();
    if (!menu) return nullptr;
    for (Row* row : engine::SceneObjectExtensions::GetComponentsInChildren<Row>(menu->Object()))
      if (row->offered() && row->Force() == force) return row;
    return nullptr;
  }
  template <class B>
  B* Command() const {
    HUDCommandPanel* panel = scene.hud->_CommandPanel.Get();
    return panel ? panel->GetCommandPanelButton<B>() : nullptr;
  }
  // A press and release of the command panel's button; false when it refuses presses.
  template <class B>
  bool PressCommand() {
    B* button = Command<B>();
    if (!button || !button->isEnabled()) return false;
    button->OnPointerDown();
    button->OnPointerUp(false);
    Step();
    return true;
  }
  // The Continue button of the turn's new-turn window; false when that window is not shown.
  bool CloseNewTurnWindow() {
    auto* window = dynamic_cast<NewTurnViewController*>(scene.hud->CurrentWindow());
    if (!window) return false;
    auto buttons =
        engine::SceneObjectExtensions::GetComponentsInChildren<UIButtonCloseViewController>(window->Object());
    if (buttons.empty()) return false;
    buttons.front()->OnAction();
    Step();
    return true;
  }
  void ExpectLeftForTheMainMenu(const SaveCounter& saves) {
    EXPECT_FALSE(Channel()->isActive());
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_TRUE(scene.hud->authorizedActions().empty());
    EXPECT_TRUE(StepUntilMainMenu());
    EXPECT_EQ(saves.count, 0);
  }
  static void Dice(std::vector<int> rolls) { test_support::ScriptRolls(std::move(rolls)); }

  std::shared_ptr<RecordingFocus> focus = std::make_shared<RecordingFocus>();
};

}  // namespace tutorial_test
