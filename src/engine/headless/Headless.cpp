// The back end without a window.
#include "engine/headless/Headless.h"

#include <memory>

namespace engine {

bool HeadlessBackend::PumpEvents() {
  now_ += frameSeconds_;
  return true;
}

void HeadlessBackend::Draw() { Engine::Instance().RunDrawCallbacks(); }

void Headless::Install(double frameSeconds) {
  if (dynamic_cast<HeadlessBackend*>(Engine::Instance().GetBackend())) return;
  Engine::Instance().SetBackend(std::make_unique<HeadlessBackend>(frameSeconds));
}

void Headless::Step(int frames) {
  if (!Engine::Instance().GetBackend()) Install();
  for (int i = 0; i < frames; ++i) Engine::Instance().Step();
}

}  // namespace engine
