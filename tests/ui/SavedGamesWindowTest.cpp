// The saved games in a real window, as a person uses them: from the main menu to the list, a saved game loaded by
// mouse and by keyboard, the scenario information walked tab by tab, and the options of a new game toggled.
#include "channels/ScenarioLoadEvent.h"
#include "game/GameData.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "support/TestSupport.h"
#include "ui/MainMenuWindowFixture.h"

namespace {

class SavedGamesWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  // Two saves of a game of one player taking both sides: the newer one is the one loaded.
  void BeforeScene() override {
    GD::NewGame(ScenarioTitle::Austerlitz);
    std::string xml = GD::shared()->ToXML(true);
    ASSERT_EQ(FileManager::SaveGameData(1, xml), SaveFileResult::Written);
    ASSERT_EQ(FileManager::SaveGameData(2, xml), SaveFileResult::Written);
    std::filesystem::last_write_time(FileManager::PathForSaveSlot(1),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(30));
  }
  void SavedShot(const std::string& name) { window_events::Shot(*window, "saved/" + name); }
  std::vector<UILoadGameEntity*> ShownRows() const {
    std::vector<UILoadGameEntity*> shown;
    for (auto* row : scene.savedGames->Rows())
      if (row->Object()->ActiveSelf()) shown.push_back(row);
    return shown;
  }

  void LoadTheNewestSave(bool mouse, bool shots) {
    ASSERT_TRUE(scene.mainMenu->isVisible());
    Act(ButtonOf(scene.mainMenu->_SavedGamesButton), mouse);
    Step(3);
    ASSERT_TRUE(scene.savedGames->isVisible());
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->savedGame()->slotNumber, 2);
    if (shots) SavedShot("1_saved_games.png");
    Act(ButtonOf(rows[0]->_Load), mouse);
    ASSERT_TRUE(scene.loading->isVisible() || Begun());
    if (shots) {
      Step(6);
      SavedShot("2_loading.png");
    }
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
    EXPECT_FALSE(scene.loading->isVisible());
    EXPECT_EQ(GD::scenario()->title, ScenarioTitle::Austerlitz);
  }
};

