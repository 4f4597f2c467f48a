// Tests of the grid geometry on the layout of the map of Europe: centres, corners, angles, the hex under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "map/HexGrid.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::EuropeSizedGrid;

void ExpectPoint(const Vector2& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, y, 1e-3) << "y";
}

TEST(GridGeometry, CentrePointsCountFromTheNorthEastCorner) {
  auto grid = EuropeSizedGrid();
  // 5357 is column 57 of row 53, so its centre is the origin. 101 lies 56 columns and 52 rows
  // away: 56 * 17.320507 = 969.9484 and 52 * 15 = 780.
  ExpectPoint(grid->CenterPointFromHex(5357), 0, 0);
  ExpectPoint(grid->CenterPointFromHex(101), 969.9484f, 779.99995f);
  // 5256 is one column and one row from the corner, but row 52 is shifted by half a width, which
  // leaves 1 - 0.5 = 0.5 widths in x.
  ExpectPoint(grid->CenterPointFromHexNumber(5256), 0.5f * 17.320507f, 14.999999f);
  EXPECT_EQ(grid->RowRelativeStartingFromEndPoint(5357), 0);
  EXPECT_EQ(grid->RowRelativeStartingFromEndPoint(101), 52);
  EXPECT_EQ(grid->ColumnRelativeStartingFromEndPoint(101), 56);
}

TEST(GridGeometry, OddRowsShiftTheOtherWayWithTheOtherTopology) {
  map_test::TestGrid grid(57, 53, 101, HexOffsetType::BottomLeft, HexGridTopology::PeakNS_OddRowToTheRight);
  // Here the shift of row 52 adds to the one column of distance, 1 + 0.5 = 1.5 widths, while row
  // 53 stays put.
  ExpectPoint(grid.CenterPointFromHex(5256), 1.5f * 17.320507f, 14.999999f);
  ExpectPoint(grid.CenterPointFromHex(5357), 0, 0);
}

TEST(GridGeometry, CornersAreFixedOffsetsFromTheCentre) {
  auto grid = EuropeSizedGrid();
  Vector2 c = grid->CenterPointFromHex(2516);
  ExpectPoint(grid->NPointFromHexNumber(2516), c.x, c.y + 10);
  ExpectPoint(grid->SPointFromHexNumber(2516), c.x, c.y - 10);
  ExpectPoint(grid->NWPointFromHexNumber(2516), c.x - 8.660254f, c.y + 5);
  ExpectPoint(grid->NEPointFromHexNumber(2516), c.x + 8.660254f, c.y + 5);
  ExpectPoint(grid->SWPointFromHexNumber(2516), c.x - 8.660254f, c.y - 5);
  ExpectPoint(grid->SEPointFromHexNumber(2516), c.x + 8.660254f, c.y - 5);
  ExpectPoint(grid->OriginRectnaglePointFromHexNumber(2516), c.x - 8.660254f, c.y + 10);
}

TEST(GridGeometry, AnglesAndDirectionsBetweenCentrePoints) {
  auto grid = EuropeSizedGrid();
  EXPECT_EQ(grid->InclinaisonAngle(2516, 2516), 0);
  EXPECT_EQ(grid->DirectionFromAnd(2516, 2516), DirectionType::None);
  // The centre-point frame grows westward and southward, so the hex of the next column lies at -90.
  EXPECT_NEAR(grid->InclinaisonAngle(2516, 2517), -90, 1e-3);
  EXPECT_EQ(grid->DirectionFromAnd(2516, 2517), DirectionType::W);
  // From 2516 to 2616 the centre moves by (-8.66, -15), which is -150 measured from the y axis. It
  // is named SW, whereas the neighbour slot that holds 2616 is called NE, so the two must not be
  // mixed.
  EXPECT_NEAR(grid->InclinaisonAngle(2516, 2616), -150, 1e-3);
  EXPECT_EQ(grid->DirectionFromAnd(2516, 2616), DirectionType::SW);
  EXPECT_EQ(grid->DirectionFromAnd(2516, 2718), DirectionType::None);
}

