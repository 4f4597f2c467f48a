// The selection channel: hexes, counters and widgets picked by the player, and destroyed ones reading as none.
#include <gtest/gtest.h>

#include "channels/SelectedMapPieceGameEvent.h"
#include "infra/GameEvent.h"
#include "support/InterfaceFakes.h"
#include "support/TestSupport.h"

using namespace interface_fakes;

namespace {

// Drives the selection channel through clicks on hexes, counters and widgets and checks what it
// then holds and how often it raises. The fixture takes the channel from GE and hooks one counter
// to the map event and another to the UI event, so a test sets a value and compares the counts
// with the current and previous selections. Choosing a hex also chooses the counter on it, so both
// map selections move together. Objects are handed over by handle or view, and one that is gone
// has to read as null.
class SelectedMapPieceGameEventTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    channel = GE::GetOrCreate<SelectedMapPieceGameEvent>();
    channel->onValueChangedOnMap.Add(&onMap, &Counter::Heard);
    channel->onValueChangedOnUI.Add(&onUI, &Counter::Heard);
  }
  std::shared_ptr<SelectedMapPieceGameEvent> channel;
  Counter onMap, onUI;
};

TEST_F(SelectedMapPieceGameEventTest, ClickingTheSameHexTwiceRaisesTwiceAndLeavesItAsBothSelections) {
  auto cell = std::make_shared<CellView>();
  auto top = engine::SceneObject::Create("top");
  cell->Put({top->GetHandle()});

  channel->SetCurrentCell(cell);
  // Hexes are not compared with the current one: the second call raises again and shifts the same
  // cell and counter into the previous selection.
  channel->SetCurrentCell(cell);

  EXPECT_EQ(onMap.count, 2);
  EXPECT_EQ(channel->selectedCell(), cell.get());
  EXPECT_EQ(channel->previousSelectedCell(), cell.get());
  EXPECT_EQ(channel->selectedOnMap(), top.get());
  EXPECT_EQ(channel->previousSelectedOnMap(), top.get());
}

TEST_F(SelectedMapPieceGameEventTest, AnEmptyHexSelectsNoCounterAndKeepsTheOldOneAsPrevious) {
  auto full = std::make_shared<CellView>();
  auto top = engine::SceneObject::Create("top");
  full->Put({top->GetHandle()});
  auto empty = std::make_shared<CellView>();
  empty->Put({});
  // Never given a stack at all, unlike the hex above, which was given an empty one.
  auto withoutStack = std::make_shared<CellView>();

  channel->SetCurrentCell(full);
  channel->SetCurrentCell(empty);
  // The counter goes to null with the empty hex while the old one is shifted to previous, not
  // dropped.
  EXPECT_EQ(channel->selectedOnMap(), nullptr);
  EXPECT_EQ(channel->previousSelectedOnMap(), top.get());
  EXPECT_EQ(channel->previousSelectedCell(), full.get());

  channel->SetCurrentCell(withoutStack);
  EXPECT_EQ(channel->selectedOnMap(), nullptr);
  EXPECT_EQ(channel->selectedCell(), withoutStack.get());
}

TEST_F(SelectedMapPieceGameEventTest, AClickOnNoHexLeavesTheSelectionAsItWas) {
  auto cell = std::make_shared<CellView>();
  channel->SetCurrentCell(cell);
  // Null is ignored before anything shifts: had it been taken, the count would be 2 and the
  // previous cell would be the first one.
  channel->SetCurrentCell(nullptr);
  EXPECT_EQ(onMap.count, 1);
  EXPECT_EQ(channel->selectedCell(), cell.get());
  EXPECT_EQ(channel->previousSelectedCell(), nullptr);
}

TEST_F(SelectedMapPieceGameEventTest, SettingTheCounterOnTheMapAlwaysRaises) {
  auto counter = engine::SceneObject::Create("counter");
  channel->SetCurrentOnMap(counter->GetHandle());
  channel->SetCurrentOnMap(counter->GetHandle());
  EXPECT_EQ(onMap.count, 2);
  EXPECT_EQ(channel->previousSelectedOnMap(), counter.get());
}

