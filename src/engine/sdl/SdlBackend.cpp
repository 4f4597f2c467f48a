// The back end with a real window.
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/PlatformLog.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPictures.h"
#include "engine/sdl/SdlScreen.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, int width, int height) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    PlatformLog::Error(std::string("SDL could not start: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!backend->window_) {
    PlatformLog::Error(std::string("SDL could not open the window: ") + SDL_GetError());
    return nullptr;
  }
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_ACCELERATED);
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    PlatformLog::Error(std::string("SDL could not create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  backend->drawer_ = std::make_unique<SdlItemDrawer>(backend->renderer_);
  SetPictureLoader(std::make_shared<SdlPictureLoader>());
  if (auto audio = SdlAudioDevice::Open()) SetAudioDevice(audio);
  InstallSdlScreen(backend->window_);
  return backend;
}

SdlBackend::~SdlBackend() {
  // The last frame's items hold pictures: they go while the video is still up.
  frame_.clear();
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlBackend::PumpEvents() {
  bool keepRunning = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The interface settles over a few frames after input (hover, press, release): keep drawing.
    Engine::Instance().RequestFrames(kFramesAfterInput);
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener(event);
    if (event.type != SDL_WINDOWEVENT || event.window.windowID == SDL_GetWindowID(window_))
      FeedSdlInput(event, window_);
    if (event.type == SDL_QUIT) keepRunning = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(window_))
      keepRunning = false;
  }
  // A held button times long presses and drags without sending events: keep the frames coming.
  if (SDL_GetMouseState(nullptr, nullptr) != 0) Engine::Instance().RequestFrames();
  return keepRunning;
}

bool SdlBackend::WaitForInput(double seconds) {
  int milliseconds = int(std::clamp(seconds, 0.0, 10.0) * 1000);
  // Leaves the event queued for the next frame's pump.
  return milliseconds > 0 && SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

double SdlBackend::Now() {
  if (clock_) return clock_();
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::Draw() {
  const Rgba background{24, 28, 36, 255};
  Camera& camera = MainCamera();
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0) {
    camera.width = width;
    camera.height = height;
  }
  // The map's items first, so that the interface windows lie over them.
  Engine& engine = Engine::Instance();
  // Under a covering window the last map's items are let go: a new game's loading holds no meshes of the old.
  if (engine.WorldCovered()) frame_.clear();
  // Only a hidden map being made keeps its items, for its drawing under the window.
  if (!engine.WorldCovered() || !engine.PrepareCoveredWorld()) coveredItems_.clear();
  if (!engine.WorldCovered()) {
    CollectFrame(camera, frame_);
    // The drawer clears, unless the map's kept pixels cover the whole window anyway.
    drawer_->Draw(frame_, background);
    labelsMade_ = coveredDrawDue_ = false;
    coveredDrawnUpTo_ = 0;
  } else {
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
  }
  const bool preparing = engine.WorldCovered() && engine.PrepareCoveredWorld();
  if (preparing && engine.UncoverAnnounced()) {
    // The drawing item by item below leaves the renderer's batch small. The first frame in view
    // hands it the whole map at once, and the first batch that large grows the renderer's buffers
    // and touches their fresh memory (hundreds of page faults, milliseconds). The whole map is
    // drawn so once here, under the window, from the items of the last frame that collected them.
    if (coveredItems_.empty()) CollectFrame(camera, coveredItems_);
    drawer_->Draw(coveredItems_);
  } else if (preparing && engine.FrameWorkSeconds() < kFrameBudget - kPrepareAtLeast) {
    // What the frame's own work left of its budget goes to the hidden map's labels. Once they are
    // made, the next frame draws the map under the covering window: the renderer's first use of
    // what the map needs (a software driver compiles its drawing code then) is not left to the
    // first frame in view.
    if (coveredDrawDue_) {
      // Drawn a part a frame, so that no frame of the loading is long.
      coveredDrawnUpTo_ = drawer_->DrawSome(coveredItems_, coveredDrawnUpTo_, kFrameBudget - engine.FrameWorkSeconds());
      if (coveredDrawnUpTo_ >= coveredItems_.size()) {
        coveredDrawDue_ = labelsMade_ = false;
        coveredDrawnUpTo_ = 0;
      }
    } else {
      CollectFrame(camera, coveredItems_);
      // Drawn once its labels are all made, whether that took one frame or many.
      const std::size_t before = drawer_->CachedLabels();
      const bool all = drawer_->Prepare(coveredItems_, kFrameBudget - engine.FrameWorkSeconds());
      labelsMade_ = labelsMade_ || drawer_->CachedLabels() != before;
      coveredDrawDue_ = all && labelsMade_;
    }
  }
  Engine::Instance().RunDrawCallbacks();
  if (!screenshotPath_.empty()) {
    screenshotWritten_ = WriteScreenshot(screenshotPath_);
    screenshotPath_.clear();
  }
  SDL_RenderPresent(renderer_);
}

int SdlBackend::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void SdlBackend::RemoveEventListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

bool SdlBackend::WriteScreenshot(const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) PlatformLog::Error(std::string("Screenshot failed: ") + SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
