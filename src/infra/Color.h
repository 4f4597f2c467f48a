// An RGBA colour with float channels from 0 to 1.
#pragma once

#include <string>

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  bool operator==(const Color&) const = default;
};

// Eight upper-case hexadecimal digits RRGGBBAA.
std::string ColorToHexRGBA(const Color& color);
