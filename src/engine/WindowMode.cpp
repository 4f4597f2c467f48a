// The window-mode requests of the game and its target frame rate.
#include "engine/WindowMode.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
  std::vector<WindowMode> requested;
  std::function<void(const WindowMode&)> applier;
  int targetFrameRate = 0;
};

State& Current() {
  static State state;
  return state;
}
}  // namespace

void WindowModes::Request(const WindowMode& mode) {
  // A busy player can change the mode many times; the record only needs to show the last ones.
  constexpr std::size_t kept = 64;
  auto& state = Current();
  if (state.requested.size() == kept) state.requested.erase(state.requested.begin());
  state.requested.push_back(mode);
  if (state.applier) state.applier(mode);
}

const std::vector<WindowMode>& WindowModes::Requested() { return Current().requested; }

void WindowModes::SetApplier(std::function<void(const WindowMode&)> applier) { Current().applier = std::move(applier); }

void WindowModes::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = std::max(0, framesPerSecond); }

int WindowModes::TargetFrameRate() { return Current().targetFrameRate; }

void WindowModes::ResetForTests() { Current() = State{}; }

}  // namespace engine
