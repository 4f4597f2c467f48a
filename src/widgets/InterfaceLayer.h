// Dear ImGui over the SDL back end: one toolkit frame inside every engine frame.
#pragma once

#include <functional>

struct SDL_Renderer;

namespace engine {
class SdlBackend;
}

class InterfaceLayer {
 public:
  // Starts the toolkit on the back end's window and draws it every frame.
  static bool Install(engine::SdlBackend& backend);
  static void Uninstall();
  // Interface code that builds toolkit widgets each frame; returns an id for Remove.
  static int AddPanel(std::function<void()> build);
  // A panel of a higher sorting order is built after, so drawn above, those of a lower one.
  static int AddPanel(std::function<void()> build, int sortingOrder);
  static void RemovePanel(int id);
  // The renderer that pictures become textures of; null before Install.
  static SDL_Renderer* Renderer();
  // The window's pixels per unit of the interface in the last frame: the layouts are sized for
  // displays up to 1920 x 1080 and grow with a larger window, by the geometric mean of its width
  // and height ratios to that size, so that they keep their share of the screen. 1 without a window.
  static float Scale();
  static float ScaleFor(float width, float height);
  // Headless tests stand for a frame drawn on a large window; Uninstall sets it back to 1.
  static void SetScaleForTests(float scale);
};
