// The command panel in a game started from the main menu, in a real window: every button and filter tried by
// mouse, the terrain legend, the map in January with snow and a supply-path arrow.
#include <SDL.h>
#include <imgui.h>

#include <cfloat>
#include <filesystem>

#include "engine/Screen.h"
#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "screens/eventlog/LogViewController.h"
#include "sequence/GameSequence.h"
#include "ui/DrawnTooltip.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/ArrowPath.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/MapOverlay.h"
#include "view/MapPieceArrowPaths.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIFonts.h"

namespace {

class CommandPanelWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void PanelShot(const std::string& name) { window_events::Shot(*window, "panel/" + name); }
  template <class T>
  T* Button() const {
    return scene.hud->_CommandPanel.Get()->template GetCommandPanelButton<T>();
  }
  UIButton* ElementOf(CommandPanelButton* button) const { return button->Object()->GetComponent<UIButton>(); }
  template <class F>
  UIToggleGraphic* FilterGraphic() const {
    auto filters = engine::SceneObjectExtensions::GetComponentsInChildren<F>(scene.hud->Object());
    return filters.empty() ? nullptr : filters.front()->Object()->template GetComponent<UIToggleGraphic>();
  }
  // Press and release one frame apart: the panel's buttons time their presses in real time, and a
  // slow frame between them must not make a click a long press.
  void ClickAt(float x, float y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_WarpMouseInWindow(window->Window(), int(x), int(y));
    Step(3);
    MouseButton(SDL_MOUSEBUTTONDOWN, x, y, which, 0);
    MouseButton(SDL_MOUSEBUTTONUP, x, y, which);
  }
  void ClickOn(UIButton* button) {
    ClickAt(button->drawnX + button->drawnWidth / 2, button->drawnY + button->drawnHeight / 2);
  }
  void MouseButton(Uint32 type, float x, float y, Uint8 which, int frames = 2) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = int(x);
    event.button.y = int(y);
    event.button.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&event);
    Step(frames);
  }
  // Presses Tab until the control has the keyboard focus; false when a whole round never reaches it.
  bool TabTo(const void* control) {
    for (int i = 0; i < 80; ++i) {
      if (UINavigation::Instance().IsFocused(control)) return true;
      window_events::Key(window->Window(), SDL_SCANCODE_TAB);
    }
    return UINavigation::Instance().IsFocused(control);
  }
  void Hover(float x, float y) {
    SDL_WarpMouseInWindow(window->Window(), int(x), int(y));
    Step(40);
  }
  HexGridView* MapView() const { return dynamic_cast<HexGridView*>(GD::mapView().get()); }
};

