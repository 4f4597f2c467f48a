// Fitting an interface panel into the screen's safe area.
#include "widgets/UISafeArea.h"

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"

// Moves a panel's anchors when it reaches into the screen's unsafe margins. Start finds the panel
// and fits it once; Update then repeats Refresh, which passes a changed screen state to
// ApplySafeArea. The move itself is worked out by ComputeChange, which alters nothing, and is then
// applied and sent out as an event.
void UISafeArea::Start() {
  Panel = Object()->GetComponent<PanelRect>();
  if (!Panel) {
    LogUtil::LogMessage("Cannot apply safe area - no panel rectangle on " + Object()->Name(), engine::LogType::Error);
    Object()->Destroy(true);
    return;
  }
  Refresh();
}

void UISafeArea::Refresh() {
  if (!Panel) return;
  auto screen = engine::Screen::Current();
  engine::PixelRect safeArea = GetSafeArea();
  // Changes are added to the current anchors, so without this test an inset that stays the same
  // could move the panel again on each update.
  if (safeArea == LastSafeArea && screen.width == LastScreenWidth && screen.height == LastScreenHeight &&
      screen.orientation == LastOrientation)
    return;
  LastScreenWidth = screen.width;
  LastScreenHeight = screen.height;
  LastOrientation = screen.orientation;
  ApplySafeArea(safeArea);
}

UISafeArea::AnchorChange UISafeArea::ComputeChange(Vector2 anchorMin, Vector2 anchorMax, const engine::PixelRect& r,
                                                   int width, int height) const {
  AnchorChange change;
  // A screen without size has no safe area to keep clear of.
  if (width <= 0 || height <= 0) return change;
  float p = float(safeAreaPercent) / 100.0f;
  float w = float(width), h = float(height);
  float top = r.y + r.height, right = r.x + r.width;
  // With a bottom inset of 100 on a height of 1000 and 60 percent, b is 0.1 * 0.6 = 0.06.
  float b = ignoreSafeArea_Bottom ? 0.0f : (r.y / h) * p;
  float t = ignoreSafeArea_Top ? 1.0f : top / h + (1.0f - top / h) * p;
  float l = ignoreSafeArea_Left ? 0.0f : (r.x / w) * p;
  float q = ignoreSafeArea_Right ? 1.0f : right / w + (1.0f - right / w) * p;

  // An edge already inside its limit gives 0. dB and dL are never negative, dT and dR never
  // positive.
  float dB = anchorMin.y < b ? b - anchorMin.y : 0.0f;
  float dT = anchorMax.y > t ? t - anchorMax.y : 0.0f;
  float dL = anchorMin.x < l ? l - anchorMin.x : 0.0f;
  float dR = anchorMax.x > q ? q - anchorMax.x : 0.0f;
  if (dB == 0 && dT == 0 && dL == 0 && dR == 0) return change;

  switch (behavior) {
    case SafeAreaBehavior::Translate:
      // Both corners get the same sum, which keeps the panel's size: dB 0.06 with dT -0.02 moves
      // it up by 0.04.
      change.minChange = {dL + dR, dB + dT};
      change.maxChange = change.minChange;
      break;
    case SafeAreaBehavior::Shrink:
      // Each edge moves inward by its own overlap, and the opposite edge stays.
      change.minChange = {dL, dB};
      change.maxChange = {dR, dT};
      break;
    case SafeAreaBehavior::Expand:
      change.minChange = {dR, dT};
      change.maxChange = {dL, dB};
      break;
    case SafeAreaBehavior::None:
      return change;
  }
  change.changed = true;
  return change;
}

void UISafeArea::ApplySafeArea(const engine::PixelRect& r) {
  // Stored before the early returns, so that Refresh does not retry a rectangle that needed no
  // change.
  LastSafeArea = r;
  if (!Panel) return;
  auto screen = engine::Screen::Current();
  auto change = ComputeChange(Panel->anchorMin, Panel->anchorMax, r, screen.width, screen.height);
  if (!change.changed) return;
  Panel->anchorMin = Panel->anchorMin + change.minChange;
  Panel->anchorMax = Panel->anchorMax + change.maxChange;
  GE::GetOrCreate<SafeAreaGameEvent>()->SendOffset(change.minChange, change.maxChange);
}
