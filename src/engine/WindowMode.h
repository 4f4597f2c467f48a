// What the game asks of its window (size, full screen, refresh rate) and how many frames a second it wants.
#pragma once

#include <functional>
#include <vector>

namespace engine {

struct WindowMode {
  int width = 1920;
  int height = 1080;
  bool fullScreen = true;
  // Hertz; 0 leaves the display's own rate.
  int refreshRate = 0;
  bool operator==(const WindowMode&) const = default;
};

class WindowModes {
 public:
  // Hands the mode to the back end's window; without a window it is only recorded (see Requested).
  static void Request(const WindowMode& mode);
  // Every mode asked for since the last reset, oldest first.
  static const std::vector<WindowMode>& Requested();
  // The back end that applies a mode to its window; an empty function goes back to recording only.
  static void SetApplier(std::function<void(const WindowMode&)> applier);

  // Frames a second the frame loop should hold; 0 lets it run as fast as the back end draws.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  static void ResetForTests();
};

}  // namespace engine
