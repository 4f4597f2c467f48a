// The shape of one drawn hex and the hex directions toward an angle.
#include "view/HexMetrics.h"

#include <cmath>

#include "map/HexCellView.h"

// Supplies the corner positions of a hex relative to its centre and translates between map
// positions, angles and neighbour directions. The corner getters all read one table of seven
// points, and the solid variants scale those points toward the centre. SignedAngle gives a
// compass-like angle that can be negative, and HexDirections4Angle accepts it as it is because it
// wraps the value first.
const std::array<Vector3, 7>& HexMetrics::corners() {
  static const std::array<Vector3, 7> table = {Vector3(0, 0, outerRadius),
                                               Vector3(innerRadius, 0, 0.5f * outerRadius),
                                               Vector3(innerRadius, 0, -0.5f * outerRadius),
                                               Vector3(0, 0, -outerRadius),
                                               Vector3(-innerRadius, 0, -0.5f * outerRadius),
                                               Vector3(-innerRadius, 0, 0.5f * outerRadius),
                                               Vector3(0, 0, outerRadius)};
  return table;
}

namespace {
// Passing this test also bounds the second corner: direction 5 reads entry 6, the last in the
// table.
bool IsSide(HexDirection direction) { return int(direction) >= 0 && int(direction) <= 5; }
}  // namespace

Vector3 HexMetrics::GetFirstCorner(HexDirection direction) {
  return IsSide(direction) ? corners()[std::size_t(direction)] : Vector3();
}

Vector3 HexMetrics::GetSecondCorner(HexDirection direction) {
  return IsSide(direction) ? corners()[std::size_t(direction) + 1] : Vector3();
}

Vector3 HexMetrics::GetFirstSolidCorner(HexDirection direction, float solidFactor) {
  // Corners are offsets from the centre, so scaling is enough to move them inward: (0, 0, 10) at
  // factor 0.9 becomes (0, 0, 9).
  return GetFirstCorner(direction) * solidFactor;
}

Vector3 HexMetrics::GetSecondSolidCorner(HexDirection direction, float solidFactor) {
  return GetSecondCorner(direction) * solidFactor;
}

std::vector<HexDirection> HexMetrics::HexDirections4Angle(float angle) {
  using D = HexDirection;
  if (!std::isfinite(angle)) return {};
  float a = std::fmod(angle, 360.0f);
  // fmod keeps the sign of its first argument, so -90 stays -90 and becomes 270 here, which yields
  // W.
  if (a < 0) a += 360.0f;
  // Halves go to the even neighbour under the default rounding mode.
  int degrees = int(std::nearbyint(a));
  // Multiples of 60 point at a corner and give both sides that meet there; 59.6 rounds to 60 and
  // gives NE and E, while 59.4 gives NE alone.
  if (degrees == 0) return {D::NW, D::NE};
  if (degrees < 60) return {D::NE};
  if (degrees == 60) return {D::NE, D::E};
  if (degrees < 120) return {D::E};
  if (degrees == 120) return {D::E, D::SE};
  if (degrees < 180) return {D::SE};
  if (degrees == 180) return {D::SE, D::SW};
  if (degrees < 240) return {D::SW};
  if (degrees == 240) return {D::SW, D::W};
  if (degrees < 300) return {D::W};
  if (degrees == 300) return {D::W, D::NW};
  return {D::NW};
}

float HexMetrics::SignedAngle(const Vector3& from, const Vector3& to) {
  Vector3 v = to - from;
  // With x as the first argument, zero lies at +z and angles grow toward +x: a step of (5, 0, 0)
  // gives 90 and (-5, 0, 0) gives -90. Height plays no part, and two equal positions give 0.
  return std::atan2(v.x, v.z) * 57.29578f;
}

float HexMetrics::SignedAngle(const IHexCellView& from, const IHexCellView& to) {
  return SignedAngle(from.localPosition(), to.localPosition());
}
