// One frame of the drawn map of Europe at 1920 x 1080 in an SDL software renderer: the items collected and
// projected by the camera, then drawn. Goal: under 4 ms a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlDrawing.h"
#include "support/EuropeGame.h"
#include "view/MapBackdrop.h"
#include "view/MapFont.h"

namespace {

struct Frame {
  Frame() : game(LandUnitType::I) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) drawer = std::make_unique<engine::SdlItemDrawer>(renderer, surface);
    if (auto font = MapFont::Load()) engine::SetFontSource(font);
    object = engine::SceneObject::Create("Map backdrop");
    backdrop = object->AddComponent<MapBackdrop>();
    backdrop->Build(GD::map());
    engine::MainCamera().width = 1920;
    engine::MainCamera().height = 1080;
  }
  ~Frame() {
    drawer.reset();
    object->Destroy();
    engine::SetFontSource(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  void Look(float x, float z, float height, float pitch) {
    engine::MainCamera().position = {x, height, z};
    engine::MainCamera().pitch = pitch;
    backdrop->FollowCamera(engine::MainCamera());
  }

  void Draw() {
    SDL_SetRenderDrawColor(renderer, 24, 28, 36, 255);
    SDL_RenderClear(renderer);
    drawer->Draw(engine::CollectFrame(engine::MainCamera()));
    SDL_RenderFlush(renderer);
  }

  benchmark_support::EuropeGame game;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::SdlItemDrawer> drawer;
  std::shared_ptr<engine::SceneObject> object;
  MapBackdrop* backdrop = nullptr;
};

// The map's centre cell (hex 2729) lies at (-493.6, -390).
constexpr float kCentreX = -493.6f, kCentreZ = -390.0f;

void Run(benchmark::State& state, float height, float pitch) {
  Frame frame;
  if (!frame.drawer) {
    state.SkipWithError("no software renderer");
    return;
  }
  frame.Look(kCentreX, kCentreZ, height, pitch);
  std::size_t items = 0;
  for (auto _ : state) {
    frame.Draw();
    benchmark::ClobberMemory();
  }
  items = engine::CollectFrame(engine::MainCamera()).size();
  state.counters["items"] = double(items);
}

// Fully zoomed out over the centre, looking straight down and at the campaign maps' tilt.
void BM_MapFrameZoomedOut(benchmark::State& state) { Run(state, 200, 90); }
BENCHMARK(BM_MapFrameZoomedOut)->Unit(benchmark::kMillisecond);

void BM_MapFrameZoomedOutTilted(benchmark::State& state) { Run(state, 200, 60); }
BENCHMARK(BM_MapFrameZoomedOutTilted)->Unit(benchmark::kMillisecond);

// High enough that every cell of the map is on screen at once.
void BM_MapFrameEveryCell(benchmark::State& state) { Run(state, 720, 90); }
BENCHMARK(BM_MapFrameEveryCell)->Unit(benchmark::kMillisecond);

// The share of a frame spent collecting and projecting the items, without drawing them.
void BM_MapFrameCollectEveryCell(benchmark::State& state) {
  Frame frame;
  frame.Look(kCentreX, kCentreZ, 720, 90);
  for (auto _ : state) benchmark::DoNotOptimize(engine::CollectFrame(engine::MainCamera()));
}
BENCHMARK(BM_MapFrameCollectEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace
