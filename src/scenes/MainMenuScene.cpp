// Laying out the menu scene.
#include "scenes/MainMenuScene.h"

#include "channels/HUDGameEvent.h"
#include "help/RulePageViewController.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "online/CloudServices.h"
#include "scenes/HUDScene.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OnlineScreens.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/TitleScreen.h"
#include "screens/menus/UIButtonNew2POnlineGame.h"
#include "screens/menus/UILoadGameEntity.h"
#include "state/Side.h"
#include "view/GameScene.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/GameSubWindowViewController.h"
#include "widgets/GameViewController.h"
#include "widgets/MusicManager.h"
#include "widgets/SceneMusic.h"
#include "widgets/SoundManager.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/Tooltips.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Lays out the whole menu scene on top of a game scene and its HUD. MainMenuScene::Build makes
// those two first, then calls one builder for each window and puts the results in the scene
// structure it returns. The builders share the small helpers for labels, buttons, windows and
// headings, and follow one pattern: create the objects, add the controller, hand it pointers or
// handles, bind the clicks. Lists are not filled here: their controllers receive a function that
// builds one row. Full windows go under the HUD's "Windows" object and dialogs under "SubWindows",
// and both collections are read again once everything has been added.
const Color kParchment{0.95f, 0.90f, 0.78f, 1};

UITextLabel* Label(SceneObject* parent, const char* name, int size, bool bold, const char* key = nullptr) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  // Without a key the label gets no localisation component, and its text is left to whoever holds
  // the pointer, such as the version line or the scenario's date.
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  return label;
}

UIButton* Button(SceneObject* parent, const char* name, const char* key, Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = size;
  button->tint = {0.36f, 0.20f, 0.08f, 1};
  button->fontSize = 22;
  // A null key leaves the caption open for buttons whose words change, such as the game mode and
  // the sides of a scenario.
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  object->AddComponent<UIButtonScaleOnMouseOver>();
  return button;
}

SceneObject* Window(SceneObject* parent, const char* name, const char* background) {
  auto object = SceneObject::Create(name, parent);
  // Hidden before any component is added, so that nothing below it runs half built: controllers
  // get their fields and texts their keys while the window is still inactive. Whoever wants to
  // show the window must activate it.
  object->SetActive(false);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->backgroundPicture = background;
  panel->background = {0.12f, 0.09f, 0.06f, 1};
  panel->padding = 28;
  // The raw pointer stays valid after the local is gone because the parent keeps the object.
  return object.get();
}

UITextLabel* Heading(SceneObject* window, const char* key) {
  auto* band = SceneObject::Create("TitleBg", window)->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 60;
  // With a null key the title has no UILocalizedText, and the window's controller writes it.
  // BuildLoading reads that component back from the title, so it has to pass a real key.
  auto* title = Label(band->Object(), "Title", 34, true, key);
  title->alignment = UITextAlignment::Centre;
  title->margin = 12;
  title->color = kParchment;
  return title;
}

