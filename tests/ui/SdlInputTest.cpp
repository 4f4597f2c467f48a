// The SDL feed's keys: the game's move, zoom and shortcut keys, and keys it does not read.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/sdl/SdlInput.h"

namespace {

// Runs a table of SDL keycodes through engine::KeyFromSdl and compares each result with the
// engine's key.
TEST(SdlInputTest, SdlKeysBecomeTheKeysTheGameReads) {
  using engine::KeyCode;
  // The main and keypad signs have separate rows because they must stay distinct keys: SDLK_PLUS
  // gives Plus, SDLK_KP_PLUS gives KeypadPlus. The last two rows hold keys that must give None.
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  } cases[] = {{SDLK_a, KeyCode::A},
               {SDLK_d, KeyCode::D},
               {SDLK_w, KeyCode::W},
               {SDLK_s, KeyCode::S},
               {SDLK_z, KeyCode::Z},
               {SDLK_0, KeyCode::Alpha0},
               {SDLK_9, KeyCode::Alpha9},
               {SDLK_LEFT, KeyCode::LeftArrow},
               {SDLK_RIGHT, KeyCode::RightArrow},
               {SDLK_UP, KeyCode::UpArrow},
               {SDLK_DOWN, KeyCode::DownArrow},
               {SDLK_PLUS, KeyCode::Plus},
               {SDLK_KP_PLUS, KeyCode::KeypadPlus},
               {SDLK_EQUALS, KeyCode::Equals},
               {SDLK_MINUS, KeyCode::Minus},
               {SDLK_KP_MINUS, KeyCode::KeypadMinus},
               {SDLK_F5, KeyCode::F5},
               {SDLK_F10, KeyCode::F10},
               {SDLK_TAB, KeyCode::Tab},
               {SDLK_ESCAPE, KeyCode::Escape},
               {SDLK_CAPSLOCK, KeyCode::None},
               {SDLK_KP_5, KeyCode::None}};
  // An expectation, not an assertion, so one wrong row does not hide the rows after it; SDL's key
  // name tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(engine::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

}  // namespace
