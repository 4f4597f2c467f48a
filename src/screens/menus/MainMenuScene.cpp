// Laying out the menu scene.
#include "screens/menus/MainMenuScene.h"

#include "channels/HUDGameEvent.h"
#include "hud/CommandPanelButtonNotification.h"
#include "hud/GameSubWindowViewController.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/HUDScene.h"
#include "hud/MusicManager.h"
#include "hud/SceneMusic.h"
#include "hud/SoundManager.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "online/CloudServices.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/GameViewController.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/UIButtonActions.h"
#include "screens/menus/UILocalizedText.h"
#include "screens/menus/UIToolkit.h"
#include "view/GameScene.h"

namespace {

using engine::SceneObject;

const Color kParchment{0.95f, 0.90f, 0.78f, 1};

UITextLabel* Label(SceneObject* parent, const char* name, int size, bool bold, const char* key = nullptr) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  return label;
}

UIButton* Button(SceneObject* parent, const char* name, const char* key, Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = size;
  button->tint = {0.36f, 0.20f, 0.08f, 1};
  button->fontSize = 22;
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  object->AddComponent<UIButtonScaleOnMouseOver>();
  return button;
}

SceneObject* Window(SceneObject* parent, const char* name, const char* background) {
  auto object = SceneObject::Create(name, parent);
  object->SetActive(false);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->backgroundPicture = background;
  panel->background = {0.12f, 0.09f, 0.06f, 1};
  panel->padding = 28;
  return object.get();
}

UITextLabel* Heading(SceneObject* window, const char* key) {
  auto* band = SceneObject::Create("TitleBg", window)->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 60;
  auto* title = Label(band->Object(), "Title", 34, true, key);
  title->alignment = UITextAlignment::Centre;
  title->margin = 12;
  title->color = kParchment;
  return title;
}

MainMenuViewController* BuildMainMenu(SceneObject* windows) {
  SceneObject* window = Window(windows, "MainMenu", "Main_Load_Background");
  Heading(window, "MainMenu_Title");
  auto* version = Label(window, "Version", 18, false);
  version->text = VersionManager::DisplayedVersionString();
  version->alignment = UITextAlignment::Centre;
  version->color = kParchment;

  auto home = SceneObject::Create("_PanelHome", window);
  home->AddComponent<UIVerticalLayout>()->paddingTop = 30;
  Vector2 size{420, 58};
  auto centred = [&](const char* name, const char* key) {
    auto row = SceneObject::Create(std::string(name) + "Row", home.get());
    row->AddComponent<UIHorizontalLayout>()->centred = true;
    return Button(row.get(), name, key, size);
  };
  auto* newGame = centred("NewGame", "MainMenu_NewGame");
  auto* saved = centred("SavedGames", "MainMenu_SavedGames");
  auto* settings = centred("Settings", "MainMenu_Settings");
  auto* rules = centred("Rules", "MainMenu_Rules");
  auto* badge = SceneObject::Create("Badge", rules->Object())->AddComponent<CommandPanelButtonNotification>();
  rules->Object()->AddComponent<MainMenuRulesButton>()->_Notification = badge;
  auto* feedback = centred("Feedback", "MainMenu_Feedback");
  auto* credits = centred("Credits", "MainMenu_Credits");
  auto* beta = centred("Beta", "MainMenu_Beta");
  auto* quit = centred("Quit", "MainMenu_Quit");

  // The feedback and credits panels are filled by their own windows; each has its way home.
  auto panel = [&](const char* name) {
    auto object = SceneObject::Create(name, window);
    auto row = SceneObject::Create("BackRow", object.get());
    row->AddComponent<UIHorizontalLayout>()->centred = true;
    return std::make_pair(object, Button(row.get(), "Back", "MainMenu_Back", size));
  };
  auto [feedbackPanel, feedbackBack] = panel("_PanelFeedback");
  auto [creditsPanel, creditsBack] = panel("_PanelCredits");

  auto* controller = window->AddComponent<MainMenuViewController>();
  controller->_NewGameButton = newGame->Object()->GetHandle();
  controller->_SavedGamesButton = saved->Object()->GetHandle();
  controller->_CreditsButton = credits->Object()->GetHandle();
  controller->_FeedbackButton = feedback->Object()->GetHandle();
  controller->_QuitButton = quit->Object()->GetHandle();
  controller->_BetaButton = beta->Object()->GetHandle();
  controller->_RulesButton = rules->Object()->GetHandle();
  controller->_PanelHome = home->GetHandle();
  controller->_PanelFeedback = feedbackPanel->GetHandle();
  controller->_PanelCredits = creditsPanel->GetHandle();
  using M = MainMenuViewController;
  BindClick(newGame, controller, &M::GoToNewGame);
  BindClick(saved, controller, &M::GoToSavedGames);
  BindClick(settings, controller, &M::GoToSettings);
  BindClick(rules, controller, &M::GoToRules);
  BindClick(feedback, controller, &M::GoToFeedback);
  BindClick(credits, controller, &M::GoToCredits);
  BindClick(beta, controller, &M::GoToBeta);
  BindClick(quit, controller, &M::Quit);
  BindClick(feedbackBack, controller, &M::GoHome);
  BindClick(creditsBack, controller, &M::GoHome);
  return controller;
}

