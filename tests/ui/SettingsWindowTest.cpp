// The settings, feedback and credits in a real window: opened from a menu by mouse and keyboard, the window following
// the settings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "screens/menus/TitleScreen.h"
#include "ui/FrenchTranslations.h"
#include "ui/WindowControls.h"
#include "widgets/GameViewController.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/MusicManager.h"
#include "widgets/SoundManager.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIFonts.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;
using engine::SceneObjectExtensions;

// Drives the settings, feedback and credits screens in an SDL window with mouse and key events,
// and checks the stored settings, the window and the players after each step. The fixture prepares
// translations, display modes and user data; the test then opens the back end, builds a small menu
// with the screens around it and walks through them in one long session. Each stage starts from
// what the one before it left, such as the language or the open panel, so their order matters.
// Clicks aim at where controls were last drawn, which is why frames are stepped between actions.
template <class T>
T* Find(SceneObject* root) {
  auto found = SceneObjectExtensions::GetComponentsInChildren<T>(root);
  return found.empty() ? nullptr : found.front();
}

class SettingsWindowUiTest : public menus_test::MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // Written before the locale is chosen at the end of SetUp, so the French texts are in place
    // when the test switches language.
    test_support::WriteText(Documents() + "/assets/resources/Translations.txt",
                            window_events::TranslationsWithFrench());
    std::filesystem::create_directories(PELLMOOR_SCREENSHOT_DIR);
    // The display's modes as a monitor reports them, two rates of the widest size included.
    UIResolutionSelector::displayModesForTests = [] {
      // The two modes of 1280 x 800 differ only in rate and must end up as one entry of the
      // resolution list.
      return std::vector<ScreenMode>{{1280, 800, 75}, {1280, 800, 60}, {1152, 720, 60}, {800, 600, 60}};
    };
    settings = UD::shared();
    // The settings start out matching the 1280 x 800 window the test opens, so a later change of
    // mode or size comes from the controls.
    settings->fullScreen = false;
    settings->screenWidth = 1280;
    settings->screenHeight = 800;
    settings->supportEmail = "help@pellmoor.example";
    settings->forumAddress = "https://forum.pellmoor.example/";
    settings->surveyAddress = "https://survey.pellmoor.example/";
    L::SetLocaleFromLanguage("EN");
  }
  // The mode hook is static and would reach later tests, so it is cleared. The interface layer was
  // installed on the back end the engine holds, so it is uninstalled before the engine is reset.
  void TearDown() override {
    UIResolutionSelector::displayModesForTests = nullptr;
    IHudOperations::Register({});
    InterfaceLayer::Uninstall();
    engine::Engine::ResetForTests();
    MenusTest::TearDown();
  }

  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Key(SDL_Scancode scancode) { window_events::Key(backend->Window(), scancode); }
  void Click(float x, float y) { window_events::Click(backend->Window(), x, y); }
  // Aims at the middle of the rectangle from the last drawn frame, so the button must have been
  // drawn: one drawn at x 100 with a width of 320 is clicked at 260.
  void ClickButton(UIButton* button) {
    Click(button->drawnX + button->drawnWidth / 2, button->drawnY + button->drawnHeight / 2);
  }
  // The fraction picks the point along the control: on a slider, 0.25 sets about a quarter of its
  // range.
  void ClickControl(const void* control, float fraction = 0.5f) {
    ASSERT_TRUE(window_events::ClickControl(backend->Window(), control, fraction));
  }
  bool TabTo(const void* control) { return window_events::TabTo(backend->Window(), control, 60); }
  std::string Shot(const std::string& name) { return window_events::Shot(*backend, name); }
  std::pair<int, int> WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->Window(), &width, &height);
    return {width, height};
  }
  // SDL's desktop full-screen flag contains the bit of the plain one, so this test is true for
  // both kinds.
  bool FullScreen() const { return SDL_GetWindowFlags(backend->Window()) & SDL_WINDOW_FULLSCREEN; }

  std::shared_ptr<UserData> settings;
  // Not owned here: the engine takes the back end over, and this pointer serves to reach its
  // window.
  engine::SdlBackend* backend = nullptr;
};

// The button gets a translation key instead of a caption, so its caption follows the language; the
// test relies on this after the switch to French.
UIButton* MenuButton(SceneObject* parent, const char* name, const char* key) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {320, 50};
  object->AddComponent<UILocalizedText>()->key = key;
  return button;
}

