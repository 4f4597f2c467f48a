// Screen shape and device class: resolution class, aspect ratios, phone or tablet, counter scale.
#pragma once

#include <optional>

#include "infra/Enum.h"
#include "infra/Vector.h"
#include "widgets/FontAdapter.h"

enum class ScreenResolutionSize { XS = 0, S = 1, M = 2, L = 3 };
PELLMOOR_ENUM_NAMES(ScreenResolutionSize, XS, S, M, L);

enum class DeviceScreenType { Tablet = 0, Phone = 1, Desktop = 2 };
PELLMOOR_ENUM_NAMES(DeviceScreenType, Tablet, Phone, Desktop);

class ScreenUtil {
 public:
  // This build runs in a desktop window: the phone and tablet layouts are never taken, and the
  // window mode of the settings is applied. Tests may take the mobile answers, so that the phone
  // and tablet branches stay tested.
  static bool IsMobile() { return MobileOverride(); }
  static void SetMobileForTests(bool mobile) { MobileOverride() = mobile; }
  // From the screen width recorded in the user settings.
  static ScreenResolutionSize ResolutionSize();
  static ScreenResolutionSize ResolutionSize(int screenWidth);
  static constexpr float ReferenceRatio() { return 1.7777778f; }
  // Width over height of the screen; the reference ratio for a screen without height.
  static float AspectRatio();
  static bool IsNarrowScreen() { return IsNarrowScreen(AspectRatio()); }
  static bool IsWideScreen() { return IsWideScreen(AspectRatio()); }
  static bool IsUltraWideScreen() { return IsUltraWideScreen(AspectRatio()); }
  static bool IsNarrowScreen(float aspectRatio) { return aspectRatio <= 1.5f; }
  static bool IsWideScreen(float aspectRatio) { return aspectRatio >= 2.2222223f; }
  static bool IsUltraWideScreen(float aspectRatio) { return aspectRatio >= 3.3333333f; }
  // Desktop outside mobile devices; on them, by the screen's physical size.
  static DeviceScreenType GetDeviceType();
  // A phone up to a diagonal of 6.5 inches, else a tablet unless the screen is twice as long
  // as it is wide.
  static DeviceScreenType GetDeviceType(int width, int height, float dpi);
  static float MapPieceIncreaseRatio() { return MapPieceIncreaseRatio(GetDeviceType()); }
  static float MapPieceIncreaseRatio(DeviceScreenType type);
  static MobileSizeIncreaseType GetMobileSizeIncreaseType() { return GetMobileSizeIncreaseType(GetDeviceType()); }
  static MobileSizeIncreaseType GetMobileSizeIncreaseType(DeviceScreenType type);
  // Whether the pointer lies in the rectangle of those anchors on the screen, `width` pixels wide
  // when given (else as wide as the anchors); the left and bottom edges count, the others not.
  static bool IsMousePositionInAnchors(Vector2 anchorMin, Vector2 anchorMax, std::optional<float> width = {});
  // Whether the point lies on the screen, edges included.
  static bool IsInScreen(Vector2 mousePos);
  // Where the ray of the map camera through the screen point meets the horizontal plane through
  // planePoint; none when it runs parallel to it, meets it behind the camera, or no map camera exists.
  static std::optional<Vector3> HitPointFromScreenHit(Vector2 point, Vector3 planePoint = {});
  // Whether the pointer's ray meets the horizontal plane through planePoint.
  static bool IsMouseOverTransform(Vector3 planePoint = {});

 private:
  static bool& MobileOverride() {
    static bool mobile = false;
    return mobile;
  }
};
