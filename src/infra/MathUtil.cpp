// Angles and directions between hex centres.
#include "infra/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace {
// The bounds rest on the enum numbering E to NE as 0 to 5; Up, Down, None and the rest fail the
// test, and the two conversions that ask it then give 0.
bool IsHexDirection(DirectionType direction) { return int(direction) >= 0 && int(direction) <= 5; }
}  // namespace

// The arc cosine alone yields 0 to 180 and cannot tell east from west, so the sign comes from
// comparing the x values. From (0, 0) to (1, 0) the cosine is 0 and the angle 90; with the points
// swapped it is -90.
float MathUtil::InclinaisonAngle(const Vector2& center1, const Vector2& center2) {
  double x = double(center2.x) - double(center1.x);
  double y = double(center2.y) - double(center1.y);
  // North is a unit vector, so the product of the two lengths is the vector's own length.
  double length = std::sqrt(x * x + y * y);
  // Guards the division below against coinciding points. Their 0 is also the angle of due north,
  // so the result alone does not tell the two apart.
  if (length < 1e-15) return 0.0f;
  // Rounding can push the quotient just past 1 in size, where acos would return NaN.
  double cosine = std::clamp(y / length, -1.0, 1.0);
  double angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
  if (center1.x > center2.x) angle = -angle;
  return float(angle);
}

DirectionType MathUtil::DirectionFromTo(const Vector2& center1, const Vector2& center2) {
  // Rounding to a whole degree lets centres slightly off a line still match: 29.7 becomes 30 and
  // gives NE, while 29.4 becomes 29 and gives None.
  return DegreesToDirection(int(std::nearbyint(InclinaisonAngle(center1, center2))));
}

// The two labels of each case are one full turn apart. Angles are not reduced first, so 390 gives
// None although it points the same way as 30.
DirectionType MathUtil::DegreesToDirection(int angle) {
  switch (angle) {
    case 30:
    case -330:
      return DirectionType::NE;
    case 90:
    case -270:
      return DirectionType::E;
    case 150:
    case -210:
      return DirectionType::SE;
    case 210:
    case -150:
      return DirectionType::SW;
    case 270:
    case -90:
      return DirectionType::W;
    case 330:
    case -30:
      return DirectionType::NW;
    default:
      return DirectionType::None;
  }
}

DirectionType MathUtil::DegreesToPerpendicularDirection(int angle) {
  auto in = [angle](int low, int high) { return angle >= low && angle <= high; };
  switch (angle) {
    case 30:
    case -30:
    case 90:
    case -90:
    case 150:
    case -150:
    case 210:
    case -210:
    case 270:
    case -270:
      return DirectionType::None;
    default:
      break;
  }
  // Each sector takes the direction at right angles to its middle: 31 to 89 centres on 60, and 60
  // + 90 is 150, SE. Opposite sectors share a result, so 45 and 225 both give SE.
  if (in(31, 89) || in(211, 269) || in(-149, -91) || in(-329, -271)) return DirectionType::SE;
  if (in(91, 149) || in(271, 329) || in(-89, -31) || in(-269, -211)) return DirectionType::NE;
  // -29..29, 151..209 and -209..-151, and anything beyond +-329, which callers never pass.
  return DirectionType::E;
}

// Multiplying works because the enum runs clockwise in steps of 60 degrees: SE is 60, NW is 240.
float MathUtil::DirectionToDegrees(DirectionType direction) {
  return IsHexDirection(direction) ? float(int(direction) * 60) : 0.0f;
}

float MathUtil::DirectionToRadian(DirectionType direction) {
  return IsHexDirection(direction) ? DirectionToDegrees(direction) * 3.1415927f / 180.0f : 0.0f;
}

float MathUtil::DirectionToDegrees_Middle(DirectionType direction) {
  switch (direction) {
    case DirectionType::W:
      return -90.0f;
    case DirectionType::SW:
      return -150.0f;
    case DirectionType::SE:
      return 150.0f;
    case DirectionType::E:
      return 90.0f;
    case DirectionType::NE:
      return 30.0f;
    // Takes NW and also whatever is not a hex direction, so None yields -30 too.
    default:
      return -30.0f;
  }
}

// The hex directions and the four screen directions form two separate rings, and a step never
// crosses from one to the other.
DirectionType MathUtil::NextDirection(DirectionType direction) {
  switch (direction) {
    case DirectionType::E:
      return DirectionType::SE;
    case DirectionType::SE:
      return DirectionType::SW;
    case DirectionType::SW:
      return DirectionType::W;
    case DirectionType::W:
      return DirectionType::NW;
    case DirectionType::NW:
      return DirectionType::NE;
    case DirectionType::NE:
      return DirectionType::E;
    case DirectionType::Up:
      return DirectionType::Right;
    case DirectionType::Right:
      return DirectionType::Down;
    case DirectionType::Down:
      return DirectionType::Left;
    case DirectionType::Left:
      return DirectionType::Up;
    default:
      return DirectionType::None;
  }
}

// Undoes NextDirection for the ten directions of both rings, so a change to either switch needs
// its mirror in the other.
DirectionType MathUtil::PreviousDirection(DirectionType direction) {
  switch (direction) {
    case DirectionType::E:
      return DirectionType::NE;
    case DirectionType::SE:
      return DirectionType::E;
    case DirectionType::SW:
      return DirectionType::SE;
    case DirectionType::W:
      return DirectionType::SW;
    case DirectionType::NW:
      return DirectionType::W;
    case DirectionType::NE:
      return DirectionType::NW;
    case DirectionType::Up:
      return DirectionType::Left;
    case DirectionType::Right:
      return DirectionType::Up;
    case DirectionType::Down:
      return DirectionType::Right;
    case DirectionType::Left:
      return DirectionType::Down;
    default:
      return DirectionType::None;
  }
}
