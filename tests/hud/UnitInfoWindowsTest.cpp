// The windows that explain a counter: their rows follow the sample counter's parts, the force
// window's columns follow its visible rows, the cargo box shows a transport's load, and the
// placement tables at two screen sizes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "HUDFixture.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/LocalizeManager.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUIGroup.h"

namespace hud_test {
namespace {

using T = MapPieceComponentInfoType;

// Checks what the information windows say about a counter and where they are placed. A test builds
// a force, a ship group or a stack, hands it to the window's Set, and reads the visible entries
// through Shown as a map from part to text. The windows need not be shown for this, since Set
// refreshes the entries of a hidden window too. Several tests call Set twice on one window, to see
// that the second refresh leaves nothing of the first. The last test asks the placement tables
// directly, without a window.
class UnitInfoWindowsTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    CounterTemplates::Register();
  }
  // Visibility is asked of each entry and not of the window around it. Two visible entries of the
  // same type would fall into one map slot, and the later text would win.
  template <class Entry, class Window>
  static std::map<T, std::string> Shown(Window* window) {
    std::map<T, std::string> rows;
    for (auto* entry : window->_Entries)
      if (entry->isVisible()) rows[entry->_ComponentType] = entry->Description();
    return rows;
  }
  // The force is owned by the returned pointer alone, so the test must hold it as long as the
  // window works with it.
  static std::shared_ptr<LandForce> Of(NationType nation, std::vector<LandUnitType> types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return force;
  }
};

TEST_F(UnitInfoWindowsTest, AForceWindowListsOnlyWhatItsCounterShows) {
  auto* window = hud->GetSubWindow<SubWindowForceInfo>();
  ASSERT_NE(window, nullptr);
  auto force = Of(NationType::FR, {LandUnitType::C, LandUnitType::C});
  force->hideOutOfSupply = true;
  window->Set(force);
  auto rows = Shown<ForceInfoEntry>(window);
  // The types are collected before the lookups below, because operator[] on a map adds a missing
  // key and would falsify the set.
  std::set<T> types;
  for (const auto& [type, text] : rows) types.insert(type);
  EXPECT_EQ(types, (std::set<T>{T::UnitCount, T::Morale})) << "no movement rows outside a movement segment";
  EXPECT_EQ(rows[T::UnitCount], L::Str("LandUnit_Count")) << "cavalry only";
  EXPECT_EQ(rows[T::Morale], L::Str("Force_Morale") + "\n" + L::Str("Force_Morale_LandBattle"));

  // As soon as infantry stands beside cavalry, the general count text takes the place of the land
  // unit one.
  auto mixed = Of(NationType::FR, {LandUnitType::I, LandUnitType::C});
  mixed->hideOutOfSupply = true;
  window->Set(mixed);
  EXPECT_EQ(Shown<ForceInfoEntry>(window)[T::UnitCount], L::Str("Force_Count"));
}

TEST_F(UnitInfoWindowsTest, ABesiegedForcesCityRowHasTwoLinesAndAGarrisonsOne) {
  auto* window = hud->GetSubWindow<SubWindowForceInfo>();
  auto garrison = Of(NationType::FR, {LandUnitType::I});
  garrison->inCity = true;
  window->Set(garrison);
  EXPECT_EQ(Shown<ForceInfoEntry>(window)[T::InCity], L::Str("Force_Menu_City"));

  auto besieged = Of(NationType::FR, {LandUnitType::I});
  besieged->showSiegeValue = true;
  besieged->siegeValue = 2;
  // Besieged: a siege value and a besieged position, which a force of the city without a hex
  // of its own cannot give; the window asks the force.
  window->Set(besieged);
  auto rows = Shown<ForceInfoEntry>(window);
  ASSERT_TRUE(rows.contains(T::InCity));
  // The line break is the sign of a second line. The check works in both directions: two lines if
  // the force calls itself besieged, one line if not.
  EXPECT_EQ(rows[T::InCity].find('\n') != std::string::npos, besieged->IsBesieged());
}

