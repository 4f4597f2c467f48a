// The back end without a window.
#include "engine/headless/Headless.h"

#include <memory>

#include "engine/Input.h"
#include "engine/Screen.h"

namespace engine {

// Runs frames on a simulated clock: each pump adds a fixed step and delivers scripted input, and
// each draw keeps the collected items for the caller to read.
bool HeadlessBackend::PumpEvents() {
  now_ += frameSeconds_;
  ScriptedInput::Deliver();
  return true;
}

void HeadlessBackend::Draw() {
  Camera& camera = MainCamera();
  ScreenInfo screen = Screen::Current();
  camera.width = screen.width;
  camera.height = screen.height;
  lastFrame_ = CollectFrame(camera);
  Engine::Instance().RunDrawCallbacks();
}

void Headless::Install(double frameSeconds) {
  // A headless back end already in place keeps its clock and frame time; any other kind is
  // replaced.
  if (dynamic_cast<HeadlessBackend*>(Engine::Instance().GetBackend())) return;
  Engine::Instance().SetBackend(std::make_unique<HeadlessBackend>(frameSeconds));
}

void Headless::Step(int frames) {
  if (!Engine::Instance().GetBackend()) Install();
  for (int i = 0; i < frames; ++i) Engine::Instance().Step();
}

const std::vector<DrawItem>& Headless::LastFrame() {
  // Static, so the returned reference outlives the call.
  static const std::vector<DrawItem> none;
  auto* backend = dynamic_cast<HeadlessBackend*>(Engine::Instance().GetBackend());
  return backend ? backend->LastFrame() : none;
}

}  // namespace engine
