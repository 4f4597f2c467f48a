// Counter grids and scrolling counter rows: relayed pointer events, focus, and telling a swipe from a drag.
#include <gtest/gtest.h>

#include "screens/MenusTestSupport.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIMapPieceLayoutGroup.h"
#include "widgets/UIScrollRectHLayoutMapPiece.h"

namespace {

// Builds a scrolling row and a grid of counters in a headless scene and feeds them made-up pointer
// events. A gesture goes through OnBeginDrag, OnDrag and OnEndDrag in that order, and the tests
// check whether it moved the scroll position or reached the owner's drag callbacks, which count
// their calls in the fixture. Further tests cover how counters and grid cells grow with the
// device, and how the grid relays events and keeps the focused counter. Cleared counters leave the
// scene only when the engine steps, so children are counted after a step.
class CounterRowsTest : public menus_test::MenusTest {
 protected:
  // A row of `counters` plain counters on content 800 pixels wide.
  UIScrollRectHLayoutMapPiece* MakeRow(int counters, bool activateDrag) {
    rowObject = engine::SceneObject::Create("Row");
    auto* scroll = rowObject->AddComponent<UIScrollRect>();
    auto content = engine::SceneObject::Create("Content", rowObject.get());
    content->AddComponent<RectTransform>()->SetSizeDelta({800, 80});
    // The scroll rect gets a handle, not ownership. The local pointer ends with this function, and
    // the content stays reachable as a child of the row object.
    scroll->content = content->GetHandle();
    for (int i = 0; i < counters; ++i) engine::SceneObject::Create("Counter", content.get());
    auto* row = rowObject->AddComponent<UIScrollRectHLayoutMapPiece>();
    row->activateDrag = activateDrag;
    row->onBeginDragItem = [this](const PointerEventData&) { ++dragsBegun; };
    row->onDragItem = [this](const PointerEventData&) { ++dragsMoved; };
    row->onEndDragItem = [this](const PointerEventData&) { ++dragsEnded; };
    return row;
  }
  // The whole movement lies in one event: Gesture(-40, 0) is pressed at (400, 300), stands at
  // (360, 300) and has delta (-40, 0).
  static PointerEventData Gesture(float dx, float dy) {
    PointerEventData data;
    data.pressPosition = {400, 300};
    data.position = {400 + dx, 300 + dy};
    data.delta = {dx, dy};
    return data;
  }
  // Owns the row whose raw pointer MakeRow returns. A second MakeRow call in the same test
  // replaces it, so an earlier row pointer must not be used after that.
  std::shared_ptr<engine::SceneObject> rowObject;
  int dragsBegun = 0, dragsMoved = 0, dragsEnded = 0;
};

// With drags true the counter gets the gesture and the row stays put; with false it is the other
// way round.
struct GestureCase {
  const char* name;
  int counters;
  float dx, dy;
  bool drags;
};

class GestureTest : public CounterRowsTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, AGestureAlongALongEnoughRowScrollsItAndAnyOtherDragsTheCounter) {
  auto* row = MakeRow(GetParam().counters, true);
  auto* scroll = rowObject->GetComponent<UIScrollRect>();
  // Starting in the middle leaves room to scroll either way, so a shift is not cut off at an end.
  scroll->horizontalNormalizedPosition = 0.5f;
  PointerEventData data = Gesture(GetParam().dx, GetParam().dy);
  row->OnBeginDrag(data);
  EXPECT_EQ(dragsBegun, GetParam().drags ? 1 : 0);
  EXPECT_EQ(row->isDragging(), GetParam().drags);
  row->OnDrag(data);
  row->OnEndDrag(data);
  EXPECT_EQ(dragsMoved, GetParam().drags ? 1 : 0);
  EXPECT_EQ(dragsEnded, GetParam().drags ? 1 : 0);
  EXPECT_FALSE(row->isDragging());
  // Over the three calls the position moves against the finger by three times dx over the content
  // width of 800: dx -40 gives 0.5 + 0.15 = 0.65, dx 50 gives 0.5 - 0.1875 = 0.3125.
  float expected = GetParam().drags ? 0.5f : 0.5f - 3 * GetParam().dx / 800;
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition, expected);
}

