// The hex grid in the plane: hex centres and corners, angles between hexes and the hex under a point.
#include <algorithm>
#include <cmath>

#include "map/HexGrid.h"

namespace {
// Far beyond any drawn map; keeps the row and column arithmetic inside int.
constexpr double kMaxPlaneDistance = 1.0e7;
// The strips at the lower and upper edges of a row band, where the points of the next row's
// hexes reach in between the hexes of this row.
constexpr double kLowerStripRatio = 3.4641016;
}  // namespace

int HexGrid::RowRelativeStartingFromEndPoint(int hexNumber) const {
  return numberOfHexesInHeight + FirstRow() - RowFromHex(hexNumber) - 1;
}

int HexGrid::ColumnRelativeStartingFromEndPoint(int hexNumber) const {
  return FirstColumn() + numberOfHexesInWidth - 1 - ColumnFromHex(hexNumber);
}

Vector2 HexGrid::CenterPointFromHex(int hexNumber) const {
  int relativeRow = RowRelativeStartingFromEndPoint(hexNumber);
  float shift = 0;
  if (relativeRow % 2 != 0) {
    if (topology == HexGridTopology::PeakNS_OddRowToTheLeft) shift = -0.5f;
    if (topology == HexGridTopology::PeakNS_OddRowToTheRight) shift = 0.5f;
  }
  return {(float(ColumnRelativeStartingFromEndPoint(hexNumber)) + shift) * HexWidth(),
          float(relativeRow) * HexAverageHeight()};
}

Vector2 HexGrid::NPointFromHexNumber(int hexNumber) const { return CenterPointFromHex(hexNumber) + Vector2(0, 10); }

Vector2 HexGrid::SPointFromHexNumber(int hexNumber) const { return CenterPointFromHex(hexNumber) + Vector2(0, -10); }

Vector2 HexGrid::NWPointFromHexNumber(int hexNumber) const {
  return CenterPointFromHex(hexNumber) + Vector2(-8.660254f, 5);
}

Vector2 HexGrid::NEPointFromHexNumber(int hexNumber) const {
  return CenterPointFromHex(hexNumber) + Vector2(8.660254f, 5);
}

Vector2 HexGrid::SWPointFromHexNumber(int hexNumber) const {
  return CenterPointFromHex(hexNumber) + Vector2(-8.660254f, -5);
}

Vector2 HexGrid::SEPointFromHexNumber(int hexNumber) const {
  return CenterPointFromHex(hexNumber) + Vector2(8.660254f, -5);
}

Vector2 HexGrid::OriginRectnaglePointFromHexNumber(int hexNumber) const {
  return {NWPointFromHexNumber(hexNumber).x, NPointFromHexNumber(hexNumber).y};
}

float HexGrid::InclinaisonAngle(int hexNumber1, int hexNumber2) const {
  if (hexNumber1 == hexNumber2) return 0;
  return MathUtil::InclinaisonAngle(CenterPointFromHex(hexNumber1), CenterPointFromHex(hexNumber2));
}

DirectionType HexGrid::DirectionFromAnd(int hexNumber1, int hexNumber2) const {
  if (hexNumber1 == hexNumber2) return DirectionType::None;
  return MathUtil::DirectionFromTo(CenterPointFromHex(hexNumber1), CenterPointFromHex(hexNumber2));
}

Vector2 HexGrid::StartPoint() const {
  float s = hexOffsetType == HexOffsetType::BottomLeft ? -HexWidth() : HexWidth();
  return {(float(numberOfHexesInWidth) - 0.5f) * s, (float(numberOfHexesInHeight) - 0.5f) * s * 1.7320508f * 0.5f};
}

float HexGrid::RowEastShift(long long e) const {
  // The array row of e (counted from the south) decides; the shifted rows are the odd array rows.
  long long z = static_cast<long long>(numberOfHexesInHeight) - 1 - e;
  if (z % 2 == 0) return 0;
  return topology == HexGridTopology::PeakNS_OddRowToTheLeft ? 0.5f : -0.5f;
}

int HexGrid::HexNumberFromPoint(const Vector2& point) const {
  const double pitch = HexAverageHeight();
  const double width = HexWidth();
  if (pitch == 0) return 0;
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return outOfMapMinimalHex;
  // Distances from the south-west corner, signed so that the map lies on their positive side: a
  // point beyond that corner gives a row or column before the first, off the map.
  Vector2 start = StartPoint();
  double sign = hexOffsetType == HexOffsetType::BottomLeft ? 1.0 : -1.0;
  double dy = std::clamp((double(point.y) - double(start.y)) * sign, -kMaxPlaneDistance, kMaxPlaneDistance);
  double dx = std::clamp((double(point.x) - double(start.x)) * sign, -kMaxPlaneDistance, kMaxPlaneDistance);
  long long e = static_cast<long long>(std::floor(dy / pitch));
  bool knownTopology =
      topology == HexGridTopology::PeakNS_OddRowToTheLeft || topology == HexGridTopology::PeakNS_OddRowToTheRight;
  if (!knownTopology) return int(hexOffset + e * 100);
  double shift = RowEastShift(e);
  long long h = static_cast<long long>(std::floor(dx / width - shift));
  long long candidate = hexOffset + e * 100 + h;
  double inBand = dy - pitch * double(e);
  double strip = pitch / kLowerStripRatio;
  if (inBand >= strip && inBand < pitch - strip) return int(candidate);

  // Near the lower or upper edge of a row band the points of the next row reach in between the
  // hexes of this one; of the candidate and the hexes touching it there, the one whose centre
  // is nearest holds the point, as the hexes are regular.
  auto distance = [&](long long row, double column, double rowShift) {
    double cx = (column + 0.5 + rowShift) * width;
    double cy = (double(row) + 0.5) * pitch;
    return (dx - cx) * (dx - cx) + (dy - cy) * (dy - cy);
  };
  double best = distance(e, double(h), shift);
  long long bestHex = candidate;
  long long otherRow = inBand < strip ? e - 1 : e + 1;
  double otherShift = RowEastShift(otherRow);
  for (double side : {-0.5, 0.5}) {
    double column = double(h) + shift - otherShift + side;
    double d = distance(otherRow, column, otherShift);
    if (d < best) {
      best = d;
      bestHex = hexOffset + otherRow * 100 + std::llround(column);
    }
  }
  return int(bestHex);
}
