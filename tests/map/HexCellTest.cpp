// Tests of a hex cell: neighbour links, terrain arithmetic, marks, highlights and its drawn counterpart.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::TestGrid;

TEST(HexCellNeighbours, SlotsOutsideTheSixAreEmpty) {
  auto a = std::make_shared<HexCell>(101);
  auto b = std::make_shared<HexCell>(102);
  a->SetNeighbor(HexDirection::E, b);
  // None and out-of-range slot numbers answer null instead of reading past the six slots, so
  // callers may pass on a direction they failed to find.
  EXPECT_EQ(a->GetNeighbor(HexDirection::None), nullptr);
  EXPECT_EQ(a->GetNeighbor(6), nullptr);
  EXPECT_EQ(a->GetNeighbor(-1), nullptr);
  // This counts slots, not linked neighbours: it is 6 although one slot is filled. Loops over it
  // must therefore test each neighbour for null.
  EXPECT_EQ(a->neighborCount(), 6);
}

TEST(HexCellNeighbours, SettingANeighbourLinksBothWays) {
  auto a = std::make_shared<HexCell>(101);
  auto b = std::make_shared<HexCell>(102);
  auto c = std::make_shared<HexCell>(201);
  // One call fills both cells' slots, the other cell taking the opposite direction: E gives W, and
  // NE gives SW. Callers need not link the pair a second time.
  a->SetNeighbor(HexDirection::E, b);
  a->SetNeighbor(HexDirection::NE, c);
  EXPECT_EQ(b->GetNeighbor(HexDirection::W), a);
  EXPECT_EQ(c->GetNeighbor(HexDirection::SW), a);
  EXPECT_EQ(a->GetNeighborDirection(b.get()), HexDirection::E);
  EXPECT_EQ(a->GetNeighborDirection(201), HexDirection::NE);
  EXPECT_EQ(a->GetNeighborDirection(999), HexDirection::None);
  // Both cells are neighbours of the first, but no link was set between them, so there is no
  // direction from one to the other.
  EXPECT_EQ(b->GetNeighborDirection(c.get()), HexDirection::None);
  auto slots = a->GetNeighbors();
  ASSERT_EQ(slots.size(), 6u);
  // Slots run clockwise from NE, so NE is slot 0 and E is slot 1. Unlinked slots stay in the list
  // as null, which keeps index and direction in step.
  EXPECT_EQ(slots[0], c);
  EXPECT_EQ(slots[1], b);
  EXPECT_EQ(slots[2], nullptr);
}

TEST(HexCellNeighbours, CellKeptAfterItsGridIsGoneHasNoNeighbours) {
  // Outlives the inner block, so the cell survives while its grid and the other cells are
  // destroyed. A cell must not keep its neighbours alive, nor return dangling pointers to them.
  std::shared_ptr<HexCell> kept;
  {
    TestGrid grid(3, 3, 101);
    kept = grid.HexWithNumber(202);
    // Proves that a link existed while the grid lived; without this the null checks afterwards
    // would also pass for a cell never linked.
    ASSERT_NE(kept->GetNeighbor(HexDirection::E), nullptr);
  }
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(kept->GetNeighbor(slot), nullptr);
}

TEST(HexCellTerrain, AddingReplacesOnlyTheTerrainOfTheSameCategory) {
  struct Case {
    TerrainType start;
    TerrainType added;
    TerrainType result;
  };
  using T = TerrainType;
  // The cases show two groups in which a new terrain replaces the old: ground such as Clear,
  // Forest, Sand, Swamp and LowMountain, and settlements such as City, MajorCity and Capital.
  // Lake, Port and Hidden are kept beside them. So LowMountain with Lake, given Swamp, becomes
  // Swamp with Lake.
  const Case cases[] = {
      {T::Clear, T::Forest, T::Forest},
      {T::Forest, T::City, T::Forest | T::City},
      {T::Forest | T::City, T::Capital, T::Forest | T::Capital},
      {T::City, T::MajorCity, T::MajorCity},
      {T::Forest | T::City, T::Forest, T::Forest | T::City},
      {T::Clear, T::Lake, T::Clear | T::Lake},
      {T::LowMountain | T::Lake, T::Swamp, T::Swamp | T::Lake},
      {T::Clear | T::Port, T::Hidden, T::Clear | T::Port | T::Hidden},
      {T::Clear | T::Hidden, T::Sand, T::Sand | T::Hidden},
  };
  for (const auto& c : cases) {
    HexCell cell(101);
    // The reset sets the starting flags exactly as given, combined ones included, so the result
    // depends on the single AddTerrain call.
    cell.ResetTerrain(c.start);
    cell.AddTerrain(c.added);
    EXPECT_EQ(cell.terrain(), c.result) << EnumName(c.start) << " + " << EnumName(c.added);
  }
}

