// The command panel's gestures, buttons and map filters, driven headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "HUDFixture.h"
#include "channels/HUDGameEvent.h"
#include "engine/headless/Headless.h"
#include "eventlog/LogEventManager.h"
#include "hud/CommandPanelButtons.h"
#include "hud/dialogs/NextPhasePassWindow.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "screens/eventlog/LogViewController.h"
#include "view/HexGridView.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/ScreenUtil.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace hud_test {
namespace {

// Frames of the headless 60-frame second.
int Frames(double seconds) { return int(seconds * 60 + 0.5); }

// Replaces both click handlers with a recorder, so the base class still decides from press, hold,
// exit and release which click to send, and the list shows what it sent and in which order.
class RecordingButton : public CommandPanelButton {
 public:
  void OnLeftClick() override { actions.push_back("left"); }
  void OnRightClick() override { actions.push_back("right"); }
  std::vector<std::string> actions;
};

// One gesture and the clicks it must send, in order. holdSeconds is the whole time from press to
// release. With leaveAfterPress the pointer leaves 0.3 s into it, so such a case needs at least
// 0.3 s.
struct GestureCase {
  const char* name;
  double holdSeconds;
  bool rightButton;
  bool leaveAfterPress;
  bool interactable;
  std::vector<std::string> expected;
};

class GestureTest : public HUDTest, public ::testing::WithParamInterface<GestureCase> {};

// The first release of a run is heard: no long press has fired yet to swallow it.
TEST_P(GestureTest, APressBecomesALeftClickARightClickOrALongPress) {
  const auto& c = GetParam();
  auto object = engine::SceneObject::Create("Button");
  auto* element = object->AddComponent<UIButton>();
  element->SetInteractable(c.interactable);
  auto* button = object->AddComponent<RecordingButton>();
  button->OnPointerDown();
  // The leaving case splits the hold in two: for 1.0 s, 18 frames pass before the exit and 42
  // after it, 60 in all. A long press would have fired by then had the pointer stayed.
  if (c.leaveAfterPress) {
    Step(Frames(0.3));
    button->OnPointerExit();
    Step(Frames(c.holdSeconds - 0.3));
  } else {
    Step(Frames(c.holdSeconds));
  }
  // The release is sent in every case, also after the pointer has left and to a button that is not
  // interactable. The empty lists therefore show that a release alone sends no click.
  button->OnPointerUp(c.rightButton);
  EXPECT_EQ(button->actions, c.expected);
}

// A long press is recorded as "right", whichever mouse button is released later. Held 1.0 s, the
// release falls within 1.4 s of the long press and is swallowed, leaving one entry. Held 2.5 s, it
// comes after that span and adds its own click: "left" or "right" by the button released. The long
// press itself fires once however long the hold lasts.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(GestureCase{"ShortPress", 0.3, false, false, true, {"left"}},
                      GestureCase{"ShortRightPress", 0.3, true, false, true, {"right"}},
                      GestureCase{"HeldOneSecond", 1.0, false, false, true, {"right"}},
                      GestureCase{"HeldTwoAndAHalfSeconds", 2.5, false, false, true, {"right", "left"}},
                      GestureCase{"RightHeldOneSecond", 1.0, true, false, true, {"right"}},
                      GestureCase{"RightHeldTwoAndAHalfSeconds", 2.5, true, false, true, {"right", "right"}},
                      GestureCase{"LeftWhilePressed", 1.0, false, true, true, {}},
                      GestureCase{"NotInteractable", 2.5, false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDTest, AReleaseSoonAfterALongPressIsSwallowedEvenOnAFreshPress) {
  auto object = engine::SceneObject::Create("Button");
  object->AddComponent<UIButton>();
  auto* button = object->AddComponent<RecordingButton>();
  button->OnPointerDown();
  // By 0.7 s the long press has fired and the first "right" is recorded, so the release that
  // follows adds nothing.
  Step(Frames(0.7));
  button->OnPointerUp(false);
  // A second short press 0.3 s later still lies within 1.4 s of the long press.
  button->OnPointerDown();
  Step(Frames(0.3));
  button->OnPointerUp(true);
  EXPECT_EQ(button->actions, std::vector<std::string>{"right"});
  // The recorded start of the long press outlives both releases, so a later press is still
  // measured against it.
  EXPECT_GT(button->longClickStart, 0);
  // This brings the clock to 0.7 + 0.3 + 1.2 = 2.2 s. The long press fired at 0.7 s at the latest,
  // so at least 1.5 s have passed since, more than the 1.4 s during which releases are swallowed.
  Step(Frames(1.2));
  // Press and release fall in the same frame here. A click needs no minimum hold.
  button->OnPointerDown();
  button->OnPointerUp(true);
  EXPECT_EQ(button->actions, (std::vector<std::string>{"right", "right"}));
}

// --- Buttons of the panel ------------------------------------------------------------------------

class CommandPanelTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    // The HUD's own event-log window.
    logWindow = hud->GetWindow<LogViewController>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use logWindow
    // without checking it again.
    ASSERT_NE(logWindow, nullptr);
    // Hidden first so that each test starts with no log window open. The first tap on the
    // event-log button must find it closed to open it.
    logWindow->Hide(false);
    // Every test gets its own empty log, so the badge counts only what the test itself adds. GD
    // shares the pointer, and entries added later through log are seen by the button.
    log = std::make_shared<LogEventManager>();
    GD::shared()->SetLogEventManager(log);
  }
  template <class T>
  T* Button() const {
    return Panel()->GetCommandPanelButton<T>();
  }
  // A short left click. Two frames are about 0.03 s, far too short for a long press, so the
  // release is what acts. It would be swallowed on a button whose long press fired less than 1.4 s
  // earlier.
  void Tap(CommandPanelButton* button) {
    button->OnPointerDown();
    Step(2);
    button->OnPointerUp(false);
  }
  // Adds one log entry. SideType::None as readBy leaves the entry unread for the side at this
  // device.
  void AddEntry(bool visible, SideType readBy) {
    auto entry = std::make_shared<LogEvent>();
    entry->visibleInLog = visible;
    entry->readBySide = readBy;
    log->Add(entry, false);
  }

  // Belongs to the scene, not to the fixture. The test that destroys its object must not use it
  // afterwards.
  LogViewController* logWindow = nullptr;
  std::shared_ptr<LogEventManager> log;
};

