// The main menu's settings, feedback and credits entries in the menu scene, their ways back, and the title screen under
// the menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "screens/MainMenuFixture.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/SettingsViewController.h"
#include "screens/menus/TitleScreen.h"

namespace menus_test {
namespace {

using engine::SceneObject;

// The first button of that name below the object, in tree order.
UIButton* ButtonNamed(SceneObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    if (child->Name() == name)
      if (auto* button = child->GetComponent<UIButton>()) return button;
    if (UIButton* found = ButtonNamed(child.get(), name)) return found;
  }
  return nullptr;
}

bool LiveObject(const engine::Component* component) {
  return component && component->Object() && component->Object()->ActiveInHierarchy();
}

struct EntryCase {
  const char* name;
  // The entry's button on the home panel.
  const char* entry;
  MainMenuModeType mode;
  // What the entry opens, and the button there that leads back.
  std::function<engine::Component*(const MainMenuScene&)> window;
  const char* back;
};

class MainMenuEntryTest : public MainMenuTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MainMenuEntryTest, OpensItsWindowAndItsBackButtonReturnsToTheHomePanel) {
  Build();
  const EntryCase& entry = GetParam();
  engine::Component* window = entry.window(scene);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(LiveObject(window));

  UIButton* open = ButtonNamed(scene.mainMenu->_PanelHome.Get(), entry.entry);
  ASSERT_NE(open, nullptr);
  open->Click();
  Step();
  EXPECT_TRUE(LiveObject(window));
  EXPECT_EQ(scene.mainMenu->mode, entry.mode);
  EXPECT_FALSE(scene.mainMenu->_PanelHome->ActiveInHierarchy());

  UIButton* back = ButtonNamed(window->Object(), entry.back);
  ASSERT_NE(back, nullptr);
  back->Click();
  Step();
  EXPECT_FALSE(LiveObject(window));
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_EQ(scene.hud->CurrentWindow(), scene.mainMenu);
  EXPECT_EQ(scene.mainMenu->mode, MainMenuModeType::Home);
  EXPECT_TRUE(scene.mainMenu->_PanelHome->ActiveInHierarchy());
  EXPECT_TRUE(scene.mainMenu->_NewGameButton->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MainMenuEntryTest,
    ::testing::Values(EntryCase{"Settings", "Settings", MainMenuModeType::Home,
                                [](const MainMenuScene& s) -> engine::Component* { return s.settings; }, "Back"},
                      EntryCase{"Feedback", "Feedback", MainMenuModeType::Feedback,
                                [](const MainMenuScene& s) -> engine::Component* { return s.feedback; }, "Back"},
                      EntryCase{"Credits", "Credits", MainMenuModeType::Credits,
                                [](const MainMenuScene& s) -> engine::Component* { return s.credits; }, "Back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheSettingsWindowIsOneOfTheStackAndEscapeLeadsBackToTheMenu) {
  Build();
  scene.mainMenu->GoToSettings();
  Step();
  EXPECT_EQ(scene.hud->CurrentWindow(), scene.settings);
  EXPECT_FALSE(Shown(scene.mainMenu));
  // The play-by-e-mail panel, left by escape: the next opening is on the general panel again.
  scene.settings->Display2P();
  scene.hud->OnEscape();
  Step();
  EXPECT_EQ(scene.hud->CurrentWindow(), scene.mainMenu);
  EXPECT_FALSE(Shown(scene.settings));
  scene.mainMenu->GoToSettings();
  Step();
  EXPECT_EQ(scene.settings->_Mode, SettingsCommandType::General);
}

// The command panel's settings button reaches the window through the HUD alone.
TEST_F(MainMenuTest, TheHudShowsTheSettingsWindowOfItsStack) {
  Build();
  ASSERT_NE(scene.settings, nullptr);
  EXPECT_NE(scene.hud->CurrentWindow(), scene.settings);
  scene.hud->ShowSettingsWindow();
  Step();
  EXPECT_EQ(scene.hud->CurrentWindow(), scene.settings);
  EXPECT_TRUE(Shown(scene.settings));
}

TEST_F(MainMenuTest, TheTitleScreenLiesUnderTheMenuAndLeavesWithIt) {
  Build();
  ASSERT_NE(scene.titleScreen, nullptr);
  EXPECT_TRUE(LiveObject(scene.titleScreen));
  EXPECT_EQ(scene.titleScreen->_BackgroundImage->picture, "Main_Load_Background");
  EXPECT_EQ(scene.titleScreen->_MetalPlateImage->picture, "Logo");
  // Under the new-game window, and in a game, the map shows in its place.
  OpenNewGame();
  EXPECT_FALSE(LiveObject(scene.titleScreen));
  scene.hud->ShowWindow(scene.mainMenu);
  Step();
  EXPECT_TRUE(LiveObject(scene.titleScreen));
  // The feedback and credits panels cover it; it is there again at home.
  scene.mainMenu->GoToCredits();
  scene.credits->OnMainMenu();
  EXPECT_TRUE(LiveObject(scene.titleScreen));
}

TEST_F(MainMenuTest, TheFeedbackPanelOpensTheScenesFormAndItsKeyOpensItFromTheMenu) {
  Build();
  ASSERT_NE(scene.feedbackForm, nullptr);
  scene.mainMenu->GoToFeedback();
  Step();
  ButtonNamed(scene.feedback->Object(), "Form")->Click();
  EXPECT_TRUE(LiveObject(scene.feedbackForm));
  ButtonNamed(scene.feedbackForm->Object(), "Close")->Click();
  EXPECT_FALSE(LiveObject(scene.feedbackForm));
  // Still on the feedback panel.
  EXPECT_TRUE(LiveObject(scene.feedback));

  scene.feedback->OnMainMenu();
  EXPECT_TRUE(UIKeyShortcuts::Press(SDL_SCANCODE_F12));
  EXPECT_TRUE(LiveObject(scene.feedbackForm));
}

TEST_F(MainMenuTest, TheCreditsComeBackOnTheirLastTabWithTheNewsHidden) {
  Build();
  scene.mainMenu->GoToCredits();
  scene.credits->OnPrivacy();
  scene.credits->OnNews();
  ASSERT_TRUE(scene.credits->newsReader()->ActiveSelf());
  scene.credits->OnMainMenu();
  scene.mainMenu->GoToCredits();
  EXPECT_EQ(scene.credits->_Mode, CreditMode::Privacy);
  EXPECT_TRUE(scene.credits->_PrivacyPanel->ActiveInHierarchy());
  EXPECT_FALSE(scene.credits->newsReader()->ActiveSelf());
}

}  // namespace
}  // namespace menus_test
