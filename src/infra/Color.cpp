// An RGBA colour with float channels from 0 to 1.
#include "infra/Color.h"

#include <cmath>

namespace {
int Channel(float value) {
  // Written as a negation so that NaN, for which every comparison is false, also gives 0.
  if (!(value > 0)) return 0;
  if (value >= 1) return 255;
  return int(std::lround(value * 255.0f));
}
}  // namespace

std::string ColorToHexRGBA(const Color& color) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (float channel : {color.r, color.g, color.b, color.a}) {
    int v = Channel(channel);
    // Channel keeps v within 0 to 255, so both indexes stay below 16: 0.5 becomes 128, written
    // "80".
    out += digits[v >> 4];
    out += digits[v & 15];
  }
  return out;
}
