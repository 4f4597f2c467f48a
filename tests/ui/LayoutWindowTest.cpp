// The layout of the screens and dialogs a person meets, read from what each frame drew, at the
// window sizes of common displays and at a first start with the default settings on a display
// smaller than the default size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "help/RulePageViewController.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDFixture.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenes/HUDScene.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "screens/decisions/ReinforcementNotificationSubWindow.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/forcepool/ForcePoolViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/naval/NavalBattleViewController.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "screens/production/ProductionViewController.h"
#include "screens/victory/VictoryViewController.h"
#include "support/FixtureGame.h"
#include "ui/GameWindowFixture.h"
#include "ui/LayoutCheck.h"
#include "ui/MainMenuWindowFixture.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"

namespace menu_window_test {
namespace {

struct WindowSize {
  int width, height;
};

std::string SizeName(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }
void PrintTo(const WindowSize& size, std::ostream* out) { *out << SizeName(size); }

// Walks the screens from the main menu into a game and its windows, and gathers what the layout
// check finds on each.
class LayoutWindowTest : public MainMenuWindowTest {
 protected:
  // The faults of the frame shown now, under the screen's name; the screen is counted as seen.
  void Look(const std::string& screen) {
    // The controls the check reads are those of the frame before: two frames settle both.
    Step(3);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    std::string name = screen;
    std::replace(name.begin(), name.end(), ' ', '_');
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    window_events::Shot(*window, "layout/" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                                     std::to_string(seen.size() + 1) + "_" + name + ".png");
    seen.push_back(screen);
    for (const std::string& fault : layout_check::Faults()) faults.push_back(screen + ": " + fault);
  }
  void Escape() {
    window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
    Step(3);
  }
  // The pointer leaves the controls, so that no tooltip or hovered glow stands in the picture.
  void PointerAway() {
    SDL_WarpMouseInWindow(window->Window(), 2, 2);
    Step(3);
  }