TEST_F(CommandPanelWindowTest, APersonTriesEveryButtonAndFilterOfThePanel) {
  StartAGame(true, "");
  Step(20);
  // Three entries the player has not read; the log's window is the HUD's own.
  auto* logWindow = scene.hud->GetWindow<LogViewController>();
  ASSERT_NE(logWindow, nullptr);
  if (!GD::logEventManager()) GameData::Instance()->SetLogEventManager(std::make_shared<LogEventManager>());
  for (int i = 0; i < 3; ++i) {
    auto entry = std::make_shared<LogEvent>();
    entry->title = "Entry " + std::to_string(i);
    GD::logEventManager()->Add(entry, false);
  }
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  scene.hud->UpdateView();
  Step(10);
  auto* events = Button<CommandPanelEvents>();
  ASSERT_TRUE(events->Object()->ActiveSelf());
  EXPECT_EQ(events->Notification(0)->text(), "3");
  PanelShot("1_command_panel.png");

  // The tooltip of a filter, as the pointer rests on it.
  UIToggleGraphic* hexFilter = FilterGraphic<CommandPanelFilterHex>();
  ASSERT_NE(hexFilter, nullptr);
  ASSERT_GT(hexFilter->drawnWidth, 0);
  Hover(hexFilter->drawnX + 18, hexFilter->drawnY + 18);
  PanelShot("2_filter_tooltip.png");

  // Filters by mouse and by keyboard.
  HexGridView* view = MapView();
  ASSERT_NE(view, nullptr);
  bool grid = view->hexGridVisible();
  ClickAt(hexFilter->drawnX + 18, hexFilter->drawnY + 18);
  EXPECT_NE(view->hexGridVisible(), grid);
  UIToggleGraphic* forceFilter = FilterGraphic<CommandPanelFilterForce>();
  bool forces = view->forceVisible();
  ClickAt(forceFilter->drawnX + 18, forceFilter->drawnY + 18);
  EXPECT_NE(view->forceVisible(), forces);
  ClickAt(forceFilter->drawnX + 18, forceFilter->drawnY + 18);
  EXPECT_EQ(view->forceVisible(), forces);
  UIToggleGraphic* countryFilter = FilterGraphic<CommandPanelFilterCountry>();
  ClickAt(countryFilter->drawnX + 18, countryFilter->drawnY + 18);
  EXPECT_TRUE(view->countryVisible());
  Step(5);
  PanelShot("3_countries_filter.png");
  ClickAt(countryFilter->drawnX + 18, countryFilter->drawnY + 18);
  ClickAt(hexFilter->drawnX + 18, hexFilter->drawnY + 18);
  EXPECT_EQ(view->hexGridVisible(), grid);

  // The event log by mouse, closed again by the map button.
  ClickOn(ElementOf(events));
  EXPECT_EQ(scene.hud->CurrentWindow(), logWindow);
  ClickOn(ElementOf(Button<CommandPanelMap>()));
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);
  ASSERT_EQ(scene.hud->CurrentSubWindow(), nullptr);
  // The legend by a right click on the map button, closed by its button.
  auto* legend = scene.hud->GetSubWindow<TerrainInfoSubView>();
  ASSERT_NE(legend, nullptr);
  UIButton* map = ElementOf(Button<CommandPanelMap>());
  ClickAt(map->drawnX + map->drawnWidth / 2, map->drawnY + map->drawnHeight / 2, SDL_BUTTON_RIGHT);
  Step(5);
  EXPECT_TRUE(legend->isVisible());
  PanelShot("4_legend.png");
  Click(legend->closeButtonPC.Get());
  Step(3);
  EXPECT_FALSE(legend->isVisible());

  // By keyboard: Tab reaches a filter and Enter flips it; Tab reaches the event log's button and
  // the map button, and Enter presses each.
  ASSERT_TRUE(TabTo(hexFilter));
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_NE(view->hexGridVisible(), grid);
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_EQ(view->hexGridVisible(), grid);
  ASSERT_TRUE(TabTo(ElementOf(events)));
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_EQ(scene.hud->CurrentWindow(), logWindow);
  ASSERT_TRUE(TabTo(ElementOf(Button<CommandPanelMap>())));
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(3);
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);

  // The options button opens the in-game menu; its backdrop keeps the panel out of reach, and
  // Escape closes it.
  ClickOn(ElementOf(Button<CommandPanelOptions>()));
  EXPECT_TRUE(InGameMenu()->isVisible());
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  Step(3);
  EXPECT_FALSE(InGameMenu()->isVisible());
}

TEST_F(CommandPanelWindowTest, TheMapInJanuaryUnderSnowAndASupplyPathArrow) {
  UD::shared()->mapEffects = true;
  StartAGame(true, "");
  Step(20);
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  auto sequence = GD::GameSequence();
  sequence->month = 1;
  GD::mapView()->DisplayWeather();
  scene.hud->UpdateView();
  Step(10);
  auto* date = Button<CommandPanelScenarioInfos>();
  EXPECT_EQ(date->_BackgroundImg->picture, date->_SpriteWinter);
  if (MapCamera* camera = CM::main()) camera->FullZoomOut();
  Step(60);
  PanelShot("5_january_snow.png");

  HexGridView* view = MapView();
  ASSERT_NE(view, nullptr);
  auto map = GD::map();
  // Both on the scenario's part of the map, where the camera may go.
  int milan = map->GetHexFromName("Milan");
  int venice = map->GetHexFromName("Venice");
  ASSERT_GT(milan, 0);
  ASSERT_GT(venice, 0);
  // A straight run of hexes from Milan towards Venice, as a supply path reads.
  std::vector<int> hexes{milan};
  int at = milan;
  for (int i = 0; i < 12 && at != venice; ++i) {
    int best = at;
    int bestDistance = map->AirDistance(at, venice);
    for (const auto& next : map->HexWithNumber(at)->GetNeighbors())
      if (next && map->AirDistance(next->hexNumber, venice) < bestDistance) {
        best = next->hexNumber;
        bestDistance = map->AirDistance(best, venice);
      }
    if (best == at) break;
    hexes.push_back(at = best);
  }
  view->ShowArrowPaths({hexes});
  view->CenterOnHex(hexes[hexes.size() / 2]);
  Step(60);
  ASSERT_EQ(view->arrowPaths()->Arrows().size(), 1u);
  EXPECT_TRUE(view->arrowPaths()->Arrows()[0]->Object()->ActiveSelf());
  PanelShot("6_supply_arrow.png");
  view->HideArrowPaths();
  Step(2);
  EXPECT_FALSE(view->arrowPaths()->Arrows()[0]->Object()->ActiveSelf());
}

