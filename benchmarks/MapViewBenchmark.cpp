// The map view over a game of Europe with 200 land counters: one frame with its marks and counters
// at 1920 x 1080 in an SDL software renderer, zoomed in, in the middle and zoomed out (goal: under
// 4 ms), and one while the camera pans, which draws everything anew; every cell's marks redrawn (goal:
// under 20 ms) and every counter rebuilt with 60 fleets besides (goal: under 10 ms).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "engine/sdl/SdlDrawing.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "map/HexCell.h"
#include "state/ForceDisplayManager.h"
#include "support/EuropeGame.h"
#include "units/NavalUnit.h"
#include "view/CityNamePlates.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/MapBackdrop.h"
#include "view/MapFont.h"
#include "view/counters/CounterTemplates.h"

namespace {

struct MapViewGame {
  MapViewGame() : game(LandUnitType::I) {
    engine::Headless::Install();
    CounterTemplates::Register();
    ImGui::CreateContext();
    ImGui::GetIO().Fonts->Build();
    auto grid = GD::map();
    root = engine::SceneObject::Create("Map");
    backdrop = engine::SceneObject::Create("Map backdrop", root.get())->AddComponent<MapBackdrop>();
    view = engine::SceneObject::Create("HexGridView", root.get())->AddComponent<HexGridView>();
    view->SetMap(grid);
    view->SetBackdrop(backdrop);
    game.view.reset();
    view->Register();
    const std::vector<int>& land = grid->AllOnMapHexes();
    for (std::size_t i = 0; i < 60; ++i) {
      auto fleet = std::make_shared<NavalForce>();
      fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
      fleet->SetHexNumber(land[(i * 37 + 11) % land.size()]);
      GD::SetNewNavalForceInPlay(fleet);
    }
    view->Create();
    // The cells, counters and marks are made a slice of time a frame: on a loaded host they take many
    // more frames, and a map left half made would draw fewer counters than the figures are for.
    for (int i = 0; i < 400 && !view->hexCellsCreated(); ++i) engine::Headless::Step();
    // The names of the places counters stand on, as the game scene gives them.
    plates = engine::SceneObject::Create("City name plates", root.get())->AddComponent<CityNamePlates>();
    plates->SetSources(view, backdrop);
    engine::MainCamera().width = 1920;
    engine::MainCamera().height = 1080;
  }
  ~MapViewGame() {
    root->Destroy();
    ImGui::DestroyContext();
    engine::Engine::ResetForTests();
  }