  void WalkTheMenus() {
    ASSERT_TRUE(scene.mainMenu->isVisible());
    PointerAway();
    Look("main menu");
    Act(ButtonOf(scene.mainMenu->_NewGameButton), mouse);
    Step(2);
    ASSERT_TRUE(scene.newGame->isVisible());
    Look("new game");
    auto rows = scene.newGame->Rows();
    ASSERT_GE(rows.size(), 4u);
    Act(rows[3]->_Image.Get(), mouse);
    Step(2);
    Look("new game, a scenario chosen");
    // The list's last row, given the focus by the keys, comes into sight wherever it lay.
    UIButton* last = rows.back()->_Image.Get();
    for (int i = 0; i < 80 && !UINavigation::Instance().IsFocused(last); ++i)
      window_events::Key(window->Window(), SDL_SCANCODE_TAB);
    ASSERT_TRUE(UINavigation::Instance().IsFocused(last));
    Step(3);
    ImVec2 display = ImGui::GetIO().DisplaySize;
    EXPECT_GE(last->drawnY, 0);
    EXPECT_LE(last->drawnY + last->drawnHeight, display.y) << "the focused row lies below the window";
    Act(ButtonOf(scene.newGame->_ButtonGameMode), mouse);
    Step(2);
    ASSERT_TRUE(scene.gameMode->isVisible());
    Look("game mode");
    Escape();
    for (int i = 0; i < 4 && !scene.mainMenu->isVisible(); ++i) Escape();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    Act(ButtonOf(scene.mainMenu->_SavedGamesButton), mouse);
    Step(2);
    ASSERT_TRUE(scene.savedGames->isVisible());
    Look("saved games");
    Escape();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    Act(ButtonOf(scene.mainMenu->_RulesButton), mouse);
    Step(3);
    ASSERT_TRUE(scene.rulebook->isVisible());
    Look("rulebook");
    Escape();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    Act(ButtonOf(scene.mainMenu->_CreditsButton), mouse);
    Step(2);
    Look("credits");
    Act(Child(scene.credits, {"Tabs", "Back"}), mouse);
    Step(2);
    ASSERT_TRUE(AtHome());
    Act(ButtonOf(scene.mainMenu->_FeedbackButton), mouse);
    Step(2);
    Look("feedback");
    Act(Child(scene.feedback, {"Mail", "Form"}), mouse);
    Step(2);
    Look("feedback form");
    Escape();
    Act(Child(scene.feedback, {"Back"}), mouse);
    Step(2);
    ASSERT_TRUE(AtHome());
  }
  static UIButton* Child(const engine::Component* owner, std::initializer_list<const char*> path) {
    engine::SceneObject* object = owner ? owner->Object() : nullptr;
    for (const char* name : path) object = object ? object->FindChild(name) : nullptr;
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  bool AtHome() const { return scene.mainMenu->isVisible() && scene.mainMenu->_PanelHome->ActiveInHierarchy(); }

  // A button of a window over the game pressed: clicked where it is drawn, or, on a window larger
  // than the display, pressed itself, as the keys would once they reached it through the command
  // panel's column and the window's controls, a frame a control.
  void Open(UIButton* button) {
    ASSERT_NE(button, nullptr);
    if (mouse)
      Click(button);
    else
      button->Click();
  }
  void CloseTheWindows() {
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) Escape();
  }
  // The window of a button of the command panel, opened by it and closed by Escape.
  template <class Command>
  void LookAtTheWindowOf(const std::string& screen) {
    auto* command = scene.hud->_CommandPanel->GetCommandPanelButton<Command>();
    ASSERT_NE(command, nullptr) << screen;
    UIButton* button = command->Object()->template GetComponent<UIButton>();
    if (!command->Object()->ActiveInHierarchy() || !button->interactable()) return;
    Open(button);
    Step(3);
    ASSERT_NE(scene.hud->CurrentWindow(), nullptr) << screen;
    PointerAway();
    Look(screen);
    CloseTheWindows();
    ASSERT_EQ(scene.hud->CurrentWindow(), nullptr) << screen;
  }
  // The tabs of a window, each clicked in turn; a tab hidden while its page shows is passed by.
  void LookAtTheTabs(const std::string& screen, const std::vector<std::pair<std::string, UIButton*>>& tabs) {
    for (const auto& [name, tab] : tabs) {
      if (!tab || !tab->Object()->ActiveInHierarchy() || !tab->interactable() || tab->drawnWidth <= 0) continue;
      Open(tab);
      Step(3);
      PointerAway();
      Look(screen + ", " + name);
    }
  }
  // The windows of the command panel over the game, and the pages of those with tabs.
  void WalkTheGamesWindows() {
    LookAtTheWindowOf<CommandPanelEvents>("the event log");
    LookAtTheWindowOf<CommandPanelReinforcement>("the reinforcement schedule");
    LookAtTheWindowOf<CommandPanelForcePool>("the force pool");
    LookAtTheWindowOf<CommandPanelAlliance>("diplomacy");

    // The context menu of the first force of the game's first side, at its page of the force.
    std::shared_ptr<LandForce> force;
    for (int hex = 100; hex < 6000 && !force; ++hex)
      for (const auto& standing : GD::RegisteredForcesAtHex(hex))
        if (!force && standing->GetSide() == GD::scenario()->Side(0)) force = standing;
    ASSERT_NE(force, nullptr);
    scene.hud->ContextMenu()->ShowDetails(force);
    Step(3);
    ASSERT_TRUE(scene.hud->IsContextMenuVisible());
    PointerAway();
    Look("the context menu of a force");
    scene.hud->HideContextualMenu();
    Step(2);

    auto* objectives = scene.hud->_CommandPanel->GetCommandPanelButton<CommandPanelObjectives>();
    ASSERT_NE(objectives, nullptr);
    Open(objectives->Object()->GetComponent<UIButton>());
    Step(3);
    auto* victory = scene.hud->GetWindow<VictoryViewController>();
    ASSERT_EQ(scene.hud->CurrentWindow(), victory);
    PointerAway();
    Look("victory");
    std::vector<std::pair<std::string, UIButton*>> tabs;
    for (auto* command : victory->commands)
      if (command->type != VictoryCommandType::Score && command->type != VictoryCommandType::Surrender)
        tabs.emplace_back(EnumName(command->type), command->Object()->GetComponent<UIButton>());
    LookAtTheTabs("victory", tabs);
    CloseTheWindows();

    auto* infos = scene.hud->_CommandPanel->GetCommandPanelButton<CommandPanelScenarioInfos>();
    ASSERT_NE(infos, nullptr);
    Open(infos->Object()->GetComponent<UIButton>());
    Step(3);
    ASSERT_TRUE(scene.scenarioInfo->isVisible());
    PointerAway();
    Look("the scenario's information");
    // The notes are laid out as the special rules are, and the modules as the options.
    tabs.clear();
    for (const auto& command : {scene.scenarioInfo->_VictoryCommand, scene.scenarioInfo->_OptionCommand})
      if (command) tabs.emplace_back(EnumName(command->type), command->_Button.Get());
    LookAtTheTabs("the scenario's information", tabs);
    CloseTheWindows();
    ASSERT_FALSE(scene.scenarioInfo->isVisible());
  }

