// The game in a real window, driven as a person would: menu, new game, a scenario, a mode, a side, the loading bar,
// the game's first screen, back to the menu and out, once by mouse and once by keyboard alone; the settings, feedback
// and credits reached from the menu.
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Screen.h"
#include "ui/DrawnTooltip.h"
#include "ui/LayoutCheck.h"
#include "ui/MainMenuWindowFixture.h"
#include "ui/WindowControls.h"

namespace {

using menu_window_test::MainMenuWindowTest;

TEST_F(MainMenuWindowTest, APersonPlaysFromTheMenuToTheGameAndBackByMouse) { PlayTheRoad(true, "mouse_"); }

TEST_F(MainMenuWindowTest, APersonPlaysFromTheMenuToTheGameAndBackByKeyboardAlone) { PlayTheRoad(false, ""); }

// Against the computer, each side's start button shows whole at the usual sizes of a screen, and holds
// its caption between its flag and its right edge with room to spare: the longest side's name was set
// over the flag and against the edge, and at 1280 x 720 the last button ran under the scroll bar.
class StartButtonsWindowTest : public MainMenuWindowTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    MainMenuWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_SetWindowSize(window->Window(), GetParam().first, GetParam().second);
    Step(5);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    ASSERT_EQ(std::make_pair(width, height), GetParam());
  }
};

TEST_P(StartButtonsWindowTest, TheStartButtonsShowWholeWithTheirCaptionsClearOfTheFlagAndTheEdge) {
  ASSERT_TRUE(scene.mainMenu->isVisible());
  Act(ButtonOf(scene.mainMenu->_NewGameButton), true);
  Step(2);
  auto rows = scene.newGame->Rows();
  ASSERT_GE(rows.size(), 4u);
  Act(rows[3]->_Image.Get(), true);
  Step(2);
  ASSERT_TRUE(rows[3]->_Scenario->IsCompatibleWithGameType(GameType::SoloAI));
  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  Act(scene.gameMode->buttonAI.Get(), true);
  Step(4);
  ASSERT_FALSE(scene.gameMode->isVisible());
  Shot("start_buttons_" + std::to_string(GetParam().first) + ".png");
  // The flag stands 8 units in from the left edge and is 32 wide; its own letters lie on it.
  constexpr float kFlagLeft = 8, kFlagSide = 32, kRoom = 8;
  int captions = 0;
  // The buttons of the row are alike: their captions are set in one size, the capital each begins with
  // as tall as the others'.
  std::vector<std::pair<std::string, float>> capitals;
  for (const auto& handle : scene.newGame->_Sides) {
    UIButtonStartScenario* side = handle.Get();
    if (!side || !side->Object()->ActiveSelf()) continue;
    UIButton* button = side->_Button.Get();
    ASSERT_GT(button->drawnWidth, 0);
    SCOPED_TRACE(button->caption);
    const UINavigation::Entry* entry = window_events::Reachable(button);
    ASSERT_NE(entry, nullptr) << "the keyboard cannot reach the button";
    EXPECT_GE(entry->shownX1, entry->x1 - 0.5f) << "the button's right edge is cut";
    EXPECT_LE(entry->shownX0, entry->x0 + 0.5f) << "the button's left edge is cut";
    const float left = button->drawnX, right = button->drawnX + button->drawnWidth;
    const float flagRight = left + kFlagLeft + kFlagSide;
    int glyphs = 0;
    float capital = 0;
    for (const auto& glyph :
         layout_check::GlyphsIn({left, button->drawnY, right, button->drawnY + button->drawnHeight})) {
      if (glyph.x1 <= flagRight) continue;
      ++glyphs;
      if (glyphs == 1) capital = glyph.y1 - glyph.y0;
      EXPECT_GE(glyph.x0, flagRight + kRoom) << "a letter on the flag at " << layout_check::Describe(glyph);
      EXPECT_LE(glyph.x1, right - kRoom) << "a letter at the edge at " << layout_check::Describe(glyph);
    }
    EXPECT_GT(glyphs, 0) << "no caption drawn";
    capitals.emplace_back(button->caption, capital);
    ++captions;
  }
  EXPECT_EQ(captions, 3) << "the French, the Coalition and a random side";
  for (const auto& [caption, capital] : capitals)
    EXPECT_NEAR(capital, capitals.front().second, 0.5f) << caption << " beside " << capitals.front().first;
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartButtonsWindowTest,
                         testing::Values(std::make_pair(1920, 1080), std::make_pair(1280, 720)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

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

// A first start: no settings file yet, so the settings ask for full screen at 1920 x 1080; the window
// opens at 1280 x 800 as the game's does, on a display smaller than the size the settings ask for.
class FirstStartWindowTest : public MainMenuWindowTest {
 protected:
  void BeforeScene() override { followSettings = true; }
};

TEST_F(FirstStartWindowTest, WithTheDefaultSettingsOnASmallDisplayTheWindowAndItsLayoutFitTheDisplay) {
  SDL_Window* sdl = window->Window();
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(sdl)), &display), 0) << SDL_GetError();
  ASSERT_LT(display.w, 1920) << "the display is meant to be smaller than the default size";
  Step(5);
  ASSERT_EQ(UD::shared()->screenWidth, 1920);
  ASSERT_TRUE(UD::shared()->fullScreen);

  int x = 0, y = 0, width = 0, height = 0, drawnWidth = 0, drawnHeight = 0;
  SDL_GetWindowPosition(sdl, &x, &y);
  SDL_GetWindowSize(sdl, &width, &height);
  ASSERT_EQ(SDL_GetRendererOutputSize(window->Renderer(), &drawnWidth, &drawnHeight), 0);
  // The window lies on the display, and the layout, the frame and the window are of one size.
  EXPECT_GE(x, display.x);
  EXPECT_GE(y, display.y);
  EXPECT_LE(x + width, display.x + display.w);
  EXPECT_LE(y + height, display.y + display.h);
  EXPECT_EQ(std::make_pair(drawnWidth, drawnHeight), std::make_pair(width, height));
  ImVec2 layout = ImGui::GetIO().DisplaySize;
  EXPECT_EQ(std::make_pair(int(layout.x), int(layout.y)), std::make_pair(width, height));
  EXPECT_EQ(std::make_pair(engine::Screen::Current().width, engine::Screen::Current().height),
            std::make_pair(width, height));

  // What a person reads and clicks first lies inside the window.
  auto* logo = scene.titleScreen->_MetalPlateImage.Get();
  ASSERT_NE(logo, nullptr);
  std::vector<std::pair<std::string, const UIElement*>> shown{{"the title", logo}};
  for (UIButton* button :
       engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(scene.mainMenu->_PanelHome.Get()))
    if (button->Object()->ActiveInHierarchy()) shown.emplace_back(button->Object()->Name(), button);
  shown.emplace_back("Rules", ButtonOf(scene.mainMenu->_RulesButton));
  for (const auto& [name, element] : shown) {
    ASSERT_NE(element, nullptr) << name;
    EXPECT_GT(element->drawnWidth, 0) << name << " was not drawn";
    EXPECT_GE(element->drawnX, 0) << name;
    EXPECT_GE(element->drawnY, 0) << name;
    EXPECT_LE(element->drawnX + element->drawnWidth, float(width) + 0.5f) << name;
    EXPECT_LE(element->drawnY + element->drawnHeight, float(height) + 0.5f) << name;
  }
  Shot("first_start_default_settings.png");
}

