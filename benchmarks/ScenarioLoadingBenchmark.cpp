// A new game of every scenario loaded up to a map that takes input, as the loading screen loads it: the
// game's scene, the rules' set-up, then the frames that build the map's hexes and counters. Goals: under
// 1 s in all for every scenario, and no frame of the loading ("longest_frame_ms") over 16 ms.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>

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

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_NewGameToTheMap(benchmark::State& state) {
  const auto title = ScenarioTitle(state.range(0));
  benchmark_support::InstallBenchmarkMapView();
  engine::Headless::Install();
  CounterTemplates::Register();
  ImGui::CreateContext();
  ImGui::GetIO().Fonts->Build();
  double longest = 0;
  std::size_t counters = 0;
  bool created = false;
  for (auto _ : state) {
    // The scene and the new game are made within one frame of the loading screen.
    auto start = Clock::now();
    GameScene scene = GameScene::Build();
    GD::NewGame(Scenario::BuildScenario(title));
    longest = std::max(longest, MillisecondsSince(start));
    for (int frame = 0; frame < 400 && !scene.mapView->hexCellsCreated(); ++frame) {
      auto at = Clock::now();
      engine::Headless::Step();
      longest = std::max(longest, MillisecondsSince(at));
    }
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
