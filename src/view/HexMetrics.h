// The shape of one drawn hex in the map plane and the hex directions toward an angle.
#pragma once

#include <array>
#include <vector>

#include "infra/Vector.h"
#include "map/HexGridTypes.h"

class IHexCellView;

// A pointy-top hexagon in the x-z plane, +z to the north, corners clockwise from the top.
class HexMetrics {
 public:
  static constexpr float outerRadius = 10.0f;
  static constexpr float innerRadius = outerRadius * 0.866025404f;
  static constexpr float solidFactorProhibited = 0.9f;
  // The corner after the sixth repeats the first, so that the side of NW has a second corner.
  static const std::array<Vector3, 7>& corners();

  // The side in direction d runs from corner d to corner d + 1; a direction outside NE..NW gives the centre.
  static Vector3 GetFirstCorner(HexDirection direction);
  static Vector3 GetSecondCorner(HexDirection direction);
  static Vector3 GetFirstSolidCorner(HexDirection direction) { return GetFirstSolidCorner(direction, SolidFactor()); }
  static Vector3 GetSecondSolidCorner(HexDirection direction) { return GetSecondSolidCorner(direction, SolidFactor()); }
  static Vector3 GetFirstSolidCorner(HexDirection direction, float solidFactor);
  static Vector3 GetSecondSolidCorner(HexDirection direction, float solidFactor);
  // The part of the radius the hexagon's inner area fills; the rest is its border ring.
  static float SolidFactor() { return 0.98f; }

  // The neighbour directions toward an angle in degrees clockwise from north: one, or two on a corner.
  static std::vector<HexDirection> HexDirections4Angle(float angle);
  // Degrees clockwise from north, from -180 to 180, of the step from one position to another.
  static float SignedAngle(const Vector3& from, const Vector3& to);
  static float SignedAngle(const IHexCellView& from, const IHexCellView& to);
};
