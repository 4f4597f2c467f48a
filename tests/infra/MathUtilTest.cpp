// Angles and directions between hex centres.
#include <gtest/gtest.h>

#include "infra/MathUtil.h"

namespace {

using D = DirectionType;

// North is positive y, and results to the west are negative: from (2, 2) to (1, 1) the offset is
// (-1, -1), which gives -135. Two equal points give 0, the same as due north. The tolerance covers
// the rounded hex coordinates.
TEST(MathUtilTest, InclinaisonIsMeasuredFromNorthClockwise) {
  struct Case {
    Vector2 from, to;
    float expected;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, 90},          {{0, 0}, {-1, 0}, -90}, {{0, 0}, {0, -1}, 180},
      {{0, 0}, {0, 0}, 0},           {{0, 0}, {0, 5}, 0},    {{2, 2}, {1, 1}, -135},
      {{0, 0}, {8.660254f, 15}, 30}, {{5, 5}, {5, 5}, 0},    {{0, 0}, {-8.660254f, -15}, -150},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(MathUtil::InclinaisonAngle(c.from, c.to), c.expected, 1e-3)
        << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
}

TEST(MathUtilTest, DirectionBetweenCentresMatchesOnlyTheSixLines) {
  struct Case {
    Vector2 to;
    D expected;
  };
  // Neighbouring centres lie 17.320507 apart along a row, or 8.660254 across and 15 up or down.
  // The offset (25.980762, 15) points at 60 degrees, between two lines, and so has no direction.
  const Case cases[] = {
      {{17.320507f, 0}, D::E},   {{8.660254f, 15}, D::NE},   {{25.980762f, 15}, D::None}, {{-17.320507f, 0}, D::W},
      {{8.660254f, -15}, D::SE}, {{-8.660254f, -15}, D::SW}, {{-8.660254f, 15}, D::NW},   {{0, 0}, D::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MathUtil::DirectionFromTo({0, 0}, c.to), c.expected) << c.to.x << ", " << c.to.y;
}

TEST(MathUtilTest, DegreesToDirectionTakesExactAnglesOnly) {
  struct Case {
    int angle;
    D expected;
  };
  // Each line is accepted as a positive angle and as the same angle less 360, such as 30 and -330.
  // One degree off gives None, so callers must round first.
  const Case cases[] = {
      {30, D::NE},   {-330, D::NE}, {90, D::E},     {-270, D::E},  {150, D::SE}, {-210, D::SE},
      {210, D::SW},  {-150, D::SW}, {270, D::W},    {-90, D::W},   {330, D::NW}, {-30, D::NW},
      {31, D::None}, {0, D::None},  {180, D::None}, {60, D::None},
  };
  for (const auto& c : cases) EXPECT_EQ(MathUtil::DegreesToDirection(c.angle), c.expected) << c.angle;
}

TEST(MathUtilTest, PerpendicularDirectionBetweenTheLines) {
  struct Case {
    int angle;
    D expected;
  };
  // The six lines themselves give None; the angles between them share three answers. Negative
  // angles count as 360 more: -45 is 315, which lies between 270 and 330 and gives NE.
  const Case cases[] = {
      {0, D::E},      {29, D::E},      {-29, D::E},    {151, D::E},     {180, D::E},    {209, D::E},
      {-151, D::E},   {-209, D::E},    {31, D::SE},    {45, D::SE},     {89, D::SE},    {211, D::SE},
      {269, D::SE},   {-149, D::SE},   {-91, D::SE},   {-329, D::SE},   {-271, D::SE},  {91, D::NE},
      {149, D::NE},   {271, D::NE},    {329, D::NE},   {-45, D::NE},    {-89, D::NE},   {-31, D::NE},
      {-269, D::NE},  {-211, D::NE},   {30, D::None},  {-30, D::None},  {90, D::None},  {-90, D::None},
      {150, D::None}, {-150, D::None}, {210, D::None}, {-210, D::None}, {270, D::None}, {-270, D::None},
  };
  for (const auto& c : cases) EXPECT_EQ(MathUtil::DegreesToPerpendicularDirection(c.angle), c.expected) << c.angle;
}

TEST(MathUtilTest, DirectionAnglesOnBothScales) {
  struct Case {
    D direction;
    float degrees, middle;
  };
  // The first scale starts at E and the second at north, 90 degrees apart: SW is 120, and 120 + 90
  // = 210, written as -150. Directions outside the hex give 0 and -30, which are also the values
  // of E and NW, so the result can't show that the input was unsuitable.
  const Case cases[] = {
      {D::E, 0, 90},    {D::SE, 60, 150}, {D::SW, 120, -150}, {D::W, 180, -90},  {D::NW, 240, -30},
      {D::NE, 300, 30}, {D::Up, 0, -30},  {D::Left, 0, -30},  {D::None, 0, -30}, {D::Random, 0, -30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtil::DirectionToDegrees(c.direction), c.degrees) << EnumName(c.direction);
    EXPECT_FLOAT_EQ(MathUtil::DirectionToRadian(c.direction), c.degrees * 3.1415927f / 180.0f) << EnumName(c.direction);
    EXPECT_EQ(MathUtil::DirectionToDegrees_Middle(c.direction), c.middle) << EnumName(c.direction);
  }
}

TEST(MathUtilTest, StepsGoRoundBothCycles) {
  const D hexCycle[] = {D::E, D::SE, D::SW, D::W, D::NW, D::NE};
  const D screenCycle[] = {D::Up, D::Right, D::Down, D::Left};
  for (int i = 0; i < 6; ++i) {
    // The remainder closes the ring: after NE at index 5 comes E at index 0. Previous must undo
    // next at each step, and the hex and screen directions never mix.
    EXPECT_EQ(MathUtil::NextDirection(hexCycle[i]), hexCycle[(i + 1) % 6]);
    EXPECT_EQ(MathUtil::PreviousDirection(hexCycle[(i + 1) % 6]), hexCycle[i]);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(MathUtil::NextDirection(screenCycle[i]), screenCycle[(i + 1) % 4]);
    EXPECT_EQ(MathUtil::PreviousDirection(screenCycle[(i + 1) % 4]), screenCycle[i]);
  }
  for (D outside : {D::None, D::Random}) {
    EXPECT_EQ(MathUtil::NextDirection(outside), D::None);
    EXPECT_EQ(MathUtil::PreviousDirection(outside), D::None);
  }
}

TEST(MathUtilTest, DirectionNamesAreSavedAsWritten) {
  EXPECT_EQ(EnumName(D::NE), "NE");
  // The fallback differs from the expected value, so a name that failed to parse could not pass.
  EXPECT_EQ(ParseEnum("Random", D::None), D::Random);
  EXPECT_EQ(int(D::None), 10);
}

}  // namespace
