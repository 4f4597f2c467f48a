// The back end with a real window: SDL events, an accelerated renderer, frames at the display's rate.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlDrawing.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlBackend : public Backend {
 public:
  // Opens a resizable window; nullptr (and a log line) when SDL cannot.
  static std::unique_ptr<SdlBackend> Open(const std::string& title, int width, int height);
  ~SdlBackend() override;

  bool PumpEvents() override;
  double Now() override;
  void Draw() override;
  bool WaitForInput(double seconds) override;
  // Seconds of frames that any input asks for, so that the interface settles after it.
  static constexpr double kFramesAfterInput = 0.5;
  // The game's work in a frame under a covering window, in seconds, up to which the hidden map's labels
  // are made or the map is drawn under it, and the least time left that is worth collecting the map for.
  static constexpr double kFrameBudget = 0.008;
  static constexpr double kPrepareAtLeast = 0.002;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // Draws the scene's items with the main camera under whatever the draw callbacks add.
  SdlItemDrawer* ItemDrawer() const { return drawer_.get(); }

  // Every SDL event is offered to the listeners in order, before the engine handles it.
  int AddEventListener(std::function<void(const SDL_Event&)> listener);
  void RemoveEventListener(int id);

  // Writes the next drawn frame to a PNG file, read back before it is presented.
  void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
  // Whether the last requested screenshot was written.
  bool LastScreenshotWritten() const { return screenshotWritten_; }
  // The seconds the frames are timed by, in place of the system's clock; none goes back to it. A
  // test that counts frames gets the same motion on a slow machine as on a fast one.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

 private:
  SdlBackend() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlItemDrawer> drawer_;
  // The map's items of the last frame drawn in view, whose room the next frame's items are made in.
  std::vector<DrawItem> frame_;
  std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> listeners_;
  int nextListener_ = 1;
  std::string screenshotPath_;
  std::function<double()> clock_;
  bool screenshotWritten_ = false;
  // Under a covering window: labels of the map were made since it was last drawn; the map is drawn
  // once under the window in the next frame.
  bool labelsMade_ = false, coveredDrawDue_ = false;
  // The items of that drawing drawn so far.
  std::size_t coveredDrawnUpTo_ = 0;
  // The hidden map's items as the frame that made its labels found them: the drawing under the window
  // goes on through them over its frames instead of collecting the map again each frame.
  std::vector<DrawItem> coveredItems_;
  bool WriteScreenshot(const std::string& path);
};

}  // namespace engine