// The pointer on each button of the main menu, then of the game's menu, in turn: the grown button
// stays clear of its neighbours and within what its panel shows, uncut by the panel's edge.
TEST_F(MainMenuWindowTest, AHoveredMenuButtonGrowsWithoutCoveringItsNeighboursOrPassingItsPanel) {
  auto drawnRect = [](const UIButton* button) -> const UINavigation::Entry* {
    for (const auto& entry : UINavigation::Instance().reachable())
      if (entry.key == button) return &entry;
    return nullptr;
  };
  auto hoverEach = [&](engine::SceneObject* menu, const std::string& shot) {
    std::vector<UIButton*> buttons;
    for (UIButton* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(menu))
      if (button->Object()->ActiveInHierarchy() && button->drawnWidth > 0) buttons.push_back(button);
    ASSERT_GE(buttons.size(), 4u) << shot;
    for (UIButton* hovered : buttons) {
      SDL_WarpMouseInWindow(window->Window(), int(hovered->drawnX + hovered->drawnWidth / 2),
                            int(hovered->drawnY + hovered->drawnHeight / 2));
      Step(30);
      const UINavigation::Entry* grown = drawnRect(hovered);
      ASSERT_NE(grown, nullptr) << hovered->Object()->Name();
      EXPECT_TRUE(grown->x0 >= grown->shownX0 && grown->y0 >= grown->shownY0 && grown->x1 <= grown->shownX1 &&
                  grown->y1 <= grown->shownY1)
          << hovered->Object()->Name() << " grown to " << grown->x0 << ", " << grown->y0 << " - " << grown->x1 << ", "
          << grown->y1 << ", shown from " << grown->shownX0 << ", " << grown->shownY0;
      for (UIButton* other : buttons) {
        if (other == hovered) continue;
        const UINavigation::Entry* rest = drawnRect(other);
        ASSERT_NE(rest, nullptr) << other->Object()->Name();
        bool apart = grown->x1 <= rest->x0 || rest->x1 <= grown->x0 || grown->y1 <= rest->y0 || rest->y1 <= grown->y0;
        EXPECT_TRUE(apart) << hovered->Object()->Name() << " over " << other->Object()->Name();
      }
    }
    Shot(shot);
  };
  hoverEach(scene.mainMenu->_PanelHome.Get(), "hovered_main_menu_button.png");
  StartAGame(false, "");
  OpenInGameMenu();
  hoverEach(InGameMenu()->Object(), "hovered_game_menu_button.png");
}