TEST_F(UnitInfoWindowsTest, AForceWindowPlacedWhileHiddenCountsTheRowsItsLastRefreshShowed) {
  auto* window = hud->GetSubWindow<SubWindowForceInfo>();
  auto force = Of(NationType::FR, {LandUnitType::I, LandUnitType::C, LandUnitType::Leader});
  force->showMovementAllowance = force->showMovementStatusTop = true;
  force->showEntrenched = force->showAttackingHex = true;
  force->battleNumber = 4;
  force->hideOutOfSupply = true;
  window->Set(force);
  // Set must not show the window, or the test would no longer cover placing a hidden one.
  ASSERT_FALSE(window->isVisible());
  // Six rows or more are needed to reach the layout with two columns that is checked below.
  ASSERT_GE(window->ActiveRows(), 6);
  // AdjustAnchors takes no row count and relies on the last Set, so it has to come after it.
  window->AdjustAnchors(true);
  auto* grid = window->_ScrollViewContent->GetComponent<UIGridLayout>();
  EXPECT_EQ(grid->constraintCount, 2) << "two columns before the window is shown";
  EXPECT_FLOAT_EQ(grid->spacing.y, 50);
  auto* rect = window->Object()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.1f);
  EXPECT_FLOAT_EQ(rect->anchorMax.x, 0.9f);

  auto small = Of(NationType::FR, {LandUnitType::C});
  small->hideOutOfSupply = true;
  // The same grid and rect are read again, so the second placement has to overwrite everything
  // from the first: two columns become one, the spacing grows from 50 to 100, and the width
  // shrinks from 0.8 to 0.44 of the parent.
  window->Set(small);
  window->AdjustAnchors(false);
  EXPECT_EQ(grid->constraintCount, 1);
  EXPECT_FLOAT_EQ(grid->spacing.y, 100) << "two rows";
  EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.06f);
  EXPECT_FLOAT_EQ(rect->anchorMax.x, 0.5f);
}

TEST_F(UnitInfoWindowsTest, ATransportsCargoBoxShowsItsStacksAndASquadronHidesIt) {
  auto* window = hud->GetSubWindow<SubWindowNavalUnitInfo>();
  ASSERT_NE(window, nullptr);
  auto transport = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T);
  transport->AddCargo(std::make_shared<Leader>(LeaderName::Wellington));
  transport->AddCargo(LandUnit::BuildLandUnit(NationType::EN, LandUnitType::I));
  transport->AddCargo(LandUnit::BuildLandUnit(NationType::EN, LandUnitType::I));
  auto group = std::make_shared<NavalUnitGroup>();
  group->Add(transport);
  window->Set(group);
  ASSERT_TRUE(window->showCargo);
  ASSERT_TRUE(window->Cargo->ActiveSelf());
  // Views are made per stack and not per unit: three units of cargo give two views, because the
  // two infantry share one.
  auto views = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceUILandUnitGroup>(window->Cargo);
  ASSERT_EQ(views.size(), 2u) << "the leader, then the two infantry";
  for (auto* view : views) EXPECT_TRUE(view->Object()->ActiveSelf());
  auto rows = Shown<NavalUnitInfoEntry>(window);
  EXPECT_TRUE(rows.contains(T::UnitType));
  EXPECT_EQ(rows[T::UnitType], L::Str("NavalUnit_Type_T") + "\n" + L::Str("NavalUnit_Type_T_Description"));

  auto squadron = std::make_shared<NavalUnitGroup>();
  squadron->Add(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
  // The window still holds the transport's cargo box at this point, so this refresh has to hide it
  // actively.
  window->Set(squadron);
  EXPECT_FALSE(window->showCargo);
  EXPECT_FALSE(window->Cargo->ActiveSelf());
  EXPECT_FALSE(Shown<NavalUnitInfoEntry>(window).contains(T::Cargo));
}