TEST_F(CommandPanelTest, TheEventLogButtonOpensAndClosesItsWindowAndIsSelectedOnlyInBetween) {
  auto* events = Button<CommandPanelEvents>();
  ASSERT_NE(events, nullptr);
  events->UpdateView();
  EXPECT_TRUE(events->Object()->ActiveSelf());
  auto* selected = events->_SelectedGraphic.Get();
  ASSERT_NE(selected, nullptr);
  EXPECT_FALSE(selected->ActiveSelf());
  // No UpdateView and no frame follows the release, neither here nor after the second tap. The
  // button has to bring its selected graphic in line with the window while it handles the click.
  Tap(events);
  EXPECT_EQ(hud->CurrentWindow(), logWindow);
  EXPECT_TRUE(selected->ActiveSelf());
  Tap(events);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  EXPECT_FALSE(selected->ActiveSelf());
}

TEST_F(CommandPanelTest, AButtonWhoseWindowTheStackLacksStaysHidden) {
  // The order matters: the window is destroyed, a frame passes, and only then does GetViews
  // collect the stack's views again. Collected earlier, the list could still hold the log window
  // and the button would find it.
  logWindow->Object()->Destroy();
  Step();
  hud->_ViewsController->GetViews();
  auto* events = Button<CommandPanelEvents>();
  events->UpdateView();
  EXPECT_FALSE(events->Object()->ActiveSelf());
  // The rules have no window in this scene either.
  Button<CommandPanelRules>()->UpdateView();
  EXPECT_FALSE(Button<CommandPanelRules>()->Object()->ActiveSelf());
}

TEST_F(CommandPanelTest, TheEventLogBadgeCountsTheUnreadEntriesOfThisSideOnRed) {
  auto* events = Button<CommandPanelEvents>();
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  events->UpdateView();
  ASSERT_NE(events->Notification(0), nullptr);
  // An empty log hides the badge altogether instead of showing a zero.
  EXPECT_FALSE(events->Notification(0)->Object()->ActiveSelf());
  // Five entries are added, but three count: the fourth is not visible in the log and the fifth
  // was already read by this side.
  for (int i = 0; i < 3; ++i) AddEntry(true, SideType::None);
  AddEntry(false, SideType::None);
  AddEntry(true, mine);
  events->UpdateView();
  auto* badge = events->Notification(0);
  EXPECT_TRUE(badge->Object()->ActiveSelf());
  EXPECT_EQ(badge->text(), "3");
  EXPECT_EQ(badge->color(), Colors::Red);
  EXPECT_EQ(badge->textColor(), Colors::White);
}