  void WalkTheGame() {
    StartAGame(mouse, "");
    PointerAway();
    Look("a game begun");
    CloseTheWindows();
    Look("the map");
    WalkTheGamesWindows();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 4 && !InGameMenu()->isVisible(); ++i) Escape();
    ASSERT_TRUE(InGameMenu()->isVisible());
    Look("the game's menu");
    Act(InGameMenuButton("Settings"), mouse);
    Step(3);
    ASSERT_TRUE(scene.settings->isVisible());
    Look("settings in a game");
    Escape();
    for (int i = 0; i < 4 && !InGameMenu()->isVisible(); ++i) Escape();
    Act(InGameMenuButton("QuitToMenu"), mouse);
    for (int i = 0; i < 200 && !scene.mainMenu->isVisible(); ++i) Step();
    ASSERT_TRUE(scene.mainMenu->isVisible());
    PointerAway();
    Look("main menu after a game");
  }

  void TearDown() override {
    // What the walk found is printed whether or not it got to its end, for the person mending it.
    if (!seen.empty()) std::printf("%s\n", Report().c_str());
    MainMenuWindowTest::TearDown();
  }
  std::string Report() const {
    std::ostringstream text;
    text << faults.size() << " faults over " << seen.size() << " screens:";
    for (const auto& fault : faults) text << "\n  " << fault;
    return text.str();
  }

  std::vector<std::string> seen, faults;
  // A window larger than the display cannot be clicked past the display's edge: it is walked by
  // keyboard, and the check still asks of every control that a click at it would reach it.
  bool mouse = true;
};

// Faults the check finds today and that wait for their mend, each named by its size, its screen
// and a piece of its line. A mended one is found no more and fails the test until it leaves the list.
struct KnownFault {
  const char* size;
  const char* screen;
  const char* fault;
};
const std::vector<KnownFault> kKnownFaults = {};

bool Matches(const KnownFault& known, const std::string& size, const std::string& fault) {
  return (std::string(known.size) == "*" || size == known.size) && fault.rfind(known.screen, 0) == 0 &&
         fault.find(known.fault) != std::string::npos;
}

// The walk's faults held against the known ones of that size: a new fault fails, and so does a
// known one no more found.
void ExpectOnlyKnownFaults(const std::vector<std::string>& faults, const std::string& size,
                           const std::vector<KnownFault>& knownFaults = kKnownFaults) {
  std::string unknown;
  int count = 0;
  for (const std::string& fault : faults)
    if (std::none_of(knownFaults.begin(), knownFaults.end(),
                     [&](const KnownFault& known) { return Matches(known, size, fault); }))
      unknown += "\n  " + fault, ++count;
  for (const KnownFault& known : knownFaults) {
    if (std::string(known.size) != "*" && size != known.size) continue;
    bool found =
        std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return Matches(known, size, f); });
    EXPECT_TRUE(found) << size << ": mended, so no more a known fault: " << known.screen << known.fault;
  }
  EXPECT_EQ(count, 0) << size << ": " << count << " faults not known before:" << unknown;
}

class LayoutAtSizeWindowTest : public LayoutWindowTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void BeforeScene() override {
    // The window as a person with that display keeps it: full screen off, at the display's size.
    auto settings = UD::shared();
    settings->fullScreen = false;
    settings->screenWidth = GetParam().width;
    settings->screenHeight = GetParam().height;
    ASSERT_EQ(UD::Save(), SaveFileResult::Written);
  }
  void SetUp() override {
    LayoutWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_SetWindowSize(window->Window(), GetParam().width, GetParam().height);
    Step(5);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    ASSERT_EQ(std::make_pair(width, height), std::make_pair(GetParam().width, GetParam().height));
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window->Window())), &display), 0);
    mouse = width <= display.w && height <= display.h;
  }
};

