// The command panel's width and column, the side flag, the step banner, the chronometer and the in-game events.
#include <gtest/gtest.h>

#include "eventlog/LogEventManager.h"
#include "hud/HUDFixture.h"
#include "infra/LogUtil.h"
#include "support/TestNames.h"
#include "widgets/ScreenUtil.h"

namespace hud_test {
namespace {

// Matches a fragment anywhere in an entry's condition, so a test need not quote the whole message.
// The search covers the whole log, so an entry written earlier in the test counts as well.
bool Logged(const std::string& fragment) {
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition.find(fragment) != std::string::npos) return true;
  return false;
}

// --- Command panel --------------------------------------------------------------------------------

TEST_F(HUDTest, ThePanelIsTheBackgroundsShareOfTheScreenWidth) {
  EXPECT_FLOAT_EQ(hud->CommandPanelWidth(), 115.2f);
  EXPECT_FLOAT_EQ(hud->CommandPanelBaseWidth(), 111.3f);
  // Without a background the width falls back to the base width, 111.3 instead of 115.2. Without a
  // panel both widths are 0, so callers can ask before a panel exists.
  Panel()->_Background = {};
  EXPECT_FLOAT_EQ(hud->CommandPanelWidth(), 111.3f);
  hud->_CommandPanel = nullptr;
  EXPECT_FLOAT_EQ(hud->CommandPanelWidth(), 0);
  EXPECT_FLOAT_EQ(hud->CommandPanelBaseWidth(), 0);
}

// One row pairs a device (kind, size in pixels, dpi) with the column layout expected on it. The
// name becomes the suffix of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct ColumnCase {
  const char* name;
  bool mobile;
  int width, height;
  float dpi;
  float spacing, paddingTop, paddingBottom;
};

class ColumnTest : public HUDTest, public ::testing::WithParamInterface<ColumnCase> {
 protected:
  // The mobile flag is static and outlives the test, so it is put back to desktop here; otherwise
  // later tests would run as on a phone or tablet.
  void TearDown() override {
    ScreenUtil::SetMobileForTests(false);
    HUDTest::TearDown();
  }
};

// The shape is length over width: Phone is 2400/1080, about 2.2, and DesktopWide 2560/1080, about
// 2.4, and both get spacing 18. NarrowTablet and DesktopNarrow are both 1.4 and get 30 and 20.
// DesktopAsDesigned, about 1.8, lies between and keeps the layout's own values.
TEST_P(ColumnTest, TheButtonsColumnFollowsTheDeviceAndTheScreensShape) {
  const auto& c = GetParam();
  ScreenUtil::SetMobileForTests(c.mobile);
  engine::Screen::SetForTests({c.width, c.height, c.dpi});
  // A new HUD is built after the device and screen are set, because the fixture's own was made
  // before them.
  auto* panel = HUDScene::Build()->_CommandPanel.Get();
  auto* column = panel->_ButtonsVerticalLayoutGroup.Get();
  ASSERT_NE(column, nullptr);
  EXPECT_FLOAT_EQ(column->spacing, c.spacing);
  EXPECT_FLOAT_EQ(column->paddingTop, c.paddingTop);
  EXPECT_FLOAT_EQ(column->paddingBottom, c.paddingBottom);
}

