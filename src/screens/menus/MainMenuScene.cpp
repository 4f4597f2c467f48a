// Laying out the menu scene.
#include "screens/menus/MainMenuScene.h"

#include "channels/HUDGameEvent.h"
#include "help/RulePageViewController.h"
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
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/GameViewController.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/TitleScreen.h"
#include "screens/menus/UIButtonActions.h"
#include "screens/menus/UILocalizedText.h"
#include "screens/menus/UIToolkit.h"
#include "view/GameScene.h"

namespace {

using engine::SceneObject;

// The light text colour shared by labels on the dark panels; the components run from 0 to 1, with
// opacity last.
const Color kParchment{0.95f, 0.90f, 0.78f, 1};

// With a key, a UILocalizedText on the same object supplies the text; without one the caller has
// to fill it in, as the version label does. The pointer returned outlives the local object because
// the parent keeps it in the scene tree.
UITextLabel* Label(SceneObject* parent, const char* name, int size, bool bold, const char* key = nullptr) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  return label;
}

// Buttons whose caption depends on the state, such as GameMode and the four sides, pass a null key
// and get no localized text. Callers attach the action themselves, through BindClick or a
// component.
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

// The window is switched off before anything is added to it, so the caller can attach the
// controller and fill its fields before it is first shown.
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

// Lays a coloured band across the window and puts the title on it. The label is a child of the
// band, so both move and hide together.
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

// At home the entries lie over the title screen, which gives them the background and the logo plate;
// they sit in two rows under the plate. The feedback and credits panels take the whole window.
MainMenuViewController* BuildMainMenu(SceneObject* windows, MainMenuScene& scene) {
  // Besides returning the controller, the function fills titleScreen, feedback and credits in the
  // scene, and it reads scene.feedbackForm, which must therefore be built earlier.
  auto window = SceneObject::Create("MainMenu", windows);
  // Stays off until the end of MainMenuScene::Build, when every other window exists.
  window->SetActive(false);
  auto home = SceneObject::Create("_PanelHome", window.get());

  // The toolkit puts each new full-screen panel behind those it met before: the entries come first
  // so that the title screen, met after them, lies under them.
  auto menu = SceneObject::Create("Menu", home.get());
  auto* area = menu->AddComponent<RectTransform>();
  // Below the plate, which the title screen lays at 22 % of the height, 220 pixels high.
  area->anchorMax = {1, 0.78f};
  // The 236 pixels are the plate's 220 plus a gap of 16. In a window 1000 pixels high the anchor
  // lies at 780 from the bottom, and the entries' upper edge at 780 - 236 = 544.
  area->offsetMax = {0, -236};
  auto* panel = menu->AddComponent<UIPanel>();
  // Fully transparent, so the title screen underneath remains visible around the entries.
  panel->background = {0, 0, 0, 0};
  panel->padding = 12;
  auto* version = Label(menu.get(), "Version", 18, false);
  // Set directly and without a key, since the version is not a translated text.
  version->text = VersionManager::DisplayedVersionString();
  version->alignment = UITextAlignment::Centre;
  version->color = kParchment;
  auto entries = SceneObject::Create("Entries", menu.get());
  entries->AddComponent<UIVerticalLayout>()->paddingTop = 12;
  scene.titleScreen = PresentationViewController::Build(home.get());

  // Both rows hold four entries of this width: 4 x 228 plus 3 gaps of 16 makes 960 pixels, the
  // width to allow for when adding one.
  Vector2 size{228, 54};
  auto row = [&](const char* name) {
    auto object = SceneObject::Create(name, entries.get());
    auto* layout = object->AddComponent<UIHorizontalLayout>();
    layout->centred = true;
    layout->spacing = 16;
    return object;
  };
  auto games = row("Games");
  auto* newGame = Button(games.get(), "NewGame", "MainMenu_NewGame", size);
  auto* saved = Button(games.get(), "SavedGames", "MainMenu_SavedGames", size);
  auto* settings = Button(games.get(), "Settings", "MainMenu_Settings", size);
  auto* rules = Button(games.get(), "Rules", "MainMenu_Rules", size);
  auto* badge = SceneObject::Create("Badge", rules->Object())->AddComponent<CommandPanelButtonNotification>();
  // The badge is handed over while the window is still off, before the button's first refresh sets
  // the number of notifications.
  rules->Object()->AddComponent<MainMenuRulesButton>()->_Notification = badge;
  auto about = row("About");
  auto* feedback = Button(about.get(), "Feedback", "MainMenu_Feedback", size);
  auto* credits = Button(about.get(), "Credits", "MainMenu_Credits", size);
  auto* beta = Button(about.get(), "Beta", "MainMenu_Beta", size);
  auto* quit = Button(about.get(), "Quit", "MainMenu_Quit", size);

  // Each panel's own back button leads home.
  auto feedbackPanel = SceneObject::Create("_PanelFeedback", window.get());
  // The form is passed in and not created here, because it lies over all windows and belongs to
  // the HUD.
  scene.feedback = FeedbackView::Build(feedbackPanel.get(), scene.feedbackForm);
  auto creditsPanel = SceneObject::Create("_PanelCredits", window.get());
  scene.credits = CreditsView::Build(creditsPanel.get());

  // Added once the panels and buttons exist, so the fields below can all be filled in one go. They
  // hold handles and not pointers, which lets UpdateView test whether an object is still there.
  auto* controller = window->AddComponent<MainMenuViewController>();
  controller->_NewGameButton = newGame->Object()->GetHandle();
  controller->_SavedGamesButton = saved->Object()->GetHandle();
  controller->_CreditsButton = credits->Object()->GetHandle();
  controller->_FeedbackButton = feedback->Object()->GetHandle();
  controller->_QuitButton = quit->Object()->GetHandle();
  controller->_BetaButton = beta->Object()->GetHandle();
  controller->_RulesButton = rules->Object()->GetHandle();
  // This handle also governs the settings entry, which has none of its own: hiding the home panel
  // hides every entry below it.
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
  return controller;
}

