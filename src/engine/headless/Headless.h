// The back end without a window: frames are stepped by the caller at a fixed rate.
#pragma once

#include <vector>

#include "engine/Drawing.h"
#include "engine/Engine.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
  bool PumpEvents() override;
  double Now() override { return now_; }
  // Records the frame's items with the main camera, sized to the screen, then runs the draw callbacks.
  void Draw() override;
  // The items of the last frame drawn.
  const std::vector<DrawItem>& LastFrame() const { return lastFrame_; }

 private:
  std::vector<DrawItem> lastFrame_;
  double frameSeconds_;
  double now_ = 0;
};

class Headless {
 public:
  // Installs the headless back end on the engine (done once; later calls keep it).
  static void Install(double frameSeconds = 1.0 / 60.0);
  // Steps `frames` frames; installs the headless back end when none is set.
  static void Step(int frames = 1);
  // The items the headless back end recorded in its last frame; empty under another back end.
  static const std::vector<DrawItem>& LastFrame();
};

}  // namespace engine
