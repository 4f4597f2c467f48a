// Tests of the hex grid: hex numbers, construction and neighbour links, look-ups, sides and shapes.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "forces/LandForce.h"
#include "infra/ConvertUtil.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::EuropeSizedGrid;
using map_test::TestGrid;

std::vector<int> Numbers(const HexCellGroup& group) { return group.GetHexNumbers(); }

// The neighbour numbers of a cell slot by slot, 0 where a slot is empty.
std::vector<int> SlotNumbers(const HexCell& cell) {
  std::vector<int> numbers;
  // An empty slot keeps its place as 0, so the position in the list tells the direction: NE, E,
  // SE, SW, W, NW. The numbers of a cell group would lose that.
  for (const auto& neighbor : cell.GetNeighbors()) numbers.push_back(neighbor ? neighbor->hexNumber : 0);
  return numbers;
}

TEST(HexNumbers, ColumnAndRowComeFromTheDecimalDigits) {
  struct Case {
    int hex, column, row;
  };
  // The row is the hex without its column, divided by 100. Below 1000 one leading digit is taken
  // off, from 1000 on two: 2516 leaves column 16 and row 25, 57 leaves column 7 and row 0, 12345
  // leaves column 345 and row 12000 / 100 = 120. Negative numbers stay whole in the column.
  const Case cases[] = {{2516, 16, 25},  {101, 1, 1}, {5357, 57, 53},    {57, 7, 0},  {5, 0, 0},     {0, 0, 0},
                        {-200, -200, 0}, {-5, -5, 0}, {12345, 345, 120}, {100, 0, 1}, {1000, 0, 10}, {999, 99, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(HexGrid::ColumnFromHex(c.hex), c.column) << c.hex;
    EXPECT_EQ(HexGrid::RowFromHex(c.hex), c.row) << c.hex;
  }
}

TEST(HexNumbers, ColumnArithmeticMatchesTheSignificantDigitsDefinition) {
  for (int hex = -1500; hex <= 130000; ++hex) {
    int leading = hex < 1000 ? 1 : 2;
    ASSERT_EQ(HexGrid::ColumnFromHex(hex), hex - ConvertUtil::ArrSignificatifSignificatifs(hex, leading)) << hex;
  }
}

TEST(HexNumbers, NumbersFromRowAndColumn) {
  EXPECT_EQ(HexGrid::HexNumberFromAbsoluteRowAbsoluteColumn(25, 16), 2516);
  TestGrid grid(4, 3, 101);
  EXPECT_EQ(grid.HexNumberFromRelativeRowRelativeColumn(2, 3), 304);
}

TEST(HexGridConstruction, CellsAreNumberedFromTheNorthEastCorner) {
  TestGrid grid(4, 3, 101);
  ASSERT_EQ(grid.hexCount(), 12);
  std::vector<int> numbers;
  for (int i = 0; i < grid.hexCount(); ++i) numbers.push_back(grid.Item(i)->hexNumber);
  EXPECT_EQ(numbers, (std::vector<int>{304, 303, 302, 301, 204, 203, 202, 201, 104, 103, 102, 101}));
  // Index 5 is x = 1, z = 1 in rows of 4 cells (1 * 4 + 1), which is hex 203; x grows as the
  // column falls and z as the row falls.
  EXPECT_EQ(grid.Item(5)->coordinates, (HexCoordinates{1, 1}));
  EXPECT_EQ(grid.Item(-1), nullptr);
  EXPECT_EQ(grid.Item(12), nullptr);
  EXPECT_TRUE(grid.Item(0)->HasTerrain(TerrainType::Clear));
  // None is listed because a flag of value 0 is contained in any set of terrains. An empty list
  // therefore means that the hex does not exist, like 105 in a grid of 4 columns.
  EXPECT_EQ(grid.GetTerrain(101), (std::vector<TerrainType>{TerrainType::None, TerrainType::Clear}));
  EXPECT_TRUE(grid.GetTerrain(105).empty());
}

TEST(HexGridConstruction, GridWithoutCellsAnswersQuietly) {
  HexGrid grid;
  EXPECT_EQ(grid.hexCount(), 0);
  EXPECT_EQ(grid.Item(0), nullptr);
  EXPECT_EQ(grid.HexWithNumber(101), nullptr);
  EXPECT_EQ(grid.Random(), nullptr);
  EXPECT_EQ(grid.AdjacentHexes(101).count(), 0);
  EXPECT_FALSE(grid.IsHexOnMap(101));
}

TEST(HexGridConstruction, ShortRowsHideTheirFirstCell) {
  struct Case {
    HexGridRowDifference difference;
    std::vector<int> hidden;
  };
  // The hidden cell is x = 0 of its row, the one with the highest column. It stays in the array,
  // so count and numbering are those of a full rectangle.
  const Case cases[] = {{HexGridRowDifference::Same, {}},
                        {HexGridRowDifference::OneMoreHexOnEvenRow, {403, 203}},
                        {HexGridRowDifference::OneMoreHexOnOddRow, {303, 103}}};
  for (const auto& c : cases) {
    TestGrid grid(3, 4, 101, HexOffsetType::BottomLeft, HexGridTopology::PeakNS_OddRowToTheLeft, c.difference);
    std::vector<int> hidden;
    for (int i = 0; i < grid.hexCount(); ++i)
      if (grid.Item(i)->HasTerrain(TerrainType::Hidden)) hidden.push_back(grid.Item(i)->hexNumber);
    EXPECT_EQ(hidden, c.hidden) << EnumName(c.difference);
  }
}

TEST(HexGridEurope, WorkedNeighbourExamples) {
  auto grid = EuropeSizedGrid();
  ASSERT_EQ(grid->hexCount(), 3021);
  // Slots NE, E, SE, SW, W, NW.
  EXPECT_EQ(SlotNumbers(*grid->HexWithNumber(2516)), (std::vector<int>{2616, 2517, 2416, 2415, 2515, 2615}));
  // Row 32 is even and shifted, so its upper neighbours are 3312 and 3313, whereas 2516 in an odd
  // row has 2615 and 2616 above it.
  EXPECT_EQ(SlotNumbers(*grid->HexWithNumber(3212)), (std::vector<int>{3313, 3213, 3113, 3112, 3211, 3312}));
  // Corners: 101 touches only 201 and 102; 5357 and 157 each touch a hidden hex of an even row.
  EXPECT_EQ(Numbers(grid->AdjacentHexes(101)), (std::vector<int>{201, 102}));
  EXPECT_EQ(Numbers(grid->AdjacentHexes(5357)), (std::vector<int>{5257, 5256, 5356}));
  EXPECT_EQ(Numbers(grid->AdjacentHexes(157)), (std::vector<int>{257, 156, 256}));
  EXPECT_EQ(Numbers(grid->AdjacentLandHexes(157)), (std::vector<int>{156, 256}));
}

TEST(HexGridEurope, EveryCellFollowsTheRowFormulas) {
  auto grid = EuropeSizedGrid();
  for (int i = 0; i < grid->hexCount(); ++i) {
    auto cell = grid->Item(i);
    int h = cell->hexNumber;
    bool oddRow = HexGrid::RowFromHex(h) % 2 == 1;
    // Adjoining rows are half a hex apart, so the four diagonal links depend on the parity of the
    // row, while E and W do not.
    int expected[6] = {oddRow ? h + 100 : h + 101, h + 1, oddRow ? h - 100 : h - 99,
                       oddRow ? h - 101 : h - 100, h - 1, oddRow ? h + 99 : h + 100};
    for (int slot = 0; slot < 6; ++slot) {
      auto neighbor = cell->GetNeighbor(slot);
      // Column and row are tested apart because plain arithmetic runs off the grid: slot E of 2557
      // gives 2558 and slot SE of 101 gives 1. Hidden hexes pass both tests, so links to them are
      // expected.
      bool inArray = !grid->IsHexOffMap_EW(expected[slot]) && !grid->IsHexOffMap_NS(expected[slot]);
      if (inArray) {
        ASSERT_TRUE(neighbor) << h << " slot " << slot;
        EXPECT_EQ(neighbor->hexNumber, expected[slot]) << h << " slot " << slot;
      } else {
        EXPECT_EQ(neighbor, nullptr) << h << " slot " << slot;
      }
    }
  }
}

TEST(HexGridEurope, HiddenCellsAreFoundButNotOnTheMap) {
  auto grid = EuropeSizedGrid();
  ASSERT_NE(grid->HexWithNumber(257), nullptr);
  EXPECT_TRUE(grid->HexWithNumber(257)->HasTerrain(TerrainType::Hidden));
  // A hidden cell can be looked up and is linked to its neighbours, yet it does not count as map,
  // so a non-null cell is no proof that a hex is on the map.
  EXPECT_FALSE(grid->IsHexOnMap(257));
  EXPECT_TRUE(grid->IsHexOnMap(5357));
  EXPECT_TRUE(grid->IsHexOnMap(101));
  EXPECT_FALSE(grid->IsHexOnMap(-200));
  EXPECT_FALSE(grid->IsHexOnMap(5358));
  EXPECT_FALSE(grid->IsHexOnMap(5401));
  EXPECT_FALSE(grid->IsHexOnMap(100));
}

TEST(HexGridEurope, OffMapTestsByColumnAndRow) {
  auto grid = EuropeSizedGrid();
  EXPECT_FALSE(grid->IsHexOffMap_EW(2557));
  EXPECT_TRUE(grid->IsHexOffMap_EW(2558));
  EXPECT_TRUE(grid->IsHexOffMap_EW(2500));
  EXPECT_FALSE(grid->IsHexOffMap_NS(5301));
  EXPECT_TRUE(grid->IsHexOffMap_NS(5401));
  EXPECT_TRUE(grid->IsHexOffMap_NS(57));
}

// The direction from a cell to its neighbour in each slot, in the map plane where the cells are drawn.
Vector3 SlotVector(int slot) {
  const float w = HexGrid::HexWidth();
  // Neighbours in a row are one width apart; those in the next row are half a width aside and 15
  // up or down. The order must follow the values of HexDirection, since the slot is the index.
  const Vector3 vectors[6] = {{w / 2, 0, 15},   {w, 0, 0},  {w / 2, 0, -15},
                              {-w / 2, 0, -15}, {-w, 0, 0}, {-w / 2, 0, 15}};
  return vectors[slot];
}

bool Near(const Vector3& a, const Vector3& b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

// GoogleTest needs a distinct name for each case, made of letters, digits and underscores. Without
// the height, two cases of one layout would share a name.
std::string LayoutName(const std::tuple<HexOffsetType, HexGridTopology, int>& layout) {
  return EnumName(std::get<0>(layout)) + "_" + EnumName(std::get<1>(layout)) + "_Height" +
         std::to_string(std::get<2>(layout));
}

// Each case is a grid of five columns in one mix of offset type, topology and height. The array
// starts at the top row and the row numbers at the bottom, so the parities of z and of the row
// agree for height 4 and differ for height 5; both are run.
class EveryLayout : public ::testing::TestWithParam<std::tuple<HexOffsetType, HexGridTopology, int>> {
 protected:
  TestGrid MakeGrid() const {
    auto [offsetType, topology, height] = GetParam();
    return TestGrid(5, height, 101, offsetType, topology);
  }
};

TEST_P(EveryLayout, NeighboursAreTheCellsDrawnNextToEachOther) {
  TestGrid grid = MakeGrid();
  std::vector<Vector3> drawn;
  for (int i = 0; i < grid.hexCount(); ++i)
    drawn.push_back(grid.Item(i)->coordinates.ToViewPos(grid.hexOffsetType, grid.topology));
  for (int i = 0; i < grid.hexCount(); ++i) {
    auto cell = grid.Item(i);
    for (int slot = 0; slot < 6; ++slot) {
      Vector3 target = drawn[std::size_t(i)] + SlotVector(slot);
      // Stays null when no cell is drawn at the target, so at the edge of the grid the link itself
      // must be null. The expected neighbour comes from drawn positions alone, not from the row
      // formulas.
      std::shared_ptr<HexCell> expected;
      for (int j = 0; j < grid.hexCount(); ++j)
        if (Near(drawn[std::size_t(j)], target)) expected = grid.Item(j);
      EXPECT_EQ(cell->GetNeighbor(slot), expected) << cell->hexNumber << " slot " << EnumName(HexDirection(slot));
      if (auto neighbor = cell->GetNeighbor(slot)) {
        EXPECT_EQ(neighbor->GetNeighbor(Opposite(HexDirection(slot))), cell) << cell->hexNumber;
      }
    }
  }
}

TEST_P(EveryLayout, HexUnderTheDrawnCentreIsThatHex) {
  TestGrid grid = MakeGrid();
  for (int i = 0; i < grid.hexCount(); ++i) {
    auto cell = grid.Item(i);
    Vector3 drawn = cell->coordinates.ToViewPos(grid.hexOffsetType, grid.topology);
    EXPECT_EQ(grid.HexNumberFromPoint(drawn), cell->hexNumber);
  }
}

TEST_P(EveryLayout, HexUnderPointsNearTheOutlineIsThatHex) {
  TestGrid grid = MakeGrid();
  // Just inside the six corners and the six side middles, where neighbouring rows interlock.
  const float w = HexGrid::HexWidth();
  // (0, 9.6) is nearer in height to the centre of the next row, at 15, than to its own, yet it
  // belongs to this hex, whose corner is at 10. A look-up that rounds the row from z alone fails
  // here.
  const std::vector<Vector2> offsets = {{0, 9.6f},      {8.3f, 4.8f},    {8.3f, -4.8f},      {0, -9.6f},
                                        {-8.3f, -4.8f}, {-8.3f, 4.8f},   {w / 4, 7.2f},      {w / 2 - 0.3f, 0},
                                        {w / 4, -7.2f}, {-w / 4, -7.2f}, {-w / 2 + 0.3f, 0}, {-w / 4, 7.2f}};
  for (int i = 0; i < grid.hexCount(); ++i) {
    auto cell = grid.Item(i);
    Vector3 drawn = cell->coordinates.ToViewPos(grid.hexOffsetType, grid.topology);
    for (const auto& offset : offsets) {
      Vector3 point{drawn.x + offset.x, 0, drawn.z + offset.y};
      EXPECT_EQ(grid.HexNumberFromPoint(point), cell->hexNumber) << "offset (" << offset.x << ", " << offset.y << ")";
    }
  }
}

TEST_P(EveryLayout, FastLookUpAgreesWithASearchOfTheArray) {
  TestGrid grid = MakeGrid();
  // The range covers negative numbers, row 0, gaps between rows such as 206 to 300, and numbers
  // past the highest hex, 505, so a wrong hit shows as well as a miss.
  for (int hex = -300; hex <= 1200; ++hex) {
    std::shared_ptr<HexCell> searched;
    for (int i = grid.hexCount() - 1; i >= 0 && !searched; --i)
      if (grid.Item(i)->hexNumber == hex) searched = grid.Item(i);
    ASSERT_EQ(grid.HexWithNumber(hex), searched) << hex;
  }
}

INSTANTIATE_TEST_SUITE_P(HexGridLayouts, EveryLayout,
                         ::testing::Combine(::testing::Values(HexOffsetType::BottomLeft, HexOffsetType::TopRight),
                                            ::testing::Values(HexGridTopology::PeakNS_OddRowToTheLeft,
                                                              HexGridTopology::PeakNS_OddRowToTheRight),
                                            ::testing::Values(4, 5)),
                         [](const auto& info) { return LayoutName(info.param); });

TEST(HexGridLayouts, TopRightMirrorsEveryLinkOfBottomLeft) {
  for (auto topology : {HexGridTopology::PeakNS_OddRowToTheLeft, HexGridTopology::PeakNS_OddRowToTheRight}) {
    TestGrid bottomLeft(6, 5, 101, HexOffsetType::BottomLeft, topology);
    TestGrid topRight(6, 5, 101, HexOffsetType::TopRight, topology);
    for (int i = 0; i < bottomLeft.hexCount(); ++i) {
      auto plain = SlotNumbers(*bottomLeft.Item(i));
      auto mirrored = SlotNumbers(*topRight.Item(i));
      // TopRight turns the drawing by half a circle while the array and its numbers stay the same,
      // so what lies NE in one grid lies SW in the other. Numbers are compared because each grid
      // owns its own cells.
      for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(mirrored[std::size_t(slot)], plain[std::size_t(Opposite(HexDirection(slot)))]);
    }
  }
}

TEST(HexGridLayouts, OddRowToTheRightLinksTheFirstCellOfRowOneToTheCellAbove) {
  // With this shift, even rows take the offsets that odd rows have on the map of Europe: 203 + 100
  // = 303 is NE and 203 + 99 = 302 is NW. E would be column 4, which this grid lacks.
  TestGrid grid(3, 3, 101, HexOffsetType::BottomLeft, HexGridTopology::PeakNS_OddRowToTheRight);
  // x = 0, z = 1 is hex 203; the row above (z = 0) is row 3.
  EXPECT_EQ(SlotNumbers(*grid.HexWithNumber(203)), (std::vector<int>{303, 0, 103, 102, 202, 302}));
}

TEST(HexGridLookUps, WideArraysAreSearchedWithTheSameAnswers) {
  // 101 columns from hex 0 make the lower row 0 to 100 and the upper one 100 to 200. Columns spill
  // into the hundreds, so a number no longer tells its row and the cell has to be searched.
  TestGrid grid(101, 2, 0);
  // Two cells bear the number 100 (x = 100 of the first array row, x = 0 of the second); the
  // search from the last cell finds the second one.
  ASSERT_EQ(grid.HexWithNumber(100), grid.Item(101));
  EXPECT_EQ(grid.HexWithNumber(200), grid.Item(0));
  EXPECT_EQ(grid.HexWithNumber(201), nullptr);
}

TEST(HexGridAdjacency, LandNeighboursLeaveOutHiddenCellsAndAllSeaSides) {
  TestGrid grid(5, 5, 101);
  grid.HexWithNumber(304)->AddTerrain(TerrainType::Hidden);
  // The AllSea flag closes the side even beside another feature, so 302 drops out, while River
  // alone leaves 403 a land neighbour. 304 drops out for being hidden.
  grid.AddHexConnection(302, 303, HexSideType::AllSea | HexSideType::River);
  grid.AddHexConnection(403, 303, HexSideType::River);
  EXPECT_EQ(Numbers(grid.AdjacentHexes(303)), (std::vector<int>{403, 304, 203, 202, 302, 402}));
  EXPECT_EQ(Numbers(grid.AdjacentLandHexes(303)), (std::vector<int>{403, 203, 202, 402}));
  EXPECT_EQ(grid.AdjacentLandHexesAsInt(303), (std::vector<int>{403, 203, 202, 402}));
  EXPECT_EQ(grid.AdjacentLandHexes(999).count(), 0);
}

TEST(HexGridSides, FeaturesAreKeptUnderEitherOrderAndCombine) {
  TestGrid grid(5, 5, 101);
  grid.AddHexConnection(303, 203, HexSideType::River);
  grid.AddHexConnection(203, 303, HexSideType::Bridge);
  // Features are joined bit by bit, so adding River again changes nothing, and both orders of the
  // pair reach the one entry counted at the end.
  grid.AddHexConnection(203, 303, HexSideType::River);
  EXPECT_EQ(grid.GetHexConnection(203, 303), HexSideType::River | HexSideType::Bridge);
  EXPECT_EQ(grid.GetHexConnection(303, 203), HexSideType::River | HexSideType::Bridge);
  EXPECT_TRUE(grid.IsHexConnection(303, 203, HexSideType::River | HexSideType::Bridge));
  EXPECT_FALSE(grid.IsHexConnection(303, 203, HexSideType::River | HexSideType::AllSea));
  EXPECT_EQ(grid.GetHexConnection(303, 304), HexSideType::None);
  // Asking for None fails on a side without an entry, although GetHexConnection answers None for
  // it; use that result to learn that a side is bare.
  EXPECT_FALSE(grid.IsHexConnection(303, 304, HexSideType::None));
  EXPECT_EQ(grid._HexConnections.size(), 1u);
}

TEST(HexGridShapes, BaryCentreRoundsHalvesToEven) {
  TestGrid grid(5, 5, 101);
  grid.outOfMapMinimalHex = -200;
  // Rows and columns are averaged apart: column 16.5 goes to 16 and 17.5 to 18, the even number
  // both times. The three hexes give row (25 + 27 + 27) / 3 = 26.33, so 26. The hexes need not be
  // on the grid.
  EXPECT_EQ(grid.BaryCenterHex({2516, 2517}), 2516);
  EXPECT_EQ(grid.BaryCenterHex({2517, 2518}), 2518);
  EXPECT_EQ(grid.BaryCenterHex({2516, 2716, 2716}), 2616);
  EXPECT_EQ(grid.BaryCenterHex({}), -200);
}

TEST(HexGridShapes, DirectionStepsInTheirOwnConvention) {
  struct Case {
    DirectionType direction;
    int from, to;
  };
  // A step W adds a column here and E takes one off, whereas the neighbour slot E of 2516 is 2517,
  // so steps and slots are not interchangeable. Diagonals depend on the row: SW adds 101 from odd
  // row 25 and 100 from even row 32. Up and None have no step and give 0.
  const Case cases[] = {{DirectionType::E, 2516, 2515},  {DirectionType::W, 2516, 2517},
                        {DirectionType::SW, 2516, 2617}, {DirectionType::SE, 2516, 2616},
                        {DirectionType::NW, 2516, 2417}, {DirectionType::NE, 2516, 2416},
                        {DirectionType::SW, 3212, 3312}, {DirectionType::NE, 3212, 3111},
                        {DirectionType::Up, 2516, 0},    {DirectionType::None, 2516, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(HexGrid::DestinationHexMovingFrom(c.direction, c.from), c.to) << EnumName(c.direction) << " " << c.from;
}

TEST(HexGridShapes, LinesStopAtTheMapEdgeUnlessAllowedOff) {
  TestGrid grid(5, 5, 101);
  EXPECT_EQ(grid.HexesFromHexDirectionNumberOfHex(303, DirectionType::E, 5, false), (std::vector<int>{302, 301}));
  // Allowed off the map, the line goes on by arithmetic alone, so 300 and 299 are numbers without
  // a cell. The start hex is not in the list, hence no steps give an empty one.
  EXPECT_EQ(grid.HexesFromHexDirectionNumberOfHex(303, DirectionType::E, 4, true),
            (std::vector<int>{302, 301, 300, 299}));
  EXPECT_TRUE(grid.HexesFromHexDirectionNumberOfHex(303, DirectionType::E, 0, true).empty());
  EXPECT_EQ(grid.HexFromHexDirectionDistance(303, DirectionType::W, 2, false), 305);
  // 305 is at the edge already, so no step is possible and the start comes back; a result equal to
  // the start means no move.
  EXPECT_EQ(grid.HexFromHexDirectionDistance(305, DirectionType::W, 2, false), 305);
}

TEST(HexGridShapes, PerfectDirectionFollowsTheStepsToTheEnd) {
  TestGrid grid(9, 9, 101);
  EXPECT_TRUE(grid.IsThisPerfectDirectionBetweenHexAndHex(DirectionType::E, 509, 505));
  EXPECT_FALSE(grid.IsThisPerfectDirectionBetweenHexAndHex(DirectionType::W, 509, 505));
  // SW zigzags: 505, 606, 706.
  EXPECT_TRUE(grid.IsThisPerfectDirectionBetweenHexAndHex(DirectionType::SW, 505, 706));
  EXPECT_FALSE(grid.IsThisPerfectDirectionBetweenHexAndHex(DirectionType::SW, 505, 705));
  EXPECT_FALSE(grid.IsThisPerfectDirectionBetweenHexAndHex(DirectionType::None, 505, 505));
}

TEST(HexGridShapes, RectanglesAndParallelograms) {
  TestGrid grid(9, 9, 101);
  EXPECT_EQ(grid.Rectangle(503, 2, 2), (std::vector<int>{503, 502, 501, 403, 402, 401}));
  EXPECT_TRUE(grid.Rectangle(503, 0, 2).empty());
  // The counts are steps from the start, so 1 and 1 give two hexes in each of two rows. The second
  // row begins one SW step on, at 606, and both rows are listed from their far E end.
  EXPECT_EQ(grid.ParallepipedRectangle(505, DirectionType::E, DirectionType::SW, 1, 1),
            (std::vector<int>{504, 505, 605, 606}));
  EXPECT_EQ(grid.ParallepipedRectangle(505, DirectionType::E, DirectionType::SW, 1, 0), (std::vector<int>{504, 505}));
  EXPECT_TRUE(grid.ParallepipedRectangle(505, DirectionType::E, DirectionType::SW, 0, 3).empty());
}

TEST(HexGridShapes, StepByAirOnlyOntoANeighbour) {
  TestGrid grid(5, 5, 101);
  grid.HexWithNumber(302)->AddTerrain(TerrainType::Hidden);
  LandForce force;
  force.SetHexNumber(303);
  EXPECT_EQ(grid.DestinationHexMovingFromByAir(DirectionType::E, force, true), 302);
  EXPECT_EQ(grid.DestinationHexMovingFromByAir(DirectionType::E, force, false), 303);
  force.SetHexNumber(301);
  // One step E of 301 would be 300, which is no cell, so even with the last argument true the
  // force stays where it is.
  EXPECT_EQ(grid.DestinationHexMovingFromByAir(DirectionType::E, force, true), 301);
}

class HexGridData : public map_test::MapTest {};

TEST_F(HexGridData, InitDataEmptiesThePlayTablesAndTheCostCache) {
  auto grid = std::make_shared<TestGrid>(3, 3, 101);
  grid->_ControlledHexes[101] = "*";
  grid->_LimitedSupplySources["FR101"] = 2;
  grid->_TokenUnits[101] = nullptr;
  grid->landMoveCostCache[{101, 102}] = 5;
  // Hex sides belong to the map and not to a game in play, so this one must outlive InitData while
  // the tables and cached costs go.
  grid->AddHexConnection(101, 102, HexSideType::River);
  grid->InitData();
  EXPECT_TRUE(grid->_ControlledHexes.empty());
  EXPECT_TRUE(grid->_LimitedSupplySources.empty());
  EXPECT_TRUE(grid->_TokenUnits.empty());
  EXPECT_TRUE(grid->landMoveCostCache.empty());
  EXPECT_EQ(grid->GetHexConnection(101, 102), HexSideType::River);
}

TEST_F(HexGridData, RandomLineDirectionComesFromADieRoll) {
  TestGrid grid(5, 5, 101);
  test_support::ScriptRolls({4});  // 4 is W
  EXPECT_EQ(grid.HexFromHexDirectionDistance(303, DirectionType::Random, 1, false), 304);
}

TEST_F(HexGridData, RandomCellIsDrawnFromTheWholeArray) {
  TestGrid grid(3, 3, 101);
  test_support::ScriptRolls({8, 0});
  EXPECT_EQ(grid.Random(), grid.Item(8));
  EXPECT_EQ(grid.Random(), grid.Item(0));
}

}  // namespace
