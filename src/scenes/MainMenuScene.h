// The menu scene as the game lays it out: the HUD with the main menu over the title screen, the new-game, loading and
// settings windows, the feedback form, the map under them, the music.
#pragma once

#include <memory>

#include "engine/SceneObject.h"
#include "screens/menus/OnlineScreens.h"

class CreditsView;
class FeedbackFormViewController;
class FeedbackView;
class GameModeSubwindow;
class HistoricalScenariosViewController;
class HUDManager;
class LoadSavedGameViewController;
class LoadingScreenViewController;
class MainMenu;
class MainMenuMusic;
class MainMenuViewController;
class PresentationViewController;
class RulePageViewController;
class ScenarioInfoViewController;
class SegmentScheduler;
class SettingsViewController;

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
  SettingsViewController* settings = nullptr;
  LoadSavedGameViewController* savedGames = nullptr;
  ScenarioInfoViewController* scenarioInfo = nullptr;
  FeedbackFormViewController* feedbackForm = nullptr;
  // The title screen and the two panels live inside the main menu's window.
  PresentationViewController* titleScreen = nullptr;
  FeedbackView* feedback = nullptr;
  CreditsView* credits = nullptr;
  MainMenuMusic* music = nullptr;
  // The game scene's driver of the turn.
  SegmentScheduler* scheduler = nullptr;
  RulePageViewController* rulebook = nullptr;
  OnlineScreens::Windows online;
};