TEST(HexCellTerrain, RemovingClearsTheFlagsAndNeverAddsOne) {
  HexCell cell(101);
  cell.ResetTerrain(TerrainType::Forest | TerrainType::City);
  // The Lake flag is not set, so this would turn it on if removal toggled bits instead of clearing
  // them.
  cell.RemoveTerrain(TerrainType::Lake);
  EXPECT_EQ(cell.terrain(), TerrainType::Forest | TerrainType::City);
  // City is cleared even though Lake is absent. Terrain removal works flag by flag, unlike
  // RemoveStatus, which needs all the given bits to be set.
  cell.RemoveTerrain(TerrainType::City | TerrainType::Lake);
  EXPECT_EQ(cell.terrain(), TerrainType::Forest);
}

TEST(HexCellTerrain, TestsAskForEveryGivenFlag) {
  HexCell cell(101);
  cell.ResetTerrain(TerrainType::Forest | TerrainType::MajorCity);
  // Asking for None asks for no flag at all and so holds for any terrain. LandHexCount relies on
  // this to count cells whatever their terrain.
  EXPECT_TRUE(cell.HasTerrain(TerrainType::None));
  EXPECT_TRUE(cell.HasTerrain(TerrainType::Forest | TerrainType::MajorCity));
  // One missing flag is enough for false, though Forest is set.
  EXPECT_FALSE(cell.HasTerrain(TerrainType::Forest | TerrainType::Port));
  // A MajorCity satisfies HasCity without the City flag, while a port with no settlement does not.
  EXPECT_TRUE(cell.HasCity());
  cell.ResetTerrain(TerrainType::Clear | TerrainType::Port);
  EXPECT_FALSE(cell.HasCity());
}

TEST(HexCellTerrain, ResetClearsTheProductionCity) {
  HexCell cell(101);
  // The production city is held apart from the terrain flags, yet a terrain reset must drop it
  // too, or a cell laid out anew would keep the old one.
  cell.AddProductionCity(ProductionCityType::Naval);
  EXPECT_EQ(cell.ProductionCity(), ProductionCityType::Naval);
  cell.ResetTerrain(TerrainType::Clear);
  EXPECT_EQ(cell.ProductionCity(), ProductionCityType::None);
}

TEST(HexCellSides, FeaturedSidesAreNeighbourDirectionsInTheOrderAdded) {
  TestGrid grid(3, 3, 101);
  auto cell = grid.HexWithNumber(202);
  // Of the five calls three are recorded: 203 lies E, 302 lies NW, and the repeated 203 is stored
  // again, so duplicates are not merged. 101 is not adjacent to 202 and null is no cell, so both
  // are ignored.
  cell->AddHexConnection(grid.HexWithNumber(203).get());
  cell->AddHexConnection(grid.HexWithNumber(302).get());
  cell->AddHexConnection(grid.HexWithNumber(203).get());
  cell->AddHexConnection(grid.HexWithNumber(101).get());
  cell->AddHexConnection(nullptr);
  ASSERT_EQ(cell->hexConnectionCount(), 3);
  EXPECT_EQ(cell->GetHexConnectionDirection(0), HexDirection::E);
  EXPECT_EQ(cell->GetHexConnectionDirection(1), HexDirection::NW);
  EXPECT_EQ(cell->GetHexConnectionDirection(2), HexDirection::E);
  // Index 3 is one past the last entry; this and a negative index answer None.
  EXPECT_EQ(cell->GetHexConnectionDirection(3), HexDirection::None);
  EXPECT_EQ(cell->GetHexConnectionDirection(-1), HexDirection::None);
  EXPECT_EQ(grid.HexWithNumber(101)->hexConnectionCount(), 0);
}