TEST_P(LayoutAtSizeWindowTest, EveryScreenFromTheMenuIntoAGameAndBackIsLaidOutSoundly) {
  WalkTheMenus();
  if (HasFatalFailure()) return;
  WalkTheGame();
  if (HasFatalFailure()) return;
  EXPECT_GE(seen.size(), 14u);
  ExpectOnlyKnownFaults(faults, SizeName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(CommonDisplays, LayoutAtSizeWindowTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{2560, 1440}),
                         [](const auto& info) { return SizeName(info.param); });

// The first start: the default settings ask for full screen at 1920 x 1080, on a display of 1280 x 800.
class LayoutAtFirstStartWindowTest : public LayoutWindowTest {
 protected:
  void BeforeScene() override { followSettings = true; }
};

TEST_F(LayoutAtFirstStartWindowTest, EveryScreenFromTheMenuIntoAGameAndBackIsLaidOutSoundly) {
  WalkTheMenus();
  if (HasFatalFailure()) return;
  WalkTheGame();
  if (HasFatalFailure()) return;
  ExpectOnlyKnownFaults(faults, "first start");
}

// The windows and dialogs of a game that its own course opens, over the fixture game in June 1805:
// one game a size, each window shown as the game shows it and closed before the next.
class ForcesScenario : public test_support::TestScenario {
 public:
  bool UseForcePool() const override { return true; }
  bool IsUsingCampaignProductionRules() const override { return true; }
  ProductionTriple ProductionPoints(NationType nation, const YearMonth&) const override {
    return nation == NationType::FR ? ProductionTriple{5, 1, 2} : ProductionTriple{};
  }
};

class GamesWindowsLayoutWindowTest : public game_window_test::GameWindowFixture,
                                     public ::testing::WithParamInterface<WindowSize> {
 protected:
  void BeforeGame() override {
    SDL_SetWindowSize(window->Window(), GetParam().width, GetParam().height);
    window_events::Step(3);
    scenario = std::make_shared<ForcesScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    auto france = GD::GetNation(NationType::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    stepTitle = "Land combat";
  }
  void AfterForcesPlaced() override {
    for (auto type : {LandUnitType::I, LandUnitType::I, LandUnitType::C, LandUnitType::L})
      GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::FR, type));
    GD::ApplyTempLossAndForcePool();
  }
  void SetUp() override {
    GameWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_events::Step(1);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Window(), &width, &height);
    ASSERT_EQ(std::make_pair(width, height), std::make_pair(GetParam().width, GetParam().height));
  }
  void TearDown() override {
    if (!seen.empty()) {
      std::printf("%zu faults over %zu windows:", faults.size(), seen.size());
      for (const auto& fault : faults) std::printf("\n  %s", fault.c_str());
      std::printf("\n");
    }
    GameWindowFixture::TearDown();
  }
  // The faults of the frame shown now, under the window's name, with its picture.
  void Look(const std::string& screen) {
    SDL_WarpMouseInWindow(window->Window(), 2, GetParam().height - 2);
    hud->HideTooltip();
    window_events::Step(3);
    std::string name = screen;
    std::replace(name.begin(), name.end(), ' ', '_');
    window_events::Shot(
        *window, "layout/" + SizeName(GetParam()) + "_game_" + std::to_string(seen.size() + 1) + "_" + name + ".png");
    seen.push_back(screen);
    for (const std::string& fault : layout_check::Faults()) faults.push_back(screen + ": " + fault);
  }
  void Close() {
    hud->HideAllSubWindows();
    hud->HideAllWindows();
    window_events::Step(2);
  }
  std::shared_ptr<LandForce> Army(int hex, NationType nation, int infantry) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < infantry; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::C));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  std::shared_ptr<NavalForce> Fleet(NationType nation, int hex, int squadrons) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }

  std::vector<std::string> seen, faults;
  std::shared_ptr<ForcesScenario> scenario;
};