TEST(GridGeometry, StartPointIsHalfAHexBeyondTheSouthWestCorner) {
  auto grid = EuropeSizedGrid();
  // The corner hex is 101, drawn at (-969.95, -780); half a width, 8.66, and half a row spacing,
  // 7.5, go beyond it.
  ExpectPoint(grid->StartPoint(), -978.60864f, -787.49994f);
  grid->hexOffsetType = HexOffsetType::TopRight;
  ExpectPoint(grid->StartPoint(), 978.60864f, 787.49994f);
}

TEST(GridGeometry, WorkedPointExamples) {
  auto grid = EuropeSizedGrid();
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-710.1408f, -420)), 2516);
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-770.7626f, -315)), 3212);
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-969.9484f, -780)), 101);
  // Of a Vector3 the x and z are read; y, here 3, plays no part.
  EXPECT_EQ(grid->HexNumberFromPoint(Vector3(-710.1408f, 3, -420)), 2516);
}

TEST(GridGeometry, PointBetweenTheUpperSidesOfAHexIsInTheHexOfTheRowAbove) {
  auto grid = EuropeSizedGrid();
  // 2516 is drawn at (-710.1408, -420); this point lies above its north-east side, in 2616.
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-702.1408f, -412.6f)), 2616);
  // At 8 to the right of the centre the north-east side is 5.38 above it, so 4.4 is inside. The
  // 7.4 of the point before is outside, though still less than half the row spacing of 7.5:
  // rounding y alone would give the wrong row.
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-702.1408f, -415.6f)), 2516);
  // Below its south-west side, in 2415.
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(-718.1408f, -427.4f)), 2415);
}

TEST(GridGeometry, EveryCellIsDrawnAtTheNegativeOfItsCentreAndFoundThere) {
  auto grid = EuropeSizedGrid();
  for (int i = 0; i < grid->hexCount(); ++i) {
    auto cell = grid->Item(i);
    Vector2 centre = grid->CenterPointFromHex(cell->hexNumber);
    // Centre points run opposite to the map plane, so the drawn place is the centre point with
    // both signs turned, z taking the part of y. The same turn is needed before looking up the
    // hex.
    Vector3 drawn = cell->coordinates.ToViewPos(grid->hexOffsetType, grid->topology);
    ASSERT_NEAR(drawn.x, -centre.x, 1e-3) << cell->hexNumber;
    ASSERT_NEAR(drawn.z, -centre.y, 1e-2) << cell->hexNumber;
    ASSERT_EQ(grid->HexNumberFromPoint(Vector2(-centre.x, -centre.y)), cell->hexNumber);
  }
}

TEST(GridGeometry, PointsBeyondTheSouthWestCornerAreOffTheMap) {
  auto grid = EuropeSizedGrid();
  Vector2 start = grid->StartPoint();
  int west = grid->HexNumberFromPoint(Vector2(start.x - 30, -420));
  int south = grid->HexNumberFromPoint(Vector2(-710.1408f, start.y - 30));
  int north = grid->HexNumberFromPoint(Vector2(-710.1408f, 40));
  EXPECT_FALSE(grid->IsHexOnMap(west)) << west;
  EXPECT_FALSE(grid->IsHexOnMap(south)) << south;
  EXPECT_FALSE(grid->IsHexOnMap(north)) << north;
  EXPECT_EQ(grid->HexWithNumber(west), nullptr);
  EXPECT_EQ(grid->HexWithNumber(south), nullptr);
}

TEST(GridGeometry, PointsThatAreNotNumbersGiveTheNoHexValue) {
  auto grid = EuropeSizedGrid();
  grid->outOfMapMinimalHex = -200;
  float nan = std::numeric_limits<float>::quiet_NaN();
  float infinite = std::numeric_limits<float>::infinity();
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(nan, 0)), -200);
  EXPECT_EQ(grid->HexNumberFromPoint(Vector2(0, infinite)), -200);
  // -1e30 is finite but far beyond the range of int, where a plain conversion is undefined. The
  // result need not be the no-hex value, just a number off the map.
  EXPECT_FALSE(grid->IsHexOnMap(grid->HexNumberFromPoint(Vector2(-1e30f, -1e30f))));
}

}  // namespace
