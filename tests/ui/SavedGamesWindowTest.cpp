// The saved games in a real window, as a person uses them: from the main menu to the list, a saved game loaded by
// mouse and by keyboard, the scenario information walked tab by tab, and the options of a new game toggled.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "channels/ScenarioLoadEvent.h"
#include "game/GameData.h"
#include "hud/HUDStatusWidgets.h"
#include "infra/PathUtil.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "support/TestSupport.h"
#include "ui/DrawnTooltip.h"
#include "ui/MainMenuWindowFixture.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIGameMessageBox.h"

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
    // The same game as the game itself writes it under a name, in a slot.
    for (const auto& [slot, name] : {std::pair{1, "Le matin"}, std::pair{3, "Le soir"}}) {
      GD::shared()->saveSlot1P = slot;
      GD::shared()->nickName = name;
      written[slot] = GD::shared()->ToXML(true);
    }
  }
  std::map<int, std::string> written;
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

// The rename/copy dialog answers a person's clicks and keys: its buttons are pressed where they are
// drawn, the press and release arriving in one frame or apart, and Return in the field renames.
class RenameCopyWindowTest : public SavedGamesWindowTest {
 protected:
  SavedGameRenameDuplicateWindow* Dialog() const {
    auto dialogs = engine::SceneObjectExtensions::GetComponentsInChildren<SavedGameRenameDuplicateWindow>(
        scene.savedGames->Object());
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  static UIButton* ButtonIn(SavedGameRenameDuplicateWindow* dialog, const std::string& name) {
    if (!dialog) return nullptr;
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(dialog->Object()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  UIButton* DialogButton(const char* name) const { return ButtonIn(Dialog(), name); }
  UIInputField* Field() const { return Dialog() ? Dialog()->_InputField.Get() : nullptr; }
  void OpenSavedGames() {
    Act(ButtonOf(scene.mainMenu->_SavedGamesButton), true);
    Step(3);
    ASSERT_TRUE(scene.savedGames->isVisible());
  }
  // The dialog of the row of that slot, opened by its copy button, with the name typed into its field
  // (at the click, inside what the field held).
  void OpenDialogOf(int slot, const std::string& name) {
    UILoadGameEntity* row = nullptr;
    for (auto* each : ShownRows())
      if (each->savedGame()->slotNumber == slot) row = each;
    ASSERT_NE(row, nullptr) << slot;
    Click(ButtonOf(row->_Duplicate));
    Step(3);
    ASSERT_TRUE(Dialog() && Dialog()->isVisible());
    ASSERT_NE(Field(), nullptr);
    Step();
    ASSERT_TRUE(window_events::ClickControl(window->Window(), Field()));
    Step(2);
    window_events::Type(window->Window(), name);
    EXPECT_NE(Field()->text.find(name), std::string::npos) << Field()->text;
  }
  void QuickClickOn(UIButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_GT(button->drawnWidth, 0) << button->Object()->Name() << " was never drawn";
    window_events::QuickClick(window->Window(), button->drawnX + button->drawnWidth / 2,
                              button->drawnY + button->drawnHeight / 2);
  }
  std::map<int, std::string> NickNames() const {
    std::map<int, std::string> names;
    for (const auto& save : FileManager::ListOfSavedGames(GameType::Solo, false))
      names[save->slotNumber] = save->nickName;
    return names;
  }
};

TEST_F(RenameCopyWindowTest, ACopyIsWrittenUnderTheTypedNameByAQuickClick) {
  OpenSavedGames();
  OpenDialogOf(2, "Avant Austerlitz");
  window_events::Shot(*window, "saved/10_rename_copy_typed.png");
  QuickClickOn(DialogButton("Duplicate"));
  Step(3);
  EXPECT_FALSE(Dialog()->isVisible());
  auto names = NickNames();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1], "");
  EXPECT_EQ(names[2], "");
  int copy = 0;
  for (const auto& [slot, name] : names)
    if (slot != 1 && slot != 2) copy = slot;
  EXPECT_EQ(names[copy], "Avant Austerlitz");
  // The list was refilled with the copy.
  EXPECT_EQ(ShownRows().size(), 3u);
  window_events::Shot(*window, "saved/11_after_copy.png");
}

// The dialog's buttons ask for their tooltips above, where the name field lies: each tooltip, reached
// by the pointer, leaves the field, the three buttons and the dialog's frame readable.
TEST_F(RenameCopyWindowTest, TheButtonsTooltipsCoverNeitherTheNameFieldNorTheButtonsNorTheFrame) {
  OpenSavedGames();
  OpenDialogOf(2, "Avant Austerlitz");
  std::vector<UIButton*> buttons = {DialogButton("Rename"), DialogButton("Duplicate"), DialogButton("Cancel")};
  for (UIButton* button : buttons) ASSERT_TRUE(button && button->drawnWidth > 0);
  ASSERT_GT(Field()->drawnWidth, 0) << "the field was never drawn";
  auto* panel = Dialog()->Object()->GetComponent<UIPanel>();
  ASSERT_TRUE(panel && panel->windowWidth > 0);
  const drawn_tooltip::Rect frame{panel->windowX, panel->windowY, panel->windowX + panel->windowWidth,
                                  panel->windowY + panel->windowHeight};
  for (UIButton* hovered : buttons) {
    SCOPED_TRACE(hovered->Object()->Name());
    SDL_WarpMouseInWindow(window->Window(), int(hovered->drawnX + hovered->drawnWidth / 2),
                          int(hovered->drawnY + hovered->drawnHeight / 2));
    Step(40);
    window_events::Shot(*window, "saved/12_rename_tooltip_" + hovered->Object()->Name() + ".png");
    auto tooltip = drawn_tooltip::Shown();
    ASSERT_TRUE(tooltip) << "no tooltip drawn";
    EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, drawn_tooltip::DrawnRect(*Field()))) << "over the name field";
    // Wholly inside the dialog or wholly outside it: across its edge the tooltip hid the frame.
    const drawn_tooltip::Rect& t = *tooltip;
    bool inside = t.x0 >= frame.x0 && t.x1 <= frame.x1 && t.y0 >= frame.y0 && t.y1 <= frame.y1;
    EXPECT_TRUE(inside || !drawn_tooltip::Overlap(t, frame))
        << "across the dialog's edge: " << t.x0 << ", " << t.y0 << " - " << t.x1 << ", " << t.y1 << " over " << frame.x0
        << ", " << frame.y0 << " - " << frame.x1 << ", " << frame.y1;
    for (UIButton* button : buttons)
      EXPECT_FALSE(drawn_tooltip::Overlap(*tooltip, drawn_tooltip::DrawnRect(*button)))
          << "over " << button->Object()->Name();
  }
}

