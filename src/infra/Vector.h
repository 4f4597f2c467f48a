// Small float point/vector value types for map positions and directions.
#pragma once

// Plain values in two and three dimensions, whose arithmetic works component by component and
// returns a new vector, leaving the operands untouched. Default construction gives the zero
// vector. Equality compares the floats exactly, without tolerance, so results reached by different
// calculations may differ in their last bits and compare unequal.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  bool operator==(const Vector2&) const = default;

  constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
};

// Lets the factor stand on the left too, with the same result as the member operator.
constexpr Vector2 operator*(float factor, const Vector2& vector) { return vector * factor; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  bool operator==(const Vector3&) const = default;

  constexpr Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

constexpr Vector3 operator*(float factor, const Vector3& vector) { return vector * factor; }