// The map button's tooltip, as the pointer rests on the button and then leaves it for the map; the
// log button's, which goes when the button opens the log under the resting pointer.
TEST_F(CommandPanelWindowTest, TheMapButtonsTooltipShowsWholeBesideTheButtonAndGoesWithThePointerOrTheLog) {
  StartAGame(true, "");
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  Step(10);
  UIButton* map = ElementOf(Button<CommandPanelMap>());
  ASSERT_GT(map->drawnWidth, 0);
  TooltipManagerEntity* tooltip = TooltipManager::Instance() ? TooltipManager::Instance()->tooltip() : nullptr;
  ASSERT_NE(tooltip, nullptr);
  Hover(map->drawnX + map->drawnWidth / 2, map->drawnY + map->drawnHeight / 2);
  PanelShot("9_map_button_tooltip.png");
  ASSERT_GT(tooltip->opacity, 0.9f);
  // Inside the window, and clear of the button it explains.
  ImVec2 display = ImGui::GetIO().DisplaySize;
  float height = float(engine::Screen::Current().height);
  float left = tooltip->anchor.x - tooltip->pivot.x * tooltip->size.x;
  float top = height - tooltip->anchor.y - (1 - tooltip->pivot.y) * tooltip->size.y;
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(left + tooltip->size.x, display.x);
  EXPECT_LE(top + tooltip->size.y, display.y);
  bool apart = left >= map->drawnX + map->drawnWidth || left + tooltip->size.x <= map->drawnX ||
               top >= map->drawnY + map->drawnHeight || top + tooltip->size.y <= map->drawnY;
  EXPECT_TRUE(apart) << "the tooltip lies over the button";
  // Its texts, wrapped where they run long, lie inside its box.
  ImFont* font = UIFonts::Font(false, 18);
  ASSERT_NE(font, nullptr);
  float textHeight = 0;
  for (auto* row : tooltip->Rows()) {
    if (!row->Object()->ActiveSelf() || !row->textShown) continue;
    ImVec2 text = font->CalcTextSizeA(18, FLT_MAX, TooltipManagerEntity::kTextWrap, row->text.c_str());
    EXPECT_LE(text.x, tooltip->size.x) << row->text;
    textHeight += text.y;
  }
  EXPECT_GT(textHeight, 0);
  EXPECT_LE(textHeight, tooltip->size.y);
  // The pointer on the map: the tooltip fades out within a second.
  Hover(800, 450);
  for (int i = 0; i < 20 && tooltip->opacity > 0; ++i) Step();
  PanelShot("9_map_button_tooltip_gone.png");
  EXPECT_EQ(tooltip->opacity, 0);

  UIButton* log = ElementOf(Button<CommandPanelEvents>());
  ASSERT_GT(log->drawnWidth, 0);
  Hover(log->drawnX + log->drawnWidth / 2, log->drawnY + log->drawnHeight / 2);
  ASSERT_TRUE(drawn_tooltip::Shown()) << "the log button shows no tooltip";
  ClickOn(log);
  Step(30);
  ASSERT_NE(scene.hud->GetWindow<LogViewController>(), nullptr);
  ASSERT_EQ(scene.hud->CurrentWindow(), scene.hud->GetWindow<LogViewController>());
  PanelShot("9_log_open_under_the_pointer.png");
  EXPECT_FALSE(drawn_tooltip::Shown()) << "the log button's tooltip lies over the log";
  // Over the log's page: nothing left from before.
  Hover(640, 400);
  EXPECT_FALSE(drawn_tooltip::Shown()) << "a tooltip lies over the log's page";
}

}  // namespace
