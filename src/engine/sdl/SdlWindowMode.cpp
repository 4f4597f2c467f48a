// Window modes and frame pacing through SDL.
#include "engine/sdl/SdlWindowMode.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/PlatformLog.h"
#include "engine/WindowMode.h"

namespace engine {

namespace {

// Where the window may lie on its display: the usable part (without task bars), else the whole display.
SDL_Rect UsableBounds(int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) return usable;
  if (SDL_GetDisplayBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) return usable;
  return SDL_Rect{0, 0, 0, 0};
}

// A window of that size, cut to the display and placed in its middle, so that no edge runs off it.
void PlaceWindowOnItsDisplay(SDL_Window* window, int display, int width, int height) {
  SDL_Rect usable = UsableBounds(display);
  if (usable.w > 0 && usable.h > 0) {
    width = std::min(width, usable.w);
    height = std::min(height, usable.h);
  }
  SDL_SetWindowSize(window, width, height);
  // The size SDL settled on, which a window manager may have cut further.
  SDL_GetWindowSize(window, &width, &height);
  if (usable.w > 0 && usable.h > 0)
    SDL_SetWindowPosition(window, usable.x + std::max(0, (usable.w - width) / 2),
                          usable.y + std::max(0, (usable.h - height) / 2));
}

bool LeaveFullScreen(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) return true;
  if (SDL_SetWindowFullscreen(window, 0) == 0) return true;
  PlatformLog::Warning(std::string("The window could not leave full screen: ") + SDL_GetError());
  return false;
}

}  // namespace

bool ApplySdlWindowMode(SDL_Window* window, const WindowMode& mode) {
  if (!window) return false;
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  // A settings file edited by hand may hold any size; a window never grows past the screen it is on.
  int width = std::max(1, mode.width);
  int height = std::max(1, mode.height);
  if (mode.fullScreen) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    wanted.refresh_rate = std::max(0, mode.refreshRate);
    SDL_DisplayMode chosen{};
    // A display smaller than the size asked for has no mode that large: full screen then takes the
    // display as it is, so that the window and the layout are the screen's size.
    bool found = SDL_GetClosestDisplayMode(display, &wanted, &chosen) != nullptr ||
                 SDL_GetDesktopDisplayMode(display, &chosen) == 0;
    if (found) {
      // The window's own size follows, so that where full screen is refused it still fits the display.
      PlaceWindowOnItsDisplay(window, display, chosen.w, chosen.h);
      if (SDL_SetWindowDisplayMode(window, &chosen) != 0)
        PlatformLog::Warning(std::string("The display mode could not be set: ") + SDL_GetError());
    }
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) return true;
    PlatformLog::Warning(std::string("The window could not go full screen, it opens in a window that fits the "
                                     "display: ") +
                         SDL_GetError());
    PlaceWindowOnItsDisplay(window, display, width, height);
    return false;
  }
  if (!LeaveFullScreen(window)) return false;
  PlaceWindowOnItsDisplay(window, display, width, height);
  return true;
}

void InstallSdlWindowMode(SDL_Window* window) {
  // By id: a window closed later is found missing instead of being used after it was freed.
  Uint32 windowId = SDL_GetWindowID(window);
  WindowModes::SetApplier([windowId](const WindowMode& mode) {
    if (SDL_Window* current = SDL_GetWindowFromID(windowId)) ApplySdlWindowMode(current, mode);
  });
  // The engine runs copies of its draw callbacks: the time of the next frame lives outside them.
  auto next = std::make_shared<Uint64>(0);
  Engine::Instance().AddDrawCallback([next] {
    int rate = WindowModes::TargetFrameRate();
    Uint64 now = SDL_GetPerformanceCounter();
    if (rate <= 0) {
      *next = now;
      return;
    }
    Uint64 frequency = SDL_GetPerformanceFrequency();
    if (*next > now) {
      // Rounded up: waking a little late keeps the rate, waking early would exceed it.
      SDL_Delay(Uint32(((*next - now) * 1000 + frequency - 1) / frequency));
      now = SDL_GetPerformanceCounter();
    }
    // After a long frame the next one is timed from now rather than hurrying to catch up.
    *next = std::max(*next, now) + frequency / Uint64(rate);
  });
}

}  // namespace engine
