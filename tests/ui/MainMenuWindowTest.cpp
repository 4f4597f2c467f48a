// The game in a real window, driven as a person would: menu, new game, a scenario, a mode, a side, the loading bar,
// the game's first screen, back to the menu and out, once by mouse and once by keyboard alone; the settings, feedback
// and credits reached from the menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/InterfaceLayer.h"
#include "hud/ToggleGroupAdvanced.h"
#include "infra/AssetManager.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/GameModeSubwindow.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/MainMenuScene.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "screens/menus/TitleScreen.h"
#include "screens/menus/UIButtonActions.h"
#include "screens/menus/UIPainter.h"
#include "screens/menus/UIToolkit.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "ui/FrenchTranslations.h"
#include "ui/WindowControls.h"
#include "ui/WindowEvents.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"

namespace {

class MainMenuWindowTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    BeforeScene();
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    ASSERT_NE(backend, nullptr);
    window = backend.get();
    engine::Engine::Instance().SetBackend(std::move(backend));
    if (followSettings) engine::InstallSdlWindowMode(window->Window());
    ASSERT_TRUE(InterfaceLayer::Install(*window));
    ASSERT_TRUE(MapFont::Install());
    CounterTemplates::Register();
    UINavigation::Instance().ResetForTests();
    UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame();
    std::filesystem::create_directories(kShots);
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
    GameStateTest::TearDown();
  }
  // What a test sets up before the window opens and the scene is built.
  virtual void BeforeScene() {}

  static constexpr const char* kShots = "/tmp/menu-shots";
  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Shot(const std::string& name) {
    window->RequestScreenshot(std::string(kShots) + "/" + name);
    Step();
    EXPECT_TRUE(window->LastScreenshotWritten()) << name;
  }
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
  bool Begun() const { return GE::GetOrCreate<RuntimeGameEvent>()->gameBegan(); }

  // The whole road, by mouse or by keyboard; the pictures are taken on the first.
  void PlayTheRoad(bool mouse, const std::string& prefix) {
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
    EXPECT_EQ(scene.gameMode->_Buttons[1]->interactable(),
              rows[3]->_Scenario->IsCompatibleWithGameType(GameType::SoloAI));
    Act(scene.gameMode->_Buttons[0].Get(), mouse);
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
    }
    for (int i = 0; i < 400 && !Begun(); ++i) Step();
    ASSERT_TRUE(Begun());
    Step(30);
    ASSERT_FALSE(scene.loading->isVisible());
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
    for (int i = 0; i < 6 && !InGameMenu()->isVisible(); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    ASSERT_TRUE(InGameMenu()->isVisible());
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

TEST_F(MainMenuWindowTest, APersonPlaysFromTheMenuToTheGameAndBackByMouse) { PlayTheRoad(true, "mouse_"); }

TEST_F(MainMenuWindowTest, APersonPlaysFromTheMenuToTheGameAndBackByKeyboardAlone) { PlayTheRoad(false, ""); }

// The menu of a game whose translations have a French column, on a display with a few modes; the
// window starts at 1280 x 800 in a window and follows the settings from then on.
class MainMenuScreensWindowTest : public MainMenuWindowTest {
 protected:
  void BeforeScene() override {
    test_support::WriteText(Documents() + "/assets/resources/Translations.txt",
                            window_events::TranslationsWithFrench());
    engine::SetAssetsFolder(Documents() + "/assets");
    UIResolutionSelector::displayModesForTests = [] {
      return std::vector<ScreenMode>{{1280, 800, 75}, {1280, 800, 60}, {1152, 720, 60}, {800, 600, 60}};
    };
    auto settings = UD::shared();
    settings->fullScreen = false;
    settings->screenWidth = 1280;
    settings->screenHeight = 800;
    settings->supportEmail = "help@pellmoor.example";
    settings->forumAddress = "https://forum.pellmoor.example/";
    ASSERT_EQ(UD::Save(), SaveFileResult::Written);
    followSettings = true;
  }
  void TearDown() override {
    UIResolutionSelector::displayModesForTests = nullptr;
    engine::SetAssetsFolder("");
    MainMenuWindowTest::TearDown();
  }

  template <class T>
  static T* Below(engine::SceneObject* root) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(root);
    return found.empty() ? nullptr : found.front();
  }
  static UIButton* Child(const engine::Component* owner, std::initializer_list<const char*> path) {
    engine::SceneObject* object = owner ? owner->Object() : nullptr;
    for (const char* name : path) object = object ? object->FindChild(name) : nullptr;
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  // The home panel's entry of that name.
  UIButton* Entry(std::string_view name) const {
    for (UIButton* button :
         engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(scene.mainMenu->_PanelHome.Get()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  bool Live(const engine::Component* component) const { return component && component->Object()->ActiveInHierarchy(); }
  bool AtHome() const {
    return scene.hud->CurrentWindow() == scene.mainMenu && scene.mainMenu->mode == MainMenuModeType::Home &&
           scene.mainMenu->_PanelHome->ActiveInHierarchy();
  }
  bool TabTo(const void* control) { return window_events::TabTo(window->Window(), control, 60); }
  void ClickControl(const void* control, float fraction = 0.5f) {
    ASSERT_TRUE(window_events::ClickControl(window->Window(), control, fraction));
  }
  std::pair<int, int> WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    return {width, height};
  }
  bool FullScreen() const { return SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_FULLSCREEN; }
};

TEST_F(MainMenuScreensWindowTest, FromTheMenuAPersonSetsTheGameUpSendsFeedbackAndReadsTheCreditsByMouseAndKeyboard) {
  auto settings = UD::shared();
  ASSERT_TRUE(AtHome());
  ASSERT_TRUE(Live(scene.titleScreen));
  Shot("menuwire_1_title_and_menu.png");

  // The settings by mouse; the language by mouse: the window's texts change at once.
  Click(Entry("Settings"));
  Step(2);
  ASSERT_EQ(scene.hud->CurrentWindow(), scene.settings);
  EXPECT_FALSE(Live(scene.titleScreen));
  // The menu shows no command panel, so the window leaves no column for it.
  EXPECT_LT(scene.settings->_ButtonMulti->drawnX, 60);
  Shot("menuwire_2_settings.png");
  auto languages = engine::SceneObjectExtensions::GetComponentsInChildren<UILanguageSelector>(scene.settings->Object());
  ASSERT_EQ(languages.size(), 2u);
  ClickControl(Below<UIToggleGraphic>(languages[1]->Object()), 0.2f);
  EXPECT_EQ(settings->language, "FR");
  EXPECT_EQ(scene.settings->_Title->text, "Options");

  // The music volume by mouse, the effects volume by keyboard.
  Step();
  ClickControl(Below<UISlider>(Below<UIMusicVolume>(scene.settings->Object())->Object()), 0.25f);
  Step(2);
  EXPECT_NEAR(settings->musicVolume, 0.25f, 0.05f);
  float sounds = settings->soundsVolume;
  ASSERT_TRUE(TabTo(Below<UISlider>(Below<UISoundsVolume>(scene.settings->Object())->Object())));
  window_events::Key(window->Window(), SDL_SCANCODE_PAGEUP);
  Step(2);
  EXPECT_NEAR(settings->soundsVolume, sounds + 0.1f, 0.02f);

  // Full screen by mouse, and back; a resolution by keyboard: the window follows each.
  Toggle* fullScreen = Below<Toggle>(Below<UIFullScreenSelector>(scene.settings->Object())->Object());
  ClickControl(Below<UIToggleGraphic>(fullScreen->Object()));
  Step(3);
  EXPECT_TRUE(settings->fullScreen);
  EXPECT_TRUE(FullScreen());
  ClickControl(Below<UIToggleGraphic>(fullScreen->Object()));
  Step(3);
  EXPECT_FALSE(FullScreen());
  UIDropdown* resolutions = Below<UIDropdown>(Below<UIResolutionSelector>(scene.settings->Object())->Object());
  ASSERT_TRUE(TabTo(resolutions));
  window_events::Key(window->Window(), SDL_SCANCODE_PAGEDOWN);
  Step(3);
  EXPECT_EQ(settings->screenWidth, 1152);
  EXPECT_EQ(WindowSize(), std::make_pair(1152, 720));
  Shot("menuwire_3_settings_french.png");

  // Escape leads back to the menu, whose texts are French now.
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(2);
  ASSERT_TRUE(AtHome());
  EXPECT_TRUE(Live(scene.titleScreen));
  EXPECT_EQ(Entry("Settings")->caption, "Options");
  EXPECT_EQ(Entry("NewGame")->caption, "Nouvelle partie");
  Shot("menuwire_4_menu_french.png");

  // The feedback by keyboard, its form by mouse and closed by keyboard, home by keyboard.
  Press(Entry("Feedback"));
  Step(2);
  ASSERT_TRUE(Live(scene.feedback));
  EXPECT_EQ(scene.mainMenu->mode, MainMenuModeType::Feedback);
  Shot("menuwire_5_feedback.png");
  Click(Child(scene.feedback, {"Mail", "Form"}));
  Step(2);
  ASSERT_TRUE(Live(scene.feedbackForm));
  Shot("menuwire_6_feedback_form.png");
  Press(Child(scene.feedbackForm, {"Buttons", "Close"}));
  Step(2);
  EXPECT_FALSE(Live(scene.feedbackForm));
  EXPECT_TRUE(Live(scene.feedback));
  // Escape closes the form alone: the feedback panel under it stays.
  Click(Child(scene.feedback, {"Mail", "Form"}));
  Step(2);
  ASSERT_TRUE(Live(scene.feedbackForm));
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(2);
  EXPECT_FALSE(Live(scene.feedbackForm));
  EXPECT_TRUE(Live(scene.feedback));
  EXPECT_EQ(scene.mainMenu->mode, MainMenuModeType::Feedback);
  Press(Child(scene.feedback, {"Back"}));
  Step(2);
  EXPECT_TRUE(AtHome());
  EXPECT_FALSE(Live(scene.feedback));

  // The credits by mouse and home by mouse, then both by keyboard.
  Click(Entry("Credits"));
  Step(2);
  ASSERT_TRUE(Live(scene.credits));
  Shot("menuwire_7_credits.png");
  Click(Child(scene.credits, {"Tabs", "Back"}));
  Step(2);
  EXPECT_TRUE(AtHome());
  Press(Entry("Credits"));
  Step(2);
  ASSERT_TRUE(Live(scene.credits));
  Press(Child(scene.credits, {"Tabs", "Back"}));
  Step(2);
  EXPECT_TRUE(AtHome());

  // The settings by keyboard, on the general panel again, and home by their own back button.
  Press(Entry("Settings"));
  Step(2);
  ASSERT_EQ(scene.hud->CurrentWindow(), scene.settings);
  EXPECT_EQ(scene.settings->_Mode, SettingsCommandType::General);
  Click(Child(scene.settings, {"Tabs", "Back"}));
  Step(2);
  EXPECT_TRUE(AtHome());
}

}  // namespace
