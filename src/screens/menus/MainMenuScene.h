// The menu scene as the game lays it out: the HUD with the main menu, new-game and loading windows, the map under them,
// the music.
#pragma once

#include <memory>

#include "engine/SceneObject.h"

class GameModeSubwindow;
class HistoricalScenariosViewController;
class HUDManager;
class LoadingScreenViewController;
class MainMenu;
class MainMenuMusic;
class MainMenuViewController;

class MainMenuScene {
 public:
  // Builds every object of the scene; the main menu is the window shown, the others wait hidden.
  static MainMenuScene Build();

  std::shared_ptr<engine::SceneObject> root;
  HUDManager* hud = nullptr;
  MainMenu* startUp = nullptr;
  MainMenuViewController* mainMenu = nullptr;
  HistoricalScenariosViewController* newGame = nullptr;
  LoadingScreenViewController* loading = nullptr;
  GameModeSubwindow* gameMode = nullptr;
  MainMenuMusic* music = nullptr;
};