// The rules ask the HUD for the move badge after every land or naval move and undo: the map button
// redraws then, dropping a stale badge and taking the look of whether a window covers the map.
TEST_F(CommandPanelTest, TheMoveBadgeRequestRedrawsTheMapButton) {
  mapView->SetMap(HexGrid::BuildMap(MapType::MapEurope));
  BeginGame();
  auto* map = Button<CommandPanelMap>();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->Notification(0), nullptr);
  engine::SceneObject* selected = map->_SelectedGraphic.Get();
  ASSERT_NE(selected, nullptr);
  // Goes through the interface the rules use. The assertion below makes sure that it leads to the
  // HUD under test, so the effects can be read from its panel.
  std::shared_ptr<IHud> rules = GD::hud();
  ASSERT_EQ(rules.get(), static_cast<IHud*>(hud));

  // Badge and selection are first set to the opposite of what is expected. Were they left alone, a
  // request that did nothing could pass. With no window over the map, the redraw must drop the
  // badge and select the button.
  map->ShowNotification(true, 0);
  map->SetSelected(false);
  rules->UpdateMoveBadge();
  EXPECT_FALSE(map->Notification(0)->Object()->ActiveSelf());
  EXPECT_TRUE(selected->ActiveSelf());

  // The reverse case: a window now covers the map while the button is forced to look selected, so
  // the redraw has to clear the selection.
  hud->ShowWindow(stubWindow);
  map->SetSelected(true);
  rules->UpdateMoveBadge();
  EXPECT_FALSE(selected->ActiveSelf());
}

TEST_F(CommandPanelTest, TheMapButtonClosesTheWindowElseSelectsTheNextCounter) {
  auto* map = Button<CommandPanelMap>();
  hud->ShowWindow(stubWindow);
  Tap(map);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  // The first tap is used up by closing the window; it must not move on to the next counter as
  // well.
  EXPECT_TRUE(std::find(mapView->calls.begin(), mapView->calls.end(), "SelectNextMapPiece") == mapView->calls.end());
  Tap(map);
  // The recording view keeps its calls over the whole test, so a count of one covers both taps:
  // none from the first, one from the second.
  EXPECT_EQ(std::count(mapView->calls.begin(), mapView->calls.end(), "SelectNextMapPiece"), 1);
}

TEST_F(CommandPanelTest, TheMapButtonsLongPressOpensTheLegendOfAllTerrainsAfterClosingTheDialog) {
  auto* map = Button<CommandPanelMap>();
  // A modal dialog is open beforehand, to show that the long press closes it before the legend
  // takes its place as the current dialog.
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  map->OnPointerDown();
  // The button is still held when the legend is checked. The long press acts during the hold and
  // does not wait for the release.
  Step(Frames(0.7));
  auto* legend = hud->GetSubWindow<TerrainInfoSubView>();
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(hud->CurrentSubWindow(), legend);
  EXPECT_FALSE(stubDialog->isVisible());
  // No single hex is asked for: hex stays 0 and the legend covers all terrains.
  EXPECT_EQ(legend->hex, 0);
  EXPECT_FALSE(hud->IsContextMenuVisible());
  map->OnPointerUp(false);
  // The release is swallowed: the legend stays and no counter is selected.
  EXPECT_EQ(hud->CurrentSubWindow(), legend);
  EXPECT_TRUE(std::find(mapView->calls.begin(), mapView->calls.end(), "SelectNextMapPiece") == mapView->calls.end());
}

TEST_F(CommandPanelTest, AnyButtonEndsARunningHexPicking) {
  mapView->selector->Start("Pick a hex");
  Tap(Button<CommandPanelEvents>());
  EXPECT_FALSE(mapView->selector->Started());
  // The first tap ended the picking, so it must be started again before the second button can be
  // seen to end it.
  mapView->selector->Start("Pick a hex");
  Tap(Button<CommandPanelNextPhase>());
  EXPECT_FALSE(mapView->selector->Started());
}

TEST_F(CommandPanelTest, TheOptionsButtonOpensTheInGameMenuAndASecondPressClosesIt) {
  auto* options = Button<CommandPanelOptions>();
  hud->ShowWindow(stubWindow);
  Tap(options);
  // One press does both: it closes the open window and shows the menu, which is a dialog and not a
  // window.
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  // The cast gives null both when no dialog is current and when the current one is of another
  // type, so one check covers both failures.
  EXPECT_NE(dynamic_cast<InGameMenuViewController*>(hud->CurrentSubWindow()), nullptr);
  Tap(options);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
}

