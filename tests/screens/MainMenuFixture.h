// The menu scene built headless: the HUD with the main menu, new-game and loading windows, the map view, the music.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "hud/HUDManager.h"
#include "infra/AssetManager.h"
#include "infra/GameEvent.h"
#include "infra/PrefabManager.h"
#include "infra/SceneLoadManager.h"
#include "infra/SoundBundle.h"
#include "online/CloudServices.h"
#include "persistence/UserData.h"
#include "scenes/MainMenuScene.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"
#include "widgets/SoundManager.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace menus_test {

class MainMenuTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    engine::Engine::ResetForTests();
    engine::Headless::Install();
    engine::Screen::SetForTests({});
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    SoundBundle::ResetForTests();
    SoundManager::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    UINavigation::Instance().ResetForTests();
    VersionManager::ResetForTests();
    GM::myTurnGames.clear();
  }
  void TearDown() override {
    MainMenu::ForTests::SetReadProbe(nullptr);
    GM::myTurnGames.clear();
    engine::Engine::ResetForTests();
    // The menu's Quit tells the scene's managers that the program ends, and from then on they
    // make nothing, not even a counter, for the next test of the process.
    AssetManager::ResetForTests();
    PrefabManager::ResetForTests();
    SceneLoadManager::ResetForTests();
    SoundManager::ResetForTests();
    SoundBundle::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    VersionManager::ResetForTests();
    engine::SetAssetsFolder("");
    engine::Screen::ResetForTests();
    SceneViews::ResetForTests();
    GameStateTest::TearDown();
  }

  // The scene, and its first frame, in which the start-up runs.
  void Build() {
    scene = MainMenuScene::Build();
    Step();
  }
  void Step(int frames = 1) { engine::Headless::Step(frames); }

  std::string SettingsPath() const { return GameFolder() + "/UserData.xml"; }
  UIGameMessageBox* MessageBox() const { return scene.hud->_GameMessageBox.Get(); }
  std::string ShownMessage() const {
    UIGameMessageBox* box = MessageBox();
    return box && box->isVisible() && box->_Message ? box->_Message->text : std::string();
  }
  bool Shown(const BaseViewController* window) const { return window && window->isVisible(); }

  // The new-game window opened from the menu, with a game type chosen through the game-mode choice.
  void OpenNewGame() {
    scene.mainMenu->GoToNewGame();
    Step();
  }
  void ChooseMode(GameType type) {
    scene.newGame->DisplayGameTyeChoice();
    Step();
    if (type == GameType::Online)
      scene.gameMode->SetOnline();
    else
      scene.gameMode->SetGameMode(type);
    Step();
  }
  UIButtonStartScenario* StartButton(std::size_t index) const {
    return index < scene.newGame->_Sides.size() ? scene.newGame->_Sides[index].Get() : nullptr;
  }
  // Frames until the game has begun; false when it does not within the limit.
  bool StepUntilBegun(int limit) {
    auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
    for (int i = 0; i < limit && !runtime->gameBegan(); ++i) Step();
    return runtime->gameBegan();
  }

  MainMenuScene scene;
};

}  // namespace menus_test