TEST_F(SavedGamesWindowTest, APersonLoadsASavedGameByMouseAndWalksTheScenarioInformation) {
  LoadTheNewestSave(true, true);
  SavedShot("3_game.png");
  // The command panel's date opens the scenario information.
  auto infos = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelScenarioInfos>(scene.hud->Object());
  ASSERT_FALSE(infos.empty());
  if (!scene.scenarioInfo->isVisible()) {
    while (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    Click(infos.front()->Object()->GetComponent<UIButton>());
    Step(3);
  }
  ASSERT_TRUE(scene.scenarioInfo->isVisible());
  const std::pair<InterfaceRef<ScenarioInfoCommand> ScenarioInfoViewController::*, const char*> tabs[] = {
      {&ScenarioInfoViewController::_HistoricalCommand, "5_info_history.png"},
      {&ScenarioInfoViewController::_VictoryCommand, "6_info_victory.png"},
      {&ScenarioInfoViewController::_InfoCommand, "4_info_rules.png"}};
  for (const auto& [command, shot] : tabs) {
    ScenarioInfoCommand* tab = (scene.scenarioInfo->*command).Get();
    ASSERT_NE(tab, nullptr);
    Click(tab->_Button.Get());
    Step(3);
    EXPECT_EQ(scene.scenarioInfo->mode(), tab->type);
    SavedShot(shot);
  }
  // The options chosen for the game, read-only now.
  Click(scene.scenarioInfo->_OptionCommand->_Button.Get());
  Step(3);
  auto* options = scene.hud->GetSubWindow<ScenarioOptionViewController>();
  ASSERT_TRUE(options && options->isVisible());
  SavedShot("7_info_options.png");
}

TEST_F(SavedGamesWindowTest, APersonLoadsASavedGameByKeyboardAlone) { LoadTheNewestSave(false, false); }

// A save cut short (a full disk, a copy broken off) is chosen by mouse: the person is told which
// save cannot be read and stays in the saved-games window, and the game in memory is as it was.
TEST_F(SavedGamesWindowTest, ATruncatedSaveChosenByMouseIsReportedAndTheGameInMemoryStaysAsItWas) {
  std::string whole = test_support::ReadText(FileManager::PathForSaveSlot(2));
  ASSERT_GT(whole.size(), 200u);
  test_support::WriteText(FileManager::PathForSaveSlot(3), whole.substr(0, whole.size() / 2));
  Click(ButtonOf(scene.mainMenu->_SavedGamesButton));
  Step(3);
  ASSERT_TRUE(scene.savedGames->isVisible());
  // A game held in memory while the list is open.
  ASSERT_TRUE(GD::LoadGame(1));
  auto scenario = GD::scenario();
  const std::string before = GD::shared()->ToXML(false);
  auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[0]->savedGame()->slotNumber, 3) << "the newest save comes first";

  Click(ButtonOf(rows[0]->_Load));
  for (int i = 0; i < 10 && !scene.savedGames->isVisible(); ++i) Step();
  Step(3);

  EXPECT_TRUE(scene.savedGames->isVisible());
  EXPECT_FALSE(scene.loading->isVisible());
  auto* box = scene.hud->_GameMessageBox.Get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  ASSERT_NE(box->_Message.Get(), nullptr);
  EXPECT_NE(box->_Message->text.find("3-GameData.xml"), std::string::npos) << box->_Message->text;
  SavedShot("10_damaged_save.png");
  EXPECT_EQ(GD::scenario(), scenario);
  EXPECT_EQ(GD::shared()->ToXML(false), before);
  // Nothing starts later either.
  Step(60);
  EXPECT_FALSE(Begun());
  EXPECT_EQ(GD::shared()->ToXML(false), before);
  // The person closes the message and is back in the list.
  Click(box->_ValidateBtn->Object()->GetComponent<UIButton>());
  Step(3);
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(scene.savedGames->isVisible());
}

TEST_F(SavedGamesWindowTest, APersonTogglesAnOptionOfANewGame) {
  Act(ButtonOf(scene.mainMenu->_NewGameButton), true);
  Step(2);
  ASSERT_TRUE(scene.newGame->isVisible());
  // A scenario that has options.
  UIScenarioEntry* withOptions = nullptr;
  for (auto* row : scene.newGame->Rows())
    if (row->_Scenario && row->_Scenario->AreOptionsAvailableForThisScenario()) {
      withOptions = row;
      break;
    }
  ASSERT_NE(withOptions, nullptr);
  Click(withOptions->_Image.Get());
  Step(2);
  Click(ButtonOf(scene.newGame->_ButtonOptions));
  Step(3);
  auto* options = scene.hud->GetSubWindow<ScenarioOptionViewController>();
  ASSERT_TRUE(options && options->isVisible());
  SavedShot("8_options_before.png");
  auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioOptionEntry>(options->Object());
  ScenarioOptionEntry* first = nullptr;
  for (auto* row : rows)
    if (row->Object()->ActiveSelf() && row->_Toggle && row->_Toggle->Object()->ActiveSelf()) {
      first = row;
      break;
    }
  ASSERT_NE(first, nullptr);
  bool before = first->_Toggle->isOn();
  auto* graphic = first->_Toggle->Object()->GetComponent<UIToggleGraphic>();
  ASSERT_TRUE(window_events::ClickControl(window->Window(), graphic));
  Step(3);
  EXPECT_NE(first->_Toggle->isOn(), before);
  auto scenario = GE::GetOrCreate<ScenarioLoadEvent>()->scenario();
  ASSERT_NE(scenario, nullptr);
  EXPECT_EQ(scenario->options.contains(first->GetOption()->name), !before);
  SavedShot("9_options_after.png");
}

}  // namespace