// The dialog's title names both things it does, as its buttons do: it renames the game or copies it.
TEST_F(RenameCopyWindowTest, TheTitleNamesBothTheRenameAndTheCopy) {
  OpenSavedGames();
  OpenDialogOf(2, "Avant Austerlitz");
  UITextLabel* title = nullptr;
  for (auto* label : engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Dialog()->Object()))
    if (label->Object()->Name() == "Title") title = label;
  ASSERT_NE(title, nullptr);
  auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
  };
  for (const char* name : {"Rename", "Duplicate"}) {
    UIButton* button = DialogButton(name);
    ASSERT_TRUE(button && !button->caption.empty()) << name;
    EXPECT_NE(lower(title->text).find(lower(button->caption)), std::string::npos)
        << "the title \"" << title->text << "\" does not name \"" << button->caption << "\"";
  }
  EXPECT_NE(title->text, DialogButton("Rename")->caption) << "the title names the rename alone";
}

TEST_F(RenameCopyWindowTest, ASaveIsRenamedByAClickAndByReturnAndCancelKeepsItsName) {
  OpenSavedGames();
  OpenDialogOf(1, "Le matin");
  Click(DialogButton("Rename"));
  Step(3);
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(NickNames()[1], "Le matin");

  OpenDialogOf(2, "Le soir");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(NickNames()[2], "Le soir");

  OpenDialogOf(2, "perdu");
  QuickClickOn(DialogButton("Cancel"));
  Step(3);
  EXPECT_FALSE(Dialog()->isVisible());
  auto names = NickNames();
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names[2], "Le soir");
}

// A save renamed, and a copy named, from the list: each file is the one the game writes for that game
// under that name, not a document rewritten in another layout.
TEST_F(RenameCopyWindowTest, ARenamedSaveAndANamedCopyAreTheFilesTheGameWrites) {
  std::optional<std::string> untouched = PathUtil::ReadFile(FileManager::PathForSaveSlot(2));
  ASSERT_TRUE(untouched);
  OpenSavedGames();
  OpenDialogOf(1, "Le matin");
  Click(DialogButton("Rename"));
  Step(3);
  ASSERT_EQ(NickNames()[1], "Le matin");
  std::optional<std::string> renamed = PathUtil::ReadFile(FileManager::PathForSaveSlot(1));
  ASSERT_TRUE(renamed);
  EXPECT_EQ(*renamed, written[1]);

  OpenDialogOf(2, "Le soir");
  Click(DialogButton("Duplicate"));
  Step(3);
  ASSERT_EQ(NickNames()[3], "Le soir");
  std::optional<std::string> copy = PathUtil::ReadFile(FileManager::PathForSaveSlot(3));
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, written[3]);
  // The slot copied from is left as it was.
  EXPECT_EQ(PathUtil::ReadFile(FileManager::PathForSaveSlot(2)), untouched);
}

