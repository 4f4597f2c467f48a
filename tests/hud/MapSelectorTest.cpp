// Hex picking on the game's HUD: what a pick puts away and brings back, the bar and its default panel.
#include <gtest/gtest.h>

#include "HUDFixture.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "hud/HUDMapSelector.h"
#include "scenario/Reinforcement.h"
#include "view/MapSelector.h"
#include "widgets/ScreenUtil.h"
#include "widgets/TooltipManager.h"

namespace hud_test {
namespace {

// The recording map view with a real picking mode.
class PickingMapView : public test_support::RecordingMapView {
 public:
  // Whoever asks the view for its picking mode gets the object the tests drive through Picker(),
  // because both come from the same shared pointer. Settings and callbacks placed on Picker() are
  // therefore in force for the HUD too.
  std::shared_ptr<IMapSelector> MapSelector_() override { return picker; }
  std::shared_ptr<MapSelector> picker = std::make_shared<MapSelector>();
};

class MapSelectorTest : public HUDTest {
 protected:
  void SetUp() override {
    // The picking view has to be in place before the base set-up runs. Assigned after it, the base
    // would have done its work with whatever mapView held before.
    mapView = picking;
    HUDTest::SetUp();
  }
  void TearDown() override {
    // The mobile flag is static, so it outlives a test. It is reset here and not in the test that
    // sets it, because gtest runs TearDown even after a fatal assertion has cut the test body
    // short.
    ScreenUtil::SetMobileForTests(false);
    HUDTest::TearDown();
  }
  MapSelector& Picker() { return *picking->picker; }
  HUDMapSelector* Bar() { return hud->_MapSelector.Get(); }
  // An ASSERT that fails here ends this helper but not the test that called it. The two checks
  // make sure that a later "the window is gone" is about a window that really was open.
  void OpenWindowAndDialog() {
    hud->ShowWindow(stubWindow);
    hud->ShowSubWindow(stubDialog, true);
    ASSERT_EQ(hud->CurrentWindow(), stubWindow);
    ASSERT_EQ(hud->CurrentSubWindow(), stubDialog);
  }