// The layout sets spacing 10 and top margin 14; the device overrides only what its row names. A
// mobile screen twice as long as it is wide is a phone, so only a desktop meets the wide row.
INSTANTIATE_TEST_SUITE_P(Devices, ColumnTest,
                         ::testing::Values(ColumnCase{"Phone", true, 2400, 1080, 400, 18, 14, 0},
                                           ColumnCase{"NarrowTablet", true, 2100, 1500, 264, 30, 20, 0},
                                           ColumnCase{"DesktopWide", false, 2560, 1080, 96, 18, 14, 10},
                                           ColumnCase{"DesktopNarrow", false, 1400, 1000, 96, 30, 20, 0},
                                           ColumnCase{"DesktopAsDesigned", false, 1920, 1080, 96, 10, 14, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDTest, AButtonGoneFromThePanelIsLoggedAndTheOthersStillChange) {
  auto* options = Panel()->GetCommandPanelButton<CommandPanelOptions>();
  // Destroys the button's scene object without telling the panel, so the panel's next pass over
  // its buttons meets one that is gone.
  Panel()->GetCommandPanelButton<CommandPanelNextPhase>()->Object()->Destroy();
  hud->EnableUIInteractions(false);
  EXPECT_TRUE(Logged("HUDCommandPanel EnableInteractions: a button is gone"));
  // The options button stays usable while the rest of the interface is blocked. That the pass
  // still reaches it after the missing button is seen from the emphasis below.
  EXPECT_TRUE(options->isEnabled());
  hud->EnableUIInteractions(true);
  Panel()->EmphasizeAll(true);
  EXPECT_TRUE(options->emphasized());
}

// --- Side flag ------------------------------------------------------------------------------------

struct FlagCase {
  SideType segmentSide;
  const char* picture;
};

class FlagTest : public HUDTest, public ::testing::WithParamInterface<FlagCase> {};

// A segment of Both or None names no single side, so the flag falls back to the local side. With
// the computer on AntiFrench that is ProFrench, hence HOME_PFR in three of the four rows.
TEST_P(FlagTest, TheFlagShowsTheSideWhoseSegmentRunsElseTheLocalSide) {
  // The computer plays the coalition: this device plays the French.
  scenario->aiSide = SideType::AntiFrench;
  segment->side = GetParam().segmentSide;
  hud->UpdateFlag();
  auto* flag = Panel()->_Flag.Get();
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->_Image->picture, GetParam().picture);
  EXPECT_EQ(flag->_Image->bundle, "flag");
}

INSTANTIATE_TEST_SUITE_P(Sides, FlagTest,
                         ::testing::Values(FlagCase{SideType::AntiFrench, "HOME_AFR"},
                                           FlagCase{SideType::ProFrench, "HOME_PFR"},
                                           FlagCase{SideType::Both, "HOME_PFR"}, FlagCase{SideType::None, "HOME_PFR"}),
                         [](const auto& info) { return test_support::PlainName(info.param.segmentSide); });

// --- Step indicator -------------------------------------------------------------------------------

TEST_F(HUDTest, TheBannerShowsTheSegmentsTitleWhenTheSegmentWantsIt) {
  segment->title = "Movement of the French";
  segment->details = "Move your forces";
  hud->ShowStepIndicator();
  ASSERT_TRUE(Indicator()->isVisible());
  EXPECT_EQ(Indicator()->_Text->text, "Movement of the French");
  EXPECT_EQ(Indicator()->stepDetails, "Move your forces");
  // The info control hands the banner's stored details to the message box, so the box shows the
  // segment's text without asking the segment again.
  Indicator()->OnInfo();
  EXPECT_TRUE(Box()->isVisible());
  EXPECT_EQ(Box()->_Message->text, "Move your forces");

  // The banner is visible at this point: the same call that shows it must also take it down when
  // the segment no longer wants it.
  segment->showIndicator = false;
  hud->ShowStepIndicator();
  EXPECT_FALSE(Indicator()->isVisible());
}

TEST_F(HUDTest, HexPickingAndTutorialsHideTheBannerAndClosingTheMenuAsksAgain) {
  mapView->selector->Start("Pick a hex");
  hud->ShowStepIndicator();
  EXPECT_FALSE(Indicator()->isVisible());
  mapView->selector->Stop();
  // Closing the contextual menu runs the show-or-hide decision again, and with picking over the
  // banner returns. The second call checks that the decision depends on the state and does not
  // toggle.
  hud->HideContextualMenu();
  EXPECT_TRUE(Indicator()->isVisible());
  hud->HideContextualMenu();
  EXPECT_TRUE(Indicator()->isVisible());
  // The scenario is swapped while the banner is up, so hiding it is a real change.
  GD::shared()->scenario = std::make_shared<test_support::TestTutorial>();
  hud->ShowStepIndicator();
  EXPECT_FALSE(Indicator()->isVisible());
}

TEST_F(HUDTest, WithoutABannerTheDecisionIsLoggedAndNothingBreaks) {
  hud->_StepIndicator = nullptr;
  hud->ShowStepIndicator();
  EXPECT_TRUE(Logged("HUDManager ShowStepIndicator: no step indicator"));
}

// With empty details there is nothing to tell, so the info control leaves the message box closed.
// The banner is filled directly, without going through a segment.
TEST_F(HUDTest, DetailsLessBannerOpensNoMessage) {
  Indicator()->Set("Title", "");
  Indicator()->OnInfo();
  EXPECT_FALSE(Box()->isVisible());
}

// --- Progress -------------------------------------------------------------------------------------

struct ProgressCase {
  const char* name;
  bool blocked;
  bool usingSteps;
  float steps;
  int scheduled, executed;
  float fill;
  bool shown;
};

class ProgressTest : public HUDTest, public ::testing::WithParamInterface<ProgressCase> {};

// With usingSteps the fill is steps as given: 0.4, although 9 of 10 time values are done.
// Otherwise it is executed over scheduled: 2/8 gives 0.25, 6/4 is capped at 1, and 0/0 gives 0
// instead of a division by zero. In PlayerActs the interface is not blocked, so 2/8 is ignored and
// the chronometer stays hidden at 0.
TEST_P(ProgressTest, TheChronometerFillsWithTheWorkDoneWhileThePlayerWaits) {
  const auto& c = GetParam();
  auto* progress = engine::SceneObjectExtensions::GetComponentsInChildren<HUDProgress>(hud->Object()).front();
  segment->usingSteps = c.usingSteps;
  segment->steps = c.steps;
  sequence->timeValueScheduled = c.scheduled;
  sequence->timeValueExecuted = c.executed;
  // Blocking comes before the event, since the chronometer decides on the next-segment event
  // whether the player is waiting.
  hud->EnableUIInteractions(!c.blocked);
  GE::GetOrCreate<RuntimeGameEvent>()->SendNextSegment();
  EXPECT_FLOAT_EQ(progress->_FillChrono->fillAmount, c.fill);
  EXPECT_EQ(progress->isShown(), c.shown);
  // The player phase hides the chronometer whatever the row, and does no harm where it was never
  // shown.
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  EXPECT_FALSE(progress->isShown());
}

INSTANTIATE_TEST_SUITE_P(Segments, ProgressTest,
                         ::testing::Values(ProgressCase{"Steps", true, true, 0.4f, 10, 9, 0.4f, true},
                                           ProgressCase{"TimeValues", true, false, 0, 8, 2, 0.25f, true},
                                           ProgressCase{"NothingScheduled", true, false, 0, 0, 0, 0, true},
                                           ProgressCase{"MoreDoneThanScheduled", true, false, 0, 4, 6, 1, true},
                                           ProgressCase{"PlayerActs", false, false, 0, 8, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- In-game events -------------------------------------------------------------------------------

class EventsTest : public HUDTest {
 protected:
  // Giving the computer AntiFrench makes ProFrench the local side, the one that the readBySide
  // checks expect.
  void SetUp() override {
    HUDTest::SetUp();
    scenario->aiSide = SideType::AntiFrench;
    events = hud->GetHUDInGameEvents();
  }
  // The returned entry is the very object that was logged, so a test can still change its fields.
  // Such changes count as long as they come before the UpdateView or player phase that builds the
  // icons.
  std::shared_ptr<LogEvent> Add(bool autoOpen, const std::string& title) {
    auto ev = std::make_shared<WarLogEvent>();
    ev->isMajor = true;
    ev->autoOpenWhenMajor = autoOpen;
    ev->title = title;
    GD::logEventManager()->Add(ev, false);
    return ev;
  }
  // Skips icons whose object is inactive, so the titles are those the player can see, in the order
  // of the icons.
  std::vector<std::string> VisibleIcons() const {
    std::vector<std::string> titles;
    for (auto* icon : events->icons())
      if (icon->Object()->ActiveSelf()) titles.push_back(icon->logEvent()->title);
    return titles;
  }
  HUDInGameEvents* events = nullptr;
};

TEST_F(EventsTest, AutoOpeningEventsShowOneAfterTheOtherAndEachIsReadOnlyOnceShown) {
  auto first = Add(true, "Austria declares war");
  auto second = Add(true, "Prussia declares war");
  // Adding an entry opens nothing by itself; this call builds the icons and opens the first event
  // that asks for it.
  events->UpdateView();
  ASSERT_TRUE(events->isVisible());
  EXPECT_EQ(events->window()->shown(), first);
  EXPECT_EQ(first->readBySide, SideType::ProFrench);
  // The second waits its turn: unread, its icon still there.
  EXPECT_EQ(second->readBySide, SideType::None);
  EXPECT_EQ(VisibleIcons(), std::vector<std::string>{"Prussia declares war"});

  // Closing the window moves on to the next waiting event, so the row stays visible. Only when
  // none is left does the same call close it, as the second one below shows.
  events->HideCurrentWindow();
  ASSERT_TRUE(events->isVisible());
  EXPECT_EQ(events->window()->shown(), second);
  EXPECT_EQ(second->readBySide, SideType::ProFrench);
  EXPECT_TRUE(VisibleIcons().empty());
  events->HideCurrentWindow();
  EXPECT_FALSE(events->isVisible());
}

TEST_F(EventsTest, AnEventNotShownKeepsItsIconAndATapOpensIt) {
  auto quiet = Add(false, "Spain changes sides");
  events->UpdateView();
  EXPECT_FALSE(events->isVisible());
  EXPECT_EQ(VisibleIcons(), std::vector<std::string>{"Spain changes sides"});
  EXPECT_EQ(quiet->readBySide, SideType::None);
  // A tap takes the same path as automatic opening: the window opens and the event becomes read by
  // the local side.
  events->icons().front()->OnSelected();
  EXPECT_TRUE(events->isVisible());
  EXPECT_EQ(quiet->readBySide, SideType::ProFrench);
  // A read event is left out of the next rebuild.
  events->UpdateView();
  EXPECT_TRUE(VisibleIcons().empty());
}

TEST_F(EventsTest, ThePlayerPhaseRebuildsTheIconsAndPlaysTheSoundOfMajorEvents) {
  Add(false, "Russia enters the war");
  auto silent = Add(false, "Sweden enters the war");
  // Turning the sound off does not cost the event its icon: two icons are still expected, and
  // Russia's entry is the one that brings the sound.
  silent->playSoundWhenMajor = false;
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  EXPECT_EQ(VisibleIcons().size(), 2u);
  auto played = engine::HeadlessAudio()->Played(engine::AudioKind::Effect);
  EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                          [](const auto& file) { return file.find("SND_Elimination_Leader") != std::string::npos; }));
}

// Two separate reasons to be left out: the first entry is for no particular side but not major,
// the second is major but belongs to the computer's side.
TEST_F(EventsTest, EntriesForTheComputersSideOrMinorOnesGetNoIcon) {
  auto minor = Add(false, "A minor note");
  minor->isMajor = false;
  auto theirs = Add(false, "For the coalition");
  theirs->side = SideType::AntiFrench;
  events->UpdateView();
  EXPECT_TRUE(VisibleIcons().empty());
}

// The loading screen has the HUD prepare its reaction to the game's start frames ahead of it: that
// shows and hides nothing, and the reaction still closes the event window of the row it found then.
TEST_F(EventsTest, PreparingTheGameStartChangesNothingAndTheStartStillClosesTheEventWindow) {
  Add(true, "Austria declares war");
  events->UpdateView();
  ASSERT_TRUE(events->isVisible());
  // A dialog is opened next to the event window so that the start has both to close, while the
  // command panel is still hidden and has to appear.
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, true);
  hud->PrepareGameStart();
  EXPECT_TRUE(events->isVisible());
  EXPECT_TRUE(stubDialog->isVisible());
  EXPECT_FALSE(hud->IsCommandPanelVisible());

  hud->ReactToGameStart();
  EXPECT_FALSE(events->isVisible());
  EXPECT_FALSE(stubDialog->isVisible());
  EXPECT_TRUE(hud->IsCommandPanelVisible());
}

// The HUD keeps the rows it found: a row put away answers none until it is back, and a row destroyed
// is looked for again, so that a row made in its place is the one answered.
TEST_F(EventsTest, TheRowAnsweredIsTheLiveOneEvenAfterTheRowFoundIsReplaced) {
  ASSERT_EQ(hud->GetHUDInGameEvents(), events);
  engine::SceneObject* row = events->Object();
  // Putting the row away only makes it inactive; the object lives on, so the same pointer is
  // answered once it is back.
  row->SetActive(false);
  EXPECT_EQ(hud->GetHUDInGameEvents(), nullptr);
  row->SetActive(true);
  EXPECT_EQ(hud->GetHUDInGameEvents(), events);

  engine::SceneObject* parent = row->Parent();
  ASSERT_NE(parent, nullptr);
  row->Destroy();
  // The replacement hangs under the old row's parent, so a search through the HUD's objects can
  // reach it.
  auto replacement = engine::SceneObject::Create("EventsAgain", parent);
  auto* again = replacement->AddComponent<HUDInGameEvents>();
  EXPECT_EQ(hud->GetHUDInGameEvents(), again);
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

TEST_F(HUDTest, ThePointerIsOverThePanelOrADialogOnlyInsideTheirRectanglesWhileShown) {
  // The move is only queued as input; the frame that follows lets it take effect before a test
  // asks where the pointer is.
  auto pointAt = [this](float x, float y) {
    engine::ScriptedInput::Send(engine::InputEvent::PointerMove({x, y}));
    Step();
  };
  hud->ShowCommandPanel(false);
  auto* rect = stubDialog->Object()->AddComponent<PanelRect>();
  // The anchors are shares of the parent's size: on a 1920 by 1080 screen they span x from 480 to
  // 1440 and y from 270 to 810.
  rect->anchorMin = {0.25f, 0.25f};
  rect->anchorMax = {0.75f, 0.75f};
  // The points at x 100 and 120 lie on either side of the panel's right edge, at 115.2.
  pointAt(100, 540);
  EXPECT_TRUE(hud->IsMousePositionOverCommandPanel());
  EXPECT_FALSE(stubDialog->IsMousePositionInRect());
  pointAt(120, 540);
  EXPECT_FALSE(hud->IsMousePositionOverCommandPanel());
  // The point is in the middle of the dialog, but a dialog not shown never counts as under the
  // pointer; the same point does count once it is shown.
  pointAt(960, 540);
  EXPECT_FALSE(stubDialog->IsMousePositionInRect());
  hud->ShowSubWindow<StubDialog>(nullptr, nullptr, false);
  EXPECT_TRUE(stubDialog->IsMousePositionInRect());
  // This point lies exactly on the right edge, which is already outside.
  pointAt(1440, 540);
  EXPECT_FALSE(stubDialog->IsMousePositionInRect());
  hud->HideCommandPanel(false);
  pointAt(100, 540);
  EXPECT_FALSE(hud->IsMousePositionOverCommandPanel());
}

TEST_F(HUDTest, TheNewTurnBannerShowsTheMonthOrTheTutorialsTitle) {
  hud->ShowNewTurnWindow(SideType::AntiFrench);
  auto* banner = hud->GetWindow<NewTurnViewController>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(hud->CurrentWindow(), banner);
  // The expected text comes from the sequence's own month, so the test does not depend on a fixed
  // date.
  EXPECT_EQ(banner->_Date->text, GameSequence::DisplayedYearMonth(sequence->GetYearMonth(0), true));
  auto tutorial = std::make_shared<test_support::TestTutorial>();
  GD::shared()->scenario = tutorial;
  banner->Set(SideType::ProFrench);
  EXPECT_EQ(banner->_Date->text, tutorial->DisplayTitle());
}

TEST_F(HUDTest, TheQuitControlEndsTheGame) {
  auto object = engine::SceneObject::Create("Quit");
  // The quit component is never handed this button, so it has to find it below its own object; the
  // button is therefore made first, and a frame runs before the click.
  auto* button = engine::SceneObject::Create("Button", object.get())->AddComponent<UIButton>();
  object->AddComponent<UIInGameOptionsQuit>();
  BeginGame();
  Step();
  button->Click();
  EXPECT_TRUE(GE::GetOrCreate<RuntimeGameEvent>()->gameEnded());
}

TEST_F(HUDTest, AChronometerWithoutItsRingIsLoggedAndLeftAlone) {
  auto* progress = engine::SceneObjectExtensions::GetComponentsInChildren<HUDProgress>(hud->Object()).front();
  progress->_FillChrono = nullptr;
  // Blocked as in the rows where the chronometer shows, so only the missing ring keeps it hidden
  // here.
  hud->EnableUIInteractions(false);
  GE::GetOrCreate<RuntimeGameEvent>()->SendNextSegment();
  EXPECT_TRUE(Logged("HUDProgress: no chronometer to fill"));
  EXPECT_FALSE(progress->isShown());
}

}  // namespace
}  // namespace hud_test