// The title's plate is framed evenly: each edge of its light frame covers the same rows, or columns,
// from one end to the other. A thicker stretch showed along part of its bottom edge.
TEST_F(MainMenuWindowTest, TheTitlePlatesFrameIsEvenAlongEachEdge) {
  ASSERT_TRUE(scene.mainMenu->isVisible());
  auto* logo = scene.titleScreen->_MetalPlateImage.Get();
  ASSERT_TRUE(logo && logo->drawnWidth > 0);
  shot_reference::Picture shot = shot_reference::Load(window_events::Shot(*window, "menu/title_plate.png"));
  ASSERT_FALSE(shot.empty());
  auto light = [&shot](int x, int y) {
    const std::uint8_t* p = shot.at(x, y);
    return p[0] > 220 && p[1] > 190 && p[2] > 110 && p[2] < 170;
  };
  // The rows (or columns) of the frame met going across an edge at that place: first and last.
  auto band = [&](bool horizontal, int along, int from, int to) {
    std::pair<int, int> rows{-1, -1};
    for (int across = from; across <= to; ++across)
      if (horizontal ? light(along, across) : light(across, along)) {
        if (rows.first < 0) rows.first = across;
        rows.second = across;
      }
    return rows;
  };
  const int x0 = int(logo->drawnX), y0 = int(logo->drawnY);
  const int x1 = int(logo->drawnX + logo->drawnWidth), y1 = int(logo->drawnY + logo->drawnHeight);
  struct Edge {
    const char* name;
    bool horizontal;
    int from, to, across;
  };
  for (const Edge& edge : {Edge{"top", true, x0 + 30, x1 - 30, y0}, Edge{"bottom", true, x0 + 30, x1 - 30, y1},
                           Edge{"left", false, y0 + 30, y1 - 30, x0}, Edge{"right", false, y0 + 30, y1 - 30, x1}}) {
    SCOPED_TRACE(edge.name);
    const std::pair<int, int> first = band(edge.horizontal, edge.from, edge.across - 6, edge.across + 6);
    ASSERT_GE(first.first, 0) << "no frame drawn there";
    EXPECT_GE(first.second - first.first + 1, 3) << "the frame is thinner than drawn";
    int uneven = 0;
    for (int along = edge.from; along <= edge.to; ++along)
      if (band(edge.horizontal, along, edge.across - 6, edge.across + 6) != first && uneven++ == 0)
        ADD_FAILURE() << "at " << along << " the frame covers other rows than at " << edge.from;
    EXPECT_EQ(uneven, 0);
  }
}

// The game's menu stands its buttons centred in its panel, as its title band is: the same room lies
// at their left and at their right.
TEST_F(MainMenuWindowTest, TheGameMenusButtonsStandCentredInItsPanel) {
  StartAGame(false, "");
  OpenInGameMenu();
  SDL_WarpMouseInWindow(window->Window(), 2, 2);
  Step(10);
  auto* panel = InGameMenu()->Object()->GetComponent<UIPanel>();
  ASSERT_TRUE(panel && panel->windowWidth > 0);
  const float left = panel->windowX, right = panel->windowX + panel->windowWidth;
  int buttons = 0;
  for (UIButton* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(InGameMenu()->Object())) {
    if (!button->Object()->ActiveInHierarchy() || button->drawnWidth <= 0) continue;
    ++buttons;
    const float before = button->drawnX - left, after = right - (button->drawnX + button->drawnWidth);
    EXPECT_NEAR(before, after, 1.0f) << button->Object()->Name() << ": " << before << " at its left, " << after
                                     << " at its right";
  }
  EXPECT_GE(buttons, 5);
}

// A tooltip belongs to its window: the game-mode dialog's tooltip, shown when its button is clicked,
// goes with the dialog, instead of fading out over the new-game window and the loading screen.
TEST_F(MainMenuWindowTest, ATooltipLeavesWithTheWindowItExplains) {
  Act(ButtonOf(scene.mainMenu->_NewGameButton), true);
  Step(2);
  auto rows = scene.newGame->Rows();
  ASSERT_GE(rows.size(), 4u);
  Act(rows[3]->_Image.Get(), true);
  Step(2);
  Act(ButtonOf(scene.newGame->_ButtonGameMode), true);
  Step(2);
  ASSERT_TRUE(scene.gameMode->isVisible());
  UIButton* solo = scene.gameMode->buttonSolo.Get();
  ASSERT_TRUE(solo && solo->drawnWidth > 0);
  drawn_tooltip::HoverByMouse(window->Window(), *solo);
  ASSERT_TRUE(drawn_tooltip::Shown()) << "the button's tooltip did not show";
  Click(solo);
  Step(2);
  ASSERT_FALSE(scene.gameMode->isVisible());
  EXPECT_FALSE(drawn_tooltip::Shown()) << "the dialog's tooltip is left over the new-game window";
  UIButtonStartScenario* side = scene.newGame->_Sides[3].Get();
  ASSERT_TRUE(side->Object()->ActiveSelf());
  Click(side->_Button.Get());
  Step(3);
  EXPECT_FALSE(drawn_tooltip::Shown()) << "a tooltip is left over the loading screen";
}

}  // namespace
