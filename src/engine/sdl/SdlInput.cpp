// The SDL feed of the engine's input layer.
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Input.h"

namespace engine {
namespace {

// The top row of pixels is height - 1, so that a pointer there lies inside the upper edge zone.
Vec2 FromWindow(SDL_Window* window, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // In a window 600 high, y 0 becomes 599 and y 599 becomes 0.
  return {float(x), float(height - 1 - y)};
}

// SDL gives a finger's place as fractions of the window measured from its top-left corner, so they
// are scaled by the window's size and y is turned over: in an 800 by 600 window (0.25, 0.25)
// becomes (200, 450). Unlike a mouse row, a touch at the very top gives the full height, not
// height - 1.
Vec2 FromTouch(SDL_Window* window, float x, float y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {x * float(width), (1.0f - y) * float(height)};
}

// SDL counts buttons from 1 (left, middle, right); the game from 0 (left, right, middle).
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Side buttons end here, and FeedSdlInput puts the -1 into the event as it is.
      return -1;
  }
}

}  // namespace

KeyCode KeyFromSdl(int sdlKey) {
  // The three ranges are mapped by offset, SDLK_c to A + 2 for instance, so KeyCode must keep its
  // letters, digits and function keys in SDL's consecutive order.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return KeyCode(int(KeyCode::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (sdlKey - SDLK_0));
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (sdlKey - SDLK_F1));
  switch (sdlKey) {
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_PLUS:
      return KeyCode::Plus;
    case SDLK_MINUS:
      return KeyCode::Minus;
    // On a US layout the plus key reports SDLK_EQUALS even with shift held, since key codes ignore
    // modifiers; the keypad's signs have codes of their own.
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      return KeyCode::None;
  }
}

void FeedSdlInput(const SDL_Event& event, SDL_Window* window) {
  // Without a window nothing is fed, not even keys, which need no size to be converted.
  if (!window) return;
  switch (event.type) {
    case SDL_KEYDOWN:
      // SDL repeats this event while a key is held, and the repeats are passed on too. Keys
      // without a counterpart are applied as None.
      Input::Apply(InputEvent::KeyDown(KeyFromSdl(event.key.keysym.sym)));
      return;
    case SDL_KEYUP:
      Input::Apply(InputEvent::KeyUp(KeyFromSdl(event.key.keysym.sym)));
      return;
    case SDL_MOUSEMOTION:
      Input::Apply(InputEvent::PointerMove(FromWindow(window, event.motion.x, event.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = ButtonFromSdl(event.button.button);
      Vec2 at = FromWindow(window, event.button.x, event.button.y);
      Input::Apply(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown(button, at)
                                                     : InputEvent::ButtonUp(button, at));
      return;
    }
    case SDL_MOUSEWHEEL: {
      // The precise value keeps the fractions of a notch that touchpads and smooth wheels send.
      float notches = event.wheel.preciseY;
      // With flipped scrolling SDL reports the opposite sign; turning it back makes -1.5 into 1.5,
      // so the sign means the same under either setting.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      Input::Apply(InputEvent::Wheel(notches));
      return;
    }
    case SDL_MULTIGESTURE:
      // Two fingers on a touchpad: the spread as a fraction of the pad's diagonal.
      if (event.mgesture.numFingers == 2) Input::Apply(InputEvent::Pinch(event.mgesture.dDist));
      return;
    case SDL_FINGERDOWN:
      // SDL keeps a finger's id from down to up, which ties the three touch events together when
      // several fingers are down.
      Input::Apply(
          InputEvent::TouchDown(long(event.tfinger.fingerId), FromTouch(window, event.tfinger.x, event.tfinger.y)));
      return;
    case SDL_FINGERMOTION:
      Input::Apply(
          InputEvent::TouchMove(long(event.tfinger.fingerId), FromTouch(window, event.tfinger.x, event.tfinger.y)));
      return;
    case SDL_FINGERUP:
      Input::Apply(
          InputEvent::TouchUp(long(event.tfinger.fingerId), FromTouch(window, event.tfinger.x, event.tfinger.y)));
      return;
    case SDL_WINDOWEVENT:
      // Outside the window the pointer is nowhere on the screen, so that it does not keep an edge panning.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Apply(InputEvent::PointerLeave());
      return;
    default:
      return;
  }
}

}  // namespace engine
