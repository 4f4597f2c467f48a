// A new game of every scenario loaded up to a map that takes input, as the loading screen loads it: the
// game's scene, the rules' set-up, then the frames that build the map's backdrop, hexes and counters. Goals: under
// 1 s in all for every scenario, and no frame of the loading ("longest_frame_ms") over 16 ms.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <ctime>

#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/ScenarioTitle.h"
#include "support/EuropeGame.h"
#include "view/GameScene.h"
#include "view/HexGridView.h"
#include "view/counters/CounterTemplates.h"

namespace {

// Frames are timed by the processor time of this thread: on a busy machine the time on the wall holds
// whatever else ran meanwhile.
struct Clock {
  using time_point = double;
  static double now() {
    timespec at{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return double(at.tv_sec) * 1e3 + double(at.tv_nsec) * 1e-6;
  }
};

double MillisecondsSince(Clock::time_point start) { return Clock::now() - start; }

void BM_NewGameToTheMap(benchmark::State& state) {
  const auto title = ScenarioTitle(state.range(0));
  benchmark_support::InstallBenchmarkMapView();
  engine::Headless::Install();
  CounterTemplates::Register();
  ImGui::CreateContext();
  ImGui::GetIO().Fonts->Build();
  double longest = 0, sceneFrame = 0, newGameFrame = 0, longestStep = 0;
  std::size_t counters = 0;
  bool created = false;
  for (auto _ : state) {
    // The scene is made with the main menu, the new game in a frame of the loading screen of its own,
    // then the map is built over the frames that follow.
    auto start = Clock::now();
    GameScene scene = GameScene::Build();
    sceneFrame = std::max(sceneFrame, MillisecondsSince(start));
    start = Clock::now();
    GD::NewGame(Scenario::BuildScenario(title));
    newGameFrame = std::max(newGameFrame, MillisecondsSince(start));
    for (int frame = 0; frame < 400 && !scene.mapView->hexCellsCreated(); ++frame) {
      auto at = Clock::now();
      engine::Headless::Step();
      longestStep = std::max(longestStep, MillisecondsSince(at));
    }
    longest = std::max({sceneFrame, newGameFrame, longestStep});
    created = scene.mapView->hexCellsCreated();
    counters = scene.mapView->visitedMapPieces().size();
    state.PauseTiming();
    scene.root->Destroy();
    GD::Clear();
    engine::Headless::Step();
    state.ResumeTiming();
  }
  if (!created) state.SkipWithError("the map was not built");
  state.counters["longest_frame_ms"] = longest;
  state.counters["scene_ms"] = sceneFrame;
  state.counters["new_game_ms"] = newGameFrame;
  state.counters["longest_step_ms"] = longestStep;
  state.counters["counters"] = double(counters);
  state.SetLabel(Scenario::DisplayTitle(title));
  ImGui::DestroyContext();
  engine::Engine::ResetForTests();
}
// Every scenario a new game starts, from Egypt to the grand campaign.
BENCHMARK(BM_NewGameToTheMap)
    ->DenseRange(int(ScenarioTitle::Egypt), int(ScenarioTitle::FullCampaign))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