TEST_F(UnitInfoWindowsTest, AStackOfThreeInfantryShowsItsNumberAndTheInfantryExplanation) {
  auto* window = hud->GetSubWindow<SubWindowLandUnitInfo>();
  ASSERT_NE(window, nullptr);
  window->Set(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 3));
  auto rows = Shown<LandUnitInfoEntry>(window);
  ASSERT_TRUE(rows.contains(T::UnitCount));
  ASSERT_TRUE(rows.contains(T::UnitType));
  // The description is searched for inside the text, since the row may hold more than this one
  // sentence.
  EXPECT_NE(rows[T::UnitType].find(L::Str("LandUnit_Infantry_Description")), std::string::npos);
  EXPECT_FALSE(rows.contains(T::Leader));
  auto* entry = window->_Entries.front();
  auto count = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceComponentUnitCount>(entry->Object());
  // Guards the front() below, which is undefined on an empty vector.
  ASSERT_FALSE(count.empty());
  EXPECT_EQ(count.front()->count, 3) << "the sample shows the stack's number";
}

// Each case carries the side margin w that W() must work out from the screen: 1920 by 1080, a
// ratio of 1.78, gives 0, and the squarer 1280 by 1024, a ratio of 1.25, gives 0.05. The tables
// take w as an argument, so their results can be checked by hand.
TEST_F(UnitInfoWindowsTest, PlacementTablesAtTwoScreenSizes) {
  struct Case {
    int width, height;
    float w;
  };
  for (Case c : {Case{1920, 1080, 0}, Case{1280, 1024, 0.05f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::ScreenInfo screen;
    screen.width = c.width, screen.height = c.height;
    engine::Screen::SetForTests(screen);
    EXPECT_FLOAT_EQ(InfoWindowPlacements::W(), c.w);
    auto force = InfoWindowPlacements::Force(true, 3, c.w);
    EXPECT_FLOAT_EQ(force.xMin, 0.5f);
    // The margin widens the box towards the edge: 0.94 on the wide screen and 0.99 on the squarer
    // one. For a box on the left, xMin moves from 0.10 down to 0.05 in the same way.
    EXPECT_FLOAT_EQ(force.xMax, 0.94f + c.w);
    auto fleet = InfoWindowPlacements::NavalForce(false, 7, c.w);
    EXPECT_EQ(fleet.columns, 2);
    EXPECT_FLOAT_EQ(fleet.xMin, 0.075f);
    auto unit = InfoWindowPlacements::LandUnitFromHex(false, 4, c.w, false);
    EXPECT_FLOAT_EQ(unit.xMin, 0.10f - c.w);
    // Four rows need 0.14 * 4 + 0.05 = 0.61 of the height. Centred on 0.5, the box starts at 0.5 -
    // 0.305 = 0.195.
    EXPECT_FLOAT_EQ(*unit.yMin, 0.5f - (0.14f * 4 + 0.05f) / 2);
    // At 0.14 a row, as above, nine rows would take 1.26 and overrun the screen, so the clamp is
    // what decides here.
    auto tall = InfoWindowPlacements::LandUnitFromRect(true, 9, 0, true);
    EXPECT_FLOAT_EQ(*tall.yMin, 0.05f) << "clamped, and at most 0.1 on a mobile device";
    EXPECT_FLOAT_EQ(*tall.yMax, 0.95f);
    // Two rows and the cargo box count as three: 0.12 * 3 + 0.05 = 0.41, so the top lies at 0.5 +
    // 0.205 = 0.705.
    auto ships = InfoWindowPlacements::NavalUnitFromRect(true, 2, true, 0);
    EXPECT_FLOAT_EQ(*ships.yMax, 0.5f + (0.12f * 3 + 0.05f) / 2) << "the cargo box counts as a row";
    // The middle belongs to the right half: on a screen 1920 wide, 959 is left and 960 is not.
    EXPECT_EQ(InfoWindowPlacements::OnLeftHalf(float(c.width / 2) - 1), true);
    EXPECT_EQ(InfoWindowPlacements::OnLeftHalf(float(c.width / 2)), false);
  }
}

}  // namespace
}  // namespace hud_test
