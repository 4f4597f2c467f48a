/*
 * Turns the screen's width-to-height ratio into stacks per row: the overloads without a ratio
 * measure the current screen through AspectRatio, then hand over to those that apply the
 * thresholds.
 */
#include "state/ReinforcementRows.h"

#include "engine/Screen.h"

namespace reinforcement_rows {

namespace {
constexpr float kNarrow = 1.5f;
constexpr float kWide = 2.2222223f;
constexpr float kUltraWide = 3.3333333f;
constexpr float kReference = 1.7777778f;
}  // namespace

float AspectRatio() {
  auto screen = engine::Screen::Current();
  // Keeps the division off a zero height; the fallback yields rows of 14 and 10.
  if (screen.height <= 0) return kReference;
  return float(screen.width) / float(screen.height);
}

int LandStacks(float aspectRatio, bool mobile) {
  // Bounds are inclusive and tested widest first: 16:9 gives 14, or 13 on mobile.
  int columns = aspectRatio >= kUltraWide ? 20 : aspectRatio >= kWide ? 17 : aspectRatio <= kNarrow ? 11 : 14;
  return mobile ? columns - 1 : columns;
}

int NavalStacks(float aspectRatio) { return aspectRatio >= kWide ? 11 : aspectRatio <= kNarrow ? 9 : 10; }

int LandStacks(bool mobile) { return LandStacks(AspectRatio(), mobile); }

int NavalStacks() { return NavalStacks(AspectRatio()); }

}  // namespace reinforcement_rows
