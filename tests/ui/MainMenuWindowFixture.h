// The road from the main menu into a game, in a real window: the fixture of the window tests that start a
// game as a person does.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "infra/AssetManager.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "phases/NextPhaseCommand.h"
#include "scenes/MainMenuScene.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "screens/menus/TitleScreen.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "ui/FrenchTranslations.h"
#include "ui/WindowControls.h"
#include "ui/WindowEvents.h"
#include "view/AnimationManager.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace menu_window_test {

class MainMenuWindowTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    window_events::ForgetWindowState();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    BeforeScene();
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    ASSERT_NE(backend, nullptr);
    window = backend.get();
    window_events::UseFrameClock(*window);
    engine::Engine::Instance().SetBackend(std::move(backend));
    if (followSettings) engine::InstallSdlWindowMode(window->Window());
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
  // What a test sets up before the window opens and the scene is built.
  virtual void BeforeScene() {}

  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "menu/" + name); }
  void Click(UIButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_GT(button->drawnWidth, 0) << button->Object()->Name() << " was never drawn";
    window_events::Click(window->Window(), button->drawnX + button->drawnWidth / 2,
                         button->drawnY + button->drawnHeight / 2);
  }
  // Tab until the button has the focus, then Enter: what a person without a mouse does.
  void Press(UIButton* button) {
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 80 && !UINavigation::Instance().IsFocused(button); ++i)
      window_events::Key(window->Window(), SDL_SCANCODE_TAB);
    ASSERT_TRUE(UINavigation::Instance().IsFocused(button)) << button->Object()->Name();
    window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  }
  void Act(UIButton* button, bool mouse) { mouse ? Click(button) : Press(button); }
  static UIButton* ButtonOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  InGameMenuViewController* InGameMenu() const {
    auto menus = engine::SceneObjectExtensions::GetComponentsInChildren<InGameMenuViewController>(scene.hud->Object());
    return menus.empty() ? nullptr : menus.front();
  }
  UIButton* InGameMenuButton(const char* name) const {
    auto* menu = InGameMenu();
    auto* object = menu ? menu->Object()->FindChild(name) : nullptr;
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  // Escape until the in-game menu shows, as a person leaving the game does.
  void OpenInGameMenu() {
    for (int i = 0; i < 6 && !InGameMenu()->isVisible(); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    ASSERT_TRUE(InGameMenu()->isVisible());
  }
  bool Begun() const { return GE::GetOrCreate<RuntimeGameEvent>()->gameBegan(); }
  // What a person does while the game waits for them: the phase is ended and a question accepted.
  void EndThePersonsPhase() {
    auto hud = scene.hud;
    if (hud->_GameMessageBox && hud->_GameMessageBox->isVisible()) {
      Click(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
      Step(2);
      return;
    }
    for (int i = 0; i < 4 && (hud->CurrentWindow() || hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    NextPhaseCommand::GoToNextPhase();
    Step(2);
  }
  // The new-game window's row of the scenario; null when the list does not offer it.
  UIScenarioEntry* RowOf(ScenarioTitle title) const {
    for (auto* row : scene.newGame->Rows())
      if (row->_Scenario && row->_Scenario->title == title) return row;
    return nullptr;
  }
  // The scenario chosen in the new-game window opened from the main menu, by keyboard: the row may
  // lie below the visible part of the list, and the keyboard reaches it wherever it is.
  UIScenarioEntry* ChooseInNewGame(ScenarioTitle title) {
    Act(ButtonOf(scene.mainMenu->_NewGameButton), false);
    Step(2);
    EXPECT_TRUE(scene.newGame->isVisible());
    UIScenarioEntry* row = RowOf(title);
    EXPECT_NE(row, nullptr) << EnumName(title);
    if (!row) return nullptr;
    Press(row->_Image.Get());
    Step(3);
    EXPECT_EQ(scene.newGame->selectedScenario(), row->_Scenario);
    return row;
  }
  // From the open game-mode dialog: one player on both sides, the start button, the game begun.
  void BeginAsOnePlayer(bool mouse) {
    Act(scene.gameMode->buttonSolo.Get(), mouse);
    Step(2);
    UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
    ASSERT_TRUE(side->Object()->ActiveSelf());
    Act(side->_Button.Get(), mouse);
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
  }

  // From the main menu to a game begun, by mouse or by keyboard; the pictures are taken when a
  // prefix is given.
  void StartAGame(bool mouse, const std::string& prefix) {
    ASSERT_TRUE(scene.mainMenu->isVisible());
    if (!prefix.empty()) Shot(prefix + "1_main_menu.png");
    Act(ButtonOf(scene.mainMenu->_NewGameButton), mouse);
    Step(2);
    ASSERT_TRUE(scene.newGame->isVisible());
    auto rows = scene.newGame->Rows();
    ASSERT_GE(rows.size(), 4u);
    Act(rows[3]->_Image.Get(), mouse);
    Step(2);
    ASSERT_EQ(scene.newGame->selectedScenario(), rows[3]->_Scenario);
    if (!prefix.empty()) Shot(prefix + "2_scenario.png");
    Act(ButtonOf(scene.newGame->_ButtonGameMode), mouse);
    Step(2);
    ASSERT_TRUE(scene.gameMode->isVisible());
    if (!prefix.empty()) Shot(prefix + "3_game_mode.png");
    // Play against the computer is offered where the scenario allows it; the road takes one
    // player on both sides, which every scenario allows.
    EXPECT_EQ(scene.gameMode->buttonAI->interactable(), rows[3]->_Scenario->IsCompatibleWithGameType(GameType::SoloAI));
    Act(scene.gameMode->buttonSolo.Get(), mouse);
    Step(2);
    ASSERT_FALSE(scene.gameMode->isVisible());
    UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
    ASSERT_TRUE(side->Object()->ActiveSelf());
    if (!prefix.empty()) Shot(prefix + "4_new_game.png");
    Act(side->_Button.Get(), mouse);
    ASSERT_TRUE(scene.loading->isVisible() || Begun());
    if (!prefix.empty()) {
      Step(8);
      Shot(prefix + "5_loading.png");
      // The scenario's picture fills the window but for the title and the bar, which stays inside it.
      ImVec2 display = ImGui::GetIO().DisplaySize;
      UIImage* picture = scene.loading->_ScenarioImage.Get();
      UIFillBar* bar = scene.loading->_ProgressImage.Get();
      ASSERT_TRUE(picture && bar);
      EXPECT_GE(picture->drawnWidth, display.x * 0.9f);
      EXPECT_GE(picture->drawnHeight, display.y * 0.7f);
      EXPECT_GE(bar->drawnWidth, display.x * 0.9f);
      EXPECT_LE(bar->drawnY + bar->drawnHeight, display.y);
    }
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
    ASSERT_FALSE(scene.loading->isVisible());
    // The segments before the first phase of the player run one a frame, and that phase opens what
    // it opens (the set-up list): the road goes on from there, not from a window it would cover.
    for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
    Step(5);
  }

  // The whole road, by mouse or by keyboard; the pictures are taken on the first.
  void PlayTheRoad(bool mouse, const std::string& prefix) {
    StartAGame(mouse, prefix);
    if (!prefix.empty()) Shot(prefix + "6_game.png");
    // Whatever the game's first screen shows is closed until the in-game menu opens.
    for (int i = 0; i < 6 && !InGameMenu()->isVisible(); ++i) {
      if (mouse && !scene.hud->CurrentWindow() && !scene.hud->CurrentSubWindow()) {
        auto options = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelOptions>(scene.hud->Object());
        ASSERT_FALSE(options.empty());
        Click(options.front()->Object()->GetComponent<UIButton>());
      } else {
        window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      }
      Step(2);
    }
    ASSERT_TRUE(InGameMenu()->isVisible());
    // The settings from a game, and back to the game's menu by Escape.
    Act(InGameMenuButton("Settings"), mouse);
    Step(3);
    ASSERT_TRUE(scene.settings->isVisible());
    if (!prefix.empty()) Shot(prefix + "7_settings_in_game.png");
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(3);
    EXPECT_FALSE(scene.settings->isVisible());
    EXPECT_TRUE(Begun());
    OpenInGameMenu();
    Act(InGameMenuButton("QuitToMenu"), mouse);
    for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    EXPECT_FALSE(Begun());
    EXPECT_EQ(GD::scenario(), nullptr);
    Step(3);
    Act(ButtonOf(scene.mainMenu->_QuitButton), mouse);
    EXPECT_TRUE(engine::Engine::Instance().QuitRequested());
  }

  engine::SdlBackend* window = nullptr;
  MainMenuScene scene;
  // The window takes the screen mode of the settings, as the game's does.
  bool followSettings = false;
};

}  // namespace menu_window_test