// The first two calls change the widget and raise, giving 2. The third finds the same widget and
// stops before the shift, otherwise the previous one would read as second.
TEST_F(SelectedMapPieceGameEventTest, TheWidgetAlreadySelectedRaisesNothingAndKeepsThePrevious) {
  auto first = engine::SceneObject::Create("first");
  auto second = engine::SceneObject::Create("second");
  channel->SetCurrentOnUI(first->GetHandle());
  channel->SetCurrentOnUI(second->GetHandle());
  channel->SetCurrentOnUI(second->GetHandle());

  EXPECT_EQ(onUI.count, 2);
  EXPECT_EQ(channel->selectedOnUI(), second.get());
  EXPECT_EQ(channel->previousSelectedOnUI(), first.get());
}

TEST_F(SelectedMapPieceGameEventTest, DestroyedViewsCountersAndWidgetsReadAsNone) {
  auto cell = std::make_shared<CellView>();
  auto top = engine::SceneObject::Create("top");
  cell->Put({top->GetHandle()});
  auto widget = engine::SceneObject::Create("widget");
  channel->SetCurrentCell(cell);
  channel->SetCurrentOnUI(widget->GetHandle());
  auto* mover = MakeCounter();
  channel->SetMovedForceOnMapByPlayer(mover);

  top->Destroy();
  widget->Destroy();
  mover->Object()->Destroy();
  // This is the test's own reference, and the view reads as null after it, so the channel must not
  // keep a hex alive.
  cell.reset();

  EXPECT_EQ(channel->selectedCell(), nullptr);
  EXPECT_EQ(channel->selectedOnMap(), nullptr);
  EXPECT_EQ(channel->selectedOnUI(), nullptr);
  EXPECT_EQ(channel->movedMPForce(), nullptr);
  EXPECT_EQ(channel->GetSelectedOnMapAs<LandForceCounter>(), nullptr);
  // A destroyed widget is none, so pointing at none is no change.
  channel->SetCurrentOnUI({});
  // The single raise is the one from selecting the widget earlier.
  EXPECT_EQ(onUI.count, 1);
}

TEST_F(SelectedMapPieceGameEventTest, TheCounterSearchLooksBelowTheSelectionAndIntoInactiveObjects) {
  auto counter = engine::SceneObject::Create("counter");
  // The component sits on an inactive child, not on the selected object, so the search has to go
  // down and must not skip inactive objects.
  auto hidden = engine::SceneObject::Create("hidden", counter.get());
  hidden->SetActive(false);
  auto* shown = hidden->AddComponent<LandForceCounter>();
  channel->SetCurrentOnMap(counter->GetHandle());
  channel->SetCurrentOnUI(counter->GetHandle());

  EXPECT_EQ(channel->GetSelectedOnMapAs<LandForceCounter>(), shown);
  EXPECT_EQ(channel->GetSelectedOnMapUI<ILandForceCounter>(), shown);
  // Each selection was set once, so there is no previous object, and a search from none gives
  // null.
  EXPECT_EQ(channel->GetPreviousSelectedOnMapAs<LandForceCounter>(), nullptr);
  EXPECT_EQ(channel->GetPreviousSelectedOnUIAs<LandForceCounter>(), nullptr);
}

TEST_F(SelectedMapPieceGameEventTest, ResetClearsTheRightClickButKeepsTheSelections) {
  auto counter = engine::SceneObject::Create("counter");
  channel->SetCurrentOnUI(counter->GetHandle());
  channel->SetRightClick(true);
  GE::Reset();
  EXPECT_FALSE(channel->IsRightClick());
  // The test still holds the counter, so a null here could only come from the reset.
  EXPECT_EQ(channel->selectedOnUI(), counter.get());
}

TEST_F(SelectedMapPieceGameEventTest, TheForceMovedByThePlayerIsAnnounced) {
  Counter moved;
  channel->onTFMovedByPlayer.Add(&moved, &Counter::Heard);
  auto* counter = MakeCounter();
  channel->SetMovedForceOnMapByPlayer(counter);
  EXPECT_EQ(moved.count, 1);
  EXPECT_EQ(channel->movedMPForce(), counter);
}

}  // namespace