TEST_F(CommandPanelTest, TheDateShowsSetUpBeforeTheSetUpThenTheMonthOnItsWeather) {
  auto* date = Button<CommandPanelScenarioInfos>();
  // The scenario's own first month with segment 0 is the state before the set-up is done. The
  // assertion guards that precondition, since the label depends on it.
  sequence->year = scenario->StartYear();
  sequence->month = scenario->StartMonth();
  sequence->segmentNumber = 0;
  ASSERT_FALSE(sequence->SetUpDone());
  date->UpdateView();
  EXPECT_EQ(date->_Month->text, L::Str("SetUp"));
  EXPECT_EQ(date->_Year->text, "");
  // A later segment in December 1805 counts as set up, so the label changes from the set-up text
  // to month and year.
  sequence->year = 1805;
  sequence->month = 12;
  sequence->segmentNumber = 5;
  ASSERT_TRUE(sequence->SetUpDone());
  date->UpdateView();
  EXPECT_EQ(date->_Month->text, L::Str("Month_Short_12"));
  EXPECT_EQ(date->_Year->text, "1805");
  // The background follows the month and the text colour follows the background: brown on the
  // winter picture, orange on the clear one.
  EXPECT_EQ(date->_BackgroundImg->picture, date->_SpriteWinter);
  EXPECT_EQ(date->_Month->color, ImageUtil::colorMainThemeBrown);
  // Only the month changes; year and segment stay, so the set-up still counts as done and the new
  // picture comes from the month alone.
  sequence->month = 6;
  date->UpdateView();
  EXPECT_EQ(date->_BackgroundImg->picture, date->_SpriteClear);
  EXPECT_EQ(date->_Year->color, ImageUtil::colorMainThemeOrange);
}

// The state the next-phase symbol reads and the fill it must show. steps matters only with
// usingSteps, and scheduled and executed only without it. When blocked is false none of them
// matters.
struct FillCase {
  const char* name;
  bool blocked;
  bool usingSteps;
  float steps;
  int scheduled, executed;
  float expected;
};

class NextPhaseFillTest : public HUDTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(NextPhaseFillTest, TheSymbolFillsAsTheSegmentProgresses) {
  const auto& c = GetParam();
  // The call takes whether interactions are enabled, hence the negation.
  hud->EnableUIInteractions(!c.blocked);
  segment->usingSteps = c.usingSteps;
  segment->steps = c.steps;
  sequence->timeValueScheduled = c.scheduled;
  sequence->timeValueExecuted = c.executed;
  auto* next = Panel()->GetCommandPanelButton<CommandPanelNextPhase>();
  // Called directly, with no frame stepped since the values were set, so the result comes from
  // exactly this state.
  next->SetSymbolImage();
  EXPECT_FLOAT_EQ(next->_ImagePlayerPhase->fillAmount, c.expected);
}

