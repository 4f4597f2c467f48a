// Screen facts and web pages through SDL: the window's size, the display's dots per inch, the system browser.
#pragma once

struct SDL_Window;

namespace engine {

// Makes the engine's screen follow the window and open addresses with the system's browser.
void InstallSdlScreen(SDL_Window* window);

}  // namespace engine