  std::shared_ptr<PickingMapView> picking = std::make_shared<PickingMapView>();
};

// The window, dialog, panel and indicator are checked straight after Start, with no frame in
// between. The tooltip is the exception: it fades, so it gets frames of its own both before and
// after.
TEST_F(MapSelectorTest, StartPutsAwayWindowDialogPanelIndicatorAndTooltip) {
  BeginGame();
  OpenWindowAndDialog();
  auto holder = engine::SceneObject::Create("Button");
  auto* tooltip = holder->AddComponent<UITooltipComponent>();
  tooltip->Add("Hint");
  TM::Show(*tooltip);
  TooltipManagerEntity* panel = TooltipManager::Instance()->tooltip();
  // The tooltip must have faded in first. If its opacity were still 0 here, the 0 expected at the
  // end would prove nothing about Start.
  Step(40);
  ASSERT_GT(panel->opacity, 0.9f);
  int started = 0;
  Picker().onStart = [&] { ++started; };

  Picker().Start("Pick a hex");

  EXPECT_TRUE(Picker().running());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
  EXPECT_FALSE(hud->IsCommandPanelVisible());
  EXPECT_FALSE(Indicator()->isVisible());
  EXPECT_TRUE(Bar()->isVisible());
  Step(40);
  EXPECT_FLOAT_EQ(panel->opacity, 0);
}

// Two rounds of the same pick. With no window open the command panel returns after Stop. With a
// window whose _HideCommandPanel is set, the window comes back and its wish to keep the panel
// hidden wins over the return.
TEST_F(MapSelectorTest, StopShowsCommandPanelUnlessTheWindowKeepsItHidden) {
  BeginGame();
  Picker().Start("Pick");
  Picker().Stop();
  Step(30);
  EXPECT_FALSE(Bar()->isVisible());
  EXPECT_TRUE(hud->IsCommandPanelVisible());

  stubWindow->_HideCommandPanel = true;
  hud->ShowWindow(stubWindow);
  Picker().Start("Pick");
  Picker().Stop();
  Step(30);
  EXPECT_EQ(hud->CurrentWindow(), stubWindow);
  EXPECT_FALSE(hud->IsCommandPanelVisible());
}

TEST_F(MapSelectorTest, WindowAndDialogOpenAtStartComeBackAfterStop) {
  BeginGame();
  OpenWindowAndDialog();
  Picker().Start("Look at the map");
  Picker().Stop();
  EXPECT_EQ(hud->CurrentWindow(), stubWindow);
  EXPECT_EQ(hud->CurrentSubWindow(), stubDialog);

  // A later pick begun on the bare map brings back nothing of the earlier one.
  hud->HideAllWindows();
  hud->HideAllSubWindows();
  // This second pick starts with nothing open. If the window and dialog remembered by the first
  // pick were kept beyond its Stop, they would reappear here, so the remembered pair has to be
  // renewed or emptied with each pick.
  Picker().Start("Again");
  Picker().Stop();
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
}

// Two windows compete when the pick ends: stubWindow, which was open at Start, and otherWindow,
// which the callback opens. The callback's choice must be the one left standing, so bringing back
// the old window may not override it.
TEST_F(MapSelectorTest, WindowTheStopCallbackOpensStaysInstead) {
  BeginGame();
  hud->ShowWindow(stubWindow);
  Picker().onStop = [this] { hud->ShowWindow(otherWindow); };
  Picker().Start("Pick");
  Picker().Stop();
  EXPECT_EQ(hud->CurrentWindow(), otherWindow);
}

// Stop returns the mode to its resting values, so flags such as mayCancel, mayUndo and the dummy
// setting hold for one pick and must be set again before the next Start.
TEST_F(MapSelectorTest, StopForgetsCallbacksAndClearsTheMode) {
  auto placed = std::make_shared<Reinforcement>();
  placed->type = ReinforcementType::Removal;
  // Before the first stop hover inspection is off.
  EXPECT_FALSE(Picker().InspectMapPiecesOnMouseOverStacks);
  int stops = 0;
  Picker().onStop = [&] { ++stops; };
  Picker().SetIsDummy(true);
  Picker().mayCancel = false;
  Picker().mayUndo = true;
  Picker().Start(placed);
  EXPECT_EQ(Picker().type(), MapSelectorType::Reinforcement);
  EXPECT_TRUE(Picker().IsRemoval());

  Picker().Stop();
  // A second Stop on a stopped mode must be harmless. The count of 1 below shows that onStop is
  // not run again by it.
  Picker().Stop();

  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(Picker().onStop);
  EXPECT_FALSE(Picker().IsRemoval());
  // After Stop, reinforcement() still returns an object, but a different one from the one that was
  // placed. Callers can read it without a null check, and the former reinforcement is no longer
  // tied to the mode.
  ASSERT_TRUE(Picker().reinforcement());
  EXPECT_NE(Picker().reinforcement(), placed);
  EXPECT_FALSE(Picker().isDummy());
  // This flag was false before the first pick and is true after the stop, so the state after a
  // stop is not the same as that of a newly built picker.
  EXPECT_TRUE(Picker().InspectMapPiecesOnMouseOverStacks);
  EXPECT_FALSE(Picker().MayInspectMapPiecesOnClick());
  EXPECT_TRUE(Picker().mayCancel);
  EXPECT_FALSE(Picker().mayUndo);
  EXPECT_EQ(Picker().type(), MapSelectorType::None);
}

// Traces the running state: a selection made before Start reaches neither onSelect nor
// lastSelected. The first Start runs onStart, the second replaces the message without running it
// again, and a selection made then counts once and leaves the mode running.
TEST_F(MapSelectorTest, PickWhileStoppedIsIgnoredAndSecondStartOnlyUpdatesMessage) {
  int picks = 0, starts = 0;
  Picker().onSelect = [&](int, bool) { ++picks; };
  auto object = engine::SceneObject::Create("Picked");
  Picker().SetSelected(object->GetHandle(), false);
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(Picker().lastSelected(), nullptr);

  Picker().onStart = [&] { ++starts; };
  Picker().Start("First");
  Picker().Start("Second");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Picker().messageHUD, "Second");
  // The second argument arrives as doubleClicked. onSelect was installed before Start and still
  // fires here, so starting does not drop callbacks; stopping does.
  Picker().SetSelected(object->GetHandle(), true);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(Picker().lastSelected(), object.get());
  EXPECT_TRUE(Picker().doubleClicked);
  EXPECT_TRUE(Picker().running());
}

TEST_F(MapSelectorTest, BarIsTallerWhilePlacingAReinforcementAndPromptsOnlyOrdinaryPicks) {
  Picker().Start("Choose the hex");
  ClassicSelectorEntity* classic = Bar()->_Classic.Get();
  ASSERT_NE(classic, nullptr);
  EXPECT_FLOAT_EQ(Bar()->height(), 100);
  EXPECT_TRUE(classic->Object()->ActiveSelf());
  EXPECT_EQ(classic->_Text->text, "Choose the hex");
  // This Start comes while the first pick is still running. The test then calls UpdateView itself
  // before it reads the height, which goes from 100 to 140, and the prompt panel, which is
  // switched off.
  Picker().Start(std::make_shared<Reinforcement>());
  Bar()->UpdateView();
  EXPECT_FLOAT_EQ(Bar()->height(), 140);
  EXPECT_FALSE(classic->Object()->ActiveSelf());
  // The reinforcement panel comes with the reinforcement screens: until then nothing is chosen.
  EXPECT_TRUE(Bar()->SelectedMapPieces().empty());
  EXPECT_EQ(Bar()->SelectedSP(), 0);
}

// The bar's right edge is at 0.75 of the screen's width. The pointer at x 1400 counts as inside
// and at 1500 as outside, so the edge must fall between the two: a width of 1920, for instance,
// puts it at 1440.
TEST_F(MapSelectorTest, BarContainsThePointerInsideItsAnchorsOnly) {
  engine::Screen::SetForTests({});
  auto* rect = Bar()->Object()->GetComponent<RectTransform>();
  rect->anchorMin = {0.25f, 0};
  rect->anchorMax = {0.75f, 0.1f};
  // The event is followed by a frame so that the input system has taken in the new position before
  // the HUD is asked about it.
  auto pointAt = [this](float x, float y) {
    engine::ScriptedInput::Send(engine::InputEvent::PointerMove({x, y}));
    Step();
  };
  pointAt(1400, 50);
  EXPECT_FALSE(hud->IsMousePositionOverMapSelector()) << "a hidden bar holds nothing";
  // The pointer has not moved since the check above. The answer changes from false to true because
  // the bar is now visible.
  Picker().Start("Pick");
  EXPECT_TRUE(hud->IsMousePositionOverMapSelector());
  pointAt(1500, 50);
  EXPECT_FALSE(hud->IsMousePositionOverMapSelector());
}

TEST_F(MapSelectorTest, CancelOffersOnlyWhereThePickMayBeAbandoned) {
  Picker().mayCancel = false;
  Picker().Start("Join the battle");
  ClassicSelectorEntity* classic = Bar()->_Classic.Get();
  EXPECT_FALSE(classic->_CancelButton->Object()->ActiveSelf());
  EXPECT_FALSE(classic->_UndoButton->Object()->ActiveSelf());
  // Stop puts mayCancel back to true, which is why the next pick offers Cancel although the test
  // does not set it. mayUndo is set after the Stop for the same reason: set earlier, it would have
  // been cleared.
  Picker().Stop();
  Picker().mayUndo = true;
  Picker().Start("Replay");
  EXPECT_TRUE(classic->_CancelButton->Object()->ActiveSelf());
  EXPECT_TRUE(classic->_UndoButton->Object()->ActiveSelf());
}

TEST_F(MapSelectorTest, CancelClosesTheBarThenStopsAndUndoRunsTheCallback) {
  std::vector<std::string> order;
  int undos = 0;
  Picker().onGlobalUndo = [&] { ++undos; };
  // The callback looks at the bar at the moment it runs and records what it saw. A check after
  // OnCancel could not tell whether the bar closed before or after the stop.
  Picker().onStop = [&] { order.push_back(Bar()->isVisible() ? "stop with bar" : "stop after bar"); };
  Picker().Start("Pick");
  ClassicSelectorEntity* classic = Bar()->_Classic.Get();
  classic->OnGlobalUndol();
  EXPECT_EQ(undos, 1);
  classic->OnCancel();
  // Comparing the whole vector checks two things: the bar was already hidden when onStop ran, and
  // onStop ran exactly once.
  EXPECT_EQ(order, std::vector<std::string>{"stop after bar"});
  EXPECT_FALSE(Picker().running());
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(MapSelectorTest, MobileMenuCloseIsDroppedWhenTheBarClosesFirst) {
  // The flag has to be on before Start, since starting the pick is what queues the delayed call.
  ScreenUtil::SetMobileForTests(true);
  Picker().Start("Pick");
  EXPECT_TRUE(engine::Engine::Instance().IsDelayedCallPending(Bar()->Object(), "HideContextualMenu"));
  // The delayed call is identified by the bar's object and the method's name. It is withdrawn at
  // Stop, while it is still waiting; otherwise it would come due after the bar has closed.
  Picker().Stop();
  EXPECT_FALSE(engine::Engine::Instance().IsDelayedCallPending(Bar()->Object(), "HideContextualMenu"));
}

}  // namespace
}  // namespace hud_test