// A player who may act sees a full symbol, whatever the steps (0.2) or time values (1 of 4) say.
// Blocked, the fill is the segment's own completion, or executed over scheduled: 1 / 4 = 0.25.
// With 0 scheduled and 3 executed the quotient has no value, and the symbol stays empty.
INSTANTIATE_TEST_SUITE_P(Fills, NextPhaseFillTest,
                         ::testing::Values(FillCase{"PlayerMayAct", false, true, 0.2f, 4, 1, 1},
                                           FillCase{"Steps", true, true, 0.25f, 4, 1, 0.25f},
                                           FillCase{"TimeValues", true, false, 0, 4, 1, 0.25f},
                                           FillCase{"NothingScheduled", true, false, 0, 0, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Next game -------------------------------------------------------------------------------------

class NextGameTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = "Austerlitz 1805-12-02";
    // The online header is in place before the game start is announced, so whatever reacts to the
    // start already sees an online game.
    GD::SetGameHeader(header);
    BeginGame();
    // The list is static and shared by all tests of the program. It is emptied here and again in
    // TearDown, so that no waiting game carries over from one test to another.
    GM::myTurnGames.clear();
  }
  void TearDown() override {
    GM::myTurnGames.clear();
    HUDTest::TearDown();
  }
  // Adds a waiting game that has nothing but a name. Its header is a new object, so a game can
  // match the running one by name but not by pointer.
  void Waiting(const std::string& name) {
    auto game = std::make_shared<OnlineGame>();
    game->header = std::make_shared<GameHeader>();
    game->header->gameName = name;
    GM::myTurnGames.push_back(game);
  }
  // Counts every play of the call since the headless audio device was set up, not just those since
  // the last UpdateView.
  int Morse() const {
    int n = 0;
    for (const auto& file : engine::HeadlessAudio()->Played(engine::AudioKind::Effect))
      if (file.find("Morse2") != std::string::npos) ++n;
    return n;
  }
  // The same object GD holds, so a test can still change the game type after SetUp.
  std::shared_ptr<GameHeader> header;
};

TEST_F(NextGameTest, TheButtonShowsOnlyWhenAnotherGameWaitsAndCallsOnceAsItAppears) {
  // The call is looked up by name under the assets folder the fixture has set, so a file must
  // exist there for it to be played and counted.
  test_support::WriteText(Documents() + "/assets/bundles/sounds/Morse2.wav", "RIFF");
  auto* next = Panel()->GetCommandPanelButton<CommandPanelNextGame>();
  ASSERT_TRUE(GD::ReadOnlyMode());
  // The only waiting game carries the name of the running one. It is not another game, so the
  // button stays hidden although the list is not empty.
  Waiting(header->gameName);
  next->UpdateView();
  EXPECT_FALSE(next->Object()->ActiveSelf());
  EXPECT_TRUE(next->emphasized());
  Waiting("Marengo 1800-06-14");
  next->UpdateView();
  EXPECT_TRUE(next->Object()->ActiveSelf());
  // The button is already shown now. A second update must not sound the call again, so the count
  // below stays at one.
  next->UpdateView();
  EXPECT_EQ(Morse(), 1);
}

TEST_F(NextGameTest, OutsideAnOnlineGameTheButtonStaysHidden) {
  // Only the game type differs from the case in which the button shows: another game is waiting
  // here too.
  header->gameType = GameType::Solo;
  Waiting("Marengo 1800-06-14");
  auto* next = Panel()->GetCommandPanelButton<CommandPanelNextGame>();
  next->UpdateView();
  EXPECT_FALSE(next->Object()->ActiveSelf());
}

// --- Filters ---------------------------------------------------------------------------------------

class FilterTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    // The game state follows the recording view while it lives: the real map view takes over.
    mapView = nullptr;
    view = engine::SceneObject::Create("HexGridView")->AddComponent<HexGridView>();
    // Registered after the recording view is released, so that the filters created with the HUD
    // read and change this real view.
    view->Register();
    filterDialog = hud->GetSubWindow<MapFilterWindow>();
    // The filters take their places once the panel first shows, as a game start shows it.
    hud->ShowOrHideCommandPanel(true);
    Step();
  }
  void TearDown() override {
    // The device override is global. It is undone here, or later tests would run as on a mobile
    // device.
    ScreenUtil::SetMobileForTests(false);
    HUDTest::TearDown();
  }
  // Gives the toggle of the first filter of type F below the panel, or null when there is none.
  // The filter dialog has filters of the same types, but they are not below the panel and are
  // never found here.
  template <class F>
  Toggle* ToggleOf() const {
    for (auto* filter : engine::SceneObjectExtensions::GetComponentsInChildren<F>(Panel()->Object()))
      return filter->toggle();
    return nullptr;
  }
  HexGridView* view = nullptr;
  MapFilterWindow* filterDialog = nullptr;
};

TEST_F(FilterTest, FlippingAFilterChangesTheMapViewAndEveryFilterFollowsIt) {
  Toggle* force = ToggleOf<CommandPanelFilterForce>();
  Toggle* hexes = ToggleOf<CommandPanelFilterHex>();
  ASSERT_NE(force, nullptr);
  ASSERT_NE(hexes, nullptr);
  EXPECT_TRUE(force->isOn());
  force->SetIsOn(false);
  EXPECT_FALSE(view->forceVisible());
  // A change made elsewhere reaches the toggles through the notice.
  view->ShowHexGrid(false);
  // The toggle does not watch the view: after a direct change it keeps its old state until the
  // notice is sent.
  EXPECT_TRUE(hexes->isOn());
  GE::GetOrCreate<HUDGameEvent>()->SendMapFilter();
  EXPECT_FALSE(hexes->isOn());
  // The notice makes each filter read the view again. The force filter stays off because the view
  // really hides the forces, not because the notice passed it by.
  EXPECT_FALSE(force->isOn());
}

