// Screen facts and web pages through SDL.
#include "engine/sdl/SdlScreen.h"

#include <SDL.h>

#include "engine/PlatformLog.h"
#include "engine/Screen.h"

namespace engine {

void InstallSdlScreen(SDL_Window* window) {
  // By id: a window closed later is found missing instead of being read after it was freed.
  Uint32 windowId = SDL_GetWindowID(window);
  Screen::SetProvider([windowId] {
    ScreenInfo info;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return info;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    info.width = width;
    info.height = height;
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) info.dpi = dpi;
    info.orientation = width < height ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    info.safeArea = PixelRect{0, 0, float(width), float(height)};
    return info;
  });
  Screen::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    PlatformLog::Warning("The browser could not open " + url + ": " + SDL_GetError());
    return false;
  });
}

}  // namespace engine