UIScenarioEntry* BuildRow(SceneObject* container) {
  auto object = SceneObject::Create("ScenarioEntry", container);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {460, 38};
  button->fontSize = 20;
  button->tint = ImageUtil::transparentColor();
  auto difficulty = SceneObject::Create("Difficulty", object.get());
  difficulty->SetActive(false);
  auto* entry = object->AddComponent<UIScenarioEntry>();
  entry->_Image = button;
  entry->_Difficulty = difficulty->AddComponent<UIScenarioEntryDifficulty>();
  return entry;
}

HistoricalScenariosViewController* BuildNewGame(SceneObject* windows) {
  SceneObject* window = Window(windows, "HistoricalScenarios", HistoricalScenariosViewController::BackgroundName);
  Heading(window, "NewGame_Title");
  auto columns = SceneObject::Create("Columns", window);
  columns->AddComponent<UIHorizontalLayout>()->spacing = 24;
  // Two regions side by side: the list, and the selected scenario with the choices to start it.
  auto region = [&](const char* name, float width) {
    auto object = SceneObject::Create(name, columns.get());
    auto* panel = object->AddComponent<UIPanel>();
    panel->preferredSize = {width, 660};
    panel->background = {0, 0, 0, 0.25f};
    panel->padding = 10;
    return object;
  };
  auto listRegion = region("ListRegion", 480);
  auto list = SceneObject::Create("_ListRoot", listRegion.get());
  list->AddComponent<UIVerticalLayout>()->spacing = 2;

  auto details = region("Details", 0);
  auto infosObject = SceneObject::Create("ScenarioInfos", details.get());
  auto* infos = infosObject->AddComponent<UIScenarioInfos>();
  auto* picture = SceneObject::Create("Picture", infosObject.get())->AddComponent<UIImage>();
  picture->preferredSize = {560, 200};
  auto* date = Label(infosObject.get(), "Date", 22, true);
  date->color = ImageUtil::colorMainThemeOrange;
  auto* history = Label(infosObject.get(), "History", 19, false);
  history->color = kParchment;
  infos->_ScenarioImage = picture;
  infos->_ScenarioDate = date;
  infos->_ScenarioDescription = history;

  auto modes = SceneObject::Create("GameModes", details.get());
  modes->AddComponent<UIHorizontalLayout>()->spacing = 10;
  std::array<engine::Handle<SceneObject>, 3> choices;
  const char* pictures[3] = {"Btn_Player_vs_Player", "Btn_Player_Solo", "Btn_Player_vs_AI"};
  for (int i = 0; i < 3; ++i) {
    auto* image = SceneObject::Create(pictures[i], modes.get())->AddComponent<UIImage>();
    image->picture = pictures[i];
    image->bundle = "miscellaneoussprites";
    image->preferredSize = {56, 56};
    choices[std::size_t(i)] = image->Object()->GetHandle();
  }

  auto buttons = SceneObject::Create("Buttons", details.get());
  buttons->AddComponent<UIHorizontalLayout>()->spacing = 12;
  auto* options = Button(buttons.get(), "Options", "NewGame_Options", {170, 50});
  auto* modules = Button(buttons.get(), "Modules", "NewGame_Modules", {170, 50});
  auto* gameMode = Button(buttons.get(), "GameMode", nullptr, {300, 56});

  auto sides = SceneObject::Create("_Sides", details.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 12;
  for (const char* name : {"Side0", "Side1", "Side2", "Side3"}) {
    auto* button = Button(sides.get(), name, nullptr, {230, 64});
    button->Object()->AddComponent<UIButtonStartScenario>()->_Button = button;
  }
  auto user = SceneObject::Create("_UserPanel", details.get());
  Label(user.get(), "User", 18, false)->color = kParchment;
  user->SetActive(false);
  auto backRow = SceneObject::Create("BackRow", details.get());
  backRow->AddComponent<UIHorizontalLayout>();
  auto* back = Button(backRow.get(), "Back", "MainMenu_Back", {200, 50});

  auto* controller = window->AddComponent<HistoricalScenariosViewController>();
  controller->_ListRoot = list->GetHandle();
  controller->rowTemplate = BuildRow;
  controller->_ScenarioInfos = infos;
  controller->_GameModeChoices = choices;
  controller->_ButtonOptions = options->Object()->GetHandle();
  controller->_ButtonModules = modules->Object()->GetHandle();
  controller->_ButtonGameMode = gameMode->Object()->GetHandle();
  controller->_UserPanel = user->GetHandle();
  using H = HistoricalScenariosViewController;
  BindClick(options, controller, &H::DisplayOptions);
  BindClick(modules, controller, &H::DisplayModules);
  BindClick(gameMode, controller, &H::DisplayGameTyeChoice);
  BindClick(back, controller, &H::GoToMainMenu);
  return controller;
}

LoadingScreenViewController* BuildLoading(SceneObject* windows) {
  SceneObject* window = Window(windows, "LoadingScreen", "Main_Load_Background");
  Heading(window, "Loading_Title");
  auto* picture = SceneObject::Create("Picture", window)->AddComponent<UIImage>();
  picture->preferredSize = {1000, 520};
  auto progress = SceneObject::Create("_Progress", window);
  auto* bar = progress->AddComponent<UIFillBar>();
  bar->preferredSize = {1000, 28};
  auto* controller = window->AddComponent<LoadingScreenViewController>();
  // The screen covers the whole window, the command panel's column included.
  controller->_HideCommandPanel = true;
  controller->_ScenarioImage = picture;
  controller->_Progress = progress->GetHandle();
  controller->_ProgressImage = bar;
  return controller;
}

GameModeSubwindow* BuildGameMode(SceneObject* subWindows) {
  auto object = SceneObject::Create("GameMode", subWindows);
  object->SetActive(false);
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {460, 0};
  Heading(object.get(), "GameMode");
  auto* window = object->AddComponent<GameModeSubwindow>();
  const char* keys[3] = {"GameMode_Solo", "GameMode_AI", "GameMode_2P"};
  const char* pictures[3] = {"Btn_Player_Solo", "Btn_Player_vs_AI", "Btn_Player_vs_Player"};
  for (std::size_t i = 0; i < 3; ++i) {
    auto* button = Button(object.get(), keys[i], keys[i], {400, 56});
    button->picture = pictures[i];
    window->_Buttons[i] = button;
  }
  auto* note = Label(object.get(), "OnlineNote", 17, false);
  note->color = kParchment;
  window->_OnlineNote = note;
  auto* cancel = Button(object.get(), "Cancel", "MainMenu_Back", {400, 48});
  cancel->Object()->AddComponent<UIButtonCancel>();
  return window;
}

}  // namespace

MainMenuScene MainMenuScene::Build() {
  MainMenuScene scene;
  GameScene game = GameScene::Build();
  scene.root = game.root;
  // The menu's marches play from the start; the map's own music waits for its issue.
  game.music->SetEnabled(false);
  scene.music = SceneObject::Create("Main menu music", scene.root.get())->AddComponent<MainMenuMusic>();
  scene.hud = HUDScene::Build(scene.root.get());
  SceneObject* hud = scene.hud->Object();
  SceneObject* windows = hud->FindChild("Windows");
  SceneObject* subWindows = hud->FindChild("SubWindows");
  scene.mainMenu = BuildMainMenu(windows);
  scene.newGame = BuildNewGame(windows);
  scene.loading = BuildLoading(windows);
  scene.gameMode = BuildGameMode(subWindows);
  if (auto* stack = windows->GetComponent<GameViewController>()) stack->GetViews();
  if (auto* stack = subWindows->GetComponent<GameSubWindowViewController>()) stack->GetViews();
  scene.startUp = SceneObject::Create("MainMenu", scene.root.get())->AddComponent<MainMenu>();
  scene.mainMenu->Object()->SetActive(true);
  return scene;
}