TEST(HexCellMarks, StatusIsRemovedOnlyWhenAllItsBitsAreSet) {
  HexCell cell(101);
  cell.AddStatus(CellStatusType::LandForce);
  // StarHex is not set, so the whole call does nothing and LandForce stays.
  cell.RemoveStatus(CellStatusType::LandForce | CellStatusType::StarHex);
  EXPECT_TRUE(cell.HasStatus(CellStatusType::LandForce));
  // StarHex completes the pair, so the same removal now clears both bits. Flag was not named and
  // remains.
  cell.AddStatus(CellStatusType::StarHex | CellStatusType::Flag);
  cell.RemoveStatus(CellStatusType::LandForce | CellStatusType::StarHex);
  EXPECT_FALSE(cell.HasStatus(CellStatusType::LandForce));
  EXPECT_FALSE(cell.HasStatus(CellStatusType::StarHex));
  EXPECT_TRUE(cell.HasStatus(CellStatusType::Flag));
  cell.ResetStatus();
  EXPECT_FALSE(cell.HasStatus(CellStatusType::Flag));
}

TEST(HexCellMarks, MoveStatusAsksForAllBitsOrForAny) {
  HexCell cell(101);
  EXPECT_FALSE(cell.HasMoveStatus());
  cell.AddMoveStatus(CellMoveStatusType::MoveOK | CellMoveStatusType::Overrun);
  // Without an argument, any bit at all is enough; with one, all the given bits must be set, so
  // MoveOK with BySea fails below.
  EXPECT_TRUE(cell.HasMoveStatus());
  EXPECT_TRUE(cell.HasMoveStatus(CellMoveStatusType::MoveOK | CellMoveStatusType::Overrun));
  EXPECT_FALSE(cell.HasMoveStatus(CellMoveStatusType::MoveOK | CellMoveStatusType::BySea));
  EXPECT_EQ(cell.moveStatus(), CellMoveStatusType::MoveOK | CellMoveStatusType::Overrun);
  cell.ResetMoveStatus();
  EXPECT_EQ(cell.moveStatus(), CellMoveStatusType::None);
}

TEST(HexCellMarks, HighlightStackHoldsEachStateOnce) {
  HexCell cell(101);
  EXPECT_EQ(cell.LastSelectStatus(), CellSelectStatusType::None);
  // Popping an empty stack returns None and is allowed.
  EXPECT_EQ(cell.PopSelectStatus(), CellSelectStatusType::None);
  cell.PushSelectStatus(CellSelectStatusType::Focus);
  cell.PushSelectStatus(CellSelectStatusType::Error);
  // Focus is already in the stack, so this push neither adds it again nor moves it to the top;
  // Error remains last.
  cell.PushSelectStatus(CellSelectStatusType::Focus);
  EXPECT_EQ(cell.LastSelectStatus(), CellSelectStatusType::Error);
  EXPECT_TRUE(cell.HasSelectStatus(CellSelectStatusType::Focus));
  // Removal reaches below the top. Error is then the sole entry, so the first pop returns it and
  // the second returns None.
  cell.RemoveSelectStatus(CellSelectStatusType::Focus);
  EXPECT_FALSE(cell.HasSelectStatus(CellSelectStatusType::Focus));
  EXPECT_EQ(cell.PopSelectStatus(), CellSelectStatusType::Error);
  EXPECT_EQ(cell.PopSelectStatus(), CellSelectStatusType::None);
  cell.PushSelectStatus(CellSelectStatusType::Loss);
  cell.ResetSelectStatus();
  EXPECT_EQ(cell.LastSelectStatus(), CellSelectStatusType::None);
}