TEST_F(SettingsWindowUiTest, FromAMenuTheSettingsFeedbackAndCreditsOpenAndTheWindowFollowsTheSettings) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
  auto opened = engine::SdlBackend::Open("Pellmoor", 1280, 800);
  ASSERT_NE(opened, nullptr);
  // Taken before the move below, which leaves the unique pointer empty.
  backend = opened.get();
  window_events::UseFrameClock(*backend);
  engine::Engine::Instance().SetBackend(std::move(opened));
  engine::InstallSdlWindowMode(backend->Window());
  ASSERT_TRUE(InterfaceLayer::Install(*backend));
  ASSERT_TRUE(UIFonts::Loaded());
  auto music = SceneObject::Create("Music");
  auto* player = music->AddComponent<MusicManager>();

  // The title screen, shown first.
  auto titleCanvas = SceneObject::Create("TitleCanvas");
  titleCanvas->AddComponent<UICanvas>();
  PresentationViewController::Build(titleCanvas.get());
  Step(3);
  Shot("settings_title_screen.png");
  titleCanvas->Destroy();
  Step();

  // A stand-in for the main menu, with the calls that open each screen.
  auto canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<UICanvas>();
  auto stackObject = SceneObject::Create("Windows", canvas.get());
  auto menuObject = SceneObject::Create("Menu", stackObject.get());
  menuObject->AddComponent<RectTransform>();
  menuObject->AddComponent<UIPanel>()->backgroundPicture = "Main_Load_Background";
  auto* menu = menuObject->AddComponent<ClassicViewController>();
  UIButton* settingsButton = MenuButton(menuObject.get(), "Settings", "Settings");
  UIButton* feedbackButton = MenuButton(menuObject.get(), "Feedback", "Feedback_Title");
  UIButton* creditsButton = MenuButton(menuObject.get(), "Credits", "Credits_Title");
  SettingsViewController* settingsWindow = SettingsViewController::Build(stackObject.get());
  auto* stack = stackObject->AddComponent<GameViewController>();
  // The HUD and the test must share one stack, since windows are shown through the HUD and checked
  // through the stack's current window.
  hud->stack = stack;
  // Built before the feedback view, which is given the form it opens.
  FeedbackFormViewController* form = FeedbackFormViewController::Build(canvas.get());
  FeedbackView* feedback = FeedbackView::Build(canvas.get(), form);
  CreditsView* credits = CreditsView::Build(canvas.get());
  // As the menu's modes do, the panels take the menu's place and give it back.
  auto home = [this, menu, feedback, credits] {
    feedback->Object()->SetActive(false);
    credits->Object()->SetActive(false);
    hud->ShowWindow(menu);
  };
  settingsWindow->onMainMenu = home;
  feedback->onMainMenu = home;
  credits->onMainMenu = home;
  settingsButton->onClick.Add([settingsWindow] { SettingsViewController::Open(settingsWindow); });
  // The feedback view hangs on the canvas, outside the window stack, so the menu has to be hidden
  // by hand before it opens. The credits need the same.
  feedbackButton->onClick.Add([this, feedback] {
    hud->HideCurrentWindow();
    FeedbackView::Open(feedback);
  });
  creditsButton->onClick.Add([this, credits] {
    hud->HideCurrentWindow();
    CreditsView::Open(credits);
  });
  hud->ShowWindow(menu);
  Step(3);

  // The mouse opens the settings.
  ClickButton(settingsButton);
  Step(2);
  ASSERT_EQ(stack->Current(), settingsWindow);
  EXPECT_EQ(settingsWindow->_Title->text, "Settings");
  Shot("settings_general_english.png");

  // The French toggle, by mouse: every text shown changes at once.
  auto languages = SceneObjectExtensions::GetComponentsInChildren<UILanguageSelector>(settingsWindow->Object());
  ASSERT_EQ(languages.size(), 2u);
  ClickControl(Find<UIToggleGraphic>(languages[1]->Object()), 0.2f);
  EXPECT_EQ(settings->language, "FR");
  EXPECT_EQ(settingsWindow->_Title->text, "Options");
  EXPECT_EQ(Find<UITextLabel>(Find<UIMusicVolume>(settingsWindow->Object())->Object())->text, "Volume de la musique");

  // Both sliders by mouse, the music one by keyboard too; the players follow at once.
  UISlider* musicSlider = Find<UISlider>(Find<UIMusicVolume>(settingsWindow->Object())->Object());
  UISlider* soundsSlider = Find<UISlider>(Find<UISoundsVolume>(settingsWindow->Object())->Object());
  // A frame is drawn in the new language first, because the click on the slider uses the positions
  // of the last drawing.
  Step();
  ClickControl(musicSlider, 0.25f);
  Step(2);
  // A click lands on a whole pixel, so the setting may lie between 0.20 and 0.30. The player must
  // match the setting itself far more closely.
  EXPECT_NEAR(settings->musicVolume, 0.25f, 0.05f);
  EXPECT_NEAR(player->audioSource()->volume(), settings->musicVolume, 1e-6f);
  float before = settings->musicVolume;
  // The key acts on the control with the focus, so the slider is reached by Tab first. Page Up
  // adds a tenth to what the mouse left: about 0.25 becomes about 0.35.
  ASSERT_TRUE(TabTo(musicSlider));
  Key(SDL_SCANCODE_PAGEUP);
  Step(2);
  EXPECT_NEAR(settings->musicVolume, before + 0.1f, 0.02f);
  ClickControl(soundsSlider, 0.8f);
  Step(2);
  EXPECT_NEAR(settings->soundsVolume, 0.8f, 0.05f);
  EXPECT_NEAR(SoundManager::Instance()->audioSource()->volume(), settings->soundsVolume, 1e-6f);

  // Full screen by mouse, and back, at the size of the display.
  Toggle* fullScreen = Find<Toggle>(Find<UIFullScreenSelector>(settingsWindow->Object())->Object());
  ClickControl(Find<UIToggleGraphic>(fullScreen->Object()));
  Step(3);
  EXPECT_TRUE(settings->fullScreen);
  // The setting and the window's own flag are checked apart, since the setting could change
  // without the window following.
  EXPECT_TRUE(FullScreen());
  Shot("settings_full_screen.png");
  ClickControl(Find<UIToggleGraphic>(fullScreen->Object()));
  Step(3);
  EXPECT_FALSE(settings->fullScreen);
  EXPECT_FALSE(FullScreen());

  // The resolution by keyboard: the window takes the size; the two rates of the widest make one entry.
  UIDropdown* resolutions = Find<UIDropdown>(Find<UIResolutionSelector>(settingsWindow->Object())->Object());
  EXPECT_EQ(resolutions->options, (std::vector<std::string>{"1280 x 800", "1152 x 720"}));
  ASSERT_TRUE(TabTo(resolutions));
  // Page Down goes from the first entry to the second, and the size is then read back from SDL,
  // not only from the settings.
  Key(SDL_SCANCODE_PAGEDOWN);
  Step(3);
  EXPECT_EQ(settings->screenWidth, 1152);
  EXPECT_EQ(WindowSize(), std::make_pair(1152, 720));
  Shot("settings_general_french.png");

  // The play-by-e-mail panel.
  ClickButton(settingsWindow->_ButtonMulti.Get());
  Step(2);
  EXPECT_EQ(settingsWindow->_Mode, SettingsCommandType::MultiPlayer);
  Shot("settings_play_by_email.png");

  // Escape goes back to the menu, whose texts are French now.
  Key(SDL_SCANCODE_ESCAPE);
  Step(2);
  ASSERT_EQ(stack->Current(), menu);
  EXPECT_EQ(settingsButton->caption, "Options");
  // The two escaped bytes are é in UTF-8. The literal is split after them because a hex escape
  // takes every hex digit that follows, and the "d" of "dits" would be read as part of it.
  EXPECT_EQ(creditsButton->caption,
            "Cr\xC3\xA9"
            "dits");

  // The keyboard opens the feedback panel; the mouse its form, which keeps the report.
  ASSERT_TRUE(TabTo(feedbackButton));
  Key(SDL_SCANCODE_RETURN);
  Step(2);
  ASSERT_TRUE(feedback->Object()->ActiveSelf());
  Shot("settings_feedback.png");
  // The buttons of these panels are found by object name, so the names here must match those the
  // panels are built with.
  UIButton* formButton = feedback->Object()->FindChild("Mail")->FindChild("Form")->GetComponent<UIButton>();
  ClickButton(formButton);
  Step(2);
  ASSERT_TRUE(form->Object()->ActiveSelf());
  Shot("settings_feedback_form.png");
  ClickButton(form->Object()->FindChild("Buttons")->FindChild("Send")->GetComponent<UIButton>());
  Step(2);
  // Sending leaves a zip file on disk and the form stays open, so its path can be read here and
  // the form closed by its own button below.
  EXPECT_FALSE(form->lastZipPath().empty());
  EXPECT_TRUE(std::filesystem::exists(form->lastZipPath()));
  Shot("settings_feedback_form_kept.png");
  ClickButton(form->Object()->FindChild("Buttons")->FindChild("Close")->GetComponent<UIButton>());
  Step(2);
  EXPECT_FALSE(form->Object()->ActiveSelf());
  ClickButton(feedback->Object()->FindChild("Back")->GetComponent<UIButton>());
  Step(2);
  // The panel's own state is checked as well as the stack, which does not hold the panel and could
  // not tell that it had closed.
  EXPECT_FALSE(feedback->Object()->ActiveSelf());
  ASSERT_EQ(stack->Current(), menu);

  // The mouse opens the credits.
  ClickButton(creditsButton);
  Step(2);
  ASSERT_TRUE(credits->Object()->ActiveSelf());
  Shot("settings_credits.png");
  ClickButton(credits->_PrivacyButton.Get());
  Step(2);
  EXPECT_EQ(credits->_Mode, CreditMode::Privacy);
  Shot("settings_privacy.png");

  // Back to the menu, and the keyboard alone opens the settings again, on the general panel.
  ClickButton(credits->Object()->FindChild("Tabs")->FindChild("Back")->GetComponent<UIButton>());
  Step(2);
  ASSERT_EQ(stack->Current(), menu);
  ASSERT_TRUE(TabTo(settingsButton));
  Key(SDL_SCANCODE_RETURN);
  Step(2);
  EXPECT_EQ(stack->Current(), settingsWindow);
  // The settings were left on the play-by-e-mail panel, so General here shows that opening them
  // again starts from the first panel instead of the last one used.
  EXPECT_EQ(settingsWindow->_Mode, SettingsCommandType::General);
}

}  // namespace
