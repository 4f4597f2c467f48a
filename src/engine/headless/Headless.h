// The back end without a window: frames are stepped by the caller at a fixed rate.
#pragma once

#include "engine/Engine.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
  bool PumpEvents() override;
  double Now() override { return now_; }
  void Draw() override;

 private:
  double frameSeconds_;
  double now_ = 0;
};

class Headless {
 public:
  // Installs the headless back end on the engine (done once; later calls keep it).
  static void Install(double frameSeconds = 1.0 / 60.0);
  // Steps `frames` frames; installs the headless back end when none is set.
  static void Step(int frames = 1);
};

}  // namespace engine