// A cell view that records what the cell asks of it.
class RecordingCellView : public NullHexCellView {
 public:
  void SetCell(std::weak_ptr<HexCell> linked) override { cell = linked; }
  void InitView() override { calls.push_back("InitView"); }
  void SetPosition(const Vector3& value) override { local = value; }
  Vector3 localPosition() const override { return local; }
  // Shifted from the local position by a fixed amount, so a test can tell which of the two
  // positions a cell asked for.
  Vector3 position() const override { return local + Vector3(100, 0, 100); }
  void SetLabel(const std::string& text) override { label = text; }
  Vector3 size() const override { return {17, 0, 20}; }
  void SetUV(const Vector2&) override { calls.push_back("SetUV"); }
  void SetDistance(int distance, DirectionType direction) override {
    calls.push_back("SetDistance " + std::to_string(distance) + " " + EnumName(direction));
  }
  void ClearDistance() override { calls.push_back("ClearDistance"); }
  void ShowForce(bool state) override { calls.push_back(state ? "ShowForce on" : "ShowForce off"); }
  void ShowNavalForce(bool state) override { calls.push_back(state ? "ShowNavalForce on" : "ShowNavalForce off"); }
  std::shared_ptr<IMapPieceStack> stack() const override { return pieces; }

  // Weak, so a view never keeps its cell alive.
  std::weak_ptr<HexCell> cell;
  Vector3 local;
  std::string label;
  std::vector<std::string> calls;
  // Null until a test supplies a stack.
  std::shared_ptr<IMapPieceStack> pieces;
};

// Stores the argument of each update, so a test can check both the number of calls and the flag
// passed.
class RecordingStack : public IMapPieceStack {
 public:
  void UpdateMapPieceView(bool keepSorting) override { updates.push_back(keepSorting); }
  std::vector<bool> updates;
};

// A map view whose children are named cell views, and which makes a view for a cell on request.
class CellViewsMapView : public map_test::GridHolderView {
 public:
  // A null answer tells the cell that no view bears its name, upon which it asks InitView to make
  // one.
  std::shared_ptr<IHexCellView> FindCellView(const std::string& name) override {
    auto found = children.find(name);
    return found == children.end() ? nullptr : found->second;
  }
  void InitView(int hexNumber) override {
    made.push_back(hexNumber);
    // The view goes into the children before it is linked, because the children own it and the
    // local pointer ends with this call. A number that is not on the map still gets a view, but no
    // cell is linked to it.
    auto cellView = std::make_shared<RecordingCellView>();
    children[std::to_string(hexNumber)] = cellView;
    if (auto cell = map()->HexWithNumber(hexNumber)) cell->SetView(cellView);
  }
  // Keyed by the hex number as decimal text. These pointers keep the cell views alive, so clearing
  // the map destroys any view not held elsewhere.
  std::map<std::string, std::shared_ptr<RecordingCellView>> children;
  std::vector<int> made;
};

// The grid is made for each test but not installed: a test calls Install for a map without cell
// views, or InstallViews for one that can find and make them.
class HexCellViews : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<TestGrid>(3, 3, 101);
  }
  std::shared_ptr<CellViewsMapView> InstallViews() {
    auto mapView = std::make_shared<CellViewsMapView>();
    mapView->SetMap(grid);
    // The fixture member keeps the map view alive after a test drops its own pointer.
    view = mapView;
    SceneViews::SetMapView(view);
    return mapView;
  }
  std::shared_ptr<TestGrid> grid;
};

TEST_F(HexCellViews, WithoutAMapViewEveryForwardingIsQuiet) {
  Install(grid);
  auto cell = grid->HexWithNumber(202);
  EXPECT_EQ(cell->view(), nullptr);
  EXPECT_FALSE(cell->HasView());
  EXPECT_EQ(cell->position(), Vector2(0, 0));
  EXPECT_EQ(cell->size(), Vector3(0, 0, 0));
  EXPECT_EQ(cell->unitStack(), nullptr);
  // None of these calls may fail when there is no view to receive them. The checks that follow
  // confirm that they did not create one either.
  cell->SetDistance(3, DirectionType::E);
  cell->ShowForce(true);
  cell->RefreshMapPieceStack();
  cell->CompleteViewAfterInit();
  EXPECT_FALSE(cell->HasView());
  EXPECT_EQ(grid->HexCellViewsCount(), 0);
}

