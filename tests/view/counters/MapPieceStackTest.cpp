// The pile of one hex: draw orders, the fan, the top counter, look-ups and removals.
#include <gtest/gtest.h>

#include "view/counters/CountersFixture.h"

namespace counters_test {
namespace {

using StackTest = CountersTest;

// Where a layout puts a piece: its draw order, the higher being nearer the top, and its offset
// from the hex centre.
struct Laid {
  int order;
  engine::Vec3 offset;
};

void ExpectLaid(MapPiece* piece, const Laid& laid, const char* name) {
  // Names the piece in any failure, as several are checked in a row with the same two lines.
  SCOPED_TRACE(name);
  EXPECT_EQ(piece->SortOrder(), laid.order);
  EXPECT_EQ(piece->GetLocalPositionOffset(), laid.offset);
}

// With n pieces, the one at index i gets order n - 1 - i and is shifted by minus that order in x
// and z. For three, A at index 0 gets order 2 and offset -2, and C at index 2 gets 0 and stays at
// the centre.
TEST_F(StackTest, PiecesAddedInTurnFanOutWithTheFirstOnTop) {
  StubHexView* hex = Hex(606);
  MapPieceStack* stack = hex->GetOrCreateStack();
  auto* a = ForcePiece(Force(), "A");
  stack->Add(a);
  // A lone piece has order 0 and no shift; it moves out only when others join it.
  ExpectLaid(a, {0, {0, 0, 0}}, "alone");
  EXPECT_EQ(stack->GetTop(), a);

  auto* b = ForcePiece(Force(), "B");
  stack->Add(b);
  auto* c = ForcePiece(Force(), "C");
  stack->Add(c);
  ExpectLaid(a, {2, {-2, 0, -2}}, "A");
  ExpectLaid(b, {1, {-1, 0, -1}}, "B");
  ExpectLaid(c, {0, {0, 0, 0}}, "C");
  EXPECT_EQ(stack->GetTop(), a);
  EXPECT_EQ(stack->count(), 3);
  EXPECT_EQ((*stack)[0], a);
  EXPECT_EQ((*stack)[2], c);
  // An index outside 0 to count - 1 answers null on either side, so callers may probe without
  // checking the count.
  EXPECT_EQ((*stack)[-1], nullptr);
  EXPECT_EQ((*stack)[3], nullptr);
  ASSERT_EQ(stack->MapPieces().size(), 3u);
  EXPECT_EQ(stack->TopMapPiece().Get(), a->Object());
  // The piece stands where its hex stands.
  EXPECT_EQ(a->Position(), hex->at);
  // The piece has no hex of its own; it gets the cell view from the container that holds its
  // stack.
  EXPECT_EQ(a->HexCellView()->hexNumber(), 606);
}

// The chosen piece trades orders with the current top, so the picture changes while the fan stays
// put. The choice is temporary: the next Add lays out again by child index.
TEST_F(StackTest, SetOnTopSwapsOrdersWithoutMovingOffsetsUntilTheNextLayout) {
  StubHexView* hex = Hex(606);
  MapPieceStack* stack = hex->GetOrCreateStack();
  auto forceA = Force(), forceB = Force(), forceC = Force();
  auto *a = ForcePiece(forceA, "A"), *b = ForcePiece(forceB, "B"), *c = ForcePiece(forceC, "C");
  for (auto* piece : {a, b, c}) stack->Add(piece);

  // C at order 0 and A at order 2 change places, and B keeps its 1.
  stack->SetOnTop(forceC);
  ExpectLaid(c, {2, {0, 0, 0}}, "chosen keeps its place");
  ExpectLaid(a, {0, {-2, 0, -2}}, "former top keeps its place");
  ExpectLaid(b, {1, {-1, 0, -1}}, "middle");
  EXPECT_EQ(stack->GetTop(), c);
  // The three adds left no call; only the change of top asks the hex to update its move hexes, and
  // just once.
  EXPECT_EQ(hex->calls, std::vector<std::string>{"UpdateMoveHexes"});

  auto* d = ForcePiece(Force(), "D");
  // The new layout covers four pieces by index, so A returns to the top with 3 and C, though
  // chosen before, drops to 1.
  stack->Add(d);
  ExpectLaid(a, {3, {-3, 0, -3}}, "A after add");
  ExpectLaid(c, {1, {-1, 0, -1}}, "C after add");
  ExpectLaid(d, {0, {0, 0, 0}}, "D");
}

TEST_F(StackTest, SetOnTopOfAnEntityNotShownChangesNothing) {
  MapPieceStack* stack = Hex(606)->GetOrCreateStack();
  auto *a = ForcePiece(Force(), "A"), *b = ForcePiece(Force(), "B");
  stack->Add(a);
  stack->Add(b);
  // A layout with kept orders would leave these offsets alone, so misplace one to see a re-lay.
  b->SetPositionOffset(5, 5, 5);
  // Both an unknown force and null must leave orders and offsets as they are, with no new layout.
  stack->SetOnTop(Force());
  stack->SetOnTop(nullptr);
  EXPECT_EQ(a->SortOrder(), 1);
  EXPECT_EQ(b->SortOrder(), 0);
  EXPECT_EQ(b->GetLocalPositionOffset(), (engine::Vec3{5, 5, 5}));
}

TEST_F(StackTest, GetTopOnEqualOrdersTakesTheHighestChildIndex) {
  MapPieceStack* stack = Hex(606)->GetOrCreateStack();
  auto *a = ForcePiece(Force(), "A"), *b = ForcePiece(Force(), "B"), *c = ForcePiece(Force(), "C");
  for (auto* piece : {a, b, c}) stack->Add(piece);
  // A falls from 2 to B's order 1. On the tie B wins, having child index 1 against A's 0.
  a->SetSortOrder(1);
  EXPECT_EQ(stack->GetTop(), b);
  a->SetSortOrder(-4);  // a negative order is refused
  EXPECT_EQ(a->SortOrder(), 1);
}

// A look-up compares the entity itself, so another force of the same make isn't found.
TEST_F(StackTest, LookUpsFindTheEntityShown) {
  MapPieceStack* stack = Hex(606)->GetOrCreateStack();
  auto force = Force();
  auto fleet = Fleet();
  auto* land = ForcePiece(force);
  auto* naval = FleetPiece(fleet);
  stack->Add(land);
  stack->Add(naval);
  EXPECT_EQ(stack->Get(force), land);
  EXPECT_EQ(stack->Get(fleet), naval);
  EXPECT_EQ(stack->Get(Force()), nullptr);
  // The unit belongs to the force on show, but no counter shows the unit itself, so nothing
  // matches.
  EXPECT_EQ(stack->Get(force->GetLandUnits().front()), nullptr);
  EXPECT_EQ(stack->GetFirst(force), land);
  EXPECT_EQ(stack->GetFirst(fleet), naval);
  EXPECT_TRUE(stack->Contains<LandForce>(force));
  // The type asked for counts as well: the force is in the stack, but not on a naval counter.
  EXPECT_FALSE(stack->Contains<NavalForce>(force));
  EXPECT_FALSE(stack->Contains<LandForce>(nullptr));
  EXPECT_EQ(land->GetSide(), SideType::ProFrench);
}

// Callers must tell two results apart: without a predicate an empty stack gives an empty list,
// while with one no match gives no value at all. A hex without a stack also gives no value.
TEST_F(StackTest, GetAllWithAPredicateAnswersNoneWhenNothingPasses) {
  StubHexView* hex = Hex(606);
  EXPECT_FALSE(hex->GetAll<MapPieceForce>().has_value()) << "no stack yet";
  MapPieceStack* stack = hex->GetOrCreateStack();
  EXPECT_EQ(stack->GetAll<MapPieceForce>(), std::optional<std::vector<MapPieceForce*>>(std::vector<MapPieceForce*>{}));
  EXPECT_FALSE(stack->GetAll<MapPieceForce>([](MapPieceForce*) { return true; }).has_value()) << "empty stack";

  auto* land = ForcePiece(Force());
  stack->Add(land);
  stack->Add(FleetPiece(Fleet()));
  EXPECT_FALSE(hex->GetAll<MapPieceForce>([](MapPieceForce*) { return false; }).has_value());
  auto passed = hex->GetAll<MapPieceForce>([](MapPieceForce* piece) { return piece->Get() != nullptr; });
  ASSERT_TRUE(passed.has_value());
  EXPECT_EQ(*passed, std::vector<MapPieceForce*>{land});
  // Views are found below the pieces, inactive ones included.
  land->GetUI()->Show(false);
  EXPECT_EQ(stack->GetAll<MapPieceUIForce>()->size(), 1u);
}

TEST_F(StackTest, AFleetIsDetachedNotDestroyedAndRemoveAllDestroysIt) {
  MapPieceStack* stack = Hex(606)->GetOrCreateStack();
  auto* land = ForcePiece(Force(), "Land");
  auto* naval = FleetPiece(Fleet());
  // Handles are taken because the raw pointers would dangle once a counter is destroyed; a handle
  // then answers null and can still be asked.
  auto landObject = land->Object()->GetHandle();
  auto navalObject = naval->Object()->GetHandle();
  stack->Add(land);
  stack->Add(naval);

  // A removed fleet counter loses its parent but lives on, so the same piece can be added again
  // below.
  stack->Remove(naval);
  ASSERT_TRUE(navalObject.Get());
  EXPECT_EQ(navalObject->Parent(), nullptr);
  EXPECT_EQ(stack->count(), 1);
  EXPECT_EQ(naval->Position(), (engine::Vec3{})) << "outside every container";
  EXPECT_EQ(naval->HexCellView(), nullptr);

  stack->Add(naval);
  stack->Remove(land);
  EXPECT_FALSE(landObject.Get()) << "land counters go with their stack";
  // Removing null is allowed and changes nothing.
  stack->Remove(nullptr);

  // Unlike Remove, this destroys fleet counters too, so no pointer to one may be kept across the
  // call.
  stack->RemoveAll();
  EXPECT_FALSE(navalObject.Get());
  EXPECT_EQ(stack->count(), 0);
  EXPECT_EQ(stack->GetTop(), nullptr);
}

TEST_F(StackTest, RemovingAPieceOfAnotherStackStillRelaysThisOne) {
  MapPieceStack* stack = Hex(606)->GetOrCreateStack();
  auto* a = ForcePiece(Force(), "A");
  stack->Add(a);
  // An order no layout would give to a lone piece; its return to 0 shows that Remove laid the
  // stack out again even though the stranger wasn't in it.
  a->SetSortOrder(7);
  auto* stranger = ForcePiece(Force(), "Stranger");
  stack->Remove(stranger);
  EXPECT_EQ(a->SortOrder(), 0);
  EXPECT_TRUE(stranger->Object()) << "a piece not in the stack is left alone";
}

// Without a layer there is nowhere to keep an order or offset, so the setters are ignored and the
// getters answer zero instead of failing.
TEST_F(StackTest, APieceWithoutALayerIgnoresOrdersAndOffsets) {
  auto object = engine::SceneObject::Create("Bare");
  auto* piece = object->AddComponent<MapPieceForce>();
  piece->SetSortOrder(3);
  piece->SetPositionOffset(1, 2, 3);
  piece->Set(Force());
  EXPECT_EQ(piece->SortOrder(), 0);
  EXPECT_EQ(piece->GetLocalPositionOffset(), (engine::Vec3{}));
  EXPECT_EQ(piece->Get(), nullptr) << "no view: no entity";
  EXPECT_EQ(piece->GetSide(), SideType::None);
}

// The hex number travels from the container's cell view through the piece to the map view. Only
// the last recorded call is looked at, so earlier ones don't matter.
TEST_F(StackTest, PointerOnTheContainerAsksForDistancesFromThePieceHex) {
  MapPieceStack* stack = Hex(707)->GetOrCreateStack();
  auto* a = ForcePiece(Force());
  stack->Add(a);
  a->OnContainerPointerEnter();
  EXPECT_EQ(mapView->calls.back(), "ShowDistance 707");
}

}  // namespace
}  // namespace counters_test
