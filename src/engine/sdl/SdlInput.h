// The SDL feed of the engine's input layer.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

enum class KeyCode;

// Hands one window event to the input layer, in screen pixels from the window's bottom-left corner.
void FeedSdlInput(const SDL_Event& event, SDL_Window* window);
// The engine's key for an SDL key code; None for keys the game does not read.
KeyCode KeyFromSdl(int sdlKey);

}  // namespace engine
