// The map input under scripted input and clock: taps, double taps, long presses, drags and drops,
// the hex picker's picks, the suppression flags, Tab cycling and the guards that keep the map out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "scenario/VictoryConditionType.h"
#include "sequence/RuntimeGameEvent.h"
#include "view/MapInputFixture.h"

namespace view_test {
namespace {

class MapInputTests : public MapInputTest {
 protected:
  void SetUp() override {
    MapInputTest::SetUp();
    if (HasFatalFailure()) return;
    home = Hex("Ulm");
    east = home + 1;
    force = PlacedAt(home);
    ASSERT_NE(view->GetMapPiece(force), nullptr);
    LookAt(home);
  }
  int home = -1, east = -1;
  std::shared_ptr<LandForce> force;
};

TEST_F(MapInputTests, ASecondPressWithinTheDoubleTapLimitIsADoubleTapUnlessAPinchRuns) {
  struct Row {
    const char* name;
    double secondPressAfter;
    bool pinching;
    bool doubleTap;
  };
  const Row rows[] = {{"0.19 s", 0.19, false, true}, {"0.25 s", 0.25, false, false}, {"pinch", 0.1, true, false}};
  double t = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    t += 10.0;
    view->ResetClickInput();
    // A pinch ends with the first frame the camera sees without one: it stands still meanwhile.
    if (row.pinching) {
      camera->SetEnabled(false);
      camera->StartTouchZoom({0, 0, 0});
    }
    Press(t, Centre(home));
    Release(t + 0.05, Centre(home));
    Press(t + row.secondPressAfter, Centre(east));
    if (row.doubleTap) {
      EXPECT_EQ(view->clickStart(), -1);
      EXPECT_FALSE(view->clicking());
      // The double tap centres the camera on its hex.
      EXPECT_NEAR(engine::MainCamera().position.x, Centre(east).x, 0.01f);
      // A third press 0.1 s later starts a new single tap.
      Release(t + row.secondPressAfter + 0.05, Centre(east));
      Press(t + row.secondPressAfter + 0.1, Centre(east));
      EXPECT_DOUBLE_EQ(view->clickStart(), t + row.secondPressAfter + 0.1);
    } else {
      EXPECT_DOUBLE_EQ(view->clickStart(), t + row.secondPressAfter);
      EXPECT_TRUE(view->clicking());
    }
    Release(t + 5, Centre(east));
    if (row.pinching) {
      camera->StopTouchZooming();
      camera->SetEnabled(true);
    }
    LookAt(home);
  }
}

struct LongPressRow {
  const char* name;
  bool mobile;
  double heldFor;
  bool rightClick;
};

class LongPressTest : public MapInputTests, public ::testing::WithParamInterface<LongPressRow> {};

TEST_P(LongPressTest, OnATouchDeviceALongPressOpensTheMenuWithoutHighlightingAndIsATapOtherwise) {
  const LongPressRow& row = GetParam();
  ScreenUtil::SetMobileForTests(row.mobile);
  // Times whose difference is exact enough in binary that 1.2 s is not a hair short of the limit.
  Press(0.25, Centre(home));
  Release(0.25 + row.heldFor, Centre(home));
  EXPECT_EQ(Selection()->IsRightClick(), row.rightClick);
  ASSERT_NE(Selection()->selectedCell(), nullptr);
  EXPECT_EQ(Selection()->selectedCell()->hexNumber(), home);
  if (row.rightClick)
    EXPECT_EQ(LitHexes(), 0);
  else
    EXPECT_GT(LitHexes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Holds, LongPressTest,
                         ::testing::Values(LongPressRow{"touch_1_2", true, 1.2, true},
                                           LongPressRow{"touch_1_19", true, 1.19, false},
                                           LongPressRow{"mouse_1_2", false, 1.2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapInputTests, ATapSelectsTheHexAndHighlightsTheReachOfItsCounter) {
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  ASSERT_NE(Selection()->selectedCell(), nullptr);
  EXPECT_EQ(Selection()->selectedCell()->hexNumber(), home);
  EXPECT_FALSE(Selection()->IsRightClick());
  EXPECT_TRUE(GD::map()->HexWithNumber(east)->HasMoveStatus());
  EXPECT_EQ(hud->calls, std::vector<std::string>{"HidePanels"});
}

// The map's cells, counters and labels do nothing in a frame of their own: a frame over the still map
// walks the few objects on the way to the components that run each frame, frame after frame, and a
// pointer moved over a counter is still heard in the next frame.
TEST_F(MapInputTests, AStillMapsFramesWalkOnlyTheFewObjectsOnTheWayToWhatRunsEachFrame) {
  std::function<long(const engine::SceneObject&)> count = [&](const engine::SceneObject& o) {
    long n = 1;
    for (const auto& child : o.Children()) n += count(*child);
    return n;
  };
  long objects = 0;
  for (const auto& root : engine::Engine::Instance().Roots()) objects += count(*root);
  // The first frame starts what the set-up made; the frames after it are still.
  Frame(0.9);
  std::vector<long> walked;
  for (int frame = 0; frame < 4; ++frame) {
    Frame(1.0 + frame / 60.0);
    walked.push_back(engine::Engine::Instance().WalkedObjects());
  }
  EXPECT_GT(walked[0], 0);
  EXPECT_EQ(walked, std::vector<long>(4, walked[0]));
  EXPECT_LT(walked[0] * 100, objects) << walked[0] << " of " << objects << " objects walked";
  EXPECT_NE(view->hoveredHex(), home);
  MoveTo(1.1, Centre(home));
  EXPECT_EQ(view->hoveredHex(), home);
}

TEST_F(MapInputTests, ARightClickOpensTheMenuWithoutHighlightingAndStartsNoDrag) {
  Press(1.0, Centre(home), 1);
  Frame(1.1, {engine::InputEvent::PointerMove(Screen(Centre(home) + engine::Vec3{8, 0, 0}))});
  EXPECT_FALSE(view->IsMovingMapPiece());
  Release(1.2, Centre(home), 1);
  EXPECT_TRUE(Selection()->IsRightClick());
  ASSERT_NE(Selection()->selectedCell(), nullptr);
  EXPECT_EQ(Selection()->selectedCell()->hexNumber(), home);
  EXPECT_EQ(LitHexes(), 0);
}

TEST_F(MapInputTests, ADragStartsFromFiveMapUnitsAndTheDropMovesTheForce) {
  struct Row {
    float distance;
    bool drags;
  };
  double t = 0;
  for (Row row : {Row{4.95f, false}, Row{5.05f, true}}) {
    SCOPED_TRACE(row.distance);
    t += 10;
    Press(t + 1.0, Centre(home));
    Release(t + 1.05, Centre(home));
    ASSERT_TRUE(GD::map()->HexWithNumber(east)->HasMoveStatus(CellMoveStatusType::MoveOK));
    Press(t + 2.0, Centre(home));
    engine::Vec3 moved = Centre(home) + engine::Vec3{row.distance, 0, 0};
    auto ground = engine::MainCamera().ScreenPointToGround(Screen(moved));
    ASSERT_TRUE(ground);
    ASSERT_EQ(std::hypot(ground->x - Centre(home).x, ground->z - Centre(home).z) >= 5.0f, row.drags);
    Frame(t + 2.1, {engine::InputEvent::PointerMove(Screen(moved))});
    EXPECT_EQ(view->IsMovingMapPiece(), row.drags);
    if (!row.drags) {
      Release(t + 2.2, moved);
      EXPECT_EQ(force->hexNumber(), home);
      EXPECT_NE(Cell(home)->GetFirst(force), nullptr);
      continue;
    }
    ASSERT_NE(view->GetMovedPiece(), nullptr);
    EXPECT_EQ(Cell(home)->GetFirst(force), nullptr);
    EXPECT_TRUE(GD::map()->HexWithNumber(home)->HasMoveStatus(CellMoveStatusType::MoveOrigin));
    MoveTo(t + 2.3, Centre(east));
    Release(t + 2.4, Centre(east));
    EXPECT_FALSE(view->IsMovingMapPiece());
    EXPECT_EQ(force->hexNumber(), east);
    EXPECT_NE(Cell(east)->GetFirst(force), nullptr);
    EXPECT_EQ(Cell(home)->GetFirst(force), nullptr);
    // The drag hid the step indicator and the command panel and showed them again; the drop left
    // no hex lit.
    EXPECT_EQ(hud->calls.back(), "ShowPanels");
    EXPECT_EQ(LitHexes(), 0);
  }
}

// Every ask of a move's validity reads the scenario's forced-march hook (so does the highlight of
// the reach left after the move): the count when the force moves tells the asks on the way.
class CountingScenario : public MapViewScenario {
 public:
  bool ForceMustForcedMarch(const LandForce&) const override {
    ++asked;
    return false;
  }
  void OnForceDidMove(LandForce& force) override {
    askedWhenMoved = asked;
    MapViewScenario::OnForceDidMove(force);
  }
  mutable int asked = 0;
  int askedWhenMoved = -1;
};

TEST_F(MapInputTests, ADropAsksTheMovesValidityOnceOnItsWayToTheRules) {
  auto counting = std::make_shared<CountingScenario>();
  counting->aiSide = scenario->aiSide;
  counting->startYear = scenario->startYear;
  GameData::Instance()->scenario = counting;
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  ASSERT_TRUE(GD::map()->HexWithNumber(east)->HasMoveStatus(CellMoveStatusType::MoveOK));
  Press(2.0, Centre(home));
  MoveTo(2.1, Centre(home) + engine::Vec3{8, 0, 0});
  ASSERT_TRUE(view->IsMovingMapPiece());
  MoveTo(2.3, Centre(east));
  counting->asked = 0;
  Release(2.4, Centre(east));
  EXPECT_EQ(force->hexNumber(), east);
  EXPECT_EQ(counting->askedWhenMoved, 1);
}

TEST_F(MapInputTests, ACounterLetGoOfOffTheMapGoesBackToItsHex) {
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  Press(2.0, Centre(home));
  MoveTo(2.1, Centre(home) + engine::Vec3{8, 0, 0});
  ASSERT_TRUE(view->IsMovingMapPiece());
  // Far beyond the grid: there is no hex under the pointer.
  engine::MainCamera().position = {-5000, 150, -5000};
  Release(2.2, {-5000, 0, -5000});
  EXPECT_FALSE(view->IsMovingMapPiece());
  EXPECT_EQ(view->GetMovedPiece(), nullptr);
  EXPECT_EQ(force->hexNumber(), home);
  EXPECT_NE(Cell(home)->GetFirst(force), nullptr);
}

TEST_F(MapInputTests, ANavalCounterOnTopOfTwoLandCountersStartsNoDrag) {
  PlacedAt(home);
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
  fleet->SetHexNumber(home);
  MapPieceNavalForce* naval = view->DisplayAtHex(fleet, nullptr);
  ASSERT_NE(naval, nullptr);
  Cell(home)->SetOnTop(fleet);
  ASSERT_EQ(Cell(home)->GetTop(), naval);
  Press(1.0, Centre(home));
  MoveTo(1.1, Centre(home) + engine::Vec3{8, 0, 0});
  EXPECT_FALSE(view->IsMovingMapPiece());
  EXPECT_EQ(view->GetMovedPiece(), nullptr);
  EXPECT_EQ(Cell(home)->pieceStack()->count(), 3);
}

TEST_F(MapInputTests, ASwallowedReleaseKeepsTheDragSuppressedUntilTheNextRelease) {
  view->DisableNextPointerUp(true);
  view->DisableNextDragUntilPointerUp();
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  EXPECT_FALSE(view->nextPointerUpDisabled());
  EXPECT_TRUE(view->nextDragDisabledUntilPointerUp());
  // The swallowed release was no tap.
  EXPECT_EQ(LitHexes(), 0);
  // While suppressed, moving with the button held drags nothing.
  Press(2.0, Centre(home));
  MoveTo(2.1, Centre(home) + engine::Vec3{8, 0, 0});
  EXPECT_FALSE(view->IsMovingMapPiece());
  Release(2.2, Centre(home) + engine::Vec3{8, 0, 0});
  EXPECT_FALSE(view->nextDragDisabledUntilPointerUp());
}

TEST_F(MapInputTests, WhileHexPickingRunsATapPicksItsHexAfterTheDoubleTapLimitAndADoubleTapReplacesIt) {
  auto selector = std::make_shared<RecordingMapSelector>();
  selector->started = true;
  view->SetMapSelector(selector);
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  ASSERT_EQ(view->mapSelectorReserveCell(), Cell(home));
  Frame(1.15);
  EXPECT_TRUE(selector->picks.empty());
  Frame(1.25);
  ASSERT_EQ(selector->picks.size(), 1u);
  EXPECT_EQ(selector->picks[0].first.Get(), Cell(home)->Object());
  EXPECT_FALSE(selector->picks[0].second);
  EXPECT_EQ(view->mapSelectorReserveCell(), nullptr);
  // A picking press neither selects the hex nor lights the reach.
  EXPECT_EQ(LitHexes(), 0);

  selector->picks.clear();
  Press(3.0, Centre(east));
  Release(3.05, Centre(east));
  Press(3.1, Centre(east));
  Release(3.15, Centre(east));
  Frame(3.5);
  Frame(4.0);
  ASSERT_EQ(selector->picks.size(), 1u);
  EXPECT_EQ(selector->picks[0].first.Get(), Cell(east)->Object());
  EXPECT_TRUE(selector->picks[0].second);
}

TEST_F(MapInputTests, EachGuardEndsTheFramesInputWithoutTouchingTheTapState) {
  struct Row {
    const char* name;
    std::function<void()> set;
  };
  auto selector = std::make_shared<RecordingMapSelector>();
  const Row rows[] = {
      {"window", [&] { hud->windowOpen = true; }},
      {"sub-window", [&] { hud->inSubWindow = true; }},
      {"context menu", [&] { hud->inContextMenu = true; }},
      {"picking bar",
       [&] {
         selector->started = true;
         view->SetMapSelector(selector);
         hud->overMapSelector = true;
       }},
      {"command panel", [&] { hud->overCommandPanel = true; }},
      {"blocked", [&] { hud->blocked = true; }},
      {"two touches",
       [&] {
         engine::ScriptedInput::Send(engine::InputEvent::TouchDown(1, {10, 10}));
         engine::ScriptedInput::Send(engine::InputEvent::TouchDown(2, {30, 30}));
       }},
      {"panning", [&] { camera->StartPanning(); }},
  };
  double t = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    *hud = RecordingInputHud{};
    view->SetMapSelector(nullptr);
    row.set();
    t += 10;
    Press(t, Centre(home));
    EXPECT_EQ(view->clickStart(), -1);
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_EQ(view->mapPieceMoved()->lastCellClicked.Get(), nullptr);
    Release(t + 0.05, Centre(home));
    EXPECT_EQ(LitHexes(), 0);
    Frame(t + 1, {engine::InputEvent::TouchUp(1, {10, 10}), engine::InputEvent::TouchUp(2, {30, 30})});
  }
  // The pan ends 0.2 s after the last stop.
  camera->UpdateCamera(500.0, 0.0f);
  camera->StopPanning();
  camera->UpdateCamera(501.0, 0.0f);
  camera->StopPanning();
  ASSERT_FALSE(camera->isPanning());
  // A blocked map still takes the press that a tutorial step allows.
  *hud = RecordingInputHud{};
  hud->blocked = true;
  hud->authorized = {HUDAuthorizationType::TFSelection};
  Press(600.0, Centre(home));
  EXPECT_DOUBLE_EQ(view->clickStart(), 600.0);
}

// A segment that gives the player something to do with one counter only.
class OneCounterSegment : public MovementSegment {
 public:
  using MovementSegment::MovementSegment;
  bool SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) override {
    if (throws && mapPiece != chosen) throw std::runtime_error("no answer");
    return mapPiece == chosen;
  }
  const engine::SceneObject* chosen = nullptr;
  bool throws = false;
};

TEST_F(MapInputTests, TabSelectsTheOnlyCounterWithSomethingToDoAndWrapsBackToIt) {
  int hexB = Hex("Munich"), hexC = Hex("Strasbourg");
  PlacedAt(hexB);
  auto c = PlacedAt(hexC);
  ASSERT_EQ(view->visitedMapPieces().size(), 3u);
  auto segment = std::make_shared<OneCounterSegment>(SideType::ProFrench);
  segment->chosen = view->GetMapPiece(c)->Object();
  sequence->segments[kMovement] = segment;
  Frame(1.0, {engine::InputEvent::KeyDown(engine::KeyCode::Tab)});
  EXPECT_EQ(view->indexOfVisitedMapPieces(), 3);
  EXPECT_NEAR(engine::MainCamera().position.x, Centre(hexC).x, 0.01f);
  // Its reach is lit.
  EXPECT_GT(LitHexes(), 1);
  LookAt(home);
  Frame(1.1, {engine::InputEvent::KeyUp(engine::KeyCode::Tab)});
  Frame(1.2, {engine::InputEvent::KeyDown(engine::KeyCode::Tab)});
  EXPECT_EQ(view->indexOfVisitedMapPieces(), 3);
  EXPECT_NEAR(engine::MainCamera().position.x, Centre(hexC).x, 0.01f);
  EXPECT_EQ(view->CountActivableMapPieces(), 1);
  // A new player phase starts the cycle again.
  GE::GetOrCreate<RuntimeGameEvent>()->onPlayerPhase.Raise();
  EXPECT_EQ(view->indexOfVisitedMapPieces(), 0);
}

TEST_F(MapInputTests, ACounterWhoseQuestionThrowsIsLeftOutOfTheCount) {
  auto b = PlacedAt(Hex("Munich"));
  auto segment = std::make_shared<OneCounterSegment>(SideType::ProFrench);
  segment->chosen = view->GetMapPiece(b)->Object();
  segment->throws = true;
  sequence->segments[kMovement] = segment;
  EXPECT_EQ(view->CountActivableMapPieces(), 1);
  // Once the game has ended nothing is left to do.
  segment->throws = false;
  ASSERT_EQ(view->CountActivableMapPieces(), 1);
  scenario->immediateVictoryConditionType = VictoryConditionType(1);
  ASSERT_TRUE(sequence->GameEnds());
  EXPECT_EQ(view->CountActivableMapPieces(), 0);
}

// A movement segment that moves the force a hex east and back and east again as it starts, asking for
// its counter each time, then leaves the player to play.
class ShufflingSegment : public MovementSegment {
 public:
  using MovementSegment::MovementSegment;
  bool PrepareRun() override {
    for (int hex : {east, home, east}) {
      force->SetHexNumber(hex);
      ForceDisplayManager::Synchronize(force, true);
    }
    return true;
  }
  void PlayerRun() override {}
  std::shared_ptr<LandForce> force;
  int home = -1, east = -1;
};

TEST_F(MapInputTests, TheFirstHoverAndTapAfterASegmentMovedAForceFindItsCounterOnItsNewHex) {
  auto segment = std::make_shared<ShufflingSegment>(SideType::ProFrench);
  segment->force = force;
  segment->home = home;
  segment->east = east;
  sequence->segments[kMovement] = segment;
  sequence->ScheduleSegment(segment);
  sequence->RunNextScheduledSegment();
  MoveTo(1.0, Centre(east));
  EXPECT_EQ(view->hoveredHex(), east);
  EXPECT_EQ(Cell(east)->GetTop(), view->GetMapPiece(force));
  EXPECT_EQ(Cell(home)->GetTop(), nullptr);
  Press(1.1, Centre(east));
  Release(1.15, Centre(east));
  ASSERT_NE(Selection()->selectedCell(), nullptr);
  EXPECT_EQ(Selection()->selectedCell()->hexNumber(), east);
  EXPECT_GT(LitHexes(), 0) << "the reach of the counter found on the hex is lit";
}

TEST_F(MapInputTests, AMovingCameraForgetsTheDoubleTappedHex) {
  Press(1.0, Centre(home));
  Release(1.05, Centre(home));
  Press(1.1, Centre(home));
  ASSERT_EQ(view->mapPieceMoved()->lastCellDoubleClicked.Get(), Cell(home));
  camera->onCameraMove.Raise();
  EXPECT_EQ(view->mapPieceMoved()->lastCellDoubleClicked.Get(), nullptr);
}

}  // namespace
}  // namespace view_test
