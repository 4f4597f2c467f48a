// Screen shape and device class.
#include "widgets/ScreenUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "persistence/UserData.h"

ScreenResolutionSize ScreenUtil::ResolutionSize() { return ResolutionSize(UD::shared()->screenWidth); }

// The bounds belong to the middle classes: 999 is XS, 1000 is S, 1900 and 2600 are both M, and
// 2601 is L.
ScreenResolutionSize ScreenUtil::ResolutionSize(int screenWidth) {
  if (screenWidth < 1000) return ScreenResolutionSize::XS;
  if (screenWidth < 1900) return ScreenResolutionSize::S;
  if (screenWidth > 2600) return ScreenResolutionSize::L;
  return ScreenResolutionSize::M;
}

float ScreenUtil::AspectRatio() {
  auto screen = engine::Screen::Current();
  // A window minimised to nothing has no shape; the reference keeps the layouts as designed.
  if (screen.height <= 0) return ReferenceRatio();
  return float(screen.width) / float(screen.height);
}

DeviceScreenType ScreenUtil::GetDeviceType() {
  // A monitor measured like a handset would get the phone layouts on an ultra-wide desk.
  if (!IsMobile()) return DeviceScreenType::Desktop;
  auto screen = engine::Screen::Current();
  return GetDeviceType(screen.width, screen.height, screen.dpi);
}

DeviceScreenType ScreenUtil::GetDeviceType(int width, int height, float dpi) {
  // Without a usable dpi the physical size is unknown and the shape alone decides. With one, 2340
  // x 1080 at 400 dpi measures 5.85 by 2.7 inches, a diagonal of about 6.4, hence a phone.
  if (dpi > 0) {
    float diagonal = std::sqrt(std::pow(float(width) / dpi, 2.0f) + std::pow(float(height) / dpi, 2.0f));
    if (diagonal <= 6.5f) return DeviceScreenType::Phone;
  }
  int longSide = std::max(width, height);
  int shortSide = std::min(width, height);
  // The zero test comes first to keep the division valid. The division is on integers, so 1999 x
  // 1000 gives 1 and is a tablet, while 2000 x 1000 gives 2 and is a phone.
  if (shortSide == 0 || longSide / shortSide < 2) return DeviceScreenType::Tablet;
  return DeviceScreenType::Phone;
}

float ScreenUtil::MapPieceIncreaseRatio(DeviceScreenType type) {
  switch (type) {
    case DeviceScreenType::Phone:
      return 1.33f;
    case DeviceScreenType::Tablet:
      return 1.1f;
    case DeviceScreenType::Desktop:
      break;
  }
  // Desktop leaves the switch to arrive here, with pieces at their designed size.
  return 1.0f;
}

MobileSizeIncreaseType ScreenUtil::GetMobileSizeIncreaseType(DeviceScreenType type) {
  return type == DeviceScreenType::Desktop ? MobileSizeIncreaseType::None : MobileSizeIncreaseType::S;
}

bool ScreenUtil::IsMousePositionInAnchors(Vector2 anchorMin, Vector2 anchorMax, std::optional<float> width) {
  auto screen = engine::Screen::Current();
  float w = float(screen.width), h = float(screen.height);
  engine::Vec2 at = engine::Input::MousePosition();
  float x0 = anchorMin.x * w, y0 = anchorMin.y * h;
  // A given width replaces only the horizontal extent; the left edge still comes from anchorMin.
  // On a screen 1920 wide, anchors 0.25 to 0.75 cover x from 480 up to 1440, and with a width of
  // 200 up to 680.
  float across = width ? *width : (anchorMax.x - anchorMin.x) * w;
  return at.x >= x0 && at.x < x0 + across && at.y >= y0 && at.y < y0 + (anchorMax.y - anchorMin.y) * h;
}

bool ScreenUtil::IsInScreen(Vector2 mousePos) {
  auto screen = engine::Screen::Current();
  // The far edges count here, so x = 1920 is on a screen 1920 wide, although
  // IsMousePositionInAnchors would reject it for anchors spanning the whole screen.
  return mousePos.x >= 0 && mousePos.x <= float(screen.width) && mousePos.y >= 0 && mousePos.y <= float(screen.height);
}