  benchmark_support::EuropeGame game;
  std::shared_ptr<engine::SceneObject> root;
  MapBackdrop* backdrop = nullptr;
  HexGridView* view = nullptr;
  CityNamePlates* plates = nullptr;
};

struct SoftwareScreen {
  SoftwareScreen() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) drawer = std::make_unique<engine::SdlItemDrawer>(renderer, surface);
    if (auto font = MapFont::Load()) engine::SetFontSource(font);
  }
  ~SoftwareScreen() {
    drawer.reset();
    engine::SetFontSource(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::SdlItemDrawer> drawer;
};

std::vector<std::uint8_t> Pixels(SDL_Surface* surface) {
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  return {bytes, bytes + std::size_t(surface->pitch) * std::size_t(surface->h)};
}

// Over the middle of the map at a height and pitch; a panning camera moves by a pixel or so every frame,
// so that nothing drawn in the last frame can be put back as it was.
void Frame(benchmark::State& state, float height, float pitch, bool panning = false) {
  MapViewGame game;
  SoftwareScreen screen;
  if (!screen.drawer) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (!game.view->hexCellsCreated()) {
    state.SkipWithError("the map was not made");
    return;
  }
  // Over the middle of the map, where the counters stand thickest.
  auto paris = GD::map()->HexWithNumber(GD::map()->GetHexFromName("Paris"));
  Vector3 at = paris->coordinates.ToViewPos(GD::map()->hexOffsetType, GD::map()->topology);
  engine::MainCamera().position = {at.x + 200, height, at.z};
  engine::MainCamera().pitch = pitch;
  game.backdrop->FollowCamera(engine::MainCamera());
  game.plates->Update();
  // The first frame makes the pictures of the labels, which later frames reuse. As in the game's back end,
  // each frame's items are made in the room of the last one's.
  std::vector<engine::DrawItem> items;
  engine::CollectFrame(engine::MainCamera(), items);
  screen.drawer->Draw(items);
  float step = height / 1000;
  for (auto _ : state) {
    if (panning) {
      step = -step;
      engine::MainCamera().position.x += step;
      game.backdrop->FollowCamera(engine::MainCamera());
    }
    game.plates->Update();
    // As the game's back end: the drawer clears, unless the kept pixels cover the whole surface.
    engine::CollectFrame(engine::MainCamera(), items);
    screen.drawer->Draw(items, engine::Rgba{24, 28, 36, 255});
    SDL_RenderFlush(screen.renderer);
    benchmark::ClobberMemory();
  }
  // The last frame, put back from what the drawer kept, must be the picture a new drawer makes of it.
  const std::vector<std::uint8_t> kept = Pixels(screen.surface);
  // Of a still frame every item is put back, and the clearing is left out.
  const std::size_t putBack = screen.drawer->ItemsPutBack();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    {
      engine::SdlItemDrawer fresh(renderer, surface);
      SDL_SetRenderDrawColor(renderer, 24, 28, 36, 255);
      SDL_RenderClear(renderer);
      fresh.Draw(items);
      SDL_RenderFlush(renderer);
    }
    if (Pixels(surface) != kept) state.SkipWithError("the kept frame differs from a new drawing of it");
    SDL_DestroyRenderer(renderer);
  }
  if (surface) SDL_FreeSurface(surface);
  // A fingerprint of the picture, to compare builds by.
  std::uint64_t print = 0xCBF29CE484222325ull;
  for (std::uint8_t byte : kept) print = (print ^ byte) * 0x100000001B3ull;
  state.counters["picture"] = double(print >> 12);
  state.counters["items"] = double(engine::CollectFrame(engine::MainCamera()).size());
  state.counters["counters"] = double(game.view->visitedMapPieces().size());
  state.counters["plates"] = double(game.plates->platedHexes().size());
  state.counters["put back"] = double(putBack);
}

// The map camera's lowest height, tilted as it is there.
void BM_MapViewFrameZoomedIn(benchmark::State& state) { Frame(state, 50, 60); }
BENCHMARK(BM_MapViewFrameZoomedIn)->Unit(benchmark::kMillisecond);

void BM_MapViewFrameMiddleZoom(benchmark::State& state) { Frame(state, 160, 90); }
BENCHMARK(BM_MapViewFrameMiddleZoom)->Unit(benchmark::kMillisecond);

void BM_MapViewFrameZoomedOut(benchmark::State& state) { Frame(state, 420, 90); }
BENCHMARK(BM_MapViewFrameZoomedOut)->Unit(benchmark::kMillisecond);

void BM_MapViewFramePanningMiddleZoom(benchmark::State& state) { Frame(state, 160, 90, true); }
BENCHMARK(BM_MapViewFramePanningMiddleZoom)->Unit(benchmark::kMillisecond);

void BM_UpdateStatusEveryCell(benchmark::State& state) {
  MapViewGame game;
  auto grid = GD::map();
  for (auto _ : state)
    for (int i = 0; i < grid->hexCount(); ++i)
      if (auto cell = grid->Item(i); cell && cell->HasView()) cell->GetOrCreateView()->UpdateStatus(false);
  state.counters["cells"] = double(grid->HexCellViewsCount());
}
BENCHMARK(BM_UpdateStatusEveryCell)->Unit(benchmark::kMillisecond);

void BM_RebuildAll200ForcesAnd60Fleets(benchmark::State& state) {
  MapViewGame game;
  for (auto _ : state) {
    ForceDisplayManager::RebuildAll();
    NavalForceDisplayManager::RebuildAll();
  }
  state.counters["counters"] = double(game.view->visitedMapPieces().size());
}
BENCHMARK(BM_RebuildAll200ForcesAnd60Fleets)->Unit(benchmark::kMillisecond);

}  // namespace
