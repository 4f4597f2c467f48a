// Drives a real window as a person would: frames, key presses and left clicks through SDL's queue.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "infra/AssetManager.h"
#include "infra/PrefabManager.h"
#include "infra/SceneLoadManager.h"
#include "ui/ShotReference.h"
#include "view/AnimationManager.h"
#include "widgets/TooltipManager.h"

namespace window_events {

// Every frame lasts a sixtieth of a second however long the machine takes to draw it, so that what
// a test sees after so many frames (a tween half run, a tooltip shown) is the same on every run.
// Answers the frame's length, which a test may lengthen for a while to wait out a long glide in
// fewer frames.
inline std::shared_ptr<double> UseFrameClock(engine::SdlBackend& window) {
  auto seconds = std::make_shared<double>(0);
  auto frame = std::make_shared<double>(1.0 / 60.0);
  window.SetClock([seconds, frame] { return *seconds += *frame; });
  return frame;
}

// What a window test before this one may have left in the process: the map camera where it last
// looked, a replay's running steps, the tooltip of a destroyed HUD, and the scene's managers told
// by the main menu's Quit that the program ends (they then make nothing, not even a counter).
inline void ForgetWindowState() {
  AssetManager::ResetForTests();
  PrefabManager::ResetForTests();
  SceneLoadManager::ResetForTests();
  engine::MainCamera() = engine::Camera{};
  AnimationManager::ResetForTests();
  TooltipManager::ResetForTests();
}

// Runs that many frames; false once one of them saw the window close.
inline bool Step(int frames = 1) {
  bool running = true;
  for (int i = 0; i < frames; ++i) running = engine::Engine::Instance().Step() && running;
  return running;
}

// A press and release, each given two frames so that both the toolkit and the frame loop hear it.
inline void Key(SDL_Window* window, SDL_Scancode scancode) {
  for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
    Step(2);
  }
}

// The pointer moves there first and rests a few frames, so hover states settle before the press.
inline void Click(SDL_Window* window, float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_WarpMouseInWindow(window, int(x), int(y));
  Step(3);
  for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = int(x);
    event.button.y = int(y);
    event.button.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
    Step(2);
  }
}

// A mouse event at the pixel, queued: a motion (the left button held or not) or the left button's
// press or release; the caller steps the frames that read it. False when the queue refused it.
inline bool PushMouse(SDL_Window* window, Uint32 type, int x, int y, bool held) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
  } else {
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  return SDL_PushEvent(&event) == 1;
}

// A press and release within one frame, as a touchpad tap or a scripted click gives: both events
// are in the queue before the frame that reads them.
inline void QuickClick(SDL_Window* window, float x, float y) {
  SDL_WarpMouseInWindow(window, int(x), int(y));
  Step(3);
  for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = int(x);
    event.button.y = int(y);
    event.button.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
  }
  Step(3);
}

// The text as the keyboard sends it to the focused field, a piece a frame.
inline void Type(SDL_Window* window, const std::string& text) {
  for (std::size_t at = 0; at < text.size(); at += 16) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window);
    std::string piece = text.substr(at, 16);
    std::copy(piece.begin(), piece.end(), event.text.text);
    SDL_PushEvent(&event);
    Step(2);
  }
}

// One turn of the mouse wheel where the pointer is, by that many notches (negative towards the
// reader, as content moves up), then a frame to hear it.
inline void Wheel(SDL_Window* window, float notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = int(notches);
  event.wheel.preciseY = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  event.wheel.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&event);
  Step(1);
}

// Lets the window settle for that many frames, then writes its picture under the build's
// screenshot folder (a sub-folder per window test), where a person looks at them; answers the path.
inline std::string Shot(engine::SdlBackend& window, const std::string& name, int settleFrames = 0) {
  Step(settleFrames);
  std::filesystem::path path = std::filesystem::path(PELLMOOR_SCREENSHOT_DIR) / name;
  std::filesystem::create_directories(path.parent_path());
  window.RequestScreenshot(path.string());
  Step();
  EXPECT_TRUE(window.LastScreenshotWritten()) << path;
  return path.string();
}

// The shot, held against its kept reference of the same name (tests/ui/README.md).
inline void ReferenceShot(engine::SdlBackend& window, const std::string& name, int settleFrames = 0) {
  std::string path = Shot(window, name, settleFrames);
  EXPECT_TRUE(shot_reference::MatchesReference(path, name));
}

}  // namespace window_events