// Faults the walk over the game's windows finds today and that wait for their mend, as above.
const std::vector<KnownFault> kKnownWindowFaults = {};

TEST_P(GamesWindowsLayoutWindowTest, EveryWindowOfTheGameIsLaidOutSoundly) {
  ASSERT_FALSE(forces.empty());
  auto french = forces.front();
  Look("the map");

  auto organize = GE::GetOrCreate<OrganizeForceGameEvent>();
  organize->ClearForces();
  organize->SetMode(OrganizeTFModeType::Detach);
  organize->SetDetachingForce(french);
  ASSERT_NE(hud->ShowWindow<OrganizeTaskForceViewController>(), nullptr);
  Look("the organisation window");
  Close();

  hud->ShowProductionWindow({NationType::FR}, {});
  ASSERT_EQ(hud->CurrentWindow(), hud->GetWindow<ProductionViewController>());
  Look("production");
  Close();

  ASSERT_NE(hud->ShowWindow<ForcePoolViewController>(), nullptr);
  Look("the force pool");
  Close();

  hud->ShowForceInfo(french);
  Look("the force page");
  Close();

  int metz = map->GetHexFromName("Metz"), mainz = map->GetHexFromName("Mainz");
  ASSERT_TRUE(metz > 0 && mainz > 0);
  auto arrival = [](NationType nation, std::vector<LandUnitType> types, std::vector<int> hexes) {
    auto group = std::make_shared<LandUnitGroup>();
    for (auto type : types) group->Add(LandUnit::BuildLandUnit(nation, type));
    return Reinforcement::Schedule(1805, 6, {group}, std::make_shared<MapLocationHexes>(hexes),
                                   ReinforcementType::Scheduled);
  };
  auto reinforcements = std::make_shared<ReinforcementSegment>(SideType::ProFrench);
  reinforcements->allReinforcementPlaced = false;
  sequence->segment = reinforcements;
  hud->ShowReinforcementNotification({arrival(NationType::FR, {LandUnitType::I, LandUnitType::C}, {metz})},
                                     {arrival(NationType::FR, {LandUnitType::I}, {metz, mainz})});
  ASSERT_TRUE(hud->GetSubWindow<ReinforcementNotificationSubWindow>()->isVisible());
  Look("the placement notice");
  Close();
  sequence->segment = segment;

  GD::shared()->nickName = "Campagne de 1805";
  hud->ShowRenameDuplicateWindow();
  Look("the rename dialog");
  Close();

  int hex = FreeNeighbour(french->hexNumber());
  ASSERT_GT(hex, 0);
  Army(hex, NationType::AU, 3);
  auto battle = LandBattle::Init(french, hex);
  ASSERT_NE(battle, nullptr);
  GD::SetCurrentLandBattle(battle);
  hud->ShowBattleWindow(battle);
  auto* screen = hud->GetWindow<BattleViewController>();
  ASSERT_EQ(hud->CurrentWindow(), screen);
  Look("a battle");
  screen->_InfoButton->Click();
  window_events::Step(2);
  Look("a battle's modifiers");
  screen->_TableButton->Click();
  window_events::Step(2);
  Look("a battle's table");
  Close();

  ShowOneStepLoss(battle);
  ASSERT_EQ(hud->CurrentWindow(), hud->GetWindow<LossChoiceViewController>());
  Look("the loss choice");
  Close();
  GE::Get<LossGameEvent>()->Clear();

  int brest = map->GetHexFromName("Brest");
  ASSERT_GT(brest, 0);
  auto naval = NavalBattle::Init(Fleet(NationType::FR, brest, 4), Fleet(NationType::EN, brest, 3), false);
  ASSERT_NE(naval, nullptr);
  naval->hexNumber = brest;
  hud->ShowNavalBattleWindow(naval);
  ASSERT_EQ(hud->CurrentWindow(), hud->GetWindow<NavalBattleViewController>());
  Look("a naval battle");
  Close();

  ExpectOnlyKnownFaults(faults, SizeName(GetParam()), kKnownWindowFaults);
}

INSTANTIATE_TEST_SUITE_P(CommonDisplays, GamesWindowsLayoutWindowTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{2560, 1440}),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace menu_window_test