// At home the entries lie over the title screen, which gives them the background and the logo plate;
// they sit in two rows under the plate. The feedback and credits panels take the whole window.
MainMenuViewController* BuildMainMenu(SceneObject* windows, MainMenuScene& scene) {
  auto window = SceneObject::Create("MainMenu", windows);
  // Stays hidden through the whole construction; the last step of MainMenuScene::Build activates
  // it.
  window->SetActive(false);
  auto home = SceneObject::Create("_PanelHome", window.get());

  // The toolkit puts each new full-screen panel behind those it met before: the entries come first
  // so that the title screen, met after them, lies under them.
  auto menu = SceneObject::Create("Menu", home.get());
  auto* area = menu->AddComponent<RectTransform>();
  // Below the plate, which the title screen lays at 22 % of the height, 220 pixels high.
  area->anchorMax = {1, 0.78f};
  // The anchor puts the top edge at the plate's upper edge, and the offset lowers it by the
  // plate's 220 pixels and a gap of 16. On a screen 1080 high the plate starts about 238 pixels
  // down and the entries' area about 474. A change to the plate in the title screen must be
  // repeated in both numbers.
  area->offsetMax = {0, -236};
  auto* panel = menu->AddComponent<UIPanel>();
  // Fully transparent, since the title screen behind must show through.
  panel->background = {0, 0, 0, 0};
  panel->padding = 12;
  auto* version = Label(menu.get(), "Version", 18, false);
  version->text = VersionManager::DisplayedVersionString();
  version->alignment = UITextAlignment::Centre;
  version->color = kParchment;
  auto entries = SceneObject::Create("Entries", menu.get());
  entries->AddComponent<UIVerticalLayout>()->paddingTop = 12;
  scene.titleScreen = PresentationViewController::Build(home.get());

  // Both rows hold four entries, so each is 4 × 228 + 3 × 16 = 960 pixels wide. A fifth entry
  // would bring a row to 1204.
  Vector2 size{228, 54};
  auto row = [&](const char* name) {
    // Rows go into the vertical layout in the order of the calls, and buttons into a row in the
    // order they are created.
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
  // The badge is a child of the button, so it moves and hides with it. MainMenuRulesButton, on the
  // button itself, holds the pointer to it.
  auto* badge = SceneObject::Create("Badge", rules->Object())->AddComponent<CommandPanelButtonNotification>();
  rules->Object()->AddComponent<MainMenuRulesButton>()->_Notification = badge;
  auto about = row("About");
  auto* feedback = Button(about.get(), "Feedback", "MainMenu_Feedback", size);
  auto* credits = Button(about.get(), "Credits", "MainMenu_Credits", size);
  auto* beta = Button(about.get(), "Beta", "MainMenu_Beta", size);
  auto* quit = Button(about.get(), "Quit", "MainMenu_Quit", size);

  // Each panel's own back button leads home.
  auto feedbackPanel = SceneObject::Create("_PanelFeedback", window.get());
  // Reads scene.feedbackForm, so the form has to be built before this function is called. The
  // title screen, the feedback view and the credits are stored straight into the scene; only the
  // controller is returned.
  scene.feedback = FeedbackView::Build(feedbackPanel.get(), scene.feedbackForm);
  auto creditsPanel = SceneObject::Create("_PanelCredits", window.get());
  scene.credits = CreditsView::Build(creditsPanel.get());

  auto* controller = window->AddComponent<MainMenuViewController>();
  // The controller gets the buttons' objects as handles. The settings button is not among them: it
  // is only bound to its click below.
  controller->_NewGameButton = newGame->Object()->GetHandle();
  controller->_SavedGamesButton = saved->Object()->GetHandle();
  controller->_CreditsButton = credits->Object()->GetHandle();
  controller->_FeedbackButton = feedback->Object()->GetHandle();
  controller->_QuitButton = quit->Object()->GetHandle();
  controller->_BetaButton = beta->Object()->GetHandle();
  controller->_RulesButton = rules->Object()->GetHandle();
  // These three are siblings under the window: the home panel with the entries and title screen,
  // and the two panels that take its place.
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

UIScenarioEntry* BuildRow(SceneObject* container) {
  // This function is itself the row template: the controller receives its address and can have a
  // new row built in the container it passes, instead of copying a hidden one.
  auto object = SceneObject::Create("ScenarioEntry", container);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {460, 38};
  button->fontSize = 20;
  button->tint = ImageUtil::transparentColor();
  auto difficulty = SceneObject::Create("Difficulty", object.get());
  // Hidden before its component is added, so a row shows no difficulty until something activates
  // this object.
  difficulty->SetActive(false);
  auto* entry = object->AddComponent<UIScenarioEntry>();
  // The button doubles as the entry's picture. It has no tint of its own, so the list's background
  // shows through.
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
    // Each region is a panel 660 high with its own padding, placed in the row in the order of the
    // calls.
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

  // The width of 0 fixes none for this region, whereas the list has a fixed 480.
  auto details = region("Details", 0);
  auto infosObject = SceneObject::Create("ScenarioInfos", details.get());
  auto* infos = infosObject->AddComponent<UIScenarioInfos>();
  auto* picture = SceneObject::Create("Picture", infosObject.get())->AddComponent<UIImage>();
  picture->preferredSize = {560, 200};
  auto* date = Label(infosObject.get(), "Date", 22, true);
  date->color = ImageUtil::colorMainThemeOrange;
  auto* history = Label(infosObject.get(), "History", 19, false);
  history->color = kParchment;
  // The three widgets stay empty here: UIScenarioInfos holds them to show the scenario that is
  // selected.
  infos->_ScenarioImage = picture;
  infos->_ScenarioDate = date;
  infos->_ScenarioDescription = history;

  auto modes = SceneObject::Create("GameModes", details.get());
  modes->AddComponent<UIHorizontalLayout>()->spacing = 10;
  std::array<engine::Handle<SceneObject>, 3> choices;
  // The order matters: a picture's position is also the position of its handle in the array the
  // controller receives. Index 0 is player against player, 1 solo, 2 against the AI. Swapping two
  // names here without changing the controller would swap their meaning.
  const char* pictures[3] = {"Btn_Player_vs_Player", "Btn_Player_Solo", "Btn_Player_vs_AI"};
  for (int i = 0; i < 3; ++i) {
    auto* image = SceneObject::Create(pictures[i], modes.get())->AddComponent<UIImage>();
    image->picture = pictures[i];
    image->bundle = "miscellaneoussprites";
    image->preferredSize = {56, 56};
    // A handle to the object is enough, since the picture and its bundle are already set.
    choices[std::size_t(i)] = image->Object()->GetHandle();
  }

  auto buttons = SceneObject::Create("Buttons", details.get());
  buttons->AddComponent<UIHorizontalLayout>()->spacing = 12;
  auto* options = Button(buttons.get(), "Options", "NewGame_Options", {170, 50});
  auto* modules = Button(buttons.get(), "Modules", "NewGame_Modules", {170, 50});
  // Has no caption key, because its words follow the mode chosen; the controller reaches it
  // through _ButtonGameMode.
  auto* gameMode = Button(buttons.get(), "GameMode", nullptr, {300, 56});

  auto sides = SceneObject::Create("_Sides", details.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 12;
  // At most three show at once, and three must fit beside the list on a 1280-wide screen with the
  // region's scroll bar.
  for (const char* name : {"Side0", "Side1", "Side2", "Side3"}) {
    // Three of these take 3 × 220 + 2 × 12 = 684 pixels. A 1280-wide screen leaves 1280 − 56 of
    // window padding − 480 of list − 24 between the regions − 20 of region padding = 700, so 16
    // remain. Wider buttons or gaps would use that up.
    auto* button = Button(sides.get(), name, nullptr, {220, 64});
    // The component shares the button's object and gets the button, so that it can fill in the
    // caption left open above.
    button->Object()->AddComponent<UIButtonStartScenario>()->_Button = button;
  }
  auto* user = OnlineScreens::BuildUserPanel(details.get());
  auto backRow = SceneObject::Create("BackRow", details.get());
  backRow->AddComponent<UIHorizontalLayout>();
  auto* back = Button(backRow.get(), "Back", "MainMenu_Back", {200, 50});
  // The switch shares a row with the back button, while the user panel has a line of its own above
  // them.
  auto* online = OnlineScreens::BuildOnlineSwitch(backRow.get());

  auto* controller = window->AddComponent<HistoricalScenariosViewController>();
  // From here on everything is wiring. The window is still inactive, so the controller has all its
  // fields before it is first shown.
  controller->_ListRoot = list->GetHandle();
  // The function, not a built row, is handed over; the list root starts empty.
  controller->rowTemplate = BuildRow;
  controller->_ScenarioInfos = infos;
  controller->_GameModeChoices = choices;
  controller->_ButtonOptions = options->Object()->GetHandle();
  controller->_ButtonModules = modules->Object()->GetHandle();
  controller->_ButtonGameMode = gameMode->Object()->GetHandle();
  controller->_UserPanel = user->Object()->GetHandle();
  controller->_Online2P = online->Object()->GetHandle();
  using H = HistoricalScenariosViewController;
  BindClick(options, controller, &H::DisplayOptions);
  BindClick(modules, controller, &H::DisplayModules);
  BindClick(gameMode, controller, &H::DisplayGameTyeChoice);
  BindClick(back, controller, &H::GoToMainMenu);
  return controller;
}

LoadingScreenViewController* BuildLoading(SceneObject* windows) {
  SceneObject* window = Window(windows, "LoadingScreen", "Main_Load_Background");
  UITextLabel* heading = Heading(window, "Loading_Title");
  // The picture takes the window but for the title and the bar, and the spacing above the bar.
  auto* picture = SceneObject::Create("Picture", window)->AddComponent<UILoadingPicture>();
  // The sum is the bar's height and the spacing above it. The 28 is repeated in the bar's size
  // below: change both together, or the picture overlaps the bar or leaves a strip free.
  picture->keepBelow = 28 + 10;
  auto progress = SceneObject::Create("_Progress", window);
  auto* bar = progress->AddComponent<UIFillBar>();
  bar->preferredSize = {0, 28};
  auto* controller = window->AddComponent<LoadingScreenViewController>();
  // The screen covers the whole window, the command panel's column included.
  controller->_HideCommandPanel = true;
  controller->_ScenarioImage = picture;
  // Works only because Heading was given a key above; with a null key there would be no such
  // component to find.
  controller->_Title = heading->Object()->GetComponent<UILocalizedText>();
  // The object and the bar on it are passed separately, one to show or hide the progress, the
  // other to fill.
  controller->_Progress = progress->GetHandle();
  controller->_ProgressImage = bar;
  return controller;
}

GameModeSubwindow* BuildGameMode(SceneObject* subWindows) {
  auto object = SceneObject::Create("GameMode", subWindows);
  // Hidden first, as Window does for the full windows; this dialog is a centred modal panel and so
  // does not use that helper.
  object->SetActive(false);
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {460, 0};
  Heading(object.get(), "GameMode");
  auto* window = object->AddComponent<GameModeSubwindow>();
  auto mode = [&object](const char* key, const char* picture) {
    // One key does three jobs: it names the object, gives the caption and is the stem of the
    // tooltip's key. "GameMode_Solo" therefore also needs a text under "GameMode_Solo_Tooltip".
    auto* button = Button(object.get(), key, key, {400, 56});
    button->picture = picture;
    UITooltipComponent::AttachTo(button, std::string(key) + "_Tooltip", TooltipPositionType::Right);
    return button;
  };
  // The calls set the order from top to bottom. No clicks are bound here: the window receives the
  // three buttons.
  window->buttonSolo = mode("GameMode_Solo", "Btn_Player_Solo");
  window->buttonAI = mode("GameMode_AI", "Btn_Player_vs_AI");
  window->buttonMulti = mode("GameMode_2P", "Btn_Player_vs_Player");
  // Neither this label nor the note below has a key, so both are empty until the window writes
  // them.
  auto* disclaimer = Label(object.get(), "TextAI", 17, false);
  disclaimer->color = kParchment;
  window->textAI = disclaimer;
  auto* note = Label(object.get(), "OnlineNote", 17, false);
  note->color = kParchment;
  window->_OnlineNote = note;
  auto* cancel = Button(object.get(), "Cancel", "MainMenu_Back", {400, 48});
  // Handles the click in place of a BindClick, and needs no pointer to the dialog.
  cancel->Object()->AddComponent<UIButtonCancel>();
  UITooltipComponent::AttachTo(cancel, "GameMode_Cancel_Tooltip", TooltipPositionType::Right);
  return window;
}

// --- The saved games, the scenario's choices and the scenario information.

UIButton* SmallButton(SceneObject* parent, const char* name, const char* key) {
  // Gives a height but no width, as the captions of these controls differ in length.
  auto* button = Button(parent, name, key, {0, 34});
  button->fontSize = 16;
  return button;
}

UILoadGameEntity* BuildSavedGameRow(SceneObject* container) {
  auto object = SceneObject::Create("SavedGame", container);
  // Built inactive, so that the texts take their keys before they first look them up.
  object->SetActive(false);
  auto* layout = object->AddComponent<UIHorizontalLayout>();
  layout->spacing = 8;
  // The component is added before the widgets it points to; this is harmless while the row is
  // inactive, as its fields are filled before anything shows it.
  auto* row = object->AddComponent<UILoadGameEntity>();
  auto image = [&](const char* name, Vector2 size) {
    // The object names repeat the names of the fields they are stored in, which makes a row easy
    // to follow in the object tree.
    auto* picture = SceneObject::Create(name, object.get())->AddComponent<UIImage>();
    picture->preferredSize = size;
    return picture;
  };
  row->_Flags = image("_Flags", {54, 36});
  row->_MiniFlags = image("_MiniFlags", {30, 20});
  auto* icon = image("_Icon", {34, 34});
  // Only the bundle is fixed here, because the picture depends on the saved game. The waiting icon
  // below is the same in every row and gets both.
  icon->bundle = "miscellaneoussprites";
  row->_Icon = icon;
  auto* wait = image("_IconWait", {34, 34});
  wait->bundle = "miscellaneoussprites";
  wait->picture = "Icon_Wait";
  row->_IconWait = wait;
  auto* load = Button(object.get(), "_Load", "LoadSavedGames_Load", {120, 40});
  load->fontSize = 18;
  // The two texts one above the other; a grid column costs a frame far less than a panel of its own.
  auto texts = SceneObject::Create("Texts", object.get());
  auto* textColumn = texts->AddComponent<UIGridLayout>();
  textColumn->constraint = UIGridLayout::Constraint::FixedColumnCount;
  textColumn->constraintCount = 1;
  // Two cells of 22 with a gap of 2 make the column 46 high, a little more than the 40 of the load
  // button beside it.
  textColumn->cellSize = {520, 22};
  textColumn->spacing = {0, 2};
  auto* description = Label(texts.get(), "_Description", 18, false);
  description->color = kParchment;
  row->_Description = description;
  auto* opponent = Label(texts.get(), "_Opponent", 16, false);
  opponent->color = ImageUtil::colorMainThemeOrange;
  row->_Opponent = opponent;
  using R = UILoadGameEntity;
  // One line of the table holds all that a small button needs: its name, its caption key, the
  // field for its handle and the method for its click. Fields and methods are pointers to members
  // of the row class, so a new control takes one more line and no new code below.
  struct Control {
    const char* name;
    const char* key;
    engine::Handle<SceneObject> R::*field;
    void (R::*action)();
  };
  // The order of the lines is the order of the buttons in the row, after the texts.
  const Control controls[] = {{"_Duplicate", "LoadSavedGames_Duplicate", &R::_Duplicate, &R::DuplicateSavedGame},
                              {"_Delete", "LoadSavedGames_Delete", &R::_Delete, &R::DeleteSavedGame},
                              {"_Options", "NewGame_Options", &R::_Options, &R::SeeOptions},
                              {"_Modules", "NewGame_Modules", &R::_Modules, &R::SeeModules},
                              {"_GiveUp", "OnlineGame_Surrender", &R::_GiveUp, &R::GiveUp},
                              {"_Reminder", "LoadSavedGames_Reminder", &R::_Reminder, &R::Reminder},
                              {"_LoadXML", "LoadSavedGames_Restore", &R::_LoadXML, &R::LoadXMLBackUp},
                              {"_Support", "LoadSavedGames_Support", &R::_Support, &R::Support}};
  for (const Control& control : controls) {
    auto* button = SmallButton(object.get(), control.name, control.key);
    // Writes the handle into the field that the table names for this button, for example
    // _Duplicate on the first pass.
    row->*control.field = button->Object()->GetHandle();
    BindClick(button, row, control.action);
  }
  // Load stays out of the table because it is larger and stands before the texts.
  row->_Load = load->Object()->GetHandle();
  BindClick(load, row, &R::LoadGame);
  // The support entry waits for a feedback address: hidden until the window shows it.
  row->_Support->SetActive(false);
  // The row is returned still inactive, so the caller has to activate it, unlike the row from
  // BuildOptionRow.
  return row;
}

LoadSavedGameViewController* BuildSavedGames(SceneObject* windows) {
  SceneObject* window = Window(windows, "LoadSavedGames", HistoricalScenariosViewController::BackgroundName);
  // Has no key because the title is the controller's to set; it gets the label as _Title.
  UITextLabel* title = Heading(window, nullptr);
  auto tabs = SceneObject::Create("Tabs", window);
  tabs->AddComponent<UIHorizontalLayout>()->spacing = 12;
  auto* solo = Button(tabs.get(), "Go1P", "LoadSavedGames_Tab1P", {260, 48});
  auto* online = Button(tabs.get(), "Go2P", "LoadSavedGames_Tab2P", {260, 48});
  auto* waiting = Button(tabs.get(), "Go2PWaitingGames", "LoadSavedGames_TabWaiting", {320, 48});
  auto* back = Button(tabs.get(), "Back", "MainMenu_Back", {200, 48});
  auto* note = Label(window, "_NotConfigured", 20, false);
  note->color = kParchment;
  // The note and the two warnings below start hidden and take effect only when the controller
  // activates them. The warnings have fixed texts and so carry their keys, while the note's text
  // is left open.
  note->Object()->SetActive(false);
  auto warning = SceneObject::Create("_Warning", window);
  Label(warning.get(), "Text", 17, false, "LoadSavedGames_Warning")->color = ImageUtil::colorMainThemeOrange;
  warning->SetActive(false);
  auto limit = SceneObject::Create("_Warning10", window);
  Label(limit.get(), "Text", 17, false, "LoadSavedGames_Warning10")->color = ImageUtil::colorMainThemeOrange;
  limit->SetActive(false);
  // The rows scroll in the room left under the tabs: a long list stays reachable by bar, wheel and keys.
  auto scroll = SceneObject::Create("ListScroll", window);
  // Transparent and without padding, this panel is there only to scroll; the window's own
  // background shows behind the rows.
  auto* scrollPanel = scroll->AddComponent<UIPanel>();
  scrollPanel->background = {0, 0, 0, 0};
  scrollPanel->padding = 0;
  scrollPanel->scrollbar = true;
  auto list = SceneObject::Create("_ListRoot", scroll.get());
  // The rows go into this inner object and not into the scrolling panel itself, so the list can be
  // emptied without touching the panel.
  list->AddComponent<UIVerticalLayout>()->spacing = 4;
  auto* controller = window->AddComponent<LoadSavedGameViewController>();
  controller->_Title = title;
  controller->_NotConfigured = note;
  controller->_Go1P = solo->Object()->GetHandle();
  controller->_Go2P = online->Object()->GetHandle();
  controller->_Go2PWaitingGames = waiting->Object()->GetHandle();
  controller->_Warning = warning->GetHandle();
  controller->_Warning10 = limit->GetHandle();
  // The panel is created at this point, after the list, and so comes below it in the window.
  // Moving the line up would also move the panel.
  controller->_UserPanel = OnlineScreens::BuildUserPanel(window)->Object()->GetHandle();
  controller->_ListRoot = list->GetHandle();
  controller->rowTemplate = BuildSavedGameRow;
  // This window gets a rename and duplicate dialog of its own, apart from the one the HUD builds
  // among its subwindows.
  controller->_DuplicateWindow = SavedGameRenameDuplicateWindow::Build(window);
  using W = LoadSavedGameViewController;
  BindClick(solo, controller, &W::Go1P);
  BindClick(online, controller, &W::Go2P);
  BindClick(waiting, controller, &W::Go2PWaitingGames);
  BindClick(back, controller, &W::GoToMainMenu);
  return controller;
}

ScenarioOptionEntry* BuildOptionRow(SceneObject* column) {
  auto object = SceneObject::Create("ScenarioOptionEntry", column);
  // Inactive while it is being put together, for the same reason as a saved game's row.
  object->SetActive(false);
  object->AddComponent<UIHorizontalLayout>()->spacing = 8;
  auto toggle = SceneObject::Create("_Toggle", object.get());
  toggle->AddComponent<Toggle>();
  toggle->AddComponent<UIToggleGraphic>()->preferredSize = {36, 36};
  auto* state = SceneObject::Create("_Image", object.get())->AddComponent<UIImage>();
  state->preferredSize = {32, 32};
  state->bundle = "miscellaneoussprites";
  auto* text = Label(object.get(), "_Description", 17, false);
  text->color = kParchment;
  text->preferredSize = {380, 0};
  auto* row = object->AddComponent<ScenarioOptionEntry>();
  // The toggle is fetched back from its object, which also carries the graphic that draws it.
  row->_Toggle = toggle->GetComponent<Toggle>();
  row->_Image = state;
  row->_Description = text;
  // Only now are all three fields set, so the component first becomes active with its widgets in
  // place. The caller gets a visible row and need not activate it.
  object->SetActive(true);
  return row;
}

SceneObject* ChoicesPanel(SceneObject* subWindows, const char* name, const char* titleKey) {
  auto object = SceneObject::Create(name, subWindows);
  // Covers both choice dialogs: they start hidden and modal, and differ only in name, title and
  // what is added below the heading.
  object->SetActive(false);
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {940, 0};
  Heading(object.get(), titleKey);
  return object.get();
}

// A column of rows: one grid column rather than a panel of its own, so that the toggles take the pointer.
SceneObject* Column(SceneObject* parent, const char* name) {
  auto object = SceneObject::Create(name, parent);
  auto* layout = object->AddComponent<UIGridLayout>();
  layout->constraint = UIGridLayout::Constraint::FixedColumnCount;
  layout->constraintCount = 1;
  // Two such columns with the gap of 16 take 896 pixels, which fits the 940 of the dialog. All
  // cells have the same height, so the rows of both sides line up.
  layout->cellSize = {440, 66};
  return object.get();
}

void BuildChoiceWindows(SceneObject* subWindows) {
  SceneObject* options = ChoicesPanel(subWindows, "ScenarioOptions", "NewGame_Options");
  auto flags = SceneObject::Create("Flags", options);
  // The wide gap places the second flag over the second column: it starts at 48 + 396 = 444, and
  // the column at 440 + 16 = 456. Changing the width of a column means changing this number.
  flags->AddComponent<UIHorizontalLayout>()->spacing = 396;
  auto flag = [&](const char* name) {
    auto* image = SceneObject::Create(name, flags.get())->AddComponent<UIImage>();
    image->preferredSize = {48, 32};
    return image;
  };
  auto* flag1 = flag("_FlagSide1");
  auto* flag2 = flag("_FlagSide2");
  auto columns = SceneObject::Create("Columns", options);
  columns->AddComponent<UIHorizontalLayout>()->spacing = 16;
  SceneObject* first = Column(columns.get(), "_ListRootFirstSide");
  SceneObject* second = Column(columns.get(), "_ListRootSecondSide");
  auto random = SceneObject::Create("_RandomToggle", options);
  random->AddComponent<Toggle>();
  random->AddComponent<UIToggleGraphic>()->preferredSize = {36, 36};
  // The text is a sibling of the toggle, not its child, so the controller receives both.
  auto* randomText = Label(options, "_TextRandomToggle", 17, false, "NewGame_OptionsAtRandom");
  auto* ok = Button(options, "_ButtonOK", "OK", {200, 48});
  auto* optionWindow = options->AddComponent<ScenarioOptionViewController>();
  optionWindow->_ListRootFirstSide = first->GetHandle();
  optionWindow->_ListRootSecondSide = second->GetHandle();
  // This button is handed to the controller as a handle, with no click bound here; the one of the
  // modules dialog is bound directly.
  optionWindow->_ButtonOK = ok->Object()->GetHandle();
  optionWindow->_RandomToggle = random->GetComponent<Toggle>();
  optionWindow->_TextRandomToggle = randomText;
  optionWindow->_FlagSide1 = flag1;
  optionWindow->_FlagSide2 = flag2;
  // Both dialogs use the same row builder, so a change to that row shows in the options and in the
  // modules.
  optionWindow->rowTemplate = BuildOptionRow;

  // The modules have a left and a right list, where the options have one list for each side; the
  // layout is otherwise the same, without flags or the random toggle.
  SceneObject* modules = ChoicesPanel(subWindows, "ScenarioModules", "NewGame_Modules");
  auto moduleColumns = SceneObject::Create("Columns", modules);
  moduleColumns->AddComponent<UIHorizontalLayout>()->spacing = 16;
  SceneObject* left = Column(moduleColumns.get(), "_ListRootLeft");
  SceneObject* right = Column(moduleColumns.get(), "_ListRootRight");
  auto* moduleOk = Button(modules, "_ButtonOK", "OK", {200, 48});
  auto* moduleWindow = modules->AddComponent<ScenarioModuleViewController>();
  moduleWindow->_ListRootLeft = left->GetHandle();
  moduleWindow->_ListRootRight = right->GetHandle();
  moduleWindow->rowTemplate = BuildOptionRow;
  BindClick(moduleOk, moduleWindow, &ScenarioModuleViewController::OnValidateButton);
}

ScenarioInfoViewController* BuildScenarioInfo(SceneObject* windows) {
  SceneObject* window = Window(windows, "ScenarioInfo", HistoricalScenariosViewController::BackgroundName);
  auto* controller = window->AddComponent<ScenarioInfoViewController>();
  // Room above for the step banner, which a game keeps over its windows.
  auto* room = SceneObject::Create("BannerRoom", window)->AddComponent<UIBackground>();
  // Transparent, as it only takes up space: it pushes the title 40 pixels down.
  room->color = {0, 0, 0, 0};
  room->height = 40;
  // Title and subtitle get no key, since they depend on the scenario.
  controller->_Title = Heading(window, nullptr);
  auto* subtitle = Label(window, "_SubTitle", 22, true);
  subtitle->color = ImageUtil::colorMainThemeOrange;
  subtitle->alignment = UITextAlignment::Centre;
  controller->_SubTitle = subtitle;

  auto sides = SceneObject::Create("Sides", window);
  sides->AddComponent<UIHorizontalLayout>()->spacing = 40;
  // One pass for each side, with ProFrench first and so on the left. The side is stored in the
  // component, which can then fill in its flag and name without help from the controller.
  for (SideType side : {SideType::ProFrench, SideType::AntiFrench}) {
    auto block = SceneObject::Create(side == SideType::ProFrench ? "SideFirst" : "SideSecond", sides.get());
    block->AddComponent<UIHorizontalLayout>()->spacing = 8;
    auto* flag = SceneObject::Create("_Flag", block.get())->AddComponent<UIImage>();
    flag->preferredSize = {54, 36};
    auto* name = Label(block.get(), "_Name", 20, true);
    name->color = kParchment;
    name->preferredSize = {300, 0};
    auto* info = block->AddComponent<ScenarioSideInfo>();
    info->side = side;
    info->_Flag = flag;
    info->_Name = name;
  }

  // The second argument only carries a type: callers pass a null pointer cast to the panel class
  // they want, and it is never read. The class must have a _Notes field that accepts a label.
  auto textPanel = [&](const char* name, auto* panel) {
    auto object = SceneObject::Create(name, window);
    auto* area = object->AddComponent<UIPanel>();
    area->background = {0, 0, 0, 0.25f};
    area->padding = 14;
    // The height is the same as that of the victory panel below, so that the button bar under them
    // does not jump when one panel takes the place of another.
    area->preferredSize = {0, 480};
    using Panel = std::remove_pointer_t<decltype(panel)>;
    // The word template is needed because the component's type depends on the lambda's auto
    // parameter.
    auto* component = object->template AddComponent<Panel>();
    auto* text = Label(object.get(), "_Notes", 19, false);
    text->color = kParchment;
    component->_Notes = text;
    return component;
  };
  controller->_InfoPanel = textPanel("_InfoPanel", static_cast<ScenarioInfoInfoPanel*>(nullptr));
  controller->_HistoryPanel = textPanel("_HistoryPanel", static_cast<ScenarioInfoHistoryPanel*>(nullptr));
  controller->_NotesPanel = textPanel("_NotesPanel", static_cast<ScenarioInfoNotesPanel*>(nullptr));

  auto victoryObject = SceneObject::Create("_VictoryPanel", window);
  // Repeats the look of the text panels by hand, because it holds a result and a line for each
  // side instead of a single text.
  auto* victoryArea = victoryObject->AddComponent<UIPanel>();
  victoryArea->background = {0, 0, 0, 0.25f};
  victoryArea->padding = 14;
  victoryArea->preferredSize = {0, 480};
  auto* victory = victoryObject->AddComponent<ScenarioInfoVictoryPanel>();
  auto result = SceneObject::Create("FinalResult", victoryObject.get());
  result->AddComponent<UIHorizontalLayout>()->spacing = 12;
  // Here final is an ordinary variable name: C++ gives the word a special meaning only in
  // declarations of classes and virtual functions.
  auto* final = result->AddComponent<ScenarioInfoFinalResult>();
  auto resultImage = [&](const char* name, Vector2 size) {
    auto* image = SceneObject::Create(name, result.get())->AddComponent<UIImage>();
    image->preferredSize = size;
    return image;
  };
  auto* firstWon = resultImage("_ImageFirstSide", {72, 48});
  // The flags belong to the two sides and not to the scenario, so they can be set once here. The
  // third picture, _ImageSceal, is left without one.
  firstWon->picture = Side::FlagImageName(SideType::ProFrench);
  firstWon->bundle = "flag";
  auto* secondWon = resultImage("_ImageSecondSide", {72, 48});
  secondWon->picture = Side::FlagImageName(SideType::AntiFrench);
  secondWon->bundle = "flag";
  final->_ImageFirstSide = firstWon;
  final->_ImageSecondSide = secondWon;
  final->_ImageSceal = resultImage("_ImageSceal", {96, 96});
  for (int i = 0; i < 2; ++i) {
    // Pass 0 builds the line of the first side, pass 1 that of the second. The two assignments at
    // the end of the loop choose the field to write to: the conditional yields the field itself,
    // as both branches have the same type.
    auto line = SceneObject::Create(i == 0 ? "FirstSide" : "SecondSide", victoryObject.get());
    line->AddComponent<UIHorizontalLayout>()->spacing = 10;
    auto* flag = SceneObject::Create("Flag", line.get())->AddComponent<UIImage>();
    flag->preferredSize = {48, 32};
    auto* text = Label(line.get(), "Text", 19, false);
    text->color = kParchment;
    text->preferredSize = {1000, 0};
    (i == 0 ? victory->_ImageFirstSide : victory->_ImageSecondSide) = flag;
    (i == 0 ? victory->_textFirstSide : victory->_textSecondSide) = text;
  }
  // The draw has a text but no flag, so it stands apart from the loop.
  auto* draw = Label(victoryObject.get(), "_textDraw", 19, false);
  draw->color = kParchment;
  victory->_textDraw = draw;
  controller->_VictoryPanel = victory;

  auto bar = SceneObject::Create("_ButtonPanel", window);
  bar->AddComponent<UIHorizontalLayout>()->spacing = 10;
  // The bar is stored before it has any buttons; the handle refers to the object, so those added
  // below are included.
  controller->_ButtonPanel = bar->GetHandle();
  using T = ScenarioInfoCommandType;
  auto command = [&](const char* name, const char* key, T type) {
    // Each call adds a button and then its gap to the bar, so the order of the calls is the order
    // on screen.
    auto* button = Button(bar.get(), name, key, {0, 46});
    button->fontSize = 18;
    auto* tab = button->Object()->AddComponent<ScenarioInfoCommand>();
    tab->type = type;
    tab->_Button = button;
    // The gap takes its place right after its button, as "_InfoCommandGap" does after
    // "_InfoCommand". It is a real object in the row, so it can stand in the button's place when
    // activated.
    auto gap = SceneObject::Create(std::string(name) + "Gap", bar.get());
    gap->AddComponent<ScenarioInfoTabGap>()->_Tab = button;
    // Button and gap know each other: the gap holds the button, and the tab holds the gap's
    // handle. The gap starts hidden, since the button is visible at first.
    gap->SetActive(false);
    tab->_Gap = gap->GetHandle();
    return tab;
  };
  // Each type given here tells a tab which command it stands for. The four panels above have a tab
  // each; options and modules have no panel in this window.
  controller->_InfoCommand = command("_InfoCommand", "Scenario_SpecialRules", T::Info);
  controller->_HistoricalCommand = command("_HistoricalCommand", "Scenario_Info_History", T::HistoricalNotes);
  controller->_NotesCommand = command("_NotesCommand", "Scenario_Info_Notes", T::DesignersNotes);
  controller->_VictoryCommand = command("_VictoryCommand", "Victory_Conditions", T::VictoryConditions);
  controller->_OptionCommand = command("_OptionCommand", "NewGame_Options", T::Options);
  controller->_ModuleCommand = command("_ModuleCommand", "NewGame_Modules", T::Modules);
  auto* map = Button(bar.get(), "Map", "ScenarioInfo_Map", {0, 46});
  map->fontSize = 18;
  // The map button leads out of the window and is no tab, so it has a component of its own,
  // without a type or a gap.
  auto* toMap = map->Object()->AddComponent<ScenarioInfoMap>();
  toMap->_Button = map;
  BindClick(map, toMap, &ScenarioInfoMap::GotoMap);
  return controller;
}

}  // namespace

MainMenuScene MainMenuScene::Build() {
  MainMenuScene scene;
  // Comes first because it creates the root, under which the music, the HUD and the start-up
  // object are placed.
  GameScene game = GameScene::Build();
  scene.root = game.root;
  scene.scheduler = game.scheduler;
  // The menu's marches play from the start; the map's own music waits for its issue.
  game.music->SetEnabled(false);
  scene.music = SceneObject::Create("Main menu music", scene.root.get())->AddComponent<MainMenuMusic>();
  scene.hud = HUDScene::Build(scene.root.get());
  SceneObject* hud = scene.hud->Object();
  // Both lookups depend on the names given in HUDScene.cpp and are used unchecked below, so both
  // objects have to exist.
  SceneObject* windows = hud->FindChild("Windows");
  SceneObject* subWindows = hud->FindChild("SubWindows");
  // The form lies over every window, and its key opens it in a game too.
  scene.feedbackForm = FeedbackFormViewController::Build(hud);
  // Comes after the feedback form, which it reads from the scene. It also fills further fields of
  // the scene through the reference.
  scene.mainMenu = BuildMainMenu(windows, scene);
  scene.newGame = BuildNewGame(windows);
  scene.loading = BuildLoading(windows);
  scene.settings = SettingsViewController::Build(windows);
  // This builder and the two that take subWindows below make dialogs; given windows instead, they
  // would be collected with the full windows.
  scene.gameMode = BuildGameMode(subWindows);
  scene.rulebook = RulePageViewController::Build(windows);
  scene.savedGames = BuildSavedGames(windows);
  scene.scenarioInfo = BuildScenarioInfo(windows);
  BuildChoiceWindows(subWindows);
  scene.online = OnlineScreens::Build(subWindows);
  // The controllers were added while the HUD was being built, before the menu's windows existed.
  // Calling GetViews now, with its result ignored, lets them take in the new ones. A window added
  // to either object should therefore be built above these two lines.
  if (auto* stack = windows->GetComponent<GameViewController>()) stack->GetViews();
  if (auto* stack = subWindows->GetComponent<GameSubWindowViewController>()) stack->GetViews();
  // Shares the name "MainMenu" with the menu window but is another object: this one is a child of
  // the root, the window a child of "Windows". A search by name has to start from the right
  // parent.
  scene.startUp = SceneObject::Create("MainMenu", scene.root.get())->AddComponent<MainMenu>();
  // Last of all, the menu window becomes active, when every window it can lead to has been built
  // and collected.
  scene.mainMenu->Object()->SetActive(true);
  return scene;
}