// The cases sit on both sides of the limits. 9 up for 50 along is 0.18 and scrolls, while 10 for
// 50 is exactly 0.2 and already drags; -1 for -5 shows that signs do not matter. Four counters can
// scroll, three cannot, and a gesture without movement counts as a drag.
INSTANTIATE_TEST_SUITE_P(Gestures, GestureTest,
                         ::testing::Values(GestureCase{"AlongTheRow", 4, -40, 0, false},
                                           GestureCase{"AlongTheRowRightwards", 6, 40, 0, false},
                                           GestureCase{"SlightlyOblique", 4, 50, 9, false},
                                           GestureCase{"ExactlyOneInFiveDrags", 4, 50, 10, true},
                                           GestureCase{"ExactlyOneInFiveUpwardsDrags", 5, -5, -1, true},
                                           GestureCase{"Steep", 8, 10, 30, true},
                                           GestureCase{"PurelyVertical", 12, 0, -60, true},
                                           GestureCase{"ThreeCountersNeverScroll", 3, -40, 0, true},
                                           GestureCase{"NoMovementDrags", 6, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterRowsTest, InactiveCountersDoNotCountTowardsScrolling) {
  auto* row = MakeRow(4, true);
  // Switching off the last of four leaves three active, too few to scroll, so the flat swipe
  // below, which scrolls a row of four, drags the counter instead.
  row->ContentGetChild(3)->SetActive(false);
  EXPECT_EQ(row->ActiveCount(), 3);
  EXPECT_EQ(row->contentChildCount(), 4);
  row->OnBeginDrag(Gesture(-40, 0));
  EXPECT_EQ(dragsBegun, 1);
}

// Six counters and a flat swipe would scroll if activateDrag were on. In this mode isDragging says
// nothing about whether the callbacks have fired.
TEST_F(CounterRowsTest, WithoutActivateDragEveryGestureDragsTheCounterWhileIsDraggingStaysFalse) {
  auto* row = MakeRow(6, false);
  row->OnBeginDrag(Gesture(-40, 0));
  EXPECT_EQ(dragsBegun, 1);
  EXPECT_FALSE(row->isDragging());
  row->OnDrag(Gesture(-40, 0));
  EXPECT_EQ(dragsMoved, 1);
}

TEST_F(CounterRowsTest, ContentWithoutWidthIsNotScrolled) {
  auto* row = MakeRow(6, true);
  auto* scroll = rowObject->GetComponent<UIScrollRect>();
  // MakeRow returns only the row, so the content is reached as the parent of its first counter.
  // The shift is a share of the content width, so a width of zero has to be caught before the
  // division.
  row->ContentGetChild(0)->Parent()->GetComponent<RectTransform>()->SetSizeDelta({0, 80});
  scroll->horizontalNormalizedPosition = 0.25f;
  row->OnBeginDrag(Gesture(-40, 0));
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition, 0.25f);
}

TEST_F(CounterRowsTest, ClearingTheRowDestroysItsCountersAtTheEndOfTheFrame) {
  auto* row = MakeRow(3, true);
  int dropped = 0;
  row->onDropItem = [&](const PointerEventData&) { ++dropped; };
  row->OnDrop(Gesture(0, 0));
  EXPECT_EQ(dropped, 1);
  row->Clear();
  // Clear only schedules the destruction; the step ends the frame and carries it out.
  engine::Engine::Instance().Step();
  EXPECT_EQ(row->contentChildCount(), 0);
  EXPECT_EQ(row->ContentGetChild(0), nullptr);
}

struct DeviceCase {
  const char* name;
  int width, height;
  float dpi;
  float ratio;
  bool mobile;
};

class DeviceFactorTest : public CounterRowsTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceFactorTest, CountersGrowWithTheDeviceFactor) {
  engine::ScreenInfo screen;
  screen.width = GetParam().width;
  screen.height = GetParam().height;
  screen.dpi = GetParam().dpi;
  engine::Screen::SetForTests(screen);
  ScreenUtil::SetMobileForTests(GetParam().mobile);
  // The mobile flag is static and outlives the test. A destructor resets it even when the ASSERT
  // below returns early.
  struct DesktopAgain {
    ~DesktopAgain() { ScreenUtil::SetMobileForTests(false); }
  } desktopAgain;
  ASSERT_FLOAT_EQ(ScreenUtil::MapPieceIncreaseRatio(), GetParam().ratio);
  // The base size of 80 takes the ratio once: 106.4 on the phone, 88 on the tablet.
  auto* row = MakeRow(1, true);
  EXPECT_FLOAT_EQ(row->AdaptedMapPieceSize(), 80 * GetParam().ratio);

