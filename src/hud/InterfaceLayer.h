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
  static void RemovePanel(int id);
  // The renderer that pictures become textures of; null before Install.
  static SDL_Renderer* Renderer();
};
