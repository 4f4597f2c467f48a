// Applies the game's window-mode requests to an SDL window and holds the frame loop to the target frame rate.
#pragma once

struct SDL_Window;

namespace engine {

struct WindowMode;

// From now on every requested mode is applied to the window, and each drawn frame waits out the
// rest of its share of a second at the target frame rate.
void InstallSdlWindowMode(SDL_Window* window);

// Sets the window to the mode: full screen at the display mode closest to the size and rate
// asked for, or a window of that size that fits the display. False (and a log line) when SDL
// refuses.
bool ApplySdlWindowMode(SDL_Window* window, const WindowMode& mode);

}  // namespace engine