TEST_F(HexCellViews, AViewNamedAfterTheHexIsFoundAndLinkedBothWays) {
  auto mapView = InstallViews();
  auto existing = std::make_shared<RecordingCellView>();
  // Placed under the cell's name before the cell first asks, so the lookup succeeds; the empty
  // list of made views shows that InitView was never called.
  mapView->children["202"] = existing;
  auto cell = grid->HexWithNumber(202);
  EXPECT_EQ(cell->GetOrCreateView(), existing);
  EXPECT_EQ(existing->cell.lock(), cell);
  EXPECT_TRUE(mapView->made.empty());
  EXPECT_EQ(grid->HexCellViewsCount(), 1);
}

TEST_F(HexCellViews, AMissingViewIsMadeByTheMapViewAndPlacedAtTheCell) {
  auto mapView = InstallViews();
  auto cell = grid->HexWithNumber(202);
  // This single call runs the whole chain: the lookup by name fails, the map view makes and links
  // a view, and the cell then has it initialised once, labelled and placed.
  cell->CompleteViewAfterInit();
  ASSERT_EQ(mapView->made, (std::vector<int>{202}));
  auto made = mapView->children["202"];
  EXPECT_EQ(made->cell.lock(), cell);
  EXPECT_EQ(made->calls, (std::vector<std::string>{"InitView"}));
  EXPECT_EQ(made->label, "202");
  // Array position x = 1, z = 1: an odd row, drawn half a hex east.
  EXPECT_FLOAT_EQ(made->local.x, -0.5f * HexGrid::HexWidth());
  EXPECT_FLOAT_EQ(made->local.z, -15.0f);
  EXPECT_FLOAT_EQ(cell->position().x, made->local.x);
  // The cell's position is two-dimensional, and its y carries the view's z.
  EXPECT_FLOAT_EQ(cell->position().y, made->local.z);
}

TEST_F(HexCellViews, CallsReachTheLinkedView) {
  auto mapView = InstallViews();
  auto cell = grid->HexWithNumber(101);
  // Asking for the view is enough to have it made and linked by the map view.
  auto view = std::dynamic_pointer_cast<RecordingCellView>(cell->view());
  ASSERT_NE(view, nullptr);
  auto stack = std::make_shared<RecordingStack>();
  view->pieces = stack;
  // Creating the view may already have recorded calls, so the list is emptied before the
  // forwarding is checked.
  view->calls.clear();
  cell->SetDistance(-1, DirectionType::SW);
  cell->ClearDistance();
  cell->ShowForce(false);
  cell->ShowNavalForce(true);
  cell->SetUV({0.5f, 0.5f});
  cell->RefreshMapPieceStack();
  cell->SetPosition(Vector2(4, 5));
  EXPECT_EQ(view->calls, (std::vector<std::string>{"SetDistance -1 SW", "ClearDistance", "ShowForce off",
                                                   "ShowNavalForce on", "SetUV"}));
  // A refresh goes through the view to its stack, once, with keepSorting false.
  EXPECT_EQ(stack->updates, (std::vector<bool>{false}));
  EXPECT_EQ(view->local, Vector3(4, 5, 0));
  // The recording view adds (100, 0, 100) to the local (4, 5, 0), giving (104, 5, 100). This shows
  // that mapPosition reads the view's position and not its local one.
  EXPECT_EQ(cell->mapPosition(), Vector3(104, 5, 100));
  EXPECT_EQ(cell->size(), Vector3(17, 0, 20));
}

TEST_F(HexCellViews, ADestroyedViewIsNoLongerTheCellsView) {
  auto mapView = InstallViews();
  auto cell = grid->HexWithNumber(101);
  ASSERT_NE(cell->view(), nullptr);
  // The children held the last owning pointers, so this destroys the view. The cell must notice,
  // since it does not own its view.
  mapView->children.clear();
  EXPECT_FALSE(cell->HasView());
  // The map view has to go as well: view() creates on demand, so with one still installed it would
  // get a new view instead of null. The fixture member and the local pointer both own it, hence
  // the two resets.
  SceneViews::ResetForTests();
  view.reset();
  mapView.reset();
  EXPECT_EQ(cell->view(), nullptr);
}

TEST_F(HexCellViews, ANullViewIsIgnored) {
  Install(grid);
  auto cell = grid->HexWithNumber(101);
  // Passing null must be harmless and leave the cell without a view.
  cell->SetView(nullptr);
  EXPECT_FALSE(cell->HasView());
}

}  // namespace
