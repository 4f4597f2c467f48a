// The HUD root: windows and dialogs with the backdrop, escape, the end of a phase, blocking, the online refresh.
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "channels/TutorialGameEvent.h"
#include "hud/HUDFixture.h"
#include "persistence/GameHeader.h"
#include "support/TestNames.h"
#include "widgets/UIButtonActions.h"

namespace hud_test {
namespace {

TEST_F(HUDTest, ShowingAWindowClosesEveryDialogAndShowingADialogKeepsTheWindow) {
  hud->ShowWindow(stubWindow);
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  EXPECT_TRUE(stubWindow->isVisible());
  EXPECT_TRUE(stubDialog->isVisible());
  EXPECT_TRUE(Backdrop());

  // A change of window clears everything above it: the dialog and its backdrop go together with
  // the previous window.
  hud->ShowWindow(otherWindow);
  EXPECT_FALSE(stubDialog->isVisible());
  EXPECT_FALSE(Backdrop());
  EXPECT_FALSE(stubWindow->isVisible());
  EXPECT_EQ(hud->CurrentWindow(), otherWindow);
  EXPECT_EQ(hud->GetWindow<OtherWindow>(), otherWindow);
  EXPECT_EQ(hud->ShowWindow<StubWindow>(), stubWindow);
  EXPECT_EQ(hud->CurrentWindow(), stubWindow);
}

TEST_F(HUDTest, AModalShowLeavesTheBackdropOnWhicheverDialogWasOpen) {
  // Both orders are tried because the two dialogs stand at different places in the stack. Hiding
  // the first must not switch off the backdrop that the second needs, whichever of them comes
  // earlier.
  for (bool stubFirst : {true, false}) {
    hud->HideAllSubWindows();
    // The cast gives both branches a common type; the two dialog classes are unrelated pointers to
    // the conditional operator otherwise.
    SubWindowViewController* first = stubFirst ? static_cast<SubWindowViewController*>(stubDialog) : otherDialog;
    SubWindowViewController* second = stubFirst ? static_cast<SubWindowViewController*>(otherDialog) : stubDialog;
    hud->ShowSubWindow(first, true);
    hud->ShowSubWindow(second, true);
    EXPECT_TRUE(Backdrop()) << stubFirst;
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(hud->CurrentSubWindow(), second);
  }
}

TEST_F(HUDTest, ADialogClosedByItsOwnButtonTakesTheBackdropWithIt) {
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  ASSERT_TRUE(Backdrop());
  stubDialog->OnConfirm();
  EXPECT_FALSE(stubDialog->isVisible());
  EXPECT_FALSE(Backdrop());
  // A modal dialog still shown keeps it.
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  // Activated directly and not through the HUD, which would have hidden the stub dialog. Two
  // dialogs are now visible, and closing this one must leave the backdrop to the modal one.
  otherDialog->Object()->SetActive(true);
  otherDialog->Hide();
  EXPECT_TRUE(Backdrop());
}

TEST_F(HUDTest, ShowingADialogTypeTheStackLacksHidesTheOthersAndShowsNothing) {
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  // Both stubs derive from this base type, yet neither is shown. A dialog is looked up by its
  // exact type, not by what it derives from.
  EXPECT_EQ(hud->ShowSubWindow<SubWindowViewController>(nullptr, nullptr, false), nullptr);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
  EXPECT_FALSE(Backdrop());
  // A view that is not in the stack is not shown either.
  auto stray = engine::SceneObject::Create("Stray");
  // It has the type of a dialog in the stack, so only its place outside the stack can keep it from
  // being shown.
  auto* outside = stray->AddComponent<StubDialog>();
  stray->SetActive(false);
  hud->ShowSubWindow(outside, true);
  EXPECT_FALSE(outside->isVisible());
}

TEST_F(HUDTest, WithTwoVisibleDialogsTheCurrentOneIsTheFirstInChildOrder) {
  // Activated in the reverse of their child order, so the result cannot come from which was shown
  // first or last.
  otherDialog->Object()->SetActive(true);
  stubDialog->Object()->SetActive(true);
  EXPECT_EQ(hud->CurrentSubWindow(), stubDialog);
}

TEST_F(HUDTest, ConfirmAndCancelRunTheCallbackWhileTheDialogIsStillShownThenClose) {
  for (bool confirm : {true, false}) {
    // One entry per call, holding whether the dialog was visible at that moment. Comparing with a
    // single true checks both that the callback ran once and that it ran before the dialog closed.
    std::vector<bool> visibleDuringCallback;
    auto record = [&] { visibleDuringCallback.push_back(stubDialog->isVisible()); };
    // The callback not under test is an empty function, and only the one that belongs to the
    // pressed button is recorded.
    hud->ShowSubWindow<StubDialog>(confirm ? record : std::function<void()>(),
                                   confirm ? std::function<void()>() : record, true);
    int clicks = Clicks();
    confirm ? stubDialog->OnConfirm() : stubDialog->OnCancel();
    EXPECT_EQ(visibleDuringCallback, std::vector<bool>{true}) << confirm;
    EXPECT_FALSE(stubDialog->isVisible());
    EXPECT_EQ(Clicks(), clicks + 1);
  }
}

TEST_F(HUDTest, AConfirmButtonWiredInTheLayoutKeepsItsOwnCallback) {
  auto button = engine::SceneObject::Create("Ok", stubDialog->Object());
  button->AddComponent<UIButton>();
  auto* validate = button->AddComponent<UIButtonValidate>();
  int own = 0;
  // Set before the dialog is shown. Showing gives the dialog's confirm action only to buttons
  // without a callback, so this one neither closes the dialog nor is replaced.
  validate->onPointerClick = [&own] { ++own; };
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  validate->onPointerClick();
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(stubDialog->isVisible());
}

// --- Escape -------------------------------------------------------------------------------------

enum class Open { Tutorial, EventsWindow, SubWindow, Window, Nothing };

class EscapeTest : public HUDTest, public ::testing::WithParamInterface<Open> {};

TEST_P(EscapeTest, EscapeClosesTheFirstOfWhatIsOpenOrOpensTheInGameMenu) {
  Open open = GetParam();
  hud->ShowWindow(stubWindow);
  // Every case starts with a window open; only the last one closes it again. In the others the
  // window below shows whether the escape went further than it should.
  if (open == Open::Nothing) hud->HideAllWindows();
  if (open == Open::Tutorial) GD::shared()->scenario = std::make_shared<test_support::TestTutorial>();
  // The events window is opened over a dialog as well as a window, so the case shows that it comes
  // before both.
  if (open == Open::Tutorial || open == Open::SubWindow || open == Open::EventsWindow)
    hud->ShowSubWindow<StubDialog>(
        nullptr, [this] { calls.push_back("onCancel"); }, true);
  auto* events = hud->GetHUDInGameEvents();
  ASSERT_NE(events, nullptr);
  if (open == Open::EventsWindow) events->OnSelectEvent(std::make_shared<LogEvent>());
  PressKey(engine::KeyCode::Escape);

  auto* menu = hud->GetSubWindow<InGameMenuViewController>();
  switch (open) {
    // During a tutorial the escape is ignored: the dialog stays and the window hears nothing.
    case Open::Tutorial:
      EXPECT_TRUE(stubDialog->isVisible());
      EXPECT_EQ(stubWindow->escapes, 0);
      break;
    case Open::EventsWindow:
      EXPECT_FALSE(events->isVisible());
      EXPECT_TRUE(stubDialog->isVisible());
      break;
    // Escape counts as cancel for a dialog: its cancel callback runs, and the window below does
    // not get the same key press.
    case Open::SubWindow:
      EXPECT_FALSE(stubDialog->isVisible());
      EXPECT_EQ(calls, std::vector<std::string>{"onCancel"});
      EXPECT_EQ(stubWindow->escapes, 0);
      break;
    // The window receives the escape even though it does not close on it, and the menu must not
    // open on top.
    case Open::Window:
      EXPECT_EQ(stubWindow->escapes, 1);
      EXPECT_FALSE(menu->isVisible());
      break;
    case Open::Nothing:
      EXPECT_TRUE(menu->isVisible());
      EXPECT_TRUE(Backdrop());
      break;
  }
}

// Indexed by the enum's value, so the names must stand in the order of Open. A new value needs its
// name here too, or the index runs past the end.
std::string OpenName(const ::testing::TestParamInfo<Open>& info) {
  constexpr const char* kOpen[] = {"Tutorial", "EventsWindow", "SubWindow", "Window", "Nothing"};
  return kOpen[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Open, EscapeTest,
                         ::testing::Values(Open::Tutorial, Open::EventsWindow, Open::SubWindow, Open::Window,
                                           Open::Nothing),
                         OpenName);

TEST_F(HUDTest, ASecondEscapeReachesTheWindowOnceTheDialogIsClosed) {
  hud->ShowWindow(stubWindow);
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(stubWindow->escapes, 0);
  PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(stubWindow->escapes, 1);
}

// --- Next phase ---------------------------------------------------------------------------------

std::vector<std::string>* g_order = nullptr;
// The notice takes a plain function, which cannot capture the fixture. It reaches the test's list
// through the global pointer and does nothing while that is null.
void RecordNextPhase() {
  if (g_order) g_order->push_back("SendNextPhase");
}

// One value for each way the command can end. PhaseName indexes its names by these values, so both
// must keep the same order.
enum class Phase { SegmentBlocking, ScenarioBlocking, ConfirmValidated, ConfirmCancelled, Plain, ReadOnly };

class NextPhaseTest : public HUDTest, public ::testing::WithParamInterface<Phase> {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    // The notice writes into the same list as the segment and the sequence, which is what makes
    // their order comparable.
    g_order = &calls;
    GE::GetOrCreate<HUDGameEvent>()->onNextPhase.Add(&RecordNextPhase);
  }
  void TearDown() override {
    // Cleared before the rest is torn down: the list dies with the fixture, and a later notice
    // would write into freed memory.
    g_order = nullptr;
    HUDTest::TearDown();
  }
};

TEST_P(NextPhaseTest, TheNextPhaseCommandWarnsAsksOrEndsThePhaseInOrder) {
  Phase phase = GetParam();
  segment->blocking = phase == Phase::SegmentBlocking;
  scenario->blocking = phase == Phase::ScenarioBlocking;
  segment->confirm = phase == Phase::ConfirmValidated || phase == Phase::ConfirmCancelled;
  if (phase == Phase::ReadOnly) {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    GD::SetGameHeader(header);
    ASSERT_TRUE(GD::ReadOnlyMode());
  }
  // A window and a dialog are open in every case, since what happens to them tells a refused
  // command from one that went through.
  hud->ShowWindow(stubWindow);
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  int clicks = Clicks();
  hud->GoToNextPhase();
  EXPECT_EQ(Clicks(), clicks + 1);

  bool ended = phase == Phase::ConfirmValidated || phase == Phase::Plain;
  switch (phase) {
    case Phase::SegmentBlocking:
    // Both warnings only inform: there is no cancel button, the open dialog gives way to the box,
    // and the phase does not end.
    case Phase::ScenarioBlocking: {
      ASSERT_TRUE(Box()->isVisible());
      EXPECT_EQ(Box()->_Message->text, phase == Phase::SegmentBlocking ? "Segment blocks" : "Scenario blocks");
      EXPECT_EQ(Box()->_Title->text, phase == Phase::SegmentBlocking ? "" : "Scenario header");
      EXPECT_FALSE(Box()->_CancelBtn->Object()->ActiveSelf());
      EXPECT_FALSE(stubDialog->isVisible());
      break;
    }
    case Phase::ConfirmValidated:
    case Phase::ConfirmCancelled:
      ASSERT_TRUE(Box()->isVisible());
      EXPECT_EQ(Box()->_Message->text, "Really end?");
      EXPECT_TRUE(Box()->_CancelBtn->Object()->ActiveSelf());
      // Nothing may be recorded before the player answers. The phase ends, or not, from the answer
      // given on the next line.
      EXPECT_TRUE(calls.empty());
      phase == Phase::ConfirmValidated ? Box()->OnValidate() : Box()->OnCancel();
      break;
    case Phase::Plain:
      break;
    // A watching device gets the click sound and nothing else: no box appears and the dialog stays
    // open.
    case Phase::ReadOnly:
      EXPECT_FALSE(Box()->isVisible());
      EXPECT_TRUE(stubDialog->isVisible());
      break;
  }
  if (!ended) {
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hud->isUIInteractionsBlocked());
    return;
  }
  // Plain gives SendNextPhase, Run. A validated confirmation puts AfterConfirmation in front. The
  // notice comes before Run, so listeners hear of the end of the phase before the sequence goes
  // on.
  std::vector<std::string> expected;
  if (phase == Phase::ConfirmValidated) expected.push_back("AfterConfirmation");
  expected.insert(expected.end(), {"SendNextPhase", "Run"});
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(mapView->calls, (std::vector<std::string>{"ResetAllMoveHexes", "HideForcedMarchPaths"}));
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
  EXPECT_FALSE(stubDialog->isVisible());
  EXPECT_FALSE(stubWindow->isVisible());
  EXPECT_FALSE(Backdrop());
  // Blocked but for the listed actions, with the options still in reach.
  EXPECT_FALSE(hud->IsActionAuthorized(HUDAuthorizationType::TFMove));
  hud->AddAuthorization(HUDAuthorizationType::BattleDie);
  EXPECT_TRUE(hud->IsActionAuthorized(HUDAuthorizationType::BattleDie));
  EXPECT_FALSE(hud->IsActionAuthorized(HUDAuthorizationType::TFSelection));
  // The options stay enabled while the next-phase button does not, so the phase cannot be ended a
  // second time by the button while the sequence runs.
  EXPECT_TRUE(Panel()->GetCommandPanelButton<CommandPanelOptions>()->isEnabled());
  EXPECT_FALSE(Panel()->GetCommandPanelButton<CommandPanelNextPhase>()->isEnabled());
}

std::string PhaseName(const ::testing::TestParamInfo<Phase>& info) {
  constexpr const char* kPhases[] = {"SegmentBlocking", "ScenarioBlocking", "ConfirmValidated", "ConfirmCancelled",
                                     "Plain",           "ReadOnly"};
  return kPhases[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Phases, NextPhaseTest,
                         ::testing::Values(Phase::SegmentBlocking, Phase::ScenarioBlocking, Phase::ConfirmValidated,
                                           Phase::ConfirmCancelled, Phase::Plain, Phase::ReadOnly),
                         PhaseName);

TEST_F(HUDTest, TheNextPhaseButtonEndsThePhaseAndThePlayerPhaseUnblocks) {
  Panel()->GetCommandPanelButton<CommandPanelNextPhase>()->Object()->GetComponent<UIButton>()->Click();
  // Only Run appears because this test uses the plain fixture, where the recorder of the
  // next-phase notice is not attached.
  EXPECT_EQ(calls, std::vector<std::string>{"Run"});
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  EXPECT_FALSE(hud->isUIInteractionsBlocked());
  EXPECT_TRUE(hud->IsActionAuthorized(HUDAuthorizationType::TFMove));
  EXPECT_TRUE(Panel()->GetCommandPanelButton<CommandPanelNextPhase>()->isEnabled());
}

TEST_F(HUDTest, AWatchingDeviceMayNotChangeTheGame) {
  EXPECT_TRUE(hud->MayChangeTheGame());
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  EXPECT_FALSE(hud->MayChangeTheGame());
  EXPECT_FALSE(GD::hud()->MayChangeTheGame());
}

// --- Blocking and authorizations ------------------------------------------------------------------

int g_authorizationUpdates = 0;
void CountAuthorizationUpdate() { ++g_authorizationUpdates; }

TEST_F(HUDTest, AddingAnAuthorizationTwiceKeepsOneEntryButTellsTwice) {
  // The counter is a global that outlives a test, so it starts from zero here.
  g_authorizationUpdates = 0;
  GE::GetOrCreate<HUDGameEvent>()->onAuthorizationUpdated.Add(&CountAuthorizationUpdate);
  hud->AddAuthorization(HUDAuthorizationType::MapSelector);
  hud->AddAuthorization(HUDAuthorizationType::MapSelector);
  EXPECT_EQ(hud->authorizedActions(), std::vector<HUDAuthorizationType>{HUDAuthorizationType::MapSelector});
  EXPECT_EQ(g_authorizationUpdates, 2);
  // This authorization was never added, yet its removal is announced too. Add and remove tell
  // their listeners each time, changed or not, while the reset below empties the list silently.
  hud->RemoveAuthorization(HUDAuthorizationType::NoAttack);
  EXPECT_EQ(g_authorizationUpdates, 3);
  hud->ResetAuthorizations();
  EXPECT_TRUE(hud->authorizedActions().empty());
  EXPECT_EQ(g_authorizationUpdates, 3);
}

TEST_F(HUDTest, AnUnchangedBlockingStateTouchesNoButton) {
  auto* next = Panel()->GetCommandPanelButton<CommandPanelNextPhase>();
  // The tutorial made the button inert; frames of a game without sequence must leave it so.
  next->Enable(false);
  GD::shared()->gameSequence = nullptr;
  Step(3);
  EXPECT_FALSE(hud->isUIInteractionsBlocked());
  EXPECT_FALSE(next->isEnabled());
  // Now the state really changes. The next frame finds no sequence, lifts the block and enables
  // the button again, which the three frames before did not do as there was no block to lift.
  hud->EnableUIInteractions(false);
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
  Step();
  EXPECT_FALSE(hud->isUIInteractionsBlocked());
  EXPECT_TRUE(next->isEnabled());
}

TEST_F(HUDTest, ATutorialBlocksUntilItEnds) {
  auto tutorial = GE::GetOrCreate<TutorialGameEvent>();
  tutorial->onStart.Raise();
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
  tutorial->onEnd.Raise();
  EXPECT_FALSE(hud->isUIInteractionsBlocked());
}

TEST_F(HUDTest, AGameStartShowsTheCommandPanelAndClosesWhatWasOpen) {
  // The panel is hidden until a game starts, so its appearance below is due to the start.
  EXPECT_FALSE(hud->IsCommandPanelVisible());
  hud->ShowWindow(stubWindow);
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  hud->ReactToGameStart();
  EXPECT_TRUE(hud->IsCommandPanelVisible());
  EXPECT_FALSE(stubWindow->isVisible());
  EXPECT_FALSE(stubDialog->isVisible());
}

// --- Online refresh -------------------------------------------------------------------------------

class RefreshTest : public HUDTest {
 protected:
  // Prepares a device that watches an online game, the state in which the refresh schedule counts,
  // and fixes the frame from which the tests measure.
  void SetUp() override {
    HUDTest::SetUp();
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    GD::SetGameHeader(header);
    ASSERT_TRUE(GD::ReadOnlyMode());
    // One second of game time per frame.
    engine::Engine::Instance().SetBackend(std::make_unique<engine::HeadlessBackend>(1.0));
    // The order counts: two frames run at the new pace, the schedule goes back to its start,
    // refreshes made until then are forgotten, and the frame is noted last. Noted earlier, all
    // measured seconds would be shifted.
    Step(2);
    hud->ResetMPCheckIndex();
    refresher->refreshes.clear();
    start = engine::Engine::Instance().FrameCount();
  }
  std::vector<long> SecondsOfRefreshes() const {
    std::vector<long> seconds;
    // The engine counts a frame once it is over: the k-th frame after the reset runs as k - 1.
    for (long frame : refresher->refreshes) seconds.push_back(frame - start + 1);
    return seconds;
  }
  long start = 0;
};

TEST_F(RefreshTest, TheScheduleRunsInSixtiethsOfASecondOfGameTimeAndStopsAfterItsLastEntry) {
  // 9000 frames are 9000 s, some 660 s beyond the last refresh, so a further entry or a restart
  // would show up. A refresh comes with the first whole second that reaches its time: 41.7 s gives
  // 42 and 8333.3 s gives 8334.
  Step(9000);
  // Entry n is due n/60 seconds after the reset: 600 -> 10 s, 2500 -> 41.7 s, 500000 -> 8333.3 s.
  std::vector<long> expected{10, 15, 20, 25, 30, 35, 42, 50, 84, 134, 200, 500, 1000, 2000, 4167, 8334};
  EXPECT_EQ(SecondsOfRefreshes(), expected);
  EXPECT_GT(hud->mpCheckIndex, HUDManager::MULTIPLAYERREFRESH_MAXFRAMECHECK);
}

TEST_F(RefreshTest, F5RefreshesAtOnceAndRestartsTheSchedule) {
  // Twelve seconds hold one scheduled refresh, at 10 s. The key press adds the second one before
  // the next would be due at 15 s.
  Step(12);
  PressKey(engine::KeyCode::F5);
  long pressed = refresher->refreshes.back() - start;
  EXPECT_EQ(refresher->refreshes.size(), 2u);
  // Together with the frame of the key's release, 12 s pass after the press. That covers the first
  // entry of the restarted schedule at 10 s but not the second at 15 s, hence exactly one more
  // refresh.
  Step(11);
  ASSERT_EQ(refresher->refreshes.size(), 3u);
  EXPECT_EQ(refresher->refreshes.back() - start - pressed, 10);
}

TEST_F(RefreshTest, NothingIsCountedWhileTheDeviceDoesNotWatchAnOnlineGame) {
  refresher->loggedIn = false;
  // 30 s would have brought five refreshes. None is made up for later: the index stays 0, and
  // after logging in the first refresh takes the full 10 s.
  Step(30);
  EXPECT_TRUE(refresher->refreshes.empty());
  EXPECT_EQ(hud->mpCheckIndex, 0);
  refresher->loggedIn = true;
  Step(10);
  EXPECT_EQ(refresher->refreshes.size(), 1u);
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

TEST_F(HUDTest, TheDialogsOwnCancelButtonClicksOnceAndRunsTheCallback) {
  auto object = engine::SceneObject::Create("Cancel", stubDialog->Object());
  auto* button = object->AddComponent<UIButton>();
  // It has no callback of its own, so showing the dialog wires it to the dialog's cancel action,
  // unlike a button that already has one.
  object->AddComponent<UIButtonCancel>();
  int cancelled = 0;
  hud->ShowSubWindow<StubDialog>(
      nullptr, [&cancelled] { ++cancelled; }, true);
  Step();
  int clicks = Clicks();
  button->Click();
  EXPECT_EQ(cancelled, 1);
  // The button and the dialog both take part in the cancel, but a single click must be heard.
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(stubDialog->isVisible());
  EXPECT_FALSE(Backdrop());
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// The HUD is reached through two interfaces whose ShowCommandPanel means different things. For the
// game the argument says whether the panel is visible; for the windows it only says whether to
// animate, so false still shows the panel.
TEST_F(HUDTest, TheGameHidesThePanelWithFalseWhileTheWindowsOnlyAskForAnAnimation) {
  IHud& game = *GD::hud();
  IHudOperations& windows = *IHudOperations::Registered();
  windows.ShowCommandPanel(false);
  EXPECT_TRUE(hud->IsCommandPanelVisible());
  game.ShowCommandPanel(false);
  EXPECT_FALSE(hud->IsCommandPanelVisible());
  game.ShowCommandPanel(true);
  EXPECT_TRUE(hud->IsCommandPanelVisible());
  windows.HideCommandPanel(true);
  EXPECT_FALSE(hud->IsCommandPanelVisible());
}

// Global because the channel calls a plain function. The test sets it back to zero before it
// attaches the counter.
int g_selectorNotices = 0;
void CountSelectorNotice() { ++g_selectorNotices; }

TEST_F(HUDTest, PickingAHexHidesTheBannerUntilThePickingEnds) {
  g_selectorNotices = 0;
  GE::GetOrCreate<HUDGameEvent>()->onShowOrHideMapSelector.Add(&CountSelectorNotice);
  hud->ShowStepIndicator();
  ASSERT_TRUE(Indicator()->isVisible());
  hud->ShowMapSelector(true, true);
  EXPECT_FALSE(Indicator()->isVisible());
  hud->ShowMapSelector(false, false);
  EXPECT_TRUE(Indicator()->isVisible());
  // Two calls were made but one notice was sent, so not every call to ShowMapSelector is
  // announced.
  EXPECT_EQ(g_selectorNotices, 1);
}

// The banner follows the game: once the game is left no segment is current and the menus show no
// banner; a segment without a title shows no empty ribbon.
TEST_F(HUDTest, TheBannerHidesWithoutASegmentAndWithoutATitle) {
  hud->ShowStepIndicator();
  ASSERT_TRUE(Indicator()->isVisible());
  EXPECT_EQ(Indicator()->stepTitle, "Movement");
  sequence->segment = nullptr;
  hud->ShowStepIndicator();
  EXPECT_FALSE(Indicator()->isVisible());

  // The segment comes back so that the banner is visible again. Without this, the check for the
  // empty title would pass on a banner that was still hidden.
  sequence->segment = segment;
  hud->ShowStepIndicator();
  ASSERT_TRUE(Indicator()->isVisible());
  segment->title.clear();
  hud->ShowStepIndicator();
  EXPECT_FALSE(Indicator()->isVisible());
}

}  // namespace
}  // namespace hud_test