// Builds one line of the scenario list. It is not called here but given to the controller as
// rowTemplate, which is why it takes only the container and needs nothing from BuildNewGame.
UIScenarioEntry* BuildRow(SceneObject* container) {
  auto object = SceneObject::Create("ScenarioEntry", container);
  auto* button = object->AddComponent<UIButton>();
  // The width matches the list region: 480 less the padding of 10 on either side leaves 460.
  // Changing one means changing the other.
  button->preferredSize = {460, 38};
  button->fontSize = 20;
  // A transparent tint leaves just the caption, so the list reads as lines of text and not as a
  // column of buttons.
  button->tint = ImageUtil::transparentColor();
  auto difficulty = SceneObject::Create("Difficulty", object.get());
  // Off by default, so a row shows no difficulty until something switches the object on.
  difficulty->SetActive(false);
  auto* entry = object->AddComponent<UIScenarioEntry>();
  entry->_Image = button;
  entry->_Difficulty = difficulty->AddComponent<UIScenarioEntryDifficulty>();
  return entry;
}

// Builds the window from the outside in: two columns, then the list on the left, and on the right
// the scenario's picture, date and history above the choices. The controller is added last and
// receives the parts it has to fill or switch.
HistoricalScenariosViewController* BuildNewGame(SceneObject* windows) {
  // The picture's name comes from the controller class, so the layout and the controller share one
  // definition.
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
  // Left empty here; the rows are made later from rowTemplate.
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
  // The info component gets its three parts explicitly, so the objects can be renamed or moved
  // inside the panel without breaking it.
  infos->_ScenarioImage = picture;
  infos->_ScenarioDate = date;
  infos->_ScenarioDescription = history;

  auto modes = SceneObject::Create("GameModes", details.get());
  modes->AddComponent<UIHorizontalLayout>()->spacing = 10;
  std::array<engine::Handle<SceneObject>, 3> choices;
  // The position in this array is the index in _GameModeChoices: two players first, then solo,
  // then the AI. BuildGameMode uses a different order, with solo first, so an index from one must
  // not be used in the other.
  const char* pictures[3] = {"Btn_Player_vs_Player", "Btn_Player_Solo", "Btn_Player_vs_AI"};
  for (int i = 0; i < 3; ++i) {
    auto* image = SceneObject::Create(pictures[i], modes.get())->AddComponent<UIImage>();
    image->picture = pictures[i];
    image->bundle = "miscellaneoussprites";
    image->preferredSize = {56, 56};
    // Only the handle of the object is kept, which is enough to switch the picture on and off.
    choices[std::size_t(i)] = image->Object()->GetHandle();
  }

  auto buttons = SceneObject::Create("Buttons", details.get());
  buttons->AddComponent<UIHorizontalLayout>()->spacing = 12;
  auto* options = Button(buttons.get(), "Options", "NewGame_Options", {170, 50});
  auto* modules = Button(buttons.get(), "Modules", "NewGame_Modules", {170, 50});
  // Has no key, because its caption is not a fixed text.
  auto* gameMode = Button(buttons.get(), "GameMode", nullptr, {300, 56});

  auto sides = SceneObject::Create("_Sides", details.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 12;
  // Four side buttons are always created. None is bound or handed to the controller here; each
  // carries a UIButtonStartScenario that knows its own button.
  for (const char* name : {"Side0", "Side1", "Side2", "Side3"}) {
    auto* button = Button(sides.get(), name, nullptr, {230, 64});
    button->Object()->AddComponent<UIButtonStartScenario>()->_Button = button;
  }
  auto user = SceneObject::Create("_UserPanel", details.get());
  Label(user.get(), "User", 18, false)->color = kParchment;
  // Starts hidden; the controller holds the handle through which it can be shown.
  user->SetActive(false);
  auto backRow = SceneObject::Create("BackRow", details.get());
  backRow->AddComponent<UIHorizontalLayout>();
  auto* back = Button(backRow.get(), "Back", "MainMenu_Back", {200, 50});

  auto* controller = window->AddComponent<HistoricalScenariosViewController>();
  controller->_ListRoot = list->GetHandle();
  // Passes the function itself, so a row is built when the controller asks for one and not during
  // the layout.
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

// Only shows progress: it has no buttons and binds no clicks, so nothing on this screen lets the
// player leave it.
LoadingScreenViewController* BuildLoading(SceneObject* windows) {
  SceneObject* window = Window(windows, "LoadingScreen", "Main_Load_Background");
  Heading(window, "Loading_Title");
  auto* picture = SceneObject::Create("Picture", window)->AddComponent<UIImage>();
  picture->preferredSize = {1000, 520};
  auto progress = SceneObject::Create("_Progress", window);
  auto* bar = progress->AddComponent<UIFillBar>();
  // As wide as the picture above, so a change to one width should be made to both.
  bar->preferredSize = {1000, 28};
  auto* controller = window->AddComponent<LoadingScreenViewController>();
  // The screen covers the whole window, the command panel's column included.
  controller->_HideCommandPanel = true;
  controller->_ScenarioImage = picture;
  // The object and the fill bar on it are handed over separately: the handle switches the whole
  // display, the bar takes the amount.
  controller->_Progress = progress->GetHandle();
  controller->_ProgressImage = bar;
  return controller;
}

// Goes under the sub-window stack and not among the windows, so it appears over the one that
// opened it. Being modal, it holds the input until a choice or the cancel button ends it.
GameModeSubwindow* BuildGameMode(SceneObject* subWindows) {
  auto object = SceneObject::Create("GameMode", subWindows);
  object->SetActive(false);
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  // The buttons are 400 wide in a panel of 460, which leaves 30 pixels on either side when
  // centred.
  panel->preferredSize = {460, 0};
  Heading(object.get(), "GameMode");
  auto* window = object->AddComponent<GameModeSubwindow>();
  // Keys, pictures and _Buttons share one index: 0 is solo, 1 the AI, 2 two players. Reordering
  // one array means reordering the other, and whatever reads _Buttons by position.
  const char* keys[3] = {"GameMode_Solo", "GameMode_AI", "GameMode_2P"};
  const char* pictures[3] = {"Btn_Player_Solo", "Btn_Player_vs_AI", "Btn_Player_vs_Player"};
  for (std::size_t i = 0; i < 3; ++i) {
    // The key also serves as the object's name, which keeps the three names distinct.
    auto* button = Button(object.get(), keys[i], keys[i], {400, 56});
    button->picture = pictures[i];
    window->_Buttons[i] = button;
  }
  auto* note = Label(object.get(), "OnlineNote", 17, false);
  note->color = kParchment;
  window->_OnlineNote = note;
  auto* cancel = Button(object.get(), "Cancel", "MainMenu_Back", {400, 48});
  // The component makes this a cancel button, so no click is bound to the window here.
  cancel->Object()->AddComponent<UIButtonCancel>();
  return window;
}

}  // namespace

// Builds the scene from the root outwards: the game scene supplies the root, the HUD is hung below
// it, and the HUD's two stacks receive the windows. The pointers in the result refer to objects
// owned by that tree, so they are good only as long as root is kept.
MainMenuScene MainMenuScene::Build() {
  MainMenuScene scene;
  GameScene game = GameScene::Build();
  scene.root = game.root;
  // The menu's marches play from the start; the map's own music waits for its issue.
  game.music->SetEnabled(false);
  scene.music = SceneObject::Create("Main menu music", scene.root.get())->AddComponent<MainMenuMusic>();
  scene.hud = HUDScene::Build(scene.root.get());
  SceneObject* hud = scene.hud->Object();
  // Both names must match the children that HUDScene::Build creates, as the builders below use
  // them as parents.
  SceneObject* windows = hud->FindChild("Windows");
  SceneObject* subWindows = hud->FindChild("SubWindows");
  // The form lies over every window, and its key opens it in a game too.
  scene.feedbackForm = FeedbackFormViewController::Build(hud);
  scene.mainMenu = BuildMainMenu(windows, scene);
  scene.newGame = BuildNewGame(windows);
  scene.loading = BuildLoading(windows);
  scene.settings = SettingsViewController::Build(windows);
  scene.gameMode = BuildGameMode(subWindows);
  scene.rulebook = RulePageViewController::Build(windows);
  // The stacks collect their views only now that the windows and sub-windows are in place. A
  // window added below these two lines would not be among those collected here.
  if (auto* stack = windows->GetComponent<GameViewController>()) stack->GetViews();
  if (auto* stack = subWindows->GetComponent<GameSubWindowViewController>()) stack->GetViews();
  // This object carries the same name as the menu window but hangs directly under the root, so a
  // search by name from the root can meet either one.
  scene.startUp = SceneObject::Create("MainMenu", scene.root.get())->AddComponent<MainMenu>();
  // Switched on last: the menu looks for the settings window among its siblings when it starts,
  // and the stacks already know every view.
  scene.mainMenu->Object()->SetActive(true);
  return scene;
}
