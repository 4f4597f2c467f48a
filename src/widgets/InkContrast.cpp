/*
 * Works out a luminance for each colour from its clamped, linearised channels, compares two such
 * luminances as a ratio, and searches for the smallest shift of an ink that reaches a wanted
 * ratio.
 */
#include "widgets/InkContrast.h"

#include <algorithm>
#include <cmath>

namespace {

float Linear(float channel) {
  channel = std::clamp(channel, 0.0f, 1.0f);
  return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float RelativeLuminance(const Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

}  // namespace

float ContrastRatio(const Color& a, const Color& b) {
  float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ReadableOn(const Color& ink, const Color& ground, float minimumRatio) {
  if (ContrastRatio(ink, ground) >= minimumRatio) return ink;
  // The two ends are about equally strong at 0.18: white gives 1.05 / 0.23, about 4.57, and black
  // 0.23 / 0.05 = 4.6.
  Color towards = RelativeLuminance(ground) < 0.18f ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
  // The smallest mix that reads, found by halving: the ratio grows with the mix.
  float low = 0, high = 1;
  for (int step = 0; step < 16; ++step) {
    float middle = (low + high) / 2;
    (ContrastRatio(Mix(ink, towards, middle), ground) >= minimumRatio ? high : low) = middle;
  }
  // high is the last mix that passed, or still 1 when none did, which gives plain white or black
  // with the ink's alpha.
  return Mix(ink, towards, high);
}
