// The screen the game runs on: size, dots per inch, orientation and safe area, and opening web pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation {
  AutoRotation = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4
};

// A rectangle in pixels, from the bottom-left corner of the screen.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct ScreenInfo {
  int width = 1920;
  int height = 1080;
  float dpi = 96;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  // The part of the screen not covered by notches and rounded corners; a desktop window has none.
  PixelRect safeArea{0, 0, 1920, 1080};
};

class Screen {
 public:
  // What the back end reports now; fixed values (1920 x 1080 at 96 dpi) without a window.
  static ScreenInfo Current();
  // The back end's source of screen facts; an empty function goes back to the fixed values.
  static void SetProvider(std::function<ScreenInfo()> provider);
  // Fixed values for tests.
  static void SetForTests(const ScreenInfo& info);

  // Has the system open the address; false when it cannot. Without a window it records the
  // address only (see OpenedUrls).
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  static const std::vector<std::string>& OpenedUrls();
  static void ResetForTests();
};

}  // namespace engine