  auto grid = engine::SceneObject::Create("Grid");
  auto* layout = grid->AddComponent<UIGridLayout>();
  // The cell size is set before the layout group arrives, because the group enlarges the cells it
  // finds.
  layout->cellSize = {50, 60};
  grid->AddComponent<UIMapPieceLayoutGroup>();
  engine::Engine::Instance().Step();
  // The grid of counters grows on phones and tablets only; a desktop window keeps its cells.
  float grown = GetParam().mobile ? GetParam().ratio * GetParam().ratio : 1.0f;
  // Cells take the ratio twice: 1.33 squared is 1.7689, so the phone's 50 becomes about 88.4; the
  // tablet's 1.21 makes it 60.5.
  EXPECT_FLOAT_EQ(layout->cellSize.x, 50 * grown);
  EXPECT_FLOAT_EQ(layout->cellSize.y, 60 * grown);
}

// Phone and Desktop have the same screen and differ only in the mobile flag, so that flag alone
// brings the ratio to 1.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceFactorTest,
                         ::testing::Values(DeviceCase{"Phone", 2400, 1080, 400, 1.33f, true},
                                           DeviceCase{"Tablet", 2048, 1536, 132, 1.1f, true},
                                           DeviceCase{"Desktop", 2400, 1080, 400, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterRowsTest, SetRowsFixesTheGridsRowCount) {
  auto* row = MakeRow(2, true);
  // SetRows works on the grid layout of the row's own object, so the layout is added there first.
  auto* grid = rowObject->AddComponent<UIGridLayout>();
  grid->spacing.x = 4;
  row->SetRows(2);
  EXPECT_EQ(grid->constraint, UIGridLayout::Constraint::FixedRowCount);
  EXPECT_EQ(grid->constraintCount, 2);
  // The wider spacing is for fingers; the desktop keeps the grid's own.
  EXPECT_FLOAT_EQ(grid->spacing.x, 4);
}

TEST_F(CounterRowsTest, TheGridRelaysItsCountersEventsAndRemembersTheLastCounter) {
  auto gridObject = engine::SceneObject::Create("Grid");
  auto* grid = gridObject->AddComponent<UIMapPieceLayoutGroup>();
  std::vector<engine::SceneObject*> counters;
  // The raw pointers stay valid because the grid object keeps its children; after the step that
  // follows Clear they must not be used.
  for (int i = 0; i < 3; ++i) counters.push_back(engine::SceneObject::Create("Counter", gridObject.get()).get());
  ASSERT_EQ(grid->count(), 3);
  for (int index : {-1, 3}) EXPECT_EQ(grid->Item(index), nullptr) << index;
  EXPECT_EQ(grid->Item(2), counters[2]);

  std::vector<std::string> heard;
  grid->onClickEntity = [&] { heard.push_back("click"); };
  grid->onPointerEnterEntity = [&] { heard.push_back("enter"); };
  grid->onBeginDragEntity = [&](const PointerEventData&) { heard.push_back("begin drag"); };
  grid->OnPointerEnterCallback(counters[0]);
  EXPECT_EQ(grid->focusedEntity(), counters[0]);
  grid->OnPointerExitCallback(counters[1]);  // no owner callback: only the focus moves
  EXPECT_EQ(grid->focusedEntity(), counters[1]);
  grid->OnClickCallback(counters[2]);
  grid->OnBeginDragCallback(counters[2], Gesture(0, 10));
  // The exit left no entry because it had no callback, yet it moved the focus. The focus therefore
  // does not depend on the owner listening.
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "click", "begin drag"}));
  EXPECT_EQ(grid->focusedEntity(), counters[2]);

  // The count falls to zero at once, while the child objects are gone only after the step.
  grid->Clear();
  EXPECT_EQ(grid->count(), 0);
  engine::Engine::Instance().Step();
  EXPECT_EQ(gridObject->ChildCount(), 0u);
  EXPECT_EQ(grid->focusedEntity(), nullptr);
}

}  // namespace