// From the game's menu: the game being played is saved under a typed name, and copied under another
// while it keeps its own.
TEST_F(RenameCopyWindowTest, TheGameBeingPlayedIsSavedUnderANameAndCopiedFromItsMenu) {
  StartAGame(true, "");
  auto* dialog = scene.hud->GetSubWindow<SavedGameRenameDuplicateWindow>();
  ASSERT_NE(dialog, nullptr);
  // The field offers the game's current name; a click into it takes it whole, to be typed over.
  std::string offered;
  auto openDialog = [&](const std::string& name) {
    OpenInGameMenu();
    Click(InGameMenuButton("RenameDuplicate"));
    Step(3);
    ASSERT_TRUE(dialog->isVisible());
    Step();
    offered = dialog->_InputField->text;
    ASSERT_TRUE(window_events::ClickControl(window->Window(), dialog->_InputField.Get()));
    Step(2);
    window_events::Type(window->Window(), name);
    Step(2);
    EXPECT_EQ(dialog->_InputField->text, name);
  };
  auto buttonOf = [&](const char* name) { return ButtonIn(dialog, name); };
  int slot = GD::shared()->saveSlot1P;
  ASSERT_GE(slot, 1);
  UIGameMessageBox* box = scene.hud->_GameMessageBox.Get();
  ASSERT_NE(box, nullptr);

  // A game never named goes by its scenario's title.
  openDialog("Ma campagne");
  EXPECT_EQ(offered, hooks::Core(GD::scenario().get())->DisplayTitle());
  EXPECT_FALSE(offered.empty());
  window_events::Shot(*window, "saved/12_rename_in_game.png");
  QuickClickOn(buttonOf("Rename"));
  Step(3);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(GD::shared()->nickName, "Ma campagne");
  EXPECT_EQ(NickNames()[slot], "Ma campagne");

  openDialog("B");
  EXPECT_EQ(offered, "Ma campagne");
  EXPECT_FALSE(box->isVisible());
  Click(buttonOf("Duplicate"));
  Step(3);
  EXPECT_FALSE(dialog->isVisible());
  // The copy is out of sight from the game: a word says it was made, and under which name.
  ASSERT_TRUE(box->isVisible());
  ASSERT_NE(box->_Message.Get(), nullptr);
  EXPECT_NE(box->_Message->text.find(L::Str("RenameDuplicate_Copied")), std::string::npos) << box->_Message->text;
  EXPECT_NE(box->_Message->text.find("B"), std::string::npos) << box->_Message->text;
  window_events::Shot(*window, "saved/13_copied_in_game.png");
  Click(box->_ValidateBtn->Object()->GetComponent<UIButton>());
  Step(3);
  EXPECT_FALSE(box->isVisible());
  auto names = NickNames();
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names[slot], "Ma campagne");
  EXPECT_EQ(GD::shared()->nickName, "Ma campagne");
  int copies = 0;
  for (const auto& [each, name] : names)
    if (each != slot && name.find('B') != std::string::npos) ++copies;
  EXPECT_EQ(copies, 1);

  // Leaving the game: the loading screen says the game is left, not prepared.
  OpenInGameMenu();
  Click(InGameMenuButton("QuitToMenu"));
  ASSERT_TRUE(scene.loading->isVisible());
  ASSERT_NE(scene.loading->_Title.Get(), nullptr);
  auto* heading = scene.loading->_Title->Object()->GetComponent<UITextLabel>();
  EXPECT_EQ(heading->text, L::Str("Unloading_Title"));
  EXPECT_NE(heading->text, L::Str("Loading_Title"));
  // Neither on the loading screen nor on the menu does the left game's banner stay.
  ASSERT_NE(scene.hud->_StepIndicator.Get(), nullptr);
  EXPECT_FALSE(scene.hud->_StepIndicator->isVisible());
  window_events::Shot(*window, "saved/13_leaving.png");
  for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
  ASSERT_TRUE(scene.mainMenu->isVisible());
  Step(3);
  EXPECT_FALSE(scene.hud->_StepIndicator->isVisible());
  window_events::Shot(*window, "saved/14_menu_after_leaving.png");
  Act(ButtonOf(scene.mainMenu->_SavedGamesButton), true);
  Step(3);
  EXPECT_TRUE(scene.savedGames->isVisible());
  EXPECT_FALSE(scene.hud->_StepIndicator->isVisible());
  window_events::Shot(*window, "saved/15_saved_games_after_leaving.png");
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
