// The HUD's banner and bars against the windows of a real game: what lies over a window's title or
// buttons, what stays after the game is left, and the banner's info control, all by input events.
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDMapSelector.h"
#include "hud/HUDStatusWidgets.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "screens/decisions/ReinforcementNotificationSubWindow.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "ui/MainMenuWindowFixture.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapSelector.h"

namespace {

struct Box {
  float x0, y0, x1, y1;
};
Box BoxOf(const UIElement* element) {
  return {element->drawnX, element->drawnY, element->drawnX + element->drawnWidth,
          element->drawnY + element->drawnHeight};
}
bool Overlap(Box a, Box b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class HudOverWindowsWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  HUDStepIndicator* Banner() const { return scene.hud->_StepIndicator.Get(); }
  ::HUDMapSelector* Bar() const { return scene.hud->_MapSelector.Get(); }
  UIButton* BannerInfo() const {
    auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(Banner()->Object());
    return buttons.empty() ? nullptr : buttons.front();
  }
  UIButton* MainMenuEntry(std::string_view name) const {
    for (UIButton* button :
         engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(scene.mainMenu->_PanelHome.Get()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  UIButton* SettingsButton(std::string_view name) const {
    for (UIButton* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(scene.settings->Object()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  // A reinforcement of the side to play offered at a hex of the map, its placement begun from the notice.
  void BeginAPlacement() {
    auto sequence = GD::GameSequence();
    ASSERT_NE(sequence, nullptr);
    auto group = std::make_shared<LandUnitGroup>();
    group->Add(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    int hex = GD::map()->GetHexFromName("Paris");
    ASSERT_GT(hex, 0);
    auto arrival = Reinforcement::Schedule(sequence->year, sequence->month, {group},
                                           std::make_shared<MapLocationHexes>(std::vector<int>{hex}),
                                           ReinforcementType::Scheduled);
    for (int i = 0; i < 4 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    scene.hud->ShowReinforcementNotification({}, {arrival});
    auto* notice = scene.hud->GetSubWindow<ReinforcementNotificationSubWindow>();
    ASSERT_NE(notice, nullptr);
    Step(3);
    Click(notice->ButtonOK);
    Step(3);
    auto* selector = ::HUDMapSelector::Selector();
    ASSERT_TRUE(selector && selector->running());
    ASSERT_TRUE(Bar()->isVisible());
    placementHex = hex;
  }
  int placementHex = -1;
};

// The reinforcement bar hangs over the top of the screen, where the settings have their Back
// button: once the game is left it must be gone, and Back answers the click.
TEST_F(HudOverWindowsWindowTest, TheReinforcementBarLeavesWithTheGameAndSettingsBackAnswers) {
  StartAGame(true, "");
  BeginAPlacement();
  window_events::Shot(*window, "hud_over_windows/1_placing.png");
  OpenInGameMenu();
  Click(InGameMenuButton("QuitToMenu"));
  for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
  ASSERT_TRUE(scene.mainMenu->isVisible());
  Step(3);
  EXPECT_FALSE(Bar()->isVisible());
  Click(MainMenuEntry("Settings"));
  Step(3);
  ASSERT_TRUE(scene.settings->isVisible());
  window_events::Shot(*window, "hud_over_windows/2_settings_after_leaving.png");
  EXPECT_FALSE(Bar()->isVisible());
  Click(SettingsButton("Back"));
  Step(3);
  EXPECT_FALSE(scene.settings->isVisible());
  EXPECT_TRUE(scene.mainMenu->isVisible());
}

// In a game the settings cover the whole window: neither the banner nor a running placement's bar
// lies over their title or their buttons, and the bar is back on the map once they close.
TEST_F(HudOverWindowsWindowTest, TheSettingsOfAGameShowTheirTitleAndButtonsUncovered) {
  StartAGame(true, "");
  OpenInGameMenu();
  Click(InGameMenuButton("Settings"));
  Step(3);
  ASSERT_TRUE(scene.settings->isVisible());
  window_events::Shot(*window, "hud_over_windows/3_settings_in_game.png");
  auto* title = scene.settings->_Title.Get();
  ASSERT_NE(title, nullptr);
  if (Banner()->isVisible()) {
    EXPECT_FALSE(Overlap(BoxOf(Banner()), BoxOf(title)));
  }
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  EXPECT_FALSE(scene.settings->isVisible());

  BeginAPlacement();
  OpenInGameMenu();
  Click(InGameMenuButton("Settings"));
  Step(3);
  ASSERT_TRUE(scene.settings->isVisible());
  window_events::Shot(*window, "hud_over_windows/4_settings_while_placing.png");
  EXPECT_FALSE(Bar()->isVisible());
  Click(SettingsButton("Back"));
  Step(3);
  EXPECT_FALSE(scene.settings->isVisible());
  EXPECT_TRUE(::HUDMapSelector::Selector()->running());
  EXPECT_TRUE(Bar()->isVisible());
}

// The banner's "i" tells the step's details when it has some, and is not offered when there are none.
TEST_F(HudOverWindowsWindowTest, TheBannersInfoShowsTheStepsDetails) {
  StartAGame(true, "");
  UIButton* info = BannerInfo();
  ASSERT_NE(info, nullptr);
  bool sawOneWithout = false;
  std::string details;
  for (int phase = 0; phase < 8 && details.empty(); ++phase) {
    for (int i = 0; i < 4 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    Step(3);
    auto segment = GD::GameSequence()->CurrentSegment();
    ASSERT_NE(segment, nullptr);
    if (Banner()->isVisible() && segment->Details().empty()) {
      sawOneWithout = true;
      EXPECT_FALSE(info->Object()->ActiveInHierarchy()) << segment->DisplayTitle();
    }
    if (Banner()->isVisible() && !segment->Details().empty()) {
      details = segment->Details();
      break;
    }
    EndThePersonsPhase();
    for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
    Step(5);
  }
  EXPECT_TRUE(sawOneWithout);
  ASSERT_FALSE(details.empty());
  ASSERT_TRUE(info->Object()->ActiveInHierarchy());
  window_events::Shot(*window, "hud_over_windows/5_banner.png");
  Click(info);
  Step(3);
  UIGameMessageBox* box = scene.hud->_GameMessageBox.Get();
  ASSERT_TRUE(box && box->isVisible());
  window_events::Shot(*window, "hud_over_windows/6_banner_details.png");
  Click(box->_ValidateBtn->Object()->GetComponent<UIButton>());
  Step(3);
  EXPECT_FALSE(box->isVisible());
}

// Escape during a placement opens the game's menu over it, as everywhere on the map, and a second
// Escape closes the menu: the placement goes on, its bar in place.
TEST_F(HudOverWindowsWindowTest, EscapeDuringAPlacementOpensTheMenuAndKeepsThePlacement) {
  StartAGame(true, "");
  BeginAPlacement();
  auto* selector = ::HUDMapSelector::Selector();
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  EXPECT_TRUE(InGameMenu()->isVisible());
  EXPECT_TRUE(selector->running());
  window_events::Shot(*window, "hud_over_windows/7_escape_while_placing.png");
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  EXPECT_FALSE(InGameMenu()->isVisible());
  EXPECT_TRUE(selector->running());
  EXPECT_TRUE(Bar()->isVisible());
}

// The hex where a reinforcement may go is filled on the map while it is placed.
TEST_F(HudOverWindowsWindowTest, ThePlacementsHexIsFilledOnTheMap) {
  StartAGame(true, "");
  BeginAPlacement();
  auto* map = dynamic_cast<HexGridView*>(GD::mapView().get());
  ASSERT_NE(map, nullptr);
  HexCellView* cell = map->CellView(placementHex);
  ASSERT_NE(cell, nullptr);
  engine::SceneObject* fill = cell->Object()->FindChild("ColoredHex");
  ASSERT_NE(fill, nullptr) << "no fill on the hex of the placement";
  EXPECT_TRUE(fill->ActiveInHierarchy());
  window_events::Shot(*window, "hud_over_windows/8_placement_hex.png");
}

// The first click on the main menu after leaving a game is heard, a tap (press and release in one
// frame) as a held click.
TEST_F(HudOverWindowsWindowTest, TheFirstClickOnTheMenuAfterLeavingAGameIsHeard) {
  for (int round = 0; round < 2; ++round) {
    StartAGame(true, "");
    OpenInGameMenu();
    Click(InGameMenuButton("QuitToMenu"));
    for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    UIButton* saved = ButtonOf(scene.mainMenu->_SavedGamesButton);
    ASSERT_NE(saved, nullptr);
    Step();
    if (round % 2 == 0)
      window_events::QuickClick(window->Window(), saved->drawnX + saved->drawnWidth / 2,
                                saved->drawnY + saved->drawnHeight / 2);
    else
      Click(saved);
    Step(3);
    EXPECT_TRUE(scene.savedGames->isVisible()) << "round " << round;
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(3);
    ASSERT_TRUE(scene.mainMenu->isVisible());
  }
}

// The windows of the command panel that draw a title band: the banner, which stays over the
// windows, lies over no part of the band, and the band is where the window's title is drawn.
TEST_F(HudOverWindowsWindowTest, TheBannerLiesOverNoWindowsTitleBand) {
  StartAGame(true, "");
  for (int i = 0; i < 4 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(2);
  }
  struct Case {
    const char* name;
    CommandPanelButton* command;
  };
  HUDCommandPanel* panel = scene.hud->_CommandPanel.Get();
  ASSERT_NE(panel, nullptr);
  for (const Case& test : {Case{"diplomacy", panel->GetCommandPanelButton<CommandPanelAlliance>()},
                           Case{"victory", panel->GetCommandPanelButton<CommandPanelObjectives>()}}) {
    SCOPED_TRACE(test.name);
    ASSERT_NE(test.command, nullptr);
    Click(test.command->Object()->GetComponent<UIButton>());
    Step(3);
    BaseViewController* shown = scene.hud->CurrentWindow();
    ASSERT_NE(shown, nullptr);
    window_events::Shot(*window, std::string("hud_over_windows/title_band_") + test.name + ".png");
    engine::SceneObject* bandObject = shown->Object()->FindChild("TitleBand");
    ASSERT_NE(bandObject, nullptr);
    auto* band = bandObject->GetComponent<UIBackground>();
    ASSERT_TRUE(band && band->drawnWidth > 0);
    ASSERT_TRUE(Banner()->isVisible());
    EXPECT_FALSE(Overlap(BoxOf(Banner()), BoxOf(band)))
        << "banner bottom " << Banner()->drawnY + Banner()->drawnHeight << ", band top " << band->drawnY;
    for (int i = 0; i < 4 && scene.hud->CurrentWindow(); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    ASSERT_EQ(scene.hud->CurrentWindow(), nullptr);
  }
}

// A scenario opens on its special rules under the banner of the turn's first step: the banner lies
// below the window's top edge, which is the screen's, and clear of its title band.
TEST_F(HudOverWindowsWindowTest, TheBannerAtTheStartOfMarengoCoversNeitherTheSpecialRulesTitleNorTheirEdge) {
  StartAGame(true, "");
  for (int i = 0; i < 200 && !scene.hud->CurrentWindow(); ++i) Step();
  BaseViewController* shown = scene.hud->CurrentWindow();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->Object()->Name(), "ScenarioInfo");
  Step(30);
  window_events::Shot(*window, "hud_over_windows/special_rules_at_start.png");
  ASSERT_TRUE(Banner()->isVisible());
  engine::SceneObject* bandObject = shown->Object()->FindChild("TitleBg");
  ASSERT_NE(bandObject, nullptr);
  auto* band = bandObject->GetComponent<UIBackground>();
  ASSERT_TRUE(band && band->drawnWidth > 0);
  EXPECT_FALSE(Overlap(BoxOf(Banner()), BoxOf(band)))
      << "banner bottom " << Banner()->drawnY + Banner()->drawnHeight << ", band top " << band->drawnY;
  EXPECT_GT(Banner()->drawnY, 0) << "the banner reaches the window's top edge";
}

}  // namespace
