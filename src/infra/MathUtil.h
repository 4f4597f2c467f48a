// Angles and directions between hex centres, for the distance marks of the map view.
#pragma once

#include "infra/Enum.h"
#include "infra/Vector.h"

// Directions between hex centres; distinct from the neighbour slots of a hex cell.
enum class DirectionType {
  E = 0,
  SE = 1,
  SW = 2,
  W = 3,
  NW = 4,
  NE = 5,
  Up = 6,
  Right = 7,
  Down = 8,
  Left = 9,
  None = 10,
  Random = 11
};
PELLMOOR_ENUM_NAMES(DirectionType, E, SE, SW, W, NW, NE, Up, Right, Down, Left, None, Random);

// Angles are in degrees from north (the map plane's up vector (0, 1)), positive clockwise, so the
// six neighbouring hex centres lie at 30 (NE), 90 (E), 150 (SE), -150 (SW), -90 (W) and -30 (NW).
class MathUtil {
 public:
  // The angle between north and the vector from center1 to center2, in -180..180; 0 for one point.
  static float InclinaisonAngle(const Vector2& center1, const Vector2& center2);
  // The hex direction when center2 lies exactly on one of the six lines from center1, else None.
  static DirectionType DirectionFromTo(const Vector2& center1, const Vector2& center2);
  // Exact whole-degree angles only: 30 or -330 NE, 90 or -270 E, and so on; None otherwise.
  static DirectionType DegreesToDirection(int angle);
  // The direction of the mark drawn between two direction lines; None on the lines themselves.
  static DirectionType DegreesToPerpendicularDirection(int angle);
  // The six hex directions on a scale with E at 0 (not the north-based scale above); 0 otherwise.
  static float DirectionToDegrees(DirectionType direction);
  static float DirectionToRadian(DirectionType direction);
  // The angle of the middle of that side of a hex, on the north-based scale.
  static float DirectionToDegrees_Middle(DirectionType direction);
  // Clockwise: E, SE, SW, W, NW, NE, and Up, Right, Down, Left; None and Random give None.
  static DirectionType NextDirection(DirectionType direction);
  static DirectionType PreviousDirection(DirectionType direction);
};
