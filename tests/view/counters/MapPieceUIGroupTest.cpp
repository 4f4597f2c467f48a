// Piles of like units: which units join the pile and where its levels lie.
#include <gtest/gtest.h>

#include "view/counters/CountersFixture.h"
#include "view/counters/MapPieceUIGroup.h"

namespace counters_test {
namespace {

using PileTest = CountersTest;

// The units keep the order of types, and that order matters: the tests below expect the first
// entry to be the unit the pile shows on top.
std::shared_ptr<LandUnitGroup> Group(const std::vector<LandUnitType>& types) {
  auto group = std::make_shared<LandUnitGroup>();
  for (LandUnitType type : types) group->Add(LandUnit::BuildLandUnit(NationType::FR, type));
  return group;
}

// The limit is set before the first Set, because Set is what lays out the levels. The caller gets
// a plain pointer and does not own the view.
MapPieceUILandUnitGroup* Pile(int maxVisible) {
  auto* view = engine::SceneObject::Create("Pile")->AddComponent<MapPieceUILandUnitGroup>();
  view->_MaxVisiblePieces = maxVisible;
  return view;
}

// Levels hang under a root that is itself shifted by layersPosition. Adding that shift gives the
// place in the view's own coordinates, which can be compared with the localPosition of _TopPiece.
// The level must carry a PileLevel, since the pointer is used unchecked.
engine::Vec3 PlaceOf(MapPieceUILandUnitGroup* view, engine::SceneObject* level) {
  return view->layersPosition + level->GetComponent<PileLevel>()->localPosition;
}

TEST_F(PileTest, OnlyUnitsOfTheTopUnitsKindJoinThePile) {
  using T = LandUnitType;
  struct Case {
    const char* name;
    std::vector<LandUnitType> given;
    int held;
    LandUnitType shown;
  };
  const Case cases[] = {
      {"infantry first", {T::I, T::I, T::I, T::C}, 3, T::I},
      {"cavalry first", {T::C, T::I, T::I, T::I}, 1, T::C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* view = Pile(1);
    auto given = Group(c.given);
    view->Set(given);
    ASSERT_NE(view->group(), nullptr);
    EXPECT_EQ(view->group()->Count(), c.held);
    EXPECT_EQ(view->_TopPiece->Get()->type(), c.shown);
    // The given group still has 4 units when the pile holds 3 or 1, so leaving units out must not
    // happen in the caller's group.
    EXPECT_NE(view->group(), given) << "the view keeps a group of its own";
    EXPECT_EQ(view->_RootBackgrounds, nullptr) << "one level only: no layer";
  }
}

// The limit of 3 caps the levels, not the units held. Neighbouring levels lie 2 apart on x and y,
// so three levels at -2, 0 and 2 balance around the origin. The top unit takes the last place,
// which leaves two background copies.
TEST_F(PileTest, FiveUnitsShowThreeLevelsCentredOnTheView) {
  auto* view = Pile(3);
  view->Set(Group({LandUnitType::I, LandUnitType::I, LandUnitType::I, LandUnitType::I, LandUnitType::I}));
  EXPECT_EQ(view->group()->Count(), 5);
  ASSERT_NE(view->_RootBackgrounds, nullptr);
  ASSERT_EQ(view->_RootBackgrounds->ChildCount(), 2u);
  EXPECT_EQ(PlaceOf(view, view->_RootBackgrounds->Child(0)), (engine::Vec3{-2, -2, 0}));
  EXPECT_EQ(PlaceOf(view, view->_RootBackgrounds->Child(1)), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(view->_TopPiece->localPosition, (engine::Vec3{2, 2, 0}));
  ASSERT_EQ(view->_RootShadows->ChildCount(), 3u) << "a shadow under each level";
  EXPECT_EQ(PlaceOf(view, view->_RootShadows->Child(2)), (engine::Vec3{2, 2, 0}));
  EXPECT_EQ(view->_TopPiece->Object(), view->Object()->Child(view->Object()->ChildCount() - 1))
      << "the top unit is drawn in front";

  // A new pile reuses the copies, hiding what it does not need.
  view->Set(Group({LandUnitType::I, LandUnitType::I}));
  // Two units need one background and the top piece. The second copy from the larger pile stays as
  // a child but is switched off, so the child count alone does not tell how many levels show.
  EXPECT_EQ(view->_RootBackgrounds->ChildCount(), 2u);
  EXPECT_TRUE(view->_RootBackgrounds->Child(0)->ActiveSelf());
  EXPECT_FALSE(view->_RootBackgrounds->Child(1)->ActiveSelf());
  // With two levels 2 apart the centred places are -1 and 1, and the top unit has the higher one.
  EXPECT_EQ(view->_TopPiece->localPosition, (engine::Vec3{1, 1, 0}));
}

// A single level has no offset, and on a fresh view the background root is not even created.
// Setting a null group afterwards leaves the earlier group of one unit in place.
TEST_F(PileTest, OneUnitSitsAtTheOriginAndANullGroupChangesNothing) {
  auto* view = Pile(3);
  view->Set(Group({LandUnitType::C}));
  EXPECT_EQ(view->_TopPiece->localPosition, (engine::Vec3{}));
  EXPECT_EQ(view->_RootBackgrounds, nullptr);
  view->Set(std::shared_ptr<LandUnitGroup>());
  EXPECT_EQ(view->group()->Count(), 1);
}

TEST_F(PileTest, AClickOnTheTopUnitReachesThePilesOwner) {
  auto* view = Pile(1);
  view->Set(Group({LandUnitType::I}));
  int clicks = 0;
  view->onPointerUp = [&](const engine::InputEvent&) { ++clicks; };
  // The event goes to the inner unit view, not to the pile, so the count shows that the pile
  // passes its top unit's release on to its own callback.
  view->_TopPiece->OnPointerUp(engine::InputEvent::ButtonUp(0, {}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace counters_test

namespace counters_test {
namespace {

TEST_F(PileTest, TemplatesGiveEveryCounterKindItsParts) {
  auto* piece = PM::Get<MapPieceForce>(nullptr);
  ASSERT_NE(piece, nullptr);
  ASSERT_NE(piece->layer(), nullptr);
  ASSERT_NE(piece->GetUI(), nullptr);
  EXPECT_NE(piece->GetUI()->GetMapPieceComponent<MapPieceComponentSelection>(), nullptr);
  EXPECT_FALSE(piece->GetUI()->IsSelected());
  piece->GetUI()->SetSelected(true);
  EXPECT_TRUE(piece->GetUI()->IsSelected());

  auto* fleet = PM::Get<MapPieceNavalForce>(nullptr);
  ASSERT_NE(fleet, nullptr);
  EXPECT_NE(fleet->GetUI(), nullptr);
  auto* unit = PM::Get<MapPieceUILandUnit>(nullptr);
  ASSERT_NE(unit, nullptr);
  EXPECT_NE(unit->GetMapPieceComponent<MapPieceComponentDashed>(), nullptr);
  auto* pile = PM::Get<MapPieceUILandUnitGroup>(nullptr);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->_MaxVisiblePieces, CounterTemplates::PileLevels);

  // The back side shows the back part only.
  auto force = Force();
  // The last argument asks for the back side. Flip then has to bring the front part back without
  // another Set.
  unit->Set(force->GetLandUnits().front(), std::nullopt, true);
  EXPECT_TRUE(unit->GetMapPieceComponent<MapPieceComponentBack>()->isVisible());
  EXPECT_FALSE(unit->GetMapPieceComponent<MapPieceComponentFront>()->isVisible());
  unit->Flip();
  EXPECT_TRUE(unit->GetMapPieceComponent<MapPieceComponentFront>()->isVisible());
}

}  // namespace
}  // namespace counters_test