TEST_F(FilterTest, OnAMobileDeviceATapOpensTheFilterDialogAndChangesNothing) {
  ScreenUtil::SetMobileForTests(true);
  Toggle* force = ToggleOf<CommandPanelFilterForce>();
  // On a mobile device the flip is taken back: the toggle reads on again, the view is unchanged,
  // and the tap has served only to open the dialog.
  force->SetIsOn(false);
  EXPECT_TRUE(force->isOn());
  EXPECT_TRUE(view->forceVisible());
  EXPECT_EQ(hud->CurrentSubWindow(), filterDialog);
  // Inside the dialog the same tap changes the map, and so do the dialog's own five filters.
  force->SetIsOn(false);
  EXPECT_FALSE(view->forceVisible());
  auto own = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelFilter>(filterDialog->Object());
  ASSERT_EQ(own.size(), 5u);
  // The dialog's filters join the map's notice on their first frame.
  Step();
  Toggle* hexes = nullptr;
  for (auto* filter : own)
    if (dynamic_cast<CommandPanelFilterHex*>(filter)) hexes = filter->toggle();
  ASSERT_NE(hexes, nullptr);
  ASSERT_TRUE(view->hexGridVisible());
  hexes->SetIsOn(false);
  EXPECT_FALSE(view->hexGridVisible());
  // Two toggles exist for the same setting, one in the panel and one in the dialog. Changing
  // either goes through the map view, whose notice brings the other in line.
  EXPECT_FALSE(ToggleOf<CommandPanelFilterHex>()->isOn()) << "the panel's toggle follows the dialog's";
}

TEST_F(FilterTest, TheNavalFilterReadsOffWithoutTheCampaignNavalRules) {
  Toggle* naval = ToggleOf<CommandPanelFilterNavalForce>();
  // The view does show naval forces, so the toggle that reads off below is no plain mirror of the
  // view: the missing naval rules override it.
  ASSERT_TRUE(view->navalForceVisible());
  GE::GetOrCreate<HUDGameEvent>()->SendMapFilter();
  EXPECT_FALSE(naval->isOn());
}

// A button or a filter says what it does by its figure; a letter on it names nothing to a newcomer.
TEST_F(FilterTest, EveryButtonAndFilterOfThePanelShowsAFigureAndNoLetter) {
  // The cast to unsigned char is needed because isalpha is undefined for negative values, which a
  // plain char can hold for bytes beyond ASCII. Digits and signs pass; only letters are refused.
  auto letters = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  };
  int pictures = 0;
  for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(Panel()->Object())) {
    EXPECT_FALSE(letters(button->caption)) << button->Object()->Name() << " shows " << button->caption;
    // A button without a picture is still checked for letters in its caption, but it is not
    // counted among the figures.
    if (button->picture.empty()) continue;
    auto drawn = UIPictures::Drawn(button->picture);
    // Fatal on purpose: the next line dereferences the drawing, which an unknown picture name does
    // not have.
    ASSERT_TRUE(drawn) << button->picture;
    EXPECT_FALSE(drawn->shape.empty()) << button->Object()->Name() << " shows the letters " << drawn->label;
    ++pictures;
  }
  for (auto* filter : engine::SceneObjectExtensions::GetComponentsInChildren<UIToggleGraphic>(Panel()->Object())) {
    EXPECT_FALSE(letters(filter->caption)) << filter->Object()->Name();
    // Both looks of a filter must be figures, yet the filter counts once, so five filters add five
    // to the total.
    for (const std::string& name : {filter->onPicture, filter->offPicture}) {
      auto drawn = UIPictures::Drawn(name);
      ASSERT_TRUE(drawn) << name;
      EXPECT_FALSE(drawn->shape.empty()) << filter->Object()->Name() << " shows the letters " << drawn->label;
    }
    ++pictures;
  }
  // The map, the log, reinforcements, force pool, alliance, objectives, rules, next game, options; five filters.
  EXPECT_GE(pictures, 14);
}

TEST_F(FilterTest, TheDistanceFilterShowsOnlyWithTheRangeSimulatorSetting) {
  // Set before the filter exists, since the filter decides on its visibility by its first frame,
  // which is the Step below.
  UD::shared()->rangeSimulator = false;
  auto object = engine::SceneObject::Create("Distance");
  object->AddComponent<Toggle>();
  auto* filter = object->AddComponent<CommandPanelFilterDistance>();
  Step();
  EXPECT_FALSE(filter->Object()->ActiveSelf());
}

}  // namespace
}  // namespace hud_test
