// Gestures on counter views on the headless clock, drops of dragged counters, and views whose
// forces an undo replaced.
#include <gtest/gtest.h>

#include "channels/SelectedMapPieceGameEvent.h"
#include "infra/GameEvent.h"
#include "infra/RandomSource.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CountersFixture.h"

namespace counters_test {
namespace {

// A force counter that records its clicks.
class RecordingForceView : public MapPieceUIForce {
 public:
  void OnLeftClick() override { calls.push_back("LeftClick"); }
  // The base handler runs first because its effects are tested too: it makes the calls that the
  // HUD and the map view record. The left click is recorded without the base handler.
  void OnRightClick() override {
    MapPieceUIForce::OnRightClick();
    calls.push_back("RightClick");
  }
  std::vector<std::string> calls;
};

// Seconds on the headless clock of 60 frames a second; a delayed call runs at the first frame
// at least its delay after it was asked for, one frame past the count.
void Wait(double seconds) { engine::Headless::Step(int(seconds * 60 + 0.5) + 1); }

// The force is made while the fixture is constructed, so it exists before SetUp runs. The fixture
// holds a strong reference to the HUD, and tests read its recorded calls at the end.
class GestureTest : public CountersTest {
 protected:
  void SetUp() override {
    CountersTest::SetUp();
    hud = std::make_shared<test_support::RecordingHud>();
    SceneViews::SetHud(hud);
  }
  // The view stands in no hex, so clicks are its own to handle. The owner's callback writes into
  // the same list as the view's handlers, which makes the order of the two visible: LeftClick
  // comes before Owner.
  RecordingForceView* ListView(const std::shared_ptr<LandForce>& shown) {
    auto* view = engine::SceneObject::Create("List counter")->AddComponent<RecordingForceView>();
    view->Set(shown);
    view->onPointerUp = [this, view](const engine::InputEvent&) { view->calls.push_back("Owner"); };
    return view;
  }
  std::shared_ptr<test_support::RecordingHud> hud;
  std::shared_ptr<LandForce> force = Force();
};

const engine::InputEvent kLeft = engine::InputEvent::ButtonUp(0, {});
const engine::InputEvent kRight = engine::InputEvent::ButtonUp(1, {});

// Holding for 0.25 seconds steps 16 frames and 0.6 seconds steps 37, so the long click's delay
// must fall between them. A long press counts as a right click while the button is still down, and
// its release still makes the usual left click. A right release does not reach the owner.
TEST_F(GestureTest, PressAndReleaseMakeClicksLongClicksAndRightClicks) {
  struct Case {
    const char* name;
    double held;
    engine::InputEvent release;
    std::vector<std::string> beforeRelease;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"short press", 0.25, kLeft, {}, {"LeftClick", "Owner"}},
      {"long press", 0.6, kLeft, {"RightClick"}, {"RightClick", "LeftClick", "Owner"}},
      {"right button", 0.1, kRight, {}, {"RightClick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* view = ListView(force);
    view->OnPointerDown(engine::InputEvent::ButtonDown(c.release.button, {}));
    Wait(c.held);
    EXPECT_EQ(view->calls, c.beforeRelease);
    view->OnPointerUp(c.release);
    // The extra second gives a long click that was still pending after the press time to fire. The
    // short press expects none, so the release must have cancelled it.
    Wait(1.0);
    EXPECT_EQ(view->calls, c.after);
  }
  EXPECT_TRUE(GE::GetOrCreate<SelectedMapPieceGameEvent>()->IsRightClick()) << "the last release was a right one";
  // Every right click opens the force's information and holds back the next drag of the map.
  EXPECT_EQ(std::count(hud->calls.begin(), hud->calls.end(), "ShowForceInfo"), 2);
  // Two of the three cases produce a right click, the long press and the right button, hence 2 and
  // not 3.
  EXPECT_EQ(std::count(mapView->calls.begin(), mapView->calls.end(), "DisableNextDragUntilPointerUp"), 2);
}

TEST_F(GestureTest, ACounterInAHexLeavesTheClickToTheHexAndItsDragsToTheMap) {
  StubHexView* hex = Hex(606);
  auto* piece = MakePiece<MapPieceForce, RecordingForceView>("Piece");
  piece->Set(force);
  hex->GetOrCreateStack()->Add(piece);
  // The cast holds because MakePiece was given RecordingForceView as the type of the piece's view.
  auto* view = static_cast<RecordingForceView*>(piece->GetUI());
  std::vector<std::string> owner;
  view->onPointerUp = [&](const engine::InputEvent&) { owner.push_back("Up"); };
  view->onBeginDragCallback = [&](const engine::InputEvent&) { owner.push_back("BeginDrag"); };
  view->onPointerEnterCallback = [&](const engine::InputEvent&) { owner.push_back("Enter"); };

  // The press starts the wait for a long click and the drag has to end it: the second that follows
  // is longer than the 0.6 seconds that trigger one elsewhere. The release then goes to the hex,
  // and none of the three owner callbacks may run, the pointer entering included.
  view->OnPointerDown(kLeft);
  view->OnBeginDrag(kLeft);
  Wait(1.0);
  view->OnPointerEnter(kLeft);
  view->OnPointerUp(kLeft);
  EXPECT_EQ(hex->calls, std::vector<std::string>{"Click"});
  EXPECT_TRUE(view->calls.empty()) << "the drag cancelled the long click, the hex took the click";
  EXPECT_TRUE(owner.empty());
}

TEST_F(GestureTest, ANonInteractableViewIsHalfSeenAndIgnoresEveryGesture) {
  auto* view = ListView(force);
  std::vector<std::string> owner;
  view->onBeginDragCallback = [&](const engine::InputEvent&) { owner.push_back("BeginDrag"); };
  // Callbacks stay attached while the view is switched off. They are merely not called, which is
  // why the last drag reaches the owner without being set up again.
  view->SetInteractable(false);
  EXPECT_EQ(view->alpha, 0.5f);
  view->OnPointerDown(kLeft);
  // The wait shows that the ignored press did not start a long click either.
  Wait(1.0);
  view->OnPointerUp(kLeft);
  view->OnPointerUp(kRight);
  view->OnBeginDrag(kLeft);
  EXPECT_TRUE(view->calls.empty());
  EXPECT_TRUE(owner.empty());
  view->SetInteractable(true);
  EXPECT_EQ(view->alpha, 1.0f);
  view->OnBeginDrag(kLeft);
  EXPECT_EQ(owner, std::vector<std::string>{"BeginDrag"});
}

// Switching off raycastTarget lets the pointer find what lies beneath the dragged counter. Ending
// the drag has to restore all three values, or the counter would stay small, faded and deaf to the
// pointer.
TEST_F(GestureTest, ACounterDraggedOutOfAListShrinksFadesAndLetsThePointerThrough) {
  auto* view = ListView(force);
  view->SetDragged(true);
  EXPECT_EQ(view->scale, 0.8f);
  EXPECT_EQ(view->alpha, 0.6f);
  EXPECT_FALSE(view->raycastTarget);
  view->SetDragged(false);
  EXPECT_EQ(view->scale, 1.0f);
  EXPECT_EQ(view->alpha, 1.0f);
  EXPECT_TRUE(view->raycastTarget);
}

TEST_F(GestureTest, WithoutAMapViewPressAndReleaseDoNothing) {
  auto* view = ListView(force);
  // Both steps take the map view away: the registered reference is emptied, then the fixture drops
  // its own strong one. A press that started its timer regardless would show up as a right click
  // after the second of waiting.
  SceneViews::SetMapView(std::weak_ptr<IMapView>());
  mapView.reset();
  view->OnPointerDown(kLeft);
  Wait(1.0);
  view->OnPointerUp(kLeft);
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(GestureTest, AViewWhoseForceAnUndoReplacedDrawsNothingAndIgnoresGestures) {
  auto* view = ListView(force);
  std::weak_ptr<LandForce> old = force;
  force.reset();  // the undo rebuilt the forces as new objects; the game dropped the old one
  // If anything still owned the old force, the checks below would test an ordinary living force,
  // so the test stops here.
  ASSERT_TRUE(old.expired()) << "the view must not keep the old force alive";
  EXPECT_FALSE(view->Valid());
  view->OnPointerDown(kLeft);
  Wait(1.0);
  view->OnPointerUp(kLeft);
  view->OnPointerUp(kRight);
  // Both forms of the redraw must cope with the expired force. Getting past them without a crash
  // is part of what is tested.
  view->UpdateUI();
  view->UpdateUI(false);
  EXPECT_TRUE(view->calls.empty());
  EXPECT_EQ(view->landForce(), nullptr);

  auto fresh = Force();
  // The view itself outlives its force: a new Set makes it valid again, and the owner's callback
  // from ListView is still attached, so the click is heard twice in the usual order.
  view->Set(fresh);
  view->OnPointerUp(kLeft);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"LeftClick", "Owner"}));
}

// No click comes before the drops in these tests, so the start hex is stored by hand as the last
// cell clicked. The holder is empty until PickUp is called.
class DropTest : public CountersTest {
 protected:
  void SetUp() override {
    CountersTest::SetUp();
    holder = engine::SceneObject::Create("Moved")->AddComponent<MapPieceMoved>();
    from = Hex(505);
    to = Hex(506);
    holder->lastCellClicked = ContainerRef(from);
  }
  // Two pieces enter the start hex and the first is then lifted, so the stack keeps one piece
  // called Other. The piece must be in the stack before the holder takes it, since it has to know
  // which hex it belongs to.
  MapPieceForce* PickUp(const std::shared_ptr<LandForce>& shown) {
    auto* piece = ForcePiece(shown);
    from->GetOrCreateStack()->Add(piece);
    from->GetOrCreateStack()->Add(ForcePiece(Force(), "Other"));
    holder->Set(piece);
    return piece;
  }
  MapPieceMoved* holder = nullptr;
  StubHexView* from = nullptr;
  StubHexView* to = nullptr;
};

TEST_F(DropTest, AHeldCounterDrawsAboveEveryStackAndFollowsThePointer) {
  auto* piece = PickUp(Force());
  EXPECT_EQ(piece->SortOrder(), MapPieceMoved::DraggedSortOrder);
  EXPECT_EQ(from->stack()->count(), 1);
  EXPECT_EQ(piece->HexCellView()->hexNumber(), 505) << "a dragged counter still belongs to its hex";
  holder->OnMove({3, 0, 4});
  EXPECT_EQ(piece->localPosition, (engine::Vec3{3, 0, 4}));
  EXPECT_EQ(holder->GetAs<MapPieceForce>(), piece);
}

// Validity needs both a status that permits the move and a counter of the side being played: the
// Austrian counter fails even with MoveOK. A refused drop resets the target's status and puts the
// piece back in its stack at sort order 0. In either case the holder ends up empty.
TEST_F(DropTest, OnlyAMoveStatusTheRulesAcceptMakesADropValid) {
  struct Case {
    const char* name;
    NationType nation;
    CellMoveStatusType status;
    bool valid;
  };
  const Case cases[] = {
      {"hex of no move", NationType::FR, CellMoveStatusType::None, false},
      {"move allowed", NationType::FR, CellMoveStatusType::MoveOK, true},
      {"counter of the side not played here", NationType::AU, CellMoveStatusType::MoveOK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two hexes serve all the cases, so their records are cleared before each one.
    from->calls.clear();
    to->calls.clear();
    to->status = c.status;
    auto* piece = PickUp(Force(c.nation));
    holder->Drop(to);
    if (c.valid) {
      EXPECT_EQ(to->calls, std::vector<std::string>{"Drop"}) << "handed once to the target hex";
    } else {
      EXPECT_EQ(to->calls, std::vector<std::string>{"ResetDropStatus"});
      EXPECT_EQ(piece->Container(), from) << "back on the hex it came from";
      EXPECT_EQ(piece->SortOrder(), 0);
    }
    EXPECT_EQ(holder->Get(), nullptr);
    // Each PickUp adds two pieces to the start hex, which would pile up from case to case without
    // this.
    from->GetOrCreateStack()->RemoveAll();
  }
}

// Three pieces could be drawn: Other, the held one and Gone. The last has lost its force, which
// leaves two tiles, ordered from the stack's order 0 up to the dragged order.
TEST_F(DropTest, TheHeldCounterIsDrawnAboveTheStacksAndAGoneForceIsNotDrawn) {
  auto held = Force();
  PickUp(held);
  auto* gone = ForcePiece(Force(), "Gone");
  to->GetOrCreateStack()->Add(gone);
  // The newest entry belongs to the piece made just above, so removing it releases that force and
  // not the held one.
  inPlay.pop_back();  // an undo replaced that force
  // The tiles of the faces; the texts and symbols drawn over them are the faces' own tests.
  std::vector<engine::DrawItem> frame;
  for (auto& item : engine::CollectFrame(engine::Camera{}))
    if (item.kind == engine::DrawItemKind::Mesh && item.mesh) frame.push_back(std::move(item));
  // The size is asserted because front and back on an empty vector would be undefined.
  ASSERT_EQ(frame.size(), 2u) << "the piece left on the start hex and the held one";
  EXPECT_EQ(frame.front().objectName, "Layer");
  EXPECT_EQ(frame.front().order, 0);
  EXPECT_EQ(frame.back().order, MapPieceMoved::DraggedSortOrder);
  EXPECT_EQ(frame.back().layer, engine::SortingLayers::IndexOf("Counters"));
  // The tile's own colour is the French counters' ground.
  Color french = counter_parts::Background(GD::GetNation(NationType::FR));
  EXPECT_EQ(frame.back().colors.back(), engine::Rgba::FromFloats(french.r, french.g, french.b));
}

// The two halves differ in what is missing. With nothing held the target hears nothing, not even a
// reset; with no target the piece stays in hand and is not sent back.
TEST_F(DropTest, DropWithoutTargetOrPieceDoesNothing) {
  holder->Drop(to);
  EXPECT_TRUE(to->calls.empty());
  auto* piece = PickUp(Force());
  holder->Drop(nullptr);
  EXPECT_EQ(holder->Get(), piece);
}

// Both rolls start from seed 42, and the second comes after 100 cosmetic draws. They agree because
// cosmetic draws do not advance the generator behind the game's rolls; otherwise redrawing a view
// could change the outcome of a game.
TEST(CosmeticDraws, RedrawsNeverChangeTheNextGameRoll) {
  RandomSource::ForTests::Seed(42);
  int expected = RandomSource::Range(1, 7);
  RandomSource::ForTests::Seed(42);
  for (int i = 0; i < 100; ++i) RandomSource::CosmeticRange(0, 5);
  EXPECT_EQ(RandomSource::Range(1, 7), expected);

  // The scripts hold different numbers and the cosmetic draw is made first. If the two kinds
  // shared a script, that draw would take the 4 and the game roll would go wrong.
  RandomSource::ForTests::ScriptNextDraws({4});
  RandomSource::ForTests::ScriptNextCosmeticDraws({2});
  EXPECT_EQ(RandomSource::CosmeticRange(0, 3), 2) << "a cosmetic draw takes its own script";
  EXPECT_EQ(RandomSource::Range(1, 7), 4);
  EXPECT_EQ(RandomSource::ForTests::ScriptedCosmeticDrawsLeft(), 0u);
  // Seeds and scripts are shared by the whole program and this test has no fixture to clean up, so
  // it clears them for the tests that follow.
  RandomSource::ForTests::Reset();
}

}  // namespace
}  // namespace counters_test
